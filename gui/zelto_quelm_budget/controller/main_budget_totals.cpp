// MainBudget: the monthly totals, the current balance and the savings balance.
#include "main_budget.h"

#include <QLineEdit>
#include <QMutexLocker>

#include <cstring>

#include "budget_dock.h"
#include "savings_dock.h"
#include "text_conversion.h"

namespace {

EntryKind entryKindOf(MainBudget::TotalsKind kind)
{
    switch (kind) {
    case MainBudget::IncomeTotals: return EntryKind::Income;
    case MainBudget::DebtTotals: return EntryKind::Debt;
    default: return EntryKind::Expense;
    }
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

// The month shown's total of one kind, as the budget keeps it; the flag is
// set when an entry of the month is held as a whole number.
void MainBudget::showMonthlyTotal(TotalsKind kind)
{
    const BudgetFrame* page = selectedBudgetFrame;
    const MonthTotal kept = page ? budget.monthTotal(entryKindOf(kind), page->getMonth(), page->getYear())
                                 : MonthTotal();
    const Money total = kept.sum;
    switch (kind) {
    case IncomeTotals:
        monthlyIncome = total;
        monthlyLIncome = total.wholePart();
        containsLongIncome = containsLongIncome || kept.wholeEntries > 0;
        showTotal(*this, bd->totalMonthlyIncomeLineEdit, monthlyIncome, containsLongIncome,
                  &MainBudget::getCharAmountForMonthlyLIncome, &MainBudget::getCharAmountForMonthlyIncome);
        break;
    case DebtTotals:
        monthlyDebt = total;
        monthlyLDebt = total.wholePart();
        containsLongDebt = containsLongDebt || kept.wholeEntries > 0;
        showTotal(*this, bd->totalMonthlyDebtLineEdit, monthlyDebt, containsLongDebt,
                  &MainBudget::getCharAmountForMonthlyLDebt, &MainBudget::getCharAmountForMonthlyDebt);
        break;
    case ExpenseTotals:
        monthlyExpenses = total;
        monthlyLExpenses = total.wholePart();
        containsLongExpense = containsLongExpense || kept.wholeEntries > 0;
        showTotal(*this, bd->totalMonthlyExpensesLineEdit, monthlyExpenses, containsLongExpense,
                  &MainBudget::getCharAmountForMonthlyLExpenses, &MainBudget::getCharAmountForMonthlyExpenses);
        break;
    case AllTotals:
        break;
    }
}

// Read, never summed here: the budget changes each month's totals by what
// each change changed, so a refresh costs the same in any month.
void MainBudget::refreshMonthlyTotals(TotalsKind kinds)
{
    for (const TotalsKind kind : {IncomeTotals, DebtTotals, ExpenseTotals}) {
        if (kinds == kind || kinds == AllTotals)
            showMonthlyTotal(kind);
    }
    setCurrentBalance();
}

void MainBudget::setCurrentBalance()
{
    // From the exact totals, never from their texts: a total shown in full
    // or without a figure enters the balance as it is.
    currentBalance = monthBalance(monthlyIncome, monthlyDebt, monthlyExpenses);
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
            sum += savingsShare(savings);
        }
    }
    savingsBalance = sum;
    savingsLBalance = savingsBalance.wholePart();

    showTotal(*this, sd->currentBalanceLineEdit, savingsBalance, containsLongAssSaving,
              &MainBudget::getCharAmountForSavingsCurrentLBalance, &MainBudget::getCharAmountForSavingsCurrentBalance);
}
