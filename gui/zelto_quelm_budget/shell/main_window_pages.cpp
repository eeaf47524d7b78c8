// MainWin: the add dialogs of savings, items and reminders.
#include "main_window.h"
#include "main_budget.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>


#include "add_dialog.h"
#include "commands.h"
#include "dialog_protocol.h"
#include "entry_access.h"
#include "entry_fields.h"
#include "item_dialog.h"
#include "local_format.h"
#include "reminder_dialog.h"
#include "savings_dialog.h"
#include "text_box.h"
#include "text_conversion.h"

// Adding savings accounts, inventory items and reminders. None of them has a
// month tab: the push of the add command does the adding and refreshes the
// kind's page.

// ---- Savings ----

void MainWin::addSavingsClick()
{
    // Savings go through openAddDialog with their due date edit, like income, expenses and debts,
    // but have no month check afterwards.
    openAddDialog(this, mb->savingsAddDialog(), &SavingsDialog::dueDateEdit,
                  &MainWin::insertSavingsDialogValues, &MainWin::closeSavingsDialog);
}

void MainWin::insertSavingsDialogValues()
{
    SavingsDialog* dialog = mb->savingsAddDialog();
    // With no dialog nothing is read or pushed.
    if (!dialog)
        return;

    const std::string name = toModelText(dialog->nameLineEdit->text());
    // STOCK is passed to savingsNatureAt as its second argument, next to the combo box index.
    const SavingsNature nature =
        savingsNatureAt(dialog->natureComboBox->currentIndex(), STOCK);
    const AmountReading amount = readAmountField(dialog->amountLineEdit);
    const float APR = rateField(dialog->APRLineEdit);
    // The due date goes into the command only; unlike the month-tab kinds, no month is made for
    // it.
    const Date date = modelDate(dialog->dueDateEdit->date());
    const std::string description = toModelText(typedText(dialog->descriptionTextEdit));

    mb->undoSteps().push(new AddSavingsCommand(mb, name, amount.amount, amount.lAmount, APR, nature,
                                             date, description,
                                             lockedSize(mb->model().savings(), mb->model().listLock())));
    // The dialog closes right after the push, with no check that could keep it open.
    closeDialog(dialog);
}

void MainWin::closeSavingsDialog()
{
    closeDialog(mb->savingsAddDialog());
}

// ---- Items ----

void MainWin::addItemClick()
{
    // Items have no date field, so the dialog is set up here with replaceDialog and showAddDialog
    // instead of openAddDialog.
    ItemDialog* dialog = replaceDialog(mb->itemAddDialog(), this);
    // Both the name and the ID code fields have their length limit lifted before the dialog shows.
    liftLengthLimit(dialog->nameLineEdit);
    liftLengthLimit(dialog->IDCodeLineEdit);
    showAddDialog(this, dialog, &MainWin::insertItemDialogValues, &MainWin::closeItemDialog);
}

void MainWin::insertItemDialogValues()
{
    ItemDialog* dialog = mb->itemAddDialog();
    if (!dialog)
        return;

    const std::string name = toModelText(dialog->nameLineEdit->text());
    const std::string itemID = toModelText(dialog->IDCodeLineEdit->text());
    // The same fieldFigure reading gives a count for the number of items and a decimal for the
    // price.
    const int number = fieldFigure(dialog->amountLineEdit).count;
    const double price = fieldFigure(dialog->priceLineEdit).decimal;

    mb->undoSteps().push(new AddItemCommand(mb, name, price, number, itemID,
                                          static_cast<int>(mb->model().items().size())));
    closeDialog(dialog);
}

void MainWin::closeItemDialog()
{
    closeDialog(mb->itemAddDialog());
}

// ---- Reminders ----

void MainWin::addReminderClick()
{
    // As with items, the dialog is set up here rather than through openAddDialog.
    ReminderDialog* dialog = replaceDialog(mb->reminderAddDialog(), this);
    liftLengthLimit(dialog->subjectLineEdit);
    // The date is preset to today before the dialog is shown.
    presetToday(dialog->dateTimeEdit);   // the time stays at midnight
    showAddDialog(this, dialog, &MainWin::insertReminderDialogValues, &MainWin::closeReminderDialog);
}

void MainWin::insertReminderDialogValues()
{
    ReminderDialog* dialog = mb->reminderAddDialog();
    if (!dialog)
        return;

    const std::string subject = toModelText(dialog->subjectLineEdit->text());
    // The date and time edit is read whole, so the time of day goes into the model Date.
    const Date dueDate = modelDateTime(dialog->dateTimeEdit->dateTime());
    const std::string message = toModelText(typedText(dialog->messageTextEdit));

    // The command's first redo marks the day on the four calendars.
    mb->undoSteps().push(new AddReminderCommand(mb, dueDate, subject, message, HIGH,
                                              lockedSize(mb->model().reminders(), mb->model().listLock())));
    // The dialog closes only after the push, which has already run the command's first redo.
    closeDialog(dialog);
}

void MainWin::closeReminderDialog()
{
    closeDialog(mb->reminderAddDialog());
}
