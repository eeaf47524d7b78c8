// A change of the month shown refills the page's tables from the lists where
// they are: no refill copies a list, so a name of many megabytes is copied
// only to be cut into its cell, once, and only on its own month's page.
//
// Every allocation through operator new of at least the large name's size
// is counted; nothing else the window does on a switch comes near that size.
#include <QtTest>

#include <QTableWidget>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>

#include "app_clock.h"
#include "budget_frame.h"
#include "main_budget.h"
#include "main_window.h"

namespace {

std::atomic<std::size_t> countedSize{SIZE_MAX};
std::atomic<int> countedAllocations{0};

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
    static IncomeList& iList(MainBudget* m) { return m->iList; }
    static BudgetFrame* page(MainBudget* m) { return m->selectedBudgetFrame; }
    static void insertTab(MainBudget* m, QDate d) { m->insertBudgetTab(d); }
    static void reassign(MainBudget* m) { m->reassignTabIndexes(); }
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
};

QTEST_MAIN(TestTabsRefill)
#include "test_tabs_refill.moc"
