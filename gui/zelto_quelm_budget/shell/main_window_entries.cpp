// MainWin: the add dialogs of income, expenses and debts.
#include "main_window.h"
#include "main_budget.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTextEdit>

#include <initializer_list>
#include <string>
#include <utility>

#include "add_dialog.h"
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

// What the add dialogs of income, debt and expenses read alike, as their
// commands take it; tab is the month tab shown once the entry's month has
// its tab.
struct TypedBudgetEntry
{
    // The entry's name, read from the name field before the month is checked.
    std::string name;
    // Both parts of this reading, amount and lAmount, go to the add command as they are.
    AmountReading amount;
    Date date;
    std::string additionalInfo;
    // Read only after makeMonthFor has succeeded, so it is the current tab index as makeMonthFor
    // left it, not as it was when OK was pressed.
    int tab;
};

// The OK of those three dialogs: the entry's month gets its tab (refused,
// the dialog stays open), the command addCommand makes of what was typed is
// pushed and the dialog closes; the page and its totals follow the budget.
template <typename Dialog, typename Form, typename AddCommand>
void addBudgetEntry(MainBudget* mb, Dialog* dialog, QDateEdit* Form::*dateField,
                    AddCommand addCommand)
{
    // With no dialog there is nothing to read: no month is made and no command is pushed.
    if (!dialog)
        return;

    std::string name = toModelText(dialog->nameLineEdit->text());
    const QDate calendar = (dialog->*dateField)->date();
    // On refusal the function returns before anything is pushed, and the dialog stays open with
    // what was typed, so the date can be changed and OK pressed again.
    if (!mb->makeMonthFor(dialog, calendar))
        return;
    // The field order must match TypedBudgetEntry: name, amount, date, additional info, tab.
    const TypedBudgetEntry typed{std::move(name), readAmountField(dialog->amountLineEdit), modelDate(calendar),
                                 toModelText(typedText(dialog->additionalInfoTextEdit)),
                                 mb->monthTabWidget().currentIndex()};

    // addCommand reads further fields of the dialog inside its lambda, so it runs here, before
    // closeDialog.
    mb->undoSteps().push(addCommand(typed));
    closeDialog(dialog);
}

} // namespace

// ---- Income ----

void MainWin::addIncomeClick()
{
    // The date edit is passed as a member pointer, and the insert and close slots are passed as
    // the dialog's OK and cancel handlers.
    openAddDialog(this, mb->incomeAddDialog(), &IncomeDialog::dateEdit, &MainWin::insertIncomeDialogValues,
                  &MainWin::closeIncomeDialog);
}

void MainWin::insertIncomeDialogValues()
{
    IncomeDialog* dialog = mb->incomeAddDialog();
    addBudgetEntry(mb, dialog, &IncomeDialog::dateEdit,
                   [this, dialog](const TypedBudgetEntry& typed) {
                       // SALARY is passed to natureAt as its second argument, next to the combo
                       // box index.
                       const Nature nature = natureAt(dialog->natureComboBox->currentIndex(), SALARY);
                       const float tax = rateField(dialog->taxLineEdt);
                       // false and 0.0f are fixed arguments of every income added here; the last
                       // argument is the number of incomes before this one is added.
                       return new AddIncomeCommand(mb, typed.name, typed.amount.amount, typed.amount.lAmount,
                                                   false, 0.0f, typed.date, nature, tax, typed.additionalInfo,
                                                   typed.tab, static_cast<int>(mb->model().incomes().size()));
                   });
}

// This is the close slot that addIncomeClick hands to openAddDialog.
void MainWin::closeIncomeDialog()
{
    closeDialog(mb->incomeAddDialog());
}

// ---- Expenses ----

void MainWin::addExpenseClick()
{
    // Expenses are dated by their due date edit, and that date also picks the month tab in
    // addBudgetEntry.
    openAddDialog(this, mb->expensesAddDialog(), &ExpensesDialog::dueDateEdit,
                  &MainWin::insertExpensesDialogValues, &MainWin::closeExpensesDialog);
}

void MainWin::closeExpensesDialog()
{
    closeDialog(mb->expensesAddDialog());
}

void MainWin::insertExpensesDialogValues()
{
    ExpensesDialog* dialog = mb->expensesAddDialog();
    addBudgetEntry(mb, dialog, &ExpensesDialog::dueDateEdit,
                   [this, dialog](const TypedBudgetEntry& typed) {
                       // HIGH is passed to priorityAt next to the combo box index, as for debts.
                       const PriorityLevel pLevel = priorityAt(dialog->priorityLevelComboBox->currentIndex(), HIGH);
                       // Only the decimal reading of the penalty field is used.
                       const double penalty = fieldFigure(dialog->penaltyLineEdit).decimal;
                       return new AddExpenseCommand(mb, typed.name, typed.amount.amount, typed.amount.lAmount,
                                                    pLevel, penalty, typed.date, typed.additionalInfo, typed.tab,
                                                    static_cast<int>(mb->model().expenses().size()));
                   });
}

// ---- Debts ----

void MainWin::addDebtClick()
{
    // Debts are dated by their due date edit, as expenses are.
    openAddDialog(this, mb->debtAddDialog(), &DebtDialog::dueDateEdit, &MainWin::insertDebtDialogValues,
                  &MainWin::closeDebtDialog);
}

void MainWin::insertDebtDialogValues()
{
    DebtDialog* dialog = mb->debtAddDialog();
    addBudgetEntry(mb, dialog, &DebtDialog::dueDateEdit,
                   [this, dialog](const TypedBudgetEntry& typed) {
                       const PriorityLevel pLevel = priorityAt(dialog->priorityLevelComboBox->currentIndex(), HIGH);
                       const float APR = rateField(dialog->APRLineEdit);
                       // Only the count reading of the field is used.
                       int numberOfMonths = fieldFigure(dialog->numberOfMonthsLineEdit).count;
                       // An empty, zero or negative count becomes 12; for example "0" gives
                       // numberOfMonths 12.
                       if (numberOfMonths < 1)
                           numberOfMonths = 12;   // the instalment divides by it
                       // The fifth argument is fixed at true for every debt added here.
                       return new AddDebtCommand(mb, typed.name, typed.amount.amount, typed.amount.lAmount, true,
                                                 APR, pLevel, typed.date, typed.additionalInfo, numberOfMonths,
                                                 typed.tab, static_cast<int>(mb->model().debts().size()));
                   });
}

void MainWin::closeDebtDialog()
{
    closeDialog(mb->debtAddDialog());
}
