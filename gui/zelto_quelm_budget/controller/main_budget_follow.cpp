// MainBudget: the window follows what the budget says changed, touching only
// that: the entry's row and its month's totals, the kind's page, the
// reminder days. Whatever road made the change (a step done, undone or
// redone, an edit, a money move, an import), the views hear it here.
#include "main_budget.h"

#include <QMutexLocker>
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

bool isBudgetKind(EntryKind kind)
{
    return kind == EntryKind::Income || kind == EntryKind::Debt || kind == EntryKind::Expense;
}

Date dueDateAt(const ReminderList& list, ListLock& lock, int code)
{
    QMutexLocker locker(&lock);
    return list[static_cast<std::size_t>(code - 1)].getDueDate();
}

} // namespace

void MainBudget::followInserted(EntryKind kind, int code)
{
    switch (kind) {
    case EntryKind::Income:
    case EntryKind::Debt:
    case EntryKind::Expense:
        showBudgetEntryChange(totalsOf(kind), RowChange::Inserted, static_cast<std::size_t>(code - 1));
        break;
    case EntryKind::Savings:
        refreshSavingsPage();
        break;
    case EntryKind::Item:
        populateInventoryTable(itList);
        break;
    case EntryKind::Reminder:
        insertReminderDay(code - 1, dueDateAt(rList, listLock, code));
        refreshReminderPage();
        break;
    }
}

void MainBudget::followRemoved(EntryKind kind, int code, const EntryTotal& former)
{
    switch (kind) {
    case EntryKind::Income:
    case EntryKind::Debt:
    case EntryKind::Expense:
        showTakenOut(totalsOf(kind), code, former);
        break;
    case EntryKind::Savings:
        refreshSavingsPage();
        break;
    case EntryKind::Item:
        populateInventoryTable(itList);
        break;
    case EntryKind::Reminder:
        eraseReminderDay(code - 1);
        refreshReminderPage();
        break;
    }
}

void MainBudget::followChanged(EntryKind kind, int code, const EntryTotal& former)
{
    switch (kind) {
    case EntryKind::Income:
    case EntryKind::Debt:
    case EntryKind::Expense:
        showBudgetEntryChange(totalsOf(kind), RowChange::Changed, static_cast<std::size_t>(code - 1), former);
        break;
    case EntryKind::Savings:
        refreshSavingsInPlace();
        break;
    case EntryKind::Item: {
        // The item keeps its row, and the row stays picked.
        const int row = pickedRow(id->inventoryTable);
        populateInventoryTable(itList);
        pickRow(id->inventoryTable, row);
        break;
    }
    case EntryKind::Reminder:
        replaceReminderDay(code - 1, dueDateAt(rList, listLock, code));
        refreshReminderPage();
        break;
    }
}

// Many entries at once: the budget kinds' months get their tabs and the
// pages are shown afresh, as after Open.
void MainBudget::followEntriesAdded(EntryKind kind)
{
    if (isBudgetKind(kind)) {
        insertEntryMonthTabs();
        refreshBudgetPage(totalsOf(kind), true, QDate(), true);
    } else if (kind == EntryKind::Savings) {
        refreshSavingsPage();
    } else if (kind == EntryKind::Item) {
        populateInventoryTable(itList);
    } else {
        std::vector<Date> days;
        for (const Reminder& reminder : lockedCopy(rList, listLock))
            days.push_back(reminder.getDueDate());
        showReminderDays(days);
        refreshReminderPage();
    }
}

void MainBudget::followEntriesTaken(EntryKind kind)
{
    if (isBudgetKind(kind)) {
        refreshBudgetPage(totalsOf(kind), true, QDate(), true);
    } else if (kind == EntryKind::Savings) {
        refreshSavingsPage();
    } else if (kind == EntryKind::Item) {
        populateInventoryTable(itList);
    } else {
        std::vector<Date> days;
        for (const Reminder& reminder : lockedCopy(rList, listLock))
            days.push_back(reminder.getDueDate());
        showReminderDays(days);
        refreshReminderPage();
    }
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
