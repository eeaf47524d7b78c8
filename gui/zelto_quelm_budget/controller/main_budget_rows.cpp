// MainBudget: one changed entry of the income, debt or expense list shown on
// the month page row by row, so a step costs the same in a month of many
// entries as in a month of few.
#include "main_budget.h"

#include <QAbstractItemModel>
#include <QSignalBlocker>
#include <QTableWidget>

#include "entry_code_item.h"
#include "month_key.h"
#include "text_conversion.h"

#include <cstdint>
#include <type_traits>

namespace {

// The rows the entries before position show on the tab.
template <typename List>
int rowsBefore(const List& list, std::size_t position, int tab)
{
    int rows = 0;
    for (std::size_t i = 0; i < position && i < list.size(); ++i)
        rows += list[i].getTabIndex() == tab;
    return rows;
}

// What a refill leaves: no row picked, none current.
void unpick(QTableWidget* table)
{
    table->clearSelection();
    table->setCurrentIndex(QModelIndex());
}

template <typename List>
int rowsOf(const List& list, int tab)
{
    return rowsBefore(list, list.size(), tab);
}

} // namespace

void MainBudget::showTakenOut(TotalsKind kind, int code, const EntryTotal& former)
{
    if (code > 0)
        showBudgetEntryChange(kind, RowChange::Removed, static_cast<std::size_t>(code - 1), former);
    else
        refreshMonthlyTotals(kind);   // nothing left the list
}

void MainBudget::ensureMonthTab(QDate date)
{
    if (date.isValid() && !tabTitleExists(date))
        insertBudgetTab(date);
}

int MainBudget::tabOfMonth(const Date& date) const
{
    const MonthTabs& tabs = budget.monthTabs();
    const auto found = tabs.find(monthKey(date.getMonth(), date.getYear()));
    return found != tabs.end() ? found->second : -1;
}

// Row by row: the change's own row, then the ID codes of the rows behind it,
// which a removal or a re-insertion moves by one. A table that does not show
// what the list held before the change is refilled instead.
template <typename List, typename WriteRow>
void MainBudget::showRowChange(QTableWidget* table, const List& list, RowChange change,
                               std::size_t position, int formerTab, WriteRow writeRow)
{
    const int tab = mainBudgetTab.currentIndex();
    const bool shownNow = change != RowChange::Removed && list[position].getTabIndex() == tab;
    const bool shownBefore = change != RowChange::Inserted && formerTab == tab;
    if (rowsOf(list, tab) - shownNow + shownBefore != table->rowCount()) {
        refillBudgetTable(list);
        return;
    }
    // Another month's page the entry leaves or joins no longer shows it.
    if (change != RowChange::Removed && !shownNow)
        dropKeptPage(list[position].getTabIndex());
    if (change != RowChange::Inserted && !shownBefore)
        dropKeptPage(formerTab);
    unpick(table);
    const int row = rowsBefore(list, position, tab);
    if (shownBefore && !shownNow)
        table->removeRow(row);
    else if (shownNow && !shownBefore)
        table->insertRow(row);
    if (shownNow)
        writeRow(row, &list[position]);
    if (change == RowChange::Changed)
        return;

    const std::size_t behind = change == RowChange::Removed ? position : position + 1;
    if (behind < list.size()) {
        // The codes behind the change moved by one on every month's page.
        ++codeShifts;
        const auto shown = keptPages.find(selectedBudgetFrame);
        if (shown != keptPages.end())
            shown->second = codeShifts;
    }
    renumberRows(table, list, tab, shownNow ? row + 1 : row, behind);
}

// Thousands of rows in a long month: each code cell takes its new number
// quietly, and the view hears of them all at once.
template <typename List>
void MainBudget::renumberRows(QTableWidget* table, const List& list, int tab, int firstRow, std::size_t from)
{
    QAbstractItemModel* model = table->model();
    int next = firstRow;
    for (std::size_t i = from; i < list.size(); ++i) {
        if (list[i].getTabIndex() != tab)
            continue;
        QTableWidgetItem* cell = table->item(next, 6);
        if (cell && cell->type() == EntryCodeItem::Kind) {
            static_cast<EntryCodeItem*>(cell)->setCode(list[i].getIDCode());
        } else {
            const QSignalBlocker blocker(model);
            table->setItem(next, 6, new EntryCodeItem(list[i].getIDCode()));
        }
        ++next;
    }
    if (next > firstRow)
        emit model->dataChanged(model->index(firstRow, 6), model->index(next - 1, 6));
}

void MainBudget::keepOnlyShownPage()
{
    keptPages.clear();
    if (selectedBudgetFrame)
        keptPages[selectedBudgetFrame] = codeShifts;
}

void MainBudget::dropKeptPage(int tab)
{
    if (tab >= 0 && tab < mainBudgetTab.count())
        keptPages.erase(static_cast<const BudgetFrame*>(mainBudgetTab.widget(tab)));
}

bool MainBudget::showKeptPage(BudgetFrame* page)
{
    const auto kept = keptPages.find(page);
    if (kept == keptPages.end())
        return false;
    const int tab = mainBudgetTab.currentIndex();
    if (kept->second != codeShifts) {
        renumberRows(page->incomeTable_2, iList, tab, 0, 0);
        renumberRows(page->debtTable_2, dList, tab, 0, 0);
        renumberRows(page->expensesTable_2, eList, tab, 0, 0);
        kept->second = codeShifts;
    }
    for (QTableWidget* table : {page->incomeTable_2, page->debtTable_2, page->expensesTable_2}) {
        unpick(table);
        table->scrollToTop();
    }
    return true;
}

// The tables of the page shown, from the lists; kept for later switches.
// The entries always stand on the tabs as they are now: every move of the
// tabs places them all again.
void MainBudget::fillShownPage()
{
    fillIncomeRows(iList);
    fillDebtRows(dList);
    fillExpenseRows(eList);
    keptPages[selectedBudgetFrame] = codeShifts;
}

template <typename List>
void MainBudget::refillBudgetTable(const List& list)
{
    if constexpr (std::is_same_v<List, IncomeList>)
        populateIncomeTable(list);
    else if constexpr (std::is_same_v<List, DebtList>)
        populateDebtTable(list);
    else
        populateExpensesTable(list);
}

int MainBudget::showBudgetEntryChange(TotalsKind kind, RowChange change, std::size_t position,
                                      const EntryTotal& former)
{
    if (!selectedBudgetFrame)
        return -1;
    const std::size_t size = kind == IncomeTotals ? iList.size()
                             : kind == DebtTotals ? dList.size()
                                                  : eList.size();
    if (kind == AllTotals || position >= size + (change == RowChange::Removed)) {
        refreshBudgetPage(kind, true, QDate(), true);
        return -1;
    }
    // The budget placed the entry on its month's tab inside its door.
    const int tab = mainBudgetTab.currentIndex();
    int row = -1;
    const auto show = [&](const auto& list, QTableWidget* table, auto writeRow) {
        showRowChange(table, list, change, position, former.tab, writeRow);
        if (change != RowChange::Removed && list[position].getTabIndex() == tab)
            row = rowsBefore(list, position, tab);
    };
    BudgetFrame* page = selectedBudgetFrame;
    switch (kind) {
    case IncomeTotals:
        show(iList, page->incomeTable_2,
             [this](int r, const Income* e) { insertIncomeValues(r, e); });
        break;
    case DebtTotals:
        show(dList, page->debtTable_2,
             [this](int r, const Debt* e) { insertDebtValues(r, e); });
        break;
    default:   // expenses: all three went to a refill above
        show(eList, page->expensesTable_2,
             [this](int r, const Expense* e) { insertExpenseValues(r, e); });
        break;
    }
    if (change == RowChange::Inserted) {
        // An entry that joins a list leaves the page as a refill of all
        // three tables would: nothing picked.
        unpick(page->incomeTable_2);
        unpick(page->debtTable_2);
        unpick(page->expensesTable_2);
    }
    refreshMonthlyTotals(kind);
    return row;
}
