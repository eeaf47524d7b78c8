// Benchmark of inserting a month into a budget of many months.
#include <QtTest>

#include <QLineEdit>
#include <QSignalSpy>
#include <QTableWidget>

#include "app_clock.h"
#include "budget_dock.h"
#include "budget_frame.h"
#include "main_budget.h"
#include "main_window.h"

// Adding an entry for a month that has no tab yet, in a large budget: the
// tab is inserted and the tabs re-sorted, every entry re-tagged, then the
// page's tables and the totals refreshed, as the add roads do.
struct MainBudgetProbe
{
    static MainBudget* mb(MainWin& w) { return w.mb; }
    static ZeltoTabWidget& tabs(MainBudget* m) { return m->mainBudgetTab; }
    static IncomeList& iList(MainBudget* m) { return m->budget.storage().iList; }
    static DebtList& dList(MainBudget* m) { return m->budget.storage().dList; }
    static ExpenseList& eList(MainBudget* m) { return m->budget.storage().eList; }
    static void insertTab(MainBudget* m, QDate d) { m->insertBudgetTab(d); }
    static void retagAndRefresh(MainBudget* m)
    {
        m->reassignTabIndexes();
        m->populateIncomeTable(m->budget.storage().iList);
        m->populateDebtTable(m->budget.storage().dList);
        m->populateExpensesTable(m->budget.storage().eList);
        m->refreshMonthlyTotals(MainBudget::IncomeTotals);
    }
    static int incomeRows(MainBudget* m) { return m->selectedBudgetFrame->incomeTable_2->rowCount(); }
};

using P = MainBudgetProbe;

class TestTabsBenchmark : public QObject
{
    Q_OBJECT

private slots:
    void insertMonthIntoLargeBudget()
    {
        constexpr int kMonths = 120;
        constexpr int kEntries = 10000;
        AppClock::setNow(QDateTime(QDate(2011, 3, 15), QTime(10, 0)));
        MainWin win;
        MainBudget* mb = P::mb(win);

        // 120 months, every other month back from 3/2011 (the first tab), so
        // that the month added below falls between two tabs.
        const QDate today(2011, 3, 1);
        const auto month = [&today](int j) { return today.addMonths(-2 * j); };
        for (int j = 1; j < kMonths; ++j)
            P::insertTab(mb, month(j));
        for (int k = 0; k < kEntries; ++k) {
            const QDate when = month(k % kMonths);
            const Date date(when.year(), when.month(), 1 + k % 28, 0, 0, 0);
            switch (k % 3) {
            case 0:
                addIncome("pay", 100.0 + k, false, 0.0f, date, SALARY, 10.0f, "", 0, P::iList(mb));
                break;
            case 1:
                addDebt("loan", 1200.0, true, 5.0f, LOW, date, "", 12, 0, P::dList(mb));
                break;
            default:
                addExpense("food", 12.5, LOW, 0.0, date, "", 0, P::eList(mb));
                break;
            }
        }
        P::retagAndRefresh(mb);
        QCOMPARE(P::tabs(mb).count(), kMonths);

        // The new month goes in the middle, so half the tabs change place.
        const QDate added(2001, 2, 15);
        addIncome("new", 5.0, false, 0.0f, Date(2001, 2, 15, 0, 0, 0), SALARY, 0.0f, "", 0,
                  P::iList(mb));
        QSignalSpy changes(&P::tabs(mb), &QTabWidget::currentChanged);

        QBENCHMARK_ONCE {
            P::insertTab(mb, added);
            P::retagAndRefresh(mb);
        }

        QCOMPARE(P::tabs(mb).count(), kMonths + 1);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(P::tabs(mb).currentIndex(), kMonths);
        QCOMPARE(P::tabs(mb).tabText(kMonths), month(kMonths - 1).toString("M/yyyy"));
        // 3/2011 is newer than 61 tabs' months: 2/2001 lands at 61.
        QCOMPARE(P::tabs(mb).tabText(61), QString("2/2001"));
        QCOMPARE(P::iList(mb).back().getTabIndex(), 61);
        // The oldest month holds entries k = 119, 239, ...: every third is an income.
        int expectedIncomes = 0;
        for (int k = kMonths - 1; k < kEntries; k += kMonths)
            expectedIncomes += (k % 3 == 0);
        QCOMPARE(P::incomeRows(mb), expectedIncomes);
    }
};

QTEST_MAIN(TestTabsBenchmark)
#include "test_tabs_benchmark.moc"
