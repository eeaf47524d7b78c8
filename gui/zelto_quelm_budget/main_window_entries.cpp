/*
 * Defines MainWin's income, expense and debt dialog handlers; every body is empty, so clicks,
 * inserts and closes routed here change nothing.
 */
#include "main_window.h"
#include "main_budget.h"

void MainWin::addIncomeClick()
{
}

void MainWin::insertIncomeDialogValues()
{
}

void MainWin::closeIncomeDialog()
{
}

void MainWin::addExpenseClick()
{
}

void MainWin::closeExpensesDialog()
{
}

void MainWin::insertExpensesDialogValues()
{
}

void MainWin::addDebtClick()
{
}

void MainWin::insertDebtDialogValues()
{
}

void MainWin::closeDebtDialog()
{
}
