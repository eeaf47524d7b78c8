#include "zelto_calenderwidget.h"

#include <algorithm>

#include <QEvent>
#include <QFontInfo>
#include <QPainter>
#include <QTextCharFormat>
#include <QToolButton>

#include "calendar_accessible.h"
#include "colour_contrast.h"

ZeltoCalendarWidget::ZeltoCalendarWidget(QWidget* parent)
    : QCalendarWidget(parent)
{
    // Width 0 draws one device pixel, so the frame sits on the cell's edge.
    m_outlinePen.setWidth(0);
    m_outlinePen.setColor(Qt::green);
    m_transparentBrush.setColor(Qt::green);

    colourWeekend();

    // The month arrows show only an icon: a screen reader needs their names.
    if (auto* previous = findChild<QToolButton*>(QStringLiteral("qt_calendar_prevmonth")))
        previous->setAccessibleName(tr("Previous Month"));
    if (auto* next = findChild<QToolButton*>(QStringLiteral("qt_calendar_nextmonth")))
        next->setAccessibleName(tr("Next Month"));

    makeDaysReadable(this);
}

ZeltoCalendarWidget::~ZeltoCalendarWidget() = default;

QSize ZeltoCalendarWidget::sizeHint() const
{
    const int pixels = std::max(9, QFontInfo(font()).pixelSize());
    // Wide enough for the language's longest day name ("sam.", "Mi.") over
    // each of the seven columns and the week numbers'.
    int widestDay = 0;
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
        widestDay = std::max({widestDay, fontMetrics().horizontalAdvance(locale().dayName(day, QLocale::ShortFormat)),
                              fontMetrics().horizontalAdvance(locale().standaloneDayName(day, QLocale::ShortFormat))});
    return QSize(std::max(221 * pixels / 9, 8 * (widestDay + 4)), 151 * pixels / 9);
}

QSize ZeltoCalendarWidget::minimumSizeHint() const
{
    return sizeHint();
}

void ZeltoCalendarWidget::changeEvent(QEvent* event)
{
    QCalendarWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        colourWeekend();
}

void ZeltoCalendarWidget::colourWeekend()
{
    // The toolkit's pure red reads at under 4.5:1 on white and on a dark
    // base alike; the day names stand on the alternate base.
    const QPalette& colours = palette();
    const QColor red = keepContrast(QColor(Qt::red),
                                    {colours.color(QPalette::Base), colours.color(QPalette::AlternateBase)},
                                    4.5);
    for (const Qt::DayOfWeek day : {Qt::Saturday, Qt::Sunday}) {
        QTextCharFormat format = weekdayTextFormat(day);
        if (format.foreground().color() == red)
            continue;
        format.setForeground(red);
        setWeekdayTextFormat(day, format);
    }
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

    // One frame per stored occurrence; repeats land on the same pixels. The
    // frame keeps its colour's hue, as dark or light as the cell needs to
    // show it at 3:1.
    QPen pen = m_outlinePen;
    pen.setColor(keepContrast(pen.color(), {palette().color(QPalette::Base)}, 3.0));
    for (std::size_t i = 0; i < reminderDate.size(); ++i) {
        if (reminderDate[i] == date) {
            painter->setPen(pen);
            painter->setBrush(m_transparentBrush);
            painter->drawRect(rect.adjusted(0, 0, -1, -1));
        }
    }
}
