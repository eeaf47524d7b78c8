// MainBudget: the year window, and the budget's entries as CSV.
#include "main_budget.h"

#include <QFileInfo>
#include <QTableWidget>

#include "app_clock.h"

#include "budget_csv.h"
#include "budget_dock.h"
#include "year_window.h"

namespace {

// The row the first entry of name in the tab's table stands in; -1 when
// the tab holds none.
template <typename List>
int rowOfName(const List& list, int tab, const std::string& name)
{
    int row = 0;
    for (const auto& entry : list) {
        if (entry.getTabIndex() != tab)
            continue;
        if (entry.getName() == name)
            return row;
        ++row;
    }
    return -1;
}

} // namespace

BudgetDocument::Source MainBudget::budgetSource()
{
    return {iList, dList, eList, sList, itList, rList, &workersGuard};
}

QDate MainBudget::shownMonth() const
{
    if (!workSpaceActive || !selectedBudgetFrame)
        return {};
    return QDate(selectedBudgetFrame->getYear(), selectedBudgetFrame->getMonth(), 1);
}

void MainBudget::showYearWindow()
{
    if (!yearWindow) {
        YearWindow::Budget reads;
        reads.source = [this] { return budgetSource(); };
        reads.shownMonth = [this] { return shownMonth(); };
        yearWindow = new YearWindow(std::move(reads), this);
        yearWindow->setWindowFlag(Qt::Window);
        connect(yearWindow, &YearWindow::monthAsked, this, &MainBudget::showAskedMonth);
        // Each entry told by the budget changes the cells it touches; a
        // budget replaced is laid out afresh (at the next showing when the
        // window is hidden).
        connect(&budget, &BudgetModel::entryInserted, this,
                [this](EntryKind kind, int code) { followEntryInYear(kind, code, 0); });
        connect(&budget, &BudgetModel::entryChanged, this,
                [this](EntryKind kind, int code, const EntryTotal&) { followEntryInYear(kind, code, 0); });
        connect(&budget, &BudgetModel::entryRemoved, this,
                [this](EntryKind kind, int, const EntryTotal& former) { followEntryInYear(kind, 0, former.identity); });
        connect(&budget, &BudgetModel::entriesAdded, this, [this](EntryKind kind, int first, int count) {
            for (int code = first; code < first + count; ++code)
                followEntryInYear(kind, code, 0);
        });
        // Many taken at once (an import undone) say not which: laid out afresh.
        connect(&budget, &BudgetModel::entriesTaken, this, &MainBudget::followBudgetInYear);
        connect(&budget, &BudgetModel::savingsCredited, yearWindow, &YearWindow::savingsChanged);
        connect(&budget, &BudgetModel::budgetReplaced, this, &MainBudget::followBudgetInYear);
    } else if (yearStale) {
        yearWindow->rebuild();
    }
    yearStale = false;
    yearWindow->show();
    yearWindow->raise();
    yearWindow->activateWindow();
}

// Laid out afresh while it is shown; once shown again when it is not.
void MainBudget::followBudgetInYear()
{
    if (!yearWindow)
        return;
    if (yearWindow->isVisible())
        yearWindow->rebuild();
    else
        yearStale = true;
}

// The entry at code now (0: gone, known by its identity then).
void MainBudget::followEntryInYear(EntryKind kind, int code, unsigned long long goneIdentity)
{
    const auto follow = [this, code, goneIdentity](YearTable::Group group, const auto& list) {
        using Entry = typename std::decay_t<decltype(list)>::value_type;
        if (code > 0 && static_cast<std::size_t>(code) <= list.size()) {
            const Entry& entry = list[static_cast<std::size_t>(code - 1)];
            yearWindow->put(group, entry.getIdentity(), &entry);
        } else if (code == 0) {
            yearWindow->put<Entry>(group, goneIdentity, nullptr);
        }
    };
    switch (kind) {
    case EntryKind::Income: follow(YearTable::Group::Income, iList); break;
    case EntryKind::Debt: follow(YearTable::Group::Debt, dList); break;
    case EntryKind::Expense: follow(YearTable::Group::Expenses, eList); break;
    case EntryKind::Savings: yearWindow->savingsChanged(); break;
    case EntryKind::Item:
    case EntryKind::Reminder: break;
    }
}

void MainBudget::showAskedMonth(int group, const QByteArray& name, int year, int month)
{
    if (!workSpaceActive)
        return;
    const int tab = tabOfMonth(Date(year, month, 1, 0, 0, 0));
    raise();
    activateWindow();
    if (tab < 0)
        return;
    viewBudget();
    mainBudgetTab.setCurrentIndex(tab);
    if (group < 0 || !selectedBudgetFrame)
        return;
    const std::string wanted = name.toStdString();
    QTableWidget* table = nullptr;
    int row = -1;
    switch (static_cast<YearTable::Group>(group)) {
    case YearTable::Group::Income:
        table = selectedBudgetFrame->incomeTable_2;
        row = rowOfName(iList, tab, wanted);
        break;
    case YearTable::Group::Debt:
        table = selectedBudgetFrame->debtTable_2;
        row = rowOfName(dList, tab, wanted);
        break;
    case YearTable::Group::Expenses:
        table = selectedBudgetFrame->expensesTable_2;
        row = rowOfName(eList, tab, wanted);
        break;
    }
    if (table && row >= 0) {
        pickRow(table, row);
        table->setFocus();
    }
}

void MainBudget::exportEntries(int span)
{
    if (!workSpaceActive)
        return;
    const QDate month = shownMonth();
    const int year = month.isValid() ? month.year() : AppClock::today().year();
    QString name = QFileInfo(fileName.isEmpty() ? tr("budget") : fileName).completeBaseName();
    if (span == BudgetCsv::Scope::Month && month.isValid())
        name += QStringLiteral(" %1-%2").arg(year).arg(month.month(), 2, 10, QLatin1Char('0'));
    else if (span == BudgetCsv::Scope::Year)
        name += QStringLiteral(" %1").arg(year);
    if (span == BudgetCsv::Scope::Month && !month.isValid())
        span = BudgetCsv::Scope::WholeBudget;
    exportBudgetEntries(this, budgetSource(), span, year, month.isValid() ? month.month() : 0,
                        name + QStringLiteral(".csv"));
}
