#include "test_entries_probe.h"

#include <QApplication>

// One income added through its dialog into a large budget, in a month whose
// tab exists and is shown. Two budgets of the same size, one spread over ten
// times the months, show whether the cost follows the months.
class TestEntriesBench : public QObject
{
    Q_OBJECT

private slots:
    void addIncomeIntoLargeBudget_data()
    {
        QTest::addColumn<int>("months");
        QTest::addColumn<int>("entries");
        QTest::newRow("10000 entries over 12 months") << 12 << 10000;
        QTest::newRow("10000 entries over 120 months") << 120 << 10000;
    }

    void addIncomeIntoLargeBudget()
    {
        QFETCH(int, months);
        QFETCH(int, entries);
        fixToday();
        MainWin w;
        MainBudget* m = P::mb(w);

        const QDate first(2012, 3, 1);
        for (int j = 1; j < months; ++j)
            P::insertTab(m, first.addMonths(-j));
        QCOMPARE(P::tabs(m).count(), months);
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
        // The shown page: the oldest month, where the insertions left it.
        const QDate shown = first.addMonths(-(months - 1));
        IncomeInput in;
        in.date = QDate(shown.year(), shown.month(), 12);
        addIncome(w, in);   // files every entry under its month
        const int rowsBefore = P::page(m)->incomeTable_2->rowCount();

        int added = 0;
        QBENCHMARK {
            addIncome(w, in);
            ++added;
        }
        QCOMPARE(P::page(m)->incomeTable_2->rowCount(), rowsBefore + added);
        QCOMPARE(P::iList(m).back().getTabIndex(), P::tabs(m).currentIndex());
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
