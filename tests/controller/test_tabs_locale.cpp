// Totals and balances keep the decimal point under a decimal-comma locale.
#include <QtTest>

#include <QLineEdit>
#include <QTableWidget>

#include <clocale>
#include <cstdlib>
#include <locale>
#include <memory>

#include "app_clock.h"
#include "budget_dock.h"
#include "budget_frame.h"
#include "main_budget.h"
#include "main_window.h"

// Totals, balance and table cells keep "." as the decimal point and read it
// back, also when the user's locale writes numbers with a comma.
struct MainBudgetProbe
{
    static MainBudget* mb(MainWin& w) { return w.mb; }
    static IncomeList& iList(MainBudget* m) { return m->iList; }
    static ExpenseList& eList(MainBudget* m) { return m->eList; }
    static void refresh(MainBudget* m)
    {
        m->populateIncomeTable(m->iList);
        m->populateExpensesTable(m->eList);
        m->refreshMonthlyTotals(MainBudget::AllTotals);
    }
    static QString incomeTotal(MainBudget* m) { return m->bd->totalMonthlyIncomeLineEdit->text(); }
    static QString expenseTotal(MainBudget* m) { return m->bd->totalMonthlyExpensesLineEdit->text(); }
    static QString balance(MainBudget* m) { return m->bd->currentBalanceLineEdit->text(); }
    static long long balanceCents(MainBudget* m) { return m->currentBalance.cents(); }
    static QString incomeCell(MainBudget* m, int column)
    {
        return m->selectedBudgetFrame->incomeTable_2->item(0, column)->text();
    }
};

using P = MainBudgetProbe;

class TestTabsLocale : public QObject
{
    Q_OBJECT

private slots:
    void localeIsDecimalComma()
    {
        // The environment really writes numbers with a comma here.
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.1f", 1234.5);
        QCOMPARE(QString(buffer), QString("1234,5"));
        std::ostringstream stream;
        stream << 1234.5;
        QVERIFY(QString::fromStdString(stream.str()).endsWith(",5"));
    }

    void totalsAndBalanceKeepThePoint()
    {
        AppClock::setNow(QDateTime(QDate(2011, 3, 15), QTime(10, 0)));
        MainWin win;
        MainBudget* mb = P::mb(win);
        const Date march(2011, 3, 2, 0, 0, 0);
        addIncome("pay", 1234.5, false, 0.0f, march, SALARY, 10.0f, "", 0, P::iList(mb));
        addExpense("rent", 100.25, LOW, 0.0, march, "", 0, P::eList(mb));

        P::refresh(mb);

        QCOMPARE(P::incomeCell(mb, 3), QString("1234.5"));
        QCOMPARE(P::incomeCell(mb, 5), QString("1111.05"));
        QCOMPARE(P::incomeTotal(mb), QString("1111.05"));
        QCOMPARE(P::expenseTotal(mb), QString("100.25"));
        QCOMPARE(P::balance(mb), QString("1010.8"));
        QCOMPARE(P::balanceCents(mb), 101080LL);   // exact, from the lists
    }
};

int main(int argc, char** argv)
{
    // Before the application object, which takes the C locale from the
    // environment; the C++ global locale is switched too.
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    setenv("LC_NUMERIC", "de_DE.UTF-8", 1);
    setenv("LANG", "de_DE.UTF-8", 1);
    try {
        std::locale::global(std::locale("de_DE.UTF-8"));
    } catch (const std::runtime_error&) {
        std::fprintf(stderr, "the de_DE.UTF-8 locale is not installed\n");
        return 1;
    }
    QApplication app(argc, argv);
    TestTabsLocale test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_tabs_locale.moc"
