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

// ---- Undo and redo bodies ----
// Each finds its reminder by the copy's identity (see commands.h); its day
// goes and comes with it. A reminder always comes back with priority HIGH.

void MainBudget::reAddReminder(Reminder* e)
{
    {
        QMutexLocker locker(&listLock);
        addReminder(e->getDueDate(), e->getSubject(), e->getMessage(), HIGH, rList);
        identifyAt(rList, lastCode(rList), *e);
    }
    appendReminderDay(e->getDueDate());
    closeDialog(rmDialog);
    IDForReminderOnStack = static_cast<int>(refreshReminderPage());
}

void MainBudget::undoAddReminder(Reminder* e)
{
    int removed = 0;
    {
        QMutexLocker locker(&listLock);
        removed = takeOut(rList, *e, deleteReminder);
    }
    if (removed > 0)
        eraseReminderDay(removed - 1);
    IDForReminderOnStack = static_cast<int>(refreshReminderPage());
}

void MainBudget::reDeleteReminder(Reminder* e)
{
    int removed = 0;
    {
        QMutexLocker locker(&listLock);
        removed = takeOut(rList, *e, deleteReminder);
    }
    if (removed > 0)
        eraseReminderDay(removed - 1);
    refreshReminderPage();
}

void MainBudget::undoDeleteReminder(Reminder* e)
{
    int code = 0;
    {
        QMutexLocker locker(&listLock);
        code = insertionCode(rList, e->getIDCode());
        addReminderAgain(e->getDueDate(), e->getSubject(), e->getMessage(), HIGH, code, rList);
        identifyAt(rList, code, *e);
    }
    insertReminderDay(code - 1, e->getDueDate());
    IDForReminderOnStack = static_cast<int>(refreshReminderPage());
}

// ---- Editing ----

void MainBudget::editSelectedReminder()
{
    QTableWidget* table = rd->remindersTable;
    if (!aimedAt(table, "reminders"))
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

    std::optional<Date> edited;
    bool changed = false;
    {
        QMutexLocker locker(&listLock);
        if (const std::optional<Reminder> stored = firstWithCode(rList, IDCode)) {
            edited = dateKept ? stored->getDueDate() : modelDateTime(dateTime);
            editReminder(*edited,
                         editedText(subjectText, stored->getSubject(), stored->getSubject()),
                         editedPlainText(messageText, stored->getMessage(), stored->getMessage()),
                         HIGH, rList, IDCode);
            const std::optional<Reminder> now = firstWithCode(rList, IDCode);
            changed = !now || !savedAlike(*stored, *now);
        }
    }
    // The reminder keeps its row, so its day keeps its index.
    if (edited)
        replaceReminderDay(reminderIndex, *edited);

    closeDialog(dialog);
    if (changed)
        noteBudgetChanged();
    refreshReminderPage();
    // Picked again, the row shows its new message too.
    pickRow(rd->remindersTable, reminderIndex);
}

void MainBudget::closeEditedReminderDialog()
{
    closeDialog(ermDialog);
}
