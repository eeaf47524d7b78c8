// MainWin: the add dialogs of savings, items and reminders.
#include "main_window.h"
#include "main_budget.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>


#include "commands.h"
#include "dialog_protocol.h"
#include "entry_access.h"
#include "entry_fields.h"
#include "item_dialog.h"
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
    SavingsDialog* dialog = replaceDialog(mb->svDialog, this);
    liftLengthLimit(dialog->nameLineEdit);
    presetToday(dialog->dueDateEdit);
    showModal(dialog);
    connectOk(dialog, this, &MainWin::insertSavingsDialogValues);
    connect(dialog->cancelButton, &QPushButton::clicked, this, &MainWin::closeSavingsDialog);
}

void MainWin::insertSavingsDialogValues()
{
    SavingsDialog* dialog = mb->svDialog;
    if (!dialog)
        return;

    const std::string name = toModelText(dialog->nameLineEdit->text());
    const SavingsNature nature =
        savingsNatureFromText(dialog->natureComboBox->currentText(), STOCK);
    const AmountReading amount = readAmountField(dialog->amountLineEdit->text());
    const float APR = narrowToFloat(parseDecimal(dialog->APRLineEdit->text()));
    const Date date = modelDate(dialog->dueDateEdit->date());
    const std::string description = toModelText(typedText(dialog->descriptionTextEdit));

    mb->undoStack.push(new AddSavingsCommand(mb, name, amount.amount, amount.lAmount, APR, nature,
                                             date, description,
                                             lockedSize(mb->sList, mb->listLock)));
    closeDialog(dialog);
}

void MainWin::closeSavingsDialog()
{
    closeDialog(mb->svDialog);
}

// ---- Items ----

void MainWin::addItemClick()
{
    ItemDialog* dialog = replaceDialog(mb->itDialog, this);
    liftLengthLimit(dialog->nameLineEdit);
    liftLengthLimit(dialog->IDCodeLineEdit);
    showModal(dialog);
    connectOk(dialog, this, &MainWin::insertItemDialogValues);
    connect(dialog->cancelButton, &QPushButton::clicked, this, &MainWin::closeItemDialog);
}

void MainWin::insertItemDialogValues()
{
    ItemDialog* dialog = mb->itDialog;
    if (!dialog)
        return;

    const std::string name = toModelText(dialog->nameLineEdit->text());
    const std::string itemID = toModelText(dialog->IDCodeLineEdit->text());
    const int number = parseCount(dialog->amountLineEdit->text());
    const double price = parseDecimal(dialog->priceLineEdit->text());

    mb->undoStack.push(new AddItemCommand(mb, name, price, number, itemID,
                                          static_cast<int>(mb->itList.size())));
    closeDialog(dialog);
}

void MainWin::closeItemDialog()
{
    closeDialog(mb->itDialog);
}

// ---- Reminders ----

void MainWin::addReminderClick()
{
    ReminderDialog* dialog = replaceDialog(mb->rmDialog, this);
    liftLengthLimit(dialog->subjectLineEdit);
    presetToday(dialog->dateTimeEdit);   // the time stays at midnight
    showModal(dialog);
    connectOk(dialog, this, &MainWin::insertReminderDialogValues);
    connect(dialog->cancelButton, &QPushButton::clicked, this, &MainWin::closeReminderDialog);
}

void MainWin::insertReminderDialogValues()
{
    ReminderDialog* dialog = mb->rmDialog;
    if (!dialog)
        return;

    const std::string subject = toModelText(dialog->subjectLineEdit->text());
    const Date dueDate = modelDateTime(dialog->dateTimeEdit->dateTime());
    const std::string message = toModelText(typedText(dialog->messageTextEdit));

    // The command's first redo marks the day on the four calendars.
    mb->undoStack.push(new AddReminderCommand(mb, dueDate, subject, message, HIGH,
                                              lockedSize(mb->rList, mb->listLock)));
    closeDialog(dialog);
}

void MainWin::closeReminderDialog()
{
    closeDialog(mb->rmDialog);
}
