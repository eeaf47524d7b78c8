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
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent()) {
            if (event->type() == QEvent::Resize)
                setGeometry(parentWidget()->rect());
            else if (event->type() == QEvent::StyleChange)
                update();
        }
        return false;
    }

    void paintEvent(QPaintEvent*) override
    {
        if (!takesRing(parentWidget()))
            return;
        const QPalette& colours = parentWidget()->palette();
        const QColor ring = keepContrast(colours.color(QPalette::Active, QPalette::Highlight),
                                         {colours.color(QPalette::Base), colours.color(QPalette::Window),
                                          colours.color(QPalette::Button)},
                                         3.0);
        const QRect r = rect().adjusted(ringInset, ringInset, -ringInset, -ringInset);
        QPainter painter(this);
        painter.fillRect(QRect(r.left(), r.top(), r.width(), ringWidth), ring);
        painter.fillRect(QRect(r.left(), r.bottom() - ringWidth + 1, r.width(), ringWidth), ring);
        painter.fillRect(QRect(r.left(), r.top(), ringWidth, r.height()), ring);
        painter.fillRect(QRect(r.right() - ringWidth + 1, r.top(), ringWidth, r.height()), ring);
    }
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
