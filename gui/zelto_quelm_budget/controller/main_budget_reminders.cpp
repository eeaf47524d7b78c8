// MainBudget: the calendars' reminder days, the reminders' undo bodies and edit dialog.
#include "main_budget.h"

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QMutexLocker>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include "budget_dock.h"
#include "dialog_protocol.h"
#include "entry_access.h"
#include "entry_fields.h"
#include "inventory_dock.h"
#include "reminder_dialog.h"
#include "reminders_dock.h"
#include "savings_dock.h"
#include "text_box.h"
#include "text_conversion.h"
#include "zelto_calenderwidget.h"

// The reminders page: the undo and redo bodies of its commands, editing a
// reminder, and the reminder days of the four dock calendars.
//
// Each calendar keeps one day per reminder, in list order, so a clicked day
// maps back to its row. Whatever changes rList changes the days in the same
// step, exactly once: a pushed command's first redo and the handler that
// pushed it are one change, so the command bodies alone touch the days.

// ---- Reminder days ----

std::array<ZeltoCalendarWidget*, 4> MainBudget::reminderCalendars() const
{
    return {bd->calendar, sd->calendar, id->calendar, rd->calendar};
}

void MainBudget::appendReminderDay(const Date& dueDate)
{
    for (ZeltoCalendarWidget* calendar : reminderCalendars())
        calendar->setReminderDate(calendarDate(dueDate));
}

void MainBudget::showReminderDays(const std::vector<Date>& dueDates)
{
    std::vector<QDate> days;
    days.reserve(dueDates.size());
    for (const Date& dueDate : dueDates)
        days.push_back(calendarDate(dueDate));
    for (ZeltoCalendarWidget* calendar : reminderCalendars()) {
        calendar->reminderDate = days;
        calendar->repaintReminderDays();
    }
}

void MainBudget::eraseReminderDay(int index)
{
    for (ZeltoCalendarWidget* calendar : reminderCalendars())
        calendar->repaintReminders(index);
}

void MainBudget::insertReminderDay(int index, const Date& dueDate)
{
    for (ZeltoCalendarWidget* calendar : reminderCalendars())
        calendar->insertReminderDate(index, calendarDate(dueDate));
}

void MainBudget::replaceReminderDay(int index, const Date& dueDate)
{
    for (ZeltoCalendarWidget* calendar : reminderCalendars())
        calendar->replaceReminderDate(index, calendarDate(dueDate));
}

// ---- Editing ----

void MainBudget::editSelectedReminder()
{
    QTableWidget* table = rd->remindersTable;
    if (!rowPickedInFocus(table, "reminders"))
        return;
    const int row = table->currentRow();
    const std::optional<Reminder> reminder = lockedEntryAtRow(rList, row, listLock);
    if (!reminder)
        return;

    reminderIndex = row;
    ReminderDialog* dialog = replaceDialog(ermDialog, this);
    fillText(dialog->subjectLineEdit, reminder->getSubject());
    fillDateTime(dialog->dateTimeEdit, reminder->getDueDate());
    dialog->messageTextEdit->setPlainText(fromModelText(reminder->getMessage()));
    showModal(dialog);
    IDCode = reminder->getIDCode();
    connectOk(dialog, this, &MainBudget::insertEditedReminderDialogValues);
    connect(dialog->cancelButton, &QPushButton::clicked, this,
            &MainBudget::closeEditedReminderDialog);
}

void MainBudget::insertEditedReminderDialogValues()
{
    ReminderDialog* dialog = ermDialog;
    if (!dialog)
        return;
    const QString subjectText = dialog->subjectLineEdit->text();
    const QDateTime dateTime = dialog->dateTimeEdit->dateTime();
    const bool dateKept = dateLeftAsFilled(dialog->dateTimeEdit);
    const QString messageText = typedText(dialog->messageTextEdit);

    const std::optional<Reminder> stored = lockedFirstWithCode(rList, IDCode, listLock);
    closeDialog(dialog);
    if (!stored) {
        // Gone meanwhile: the page shows the list as it is.
        refreshReminderPage();
        return;
    }
    const Reminder edited = editedCopy(*stored, [&](ReminderList& list, int code) {
        editReminder(dateKept ? stored->getDueDate() : modelDateTime(dateTime),
                     editedText(subjectText, stored->getSubject(), stored->getSubject()),
                     editedPlainText(messageText, stored->getMessage(), stored->getMessage()), HIGH, list, code);
    });
    changeEntry(*stored, edited);
    // Picked again, the row shows its new message too.
    pickRow(rd->remindersTable, reminderIndex);
}

void MainBudget::closeEditedReminderDialog()
{
    closeDialog(ermDialog);
}
