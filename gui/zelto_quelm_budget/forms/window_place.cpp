#include "window_place.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QWidget>
#include <QWindow>

#include <algorithm>

#include "page_layout.h"

namespace {

// A window sizes itself as it shows (a message box fits its texts only
// then): until it is on the screen, each new size is centred again.
class KeepCentredWhileShowing : public QObject
{
public:
    KeepCentredWhileShowing(QWidget* window, const QWidget* over)
        : QObject(window), window(window), over(const_cast<QWidget*>(over))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != window)
            return false;
        if (event->type() == QEvent::Resize && over && !exposed())
            centreOver(window, over);
        else if (event->type() == QEvent::Expose && exposed())
            deleteLater();
        return false;
    }

private:
    bool exposed() const { return window->windowHandle() && window->windowHandle()->isExposed(); }

    QWidget* const window;
    const QPointer<QWidget> over;
};

} // namespace

QWidget* windowToOpenOver(const QWidget* dialog)
{
    const auto shownOther = [dialog](QWidget* window) {
        return window && window != dialog && window->isVisible() && !window->isMinimized();
    };
    if (QWidget* parent = dialog->parentWidget(); parent && shownOther(parent->window()))
        return parent->window();
    if (shownOther(QApplication::activeWindow()))
        return QApplication::activeWindow();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMainWindow*>(window) && shownOther(window))
            return window;
    }
    return nullptr;
}

void centreOver(QWidget* window, const QWidget* over)
{
    if (!over)
        return;
    if (!window->testAttribute(Qt::WA_Resized))
        window->adjustSize();
    QRect place(QPoint(), window->size());
    place.moveCenter(over->frameGeometry().center());
    if (const QScreen* screen = over->screen()) {
        const QRect room = screen->availableGeometry();
        place.moveLeft(std::max(room.left(), std::min(place.left(), room.right() - place.width() + 1)));
        place.moveTop(std::max(room.top(), std::min(place.top(), room.bottom() - place.height() + 1)));
    }
    window->move(place.topLeft());
}

void placeOverItsWindow(QWidget* dialog)
{
    if (dialog->isVisible())
        return;
    const QWidget* parent = dialog->parentWidget();
    if (parent && parent->window()->isVisible())
        return;   // the toolkit centres a dialog over its shown parent
    const QWidget* over = windowToOpenOver(dialog);
    if (!over)
        return;
    centreOver(dialog, over);
    new KeepCentredWhileShowing(dialog, over);
}

QSize sizeShowingTable(QWidget* window, const QTableView* table, int rows, const QRect& available)
{
    if (window->layout())
        window->layout()->activate();
    const QSize least = window->size().expandedTo(window->minimumSizeHint());
    if (!table->model())
        return least;
    const int frame = 2 * table->frameWidth();
    int columns = frame + table->verticalScrollBar()->sizeHint().width();
    if (!table->verticalHeader()->isHidden())
        columns += table->verticalHeader()->sizeHint().width();
    for (int column = 0; column < table->model()->columnCount(); ++column)
        if (!table->isColumnHidden(column))
            columns += std::max(table->columnWidth(column), table->horizontalHeader()->sectionSizeHint(column));
    const int lines = table->horizontalHeader()->sizeHint().height()
                      + rows * table->verticalHeader()->defaultSectionSize()
                      + table->horizontalScrollBar()->sizeHint().height() + frame;
    // What the window holds beside the table, at the table's present size.
    const QSize beside = window->size() - table->size();
    // A window frame's room is left on the screen.
    const QSize room = available.size() - QSize(16, 48);
    return least.expandedTo(QSize(std::min(room.width(), beside.width() + columns),
                                  std::min(room.height(), beside.height() + lines)));
}

namespace {

// How far a scroll area scrolls sideways. A table's scroll bar follows
// its columns' widths only later; their sum is known at once.
int scrolledSideways(const QAbstractScrollArea* area)
{
    const auto* table = qobject_cast<const QTableView*>(area);
    if (!table || table->horizontalHeader()->isHidden())
        return area->horizontalScrollBar()->maximum();
    return std::max(0, table->horizontalHeader()->length() - PageLayout::widthInView(table));
}

// How much more room a scroll area's content needs to show whole: the
// area's own overflow both ways, and sideways the most that a table or a
// scroll area inside it hides, past the area's right edge or scrolled
// within itself (their rows scroll downwards as meant).
QSize hiddenPart(const QScrollArea* area)
{
    const QWidget* viewport = area->viewport();
    int inside = 0;
    if (area->widget()) {
        for (const QAbstractScrollArea* inner : area->widget()->findChildren<QAbstractScrollArea*>()) {
            if (!inner->isVisible())
                continue;
            const int cut = inner->mapTo(viewport, QPoint(inner->width(), 0)).x() - viewport->width();
            inside = std::max(inside, std::max(cut, 0) + scrolledSideways(inner));
        }
    }
    return {area->horizontalScrollBar()->maximum() + inside, area->verticalScrollBar()->maximum()};
}

} // namespace

void growToShowWhole(QWidget* window, const QScrollArea* area)
{
    const QScreen* screen = window->screen();
    if (!screen || window->isMaximized() || window->isFullScreen())
        return;
    const QRect room = screen->availableGeometry();
    // A window frame's room is left on the screen, as the window manager
    // says once the window is shown, or a guess before.
    QSize frame = window->frameGeometry().size() - window->size();
    if (frame.isNull())
        frame = QSize(16, 48);
    // Each new size lays the content out anew, and a table given more room
    // may show what hid another: a few rounds settle it.
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QSize size =
            (window->size() + hiddenPart(area)).boundedTo(room.size() - frame).expandedTo(window->size());
        if (size == window->size())
            break;
        QRect place(window->frameGeometry().topLeft(), size + frame);
        place.moveLeft(std::max(room.left(), std::min(place.left(), room.right() - place.width() + 1)));
        place.moveTop(std::max(room.top(), std::min(place.top(), room.bottom() - place.height() + 1)));
        window->resize(size);
        window->move(place.topLeft());
    }
}
