// MainBudget: the monthly totals, the current balance and the savings balance.
#include "main_budget.h"

#include <QLineEdit>
#include <QMutexLocker>

#include <cstring>

#include "budget_dock.h"
#include "savings_dock.h"
#include "text_conversion.h"

namespace {

// The exact sum of the month's net amounts, both forms counted, each to the
// cent as its cell shows it; the flag is set when an entry of the month is
// held as a whole number.
template <typename List>
Money monthSum(const List& list, int tabIndex, bool& containsLong)
{
    Money sum;
    for (const auto& entry : list) {
        if (entry.getTabIndex() != tabIndex)
            continue;
        if (entry.getAmountType() == "long")
            containsLong = true;
        sum += Money::fromAmount(entry.getNetLAmount()) + Money::fromAmount(entry.getNetAmount());
    }
    return sum;
}

// A figure in its field; one without a figure says what that means.
void showFigure(QLineEdit* field, const char* text)
{
    field->setText(fromModelText(text));
    field->setToolTip(std::strcmp(text, MainBudget::noFigureText()) == 0 ? MainBudget::noFigureMeaning()
                                                                          : QString());
}

// A total shows in whole-number form while an entry of it is whole and the
// exact total has no cents; otherwise in full, cents and all, and the flag
// is cleared here as the whole-number formatter would have.
bool showsWhole(bool& containsLong, const Money& total)
{
    if (containsLong && total.isWhole())
        return true;
    containsLong = false;
    return false;
}

// Shows a total in its field by the flag contract: the whole-number
// formatter, which clears the flag, or the exact one.
void showTotal(MainBudget& window, QLineEdit* field, const Money& total, bool& containsLong,
               char* (MainBudget::*wholeText)(long long), char* (MainBudget::*exactText)(Money))
{
    const char* text = showsWhole(containsLong, total) ? (window.*wholeText)(total.wholePart())
                                                       : (window.*exactText)(total);
    showFigure(field, text);
}

} // namespace

void MainBudget::refreshMonthlyTotals(TotalsKind kinds)
{
    const int tabIndex = mainBudgetTab.currentIndex();

    if (kinds == IncomeTotals || kinds == AllTotals) {
        monthlyIncome = monthSum(iList, tabIndex, containsLongIncome);
        monthlyLIncome = monthlyIncome.wholePart();
        showTotal(*this, bd->totalMonthlyIncomeLineEdit, monthlyIncome, containsLongIncome,
                  &MainBudget::getCharAmountForMonthlyLIncome, &MainBudget::getCharAmountForMonthlyIncome);
    }
    if (kinds == DebtTotals || kinds == AllTotals) {
        monthlyDebt = monthSum(dList, tabIndex, containsLongDebt);
        monthlyLDebt = monthlyDebt.wholePart();
        showTotal(*this, bd->totalMonthlyDebtLineEdit, monthlyDebt, containsLongDebt,
                  &MainBudget::getCharAmountForMonthlyLDebt, &MainBudget::getCharAmountForMonthlyDebt);
    }
    if (kinds == ExpenseTotals || kinds == AllTotals) {
        monthlyExpenses = monthSum(eList, tabIndex, containsLongExpense);
        monthlyLExpenses = monthlyExpenses.wholePart();
        showTotal(*this, bd->totalMonthlyExpensesLineEdit, monthlyExpenses, containsLongExpense,
                  &MainBudget::getCharAmountForMonthlyLExpenses, &MainBudget::getCharAmountForMonthlyExpenses);
    }

    setCurrentBalance();
}

void MainBudget::setCurrentBalance()
{
    // From the exact totals, never from their texts: a total shown in full
    // or without a figure enters the balance as it is.
    currentBalance = monthlyIncome - (monthlyDebt + monthlyExpenses);
    currentLBalance = currentBalance.wholePart();
    const char* text = currentBalance.isWhole() ? getCharAmountForCurrentLBalance(currentLBalance)
                                                : getCharAmountForCurrentBalance(currentBalance);
    showFigure(bd->currentBalanceLineEdit, text);
}

void MainBudget::refreshSavingsBalance()
{
    Money sum;
    {
        // The pass holds the lock; the line is written after it is let go.
        QMutexLocker locker(&listLock);
        for (const Savings& savings : sList) {
            if (savings.getAmountType() == "long")
                containsLongAssSaving = true;
            sum += Money::fromAmount(savings.getLAmount()) + Money::fromAmount(savings.getAmount());
        }
    }
    savingsBalance = sum;
    savingsLBalance = savingsBalance.wholePart();

    showTotal(*this, sd->currentBalanceLineEdit, savingsBalance, containsLongAssSaving,
              &MainBudget::getCharAmountForSavingsCurrentLBalance, &MainBudget::getCharAmountForSavingsCurrentBalance);
}
