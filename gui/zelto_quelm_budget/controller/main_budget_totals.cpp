// MainBudget: the monthly totals, the current balance and the savings balance.
#include "main_budget.h"

#include <QLineEdit>
#include <QMutexLocker>

#include <cstdint>
#include <cstring>

#include "budget_dock.h"
#include "savings_dock.h"
#include "text_conversion.h"

namespace {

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

// An entry's share of a print of the entries a sum holds: a sum of these
// tells, but for a chance of one in 2^64, whether the same entries are on
// the tab as when the sum was made.
std::uint64_t printOf(unsigned long long identity)
{
    std::uint64_t z = identity + 0x9E3779B97F4A7C15u;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

template <typename List>
std::uint64_t printMonth(const List& list, int tabIndex)
{
    std::uint64_t print = 0;
    for (const auto& entry : list) {
        if (entry.getTabIndex() == tabIndex)
            print += printOf(entry.getIdentity());
    }
    return print;
}

// The exact sum of the net amounts of a tab's entries, both forms counted,
// each to the cent as its cell shows it, and how many of them are held as
// whole numbers.
template <typename List>
void sumMonth(const List& list, int tabIndex, Money& sum, int& longEntries, std::uint64_t& print)
{
    for (const auto& entry : list) {
        if (entry.getTabIndex() != tabIndex)
            continue;
        if (entry.getAmountType() == "long")
            ++longEntries;
        sum += entryNet(entry);
        print += printOf(entry.getIdentity());
    }
}

} // namespace

// The month's total of one kind, summed afresh over its list.
void MainBudget::keepMonthlyTotal(TotalsKind kind)
{
    KeptTotal& kept = keptTotals[kind];
    kept = KeptTotal();
    kept.kept = true;
    kept.tab = mainBudgetTab.currentIndex();
    switch (kind) {
    case IncomeTotals:
        sumMonth(iList, kept.tab, kept.sum, kept.longEntries, kept.print);
        break;
    case DebtTotals:
        sumMonth(dList, kept.tab, kept.sum, kept.longEntries, kept.print);
        break;
    case ExpenseTotals:
        sumMonth(eList, kept.tab, kept.sum, kept.longEntries, kept.print);
        break;
    case AllTotals:
        break;
    }
}

// The flag is set when an entry of the month is held as a whole number.
void MainBudget::showKeptTotal(TotalsKind kind)
{
    const KeptTotal& kept = keptTotals[kind];
    const Money total = kept.sum;
    switch (kind) {
    case IncomeTotals:
        monthlyIncome = total;
        monthlyLIncome = total.wholePart();
        containsLongIncome = containsLongIncome || kept.longEntries > 0;
        showTotal(*this, bd->totalMonthlyIncomeLineEdit, monthlyIncome, containsLongIncome,
                  &MainBudget::getCharAmountForMonthlyLIncome, &MainBudget::getCharAmountForMonthlyIncome);
        break;
    case DebtTotals:
        monthlyDebt = total;
        monthlyLDebt = total.wholePart();
        containsLongDebt = containsLongDebt || kept.longEntries > 0;
        showTotal(*this, bd->totalMonthlyDebtLineEdit, monthlyDebt, containsLongDebt,
                  &MainBudget::getCharAmountForMonthlyLDebt, &MainBudget::getCharAmountForMonthlyDebt);
        break;
    case ExpenseTotals:
        monthlyExpenses = total;
        monthlyLExpenses = total.wholePart();
        containsLongExpense = containsLongExpense || kept.longEntries > 0;
        showTotal(*this, bd->totalMonthlyExpensesLineEdit, monthlyExpenses, containsLongExpense,
                  &MainBudget::getCharAmountForMonthlyLExpenses, &MainBudget::getCharAmountForMonthlyExpenses);
        break;
    case AllTotals:
        break;
    }
}

void MainBudget::refreshMonthlyTotals(TotalsKind kinds)
{
    for (const TotalsKind kind : {IncomeTotals, DebtTotals, ExpenseTotals}) {
        if (kinds == kind || kinds == AllTotals) {
            keepMonthlyTotal(kind);
            showKeptTotal(kind);
        }
    }
    setCurrentBalance();
}

std::uint64_t MainBudget::monthPrint(TotalsKind kind)
{
    const int tab = mainBudgetTab.currentIndex();
    switch (kind) {
    case IncomeTotals: return printMonth(iList, tab);
    case DebtTotals: return printMonth(dList, tab);
    case ExpenseTotals: return printMonth(eList, tab);
    case AllTotals: break;
    }
    return 0;
}

// A kept sum serves while it was made on this tab and the tab holds the
// same entries: every road that changes an entry in place updates it.
void MainBudget::refreshKeptMonthlyTotals(TotalsKind kinds)
{
    for (const TotalsKind kind : {IncomeTotals, DebtTotals, ExpenseTotals}) {
        if (kinds != kind && kinds != AllTotals)
            continue;
        const KeptTotal& kept = keptTotals[kind];
        if (!kept.kept || kept.tab != mainBudgetTab.currentIndex() || kept.print != monthPrint(kind))
            keepMonthlyTotal(kind);
        showKeptTotal(kind);
    }
    setCurrentBalance();
}

// One entry changed: its former net leaves the sum and its net now joins
// it. A sum that lost its figure is made afresh, since an entry that took
// it may be the one gone.
void MainBudget::updateMonthlyTotal(TotalsKind kind, const EntryTotal& former, const EntryTotal& now)
{
    KeptTotal& kept = keptTotals[kind];
    const int tab = mainBudgetTab.currentIndex();
    const bool leaves = former.exists && former.tab == tab;
    const bool joins = now.exists && now.tab == tab;
    const std::uint64_t print = monthPrint(kind);
    const std::uint64_t printBefore = print - (joins ? printOf(now.identity) : 0)
                                      + (leaves ? printOf(former.identity) : 0);
    if (kept.kept && kept.tab == tab && kept.print == printBefore) {
        if (leaves) {
            kept.sum -= former.net;
            kept.longEntries -= former.isLong;
        }
        if (joins) {
            kept.sum += now.net;
            kept.longEntries += now.isLong;
        }
        kept.print = print;
        // A sum past its figure is summed afresh: it may be back within.
        if (!kept.sum.hasFigure())
            keepMonthlyTotal(kind);
    } else {
        keepMonthlyTotal(kind);
    }
    showKeptTotal(kind);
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
