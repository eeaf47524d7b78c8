
#include "main_budget.h"

void MainBudget::reAddIncome(Income*)
{
}

void MainBudget::reAddExpense(Expense*)
{
}

void MainBudget::reAddDebt(Debt*)
{
}

void MainBudget::undoAddIncome()
{
}

void MainBudget::undoAddExpense()
{
}

void MainBudget::undoAddDebt()
{
}

void MainBudget::reDeleteIncome(Income*)
{
}

void MainBudget::reDeleteExpense(Expense*)
{
}

void MainBudget::reDeleteDebt(Debt*)
{
}

void MainBudget::undoDeleteIncome(Income*)
{
}

void MainBudget::undoDeleteExpense(Expense*)
{
}

void MainBudget::undoDeleteDebt(Debt*)
{
}

void MainBudget::editSelectedItem()
{
}

void MainBudget::insertEditedIncomeDialogValues()
{
}

void MainBudget::closeEditedIncomeDialog()
{
}

void MainBudget::insertEditedDebtDialogValues()
{
}

void MainBudget::closeEditedDebtDialog()
{
}

void MainBudget::insertEditedExpensesDialogValues()
{
}

void MainBudget::closeEditedExpensesDialog()
{
}
