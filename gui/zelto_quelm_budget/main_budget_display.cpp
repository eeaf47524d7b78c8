
/*
 * Provides the main window's table focus and table filling methods, together with the conversions
 * of an entry's date, name, nature, priority, amount, rate, count and ID code into C strings. The
 * focus and filling bodies are empty. Every conversion ignores its argument and returns an empty
 * string.
 */
#include "main_budget.h"

// Each of the six focus setters has an empty body, so the table in focus, and with it the table an
// edit acts on, stays as it was.
void MainBudget::setIncomeTableFocus()
{
}

void MainBudget::setDebtTableFocus()
{
}

void MainBudget::setExpensesTableFocus()
{
}

void MainBudget::setSavingsTableFocus()
{
}

void MainBudget::setInventoryTableFocus()
{
}

void MainBudget::setRemindersTableFocus()
{
}

// The list is taken by value, so each call receives its own copy of the entries; with an empty
// body, nothing in the table is changed.
void MainBudget::populateIncomeTable(IncomeList)
{
}

void MainBudget::populateDebtTable(DebtList)
{
}

void MainBudget::populateExpensesTable(ExpenseList)
{
}

// Takes a row number and an entry pointer; the body reads neither, so a null pointer or a row
// outside the table reaches nothing.
void MainBudget::insertIncomeValues(int, Income*)
{
}

void MainBudget::insertDebtValues(int, Debt*)
{
}

void MainBudget::insertExpenseValues(int, Expense*)
{
}

char* MainBudget::getCharDateForIncome(Date)
{
    // The buffer is static, so the returned pointer stays valid after the call returns, and every
    // call to this method hands back the same one-byte array holding only the terminator.
    static char empty[1] = "";
    return empty;
}

char* MainBudget::getCharDateForDebt(Date)
{
    static char empty[1] = "";
    return empty;
}

char* MainBudget::getCharDateForExpenses(Date)
{
    static char empty[1] = "";
    return empty;
}

char* MainBudget::getCharNameForIncome(std::string)
{
    static char empty[1] = "";
    return empty;
}

char* MainBudget::getCharNameForDebt(std::string)
{
    static char empty[1] = "";
    return empty;
}

char* MainBudget::getCharNameForExpenses(std::string)
{
    static char empty[1] = "";
    return empty;
}

const char* MainBudget::getCharNatureForIncome(Nature)
{
    // A string literal has static storage too, so the pointer outlives the call; its type is const
    // char*, and it must not be written through.
    return "";
}

const char* MainBudget::getCharPriorityLevelForDebt(PriorityLevel)
{
    return "";
}

const char* MainBudget::getCharPriorityLevelForExpenses(PriorityLevel)
{
    return "";
}

char* MainBudget::getCharAmountForIncome(double)
{
    static char empty[1] = "";
    return empty;
}

char* MainBudget::getCharAmountForDebt(double)
{
    static char empty[1] = "";
    return empty;
}

char* MainBudget::getCharAmountForExpenses(double)
{
    static char empty[1] = "";
    return empty;
}

// The L variants take a long in place of a double and give the same result: an empty string from a
// static buffer of their own.
char* MainBudget::getCharAmountForLIncome(long)
{
    static char empty[1] = "";
    return empty;
}

char* MainBudget::getCharAmountForLDebt(long)
{
    static char empty[1] = "";
    return empty;
}

char* MainBudget::getCharAmountForLExpenses(long)
{
    static char empty[1] = "";
    return empty;
}

// Tax and APR arrive as float, matching the float the entries store for them; the argument is not
// read.
char* MainBudget::getCharTaxForIncome(float)
{
    static char empty[1] = "";
    return empty;
}

char* MainBudget::getCharAPRForDebt(float)
{
    static char empty[1] = "";
    return empty;
}

// The count of months arrives as an int and is not read, so zero or a negative count also gives
// the empty string.
char* MainBudget::getCharNumberOfMonthsForDebt(int)
{
    static char empty[1] = "";
    return empty;
}

char* MainBudget::getCharPenaltyForExpenses(double)
{
    static char empty[1] = "";
    return empty;
}

char* MainBudget::getCharNetAmountForIncome(double)
{
    static char empty[1] = "";
    return empty;
}

char* MainBudget::getCharNetAmountForDebt(double)
{
    static char empty[1] = "";
    return empty;
}

char* MainBudget::getCharNetAmountForExpenses(double)
{
    static char empty[1] = "";
    return empty;
}

char* MainBudget::getCharNetAmountForLIncome(long)
{
    static char empty[1] = "";
    return empty;
}

char* MainBudget::getCharNetAmountForLDebt(long)
{
    static char empty[1] = "";
    return empty;
}

char* MainBudget::getCharNetAmountForLExpenses(long)
{
    static char empty[1] = "";
    return empty;
}

// ID codes are shown as text the same way as the other fields, and any code gives the empty
// string.
char* MainBudget::getCharIDCodeForIncome(int)
{
    static char empty[1] = "";
    return empty;
}

char* MainBudget::getCharIDCodeForDebt(int)
{
    static char empty[1] = "";
    return empty;
}

char* MainBudget::getCharIDCodeForExpenses(int)
{
    static char empty[1] = "";
    return empty;
}

// The monthly amounts follow the same pattern of a double and a long variant per list, each
// returning its own static empty buffer.
char* MainBudget::getCharAmountForMonthlyIncome(double)
{
    static char empty[1] = "";
    return empty;
}

char* MainBudget::getCharAmountForMonthlyLIncome(long)
{
    static char empty[1] = "";
    return empty;
}

char* MainBudget::getCharAmountForMonthlyDebt(double)
{
    static char empty[1] = "";
    return empty;
}

char* MainBudget::getCharAmountForMonthlyLDebt(long)
{
    static char empty[1] = "";
    return empty;
}

char* MainBudget::getCharAmountForMonthlyExpenses(double)
{
    static char empty[1] = "";
    return empty;
}

char* MainBudget::getCharAmountForMonthlyLExpenses(long)
{
    static char empty[1] = "";
    return empty;
}

// The current balance conversions, for the budget and for savings, end the set; like the rest,
// each ignores its amount.
char* MainBudget::getCharAmountForCurrentBalance(double)
{
    static char empty[1] = "";
    return empty;
}

char* MainBudget::getCharAmountForCurrentLBalance(long)
{
    static char empty[1] = "";
    return empty;
}

char* MainBudget::getCharAmountForSavingsCurrentBalance(double)
{
    static char empty[1] = "";
    return empty;
}

char* MainBudget::getCharAmountForSavingsCurrentLBalance(long)
{
    static char empty[1] = "";
    return empty;
}
