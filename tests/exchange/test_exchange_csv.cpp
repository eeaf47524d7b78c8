// The budget as a CSV table and back: the exact text a spreadsheet gets,
// the round trip export, read into an empty budget, export again giving
// the same bytes, what a spreadsheet's own save reads as, and the records
// that cannot be read, each said why.
#include <QtTest>

#include <QBuffer>
#include <QLocale>

#include <clocale>

#include "../document/document_samples.h"
#include "budget_csv.h"
#include "every_kind_budget.h"

using BudgetDocument::Contents;
using samples::everyKind;
using samples::sourceOf;

namespace {

QByteArray exported(const Contents& c, const BudgetCsv::Scope& scope = {})
{
    return BudgetCsv::toBytes(sourceOf(c), scope);
}

const QByteArray header = "\xEF\xBB\xBF"
                          "Kind,Date,Name,Nature or priority,Amount,Tax,Penalty,APR,Months,Count,Item ID,Net,"
                          "Additional info\r\n";

} // namespace

class TestExchangeCsv : public QObject
{
    Q_OBJECT

private slots:
    // The exact text: the byte order mark and the header, ISO dates, "." as
    // the decimal mark under a desktop that writes ",", quotes doubled, a
    // line break kept inside its quoted field, CR LF between records.
    void writesTheTableASpreadsheetReads()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        std::setlocale(LC_ALL, "de_DE.UTF-8");
        Contents c;
        addIncome("Salary, March", 2500.5, false, 0.0f, Date(2026, 3, 25, 0, 0, 0), SALARY, 20.0f,
                  "said \"thanks\"", 0, c.iList);
        addLDebt("Mortgage", 3000000, true, 3.25f, HIGH, Date(2026, 4, 1, 0, 0, 0), "", 360, 0, c.dList);
        addExpense("Food", 310.25, LOW, 1.5, Date(2026, 3, 9, 0, 0, 0), "weekly\nshop", 0, c.eList);
        addSavings("Nest", 1500.75, 1.5f, BANK, Date(2024, 1, 10, 0, 0, 0), "", c.sList);
        addItem("Chair", 49.99, 4, "A7", c.itList);
        addReminder(Date(2026, 5, 1, 9, 30, 5), "Rent", "Pay", MEDIUM, c.rList);
        const QByteArray text = exported(c);
        std::setlocale(LC_ALL, "C");
        QLocale::setDefault(QLocale::c());

        const QByteArray debtNet = QByteArray::fromStdString(entryNet(c.dList[0]).text());
        QCOMPARE(text, header
                           + "Income,2026-03-25,\"Salary, March\",Salary,2500.5,20,,,,,,2000.4,\"said \"\"thanks\"\"\"\r\n"
                           + "Debt,2026-04-01,Mortgage,High,3000000,,,3.25,360,,," + debtNet + ",\r\n"
                           + "Expense,2026-03-09,Food,Low,310.25,,1.5,,,,,311.75,\"weekly\nshop\"\r\n"
                           + "Savings,2024-01-10,Nest,Bank,1500.75,,,1.5,,,,,\r\n"
                           + "Item,,Chair,,49.99,,,,,4,A7,,\r\n"
                           + "Reminder,2026-05-01 09:30:05,Rent,Medium,,,,,,,,,Pay\r\n");
        QVERIFY(BudgetCsv::isBudgetCsv(text));
    }

    // Export, read into an empty budget, export again: the same bytes, for
    // a budget of every kind and for seeded random ones as Open gives them
    // (texts of any bytes, figures of every size and form, impossible
    // dates).
    void roundTripIsByteIdentical()
    {
        const QByteArray first = exported(everyKind());
        const BudgetCsv::Reading read = BudgetCsv::fromBytes(first);
        QVERIFY(read.recognised);
        QVERIFY(read.problems.isEmpty());
        QCOMPARE(read.entries(), std::size_t(12));
        QCOMPARE(exported(read.contents), first);
        // What came back is the budget itself, field by field, as Open
        // would have it.
        Contents expected = samples::expectedAfterReading(everyKind());
        for (std::size_t i = 0; i < expected.rList.size(); ++i)
            expected.rList[i].setPriority(everyKind().rList[i].getPriority());
        for (Income& e : expected.iList)
            e.setTabIndex(0);
        for (Debt& e : expected.dList)
            e.setTabIndex(0);
        for (Expense& e : expected.eList)
            e.setTabIndex(0);
        QCOMPARE(samples::describe(read.contents), samples::describe(expected));

        for (unsigned seed = 1; seed <= 40; ++seed) {
            samples::RandomBudget random(seed);
            // A budget as the program holds it: as Open gives it back.
            Contents opened;
            QVERIFY(BudgetDocument::fromBytes(samples::bytesOf(random.budget(25)), opened));
            const QByteArray once = exported(opened);
            const BudgetCsv::Reading again = BudgetCsv::fromBytes(once);
            QVERIFY2(again.problems.isEmpty(), qPrintable(again.problems.value(0).text()));
            const QByteArray twice = exported(again.contents);
            if (twice != once) {
                const QList<QByteArray> a = once.split('\n'), b = twice.split('\n');
                for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i)
                    if (a[i] != b[i]) {
                        qWarning() << a[i].toPercentEncoding(" ,.-") << "\n" << b[i].toPercentEncoding(" ,.-");
                        break;
                    }
            }
            QVERIFY2(twice == once, qPrintable(QStringLiteral("seed %1").arg(seed)));
        }
    }

    // A text that a spreadsheet would run as a formula (names come from
    // statements, that is from whoever sends the money) is written with a
    // leading mark so that it shows as text; the table's own reader takes
    // the mark off again, a text that starts with the mark itself keeps it,
    // and the figures, a negative one too, are written as they are.
    void marksTextThatWouldRunAsAFormula_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("cell");
        QTest::newRow("equals") << QByteArray("=HYPERLINK(\"http://x.example\";\"pay\")")
                                << QByteArray("\"'=HYPERLINK(\"\"http://x.example\"\";\"\"pay\"\")\"");
        QTest::newRow("equals with comma") << QByteArray("=1+2,3") << QByteArray("\"'=1+2,3\"");
        QTest::newRow("plus") << QByteArray("+49 30 1234") << QByteArray("'+49 30 1234");
        QTest::newRow("minus") << QByteArray("-2+3") << QByteArray("'-2+3");
        QTest::newRow("at") << QByteArray("@SUM(A1:A9)") << QByteArray("'@SUM(A1:A9)");
        QTest::newRow("tab") << QByteArray("\t=1") << QByteArray("'\t=1");
        QTest::newRow("carriage return") << QByteArray("\r=1") << QByteArray("\"'\r=1\"");
        QTest::newRow("the mark itself") << QByteArray("'=1") << QByteArray("''=1");
        QTest::newRow("inside") << QByteArray("a=b-c") << QByteArray("a=b-c");
    }
    void marksTextThatWouldRunAsAFormula()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, cell);
        const std::string t = text.toStdString();
        Contents c;
        addExpense(t, 5, LOW, 0.0f, Date(2026, 3, 9, 0, 0, 0), t, 0, c.eList);
        addItem(t, 2.5, 1, t, c.itList);
        addReminder(Date(2026, 5, 1, 9, 30, 5), t, t, MEDIUM, c.rList);
        addSavings(t, -40, 0.0f, BANK, Date(2026, 1, 10, 0, 0, 0), t, c.sList);
        const QByteArray first = exported(c);
        QCOMPARE(first, header + "Expense,2026-03-09," + cell + ",Low,5,,0,,,,,5," + cell + "\r\n"
                            + "Savings,2026-01-10," + cell + ",Bank,-40,,,0,,,,," + cell + "\r\n"
                            + "Item,," + cell + ",,2.5,,,,,1," + cell + ",,\r\n"
                            + "Reminder,2026-05-01 09:30:05," + cell + ",Medium,,,,,,,,," + cell + "\r\n");

        const BudgetCsv::Reading read = BudgetCsv::fromBytes(first);
        QVERIFY(read.problems.isEmpty());
        QCOMPARE(read.contents.eList.at(0).getName(), t);
        QCOMPARE(read.contents.eList.at(0).getAdditionalInfo(), t);
        QCOMPARE(read.contents.sList.at(0).getDescription(), t);
        QCOMPARE(read.contents.itList.at(0).getItemID(), t);
        QCOMPARE(read.contents.rList.at(0).getSubject(), t);
        QCOMPARE(exported(read.contents), first);
    }

    // A spreadsheet saves the table its own way: no byte order mark, LF
    // line ends, columns moved, left out or added, words in another case,
    // the document's own names for natures and priorities.
    void readsASpreadsheetsOwnSave()
    {
        const QByteArray text = "Name,Kind,Amount,Date,Notes,Nature or priority,Months,apr\n"
                                "Rent,expense,700,2026-02-01,x,high,,\n"
                                "\"Loan, car\",DEBT,1200,2026-02-03,,MEDIUM,12,5\n"
                                "Pay,Income,3000,2026-02-28,,STOCK_SALE,,\n"
                                ",,,,,,,\n";
        const BudgetCsv::Reading read = BudgetCsv::fromBytes(text);
        QVERIFY(read.recognised);
        QVERIFY(read.problems.isEmpty());
        QCOMPARE(read.contents.eList.size(), std::size_t(1));
        QCOMPARE(read.contents.eList[0].getName(), std::string("Rent"));
        QCOMPARE(read.contents.eList[0].getPriorityLevel(), HIGH);
        QCOMPARE(read.contents.eList[0].getAmount(), 700.0);
        QCOMPARE(read.contents.dList.size(), std::size_t(1));
        QCOMPARE(read.contents.dList[0].getName(), std::string("Loan, car"));
        QCOMPARE(read.contents.dList[0].getAPR(), 5.0f);
        QCOMPARE(read.contents.dList[0].getNumberOfMonths(), 12);
        QCOMPARE(read.contents.iList[0].getNature(), STOCK_SALE);
        QCOMPARE(read.contents.iList[0].getReceivedDate().getMonth(), 2);
    }

    // A record that cannot be read is passed over with its line and why;
    // the records around it are read.
    void passesOverRecordsItCannotRead_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("why");
        QTest::newRow("unknown kind") << QByteArray("Bonus,2026-01-01,Gift,,5,,,,,,,,") << "\"Bonus\" is none of";
        QTest::newRow("decimal comma") << QByteArray("Income,2026-01-01,Gift,Other,\"12,50\",,,,,,,,")
                                       << "\"Amount\" holds \"12,50\"";
        QTest::newRow("no date") << QByteArray("Expense,,Food,Low,5,,,,,,,,") << "It has no date";
        QTest::newRow("day first") << QByteArray("Expense,05/03/2026,Food,Low,5,,,,,,,,") << "\"05/03/2026\" is no date";
        QTest::newRow("unknown nature") << QByteArray("Income,2026-01-01,Gift,Lottery,5,,,,,,,,")
                                        << "\"Lottery\" is none of Salary, Dividend";
        QTest::newRow("months beyond") << QByteArray("Debt,2026-01-01,Car,High,5,,,,99999999999,,,,")
                                       << "\"Months\" holds \"99999999999\"";
    }
    void passesOverRecordsItCannotRead()
    {
        QFETCH(QByteArray, record);
        QFETCH(QString, why);
        const QByteArray text = header + "Income,2026-01-02,\"Before\nit\",Salary,1,,,,,,,,\r\n" + record
                                + "\r\nItem,,After,,2,,,,,1,,,\r\n";
        const BudgetCsv::Reading read = BudgetCsv::fromBytes(text);
        QCOMPARE(read.problems.size(), 1);
        QCOMPARE(read.problems[0].line, qint64(4));
        QVERIFY2(read.problems[0].text().startsWith(QLatin1String("Line 4: ")), qPrintable(read.problems[0].text()));
        QVERIFY2(read.problems[0].why.contains(why), qPrintable(read.problems[0].why));
        QCOMPARE(read.contents.iList.size() + read.contents.itList.size(), std::size_t(2));
    }

    // Another program's CSV, a bank's statement, is not this table:
    // nothing is read from it, so another reader may try.
    void leavesOtherTablesAlone()
    {
        const QByteArray bank = "Date,Description,Amount,Balance\n2026-01-02,Coffee,-3.5,100\n";
        QVERIFY(!BudgetCsv::isBudgetCsv(bank));
        const BudgetCsv::Reading read = BudgetCsv::fromBytes(bank);
        QVERIFY(!read.recognised);
        QCOMPARE(read.entries(), std::size_t(0));
        QVERIFY(BudgetCsv::isBudgetCsv(header.mid(3)));   // with or without the mark
        QVERIFY(!BudgetCsv::isBudgetCsv(QByteArray()));
    }

    // A year or a month holds the dated entries of its span; the inventory
    // only the whole budget.
    void exportsAYearOrAMonth()
    {
        const Contents c = everyKind();
        const auto kinds = [](const QByteArray& text) {
            QStringList out;
            const BudgetCsv::Reading read = BudgetCsv::fromBytes(text);
            out << QString::number(read.contents.iList.size()) << QString::number(read.contents.dList.size())
                << QString::number(read.contents.eList.size()) << QString::number(read.contents.sList.size())
                << QString::number(read.contents.itList.size()) << QString::number(read.contents.rList.size());
            return out.join(u' ');
        };
        QCOMPARE(kinds(exported(c)), QStringLiteral("3 2 2 2 1 2"));
        QCOMPARE(kinds(exported(c, BudgetCsv::Scope::ofYear(2026))), QStringLiteral("2 2 2 0 0 2"));
        QCOMPARE(kinds(exported(c, BudgetCsv::Scope::ofMonth(2026, 3))), QStringLiteral("2 0 2 0 0 0"));
        QCOMPARE(kinds(exported(c, BudgetCsv::Scope::ofYear(2025))), QStringLiteral("1 0 0 1 0 0"));
    }

    // A device that refuses a write says so.
    void saysWhyAWriteFailed()
    {
        QBuffer readOnly;
        readOnly.open(QIODevice::ReadOnly);
        QString problem;
        QVERIFY(!BudgetCsv::write(readOnly, sourceOf(everyKind()), {}, &problem));
        QVERIFY(!problem.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestExchangeCsv)
#include "test_exchange_csv.moc"
