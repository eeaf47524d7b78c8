// Never twice: statements taken into a budget as its document holds it,
// saved, opened and taken in again.
#include <QScopeGuard>
#include <QSettings>
#include <QTranslator>
#include <QTemporaryDir>
#include <QTest>

#include <map>

#include "budget_csv.h"
#include "budget_document.h"
#include "../document/document_samples.h"
#include "../exchange/every_kind_budget.h"
#include "app_language.h"
#include "csv_profiles.h"
#include "import_plan.h"
#include "import_rows_model.h"
#include "import_session.h"
#include "statement_reader.h"

using namespace Statement;

namespace {

// Every import here is stamped with this day; verdictText in reimportAddsNothing expects "imported
// on 3/12/2026", so that text changes with it.
const QDate importDay(2026, 12, 3);

// Joins the fixtures folder, given by the build as ZQB_STATEMENT_FIXTURES, with the name; nothing
// checks that the file exists, so a wrong name shows up as a failed read.
QString fixture(const char* name)
{
    return QStringLiteral(ZQB_STATEMENT_FIXTURES "/") + QLatin1String(name);
}

// Reads the fixture, with the given profile or with none so the reader works out the frame itself,
// then plans its rows against the budget's incomes, debts, expenses and ledger. A failed read only
// warns. The plan is then made from whatever file.statement holds, so the failure surfaces later
// as wrong counts.
Plan planFile(const char* name, const BudgetDocument::Contents& budget, const CsvProfile* profile = nullptr)
{
    StatementFile file;
    QString problem;
    if (!readStatementFile(fixture(name), profile, file, &problem))
        qWarning() << name << problem;
    return planImport(file.statement, QLatin1String(name), {budget.iList, budget.dList, budget.eList, budget.ledger});
}

// Counts the rows the plan would take in; zero after a second import is what "never twice" means
// here.
int ticked(const Plan& plan)
{
    return int(std::count_if(plan.rows.begin(), plan.rows.end(), [](const PlannedRow& row) { return row.ticked; }));
}

// Plans and applies in one step, stamped with importDay. The result stays -1 unless
// applyToContents writes a count, so a failed apply cannot pass for an import of rows.
int import(const char* name, BudgetDocument::Contents& budget)
{
    int added = -1;
    QString problem;
    if (!applyToContents(planFile(name, budget), budget, importDay, &added, &problem))
        qWarning() << problem;
    return added;
}

// Saved and opened again, as a person's next month would find it.
BudgetDocument::Contents reopened(const BudgetDocument::Contents& budget)
{
    // The seventh place is left null. The ledger goes in by address, so its records are saved with
    // the entries. Without this round trip, reimportAddsNothing would only prove the ledger in
    // memory, not the one a saved document keeps. A failed read only warns and returns what
    // fromBytes left behind.
    const QByteArray bytes = BudgetDocument::toBytes(
        {budget.iList, budget.dList, budget.eList, budget.sList, budget.itList, budget.rList, nullptr, &budget.ledger});
    BudgetDocument::Contents read;
    QString problem;
    if (!BudgetDocument::fromBytes(bytes, read, &problem))
        qWarning() << problem;
    return read;
}

Expense typedExpense(const char* name, double amount, QDate date)
{
    // An expense as a person would type it: the given name, amount and day at midnight, MEDIUM,
    // with the remaining fields zero or empty.
    return Expense(name, amount, MEDIUM, 0.0, Date(date.year(), date.month(), date.day(), 0, 0, 0), "", 0);
}

} // namespace

// Every slot builds its own budget. The only state they share is the program's language, which the
// slots that change it set back to QLocale::c() by a scope guard.
class TestStatementImport : public QObject
{
    Q_OBJECT

private slots:
    void makesTheEntriesAPersonWouldType();
    void reimportAddsNothing_data();
    void reimportAddsNothing();
    void overlapAddsOnlyTheNewRows();
    void tellsWhatWasDeletedAfterImport();
    void marksHandTypedTwins();
    void holdsTheMonthBound();
    void readsTheProgramsOwnTable();
    void placesTheTablesFaultsInEveryLanguage();
    void namesEachFormatsPlaces_data();
    void namesEachFormatsPlaces();
    void takesABanksIdOnlyWhereItIsOne();
    void keepsTheCentsOfLargeAmounts();
    void readsThePreviewsFileOnce();
};

void TestStatementImport::makesTheEntriesAPersonWouldType()
{
    BudgetDocument::Contents budget;
    // The six rows become one income and five expenses.
    QCOMPARE(import("german_bank.csv", budget), 6);
    QCOMPARE(budget.iList.size(), std::size_t(1));
    QCOMPARE(budget.eList.size(), std::size_t(5));
    const Income& salary = budget.iList.at(0);
    QCOMPARE(salary.getName(), std::string("ACME GmbH"));
    QCOMPARE(salary.getAmount(), 2450.0);
    QCOMPARE(salary.getNature(), OTHER);
    // The row's second text goes to the income's additional info.
    QCOMPARE(salary.getAdditionalInfo(), std::string("Gehalt November"));
    // The entry keeps the row's November date, not importDay in December.
    QCOMPARE(salary.getReceivedDate().getMonth(), 11);
    const Expense& power = budget.eList.at(0);
    QCOMPARE(power.getName(), std::string("Stadtwerke München"));
    QCOMPARE(power.getAmount(), 1000.0);
    // A sum with cents is kept in the floating form, as typed entries keep it.
    QCOMPARE(power.getAmountType(), std::string("double"));
    // Ids count up with the expenses in the order they were added. The fourth expense has id 4, so
    // the second of two identical coffees got an id of its own rather than being merged.
    QCOMPARE(power.getIDCode(), 1);
    // Two identical rows stay two.
    QCOMPARE(budget.eList.at(2).getName(), std::string("Bäckerei Fuchs"));
    QCOMPARE(budget.eList.at(3).getName(), std::string("Bäckerei Fuchs"));
    QCOMPARE(budget.eList.at(3).getIDCode(), 4);
    // One ledger record per added row, the income included, each naming the file it came from.
    QCOMPARE(budget.ledger.size(), std::size_t(6));
    QCOMPARE(budget.ledger.at(0).file, std::string("german_bank.csv"));
}

void TestStatementImport::reimportAddsNothing_data()
{
    // Each file with the number of rows it reads to, which is also the number the first import
    // adds.
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("rows");
    for (const auto& [name, rows] : std::initializer_list<std::pair<const char*, int>>{
             {"german_bank.csv", 6}, {"us_bank.csv", 4}, {"card.csv", 3}, {"utf8_bom.csv", 3},
             {"windows1252.csv", 2}, {"utf16.csv", 2}, {"statement_102.ofx", 3}, {"statement_2.ofx", 2},
             {"camt053.xml", 2}, {"card.qif", 3}, {"bank.qif", 2}})
        QTest::newRow(name) << QString::fromLatin1(name) << rows;
}

void TestStatementImport::reimportAddsNothing()
{
    QFETCH(QString, file);
    QFETCH(int, rows);
    // The helpers take a const char*. name keeps the Latin-1 bytes alive for as long as
    // constData() is used.
    const QByteArray name = file.toLatin1();
    BudgetDocument::Contents budget;
    QCOMPARE(import(name.constData(), budget), rows);
    // The second plan is made against the saved and reopened budget, so the ledger has to survive
    // the document.
    const BudgetDocument::Contents again = reopened(budget);
    QCOMPARE(again.ledger.size(), std::size_t(rows));
    const Plan plan = planFile(name.constData(), again);
    QCOMPARE(ticked(plan), 0);
    for (const PlannedRow& row : plan.rows) {
        QCOMPARE(row.verdict, Verdict::Imported);
        // The text carries importDay in day/month/year form and the name the file was planned
        // under.
        QCOMPARE(verdictText(row), QStringLiteral("imported on 3/12/2026 from ") + file);
    }
}

void TestStatementImport::overlapAddsOnlyTheNewRows()
{
    BudgetDocument::Contents budget;
    QCOMPARE(import("german_bank.csv", budget), 6);
    budget = reopened(budget);
    // Of the overlap file's four rows, the first two were in the earlier statement and the last
    // two are new.
    const Plan plan = planFile("german_bank_overlap.csv", budget);
    QCOMPARE(plan.rows.size(), std::size_t(4));
    QCOMPARE(ticked(plan), 2);
    QVERIFY(!plan.rows.at(0).ticked);   // the salary, again
    QVERIFY(!plan.rows.at(1).ticked);   // the cinema, again
    QCOMPARE(plan.rows.at(2).name, QStringLiteral("Vermieter Huber"));
    QVERIFY(plan.rows.at(2).ticked);
    // Only the two new rows come in. Five expenses before plus two gives seven, so both new rows
    // are expenses.
    QCOMPARE(import("german_bank_overlap.csv", budget), 2);
    QCOMPARE(budget.eList.size(), std::size_t(7));
}

void TestStatementImport::tellsWhatWasDeletedAfterImport()
{
    BudgetDocument::Contents budget;
    QCOMPARE(import("us_bank.csv", budget), 4);
    // The first expense is the first row of us_bank.csv, the coffee. Its ledger record stays and
    // no entry answers it any more.
    budget.eList.erase(budget.eList.begin());   // the coffee, deleted by hand
    budget = reopened(budget);
    Plan plan = planFile("us_bank.csv", budget);
    // A record whose entry is gone counts as deleted after import. It is left unticked, so a
    // person who deleted it on purpose does not get it back by reimporting.
    QCOMPARE(plan.rows.at(0).verdict, Verdict::DeletedAfterImport);
    QCOMPARE(verdictText(plan.rows.at(0)), QStringLiteral("deleted after import"));
    QVERIFY(!plan.rows.at(0).ticked);
    QCOMPARE(plan.rows.at(1).verdict, Verdict::Imported);

    // Ticked back, it comes in once more, and its record follows it.
    plan.rows.at(0).ticked = true;
    int added = 0;
    // The following day is used so the new record can be told from the first one.
    QVERIFY(applyToContents(plan, budget, importDay.addDays(1), &added));
    QCOMPARE(added, 1);
    // As the window keeps them: the first import's record, and the newer
    // one the row now stands by.
    QCOMPARE(budget.ledger.size(), std::size_t(5));
    // Four records from the first import plus one new: the same row gives the same id, and the
    // ledger keeps both records rather than replacing the old one.
    QCOMPARE(budget.ledger.back().id, budget.ledger.front().id);
    const PlannedRow again = planFile("us_bank.csv", budget).rows.at(0);
    QCOMPARE(again.verdict, Verdict::Imported);
    // The planner goes by the newer record: the row now reads as imported on the later day.
    QCOMPARE(again.importedOn, importDay.addDays(1));
}

void TestStatementImport::marksHandTypedTwins()
{
    BudgetDocument::Contents budget;
    // Typed by hand: one of the two coffees, the cinema four days off, and
    // the rent as a debt.
    budget.eList.push_back(typedExpense("Bäcker", 3.10, QDate(2026, 11, 12)));
    // Typed on the 24th, while the statement's cinema is on the 28th: four days apart.
    budget.eList.push_back(typedExpense("Kino", 24.00, QDate(2026, 11, 24)));
    // A debt named "Strom" for 1000 on 5 November, against the bank's "Stadtwerke München" row of
    // 2 November. The names differ, so a twin is found by kind of money, amount and nearness of
    // date, not by name.
    budget.dList.push_back(Debt("Strom", 1000.0, true, 0.0f, HIGH, Date(2026, 11, 5, 0, 0, 0), "", 12, 0));
    const Plan plan = planFile("german_bank.csv", budget);
    QCOMPARE(plan.rows.size(), std::size_t(6));
    // Three days apart is still a likely twin; row 5 below, four days apart, is not. That puts the
    // window between those two distances.
    QCOMPARE(plan.rows.at(0).verdict, Verdict::LikelyDuplicate);   // the power bill: the debt, three days on
    QCOMPARE(verdictText(plan.rows.at(0)), QStringLiteral("likely the same as \"Strom\" of 5/11/2026, typed by hand"));
    // The typed "Bäcker" of 3.10 on the 12th matches the first coffee of the 14th, two days on. A
    // likely twin starts unticked.
    QCOMPARE(plan.rows.at(2).verdict, Verdict::LikelyDuplicate);
    QVERIFY(!plan.rows.at(2).ticked);
    // One typed entry answers only one row. The second identical coffee stays new and ticked.
    QCOMPARE(plan.rows.at(3).verdict, Verdict::New);   // the second coffee is a coffee of its own
    QVERIFY(plan.rows.at(3).ticked);
    QCOMPARE(plan.rows.at(5).verdict, Verdict::New);   // four days off is another cinema
    // The income row of 2450 finds no twin among the typed expenses and debt.
    QCOMPARE(plan.rows.at(4).verdict, Verdict::New);   // an income is no twin of an expense
}

void TestStatementImport::holdsTheMonthBound()
{
    // A budget of as many months as it holds takes no row of a new month,
    // and changes not at all.
    BudgetDocument::Contents budget;
    // One entry per month from January 1700 on: m = 13 gives February 1701. So the budget spans
    // exactly largestMonthCount months.
    for (int m = 0; m < BudgetDocument::largestMonthCount; ++m)
        budget.eList.push_back(typedExpense("x", 1, QDate(1700 + m / 12, 1 + m % 12, 1)));
    // Every row of us_bank.csv falls in November 2026, a month the budget does not hold.
    const Plan plan = planFile("us_bank.csv", budget);
    int added = -1;
    QString problem;
    // The apply is refused as a whole, with a reason.
    QVERIFY(!applyToContents(plan, budget, importDay, &added, &problem));
    QVERIFY(!problem.isEmpty());
    // All or nothing: no entry is added and no ledger record is written.
    QCOMPARE(budget.eList.size(), std::size_t(BudgetDocument::largestMonthCount));
    QVERIFY(budget.ledger.empty());
}

// The records of the program's own table it cannot take are listed at
// their lines, whatever language their reasons are in: the desktop's, or
// one whose word for a line is not as long as English's.
void TestStatementImport::placesTheTablesFaultsInEveryLanguage()
{
    // A translator that knows only the line prefix, rendering "Line %1: %2" as "Nr. %1 – %2", and
    // returns a null string for every other text so that text is looked up elsewhere. isEmpty
    // answers false, as a translator holding messages would.
    class OtherWords : public QTranslator
    {
    public:
        QString translate(const char*, const char* source, const char*, int) const override
        {
            return qstrcmp(source, "Line %1: %2") == 0 ? QStringLiteral("Nr. %1 \u2013 %2") : QString();
        }
        bool isEmpty() const override { return false; }
    };
    const QByteArray header = BudgetCsv::toBytes(samples::sourceOf(BudgetDocument::Contents()));
    const QByteArray table = header + "Income,2026-01-02,Pay,Salary,1,,,,,,,,\r\n"
                             + "Expense,05/03/2026,Food,Low,5,,,,,,,,\r\n"
                             + "Debt,2026-01-01,Car,High,5,,,,99999999999,,,,\r\n"
                             + "Income,2026-01-03,\"Open,Salary,1,,,,,,,,\r\n";
    OtherWords otherWords;
    // Runs however the slot ends, even through a failed QVERIFY, so later slots go back to the C
    // locale's language with no extra translator installed.
    const auto english = qScopeGuard([&otherWords] {
        QCoreApplication::removeTranslator(&otherWords);
        useLanguageOf(QLocale::c());
    });
    // OtherWords is installed last, on top of French. Qt searches translators in the reverse order
    // of installation, so its prefix is the one met.
    for (const char* language : {"de_DE", "fr_FR", "other"}) {
        if (qstrcmp(language, "other") == 0)
            QVERIFY(QCoreApplication::installTranslator(&otherWords));
        else
            QVERIFY(useLanguageOf(QLocale(QLatin1String(language))));
        StatementFile file;
        QString problem;
        QVERIFY2(readStatementBytes(table, nullptr, file, &problem), qPrintable(problem));
        QList<qint64> lines;
        // The line stays a number in fault.line. A reason that itself began with a translated line
        // word would show the place twice wherever the two are joined.
        for (const RowFault& fault : file.statement.faults) {
            lines << fault.line;
            for (const char* word : {"Line", "Zeile", "Ligne", "Nr."})
                QVERIFY2(!fault.reason.startsWith(QLatin1String(word)), qPrintable(fault.reason));
        }
        // The language is the failure message, so a failure tells which translation broke the line
        // numbers.
        QVERIFY2(lines == QList<qint64>({3, 4, 5}), language);
    }
}

void TestStatementImport::namesEachFormatsPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("heading");
    // English headings: OFX places are transactions, CAMT.053 places are entries, and CSV and QIF
    // both count lines.
    QTest::newRow("OFX") << "statement_102.ofx" << "en" << "Transaction";
    QTest::newRow("CAMT.053") << "camt053.xml" << "en" << "Entry";
    QTest::newRow("CSV") << "us_bank.csv" << "en" << "Line";
    QTest::newRow("QIF") << "bank.qif" << "en" << "Line";
    QTest::newRow("OFX, German") << "statement_102.ofx" << "de_DE" << "Umsatz";
    QTest::newRow("CAMT.053, German") << "camt053.xml" << "de_DE" << "Buchung";
    QTest::newRow("OFX, French") << "statement_102.ofx" << "fr_FR" << "Opération";
    QTest::newRow("CAMT.053, French") << "camt053.xml" << "fr_FR" << "Écriture";
}

// The preview's column of places names them as the rest of the program
// does: transactions of an OFX file, entries of a CAMT.053 file, lines of
// the others.
void TestStatementImport::namesEachFormatsPlaces()
{
    QFETCH(QString, name);
    QFETCH(QString, language);
    QFETCH(QString, heading);
    // The language is set before the file is read and the model built, so the heading is looked up
    // in it.
    useLanguageOf(QLocale(language));
    const auto english = qScopeGuard([] { useLanguageOf(QLocale::c()); });
    StatementFile file;
    QString problem;
    QVERIFY2(readStatementFile(fixture(qPrintable(name)), nullptr, file, &problem), qPrintable(problem));
    const BudgetDocument::Contents budget;
    Plan plan = planImport(file.statement, name, {budget.iList, budget.dList, budget.eList, budget.ledger});
    QVERIFY(!plan.rows.empty());
    // The place is taken before the statement is moved into the model. plan.rows.front().row
    // indexes into statement.rows.
    const qint64 place = file.statement.rows.at(plan.rows.front().row).line;
    ImportRowsModel rows;
    // Both are moved in, and file.statement is not to be used after this call.
    rows.show(std::move(file.statement), std::move(plan));
    // The Ticked column also shows the place, so its header carries the heading.
    QCOMPARE(rows.headerData(ImportRowsModel::Ticked, Qt::Horizontal).toString(), heading);
    QCOMPARE(rows.index(0, ImportRowsModel::Ticked).data().toLongLong(), place);
    QCOMPARE(rows.index(0, ImportRowsModel::Ticked).data(Qt::ToolTipRole).toString(),
             QStringLiteral("%1 %2").arg(heading).arg(place));
}

// The program's own table brings every kind with every field, and, kept
// in the ledger like a bank's rows, nothing of it twice.
void TestStatementImport::readsTheProgramsOwnTable()
{
    const BudgetDocument::Contents exported = samples::everyKind();
    // The program's own export of a budget that holds every kind of entry with every field.
    const QByteArray table = BudgetCsv::toBytes(samples::sourceOf(exported));
    StatementFile file;
    QString problem;
    QVERIFY2(readStatementBytes(table, nullptr, file, &problem), qPrintable(problem));
    // It is recognised as the program's table, not as a bank's CSV.
    QCOMPARE(file.format, Format::BudgetTable);
    // Twelve records of the sample become twelve rows with no faults.
    QCOMPARE(file.statement.rows.size(), std::size_t(12));
    QVERIFY(file.statement.faults.empty());
    // Each row stands at the line its record begins on, notes of several
    // lines counted.
    const QList<QByteArray> lines = table.split('\n');
    // The word each kind's record begins with in the exported table.
    const std::map<RowKind, QByteArray> kindWords = {{RowKind::Income, "Income"}, {RowKind::Debt, "Debt"},
                                                     {RowKind::Expense, "Expense"}, {RowKind::Savings, "Savings"},
                                                     {RowKind::Item, "Item"}, {RowKind::Reminder, "Reminder"}};
    for (const Row& row : file.statement.rows) {
        QVERIFY(row.line >= 2 && row.line <= lines.size());
        QVERIFY2(lines.at(row.line - 1).startsWith(kindWords.at(row.kind) + ','),
                 qPrintable(QStringLiteral("%1 at line %2").arg(row.payee).arg(row.line)));
    }

    BudgetDocument::Contents budget;
    // Plans against the whole budget, savings, items and reminders included, which the shorter
    // calls elsewhere leave out. Being a lambda, it sees the budget as it stands at each call.
    const auto plan = [&file, &budget] {
        return planImport(file.statement, QStringLiteral("budget.csv"),
                          {budget.iList, budget.dList, budget.eList, budget.ledger, &budget.sList, &budget.itList,
                           &budget.rList});
    };
    int added = 0;
    QVERIFY(applyToContents(plan(), budget, importDay, &added));
    // All twelve come in, and exporting the budget gives back the very same bytes: nothing was
    // lost or changed on the way.
    QCOMPARE(added, 12);
    QCOMPARE(BudgetCsv::toBytes(samples::sourceOf(budget)), table);

    budget = reopened(budget);
    // Savings, items and reminders are recognised from the ledger after saving, as bank rows are.
    QCOMPARE(ticked(plan()), 0);
    // An account deleted after the import is said so, and can come back.
    budget.sList.erase(budget.sList.begin());
    const Plan again = plan();
    // A deleted row is reported but stays unticked.
    QCOMPARE(ticked(again), 0);
    const auto deleted = std::find_if(again.rows.begin(), again.rows.end(), [](const PlannedRow& row) {
        return row.verdict == Verdict::DeletedAfterImport;
    });
    QVERIFY(deleted != again.rows.end());
    QCOMPARE(deleted->kind, RowKind::Savings);
    QCOMPARE(deleted->name, QStringLiteral("Ελληνική τράπεζα"));

    // Typed by hand into another budget, the same items and reminders are
    // likely twins, not new.
    BudgetDocument::Contents typed;
    // Only items and reminders are copied, and there is no ledger, so any match has to come from
    // comparing entries.
    typed.itList = exported.itList;
    typed.rList = exported.rList;
    const Plan twins = planImport(file.statement, QStringLiteral("budget.csv"),
                                  {typed.iList, typed.dList, typed.eList, typed.ledger, &typed.sList, &typed.itList,
                                   &typed.rList});
    // Three rows are taken as twins of the copied entries.
    QCOMPARE(std::count_if(twins.rows.begin(), twins.rows.end(),
                           [](const PlannedRow& row) { return row.verdict == Verdict::LikelyDuplicate; }),
             3);
}

namespace {

// Only date, amount, payee and bank id are set; every other field keeps its default.
Row bankRow(QDate date, double amount, const char* payee, const char* bankId)
{
    Row row;
    row.date = date;
    row.amount = amount;
    row.payee = QString::fromUtf8(payee);
    row.bankId = QString::fromUtf8(bankId);
    return row;
}

// A month of a statement whose bank ids are placeholders or repeat, but
// for one.
Statement::Statement monthOf(int month)
{
    // The same account every month, so any difference between months lies in dates and ids.
    Statement::Statement statement;
    statement.account = QStringLiteral("DE89370400440532013000");
    // Placeholders (NONREF, NOTPROVIDED, zeros), one id shared by two rows, one empty id, and only
    // the Garage row with an id of its own that changes with the month.
    statement.rows = {bankRow(QDate(2026, month, 1), -950, "Vermieter Huber", "NONREF"),
                      bankRow(QDate(2026, month, 5), -20, "Shop", "NOTPROVIDED"),
                      bankRow(QDate(2026, month, 6), -29.9, "Fitness", "0000000000"),
                      bankRow(QDate(2026, month, 7), -10, "Bakery", "DE12ZZZ00000012345"),
                      bankRow(QDate(2026, month, 8), -11, "Butcher", "DE12ZZZ00000012345"),
                      bankRow(QDate(2026, month, 9), -12, "Kiosk", ""),
                      bankRow(QDate(2026, month, 10), -13, "Garage", month == 11 ? "TX-1" : "TX-2")};
    return statement;
}

} // namespace

void TestStatementImport::takesABanksIdOnlyWhereItIsOne()
{
    BudgetDocument::Contents budget;
    const auto plan = [&budget](const Statement::Statement& statement) {
        return planImport(statement, QStringLiteral("camt.xml"), {budget.iList, budget.dList, budget.eList, budget.ledger});
    };
    const Plan november = plan(monthOf(11));
    // All seven are new in an empty budget.
    QCOMPARE(ticked(november), 7);
    QStringList kinds;
    for (const PlannedRow& row : november.rows)
        kinds << QString::fromStdString(row.importId.substr(0, 4));
    // importId begins with "row:" for rows known by their content and with "bank" for the single
    // row known by its bank id.
    QCOMPARE(kinds, QStringList({"row:", "row:", "row:", "row:", "row:", "row:", "bank"}));
    QVERIFY(applyToContents(november, budget, importDay));
    budget = reopened(budget);
    // Next month's rent and card payments are new, not "already imported".
    QCOMPARE(ticked(plan(monthOf(12))), 7);
    // The same November file again adds nothing.
    QCOMPARE(ticked(plan(monthOf(11))), 0);

    // A budget that took a placeholder as an id before still knows that
    // very row again, and no other.
    BudgetDocument::Contents before;
    before.eList.push_back(typedExpense("Vermieter Huber", 950, QDate(2026, 11, 1)));
    ImportRecord record;
    // A record keyed the bank way, account and placeholder joined, with the November rent's date,
    // amount and name.
    record.id = "bank:DE89370400440532013000:NONREF";
    record.file = "camt.xml";
    record.importedOn = Date(2026, 12, 1, 0, 0, 0);
    record.kind = ImportedAs::Expense;
    record.date = Date(2026, 11, 1, 0, 0, 0);
    record.amount = 950;
    record.name = "Vermieter Huber";
    before.ledger.push_back(record);
    const Plan old = planImport(monthOf(11), QStringLiteral("camt.xml"),
                                {before.iList, before.dList, before.eList, before.ledger});
    // The November rent answers that record, so it reads as imported.
    QCOMPARE(old.rows.at(0).verdict, Verdict::Imported);
    const Plan next = planImport(monthOf(12), QStringLiteral("camt.xml"),
                                 {before.iList, before.dList, before.eList, before.ledger});
    // December's rent carries the same placeholder yet is new: the id alone is not taken as a
    // match.
    QCOMPARE(next.rows.at(0).verdict, Verdict::New);
}

void TestStatementImport::keepsTheCentsOfLargeAmounts()
{
    Statement::Statement statement;
    // Neither row has a bank id, so the ledger knows them by their content alone.
    statement.rows = {bankRow(QDate(2026, 11, 2), 1234567.89, "Sale of the house", ""),
                      bankRow(QDate(2026, 11, 3), -2000000, "New house", "")};
    BudgetDocument::Contents budget;
    QVERIFY(applyToContents(planImport(statement, QStringLiteral("big.csv"),
                                       {budget.iList, budget.dList, budget.eList, budget.ledger}),
                            budget, importDay));
    // As typed entries hold them: cents in the floating form, a whole
    // amount above 999,999 in the whole-number form.
    QCOMPARE(budget.iList.at(0).getAmountType(), std::string("double"));
    // 1234567.89 keeps its cents exactly in the floating form.
    QCOMPARE(budget.iList.at(0).getAmount(), 1234567.89);
    QCOMPARE(budget.ledger.at(0).amount, 1234567.89);
    // 2,000,000 is whole and above 999,999, so it is kept in the whole-number form. The expense
    // holds it without its sign.
    QCOMPARE(budget.eList.at(0).getAmountType(), std::string("long"));
    QCOMPARE(budget.eList.at(0).getLAmount(), 2000000L);
    // After saving and reopening, both rows read as already imported, whichever form the entry
    // holds its amount in.
    budget = reopened(budget);
    QCOMPARE(ticked(planImport(statement, QStringLiteral("big.csv"),
                               {budget.iList, budget.dList, budget.eList, budget.ledger})),
             0);
}

// The preview decodes and splits its file once: a profile kept for its
// header and every choice the person changes read the same records.
void TestStatementImport::readsThePreviewsFileOnce()
{
    // Profiles are kept in a throwaway INI file, so saving one touches no real settings.
    QTemporaryDir config;
    QSettings settings(config.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    StatementFile first;
    // A first read yields the profile the reader worked out for this file.
    QVERIFY(readStatementFile(fixture("german_bank.csv"), nullptr, first));
    CsvProfile kept = first.profile;
    kept.name = QStringLiteral("Giro");
    // Kept under a name, found again by the file's header.
    CsvProfiles(settings).save(kept);

    BudgetDocument::Contents budget;
    ImportSession session(&settings, {budget.iList, budget.dList, budget.eList, budget.ledger});
    QString problem;
    // Opening finds the kept profile by the header, and the session says so in its profile text.
    QVERIFY2(session.open(fixture("german_bank.csv"), &problem), qPrintable(problem));
    QVERIFY(session.profileText().startsWith(QStringLiteral("Read by the profile \"Giro\", kept for this header: "
                                                            "signs as written")));
    // The address of the decoded and split records before any choice changes.
    const CsvTable* const records = session.file().table.get();
    QVERIFY(records);
    QVERIFY2(session.reread(int(DateOrder::DayMonthYear), 1, true, &problem), qPrintable(problem));
    // The reread uses the same records object: the file was not decoded or split again.
    QCOMPARE(session.file().table.get(), records);
    QCOMPARE(session.rows().plan().rows.size(), std::size_t(6));
    // The first row, the 1000 power bill read as an expense before, becomes an income once the
    // signs are reversed.
    QCOMPARE(session.rows().plan().rows.at(0).kind, RowKind::Income);   // the signs reversed
}

QTEST_GUILESS_MAIN(TestStatementImport)
#include "test_statement_import.moc"
