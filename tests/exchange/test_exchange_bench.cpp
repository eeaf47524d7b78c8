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

#include "budget_csv.h"
#include "year_table.h"

namespace {

BudgetDocument::Contents generatedBudget(int entries)
{
    BudgetDocument::Contents c;
    for (int k = 0; k < entries; ++k) {
        const int month = k % 120;
        const Date date(2016 + month / 12, month % 12 + 1, 1 + k % 28, 0, 0, 0);
        const std::string name = "Entry " + std::to_string(k % 300);
        switch (k % 20) {
        case 0: case 1: case 2: case 3: case 4: case 5:
            addIncome(name, 1500.25 + k, false, 0.0f, date, SALARY, 19.99f, "Monthly pay", 0, c.iList);
            break;
        case 6: case 7: case 8: case 9:
            addLDebt(name, 1200000 + k, true, 4.5f, MEDIUM, date, "Mortgage, fees", 240, 0, c.dList);
            break;
        case 10: case 11: case 12: case 13: case 14: case 15:
            addExpense(name, 12.5 + k % 100, LOW, 0.0, date, "", 0, c.eList);
            break;
        case 16:
            addSavings(name, 2500.75 + k, 2.0f, BANK, date, "Rainy day fund", c.sList);
            break;
        case 17: case 18:
            addItem(name, 99.99, 1 + k % 5, "INV-" + std::to_string(k), c.itList);
            break;
        default:
            addReminder(Date(date.getYear(), date.getMonth(), date.getDay(), 9, 30, 0), name, "Pay", HIGH,
                        c.rList);
            break;
        }
    }
    unsigned long long identity = 0;
    for (Income& e : c.iList)
        e.setIdentity(++identity);
    for (Debt& e : c.dList)
        e.setIdentity(++identity);
    for (Expense& e : c.eList)
        e.setIdentity(++identity);
    return c;
}

qint64 fastest(int passes, const std::function<void()>& pass)
{
    qint64 best = -1;
    for (int i = 0; i < passes; ++i) {
        QElapsedTimer timer;
        timer.start();
        pass();
        const qint64 took = timer.nsecsElapsed();
        best = best < 0 ? took : std::min(best, took);
    }
    return std::max<qint64>(best, 1);
}

} // namespace

class TestExchangeBench : public QObject
{
    Q_OBJECT

private slots:
    void againstTheDocument()
    {
        const int entries = qEnvironmentVariableIsSet("ZQB_BENCH_LARGE") ? 100000 : 10000;
        const int passes = 3;
        BudgetDocument::Contents c = generatedBudget(entries);
        const BudgetDocument::Source source{c.iList, c.dList, c.eList, c.sList, c.itList, c.rList, nullptr};

        QByteArray document;
        const qint64 save = fastest(passes, [&] {
            QBuffer out(&document);
            out.open(QIODevice::WriteOnly);
            BudgetDocument::write(out, source);
        });
        QByteArray table;
        const qint64 exported = fastest(passes, [&] {
            QBuffer out(&table);
            out.open(QIODevice::WriteOnly);
            BudgetCsv::write(out, source);
        });
        const qint64 open = fastest(passes, [&] {
            BudgetDocument::Contents read;
            BudgetDocument::fromBytes(document, read);
        });
        YearTable year(2020, 1);
        const qint64 laidOut = fastest(passes, [&] { year.build(c.iList, c.dList, c.eList, c.sList); });
        // One entry added, then taken away again, by identity.
        Expense added = c.eList.front();
        added.setIdentity(~0ull);
        const qint64 oneEntry = fastest(passes * 10, [&] {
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
