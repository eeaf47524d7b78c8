// MainWin: the add dialogs of income, expenses and debts.
#include "main_window.h"
#include "main_budget.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include "commands.h"
#include "debt_dialog.h"
#include "dialog_protocol.h"
#include "entry_fields.h"
#include "expenses_dialog.h"
#include "income_dialog.h"
#include "text_box.h"
#include "text_conversion.h"

namespace {

// An add dialog opens on today's date and takes a name of any length.
void openDialog(QDialog* dialog, QDateEdit* dateEdit, QLineEdit* nameField)
{
    liftLengthLimit(nameField);
    presetToday(dateEdit);
    showModal(dialog);
}

} // namespace

// ---- Income ----

void MainWin::addIncomeClick()
{
    IncomeDialog* dialog = replaceDialog(mb->iDialog, this);
    openDialog(dialog, dialog->dateEdit, dialog->nameLineEdit);
    connectOk(dialog, this, &MainWin::insertIncomeDialogValues);
    connect(dialog->cancelButton, &QPushButton::clicked, this, &MainWin::closeIncomeDialog);
}

void MainWin::insertIncomeDialogValues()
{
    IncomeDialog* dialog = mb->iDialog;
    if (!dialog)
        return;

    const std::string name = toModelText(dialog->nameLineEdit->text());
    const QDate calendar = dialog->dateEdit->date();
    if (mb->refuseNewMonth(dialog, modelDate(calendar)))
        return;
    if (!mb->tabTitleExists(calendar))
        mb->insertBudgetTab(calendar);
    const Nature nature = natureFromText(dialog->natureComboBox->currentText(), SALARY);
    const AmountReading amount = readAmountField(dialog->amountLineEdit->text());
    const float tax = narrowToFloat(parseDecimal(dialog->taxLineEdt->text()));
    const std::string additionalInfo = toModelText(typedText(dialog->additionalInfoTextEdit));

    mb->undoStack.push(new AddIncomeCommand(mb, name, amount.amount, amount.lAmount, false, 0.0f,
                                            modelDate(calendar), nature, tax, additionalInfo,
                                            mb->mainBudgetTab.currentIndex(),
                                            static_cast<int>(mb->iList.size())));
    closeDialog(dialog);
    mb->refreshKeptMonthlyTotals(MainBudget::DebtTotals);
    mb->refreshKeptMonthlyTotals(MainBudget::ExpenseTotals);
}

void MainWin::closeIncomeDialog()
{
    closeDialog(mb->iDialog);
}

// ---- Expenses ----

void MainWin::addExpenseClick()
{
    ExpensesDialog* dialog = replaceDialog(mb->eDialog, this);
    openDialog(dialog, dialog->dueDateEdit, dialog->nameLineEdit);
    connectOk(dialog, this, &MainWin::insertExpensesDialogValues);
    connect(dialog->cancelButton, &QPushButton::clicked, this, &MainWin::closeExpensesDialog);
}

void MainWin::closeExpensesDialog()
{
    closeDialog(mb->eDialog);
}

void MainWin::insertExpensesDialogValues()
{
    ExpensesDialog* dialog = mb->eDialog;
    if (!dialog)
        return;

    const std::string name = toModelText(dialog->nameLineEdit->text());
    const QDate calendar = dialog->dueDateEdit->date();
    if (mb->refuseNewMonth(dialog, modelDate(calendar)))
        return;
    if (!mb->tabTitleExists(calendar))
        mb->insertBudgetTab(calendar);
    const PriorityLevel pLevel = priorityFromText(dialog->priorityLevelComboBox->currentText(), HIGH);
    const AmountReading amount = readAmountField(dialog->amountLineEdit->text());
    const double penalty = parseDecimal(dialog->penaltyLineEdit->text());
    const std::string additionalInfo = toModelText(typedText(dialog->additionalInfoTextEdit));

    mb->undoStack.push(new AddExpenseCommand(mb, name, amount.amount, amount.lAmount, pLevel, penalty,
                                             modelDate(calendar), additionalInfo,
                                             mb->mainBudgetTab.currentIndex(),
                                             static_cast<int>(mb->eList.size())));
    closeDialog(dialog);
    mb->refreshKeptMonthlyTotals(MainBudget::IncomeTotals);
    mb->refreshKeptMonthlyTotals(MainBudget::DebtTotals);
}

// ---- Debts ----

void MainWin::addDebtClick()
{
    DebtDialog* dialog = replaceDialog(mb->dDialog, this);
    openDialog(dialog, dialog->dueDateEdit, dialog->nameLineEdit);
    connectOk(dialog, this, &MainWin::insertDebtDialogValues);
    connect(dialog->cancelButton, &QPushButton::clicked, this, &MainWin::closeDebtDialog);
}

void MainWin::insertDebtDialogValues()
{
    DebtDialog* dialog = mb->dDialog;
    if (!dialog)
        return;

    const std::string name = toModelText(dialog->nameLineEdit->text());
    const QDate calendar = dialog->dueDateEdit->date();
    if (mb->refuseNewMonth(dialog, modelDate(calendar)))
        return;
    if (!mb->tabTitleExists(calendar))
        mb->insertBudgetTab(calendar);
    const PriorityLevel pLevel = priorityFromText(dialog->priorityLevelComboBox->currentText(), HIGH);
    const AmountReading amount = readAmountField(dialog->amountLineEdit->text());
    const float APR = narrowToFloat(parseDecimal(dialog->APRLineEdit->text()));
    const std::string additionalInfo = toModelText(typedText(dialog->additionalInfoTextEdit));
    int numberOfMonths = parseCount(dialog->numberOfMonthsLineEdit->text());
    if (numberOfMonths < 1)
        numberOfMonths = 12;   // the instalment divides by it

    mb->undoStack.push(new AddDebtCommand(mb, name, amount.amount, amount.lAmount, true, APR, pLevel,
                                          modelDate(calendar), additionalInfo, numberOfMonths,
                                          mb->mainBudgetTab.currentIndex(),
                                          static_cast<int>(mb->dList.size())));
    closeDialog(dialog);
    mb->refreshKeptMonthlyTotals(MainBudget::IncomeTotals);
    mb->refreshKeptMonthlyTotals(MainBudget::ExpenseTotals);
}

void MainWin::closeDebtDialog()
{
    closeDialog(mb->dDialog);
}
