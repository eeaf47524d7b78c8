
/*
 * Defines MainBudget's tab, totals and string-conversion helpers. The void ones have empty bodies.
 * Each value-returning one ignores its argument and returns a fixed result: an empty string or
 * false.
 */
#include "main_budget.h"

void MainBudget::activateCurrentBudgetTab()
{
}

QString MainBudget::getTabBarDate(QDate)
{
    return QString();
}

bool MainBudget::tabTitleExists(QDate)
{
    return false;
}

std::string MainBudget::convertQStringToString(QString)
{
    return std::string();
}

QString MainBudget::convertStringToQString(std::string)
{
    return QString();
}

char* MainBudget::convertStringToChar(std::string)
{
    // Every call returns the same static one-byte buffer, so callers must not free it or write
    // past its terminating nul.
    static char empty[1] = "";
    return empty;
}

void MainBudget::insertBudgetTab(QDate)
{
}

void MainBudget::reassignTabIndexes()
{
}

void MainBudget::refreshMonthlyTotals(TotalsKind)
{
}

void MainBudget::setCurrentBalance()
{
}

void MainBudget::refreshSavingsBalance()
{
}
