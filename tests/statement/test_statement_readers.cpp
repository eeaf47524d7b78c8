// The statement readers on files in the shapes banks send, and on files
// that are no statement at all.
#include <QTemporaryDir>
#include <QTest>

#include "statement_reader.h"
#include <QDir>
#include <QProcess>
#include <ctime>
#include "ofx_samples.h"

using namespace Statement;

namespace {

QString fixture(const char* name)
{
    // Joins the fixtures folder given by the build with the name; a wrong name shows up as a
    // failed read.
    return QStringLiteral(ZQB_STATEMENT_FIXTURES "/") + QLatin1String(name);
}

// A row as the reader should give it, compared as text through describe.
struct Expected
{
    QDate date;
    double amount;
    QString payee;
};

QString describe(const Row& row)
{
    // ISO date, amount with two decimals, payee: for example "2026-11-02 -1000.00 Stadtwerke
    // München". Rounding to cents keeps a sum that lands a hair away in binary from failing, and a
    // mismatch shows as readable lines.
    return QStringLiteral("%1 %2 %3").arg(row.date.toString(Qt::ISODate)).arg(row.amount, 0, 'f', 2).arg(row.payee);
}

QString describe(const Expected& row)
{
    return QStringLiteral("%1 %2 %3").arg(row.date.toString(Qt::ISODate)).arg(row.amount, 0, 'f', 2).arg(row.payee);
}

// A failed read only warns. The returned file is whatever the reader left, so the checks that
// follow report the failure.
StatementFile readOrFail(const QString& path, const CsvProfile* profile = nullptr)
{
    StatementFile file;
    QString problem;
    if (!readStatementFile(path, profile, file, &problem))
        qWarning() << path << problem;
    return file;
}

} // namespace

// Registers both types so they can serve as QTest data columns.
Q_DECLARE_METATYPE(Format)
Q_DECLARE_METATYPE(std::vector<Expected>)

class TestStatementReaders : public QObject
{
    Q_OBJECT

private slots:
    void boundsEveryBanksAmounts_data();
    void boundsEveryBanksAmounts();
    void readsBanksShapes_data();
    void readsBanksShapes();
    void keepsTheBanksIds();
    void reversesACardsSigns();
    void asksWhatReadsTwoWays_data();
    void asksWhatReadsTwoWays();
    void listsRowsItCannotRead();
    void refusesWhatIsNoStatement_data();
    void refusesWhatIsNoStatement();
    void boundsAHugeRow();
    void readsAmounts_data();
    void readsAmounts();
    void namesWhatSaysTheSigns();
    void worksOutEachFilesOwnFrame();
    void takesAnIdColumnByWhatItHolds();
    void saysWhenNothingGivesTheSigns_data();
    void saysWhenNothingGivesTheSigns();
    void refusesAmountsAPersonCouldNotType();
    void readsOfxDatesAsWritten();
    void refusesImpossibleOfxRows();
    void refusesCutDownloads_data();
    void refusesCutDownloads();
    void readsTheLastQifRecord();
    void boundsOfxBeforeLibofx_data();
    void boundsOfxBeforeLibofx();
    void splitsCamtBatches();
    void namesTheLineOfABadByte();
    void sweepsCopiesKilledImportsLeft();
};

void TestStatementReaders::readsBanksShapes_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<Format>("format");
    QTest::addColumn<std::vector<Expected>>("rows");
    QTest::addColumn<int>("faults");

    // The two identical bakery rows are both kept: a statement may rightly list the same purchase
    // twice.
    QTest::newRow("German bank CSV") << fixture("german_bank.csv") << Format::Csv
        << std::vector<Expected>{{QDate(2026, 11, 2), -1000.00, QStringLiteral("Stadtwerke München")},
                                 {QDate(2026, 11, 3), -54.20, QStringLiteral("REWE Markt GmbH")},
                                 {QDate(2026, 11, 14), -3.10, QStringLiteral("Bäckerei Fuchs")},
                                 {QDate(2026, 11, 14), -3.10, QStringLiteral("Bäckerei Fuchs")},
                                 {QDate(2026, 11, 27), 2450.00, QStringLiteral("ACME GmbH")},
                                 {QDate(2026, 11, 28), -24.00, QStringLiteral("Kino am Markt")}}
        << 0;
    QTest::newRow("US bank CSV") << fixture("us_bank.csv") << Format::Csv
        << std::vector<Expected>{{QDate(2026, 11, 2), -4.75, QStringLiteral("STARBUCKS STORE #123")},
                                 {QDate(2026, 11, 13), 1234.56, QStringLiteral("PAYROLL ACME INC")},
                                 {QDate(2026, 11, 20), -41.07, QStringLiteral("SHELL OIL 5734")},
                                 {QDate(2026, 11, 30), -1500.00, QStringLiteral("CHECK 1042 RENT")}}
        << 0;
    QTest::newRow("UTF-8 with BOM") << fixture("utf8_bom.csv") << Format::Csv
        << std::vector<Expected>{{QDate(2026, 11, 4), -6.80, QStringLiteral("Café Müller")},
                                 {QDate(2026, 11, 19), -12.00, QStringLiteral("Łódź Grocer")},
                                 {QDate(2026, 11, 25), 15.50, QStringLiteral("Refund Zürich")}}
        << 0;
    QTest::newRow("Windows-1252") << fixture("windows1252.csv") << Format::Csv
        << std::vector<Expected>{{QDate(2026, 11, 5), -8.50, QStringLiteral("Crêperie „Chez Léa“")},
                                 {QDate(2026, 11, 16), -2.99, QStringLiteral("Euro-Shop € Laden")}}
        << 0;
    QTest::newRow("UTF-16") << fixture("utf16.csv") << Format::Csv
        << std::vector<Expected>{{QDate(2026, 11, 6), -19.90, QStringLiteral("Bücherei")},
                                 {QDate(2026, 11, 21), 900.00, QStringLiteral("Salary")}}
        << 0;
    QTest::newRow("OFX 1.02 SGML") << fixture("statement_102.ofx") << Format::Ofx
        << std::vector<Expected>{{QDate(2026, 11, 5), -12.34, QStringLiteral("CORNER DELI")},
                                 {QDate(2026, 11, 15), 2000.00, QStringLiteral("DIRECT DEPOSIT ACME")},
                                 {QDate(2026, 11, 30), -12.34, QStringLiteral("CORNER DELI")}}
        << 0;
    QTest::newRow("OFX 2 XML") << fixture("statement_2.ofx") << Format::Ofx
        << std::vector<Expected>{{QDate(2026, 11, 8), -63.20, QStringLiteral("GROCERY OUTLET")},
                                 {QDate(2026, 11, 20), 300.00, QStringLiteral("PAYMENT RECEIVED")}}
        << 0;
    // One entry of the file is pending, and it is listed as a fault rather than read.
    QTest::newRow("CAMT.053") << fixture("camt053.xml") << Format::Camt
        << std::vector<Expected>{{QDate(2026, 11, 9), -79.90, QStringLiteral("Telekom Deutschland")},
                                 {QDate(2026, 11, 18), 120.00, QStringLiteral("Anna Schmidt")}}
        << 1;   // the pending entry
    QTest::newRow("QIF card") << fixture("card.qif") << Format::Qif
        << std::vector<Expected>{{QDate(2026, 11, 4), -27.50, QStringLiteral("PIZZA PALACE")},
                                 {QDate(2026, 11, 18), -109.99, QStringLiteral("ELECTRONICS HUT")},
                                 {QDate(2026, 11, 25), 200.00, QStringLiteral("PAYMENT")}}
        << 0;
    QTest::newRow("QIF bank") << fixture("bank.qif") << Format::Qif
        << std::vector<Expected>{{QDate(2026, 11, 1), -1200.00, QStringLiteral("Landlord")},
                                 {QDate(2026, 11, 15), 3100.00, QStringLiteral("Employer Payroll")}}
        << 0;
    // Signs as the bank writes them: marks beside the amount (a mark of
    // other letters is a fault), a mark column of their own, debit and
    // credit columns whose figures carry signs, a card's type column.
    QTest::newRow("DR and CR beside the amount") << fixture("uk_card_marks.csv") << Format::Csv
        << std::vector<Expected>{{QDate(2026, 11, 13), -4.50, QStringLiteral("COFFEE BAR")},
                                 {QDate(2026, 11, 14), 20.00, QStringLiteral("REFUND SHOP")},
                                 {QDate(2026, 11, 15), -12.99, QStringLiteral("BOOK SHOP")}}
        << 1;
    // S marks a debit and H a credit: the 950 and 24 become negative, the 2500 stays positive.
    QTest::newRow("S and H beside the amount") << fixture("german_marks_beside.csv") << Format::Csv
        << std::vector<Expected>{{QDate(2026, 11, 2), -950.00, QStringLiteral("Vermieter Huber")},
                                 {QDate(2026, 11, 27), 2500.00, QStringLiteral("ACME GmbH")},
                                 {QDate(2026, 11, 28), -24.00, QStringLiteral("Kino am Markt")}}
        << 0;
    QTest::newRow("S and H in a column of their own") << fixture("german_mark_column.csv") << Format::Csv
        << std::vector<Expected>{{QDate(2026, 11, 2), -950.00, QStringLiteral("Vermieter Huber")},
                                 {QDate(2026, 11, 14), -3.10, QStringLiteral("Bäckerei Fuchs")},
                                 {QDate(2026, 11, 27), 2500.00, QStringLiteral("ACME GmbH")}}
        << 0;
    // The debit and credit columns hold figures that carry signs of their own, and the row still
    // comes out with the right sign.
    QTest::newRow("signed figures in debit and credit") << fixture("chargeback.csv") << Format::Csv
        << std::vector<Expected>{{QDate(2026, 11, 2), -5.00, QStringLiteral("CHARGEBACK SHOP")},
                                 {QDate(2026, 11, 3), 3.00, QStringLiteral("FEE REVERSED")},
                                 {QDate(2026, 11, 4), -12.00, QStringLiteral("GROCER")},
                                 {QDate(2026, 11, 5), 1500.00, QStringLiteral("SALARY")}}
        << 0;
    // A card file whose type column gives the sign, so purchases come out negative although
    // written without one.
    QTest::newRow("card with a type column") << fixture("card_type.csv") << Format::Csv
        << std::vector<Expected>{{QDate(2026, 11, 3), -45.10, QStringLiteral("AMAZON MKTPLACE")},
                                 {QDate(2026, 11, 16), 500.00, QStringLiteral("PAYMENT - THANK YOU")},
                                 {QDate(2026, 11, 21), -18.35, QStringLiteral("UBER TRIP")},
                                 {QDate(2026, 11, 22), 10.00, QStringLiteral("RETURNED ITEM")}}
        << 0;
    // Rows never lost: balance lines are no rows, a short file's footer
    // takes none of its rows, one bad byte costs its line only.
    QTest::newRow("balance lines") << fixture("balance_rows.csv") << Format::Csv
        << std::vector<Expected>{{QDate(2026, 11, 3), -54.20, QStringLiteral("REWE Markt GmbH")}}
        << 0;
    // With only two rows before a two-line footer, the footer is found without eating a row.
    QTest::newRow("two rows and a two-line footer") << fixture("short_with_footer.csv") << Format::Csv
        << std::vector<Expected>{{QDate(2026, 11, 2), -1.50, QStringLiteral("Bakery")},
                                 {QDate(2026, 11, 3), -2.50, QStringLiteral("Kiosk")}}
        << 0;
    // A line that is not valid UTF-8 is one fault, while the rest of the file still reads as
    // UTF-8.
    QTest::newRow("UTF-8 but for one line") << fixture("utf8_one_bad.csv") << Format::Csv
        << std::vector<Expected>{{QDate(2026, 11, 2), -3.50, QStringLiteral("Café Müller")},
                                 {QDate(2026, 11, 4), -2.20, QStringLiteral("Bäckerei")}}
        << 1;
    // What a person may type: twelve whole digits, two decimals.
    QTest::newRow("amounts beyond the bound") << fixture("beyond_bound.csv") << Format::Csv
        << std::vector<Expected>{{QDate(2026, 11, 4), 1234567.89, QStringLiteral("Big with cents")},
                                 {QDate(2026, 11, 5), -999999999999.99, QStringLiteral("Largest")}}
        << 2;
}

void TestStatementReaders::readsBanksShapes()
{
    QFETCH(QString, file);
    QFETCH(Format, format);
    QFETCH(std::vector<Expected>, rows);
    QFETCH(int, faults);

    const StatementFile read = readOrFail(file);
    QCOMPARE(read.format, format);
    // None of these files leaves the date order or the decimal separator open; each is settled
    // from the file itself.
    QVERIFY(!read.questions.dateOrder);
    QVERIFY(!read.questions.decimalSeparator);
    QStringList got;
    for (const Row& row : read.statement.rows)
        got << describe(row);
    QStringList want;
    for (const Expected& row : rows)
        want << describe(row);
    // The whole list is compared, so a missing, extra or reordered row fails as much as a wrong
    // value.
    QCOMPARE(got, want);
    QCOMPARE(int(read.statement.faults.size()), faults);
}

void TestStatementReaders::keepsTheBanksIds()
{
    const StatementFile ofx = readOrFail(fixture("statement_102.ofx"));
    // The account, the bank's transaction id and the memo are kept as the bank wrote them.
    QCOMPARE(ofx.statement.account, QStringLiteral("121099999 999988"));
    QCOMPARE(ofx.statement.rows.at(0).bankId, QStringLiteral("2026110501"));
    QCOMPARE(ofx.statement.rows.at(0).memo, QStringLiteral("CARD 1234"));
    const StatementFile camt = readOrFail(fixture("camt053.xml"));
    QCOMPARE(camt.statement.account, QStringLiteral("DE89370400440532013000"));
    QCOMPARE(camt.statement.rows.at(0).bankId, QStringLiteral("2026110900042"));
    QCOMPARE(camt.statement.rows.at(0).memo, QStringLiteral("Rechnung 11/2026"));
    const StatementFile csv = readOrFail(fixture("utf8_bom.csv"));
    QCOMPARE(csv.statement.rows.at(2).bankId, QStringLiteral("TX-1003"));
    const StatementFile german = readOrFail(fixture("german_bank.csv"));
    // A semicolon inside a memo stays text rather than splitting the field.
    QCOMPARE(german.statement.rows.at(5).memo, QStringLiteral("Kartenzahlung; 2 Karten"));
    // Two lines stand before the header and one after the last row, matching the skipped lines
    // listed in worksOutEachFilesOwnFrame.
    QCOMPARE(german.profile.skipTop, 2);   // the blank line is no record
    QCOMPARE(german.profile.skipBottom, 1);
}

void TestStatementReaders::reversesACardsSigns()
{
    StatementFile guessed = readOrFail(fixture("card.csv"));
    // Read as written, a purchase on the card is positive.
    QCOMPARE(guessed.statement.rows.at(0).amount, 45.10);
    CsvProfile card = guessed.profile;
    // Only the sign choice changes; everything else stays as the reader worked it out.
    card.reverseSigns = true;
    const StatementFile read = readOrFail(fixture("card.csv"), &card);
    QCOMPARE(read.statement.rows.size(), std::size_t(3));
    QCOMPARE(read.statement.rows.at(0).amount, -45.10);
    // The payment to the card turns positive, so the flip applies to every row, not only to
    // purchases.
    QCOMPARE(read.statement.rows.at(1).amount, 500.00);
}

void TestStatementReaders::asksWhatReadsTwoWays_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("dateOrder");
    QTest::addColumn<bool>("decimal");
    // Every day and month is 12 or less, so each date reads two ways and the order is asked.
    QTest::newRow("every day 12 or less") << QByteArray("Date,Payee,Amount\n03/04/2026,A,-1.50\n05/06/2026,B,-2.50\n")
                                          << true << false;
    // 13 can only be a day, so 05/13 settles month/day/year for the whole file.
    QTest::newRow("one day past 12 decides") << QByteArray("Date,Payee,Amount\n03/04/2026,A,-1.50\n05/13/2026,B,-2.50\n")
                                             << false << false;
    // 03/03 reads the same either way: there is nothing to ask.
    QTest::newRow("same day and month is no question") << QByteArray("Date,Payee,Amount\n03/03/2026,A,-1.50\n")
                                                       << false << false;
    // -1.000 and 2.500 each have three digits after the point, so they read as thousands or as
    // decimals alike, and the separator is asked.
    QTest::newRow("every amount like 1.000") << QByteArray("Datum;Name;Betrag\n13.04.2026;A;-1.000\n14.04.2026;B;2.500\n")
                                             << false << true;
    // 2,50 shows a comma for the decimals, which settles the question.
    QTest::newRow("one amount with cents decides") << QByteArray("Datum;Name;Betrag\n13.04.2026;A;-1.000\n14.04.2026;B;2,50\n")
                                                   << false << false;
    // QIF dates raise the same question.
    QTest::newRow("QIF of days 12 or less") << QByteArray("!Type:Bank\nD03/04/2026\nT-1.00\nPA\n^\nD05/06/2026\nT-2.00\nPB\n^\n")
                                            << true << false;
}

void TestStatementReaders::asksWhatReadsTwoWays()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, dateOrder);
    QFETCH(bool, decimal);
    StatementFile file;
    QString problem;
    QVERIFY2(readStatementBytes(bytes, nullptr, file, &problem), qPrintable(problem));
    QCOMPARE(file.questions.dateOrder, dateOrder);
    QCOMPARE(file.questions.decimalSeparator, decimal);

    // Once answered, the rows read the way the person said.
    if (dateOrder) {
        CsvProfile answered = file.profile;
        answered.dateOrder = DateOrder::DayMonthYear;
        QVERIFY(readStatementBytes(bytes, &answered, file, &problem));
        QCOMPARE(file.statement.rows.at(0).date, QDate(2026, 4, 3));
    }
    if (decimal) {
        CsvProfile answered = file.profile;
        // With a decimal comma, -1.000 reads as minus one thousand.
        answered.decimalSeparator = u',';
        QVERIFY(readStatementBytes(bytes, &answered, file, &problem));
        QCOMPARE(file.statement.rows.at(0).amount, -1000.0);
    }
}

void TestStatementReaders::listsRowsItCannotRead()
{
    const QByteArray bytes = "Datum;Name;Betrag\n"
                             "13.04.2026;Gut;-1,50\n"
                             "31.02.2026;Kein Tag;-2,00\n"
                             "14.04.2026;Drei Punkte;1.2.3\n"
                             "15.04.2026;Kurz\n"
                             "16.04.2026;\"Offen;-4,00\n";
    StatementFile file;
    QString problem;
    QVERIFY2(readStatementBytes(bytes, nullptr, file, &problem), qPrintable(problem));
    // Only "Gut" reads; each other line is one fault.
    QCOMPARE(file.statement.rows.size(), std::size_t(1));
    QCOMPARE(file.statement.rows.at(0).payee, QStringLiteral("Gut"));
    QStringList faults;
    for (const RowFault& fault : file.statement.faults)
        faults << QStringLiteral("%1: %2").arg(fault.line).arg(fault.reason);
    // A date reason names the order it was read in. The short row's reason gives both counts.
    QCOMPARE(faults, QStringList({QStringLiteral("3: \"31.02.2026\" is no date (day/month/year)."),
                                  QStringLiteral("4: \"1.2.3\" is no amount."),
                                  QStringLiteral("5: It has 2 columns where the rows have 3."),
                                  QStringLiteral("6: A quote opened here is never closed.")}));
}

void TestStatementReaders::refusesWhatIsNoStatement_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("problem");
    // Blank lines only count as empty.
    QTest::newRow("empty") << QByteArray("\n\n") << QStringLiteral("It is empty.");
    // The length is given because the bytes hold zeros, which would otherwise end the array early.
    QTest::newRow("binary") << QByteArray("\x7f" "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0", 16)
                            << QStringLiteral("It is no text file: this is no statement.");
    QTest::newRow("prose") << QByteArray("Dear customer,\nyour statement is attached.\n")
                           << QStringLiteral("It holds no rows of columns: this is no statement.");
    QTest::newRow("columns without dates") << QByteArray("a,b,c\nd,e,f\n")
                                           << QStringLiteral("No column holds dates: this is no statement.");
    // An empty expected problem means any reason is accepted, as long as there is one.
    QTest::newRow("XML that is no CAMT") << QByteArray("<?xml version=\"1.0\"?><BkToCstmrStmt><x></BkToCstmrStmt>")
                                         << QString();
    // A document type declaring an entity is refused before any entry is read.
    QTest::newRow("CAMT with a DTD") << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE a [<!ENTITY e \"x\">]><BkToCstmrStmt/>")
                                     << QStringLiteral("It declares a document type, which a bank statement never does.");
    QTest::newRow("OFX of nothing") << QByteArray("OFXHEADER:100\nDATA:OFXSGML\n\n<OFX>\n</OFX>\n")
                                    << QStringLiteral("It holds no OFX statement that can be read.");
    // A QIF of investment transactions only holds no rows this reader takes.
    QTest::newRow("QIF of investments only") << QByteArray("!Type:Invst\nD1/1/2026\nT5\n^\n")
                                             << QStringLiteral("It holds no bank or card transactions.");
}

void TestStatementReaders::refusesWhatIsNoStatement()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, problem);
    StatementFile file;
    QString why;
    QVERIFY(!readStatementBytes(bytes, nullptr, file, &why));
    // Where no exact reason is expected, the refusal still has to give one.
    if (!problem.isEmpty())
        QCOMPARE(why, problem);
    else
        QVERIFY(!why.isEmpty());
}

void TestStatementReaders::boundsAHugeRow()
{
    // 3,000 columns in one row: listed, not read; the rest reads.
    QByteArray bytes = "Date,Payee,Amount\n2026-11-02,A,-1.00\n2026-11-03";
    // The date cell is one column and each ",x" adds one: 1 + 3000 = 3001 columns, past the 256 a
    // row may hold.
    for (int i = 0; i < 3000; ++i)
        bytes += ",x";
    bytes += "\n2026-11-04,C,-3.00\n";
    StatementFile file;
    QString problem;
    QVERIFY2(readStatementBytes(bytes, nullptr, file, &problem), qPrintable(problem));
    // The rows before and after the wide one still read, and the wide row is the only fault.
    QCOMPARE(file.statement.rows.size(), std::size_t(2));
    QCOMPARE(file.statement.faults.size(), std::size_t(1));
    QCOMPARE(file.statement.faults.at(0).reason, QStringLiteral("It has 3001 columns; a row holds at most 256."));

    // A file past the size bound is refused unread.
    QTemporaryDir dir;
    QFile big(dir.filePath(QStringLiteral("big.csv")));
    QVERIFY(big.open(QIODevice::WriteOnly));
    // resize makes the file one byte past largestFile without writing it. The size alone refuses
    // it, before it is read.
    QVERIFY(big.resize(largestFile + 1));
    big.close();
    QVERIFY(!readStatementFile(big.fileName(), nullptr, file, &problem));
    QCOMPARE(problem, QStringLiteral("It holds 65 MB; a statement holds at most 64 MB."));

    // Too many rows refuse the file.
    QByteArray many = "Date,Payee,Amount\n";
    // Each row "2026-11-02,A,-1.00\n" is 19 bytes, so 20 per row leaves room and the loop never
    // reallocates.
    many.reserve(mostRows * 20 + 100);
    // i runs from 0 to mostRows inclusive: mostRows + 1 rows, one more than allowed.
    for (int i = 0; i <= mostRows; ++i)
        many += "2026-11-02,A,-1.00\n";
    QVERIFY(!readStatementBytes(many, nullptr, file, &problem));
    QCOMPARE(problem, QStringLiteral("It holds 200001 rows; a statement holds at most 200000."));
}

void TestStatementReaders::readsAmounts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("amount");
    // The decimal separator decides: with a comma, the point groups thousands and gives -1000;
    // with a point, it is -1.
    QTest::newRow("-1.000 with a decimal comma") << "-1.000" << QChar(u',') << true << -1000.0;
    QTest::newRow("-1.000 with a decimal point") << "-1.000" << QChar(u'.') << true << -1.0;
    QTest::newRow("groups and cents") << "1.234.567,89" << QChar(u',') << true << 1234567.89;
    // Groups of one digit are no grouping, whichever separator is used.
    QTest::newRow("1.2.3") << "1.2.3" << QChar(u',') << false << 0.0;
    QTest::newRow("1.2.3 by point") << "1.2.3" << QChar(u'.') << false << 0.0;
    QTest::newRow("trailing minus") << "12,50-" << QChar(u',') << true << -12.5;
    // Parentheses make the amount negative; the dollar sign and the comma grouping are dropped.
    QTest::newRow("parentheses and currency") << "($1,500.00)" << QChar(u'.') << true << -1500.0;
    QTest::newRow("euro after") << "-3,10 €" << QChar(u',') << true << -3.10;
    QTest::newRow("Swiss groups") << "1'234.50" << QChar(u'.') << true << 1234.5;
    QTest::newRow("blank groups") << "-1 234,50" << QChar(u',') << true << -1234.5;
    // U+2212, the typographic minus, counts as a minus.
    QTest::newRow("minus sign") << QStringLiteral("\u22127.25") << QChar(u'.') << true << -7.25;
    QTest::newRow("words") << "n/a" << QChar(u'.') << false << 0.0;
    // DR and S mark debits, CR and H credits, whether spaced or joined to the figure.
    QTest::newRow("DR after") << "4.50 DR" << QChar(u'.') << true << -4.5;
    QTest::newRow("CR after") << "20.00 CR" << QChar(u'.') << true << 20.0;
    QTest::newRow("Dr joined") << "4.50Dr" << QChar(u'.') << true << -4.5;
    QTest::newRow("S after") << "950,00 S" << QChar(u',') << true << -950.0;
    QTest::newRow("H after") << "2.500,00 H" << QChar(u',') << true << 2500.0;
    QTest::newRow("currency and mark") << "EUR 24,00 S" << QChar(u',') << true << -24.0;
    // A mark applies to the figure as written: "-5.00 DR", a debit of a negative figure, reads as
    // +5.
    QTest::newRow("mark on a negative figure") << "-5.00 DR" << QChar(u'.') << true << 5.0;
    QTest::newRow("trailing plus") << "7.25+" << QChar(u'.') << true << 7.25;
    QTest::newRow("USD before") << "USD -3.00" << QChar(u'.') << true << -3.0;
    // Letters are accepted only as a debit or credit mark or a currency, and at most one mark.
    QTest::newRow("other letters") << "7.00 XY" << QChar(u'.') << false << 0.0;
    QTest::newRow("a word") << "12.00 paid" << QChar(u'.') << false << 0.0;
    QTest::newRow("two marks") << "4.50 DR CR" << QChar(u'.') << false << 0.0;
    QTest::newRow("two signs") << "-4.50-" << QChar(u'.') << false << 0.0;
    // With a point for the decimals, the comma groups "34" and "5" are not groups of three.
    QTest::newRow("bad group") << "12,34,5" << QChar(u'.') << false << 0.0;
}

void TestStatementReaders::readsAmounts()
{
    QFETCH(QString, text);
    QFETCH(QChar, decimal);
    QFETCH(bool, valid);
    QFETCH(double, amount);
    // The read value is compared only when the text is accepted.
    double read = 0;
    QCOMPARE(readAmount(text, decimal, read), valid);
    if (valid)
        QCOMPARE(read, amount);
}

// The column that says debit or credit is named, kept with the profile and
// read by it again; a kept profile reads no other file's frame.
void TestStatementReaders::namesWhatSaysTheSigns()
{
    const StatementFile read = readOrFail(fixture("german_mark_column.csv"));
    // Column 12 holds the marks beside the amounts in column 11, counted from 0.
    QCOMPARE(read.profile.markColumn, 12);
    QCOMPARE(read.profile.amountColumn, 11);
    // The profile read from the file reads it again with the same signs.
    const StatementFile again = readOrFail(fixture("german_mark_column.csv"), &read.profile);
    QCOMPARE(again.statement.rows.size(), std::size_t(3));
    QCOMPARE(again.statement.rows.at(0).amount, -950.0);
    // Without its mark column the same file reads every row as a credit:
    // the column is what gives the signs.
    CsvProfile unmarked = read.profile;
    unmarked.markColumn = -1;
    // Without the mark column, the 950 rent reads as a credit of +950.
    QCOMPARE(readOrFail(fixture("german_mark_column.csv"), &unmarked).statement.rows.at(0).amount, 950.0);
    // A cell that is no mark is a fault of its row.
    QByteArray bytes = "Datum;Name;Betrag;\n02.11.2026;A;1,00;S\n03.11.2026;B;2,00;H\n04.11.2026;C;3,00;X\n";
    CsvProfile byMarks = read.profile;
    // The header line ends with a separator, so its fourth name is empty.
    byMarks.header = {QStringLiteral("Datum"), QStringLiteral("Name"), QStringLiteral("Betrag"), QString()};
    byMarks.dateColumn = 0;
    byMarks.payeeColumn = 1;
    byMarks.amountColumn = 2;
    byMarks.markColumn = 3;
    // -1 stands for no column of that kind.
    byMarks.memoColumn = byMarks.idColumn = -1;
    StatementFile file;
    QString problem;
    QVERIFY2(readStatementBytes(bytes, &byMarks, file, &problem), qPrintable(problem));
    // S and H read; the row marked X is a fault.
    QCOMPARE(file.statement.rows.size(), std::size_t(2));
    QCOMPARE(file.statement.faults.at(0).reason, QStringLiteral("\"X\" says neither debit nor credit."));
}

void TestStatementReaders::worksOutEachFilesOwnFrame()
{
    // Every line not taken is listed with why: the lines before the header,
    // the footer, the balance lines.
    const StatementFile german = readOrFail(fixture("german_bank.csv"));
    // Skipped lines are listed apart from faults, each with its own reason.
    QStringList skipped;
    for (const RowFault& line : german.statement.skipped)
        skipped << QStringLiteral("%1: %2").arg(line.line).arg(line.reason);
    QCOMPARE(skipped, QStringList({QStringLiteral("1: It stands before the header."),
                                   QStringLiteral("2: It stands before the header."),
                                   QStringLiteral("11: It follows the last row.")}));
    // A balance line is skipped, not read as a row and not counted as a fault.
    const StatementFile balances = readOrFail(fixture("balance_rows.csv"));
    QCOMPARE(balances.statement.skipped.size(), std::size_t(2));
    QCOMPARE(balances.statement.skipped.at(0).line, 2);
    QCOMPARE(balances.statement.skipped.at(0).reason, QStringLiteral("It is a balance, no transaction."));

    // The profile kept from a file with a footer reads next month's file
    // without one to its last row, whatever footer it once saw.
    CsvProfile kept = german.profile;
    // A kept footer of three lines meets a file with none. All three rows still read, so the kept
    // count is not cut from the file blindly.
    kept.skipBottom = 3;
    const StatementFile next = readOrFail(fixture("german_bank_no_footer.csv"), &kept);
    QCOMPARE(next.statement.rows.size(), std::size_t(3));
    QCOMPARE(next.statement.rows.back().payee, QStringLiteral("ACME GmbH"));
    QVERIFY(next.statement.skipped.empty());

    // A month without transactions is a statement of none.
    const StatementFile empty = readOrFail(fixture("header_only.csv"));
    // A header without rows is a CSV statement of zero rows, not a refusal.
    QCOMPARE(empty.format, Format::Csv);
    QVERIFY(empty.statement.rows.empty());
    QVERIFY(empty.statement.faults.empty());
}

// An id column is taken only when its cells give each row an id of its own: repeats, empty cells
// or placeholders rule a column out, and -1 means none was taken.
void TestStatementReaders::takesAnIdColumnByWhatItHolds()
{
    // "Creditor ID" repeats and is empty for a card payment: no id column.
    QCOMPARE(readOrFail(fixture("creditor_id.csv")).profile.idColumn, -1);
    // "Kundenreferenz" full of NOTPROVIDED neither.
    QCOMPARE(readOrFail(fixture("german_mark_column.csv")).profile.idColumn, -1);
    // One id per row is.
    QCOMPARE(readOrFail(fixture("utf8_bom.csv")).profile.idColumn, 3);
}

void TestStatementReaders::saysWhenNothingGivesTheSigns_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("said");
    // Purchases on card.csv are above zero and nothing in the file gives the signs, so the reader
    // says so.
    QTest::newRow("card, purchases above zero") << fixture("card.csv") << true;
    // A type column, marks, debit and credit columns or mixed signs give the signs, and nothing is
    // said.
    QTest::newRow("card with a type column") << fixture("card_type.csv") << false;
    QTest::newRow("marks beside the amounts") << fixture("uk_card_marks.csv") << false;
    QTest::newRow("checking account") << fixture("checking.csv") << false;
    QTest::newRow("debit and credit columns") << fixture("chargeback.csv") << false;
    // Balances above zero are skipped lines, so they do not tip the count.
    QTest::newRow("balances above zero are no rows") << fixture("balance_rows.csv") << false;
}

void TestStatementReaders::saysWhenNothingGivesTheSigns()
{
    QFETCH(QString, file);
    QFETCH(bool, said);
    QCOMPARE(readOrFail(file).questions.mostAboveZero, said);
}

void TestStatementReaders::refusesAmountsAPersonCouldNotType()
{
    const StatementFile read = readOrFail(fixture("beyond_bound.csv"));
    QStringList faults;
    for (const RowFault& fault : read.statement.faults)
        faults << QStringLiteral("%1: %2").arg(fault.line).arg(fault.reason);
    QCOMPARE(faults.size(), 2);
    // Only the start of the reason is fixed; what follows "999" is not checked.
    QVERIFY2(faults.at(0).startsWith(QStringLiteral("2: \"-99999999999999999999999999999.00\" is beyond the largest "
                                                    "amount, 999")),
             qPrintable(faults.at(0)));
    // -1.005 has three decimals.
    QCOMPARE(faults.at(1), QStringLiteral("3: \"-1.005\" has more than two decimals."));
    // The shared check every reader calls.
    QVERIFY(amountFault(12.34).isEmpty());
    // Twelve whole digits and two decimals is the largest accepted amount.
    QVERIFY(amountFault(-999999999999.99).isEmpty());
    // 1e12 has thirteen whole digits.
    QVERIFY(!amountFault(1e12).isEmpty());
    QVERIFY(!amountFault(std::numeric_limits<double>::infinity()).isEmpty());
    QVERIFY(!amountFault(std::nan("")).isEmpty());
    // 0.125 has three decimals.
    QVERIFY(!amountFault(0.125).isEmpty());
}

// One "line: reason" text per fault, in the statement's order.
QStringList faultsOf(const Statement::Statement& statement)
{
    QStringList faults;
    for (const RowFault& fault : statement.faults)
        faults << QStringLiteral("%1: %2").arg(fault.line).arg(fault.reason);
    return faults;
}

// An empty array when the fixture cannot be opened, so a missing file shows up as a failed read in
// the slot that uses it.
QByteArray fixtureBytes(const char* name)
{
    QFile file(fixture(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

namespace {

// The machine's zone for one scope.
class MachineZone
{
public:
    // Keeps TZ and whether it was set at all, then sets the zone. tzset makes the C library read
    // TZ again.
    explicit MachineZone(const char* zone) : itsBefore(qgetenv("TZ")), itsHad(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    // An unset TZ is unset again rather than set to empty, so later slots run in the machine's own
    // zone.
    ~MachineZone()
    {
        if (itsHad)
            qputenv("TZ", itsBefore);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    QByteArray itsBefore;
    bool itsHad;
};

} // namespace

void TestStatementReaders::readsOfxDatesAsWritten()
{
    // Times near midnight in four zones: the day is the one the bank wrote,
    // whatever the zone of the machine reading it.
    const QList<QDate> written = {QDate(2026, 10, 31), QDate(2026, 11, 1), QDate(2026, 11, 30), QDate(2026, 12, 1)};
    // The zones run from behind UTC to fourteen hours ahead, so a time near midnight falls on
    // another day in some of them if it is converted.
    for (const char* zone : {"America/Los_Angeles", "Europe/Berlin", "Asia/Tokyo", "Pacific/Kiritimati", "UTC"}) {
        // Scoped to the iteration: each zone holds for one read only.
        const MachineZone machine(zone);
        const StatementFile file = readOrFail(fixture("midnight.ofx"));
        QList<QDate> read;
        for (const Row& row : file.statement.rows)
            read << row.date;
        QVERIFY2(read == written, zone);
    }
}

void TestStatementReaders::refusesImpossibleOfxRows()
{
    const StatementFile file = readOrFail(fixture("impossible.ofx"));
    QCOMPARE(file.statement.rows.size(), std::size_t(1));
    QCOMPARE(describe(file.statement.rows.at(0)), QStringLiteral("2026-11-02 -4.00 GOOD COFFEE"));
    // 1e309 lies beyond a double and nan is no number; 31 February, month 13, all zeros, a year
    // alone and a letter are no dates.
    QCOMPARE(faultsOf(file.statement), QStringList({QStringLiteral("2: \"1e309\" is no amount."),
                                                    QStringLiteral("3: \"nan\" is no amount."),
                                                    QStringLiteral("4: \"20260231\" is no date."),
                                                    QStringLiteral("5: \"20261305\" is no date."),
                                                    QStringLiteral("6: \"00000000\" is no date."),
                                                    QStringLiteral("7: \"2026\" is no date."),
                                                    QStringLiteral("8: \"x\" is no date.")}));
}

void TestStatementReaders::refusesCutDownloads_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("problem");
    // Each refusal ends this way; only that ending is compared.
    const QString cut = QStringLiteral("the file is cut short. Download it again.");
    QTest::newRow("OFX ending inside a transaction's amount") << fixtureBytes("cut.ofx") << cut;
    const QByteArray whole = fixtureBytes("statement_102.ofx");
    // The search starts at byte 800, so the cut falls before a later transaction rather than the
    // first one.
    QTest::newRow("OFX ending between transactions") << whole.left(whole.indexOf("<STMTTRN>", 800)) << cut;
    // A file missing only its final closing tag also counts as cut.
    QTest::newRow("OFX without its last closing tag") << whole.left(whole.lastIndexOf("</OFX>")) << cut;
    const QByteArray camt = fixtureBytes("camt053.xml");
    // `<Amt Ccy="EUR">` is 15 characters, so +17 keeps "12" of the amount 120: the file ends
    // inside an entry's amount.
    QTest::newRow("CAMT.053 ending inside an entry") << camt.left(camt.indexOf("<Amt Ccy=\"EUR\">120") + 17) << cut;
}

void TestStatementReaders::refusesCutDownloads()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, problem);
    StatementFile file;
    QString why;
    QVERIFY(!readStatementBytes(bytes, nullptr, file, &why));
    QVERIFY2(why.endsWith(problem), qPrintable(why));
}

void TestStatementReaders::readsTheLastQifRecord()
{
    // A record ends at the end of the file too, without its ^.
    const StatementFile open = readOrFail(fixture("no_last_caret.qif"));
    // The last record still reads without its closing ^.
    QCOMPARE(open.statement.rows.size(), std::size_t(2));
    QCOMPARE(describe(open.statement.rows.at(1)), QStringLiteral("2026-11-15 3100.00 Employer Payroll"));
    QVERIFY(open.statement.faults.empty());

    // One that stops inside its amount was cut there: listed, not read.
    StatementFile cut;
    QString problem;
    QVERIFY(readStatementBytes("!Type:Bank\nD11/01/2026\nT-1,200.00\nPLandlord\n^\nD11/15/2026\nT25", nullptr, cut,
                               &problem));
    QCOMPARE(cut.statement.rows.size(), std::size_t(1));
    QCOMPARE(faultsOf(cut.statement),
             QStringList(QStringLiteral("6: The file ends inside this transaction: it is cut short.")));
}

void TestStatementReaders::boundsOfxBeforeLibofx_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("problem");
    const QByteArray nested = ofx_samples::nested();
    // The nested sample has to be that large, or the depth bound might never be reached.
    QVERIFY(nested.size() > 550000);
    QTest::newRow("50,000 nested aggregates") << nested
                                              << QStringLiteral("Its tags are nested more than 32 deep: this is no "
                                                                "statement.");
    // A tag name of 1 << 20 = 1,048,576 characters.
    QTest::newRow("a tag of 1 MB") << ofx_samples::statement('<' + QByteArray(1 << 20, 'A') + ">1")
                                   << QStringLiteral("It holds a tag of more than 64 characters: this is no statement.");
    QTest::newRow("a text of 1 MB") << ofx_samples::statement("<STMTTRN><NAME>" + QByteArray(1 << 20, 'A') + "</STMTTRN>")
                                    << QStringLiteral("It holds a text of more than 4096 characters: this is no "
                                                      "statement.");
    // One transaction more than mostOfxTransactions.
    const QByteArray many = ofx_samples::payments(mostOfxTransactions + 1);
    QTest::newRow("20,001 transactions") << many
                                         << QStringLiteral("It holds more than 20000 transactions; an OFX statement "
                                                           "holds at most 20000.");
}

void TestStatementReaders::boundsOfxBeforeLibofx()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, problem);
    StatementFile file;
    QString why;
    // Each of these files is refused as a whole with the exact reason.
    QVERIFY(!readStatementBytes(bytes, nullptr, file, &why));
    QCOMPARE(why, problem);
}

void TestStatementReaders::splitsCamtBatches()
{
    // One line: each fault names its entry, not the line.
    const StatementFile file = readOrFail(fixture("camt_batch.xml"));
    QStringList rows;
    for (const Row& row : file.statement.rows)
        rows << describe(row) + u' ' + row.memo + u' ' + row.bankId;
    // The first batch's parts, 100 + 30 + 15, add up to its entry, so each becomes a row with the
    // entry's id followed by its number.
    QCOMPARE(rows, QStringList({QStringLiteral("2026-11-05 -100.00 Vermieter Krause Garage November B2026110501/1"),
                                QStringLiteral("2026-11-05 -30.00 Sportverein  B2026110501/2"),
                                QStringLiteral("2026-11-05 -15.00 Zeitungsverlag  B2026110501/3"),
                                QStringLiteral("2026-11-06 -212.40 Batch of 4 transactions SEPA-Sammellastschrift "
                                               "B2026110602")}));
    // The fault's place counts entries, since the file is one line. The four-part batch stays one
    // row.
    QCOMPARE(faultsOf(file.statement), QStringList(QStringLiteral("3: \"12,5x\" is no amount.")));

    // Amounts that do not add up to the entry's: the batch as one row.
    QByteArray uneven = fixtureBytes("camt_batch.xml");
    // 30 becomes 31, and the parts add to 146 against the entry's 145, so the batch is kept as one
    // row of 145.
    uneven.replace("<Amt Ccy=\"EUR\">30.00</Amt>", "<Amt Ccy=\"EUR\">31.00</Amt>");
    StatementFile read;
    QString problem;
    QVERIFY2(readStatementBytes(uneven, nullptr, read, &problem), qPrintable(problem));
    QCOMPARE(describe(read.statement.rows.at(0)), QStringLiteral("2026-11-05 -145.00 Batch of 3 transactions"));
}

void TestStatementReaders::namesTheLineOfABadByte()
{
    QByteArray camt = fixtureBytes("camt053.xml");
    const qsizetype sixth = camt.indexOf("<Id>2026-11-30</Id>");
    QVERIFY(sixth > 0);
    camt.insert(sixth + 4, "\xff");
    StatementFile file;
    QString problem;
    // One bad byte refuses the whole CAMT file, naming the line, where a CSV loses only that line.
    QVERIFY(!readStatementBytes(camt, nullptr, file, &problem));
    QCOMPARE(problem, QStringLiteral("Line 6: It holds bytes that are no UTF-8 text."));
}

void TestStatementReaders::sweepsCopiesKilledImportsLeft()
{
    QTemporaryDir dir;
    // A process that has ended, and one that runs: this one.
    QProcess ended;
    // true ends at once, so its process id names a process that has ended; 999999 stands in if no
    // id was reported.
    ended.start(QStringLiteral("true"), {});
    QVERIFY(ended.waitForFinished());
    const qint64 gone = ended.processId() > 0 ? ended.processId() : 999999;
    // Each file starts like an OFX download and gets the given change time.
    const auto make = [&dir](const QString& name, const QDateTime& when) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("OFXHEADER:100\n");
        QVERIFY(file.flush());
        QVERIFY(file.setFileTime(when, QFileDevice::FileModificationTime));
    };
    // An hour ago, old enough for a killed import's leftovers.
    const QDateTime killed = QDateTime::currentDateTime().addSecs(-3600);
    const QString deadCopy = QStringLiteral("zqb-statement-%1-AbC123.ofx").arg(gone);
    const QString liveCopy = QStringLiteral("zqb-statement-%1-XyZ789.ofx").arg(QCoreApplication::applicationPid());
    make(deadCopy, killed);
    // Made 40 ms after the dead copy, so it is taken as that copy's companion.
    make(QStringLiteral("libofxtmpQ1w2E3"), killed.addMSecs(40));   // libofx's copy of the dead one
    make(liveCopy, killed);
    // Two days earlier than the dead copy, so not its companion; it stays.
    make(QStringLiteral("libofxtmpR4t5Y6"), killed.addDays(-2));    // another program's, long before
    make(QStringLiteral("zqb-statement-notes.txt"), killed);        // no copy's name
    // Only two go: the dead process's copy and its companion. The running process's copy, the old
    // file and the file with another name stay.
    QCOMPARE(sweepStatementCopies(dir.path()), 2);
    QStringList left = QDir(dir.path()).entryList(QDir::Files);
    left.sort();
    QCOMPARE(left, QStringList({QStringLiteral("libofxtmpR4t5Y6"), liveCopy,
                                QStringLiteral("zqb-statement-notes.txt")}));
}

// OFX, CAMT.053 and QIF take amounts by the same rule as CSV: twelve whole
// digits and two decimals, as a person may type, or the row is a fault.
void TestStatementReaders::boundsEveryBanksAmounts_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("why");
    // A QIF of one bank transaction with the given amount.
    const auto qif = [](const char* amount) {
        return QByteArray("!Type:Bank\nD11/05/2026\nT") + amount + "\nPShop\n^\n";
    };
    // An OFX with one debit transaction of the given amount.
    const auto ofx = [](const char* amount) {
        return ofx_samples::statement(QByteArray("<STMTTRN><TRNTYPE>DEBIT<DTPOSTED>20261105<TRNAMT>") + amount
                                      + "<FITID>1<NAME>SHOP</STMTTRN>\n");
    };
    // A minimal CAMT.053 with one booked debit entry of the given amount.
    const auto camt = [](const char* amount) {
        return QByteArray("<?xml version=\"1.0\"?><Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:camt.053.001.02\">"
                          "<BkToCstmrStmt><Stmt><Ntry><Amt Ccy=\"EUR\">")
               + amount
               + "</Amt><CdtDbtInd>DBIT</CdtDbtInd><Sts>BOOK</Sts><BookgDt><Dt>2026-11-05</Dt></BookgDt></Ntry>"
                 "</Stmt></BkToCstmrStmt></Document>\n";
    };
    QTest::newRow("QIF three decimals") << qif("-1.225") << "more than two decimals";
    // Thirteen whole digits.
    QTest::newRow("QIF beyond") << qif("-1000000000000.00") << "beyond the largest amount";
    QTest::newRow("OFX three decimals") << ofx("-1.225") << "more than two decimals";
    QTest::newRow("OFX beyond") << ofx("-99999999999999999999999999999.00") << "beyond the largest amount";
    QTest::newRow("CAMT three decimals") << camt("1.225") << "more than two decimals";
    QTest::newRow("CAMT beyond") << camt("1000000000000.00") << "beyond the largest amount";
}

void TestStatementReaders::boundsEveryBanksAmounts()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, why);
    StatementFile file;
    QString problem;
    // The file reads; only its row is refused, as a single fault that says why.
    QVERIFY2(readStatementBytes(bytes, nullptr, file, &problem), qPrintable(problem));
    QCOMPARE(file.statement.rows.size(), std::size_t(0));
    const QStringList faults = faultsOf(file.statement);
    QCOMPARE(faults.size(), 1);
    QVERIFY2(faults[0].contains(why), qPrintable(faults[0]));
}

QTEST_GUILESS_MAIN(TestStatementReaders)
#include "test_statement_readers.moc"
