#include "focus_mark.h"

#include <QAbstractScrollArea>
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

// Whether a widget may need the ring: it may lose its style's focus frame
// while it has the focus (a field turning wrong as it is typed in).
bool mayNeedRing(const QWidget* widget)
{
    return qobject_cast<const QAbstractScrollArea*>(widget) || qobject_cast<const QLineEdit*>(widget);
}

bool styleShowsNoFocus(const QWidget* widget)
{
    if (const auto* area = qobject_cast<const QAbstractScrollArea*>(widget))
        return area->focusPolicy() != Qt::NoFocus;
    if (const auto* field = qobject_cast<const QLineEdit*>(widget))
        return !field->styleSheet().isEmpty();
    return false;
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
        if (!styleShowsNoFocus(parentWidget()))
            return;
        const QPalette& colours = parentWidget()->palette();
        const QColor ring = keepContrast(colours.color(QPalette::Active, QPalette::Highlight),
                                         {colours.color(QPalette::Base)}, 3.0);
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
        if (now && mayNeedRing(now)) {
            ring = new FocusRing(now);
            ring->raise();
            ring->show();
        }
    }

    QPointer<FocusRing> ring;
};

} // namespace

void markFocusWhereTheStyleDoesNot()
{
    static FocusMarker* marker = nullptr;
    if (marker || !qApp)
        return;
    marker = new FocusMarker(qApp);
}
