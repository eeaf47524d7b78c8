// The import ledger in the budget document: written only when it holds
// something, read back whole, and never a reason to refuse a budget.
#include <QTest>

#include "budget_document.h"

namespace {

// Builds a record where only the id, name and amount vary; the file, both dates and the kind are
// fixed, so the read-back checks can compare against constants.
ImportRecord record(const char* id, const char* name, double amount)
{
    ImportRecord r;
    r.id = id;
    r.file = "november.csv";
    r.importedOn = Date(2026, 12, 3, 0, 0, 0);
    r.kind = ImportedAs::Expense;
    r.date = Date(2026, 11, 14, 0, 0, 0);
    r.amount = amount;
    r.name = name;
    return r;
}

// Copies the six lists out of the contents, passes null in the seventh slot and the given ledger
// last, so two calls differ only in their ledger.
QByteArray bytesWith(const BudgetDocument::Contents& c, const ImportLedger* ledger)
{
    return BudgetDocument::toBytes({c.iList, c.dList, c.eList, c.sList, c.itList, c.rList, nullptr, ledger});
}

// Start of a document with every list empty; the tests append an importLedger after fiscalRecord
// and close the zqf element themselves.
const QByteArray budgetStart = "<zqf>\n    <fiscalRecord>\n        <income/>\n        <debt/>\n        <expense/>\n"
                               "        <savings/>\n        <inventory/>\n        <reminders/>\n    </fiscalRecord>\n";

} // namespace

class TestDocumentsLedger : public QObject
{
    Q_OBJECT

private slots:
    void writtenOnlyWhenItHoldsSomething();
    void readsBack();
    void leavesOutWhatDoesNotRead_data();
    void leavesOutWhatDoesNotRead();
};

void TestDocumentsLedger::writtenOnlyWhenItHoldsSomething()
{
    BudgetDocument::Contents budget;
    // One expense, so the comparison below runs on a document that holds something: an empty
    // ledger must write exactly what a null ledger writes.
    budget.eList.push_back(Expense("Bäckerei", 3.10, MEDIUM, 0.0, Date(2026, 11, 14, 0, 0, 0), "", 0));
    const ImportLedger empty;
    const QByteArray without = bytesWith(budget, nullptr);
    QCOMPARE(bytesWith(budget, &empty), without);
    QVERIFY(!without.contains("importLedger"));
}

void TestDocumentsLedger::readsBack()
{
    BudgetDocument::Contents budget;
    // The first name holds & and <, which must be escaped in XML, and the second holds non-ASCII
    // letters; the amount 1000000 checks that a large figure comes back exact.
    const ImportLedger ledger{record("bank:999988:2026110501", "CORNER DELI & <Co>", 12.34),
                              record("row:ab12", "Bäckerei Fuchs", 1000000)};
    const QByteArray bytes = bytesWith(budget, &ledger);
    // The ledger follows fiscalRecord at the same four-space indent, with each record in its own
    // import element.
    QVERIFY(bytes.contains("    </fiscalRecord>\n    <importLedger>\n        <import>\n"));
    BudgetDocument::Contents read;
    QString problem;
    QVERIFY2(BudgetDocument::fromBytes(bytes, read, &problem), qPrintable(problem));
    QCOMPARE(read.ledger.size(), std::size_t(2));
    QCOMPARE(read.ledger[0].id, ledger[0].id);
    QCOMPARE(read.ledger[0].name, ledger[0].name);
    QCOMPARE(read.ledger[0].file, std::string("november.csv"));
    QCOMPARE(read.ledger[0].importedOn.getDay(), 3);
    QCOMPARE(read.ledger[0].date.getMonth(), 11);
    QCOMPARE(read.ledger[0].amount, 12.34);
    QCOMPARE(read.ledger[1].amount, 1000000.0);
    QCOMPARE(read.ledger[1].name, std::string("Bäckerei Fuchs"));
    // What the reader gives, the writer writes again the same.
    QCOMPARE(bytesWith(read, &read.ledger), bytes);
}

void TestDocumentsLedger::leavesOutWhatDoesNotRead_data()
{
    QTest::addColumn<QByteArray>("ledger");
    QTest::addColumn<int>("records");
    // One complete record; each row below changes a single part of it and gives the count of
    // records expected to survive.
    const QByteArray good = "<import><id>a</id><file>f.csv</file><importedOn>2026-12-03</importedOn><kind>expense</kind>"
                            "<date>2026-11-14</date><amount>3.1</amount><name>n</name></import>";
    QTest::newRow("good") << good << 1;
    QTest::newRow("no id") << QByteArray(good).replace("<id>a</id>", "") << 0;
    QTest::newRow("kind unknown") << QByteArray(good).replace(">expense<", ">gift<") << 0;
    QTest::newRow("date 31 February") << QByteArray(good).replace("2026-11-14", "2026-02-31") << 0;
    QTest::newRow("amount no figure") << QByteArray(good).replace(">3.1<", ">1.2.3<") << 0;
    QTest::newRow("amount infinite") << QByteArray(good).replace(">3.1<", ">1e999<") << 0;
    // Markup inside a value does not drop the record, while the other element and the x inside it
    // are skipped, so two good records remain.
    QTest::newRow("elements inside a value") << QByteArray(good).replace("<name>n</name>", "<name><b>n</b></name>") << 1;
    QTest::newRow("another element among records") << good + "<other><import>x</import></other>" + good << 2;
    QTest::newRow("text and comments among records") << "text<!-- c -->" + good << 1;
    // An empty ledger reads as no records rather than as an error.
    QTest::newRow("empty") << QByteArray() << 0;
}

void TestDocumentsLedger::leavesOutWhatDoesNotRead()
{
    QFETCH(QByteArray, ledger);
    QFETCH(int, records);
    const QByteArray bytes = budgetStart + "<importLedger>" + ledger + "</importLedger>\n</zqf>\n";
    BudgetDocument::Contents read;
    QString problem;
    // Records that do not read only lower the count; they never make fromBytes refuse the budget.
    QVERIFY2(BudgetDocument::fromBytes(bytes, read, &problem), qPrintable(problem));
    QCOMPARE(int(read.ledger.size()), records);

    // Ill-formed XML there refuses the document as anywhere else.
    QVERIFY(!BudgetDocument::fromBytes(budgetStart + "<importLedger>" + ledger + "<import>\n</zqf>\n", read, &problem));
}

QTEST_GUILESS_MAIN(TestDocumentsLedger)
#include "test_documents_ledger.moc"
