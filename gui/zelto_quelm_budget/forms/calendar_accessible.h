#ifndef CALENDAR_ACCESSIBLE_H
#define CALENDAR_ACCESSIBLE_H

#include <QAccessibleWidget>
#include <QDate>
#include <QHash>
#include <QModelIndex>

class QTableView;
class ZeltoCalendarWidget;

// What a screen reader learns of a reminder calendar's days: a table named
// as its calendar, each day saying its full date and whether a reminder
// falls due on it, the day the keyboard is on being the focused one.
class CalendarDaysAccessible : public QAccessibleWidget
{
public:
    CalendarDaysAccessible(QTableView* days, ZeltoCalendarWidget* calendar);
    ~CalendarDaysAccessible() override;

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* focusChild() const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    // The child that stands for a date shown, or -1.
    int childOfDate(QDate date) const;

    // Makes this interface for the day tables of reminder calendars;
    // installed once.
    static void install();

private:
    ZeltoCalendarWidget* const calendar;
    mutable QHash<int, QAccessible::Id> dayIds;
};

// Names the calendar, has its days read as above, and lets Return, Enter
// and Space on a day pick it as a click does (a reminder day picks its
// reminder).
void makeDaysReadable(ZeltoCalendarWidget* calendar);

// The day cells, by their place among the six weeks shown (0 to 41): the
// inner view's cell and its date; and what a screen reader says of a day.
QModelIndex calendarDayCell(const ZeltoCalendarWidget* calendar, int place);
QDate calendarDayDate(const ZeltoCalendarWidget* calendar, int place);
QString calendarDayText(const ZeltoCalendarWidget* calendar, QDate date);

#endif
