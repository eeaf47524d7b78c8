// MainBudget: the window follows what the budget says changed, touching only
// that: the entry's row and its month's totals, the kind's page. Whatever
// road made the change (a step done, undone or redone, an edit, a money
// move, an import), the views hear it here; the calendars' reminder days
// follow the budget by themselves (reminder_days.h).
#include "main_budget.h"

#include <QTableWidget>

#include "entry_access.h"
#include "inventory_dock.h"

namespace {

MainBudget::TotalsKind totalsOf(EntryKind kind)
{
    switch (kind) {
    case EntryKind::Income: return MainBudget::IncomeTotals;
    case EntryKind::Debt: return MainBudget::DebtTotals;
    default: return MainBudget::ExpenseTotals;
    }
}

} // namespace

// One entry of a kind changed: the budget kinds redo its row and month
// totals (budgetRows), the other kinds their page. A change in place
// refreshes the savings in place and keeps the item picked.
void MainBudget::followEntry(EntryKind kind, bool inPlace, const std::function<void(TotalsKind)>& budgetRows)
{
    switch (kind) {
    case EntryKind::Income:
    case EntryKind::Debt:
    case EntryKind::Expense:
        budgetRows(totalsOf(kind));
        break;
    case EntryKind::Savings:
        if (inPlace)
            refreshSavingsInPlace();
        else
            refreshSavingsPage();
        break;
    case EntryKind::Item: {
        const int row = pickedRow(id->inventoryTable);
        populateInventoryTable(itList);
        if (inPlace)
            pickRow(id->inventoryTable, row);
        break;
    }
    case EntryKind::Reminder:
        refreshReminderPage();
        break;
    }
}

void MainBudget::followInserted(EntryKind kind, int code)
{
    followEntry(kind, false, [&](TotalsKind totals) {
        showBudgetEntryChange(totals, RowChange::Inserted, static_cast<std::size_t>(code - 1));
    });
}

void MainBudget::followRemoved(EntryKind kind, int code, const EntryTotal& former)
{
    followEntry(kind, false, [&](TotalsKind totals) { showTakenOut(totals, code, former); });
}

void MainBudget::followChanged(EntryKind kind, int code, const EntryTotal& former)
{
    followEntry(kind, true, [&](TotalsKind totals) {
        showBudgetEntryChange(totals, RowChange::Changed, static_cast<std::size_t>(code - 1), former);
    });
}

// Many entries at once: the pages are shown afresh, as after Open. Their
// months have their tabs already: the road that adds them makes those
// before, as the budget is not to be changed while it tells of a change.
void MainBudget::followEntries(EntryKind kind)
{
    followEntry(kind, false, [&](TotalsKind totals) { refreshBudgetPage(totals, false, QDate(), true); });
}

int MainBudget::budgetRowOf(TotalsKind kind, int code) const
{
    const int tab = mainBudgetTab.currentIndex();
    const auto rowIn = [code, tab](const auto& list) {
        if (code < 1 || code > static_cast<int>(list.size())
            || list[static_cast<std::size_t>(code - 1)].getTabIndex() != tab)
            return -1;
        int row = 0;
        for (int i = 0; i < code - 1; ++i)
            row += list[static_cast<std::size_t>(i)].getTabIndex() == tab;
        return row;
    };
    switch (kind) {
    case IncomeTotals: return rowIn(iList);
    case DebtTotals: return rowIn(dList);
    default: return rowIn(eList);
    }
}
