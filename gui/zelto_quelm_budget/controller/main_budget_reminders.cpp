// MainBudget: the reminders' undo bodies and edit dialog.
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

// The reminders page: the undo and redo bodies of its commands and editing
// a reminder. The calendars' reminder days follow the budget by themselves
// (reminder_days.h).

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
