#include "focus_mark.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QApplication>
#include <QEvent>
#include <QFocusFrame>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include "colour_contrast.h"

namespace {

// Width of the ring, and how far inside the edge it starts: a field's own
// one-pixel frame stays visible outside it.
constexpr int ringWidth = 2;
constexpr int ringInset = 1;

// The controls a person moves the keyboard between: tables and text
// boxes, fields, buttons, lists to choose from, the month tabs.
bool takesRing(const QWidget* widget)
{
    if (const auto* area = qobject_cast<const QAbstractScrollArea*>(widget))
        return area->focusPolicy() != Qt::NoFocus;
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractButton*>(widget)
           || qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget)
           || qobject_cast<const QTabBar*>(widget);
}

// Not on a field inside a spin box or a combo box: the ring goes round the
// control it is part of.
QWidget* ringTarget(QWidget* focused)
{
    if (!focused)
        return nullptr;
    if (auto* parent = focused->parentWidget();
        parent && qobject_cast<const QLineEdit*>(focused)
        && (qobject_cast<QAbstractSpinBox*>(parent) || qobject_cast<QComboBox*>(parent)))
        return parent;
    return focused;
}

// The colour most pixels of a line of an image have.
QRgb commonColour(const QImage& image, const QRect& line)
{
    QHash<QRgb, int> counts;
    QRgb common = 0;
    int most = 0;
    for (int y = line.top(); y <= line.bottom(); ++y) {
        for (int x = line.left(); x <= line.right(); ++x) {
            const int count = ++counts[image.pixel(x, y)];
            if (count > most) {
                most = count;
                common = image.pixel(x, y);
            }
        }
    }
    return common;
}

// Drawn over the focused widget as its last child; lets every click
// through. A focus frame, so screen readers pass over it; placed and drawn
// here, not by the style.
class FocusRing : public QFocusFrame
{
public:
    explicit FocusRing(QWidget* target) : QFocusFrame(target)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(target->rect());
        target->installEventFilter(this);
        chooseColour();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent()) {
            if (event->type() == QEvent::Resize) {
                setGeometry(parentWidget()->rect());
                chooseColour();
            } else if (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange) {
                chooseColour();
                update();
            }
        }
        return false;
    }

    void paintEvent(QPaintEvent*) override
    {
        if (sampling || !takesRing(parentWidget()))
            return;
        const QRect r = rect().adjusted(ringInset, ringInset, -ringInset, -ringInset);
        QPainter painter(this);
        painter.fillRect(QRect(r.left(), r.top(), r.width(), ringWidth), ring);
        painter.fillRect(QRect(r.left(), r.bottom() - ringWidth + 1, r.width(), ringWidth), ring);
        painter.fillRect(QRect(r.left(), r.top(), ringWidth, r.height()), ring);
        painter.fillRect(QRect(r.right() - ringWidth + 1, r.top(), ringWidth, r.height()), ring);
    }

private:
    // The selection colour, made light or dark enough to stand out at 3:1
    // from the page and from what the control draws just inside the ring
    // as it is drawn (a button's shaded face, a table's header), which the
    // palette alone does not tell.
    void chooseColour()
    {
        // Drawing the control to see it may lay it out first: a resize
        // heard meanwhile is the one being seen.
        if (sampling)
            return;
        QWidget* target = parentWidget();
        const QPalette& colours = target->palette();
        QList<QColor> around{colours.color(QPalette::Base), colours.color(QPalette::Window),
                             colours.color(QPalette::Button)};
        const QRect inner = target->rect().adjusted(ringInset + ringWidth, ringInset + ringWidth,
                                                    -ringInset - ringWidth, -ringInset - ringWidth);
        if (inner.width() > 4 && inner.height() > 4) {
            // The two lines just inside the ring at the top and at the
            // bottom, each by the colour most of it has (a text aside): a
            // shaded face is lightest and darkest there, and a header lies
            // along the top. The sides' lines may be a field's cursor.
            QList<QRect> lines;
            for (int d = 0; d < 2; ++d) {
                lines << QRect(inner.left() + 2, inner.top() + d, inner.width() - 4, 1)
                      << QRect(inner.left() + 2, inner.bottom() - d, inner.width() - 4, 1);
            }
            QRegion drawnPart;
            for (const QRect& line : std::as_const(lines))
                drawnPart += line;
            QImage drawn(target->size(), QImage::Format_RGB32);
            drawn.fill(colours.color(QPalette::Window));
            sampling = true;
            // The part is drawn where it lies in the control.
            target->render(&drawn, drawnPart.boundingRect().topLeft(), drawnPart);
            sampling = false;
            for (const QRect& line : std::as_const(lines))
                around << QColor(commonColour(drawn, line));
        }
        // The page just outside the control, as the window draws it (a
        // tab's pane, a dock): two pixels out on every side.
        if (QWidget* page = target->window(); page != target) {
            const QRect outer = QRect(target->mapTo(page, QPoint(0, 0)), target->size()).adjusted(-2, -2, 2, 2);
            const QList<QRect> lines{QRect(outer.left(), outer.top(), outer.width(), 1),
                                     QRect(outer.left(), outer.bottom(), outer.width(), 1),
                                     QRect(outer.left(), outer.top(), 1, outer.height()),
                                     QRect(outer.right(), outer.top(), 1, outer.height())};
            QRegion pagePart;
            for (const QRect& line : lines)
                pagePart += line;
            pagePart &= page->rect();
            QImage drawn(outer.size(), QImage::Format_RGB32);
            drawn.fill(colours.color(QPalette::Window));
            sampling = true;
            page->render(&drawn, pagePart.boundingRect().topLeft() - outer.topLeft(), pagePart);
            sampling = false;
            for (const QRect& line : lines)
                around << QColor(commonColour(drawn, line.translated(-outer.topLeft())));
        }
        ring = keepContrast(colours.color(QPalette::Active, QPalette::Highlight), around, 3.0);
    }

    QColor ring;
    bool sampling = false;
};

// One ring at a time, moved to whichever widget takes the focus.
class FocusMarker : public QObject
{
public:
    explicit FocusMarker(QObject* parent) : QObject(parent)
    {
        connect(qApp, &QApplication::focusChanged, this, &FocusMarker::follow);
    }

private:
    void follow(QWidget*, QWidget* now)
    {
        // The ring goes with its widget; a new one is made for the next.
        delete ring.data();
        QWidget* target = ringTarget(now);
        if (target && takesRing(target)) {
            ring = new FocusRing(target);
            ring->raise();
            ring->show();
        }
    }

    QPointer<FocusRing> ring;
};

// Draws the current cell of the picked row as the rest of the row.
class PickedRowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (option->state & QStyle::State_Selected)
            option->state &= ~QStyle::State_HasFocus;
    }
};

} // namespace

void keepPickedRowReadable(QAbstractItemView* table)
{
    // Pages run their table settings each time they are shown: one delegate.
    if (!dynamic_cast<PickedRowDelegate*>(table->itemDelegate()))
        table->setItemDelegate(new PickedRowDelegate(table));
}

void markFocusWhereTheStyleDoesNot()
{
    static FocusMarker* marker = nullptr;
    if (marker || !qApp)
        return;
    marker = new FocusMarker(qApp);
}
