/*
 * Keeps the four calendars' reminder days in step with the budget model. The constructor connects
 * the model's per-entry signals to inserted, removed and changed, which act only on reminders and
 * touch one slot each. The bulk signals and a replaced budget go to showAll, which rebuilds every
 * day. Codes start at 1, so calendar slot code - 1 holds the due day of reminder code. The
 * reminder list is read under the model's list lock.
 */
#include "reminder_days.h"

#include <QMutexLocker>

#include <vector>

#include "entry_fields.h"
#include "zelto_calenderwidget.h"

ReminderDays::ReminderDays(const BudgetModel& budget, std::array<ZeltoCalendarWidget*, 4> calendars,
                           QObject* parent)
    : QObject(parent)
    , itsBudget(budget)
    , itsCalendars(calendars)
{
    connect(&budget, &BudgetModel::entryInserted, this, &ReminderDays::inserted);
    connect(&budget, &BudgetModel::entryRemoved, this,
            [this](EntryKind kind, int code, const EntryTotal&) { removed(kind, code); });
    connect(&budget, &BudgetModel::entryChanged, this,
            [this](EntryKind kind, int code, const EntryTotal&) { changed(kind, code); });
    // The counts the bulk signals carry are ignored: any bulk change to reminders redraws every
    // day.
    const auto many = [this](EntryKind kind) {
        if (kind == EntryKind::Reminder)
            showAll();
    };
    connect(&budget, &BudgetModel::entriesAdded, this, [many](EntryKind kind, int, int) { many(kind); });
    connect(&budget, &BudgetModel::entriesTaken, this, [many](EntryKind kind, int) { many(kind); });
    connect(&budget, &BudgetModel::budgetReplaced, this, &ReminderDays::showAll);
}

// The reminder list is shared with its worker: read under its lock.
QDate ReminderDays::dueDay(int code) const
{
    QMutexLocker locker(&itsBudget.listLock());
    // Code 1 reads reminders()[0], so code must lie between 1 and the list's size.
    return calendarDate(itsBudget.reminders()[static_cast<std::size_t>(code - 1)].getDueDate());
}

void ReminderDays::inserted(EntryKind kind, int code)
{
    if (kind != EntryKind::Reminder)
        return;
    const QDate day = dueDay(code);
    for (ZeltoCalendarWidget* calendar : itsCalendars)
        calendar->insertReminderDate(code - 1, day);
}

void ReminderDays::removed(EntryKind kind, int code)
{
    if (kind != EntryKind::Reminder)
        return;
    // No date is read here; the calendars get only the slot index.
    for (ZeltoCalendarWidget* calendar : itsCalendars)
        calendar->repaintReminders(code - 1);
}

void ReminderDays::changed(EntryKind kind, int code)
{
    if (kind != EntryKind::Reminder)
        return;
    const QDate day = dueDay(code);
    for (ZeltoCalendarWidget* calendar : itsCalendars)
        calendar->replaceReminderDate(code - 1, day);
}

void ReminderDays::showAll()
{
    // The days are copied under the lock and the calendars are updated after it is released, so
    // the lock is never held while widgets repaint.
    std::vector<QDate> days;
    {
        QMutexLocker locker(&itsBudget.listLock());
        days.reserve(itsBudget.reminders().size());
        for (const Reminder& reminder : itsBudget.reminders())
            days.push_back(calendarDate(reminder.getDueDate()));
    }
    for (ZeltoCalendarWidget* calendar : itsCalendars) {
        calendar->reminderDate = days;
        calendar->repaintReminderDays();
    }
}
