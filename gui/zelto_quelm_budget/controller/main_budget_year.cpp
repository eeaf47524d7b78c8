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
    // Only entries on the given tab are counted, so row is the position within that tab's table.
    // For example, entries A on tab 2, B on tab 3 and C on tab 2 give C row 1, because B is
    // skipped without being counted.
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
    // Hands out the six entry lists together with workersGuard, so a reader can take the same
    // guard that the workers use.
    return {iList, dList, eList, sList, itList, rList, &workersGuard};
}

QDate MainBudget::shownMonth() const
{
    // An invalid date means that no budget or page is open; callers check isValid before using it.
    if (!workSpaceActive || !selectedBudgetFrame)
        return {};
    return QDate(selectedBudgetFrame->getYear(), selectedBudgetFrame->getMonth(), 1);
}

void MainBudget::showYearWindow()
{
    // The window is built on the first call only. Its reads are lambdas, so each one sees the
    // lists and the shown month as they are when it is asked, not as they were at creation.
    if (!yearWindow) {
        YearWindow::Budget reads;
        reads.source = [this] { return budgetSource(); };
        reads.shownMonth = [this] { return shownMonth(); };
        reads.hasPage = [this](int year, int month) {
            return workSpaceActive && tabOfMonth(Date(year, month, 1, 0, 0, 0)) >= 0;
        };
        yearWindow = new YearWindow(std::move(reads), budget, this);
        yearWindow->setWindowFlag(Qt::Window);
        connect(yearWindow, &YearWindow::monthAsked, this, &MainBudget::showAskedMonth);
    }
    yearWindow->show();
    yearWindow->raise();
    yearWindow->activateWindow();
}

// The month pages are the main window's: the jump stays here.
void MainBudget::showAskedMonth(int group, const QByteArray& name, int year, int month)
{
    if (!workSpaceActive)
        return;
    // The main window comes forward even when the month has no tab; only the switch of tab is
    // skipped.
    const int tab = tabOfMonth(Date(year, month, 1, 0, 0, 0));
    raise();
    activateWindow();
    if (tab < 0)
        return;
    viewBudget();
    mainBudgetTab.setCurrentIndex(tab);
    // A negative group asks for the month alone, with no row picked.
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
    // When no entry of that name is on the tab, the month is shown but no row is picked.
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
    // The month is padded to two digits, so month 3 becomes "03" after the year and a dash.
    if (span == BudgetCsv::Scope::Month && month.isValid())
        name += QStringLiteral(" %1-%2").arg(year).arg(month.month(), 2, 10, QLatin1Char('0'));
    else if (span == BudgetCsv::Scope::Year)
        name += QStringLiteral(" %1").arg(year);
    // This check comes after the name is built, so an export of the whole budget made this way
    // gets a name with no month added.
    if (span == BudgetCsv::Scope::Month && !month.isValid())
        span = BudgetCsv::Scope::WholeBudget;
    exportBudgetEntries(this, budgetSource(), span, year, month.isValid() ? month.month() : 0,
                        name + QStringLiteral(".csv"));
}
