// Benchmarks of adding entries and getting money in large budgets.
#include "test_pages_probe.h"

#include <QApplication>

namespace {

// A budget of `entries` income, debt and expense entries spread over
// `months` month tabs, the oldest month shown.
void fillBudget(MainBudget* m, int months, int entries)
{
    const QDate first(2012, 3, 1);
    for (int j = 1; j < months; ++j)
        P::insertTab(m, first.addMonths(-j));
    for (int k = 0; k < entries; ++k) {
        const QDate when = first.addMonths(-(k % months));
        const Date date(when.year(), when.month(), 1 + k % 28, 0, 0, 0);
        switch (k % 3) {
        case 0:
            ::addIncome("pay", 100.0 + k, false, 0.0f, date, SALARY, 10.0f, "", 0, P::iList(m));
            break;
        case 1:
            ::addDebt("loan", 1200.0, true, 5.0f, LOW, date, "", 12, 0, P::dList(m));
            break;
        default:
            ::addExpense("food", 12.5, LOW, 0.0, date, "", 0, P::eList(m));
            break;
        }
    }
}

// Savings accounts and reminders, as an opened document holds them.
void fillPages(MainBudget* m, int count)
{
    {
        QMutexLocker locker(&P::listLock(m));
        for (int k = 0; k < count; ++k) {
            ::addSavings("acct", 100.0 + k, 2.5f, BANK, Date(2012, 3, 1, 0, 0, 0), "",
                         P::sList(m));
            ::addReminder(Date(2012, 4, 1 + k % 28, 9, 0, 0), "due", "", HIGH, P::rList(m));
        }
    }
    P::showPages(m);
}

// The whole budget, filed by one income added into the month shown (the
// oldest, where the insertions left it); returns that income's input.
IncomeInput largeBudget(MainWin& w, int months, int entries, int pageEntries)
{
    MainBudget* m = openBudget(w);
    fillBudget(m, months, entries);
    fillPages(m, pageEntries);
    const QDate shown = QDate(2012, 3, 1).addMonths(-(months - 1));
    IncomeInput in;
    in.date = QDate(shown.year(), shown.month(), 12);
    addIncome(w, in);
    return in;
}

} // namespace

// The entry roads in a large budget, in a month whose tab exists and is
// shown. Two budgets of the same size, one spread over ten times the months,
// show whether the cost follows the months.
class TestEntriesBench : public QObject
{
    Q_OBJECT

private slots:
    void addIncomeIntoLargeBudget_data() { budgets(); }

    void addIncomeIntoLargeBudget()
    {
        QFETCH(int, months);
        QFETCH(int, entries);
        fixToday();
        MainWin w;
        MainBudget* m = P::mb(w);
        const IncomeInput in = largeBudget(w, months, entries, 0);
        QCOMPARE(P::tabs(m).count(), months);
        const int rowsBefore = P::page(m)->incomeTable_2->rowCount();

        int added = 0;
        QBENCHMARK {
            addIncome(w, in);
            ++added;
        }
        QCOMPARE(P::page(m)->incomeTable_2->rowCount(), rowsBefore + added);
        QCOMPARE(P::iList(m).back().getTabIndex(), P::tabs(m).currentIndex());
    }

    // One savings account added through its dialog beside 1000 accounts and
    // 1000 reminders.
    void addSavingsIntoLargeBudget_data() { budgets(); }

    void addSavingsIntoLargeBudget()
    {
        QFETCH(int, months);
        QFETCH(int, entries);
        fixToday();
        MainWin w;
        MainBudget* m = P::mb(w);
        largeBudget(w, months, entries, 1000);

        std::size_t added = 0;
        QBENCHMARK {
            addSavings(w, savings("new", "250"));
            ++added;
        }
        QCOMPARE(P::sList(m).size(), 1000 + added);
        QCOMPARE(P::sd(m)->savingsTable->rowCount(), int(1000 + added));
    }

    // One Get Money from the first account into the month shown.
    void getMoneyInLargeBudget_data() { budgets(); }

    void getMoneyInLargeBudget()
    {
        QFETCH(int, months);
        QFETCH(int, entries);
        fixToday();
        MainWin w;
        MainBudget* m = P::mb(w);
        const IncomeInput in = largeBudget(w, months, entries, 1000);
        P::bd(m)->calendar->setSelectedDate(in.date);
        const std::size_t incomesBefore = P::iList(m).size();

        std::size_t moved = 0;
        QBENCHMARK {
            clickRow(P::sd(m)->savingsTable, 0);
            click(P::sd(m)->pushButton);
            type(P::gmDialog(m)->amountLineEdit, "1");
            click(P::gmDialog(m)->okButton);
            ++moved;
        }
        QCOMPARE(P::iList(m).size(), incomesBefore + moved);
        QCOMPARE(P::iList(m).back().getTabIndex(), P::tabs(m).currentIndex());
        QCOMPARE(P::sList(m).front().getAmount(), 100.0 - double(moved));
    }

private:
    static void budgets()
    {
        QTest::addColumn<int>("months");
        QTest::addColumn<int>("entries");
        QTest::newRow("10000 entries over 12 months") << 12 << 10000;
        QTest::newRow("10000 entries over 120 months") << 120 << 10000;
    }
};

// CTest runs few passes so the suite stays fast; a -iterations given on the
// command line wins.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TestEntriesBench bench;
    QStringList arguments = app.arguments();
    if (!arguments.contains(QStringLiteral("-iterations")))
        arguments << QStringLiteral("-iterations") << QStringLiteral("5");
    return QTest::qExec(&bench, arguments);
}

#include "test_entries_bench.moc"
