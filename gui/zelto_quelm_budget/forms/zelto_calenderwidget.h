#ifndef ZELTO_CALENDERWIDGET_H
#define ZELTO_CALENDERWIDGET_H

#include <QBrush>
#include <QCalendarWidget>
#include <QColor>
#include <QDate>
#include <QPen>

#include <vector>

// Month calendar of the page docks that frames the days on which reminders
// fall due. Entry i of reminderDate is the day of the i-th reminder, so a
// clicked day maps straight back to a row of the reminders table.
class ZeltoCalendarWidget : public QCalendarWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ getColor WRITE setColor)

public:
    explicit ZeltoCalendarWidget(QWidget* parent = nullptr);
    ~ZeltoCalendarWidget() override;

    // The designed 221 x 151 for 9-pixel text, grown in step with a larger
    // font; the toolkit's own measure leaves room the pages cannot spare.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    void setColor(const QColor& color);
    QColor getColor() const;

    // Appends a marked day and repaints at once.
    void setReminderDate(QDate date);
    // Drops the mark at index and repaints at once; an index that names no
    // mark changes nothing.
    void repaintReminders(int index);
    // Puts a mark in at index (0 to the number of marks), or replaces the
    // mark at index, and repaints at once; any other index changes nothing.
    void insertReminderDate(int index, QDate date);
    void replaceReminderDate(int index, QDate date);
    // Draws the day cells again after reminderDate was changed directly.
    void repaintReminderDays();

    std::vector<QDate> reminderDate;

protected:
    void paintCell(QPainter* painter, const QRect& rect, QDate date) const override;
    void changeEvent(QEvent* event) override;

private:
    // Weekend days in a red that reads on the palette's day cells.
    void colourWeekend();

    QPen m_outlinePen;
    QBrush m_transparentBrush;
};

#endif // ZELTO_CALENDERWIDGET_H
