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
#include "local_format.h"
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
    IncomeDialog* dialog = replaceDialog(mb->incomeAddDialog(), this);
    openDialog(dialog, dialog->dateEdit, dialog->nameLineEdit);
    connectOk(dialog, this, &MainWin::insertIncomeDialogValues);
    connect(dialog->cancelButton, &QPushButton::clicked, this, &MainWin::closeIncomeDialog);
}

void MainWin::insertIncomeDialogValues()
{
    IncomeDialog* dialog = mb->incomeAddDialog();
    if (!dialog)
        return;

    const std::string name = toModelText(dialog->nameLineEdit->text());
    const QDate calendar = dialog->dateEdit->date();
    if (!mb->makeMonthFor(dialog, calendar))
        return;
    const Nature nature = natureAt(dialog->natureComboBox->currentIndex(), SALARY);
    const AmountReading amount = readAmountField(dialog->amountLineEdit);
    const float tax = rateField(dialog->taxLineEdt);
    const std::string additionalInfo = toModelText(typedText(dialog->additionalInfoTextEdit));

    mb->undoSteps().push(new AddIncomeCommand(mb, name, amount.amount, amount.lAmount, false, 0.0f,
                                            modelDate(calendar), nature, tax, additionalInfo,
                                            mb->monthTabWidget().currentIndex(),
                                            static_cast<int>(mb->model().incomes().size())));
    closeDialog(dialog);
    mb->refreshKeptMonthlyTotals(MainBudget::DebtTotals);
    mb->refreshKeptMonthlyTotals(MainBudget::ExpenseTotals);
}

void MainWin::closeIncomeDialog()
{
    closeDialog(mb->incomeAddDialog());
}

// ---- Expenses ----

void MainWin::addExpenseClick()
{
    ExpensesDialog* dialog = replaceDialog(mb->expensesAddDialog(), this);
    openDialog(dialog, dialog->dueDateEdit, dialog->nameLineEdit);
    connectOk(dialog, this, &MainWin::insertExpensesDialogValues);
    connect(dialog->cancelButton, &QPushButton::clicked, this, &MainWin::closeExpensesDialog);
}

void MainWin::closeExpensesDialog()
{
    closeDialog(mb->expensesAddDialog());
}

void MainWin::insertExpensesDialogValues()
{
    ExpensesDialog* dialog = mb->expensesAddDialog();
    if (!dialog)
        return;

    const std::string name = toModelText(dialog->nameLineEdit->text());
    const QDate calendar = dialog->dueDateEdit->date();
    if (!mb->makeMonthFor(dialog, calendar))
        return;
    const PriorityLevel pLevel = priorityAt(dialog->priorityLevelComboBox->currentIndex(), HIGH);
    const AmountReading amount = readAmountField(dialog->amountLineEdit);
    const double penalty = fieldFigure(dialog->penaltyLineEdit).decimal;
    const std::string additionalInfo = toModelText(typedText(dialog->additionalInfoTextEdit));

    mb->undoSteps().push(new AddExpenseCommand(mb, name, amount.amount, amount.lAmount, pLevel, penalty,
                                             modelDate(calendar), additionalInfo,
                                             mb->monthTabWidget().currentIndex(),
                                             static_cast<int>(mb->model().expenses().size())));
    closeDialog(dialog);
    mb->refreshKeptMonthlyTotals(MainBudget::IncomeTotals);
    mb->refreshKeptMonthlyTotals(MainBudget::DebtTotals);
}

// ---- Debts ----

void MainWin::addDebtClick()
{
    DebtDialog* dialog = replaceDialog(mb->debtAddDialog(), this);
    openDialog(dialog, dialog->dueDateEdit, dialog->nameLineEdit);
    connectOk(dialog, this, &MainWin::insertDebtDialogValues);
    connect(dialog->cancelButton, &QPushButton::clicked, this, &MainWin::closeDebtDialog);
}

void MainWin::insertDebtDialogValues()
{
    DebtDialog* dialog = mb->debtAddDialog();
    if (!dialog)
        return;

    const std::string name = toModelText(dialog->nameLineEdit->text());
    const QDate calendar = dialog->dueDateEdit->date();
    if (!mb->makeMonthFor(dialog, calendar))
        return;
    const PriorityLevel pLevel = priorityAt(dialog->priorityLevelComboBox->currentIndex(), HIGH);
    const AmountReading amount = readAmountField(dialog->amountLineEdit);
    const float APR = rateField(dialog->APRLineEdit);
    const std::string additionalInfo = toModelText(typedText(dialog->additionalInfoTextEdit));
    int numberOfMonths = fieldFigure(dialog->numberOfMonthsLineEdit).count;
    if (numberOfMonths < 1)
        numberOfMonths = 12;   // the instalment divides by it

    mb->undoSteps().push(new AddDebtCommand(mb, name, amount.amount, amount.lAmount, true, APR, pLevel,
                                          modelDate(calendar), additionalInfo, numberOfMonths,
                                          mb->monthTabWidget().currentIndex(),
                                          static_cast<int>(mb->model().debts().size())));
    closeDialog(dialog);
    mb->refreshKeptMonthlyTotals(MainBudget::IncomeTotals);
    mb->refreshKeptMonthlyTotals(MainBudget::ExpenseTotals);
}

void MainWin::closeDebtDialog()
{
    closeDialog(mb->debtAddDialog());
}
