#ifndef REMINDER_DAYS_H
#define REMINDER_DAYS_H

#include <QObject>

#include <array>

#include "budget_model.h"

class ZeltoCalendarWidget;

// The page docks' calendars frame the days reminders fall due, day i for
// reminder i, so a clicked day maps back to its row. They follow the
// budget's reminders as the model says they changed: one day for one
// reminder, all of them for many.
class ReminderDays : public QObject
{
    Q_OBJECT

public:
    ReminderDays(const BudgetModel& budget, std::array<ZeltoCalendarWidget*, 4> calendars, QObject* parent);

    // Every day again from the list, for lists filled in place.
    void showAll();

private:
    QDate dueDay(int code) const;
    void inserted(EntryKind kind, int code);
    void removed(EntryKind kind, int code);
    void changed(EntryKind kind, int code);

    const BudgetModel& itsBudget;
    std::array<ZeltoCalendarWidget*, 4> itsCalendars;
};

#endif
