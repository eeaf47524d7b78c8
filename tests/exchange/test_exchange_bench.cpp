// The year table and the CSV table against the document they sit beside,
// on one budget in one run: exporting the whole budget against Save's
// writing of it, laying out a year against Open's reading of the document,
// and one entry told to the table against the table laid out afresh. Each
// figure is the fastest of a few passes; the ratios are printed. CTest
// measures 10,000 entries; ZQB_BENCH_LARGE=1 measures 100,000 over ten
// years.
#include <QtTest>

#include <QBuffer>
#include <QElapsedTimer>

#include <algorithm>
#include <functional>

#include "../document/bench_budget.h"
#include "budget_csv.h"
#include "year_table.h"


class TestExchangeBench : public QObject
{
    Q_OBJECT

private slots:
    void againstTheDocument()
    {
        const int entries = bench::large() ? 100000 : 10000;
        const int passes = 3;
        BudgetDocument::Contents c = bench::generatedBudget(entries, 2016, 300);
        const BudgetDocument::Source source{c.iList, c.dList, c.eList, c.sList, c.itList, c.rList, nullptr};

        QByteArray document;
        const qint64 save = bench::fastest(passes, [&] {
            QBuffer out(&document);
            out.open(QIODevice::WriteOnly);
            BudgetDocument::write(out, source);
        });
        QByteArray table;
        const qint64 exported = bench::fastest(passes, [&] {
            QBuffer out(&table);
            out.open(QIODevice::WriteOnly);
            BudgetCsv::write(out, source);
        });
        const qint64 open = bench::fastest(passes, [&] {
            BudgetDocument::Contents read;
            BudgetDocument::fromBytes(document, read);
        });
        YearTable year(2020, 1);
        const qint64 laidOut = bench::fastest(passes, [&] { year.build(c.iList, c.dList, c.eList, c.sList); });
        // One entry added, then taken away again, by identity.
        Expense added = c.eList.front();
        added.setIdentity(~0ull);
        const qint64 oneEntry = bench::fastest(passes * 10, [&] {
            year.put(YearTable::Group::Expenses, added.getIdentity(), &added);
            year.put<Expense>(YearTable::Group::Expenses, added.getIdentity(), nullptr);
        });
        QVERIFY(!table.isEmpty() && !document.isEmpty());
        qInfo("%d entries: export %.2fx Save's writing; year laid out %.3fx Open's reading; "
              "one entry in and out %.5fx the year laid out",
              entries, double(exported) / double(save), double(laidOut) / double(open),
              double(oneEntry) / double(laidOut));
    }
};

QTEST_GUILESS_MAIN(TestExchangeBench)
#include "test_exchange_bench.moc"
