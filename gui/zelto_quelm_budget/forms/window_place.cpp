#include "window_place.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QScreen>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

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
