// Record types and record files: ownership of the parts, and a record file
// that reads back exactly what was saved, or nothing when it is damaged.
#include <QtTest>

#include "zelto_lib.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <string>

namespace {

// Compares the stored bytes rather than using ==, so a NaN matches itself and -0.0 does not match
// 0.0. The negative-zero income in richRecord depends on this to show that the sign survives a
// save and open.
bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool sameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Checks all six fields. Date stores out-of-range values as given, so parts such as month 13 or
// hour 25 must come back exactly as they were, not normalised.
bool sameDate(const Date& a, const Date& b)
{
    return a.getYear() == b.getYear() && a.getMonth() == b.getMonth() && a.getDay() == b.getDay()
           && a.getHour() == b.getHour() && a.getMinute() == b.getMinute()
           && a.getSecond() == b.getSecond();
}

// Used for every kind that carries the amount-holder fields. Both the double and the long field
// are compared whatever the form text says, so a record with both set, like savings[0] in
// richRecord, must keep both through a round trip.
template <class Holder>
bool sameAmounts(const Holder& a, const Holder& b)
{
    return a.getAmountType() == b.getAmountType() && sameBits(a.getAmount(), b.getAmount())
           && a.getLAmount() == b.getLAmount() && a.getHasAPR() == b.getHasAPR()
           && sameBits(a.getAPR(), b.getAPR());
}

// Each overload checks every getter its kind exposes, including the stored net amounts. A reader
// that recomputed nets on open instead of restoring them would fail on the stale nets richRecord
// sets up.
bool same(const Income& a, const Income& b)
{
    return sameAmounts(a, b) && a.getName() == b.getName() && a.getNature() == b.getNature()
           && a.getIsTaxable() == b.getIsTaxable() && sameBits(a.getTax(), b.getTax())
           && sameDate(a.getReceivedDate(), b.getReceivedDate())
           && sameBits(a.getNetAmount(), b.getNetAmount()) && a.getNetLAmount() == b.getNetLAmount()
           && a.getAdditionalInfo() == b.getAdditionalInfo() && a.getIDCode() == b.getIDCode()
           && a.getTabIndex() == b.getTabIndex();
}

bool same(const Debt& a, const Debt& b)
{
    return sameAmounts(a, b) && a.getPriorityLevel() == b.getPriorityLevel()
           && a.getName() == b.getName() && sameBits(a.getPenalty(), b.getPenalty())
           && sameDate(a.getDueDate(), b.getDueDate())
           && a.getAdditionalInfo() == b.getAdditionalInfo() && a.getIDCode() == b.getIDCode()
           && a.getNumberOfMonths() == b.getNumberOfMonths() && a.getTabIndex() == b.getTabIndex()
           && sameBits(a.getNetAmount(), b.getNetAmount()) && a.getNetLAmount() == b.getNetLAmount();
}

bool same(const Expense& a, const Expense& b)
{
    return sameAmounts(a, b) && a.getPriorityLevel() == b.getPriorityLevel()
           && a.getName() == b.getName() && sameBits(a.getPenalty(), b.getPenalty())
           && sameDate(a.getDueDate(), b.getDueDate())
           && sameBits(a.getNetAmount(), b.getNetAmount()) && a.getNetLAmount() == b.getNetLAmount()
           && a.getAdditionalInfo() == b.getAdditionalInfo() && a.getIDCode() == b.getIDCode()
           && a.getTabIndex() == b.getTabIndex();
}

bool same(const Savings& a, const Savings& b)
{
    return sameAmounts(a, b) && a.getName() == b.getName() && a.getNature() == b.getNature()
           && a.getIDCode() == b.getIDCode() && a.getDescription() == b.getDescription()
           && sameDate(a.getDate(), b.getDate());
}

// Items has no amount-holder fields, so sameAmounts is not used here. The price is still compared
// by bits, so an infinite price must read back as infinity.
bool same(const Items& a, const Items& b)
{
    return a.getName() == b.getName() && sameBits(a.getPrice(), b.getPrice())
           && a.getNumber() == b.getNumber() && a.getItemID() == b.getItemID()
           && a.getIDCode() == b.getIDCode();
}

// The dealt-with flag is part of the comparison, so the true flag set on reminders[0] in
// richRecord must survive the file.
bool same(const Reminder& a, const Reminder& b)
{
    return sameDate(a.getDueDate(), b.getDueDate()) && a.getMessage() == b.getMessage()
           && a.getSubject() == b.getSubject() && a.getPriority() == b.getPriority()
           && a.getIDCode() == b.getIDCode()
           && a.getIsReminderDealtWith() == b.getIsReminderDealtWith();
}

// Works for any list type offering size() and operator[]. Entries are compared position by
// position, so a reader that kept the right entries in another order would still fail.
template <class List>
bool sameList(const List& a, const List& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!same(a[i], b[i]))
            return false;
    }
    return true;
}

// The file name is compared too. A record opened from a path therefore matches only a record built
// with that same path.
bool sameRecord(const FiscalRecord& a, const FiscalRecord& b)
{
    return a.getFileName() == b.getFileName() && a.getUserName() == b.getUserName()
           && sameList(a.getIncome(), b.getIncome()) && sameList(a.getDebt(), b.getDebt())
           && sameList(a.getExpenses(), b.getExpenses())
           && sameList(a.getSavings(), b.getSavings()) && sameList(a.getItems(), b.getItems())
           && sameList(a.getReminders(), b.getReminders());
}

// Describes the result openFiscalRecord is expected to give on every failure below: the requested
// name kept, an empty user name and all six lists empty, with no partly read data.
bool isBareRecord(const FiscalRecord& record, const std::string& fileName)
{
    return record.getFileName() == fileName && record.getUserName().empty()
           && record.getIncome().empty() && record.getDebt().empty()
           && record.getExpenses().empty() && record.getSavings().empty()
           && record.getItems().empty() && record.getReminders().empty();
}

// A record with every kind of entry and awkward values: long and double
// forms, fractions that decimal text would round, texts holding separators,
// newlines, NULs, Latin-1 bytes and UTF-8 of every length.
FiscalRecord richRecord(const std::string& fileName)
{
    // The NUL is added as a separate one-character string, because a NUL inside a literal passed
    // as const char* would end the text at that point.
    const std::string awkward = std::string("line1\nline2:\t\"x\"\xe9\xff", 16) + std::string(1, '\0') + "end"
                                + "\xc3\xa9\xd0\x9c\xe2\x82\xac\xe6\x9d\xb1\xf0\x9f\x99\x82";   // éМ€東🙂
    IncomeList incomes;
    addIncome("pay", 0.1, true, 0.3f, Date(2011, 1, 31, 0, 0, 0), SALARY, 17.3f, awkward, 2,
              incomes);
    // This date holds year -4, month 13, day 0, hour 25, minute 61 and second -1, and the tab
    // index is -3. All are stored unchecked, so the file format has to carry negative and
    // out-of-calendar numbers.
    addLIncome(awkward, 2147483647L, false, -1.5f, Date(-4, 13, 0, 25, 61, -1), IOU, 0.0f, "",
               -3, incomes);
    incomes[0].setTax(99.0f);            // a stale net must survive too
    incomes[0].setIsTaxable(false);
    // 4.9e-324 is the smallest positive subnormal double. A text form that flushed subnormals or
    // printed too few digits would read it back as zero.
    addIncome("tiny", 4.9e-324, false, 0.0f, Date(2011, 2, 1, 0, 0, 0), DIP, 0.0f, "", 0,
              incomes);
    // std::signbit on the reopened amount checks this value, because -0.0 == 0.0 would hide a lost
    // sign.
    addIncome("negative zero", -0.0, false, 0.0f, Date(2011, 2, 1, 0, 0, 0), OTHER, 1e-7f, "",
              0, incomes);
    // The ID code is changed after the entry is added, so a negative value has to be written and
    // parsed back.
    incomes[3].setIDCode(-7);

    DebtList debts;
    addDebt("car", 1234.5678, true, 12.345f, MEDIUM, Date(2011, 5, 6, 0, 0, 0), "info", 0, 1,
            debts);
    addLDebt("house", 3000000L, true, 3.3f, NONE, Date(2012, 1, 1, 0, 0, 0), awkward, 360, 0,
             debts);
    // 2.0 / 3.0 has no finite decimal form, so any rounded text would break the bitwise
    // comparison.
    debts[1].setPenalty(2.0 / 3.0);

    ExpenseList expenses;
    addExpense("rent", 1.0 / 3.0, LOW, 0.7, Date(2011, 4, 1, 0, 0, 0), "", 5, expenses);
    // The minimum 32-bit value is written as -2147483647L - 1 because the literal 2147483648 does
    // not fit a 32-bit long before it is negated.
    addLExpense("tax", -2147483647L - 1, HIGH, -0.25, Date(2011, 4, 1, 0, 0, 0), "", 5,
                expenses);
    expenses[0].setPenalty(5.0);   // stale net

    SavingsList savings;
    // 1e15 + 0.5 needs 17 significant digits, so it shows whether the double form is written
    // without rounding.
    addSavings("bank", 1e15 + 0.5, 2.75f, BANK, Date(2010, 12, 31, 0, 0, 0), awkward, savings);
    addLSavings("stock", 1000001L, 0.1f, STOCK, Date(2010, 1, 1, 0, 0, 0), "", savings);
    savings[0].setLAmount(12);   // both fields set: the form text tells which counts
    savings[0].setAmountType("double");
    // Savings constructors set hasAPR to true, so this clears it afterwards to check that a false
    // flag is saved too.
    savings[1].setHasAPR(false);

    ItemList items;
    // Holds an empty name, a negative count and the awkward text as item ID.
    addItem("", 49.99, -4, awkward, items);
    addItem("lamp", std::numeric_limits<double>::infinity(), 0, "", items);

    ReminderList reminders;
    // The message ends in a newline, so a reader that split on lines instead of honouring the
    // length prefix would misread it.
    addReminder(Date(2011, 6, 1, 9, 30, 59), "subject", "message\n", LOW, reminders);
    addReminder(Date(2011, 6, 2, 0, 0, 0), "", "", NONE, reminders);
    reminders[0].setIsReminderDealtWith(true);

    // The awkward text is also used as the user name, so the header texts get the same hard bytes
    // as the entries.
    return FiscalRecord(fileName, awkward, incomes, debts, expenses, savings, items, reminders);
}

std::string readAll(const std::string& path)
{
    // Binary mode keeps the bytes free of newline translation. A missing file gives an empty
    // string.
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void writeAll(const std::string& path, const std::string& text)
{
    // The trunc flag matters in the truncation loop: each shorter cut must fully replace the
    // longer one written before it.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(text.data(), std::streamsize(text.size()));
}

} // namespace

class TestLibRecords : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void createdRecordIsEmpty();
    void listSettersReplace();
    void partsAreOwned();

    void saveThenOpenReproducesEveryField();
    void saveReplacesTheFile();
    void openedRecordKeepsTheNameItWasOpenedUnder();
    void missingFileGivesBareRecord();
    void unwritableFileIsNotWritten();
    void truncatedFileGivesBareRecord();
    void damagedFile_data();
    void damagedFile();

private:
    // Every file the tests write lives under this directory, which is removed with the object. The
    // path helper joins a bare name onto it.
    QTemporaryDir itsDir;
    std::string path(const char* name) const { return itsDir.filePath(name).toStdString(); }
};

void TestLibRecords::initTestCase()
{
    // Stops the run early, since every later test writes under this directory.
    QVERIFY(itsDir.isValid());
}

void TestLibRecords::createdRecordIsEmpty()
{
    // A freshly created record is expected to have an empty file name as well as empty lists.
    QVERIFY(isBareRecord(createFiscalRecord(), ""));
}

// Fills each list through its setter and compares the result with the source. It then shows that
// setting one list replaces it whole, while the other lists, such as the two reminders, stay as
// they were.
void TestLibRecords::listSettersReplace()
{
    const FiscalRecord rich = richRecord("r");
    FiscalRecord record = createFiscalRecord();
    record.setIncome(rich.getIncome());
    record.setDebt(rich.getDebt());
    record.setExpenses(rich.getExpenses());
    record.setSavings(rich.getSavings());
    record.setItems(rich.getItems());
    record.setReminders(rich.getReminders());
    record.setFileName("r");
    record.setUserName(rich.getUserName());
    QVERIFY(sameRecord(record, rich));

    ItemList one;
    addItem("only", 1.0, 1, "", one);
    record.setItems(one);
    QCOMPARE(record.getItems().size(), std::size_t(1));
    QCOMPARE(record.getItems()[0].getName(), std::string("only"));
    QCOMPARE(record.getReminders().size(), std::size_t(2));
}

// Releasing a part twice or not at all shows up under the sanitizer build.
void TestLibRecords::partsAreOwned()
{
    {
        // The year is handed raw pointers, and the test never deletes them. Passing the start date
        // back to its own setter must not release it, while handing over a new one must release
        // the old.
        FiscalYear year(new Date(2011, 1, 1, 0, 0, 0), new Date(2011, 12, 31, 0, 0, 0),
                        new Balance(100.0, new Date(2011, 1, 1, 0, 0, 0)), true);
        // The constructor takes no end-of-year balance, so it starts as null until set.
        QVERIFY(year.getEndOfYearBalance() == nullptr);
        year.setEndOfYearBalance(new Balance(250.5, new Date(2011, 12, 31, 0, 0, 0)));
        QCOMPARE(year.getEndOfYearBalance()->getBalance(), 250.5);
        QCOMPARE(year.getStartOfYearBalance()->getDate()->getMonth(), 1);
        year.setStartDate(year.getStartDate());   // handing back the held part keeps it
        QCOMPARE(year.getStartDate()->getYear(), 2011);
        year.setStartDate(new Date(2010, 7, 1, 0, 0, 0));
        QCOMPARE(year.getStartDate()->getYear(), 2010);
        // Null is accepted as an end date and reads back as null.
        year.setEndDate(nullptr);
        QVERIFY(year.getEndDate() == nullptr);
        QVERIFY(year.getIsFirstYear());
        year.setIsFirstYear(false);
        QVERIFY(!year.getIsFirstYear());
    }
    {
        // A balance with a null date is accepted.
        Indicator indicator(new Balance(-5.0, nullptr), RED);
        QCOMPARE(indicator.getStatus(), RED);
        QCOMPARE(indicator.getBalance()->getBalance(), -5.0);
        // Handing back the held balance must keep it alive: the following calls still dereference
        // getBalance().
        indicator.setBalance(indicator.getBalance());
        indicator.setBalance(new Balance(7.0, new Date(2011, 1, 1, 0, 0, 0)));
        indicator.getBalance()->setBalance(8.0);
        QCOMPARE(indicator.getBalance()->getBalance(), 8.0);
        indicator.setStatus(BLACK);
        // Compared as int because BLACK is expected to be the first enumerator, 0.
        QCOMPARE(int(indicator.getStatus()), 0);
    }
}

void TestLibRecords::saveThenOpenReproducesEveryField()
{
    const std::string file = path("rich.rec");
    const FiscalRecord rich = richRecord(file);
    // Saves under the path stored in the record, then reopens from that path and expects every
    // field back bit for bit.
    saveFiscalRecord(rich);
    const FiscalRecord opened = openFiscalRecord(file.c_str());
    QVERIFY(sameRecord(opened, rich));
    QVERIFY(std::isinf(opened.getItems()[1].getPrice()));
    QVERIFY(std::signbit(opened.getIncome()[3].getAmount()));
    // Income 0 had its tax and taxable flag changed after it was added, so this net is the one
    // computed at add time. The file must restore it rather than derive it again.
    QCOMPARE(opened.getIncome()[0].getNetAmount(), rich.getIncome()[0].getNetAmount());
    // 1/3 + 0.7 is the net from the original penalty. The later setPenalty(5.0) did not change it,
    // and the file keeps it that way.
    QCOMPARE(opened.getExpenses()[0].getNetAmount(), 1.0 / 3.0 + 0.7);   // stale net kept
}

void TestLibRecords::saveReplacesTheFile()
{
    const std::string file = path("replace.rec");
    // The rich file is written first, so the small save must replace it entirely. Left-over tail
    // bytes would make the reopen fail, because the damaged-file rows expect trailing bytes to
    // give a bare record.
    saveFiscalRecord(richRecord(file));
    FiscalRecord small = createFiscalRecord();
    small.setFileName(file);
    small.setUserName("me");
    saveFiscalRecord(small);
    const FiscalRecord opened = openFiscalRecord(file.c_str());
    QVERIFY(sameRecord(opened, small));
}

void TestLibRecords::openedRecordKeepsTheNameItWasOpenedUnder()
{
    const std::string original = path("original.rec");
    const std::string copy = path("copy.rec");
    saveFiscalRecord(richRecord(original));
    QVERIFY(QFile::copy(QString::fromStdString(original), QString::fromStdString(copy)));
    // The copy's contents still hold the original path as their name, yet the opened record must
    // report the path it was opened from.
    const FiscalRecord opened = openFiscalRecord(copy.c_str());
    QCOMPARE(opened.getFileName(), copy);
    // The entry count shows that the contents were read and that this is not a bare record
    // carrying the copy's name.
    QCOMPARE(opened.getIncome().size(), richRecord(original).getIncome().size());
}

void TestLibRecords::missingFileGivesBareRecord()
{
    const std::string file = path("missing.rec");
    // A missing file, a null path and a directory each give a bare record named after what was
    // asked for, or an empty name for null.
    QVERIFY(isBareRecord(openFiscalRecord(file.c_str()), file));
    QVERIFY(isBareRecord(openFiscalRecord(nullptr), ""));
    QVERIFY(isBareRecord(openFiscalRecord(itsDir.path().toUtf8().constData()),
                         itsDir.path().toStdString()));
}

void TestLibRecords::unwritableFileIsNotWritten()
{
    const std::string file = path("no/such/folder/x.rec");
    // The folder does not exist, so the save has nowhere to write. The test expects the save to
    // return without creating the file.
    saveFiscalRecord(richRecord(file));
    QVERIFY(!QFile::exists(QString::fromStdString(file)));
}

void TestLibRecords::truncatedFileGivesBareRecord()
{
    const std::string full = path("full.rec");
    saveFiscalRecord(richRecord(full));
    const std::string text = readAll(full);
    // Makes sure the loop below covers a file of real size.
    QVERIFY(text.size() > 100);
    const std::string cut = path("cut.rec");
    // Every strict prefix of a valid file, including the empty one, must be rejected whole. The
    // loop stops one byte short, because the full text is valid.
    for (std::size_t length = 0; length < text.size(); ++length) {
        writeAll(cut, text.substr(0, length));
        QVERIFY2(isBareRecord(openFiscalRecord(cut.c_str()), cut),
                 qPrintable(QString("cut at %1").arg(length)));
    }
}

void TestLibRecords::damagedFile_data()
{
    QTest::addColumn<QByteArray>("body");   // after the header and the two names
    QTest::addColumn<bool>("readable");

    // A reminder block: six date fields, then message and subject as length:text. In the rows, the
    // three numbers after it start with the priority, where 2 reads as LOW, and end with the
    // dealt-with flag, as the checks in damagedFile show.
    const QByteArray reminder = "2011\n6\n1\n9\n30\n0\n1:m\n1:s\n";
    // Six zero counts, one per list, with nothing after them.
    const QByteArray noLists = "0\n0\n0\n0\n0\n0\n";
    QTest::newRow("well formed") << QByteArray("0\n0\n0\n0\n0\n1\n" + reminder + "2\n1\n1\n") << true;
    QTest::newRow("priority out of range") << QByteArray("0\n0\n0\n0\n0\n1\n" + reminder + "7\n1\n1\n") << false;
    QTest::newRow("flag out of range") << QByteArray("0\n0\n0\n0\n0\n1\n" + reminder + "2\n1\n2\n") << false;
    // The count fits in an int but far exceeds the entries present, so the reader must fail on
    // running out of data.
    QTest::newRow("count larger than the file") << QByteArray("0\n0\n0\n0\n0\n2147483647\n" + reminder + "2\n1\n1\n") << false;
    // 99999999999 is beyond a 32-bit int and must be refused, not wrapped to a smaller count.
    QTest::newRow("count past int") << QByteArray("99999999999\n0\n0\n0\n0\n0\n") << false;
    QTest::newRow("negative count") << QByteArray("-1\n0\n0\n0\n0\n0\n") << false;
    // A digit run followed by junk on the same line must not be accepted as 2011.
    QTest::newRow("number with junk") << QByteArray("0\n0\n0\n0\n0\n1\n2011x\n6\n1\n9\n30\n0\n1:m\n1:s\n2\n1\n1\n") << false;
    QTest::newRow("date field past int") << QByteArray("0\n0\n0\n0\n0\n1\n3000000000\n6\n1\n9\n30\n0\n1:m\n1:s\n2\n1\n1\n") << false;
    // The declared text length is larger than the rest of the file.
    QTest::newRow("text longer than the file") << QByteArray("0\n0\n0\n0\n0\n1\n2011\n6\n1\n9\n30\n0\n999999999:m\n") << false;
    // A negative text length is refused.
    QTest::newRow("text length not a number") << QByteArray("0\n0\n0\n0\n0\n1\n2011\n6\n1\n9\n30\n0\n-1:m\n1:s\n2\n1\n1\n") << false;
    QTest::newRow("bad hex float") << QByteArray("0\n0\n0\n0\n1\nnope\n1\n") << false;
    // All six lists are complete, but one extra byte follows them.
    QTest::newRow("trailing bytes") << QByteArray(noLists + "x") << false;
    QTest::newRow("missing lists") << QByteArray("0\n0\n0\n") << false;
}

void TestLibRecords::damagedFile()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, readable);
    const std::string file = path("damaged.rec");
    // The header, then the file name and the user name "me" as length:text, with the name's length
    // taken from the actual path, so only the body differs from row to row.
    const std::string text = "ZQB-RECORD 1\n" + std::to_string(file.size()) + ":" + file + "\n2:me\n"
                             + body.toStdString();
    writeAll(file, text);
    const FiscalRecord record = openFiscalRecord(file.c_str());
    if (!readable) {
        // Every unreadable row must give a bare record named after the path, with "me" from the
        // file discarded.
        QVERIFY(isBareRecord(record, file));
        return;
    }
    QCOMPARE(record.getUserName(), std::string("me"));
    const ReminderList reminders = record.getReminders();
    QCOMPARE(reminders.size(), std::size_t(1));
    const Reminder& reminder = reminders[0];
    QCOMPARE(reminder.getSubject(), std::string("s"));
    QCOMPARE(reminder.getMessage(), std::string("m"));
    QCOMPARE(reminder.getPriority(), LOW);
    QVERIFY(reminder.getIsReminderDealtWith());
}

QTEST_APPLESS_MAIN(TestLibRecords)
#include "test_lib_records.moc"
