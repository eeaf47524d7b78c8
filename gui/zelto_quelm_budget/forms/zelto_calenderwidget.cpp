#include "zelto_calenderwidget.h"

#include <algorithm>

#include <QFontInfo>
#include <QPainter>
#include <QToolButton>

ZeltoCalendarWidget::ZeltoCalendarWidget(QWidget* parent)
    : QCalendarWidget(parent)
{
    // Width 0 draws one device pixel, so the frame sits on the cell's edge.
    m_outlinePen.setWidth(0);
    m_outlinePen.setColor(Qt::green);
    m_transparentBrush.setColor(Qt::green);

    // The month arrows show only an icon: a screen reader needs their names.
    if (auto* previous = findChild<QToolButton*>(QStringLiteral("qt_calendar_prevmonth")))
        previous->setAccessibleName(tr("Previous Month"));
    if (auto* next = findChild<QToolButton*>(QStringLiteral("qt_calendar_nextmonth")))
        next->setAccessibleName(tr("Next Month"));
}

ZeltoCalendarWidget::~ZeltoCalendarWidget() = default;

QSize ZeltoCalendarWidget::sizeHint() const
{
    const int pixels = std::max(9, QFontInfo(font()).pixelSize());
    return QSize(221 * pixels / 9, 151 * pixels / 9);
}

QSize ZeltoCalendarWidget::minimumSizeHint() const
{
    return sizeHint();
}

void ZeltoCalendarWidget::setColor(const QColor& color)
{
    m_outlinePen.setColor(color);
}

QColor ZeltoCalendarWidget::getColor() const
{
    return m_outlinePen.color();
}

void ZeltoCalendarWidget::setReminderDate(QDate date)
{
    reminderDate.push_back(date);
    repaintReminderDays();
}

void ZeltoCalendarWidget::repaintReminders(int index)
{
    if (index < 0 || index >= static_cast<int>(reminderDate.size()))
        return;   // no mark there: nothing to drop
    reminderDate.erase(reminderDate.begin() + index);
    repaintReminderDays();
}

void ZeltoCalendarWidget::insertReminderDate(int index, QDate date)
{
    if (index < 0 || index > static_cast<int>(reminderDate.size()))
        return;
    reminderDate.insert(reminderDate.begin() + index, date);
    repaintReminderDays();
}

void ZeltoCalendarWidget::replaceReminderDate(int index, QDate date)
{
    if (index < 0 || index >= static_cast<int>(reminderDate.size()))
        return;
    reminderDate[static_cast<std::size_t>(index)] = date;
    repaintReminderDays();
}

void ZeltoCalendarWidget::repaintReminderDays()
{
    // The day cells live in the calendar's inner view: repainting the
    // calendar alone leaves them as they were drawn.
    updateCells();
    repaint();
}

void ZeltoCalendarWidget::paintCell(QPainter* painter, const QRect& rect, QDate date) const
{
    QCalendarWidget::paintCell(painter, rect, date);

    // One frame per stored occurrence; repeats land on the same pixels.
    for (std::size_t i = 0; i < reminderDate.size(); ++i) {
        if (reminderDate[i] == date) {
            painter->setPen(m_outlinePen);
            painter->setBrush(m_transparentBrush);
            painter->drawRect(rect.adjusted(0, 0, -1, -1));
        }
    }
}
