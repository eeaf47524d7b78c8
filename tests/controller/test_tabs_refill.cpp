// A change of the month shown refills the page's tables from the lists where
// they are: no refill copies a list, so a name of many megabytes is copied
// only to be cut into its cell, once, and only on its own month's page.
//
// Every allocation through operator new of at least the large name's size
// is counted; nothing else the window does on a switch comes near that size.
#include <QtTest>

#include <QLineEdit>
#include <QScrollBar>
#include <QTableWidget>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>

#include "app_clock.h"
#include "budget_dock.h"
#include "budget_frame.h"
#include "main_budget.h"
#include "main_window.h"

namespace {

std::atomic<std::size_t> countedSize{SIZE_MAX};
std::atomic<int> countedAllocations{0};

int entryMonth(const Income& entry)
{
    return entry.getReceivedDate().getMonth();
}

template <typename Entry>
int entryMonth(const Entry& entry)
{
    return entry.getDueDate().getMonth();
}

} // namespace

void* operator new(std::size_t size)
{
    if (size >= countedSize.load(std::memory_order_relaxed))
        countedAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

struct MainBudgetProbe
{
    static MainBudget* mb(MainWin& w) { return w.mb; }
    static ZeltoTabWidget& tabs(MainBudget* m) { return m->mainBudgetTab; }
    static IncomeList& iList(MainBudget* m) { return m->budget.storage().iList; }
    static BudgetFrame* page(MainBudget* m) { return m->selectedBudgetFrame; }
    static void insertTab(MainBudget* m, QDate d) { m->insertBudgetTab(d); }
    // The lists were filled in place, which no page hears of: the entries
    // are placed and no page is kept as it was.
    static void reassign(MainBudget* m)
    {
        m->reassignTabIndexes();
        m->keptPages.clear();
    }
    static BudgetModel& budget(MainBudget* m) { return m->budget; }
    static void refillPage(MainBudget* m) { m->activateCurrentBudgetTab(); }
    static QString totals(MainBudget* m)
    {
        return m->bd->totalMonthlyIncomeLineEdit->text() + ' ' + m->bd->totalMonthlyDebtLineEdit->text() + ' '
               + m->bd->totalMonthlyExpensesLineEdit->text() + ' ' + m->bd->currentBalanceLineEdit->text();
    }
};

using P = MainBudgetProbe;

class TestTabsRefill : public QObject
{
    Q_OBJECT

private slots:
    void switchReadsTheListsInPlace()
    {
        AppClock::setNow(QDateTime(QDate(2011, 3, 15), QTime(10, 0)));
        MainWin win;
        MainBudget* m = P::mb(win);
        constexpr std::size_t nameSize = 16u << 20;
        P::insertTab(m, QDate(2011, 2, 1));
        addIncome(std::string(nameSize, 'n'), 10.0, false, 0.0f, Date(2011, 2, 5, 0, 0, 0), SALARY, 0.0f, "", 0,
                  P::iList(m));
        addIncome("pay", 20.0, false, 0.0f, Date(2011, 3, 5, 0, 0, 0), SALARY, 0.0f, "", 0, P::iList(m));
        P::reassign(m);
        QCOMPARE(P::tabs(m).tabText(1), QString("2/2011"));

        const auto copiesOfTheName = [m](int tab) {
            countedAllocations = 0;
            countedSize = nameSize;
            P::tabs(m).setCurrentIndex(tab);
            countedSize = SIZE_MAX;
            return countedAllocations.load();
        };
        // Today's month: its page never touches the name.
        QCOMPARE(copiesOfTheName(0), 0);
        QCOMPARE(P::page(m)->incomeTable_2->item(0, 1)->text(), QString("pay"));
        // Its own month: the name is read once for its cell, cut to fit.
        QVERIFY(copiesOfTheName(1) <= 1);
        QCOMPARE(P::page(m)->incomeTable_2->item(0, 1)->text(), QString(99, 'n'));
        QCOMPARE(copiesOfTheName(0), 0);
    }

    // A month shown before keeps its tables through changes made while
    // another month is shown: coming back, every table, row, ID code, the
    // totals and the nothing-picked state are those of a refill.
    void keptMonthsShowWhatARefillShows()
    {
        AppClock::setNow(QDateTime(QDate(2011, 3, 15), QTime(10, 0)));
        MainWin win;
        MainBudget* m = P::mb(win);
        win.show();
        BudgetModel& budget = P::budget(m);
        for (const int month : {1, 2})
            P::insertTab(m, QDate(2011, month, 1));
        ZeltoTabWidget& tabs = P::tabs(m);
        const auto tabOf = [&tabs](int month) {
            for (int i = 0; i < tabs.count(); ++i)
                if (tabs.tabText(i) == QString("%1/2011").arg(month))
                    return i;
            return -1;
        };
        // Interleaved over the months, so that the codes of one month's
        // rows move when an entry of another month leaves or comes back.
        for (int k = 0; k < 30; ++k) {
            const Date date(2011, 1 + k % 3, 1 + k % 28, 0, 0, 0);
            const std::string name = "entry " + std::to_string(k);
            budget.add(Income(name, 100.0 + k, false, 0.0f, date, SALARY, 10.0f, "", 0));
            budget.add(Debt(name, 50.0 + k, true, 5.0f, LOW, date, "", 12, 0));
            budget.add(Expense(name, 12.5 + k, LOW, 0.0, date, "", 0));
        }
        const auto cells = [m] {
            QStringList out;
            for (QTableWidget* table : {P::page(m)->incomeTable_2, P::page(m)->debtTable_2,
                                        P::page(m)->expensesTable_2}) {
                out << QString("rows %1, current %2, picked %3, top %4")
                           .arg(table->rowCount())
                           .arg(table->currentIndex().isValid())
                           .arg(table->selectionModel()->hasSelection())
                           .arg(table->verticalScrollBar()->value());
                for (int r = 0; r < table->rowCount(); ++r)
                    for (int c = 0; c < table->columnCount(); ++c)
                        out << (table->item(r, c) ? table->item(r, c)->text() : QString("null"));
            }
            return out << P::totals(m);
        };
        const auto everyMonthAsRefilled = [&](const char* step) {
            for (const int month : {1, 2, 3}) {
                tabs.setCurrentIndex(tabOf(month));
                const QStringList kept = cells();
                P::refillPage(m);
                if (kept != cells()) {
                    qWarning() << step << month << kept << cells();
                    return false;
                }
            }
            return true;
        };
        QVERIFY(everyMonthAsRefilled("first visits"));

        // A row picked and scrolled to in month 2, then back to it.
        tabs.setCurrentIndex(tabOf(2));
        P::page(m)->debtTable_2->selectRow(9);
        P::page(m)->debtTable_2->scrollToBottom();
        tabs.setCurrentIndex(tabOf(3));
        QVERIFY(everyMonthAsRefilled("picked row left"));

        // The identity of the nth entry of a month in a list.
        const auto identityOf = [](const auto& list, int month, int nth) {
            for (const auto& entry : list)
                if (entryMonth(entry) == month && nth-- == 0)
                    return entry.getIdentity();
            return 0ull;
        };
        // While March is shown: an income of March leaves the middle of its
        // list, then comes back; an expense of January is renamed; a debt of
        // March moves to February.
        tabs.setCurrentIndex(tabOf(3));
        const std::optional<Income> taken = budget.take<Income>(identityOf(budget.incomes(), 3, 4));
        QVERIFY(taken);
        QVERIFY(everyMonthAsRefilled("income taken from the middle"));
        tabs.setCurrentIndex(tabOf(3));
        QVERIFY(budget.putBack(*taken) > 0);
        QVERIFY(everyMonthAsRefilled("income put back"));
        tabs.setCurrentIndex(tabOf(3));
        for (const Expense& expense : budget.expenses()) {
            if (expense.getIdentity() == identityOf(budget.expenses(), 1, 3)) {
                Expense renamed = expense;
                renamed.setName("renamed");
                QVERIFY(budget.replace(renamed));
                break;
            }
        }
        QVERIFY(everyMonthAsRefilled("January's expense renamed"));
        tabs.setCurrentIndex(tabOf(3));
        for (const Debt& debt : budget.debts()) {
            if (debt.getIdentity() == identityOf(budget.debts(), 3, 2)) {
                Debt moved = debt;
                moved.setDueDate(Date(2011, 2, 27, 0, 0, 0));
                QVERIFY(budget.replace(moved));
                break;
            }
        }
        QVERIFY(everyMonthAsRefilled("March's debt moved to February"));

        // A tab for a month of its own: every page may now show another
        // month.
        P::insertTab(m, QDate(2010, 12, 1));
        budget.add(Income("december", 5.0, false, 0.0f, Date(2010, 12, 3, 0, 0, 0), SALARY, 0.0f, "", 0));
        QVERIFY(everyMonthAsRefilled("tab inserted"));

        // A refill copies no name: a long one costs its month's page only
        // its cut.
        tabs.setCurrentIndex(tabOf(3));
        budget.add(Income(std::string(nameSize, 'n'), 1.0, false, 0.0f, Date(2011, 2, 4, 0, 0, 0), SALARY, 0.0f,
                          "", 0));
        countedAllocations = 0;
        countedSize = nameSize;
        tabs.setCurrentIndex(tabOf(2));
        P::refillPage(m);
        tabs.setCurrentIndex(tabOf(3));
        tabs.setCurrentIndex(tabOf(2));
        countedSize = SIZE_MAX;
        QCOMPARE(countedAllocations.load(), 0);
    }

private:
    static constexpr std::size_t nameSize = 16u << 20;
};

QTEST_MAIN(TestTabsRefill)
#include "test_tabs_refill.moc"
