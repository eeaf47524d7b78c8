// The budget document on its own, without a window: the writer's bytes,
// the reading rules and the round trip.

#include <QtTest>

#include <QBuffer>
#include <QTemporaryDir>

#include <cfloat>
#include <clocale>
#include <climits>

#include "budget_document.h"
#include "document_samples.h"
#include "document_tree_reader.h"

using namespace samples;
using namespace BudgetDocument;

namespace {

// One entry of each kind, as the format's worked example lays them out.
Contents workedBudget()
{
    // The expected texts in workedDocument follow from these values: income net 810 is 900 less
    // 10%, expense net 875 is 850 plus the 25 penalty, and debt net 56 is 600 × (1 + 0.12 × 12/12)
    // / 12.
    Contents c;
    addIncome("Salary", 900.0, false, 0.0f, Date(2011, 3, 5, 0, 0, 0), SALARY, 10.0f, "", 0, c.iList);
    addDebt("Car loan", 600.0, true, 12.0f, HIGH, Date(2011, 3, 15, 0, 0, 0), "Bank", 12, 0, c.dList);
    addExpense("Rent", 850.0, MEDIUM, 25.0, Date(2011, 3, 20, 0, 0, 0), "Flat & garage", 0, c.eList);
    // An amount with cents shows that a fraction is written in its shortest exact form, 98765.43.
    addSavings("Holiday fund", 98765.43, 3.5f, BANK, Date(2011, 1, 1, 0, 0, 0), "Summer", c.sList);
    addItem("Television", 450.0, 2, "TV-01", c.itList);
    // Only a reminder's date has a time of day, and the document writes it seconds first, then
    // minute, hour, day, month and year.
    addReminder(Date(2011, 3, 25, 9, 30, 0), "Pay rent", "Before noon", HIGH, c.rList);
    return c;
}

const char* const workedDocument =
    "<zqf>\n"
    "    <fiscalRecord>\n"
    "        <income>\n"
    "            <incomeItem>\n"
    "                <dateItem>\n"
    "                    <day>5</day>\n"
    "                    <month>3</month>\n"
    "                    <year>2011</year>\n"
    "                </dateItem>\n"
    "                <nameItem>\n"
    "                    <name>Salary</name>\n"
    "                </nameItem>\n"
    "                <natureItem>\n"
    "                    <nature>SALARY</nature>\n"
    "                </natureItem>\n"
    "                <amountItem>\n"
    "                    <amount>900</amount>\n"
    "                </amountItem>\n"
    "                <taxItem>\n"
    "                    <tax>10</tax>\n"
    "                </taxItem>\n"
    "                <netAmountItem>\n"
    "                    <netAmount>810</netAmount>\n"
    "                </netAmountItem>\n"
    "                <additionalInfoItem>\n"
    "                    <additionalInfo></additionalInfo>\n"
    "                </additionalInfoItem>\n"
    "                <tabIndexItem>\n"
    "                    <tabIndex>0</tabIndex>\n"
    "                </tabIndexItem>\n"
    "                <IDCodeItem>\n"
    "                    <IDCode>1</IDCode>\n"
    "                </IDCodeItem>\n"
    "            </incomeItem>\n"
    "        </income>\n"
    "        <debt>\n"
    "            <debtItem>\n"
    "                <dateItem>\n"
    "                    <day>15</day>\n"
    "                    <month>3</month>\n"
    "                    <year>2011</year>\n"
    "                </dateItem>\n"
    "                <nameItem>\n"
    "                    <name>Car loan</name>\n"
    "                </nameItem>\n"
    "                <priorityLevelItem>\n"
    "                    <priorityLevel>HIGH</priorityLevel>\n"
    "                </priorityLevelItem>\n"
    "                <amountItem>\n"
    "                    <amount>600</amount>\n"
    "                </amountItem>\n"
    "                <APRItem>\n"
    "                    <APR>12</APR>\n"
    "                </APRItem>\n"
    "                <netAmountItem>\n"
    "                    <netAmount>56</netAmount>\n"
    "                </netAmountItem>\n"
    "                <IDCodeItem>\n"
    "                    <IDCode>1</IDCode>\n"
    "                </IDCodeItem>\n"
    "                <additionalInfoItem>\n"
    "                    <additionalInfo>Bank</additionalInfo>\n"
    "                </additionalInfoItem>\n"
    "                <numberOfMonthsItem>\n"
    "                    <numberOfMonths>12</numberOfMonths>\n"
    "                </numberOfMonthsItem>\n"
    "                <tabIndexItem>\n"
    "                    <tabIndex>0</tabIndex>\n"
    "                </tabIndexItem>\n"
    "            </debtItem>\n"
    "        </debt>\n"
    "        <expense>\n"
    "            <expenseItem>\n"
    "                <dateItem>\n"
    "                    <day>20</day>\n"
    "                    <month>3</month>\n"
    "                    <year>2011</year>\n"
    "                </dateItem>\n"
    "                <nameItem>\n"
    "                    <name>Rent</name>\n"
    "                </nameItem>\n"
    "                <priorityLevelItem>\n"
    "                    <priorityLevel>MEDIUM</priorityLevel>\n"
    "                </priorityLevelItem>\n"
    "                <amountItem>\n"
    "                    <amount>850</amount>\n"
    "                </amountItem>\n"
    "                <penaltyItem>\n"
    "                    <penalty>25</penalty>\n"
    "                </penaltyItem>\n"
    "                <netAmountItem>\n"
    "                    <netAmount>875</netAmount>\n"
    "                </netAmountItem>\n"
    "                <IDCodeItem>\n"
    "                    <IDCode>1</IDCode>\n"
    "                </IDCodeItem>\n"
    "                <additionalInfoItem>\n"
    "                    <additionalInfo>Flat &amp; garage</additionalInfo>\n"
    "                </additionalInfoItem>\n"
    "                <tabIndexItem>\n"
    "                    <tabIndex>0</tabIndex>\n"
    "                </tabIndexItem>\n"
    "            </expenseItem>\n"
    "        </expense>\n"
    "        <savings>\n"
    "            <savingsItem>\n"
    "                <nameItem>\n"
    "                    <name>Holiday fund</name>\n"
    "                </nameItem>\n"
    "                <natureItem>\n"
    "                    <nature>BANK</nature>\n"
    "                </natureItem>\n"
    "                <APRItem>\n"
    "                    <APR>3.5</APR>\n"
    "                </APRItem>\n"
    "                <amountItem>\n"
    "                    <amount>98765.43</amount>\n"
    "                </amountItem>\n"
    "                <dateItem>\n"
    "                    <day>1</day>\n"
    "                    <month>1</month>\n"
    "                    <year>2011</year>\n"
    "                </dateItem>\n"
    "                <descriptionItem>\n"
    "                    <description>Summer</description>\n"
    "                </descriptionItem>\n"
    "                <IDCodeItem>\n"
    "                    <IDCode>1</IDCode>\n"
    "                </IDCodeItem>\n"
    "            </savingsItem>\n"
    "        </savings>\n"
    "        <inventory>\n"
    "            <inventoryItem>\n"
    "                <IDCodeItem>\n"
    "                    <IDCode>1</IDCode>\n"
    "                </IDCodeItem>\n"
    "                <itemIDItem>\n"
    "                    <itemID>TV-01</itemID>\n"
    "                </itemIDItem>\n"
    "                <nameItem>\n"
    "                    <name>Television</name>\n"
    "                </nameItem>\n"
    "                <numberItem>\n"
    "                    <number>2</number>\n"
    "                </numberItem>\n"
    "                <priceItem>\n"
    "                    <price>450</price>\n"
    "                </priceItem>\n"
    "            </inventoryItem>\n"
    "        </inventory>\n"
    "        <reminders>\n"
    "            <remindersItem>\n"
    "                <IDCodeItem>\n"
    "                    <IDCode>1</IDCode>\n"
    "                </IDCodeItem>\n"
    "                <dateItem>\n"
    "                    <second>0</second>\n"
    "                    <minute>30</minute>\n"
    "                    <hour>9</hour>\n"
    "                    <day>25</day>\n"
    "                    <month>3</month>\n"
    "                    <year>2011</year>\n"
    "                </dateItem>\n"
    "                <subjectItem>\n"
    "                    <subject>Pay rent</subject>\n"
    "                </subjectItem>\n"
    "                <messageItem>\n"
    "                    <message>Before noon</message>\n"
    "                </messageItem>\n"
    "            </remindersItem>\n"
    "        </reminders>\n"
    "    </fiscalRecord>\n"
    "</zqf>\n";

// All six sections are written even when empty, as self-closing elements: ten lines, each ending
// in a newline.
const char* const emptyDocument =
    "<zqf>\n"
    "    <fiscalRecord>\n"
    "        <income/>\n"
    "        <debt/>\n"
    "        <expense/>\n"
    "        <savings/>\n"
    "        <inventory/>\n"
    "        <reminders/>\n"
    "    </fiscalRecord>\n"
    "</zqf>\n";

// A document around the given sections' insides; a null section is left out.
QByteArray document(const char* income, const char* debt = nullptr, const char* expense = nullptr,
                    const char* savings = nullptr, const char* inventory = nullptr,
                    const char* reminders = nullptr)
{
    // The parts are joined with no whitespace, so line numbers in messages are all 1 unless the
    // parts hold newlines.
    QByteArray out = "<zqf><fiscalRecord>";
    const auto section = [&out](const char* tag, const char* inside) {
        if (inside)
            out += QByteArray("<") + tag + ">" + inside + "</" + tag + ">";
    };
    // Income is never left out: a null income becomes an empty section, so the income section is
    // always present and comes first.
    section("income", income ? income : "");
    section("debt", debt);
    section("expense", expense);
    section("savings", savings);
    section("inventory", inventory);
    section("reminders", reminders);
    return out + "</fiscalRecord></zqf>";
}

// The amount text goes in verbatim, so callers can pass blanks, exponents or odd text. rest is
// placed after the amount inside the same entry.
QByteArray incomeEntry(const char* amount, const char* rest = "")
{
    return QByteArray("<incomeItem><dateItem><day>5</day><month>3</month><year>2011</year></dateItem>"
                      "<nameItem><name>pay</name></nameItem><amountItem><amount>")
           + amount + "</amount></amountItem>" + rest + "</incomeItem>";
}

// Elements nested the given number of levels deep, nothing else.
QByteArray nested(int levels)
{
    // For example, nested(2) is <zqf><zqf></zqf></zqf>: well-formed XML, with nothing but depth.
    return QByteArray("<zqf>").repeated(levels) + QByteArray("</zqf>").repeated(levels);
}

// On a refusal this returns one line holding the problem, so a failing QCOMPARE shows why the
// document was not read instead of an empty list.
QStringList readDescribed(const QByteArray& bytes)
{
    Contents c;
    QString problem;
    if (!fromBytes(bytes, c, &problem))
        return {QStringLiteral("unreadable: ") + problem};
    return describe(c);
}

} // namespace

class TestDocumentsFormat : public QObject
{
    Q_OBJECT

private slots:
    // The writer's output must match the fixed text, the toolkit's own serialisation of the same
    // tree, and a second writing of the same lists.
    void workedDocumentByteForByte()
    {
        const Contents c = workedBudget();
        const QByteArray bytes = bytesOf(c);
        QCOMPARE(bytes, QByteArray(workedDocument));
        // The toolkit's serialiser lays the same tree out the same way.
        QCOMPARE(bytes, referenceDocument(c));
        // Writing the same lists again gives the same bytes.
        QCOMPARE(bytesOf(c), bytes);
    }

    void emptyBudgetIsTenLines()
    {
        // A default Contents has empty lists in every section.
        const QByteArray bytes = bytesOf(Contents());
        QCOMPARE(bytes, QByteArray(emptyDocument));
        QCOMPARE(bytes.count('\n'), 10);
        // No carriage return anywhere, so the line ends are LF on every platform.
        QVERIFY(!bytes.contains('\r'));
    }

    void workedDocumentReadsBack()
    {
        Contents c;
        QVERIFY(fromBytes(workedDocument, c));
        // It compares with expectedAfterReading rather than workedBudget itself, since what
        // reading yields need not equal what was built.
        QCOMPARE(describe(c), describe(expectedAfterReading(workedBudget())));
        // The net amounts come from the document's own texts, 56 and 875, and match what the
        // writer computed.
        QCOMPARE(c.dList[0].getNetAmount(), 56.0);
        QCOMPARE(c.eList[0].getNetAmount(), 875.0);
        QCOMPARE(c.sList[0].getAmount(), 98765.43);
    }

    // An account's opening day is written last in its entry and only where
    // known, read back by both readers and written again byte for byte; a
    // document written before it was kept reads with none and is written
    // again as it was; a day that does not read is no reason to refuse.
    void openingDayWhereKnown()
    {
        // The worked document has no openedItem, so reading gives no opening day, and writing back
        // reproduces the old bytes exactly.
        Contents older;
        QVERIFY(fromBytes(workedDocument, older));
        QVERIFY(!older.sList[0].getOpened());
        QCOMPARE(bytesOf(older), QByteArray(workedDocument));

        Contents c = workedBudget();
        c.sList[0].setOpened(Date(2010, 7, 4, 0, 0, 0));
        const QByteArray bytes = bytesOf(c);
        // The opening day is written as year-month-day with zero padding, in an openedItem placed
        // after the IDCodeItem as the last child of savingsItem.
        QVERIFY2(bytes.contains("                <IDCodeItem>\n                    <IDCode>1</IDCode>\n"
                                "                </IDCodeItem>\n                <openedItem>\n"
                                "                    <opened>2010-07-04</opened>\n                </openedItem>\n"
                                "            </savingsItem>"),
                 bytes.constData());
        // One opening and one closing tag, so only the one savings entry carries an opening day.
        QCOMPARE(bytes.count("openedItem"), 2);
        Contents read;
        Contents walked;
        QVERIFY(fromBytes(bytes, read));
        QVERIFY(TreeReader::fromBytes(bytes, walked));
        // Both readers must find the opening day, and the entry's own date, in 2011, is kept apart
        // from it.
        for (const Contents* got : {&read, &walked}) {
            QVERIFY(got->sList[0].getOpened());
            const Date day = *got->sList[0].getOpened();
            QCOMPARE(QDate(day.getYear(), day.getMonth(), day.getDay()), QDate(2010, 7, 4));
            QCOMPARE(got->sList[0].getDate().getYear(), 2011);
        }
        // Once read, the budget with an opening day is written again byte for byte.
        QCOMPARE(bytesOf(read), bytes);

        // A word, month 13 and the empty text: each still reads, with no opening day, and
        // describes exactly like the older document.
        for (const QByteArray& text : {QByteArray("soon"), QByteArray("2010-13-04"), QByteArray()}) {
            QByteArray odd = bytes;
            odd.replace("2010-07-04", text);
            Contents without;
            QVERIFY2(fromBytes(odd, without), text.constData());
            QVERIFY(!without.sList[0].getOpened());
            QCOMPARE(describe(without), describe(older));
        }
    }

    void numberTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // Whole values have no ".0", and cents are kept exactly.
        QTest::newRow("whole") << getQStringForAmountSave(2500) << "2500";
        QTest::newRow("cents kept") << getQStringForAmountSave(12345.67) << "12345.67";
        QTest::newRow("fraction past a million") << getQStringForAmountSave(1500000.25) << "1500000.25";
        QTest::newRow("just below a million") << getQStringForAmountSave(999999.5) << "999999.5";
        QTest::newRow("plain millions") << getQStringForAmountSave(2500000) << "2500000";
        // The last value written in plain digits; from 1e16 on the exponent form is used.
        QTest::newRow("last plain") << getQStringForAmountSave(9999999999999998.0) << "9999999999999998";
        QTest::newRow("exponent from 1e16") << getQStringForAmountSave(1e16) << "1e+16";
        QTest::newRow("huge") << getQStringForPriceSave(-1.5e300) << "-1.5e+300";
        // A small value stays in plain decimal form, with no exponent.
        QTest::newRow("small") << getQStringForPenaltySave(0.0000125) << "0.0000125";
        QTest::newRow("negative") << getQStringForNetAmountSave(-5) << "-5";
        // The shortest text that reads back as the same double: 0.1 + 0.2 is not exactly 0.3, so
        // all seventeen significant digits appear.
        QTest::newRow("shortest double") << getQStringForAmountSave(0.1 + 0.2) << "0.30000000000000004";
        // Float fields use the shortest text for a float, so 19.99f shows as 19.99 and not as the
        // longer digits of its double value.
        QTest::newRow("float tax") << getQStringForTaxSave(19.99f) << "19.99";
        QTest::newRow("float tenth") << getQStringForAPRSave(0.1f) << "0.1";
        QTest::newRow("float huge") << getQStringForAPRSave(FLT_MAX) << "3.4028235e+38";
        QTest::newRow("whole amount") << getQStringForLAmountSave(1500000) << "1500000";
        // -2147483647 - 1 gives INT_MIN without writing the literal 2147483648, which is too large
        // for int.
        QTest::newRow("whole net negative") << getQStringForNetLAmountSave(-2147483647 - 1) << "-2147483648";
        QTest::newRow("year, five digits") << getQStringForYearSave(10000) << "10000";
        // The two texts are joined so that both int extremes are checked in a single row.
        QTest::newRow("int extremes") << getQStringForIDCodeSave(INT_MIN) + getQStringForTabIndexSave(INT_MAX)
                                      << "-21474836482147483647";
    }

    // Each row's text was made by the writer's function in the data method; here it is only
    // compared.
    void numberTexts()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(text, expected);
    }

    void numberTextsIgnoreTheLocale()
    {
        // Both the C library locale and Qt's default locale are changed, so both must be saved
        // before.
        const QLocale before;
        const std::string previous = std::setlocale(LC_ALL, nullptr);
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
            QSKIP("no decimal-comma locale on this machine");
        const QString text = getQStringForAmountSave(12345.67);
        Contents c;
        const bool read = fromBytes(document(incomeEntry("12345.67")), c);
        // Both locales are restored before any check, because a failed QCOMPARE returns at once
        // and would leave the decimal-comma locale in place for later tests.
        std::setlocale(LC_ALL, previous.c_str());
        QLocale::setDefault(before);
        QCOMPARE(text, QStringLiteral("12345.67"));
        QVERIFY(read);
        // The amount must read as 12345.67 and not be cut at the ".", which the German locale does
        // not treat as its decimal point.
        QCOMPARE(c.iList.at(0).getAmount(), 12345.67);
    }

    void enumerationNames()
    {
        // Names are the enumerators' own spellings, in capitals with underscores.
        QCOMPARE(getQStringForNatureSave(STOCK_SALE), QStringLiteral("STOCK_SALE"));
        QCOMPARE(getQStringForPriorityLevelSave(LOW), QStringLiteral("LOW"));
        QCOMPARE(getQStringForSavingsNatureSave(STOCK), QStringLiteral("STOCK"));
        // A value without a name is written under the name that reads as it.
        QCOMPARE(getQStringForNatureSave(Nature(9)), QStringLiteral("OTHER"));
        QCOMPARE(getQStringForPriorityLevelSave(PriorityLevel(-1)), QStringLiteral("NONE"));
        QCOMPARE(getQStringForSavingsNatureSave(SavingsNature(7)), QStringLiteral("BANK"));
    }

    void textsOnDisk()
    {
        Contents c;
        const std::string longName(2000, 'n');
        // Café Миша ₽ 東京 🙂 in the model's UTF-8.
        const std::string scripts = "Caf\xc3\xa9 \xd0\x9c\xd0\xb8\xd1\x88\xd0\xb0 \xe2\x82\xbd "
                                    "\xe6\x9d\xb1\xe4\xba\xac \xf0\x9f\x99\x82";
        // A name that mixes scripts with &, <, >, "]]>", CR LF and quotes. The item ID is 2000 'n'
        // followed by a NUL and "tail"; the std::string length of 5 keeps the NUL.
        addItem(scripts + " & <bar> ]]> x\r\ny \"q\"", 1.0, 1, longName + std::string("\0tail", 5), c.itList);
        // The literal is split so that 'b' is not read as part of the hex escape before it.
        addItem("a\x01\x08\x0b\x1f" "b\t\xef\xbf\xbe\xef\xbf\xbf", 2.0, 2, "", c.itList);
        addItem("caf\xe9", 3.0, 3, "", c.itList);   // a Latin-1 byte held from before
        const QByteArray bytes = bytesOf(c);

        // Ampersand and less-than escaped, ">" only where it would close
        // "]]>", the carriage return kept as a reference, every script in
        // UTF-8.
        QVERIFY(bytes.contains("<name>" + QByteArray::fromStdString(scripts)
                               + " &amp; &lt;bar> ]]&gt; x&#xd;\ny \"q\"</name>"));
        // Written whole, up to the NUL.
        QVERIFY(bytes.contains("<itemID>" + QByteArray(2000, 'n') + "</itemID>\n"));
        // Characters XML cannot hold are dropped; the tab stays.
        QVERIFY(bytes.contains("<name>ab\t</name>"));
        // The lone byte is written as the two-byte UTF-8 sequence shown.
        QVERIFY(bytes.contains("<name>caf\xc3\xa9</name>"));
        // Even with these texts the writer matches the toolkit's serialiser byte for byte.
        QCOMPARE(bytes, referenceDocument(c));

        Contents back;
        QVERIFY(fromBytes(bytes, back));
        // Reading restores the escaped characters and the referenced CR, so the name comes back
        // exactly as it was added.
        QCOMPARE(back.itList[0].getName(), scripts + " & <bar> ]]> x\r\ny \"q\"");
        // The item ID comes back without the NUL and the tail, as it was written.
        QCOMPARE(back.itList[0].getItemID(), longName);
        QCOMPARE(back.itList[1].getName(), std::string("ab\t"));
        QCOMPARE(back.itList[2].getName(), std::string("caf\xc3\xa9"));
    }

    void debtNetIsComputedWhenWritten()
    {
        Contents c;
        // The expected nets follow amount × (1 + APR/100 × months/12) / months, the rule the other
        // debts in this file fit as well.
        addDebt("loan", 1200.0, true, 6.0f, LOW, Date(2011, 1, 1, 0, 0, 0), "", 12, 0, c.dList);
        addLDebt("big", 2400000, true, 0.0f, LOW, Date(2011, 1, 1, 0, 0, 0), "", 24, 0, c.dList);
        // The net comes from the months at the time of writing: 1200 × (1 + 0.06 × 6/12) / 6 =
        // 206, where 12 months would give 1200 × 1.06 / 12 = 106.
        c.dList[0].setNumberOfMonths(6);   // changed after the entry was built
        const QByteArray bytes = bytesOf(c);
        QVERIFY(bytes.contains("<netAmount>206</netAmount>"));
        // With APR 0 the net is the whole amount over the months: 2400000 / 24 = 100000.
        QVERIFY(bytes.contains("<netAmount>100000</netAmount>"));
        // After writing, the entry reports the net it was written with.
        QCOMPARE(c.dList[0].getNetAmount(), 206.0);
    }

    // ---- Reading rules ----

    void readingRules_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("expected");

        // One describe line for an income entry built by incomeEntry: %1 is the amount in its kept
        // form (D for floating, L for whole), %2 is the net as a floating/whole pair, and %3 is
        // the taxable flag.
        const QString pay = "I1 5/3/2011 'pay' n5 %1 tax=0 net=%2 '' tab=0 apr=0/0 taxable=%3";
        // The two texts are filled first and the taxable number last, because arg with two strings
        // replaces %1 and %2 together.
        const auto paid = [&pay](const char* amount, const char* net, int taxable = 1) {
            return pay.arg(QString::fromLatin1(amount), QString::fromLatin1(net)).arg(taxable);
        };

        // Amount form: whole values above 999999 that fit 32 bits only.
        QTest::newRow("999999 stays floating") << document(incomeEntry("999999"))
                                               << QStringList{paid("D999999 other=0", "999999/0")};
        QTest::newRow("999999.0 stays floating") << document(incomeEntry("999999.0"))
                                                 << QStringList{paid("D999999 other=0", "999999/0")};
        QTest::newRow("999999.5 keeps its half") << document(incomeEntry("999999.5"))
                                                 << QStringList{paid("D999999.5 other=0", "999999.5/0")};
        QTest::newRow("a million is whole") << document(incomeEntry("1000000"))
                                            << QStringList{paid("L1000000 other=0", "0/1000000")};
        // Three-digit exponents, as some older writers gave them, still count as a whole million.
        QTest::newRow("exponent, three digits") << document(incomeEntry("1e+006"))
                                                << QStringList{paid("L1000000 other=0", "0/1000000")};
        // Six significant digits in exponent form read as 1234570, a whole amount.
        QTest::newRow("six digits of old") << document(incomeEntry("1.23457e+06"))
                                           << QStringList{paid("L1234570 other=0", "0/1234570")};
        QTest::newRow("fraction past a million") << document(incomeEntry("1500000.25"))
                                                 << QStringList{paid("D1500000.25 other=0", "1500000.25/0")};
        QTest::newRow("largest whole") << document(incomeEntry("2147483647"))
                                       << QStringList{paid("L2147483647 other=0", "0/2147483647")};
        // One past INT_MAX cannot be a 32-bit whole amount, so it stays floating.
        QTest::newRow("past 32 bits") << document(incomeEntry("2147483648"))
                                      << QStringList{paid("D2147483648 other=0", "2147483648/0")};
        QTest::newRow("1e+20 keeps its value") << document(incomeEntry("1e+20"))
                                               << QStringList{paid("D1e+20 other=0", "1e+20/0")};
        // Negative values are never above 999999, so they stay floating.
        QTest::newRow("negative millions") << document(incomeEntry("-2000000"))
                                           << QStringList{paid("D-2000000 other=0", "-2000000/0")};
        // An empty amount reads as 0 rather than refusing the document; compare the refusals in
        // valuesThatCannotBeHeld.
        QTest::newRow("empty amount") << document(incomeEntry(""))
                                      << QStringList{paid("D0 other=0", "0/0")};
        // Surrounding blanks are trimmed, and a leading plus sign and an exponent of 0 are
        // accepted.
        QTest::newRow("blanks around a number") << document(incomeEntry("\n  +12.5e0 \t"))
                                                << QStringList{paid("D12.5 other=0", "12.5/0")};
        QTest::newRow("blanks only") << document(incomeEntry("  ")) << QStringList{paid("D0 other=0", "0/0")};

        // Enumeration names: exact, else the catch-all.
        const QByteArray dateItem = "<dateItem><day>1</day><month>2</month><year>2011</year></dateItem>";
        // Entry elements are named <i> here: entries are found by position in their section, not
        // by tag. DIP reads as n4, lowercase salary falls to n5 like a missing nature, and SALARY
        // reads as n0.
        QTest::newRow("natures") << document("<i>" + dateItem + "<natureItem><nature>DIP</nature></natureItem></i>"
                                             "<i>" + dateItem + "<natureItem><nature>salary</nature></natureItem></i>"
                                             "<i>" + dateItem + "<natureItem><nature>SALARY</nature></natureItem>"
                                             "<taxItem><tax>19.99</tax></taxItem></i>")
                                 << QStringList{"I1 1/2/2011 '' n4 D0 other=0 tax=0 net=0/0 '' tab=0 apr=0/0 taxable=1",
                                                "I2 1/2/2011 '' n5 D0 other=0 tax=0 net=0/0 '' tab=0 apr=0/0 taxable=1",
                                                "I3 1/2/2011 '' n0 D0 other=0 tax=19.99 net=0/0 '' tab=0 apr=0/0 taxable=1"};
        // LOW reads as p2, while "LOW " with a trailing blank is not exact and gets p3, the same
        // as no priority. Months of 0 and -3 become 12, and a penalty inside a debt is ignored.
        // The third debt's net 132 is 1200 × (1 + 0.12 × 10/12) / 10.
        QTest::newRow("priorities and months")
            << document("", "<d>" + dateItem + "<priorityLevelItem><priorityLevel>LOW</priorityLevel></priorityLevelItem>"
                            "<numberOfMonthsItem><numberOfMonths>0</numberOfMonths></numberOfMonthsItem>"
                            "<penaltyItem><penalty>9</penalty></penaltyItem></d>"
                            "<d>" + dateItem + "<priorityLevelItem><priorityLevel>LOW </priorityLevel></priorityLevelItem>"
                            "<numberOfMonthsItem><numberOfMonths>-3</numberOfMonths></numberOfMonthsItem></d>"
                            "<d>" + dateItem + "<amountItem><amount>1200</amount></amountItem><APRItem><APR>12</APR></APRItem>"
                            "<numberOfMonthsItem><numberOfMonths>10</numberOfMonths></numberOfMonthsItem></d>")
            << QStringList{"D1 1/2/2011 '' p2 D0 other=0 apr=1/0 net=0/0 months=12 '' tab=0 pen=0",
                           "D2 1/2/2011 '' p3 D0 other=0 apr=1/0 net=0/0 months=12 '' tab=0 pen=0",
                           "D3 1/2/2011 '' p3 D1200 other=0 apr=1/12 net=132/0 months=10 '' tab=0 pen=0"};
        // An expense's penalty is added to its amount: 100 + 12.5 = 112.5. MEDIUM reads as p1 and
        // the tab index 7 is kept.
        QTest::newRow("expense penalty")
            << document("", nullptr, "<e>" + dateItem + "<amountItem><amount>100</amount></amountItem>"
                                     "<penaltyItem><penalty>12.5</penalty></penaltyItem>"
                                     "<priorityLevelItem><priorityLevel>MEDIUM</priorityLevel></priorityLevelItem>"
                                     "<tabIndexItem><tabIndex>7</tabIndex></tabIndexItem></e>")
            << QStringList{"E1 1/2/2011 '' p1 D100 other=0 pen=12.5 net=112.5/0 '' tab=7 apr=0/0"};
        // Month and year are found by name, but the day is taken from the date's first child, here
        // the year, so the date reads 2010/4/2010. Without a dateItem the date is 0/0/0. STOCK
        // reads as n0 and lowercase stock as n1.
        QTest::newRow("savings natures, date by name, day by position")
            << document("", nullptr, nullptr,
                        "<s><natureItem><nature>STOCK</nature></natureItem>"
                        "<dateItem><year>2010</year><month>4</month><day>9</day></dateItem></s>"
                        "<s><natureItem><nature>stock</nature></natureItem><amountItem><amount>1e+006</amount></amountItem>"
                        "<APRItem><APR>2.5</APR></APRItem><descriptionItem><description>d</description></descriptionItem></s>")
            << QStringList{"S1 2010/4/2010 '' n0 D0 other=0 apr=1/0 ''", "S2 0/0/0 '' n1 L1000000 other=0 apr=1/2.5 'd'"};
        // The name's value is the nameItem's first child whatever its tag, so <label> gives 'TV'.
        // An itemIDItem holding bare text gives ''. IDCode 9 is ignored in favour of the position.
        QTest::newRow("items")
            << document("", nullptr, nullptr, nullptr,
                        "<x><priceItem><price>1e+20</price></priceItem><numberItem><number>2147483647</number></numberItem>"
                        "<nameItem><label>TV</label></nameItem><itemIDItem>bare</itemIDItem>"
                        "<IDCodeItem><IDCode>9</IDCode></IDCodeItem></x>")
            << QStringList{"T1 'TV' '' n=2147483647 price=1e+20"};
        // A reminder's date parts are found by name, in any order. The comment after the entry
        // counts as a second, empty reminder.
        QTest::newRow("reminder date parts in any order")
            << document("", nullptr, nullptr, nullptr, nullptr,
                        "<r><messageItem><message>m</message></messageItem><dateItem><year>2012</year><hour>8</hour>"
                        "<day>29</day><second>5</second><month>2</month><minute>7</minute></dateItem>"
                        "<subjectItem><subject>s</subject></subjectItem></r><!-- a note -->")
            << QStringList{"R1 29/2/2012 8:7:5 's' 'm' p0 dealt=0", "R2 0/0/0 0:0:0 '' '' p0 dealt=0"};

        // Positions and names.
        QTest::newRow("comment among entries is an entry")
            << document(incomeEntry("10") + "<!-- note -->" + incomeEntry("20"))
            << QStringList{paid("D10 other=0", "10/0"),
                           "I2 0/0/0 '' n5 D0 other=0 tax=0 net=0/0 '' tab=0 apr=0/0 taxable=1",
                           paid("D20 other=0", "20/0").replace("I1", "I3")};
        // Written ID codes 7 and 3 are ignored, and entries are numbered 1, 2 in order.
        QTest::newRow("ID codes renumbered")
            << document(incomeEntry("1", "<IDCodeItem><IDCode>7</IDCode></IDCodeItem>")
                        + incomeEntry("1", "<IDCodeItem><IDCode>3</IDCode></IDCodeItem>"))
            << QStringList{paid("D1 other=0", "1/0"), paid("D1 other=0", "1/0").replace("I1", "I2")};
        // The only section is named debt, yet it is read twice: as income because income is the
        // first child by position, and as debt because debt is found by name.
        QTest::newRow("first section by position")
            << QByteArray("<zqf><fiscalRecord><debt><d><dateItem><day>2</day><month>5</month><year>2011</year>"
                          "</dateItem><nameItem><name>car</name></nameItem></d></debt></fiscalRecord></zqf>")
            << QStringList{"I1 2/5/2011 'car' n5 D0 other=0 tax=0 net=0/0 '' tab=0 apr=0/0 taxable=1",
                           "D1 2/5/2011 'car' p3 D0 other=0 apr=1/0 net=0/0 months=12 '' tab=0 pen=0"};
        // The record is found by name among a comment and another element, and only the first
        // fiscalRecord is read, so the entry holding 4 is lost.
        QTest::newRow("record by name, among other nodes")
            << QByteArray("<zqf><!-- x --><version>2</version>\n<fiscalRecord><income>") + incomeEntry("3")
                   + "</income></fiscalRecord><fiscalRecord><income>" + incomeEntry("4")
                   + "</income></fiscalRecord></zqf>"
            << QStringList{paid("D3 other=0", "3/0")};
        // "</dateItem>" is 11 bytes, so the date is cut open to add a <week>. The declaration,
        // attributes, header, currency, note, extra section and signature are all passed over.
        QTest::newRow("a later version's extra elements")
            << QByteArray("<?xml version=\"1.0\"?><zqf version=\"2\"><header><made>later</made></header>"
                          "<fiscalRecord>\n<income>\n<incomeItem kind=\"x\">" + dateItem.left(dateItem.size() - 11)
                          + "<week>10</week></dateItem><currency><code>EUR</code></currency>"
                          "<nameItem><name>pay</name><note>n</note></nameItem><amountItem><amount>12</amount></amountItem>"
                          "</incomeItem>\n</income>\n<debt/><expense/><savings/><inventory/><reminders/><budgets/>"
                          "</fiscalRecord><signature/></zqf>")
            << QStringList{"I1 1/2/2011 'pay' n5 D12 other=0 tax=0 net=12/0 '' tab=0 apr=0/0 taxable=1"};
        // The entry's first child is taken as the date by position, so the name 12 becomes the
        // day, and the dateItem that follows is ignored.
        QTest::newRow("date must come first")
            << document("<i><nameItem><name>12</name></nameItem>" + dateItem + "</i>")
            << QStringList{"I1 12/0/0 '12' n5 D0 other=0 tax=0 net=0/0 '' tab=0 apr=0/0 taxable=1"};
        // Only the first nameItem counts, and its value is its first child, so the name is
        // 'first'. An additionalInfoItem holding bare text reads as ''.
        QTest::newRow("first wrapper counts, value by position")
            << document("<i>" + dateItem + "<nameItem><other>first</other><name>second</name></nameItem>"
                        "<nameItem><name>third</name></nameItem><additionalInfoItem>bare</additionalInfoItem></i>")
            << QStringList{"I1 1/2/2011 'first' n5 D0 other=0 tax=0 net=0/0 '' tab=0 apr=0/0 taxable=1"};
        // Missing sections read as empty, an empty section gives no entries, and an empty <s/>
        // still makes a savings entry with its defaults.
        QTest::newRow("missing sections, empty sections")
            << QByteArray("<zqf><fiscalRecord><income/><inventory></inventory><savings><s/></savings>"
                          "</fiscalRecord></zqf>")
            << QStringList{"S1 0/0/0 '' n1 D0 other=0 apr=1/0 ''"};

        // Texts.
        // The model holds UTF-8: the accounts show its bytes.
        QTest::newRow("texts: entities, CDATA, Latin-1 and beyond")
            << document("<i>" + dateItem + "<nameItem><name>a &amp; b &lt; c</name></nameItem>"
                        "<additionalInfoItem><additionalInfo><![CDATA[<raw>]]></additionalInfo></additionalInfoItem></i>"
                        "<i>" + dateItem + "<nameItem><name>x<![CDATA[y]]></name></nameItem>"
                        "<additionalInfoItem><additionalInfo>caf\xc3\xa9 \xc4\x80 cut</additionalInfo></additionalInfoItem></i>")
            << QStringList{"I1 1/2/2011 'a & b < c' n5 D0 other=0 tax=0 net=0/0 '<raw>' tab=0 apr=0/0 taxable=1",
                           QString::fromLatin1("I2 1/2/2011 'x' n5 D0 other=0 tax=0 net=0/0 'caf\xc3\xa9 \xc4\x80 cut' tab=0 apr=0/0 taxable=1")};
        // Blanks are a value when the value element holds nothing else;
        // elsewhere they are the indentation, no node of their own.
        QTest::newRow("texts of blanks")
            << document("\n <i>\n  " + dateItem + "\n  <nameItem>\n   <name>   </name>\n  </nameItem>\n"
                        "  <additionalInfoItem> <additionalInfo> \n </additionalInfo> </additionalInfoItem>\n </i>\n"
                        " <i><dateItem> <day> </day><month> 3</month></dateItem>"
                        "<nameItem><name> <!-- c --> </name></nameItem>"
                        "<additionalInfoItem><additionalInfo>\xc2\xa0</additionalInfo></additionalInfoItem></i>\n",
                        nullptr, nullptr, nullptr, nullptr,
                        "<r><subjectItem><subject><![CDATA[ ]]></subject></subjectItem>"
                        "<messageItem><message>\t</message></messageItem></r>")
            << QStringList{"I1 1/2/2011 '   ' n5 D0 other=0 tax=0 net=0/0 ' \n ' tab=0 apr=0/0 taxable=1",
                           QString::fromLatin1("I2 0/3/0 '' n5 D0 other=0 tax=0 net=0/0 '\xc2\xa0' tab=0 apr=0/0 taxable=1"),
                           "R1 0/0/0 0:0:0 ' ' '\t' p0 dealt=0"};
        QTest::newRow("a long text, whole")
            << document("<i>" + dateItem + "<nameItem><name>" + QByteArray(1 << 20, 'w') + "</name></nameItem></i>")
            << QStringList{"I1 1/2/2011 '" + QString(1 << 20, 'w') + "' n5 D0 other=0 tax=0 net=0/0 '' tab=0 apr=0/0 taxable=1"};
        // XML turns each CRLF into LF, while the &#xd; reference keeps its CR.
        QTest::newRow("line ends: CRLF read as LF, a referenced CR kept")
            << document("<i>\r\n" + dateItem + "\r\n<nameItem><name>a\r\nb&#xd;c</name></nameItem>\r\n</i>\r\n")
            << QStringList{"I1 1/2/2011 'a\nb\rc' n5 D0 other=0 tax=0 net=0/0 '' tab=0 apr=0/0 taxable=1"};
        // The declared encoding is honoured: the single byte is read as Latin-1 and held in the
        // model as UTF-8.
        QTest::newRow("declared Latin-1")
            << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>") + document(
                   "<i>" + dateItem + "<nameItem><name>caf\xe9</name></nameItem></i>")
            << QStringList{QString::fromLatin1("I1 1/2/2011 'caf\xc3\xa9' n5 D0 other=0 tax=0 net=0/0 '' tab=0 apr=0/0 taxable=1")};

        // Numbers and dates.
        QTest::newRow("dates beyond range")
            << document("<i><dateItem><day>2147483647</day><month>13</month><year>-20000</year></dateItem>"
                        "<taxItem><tax>3.4028235e+38</tax></taxItem><tabIndexItem><tabIndex>-4</tabIndex></tabIndexItem>"
                        "<IDCodeItem><IDCode>-2147483648</IDCode></IDCodeItem></i>")
            << QStringList{"I1 2147483647/13/-20000 '' n5 D0 other=0 tax=3.4028235e+38 net=0/0 '' tab=-4 apr=0/0 taxable=1"};
    }

    void readingRules()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, expected);
        // The streaming reader is checked through readDescribed, so a refusal shows its reason in
        // the diff.
        QCOMPARE(readDescribed(bytes), expected);
        // The tree reader of old reads the same.
        Contents walked;
        QVERIFY(TreeReader::fromBytes(bytes, walked));
        QCOMPARE(describe(walked), expected);
    }

    // A value that is no figure its field can hold refuses the document,
    // naming the element, its line and the text; the tree reader refuses it
    // in the same words, without the line it does not keep.
    void valuesThatCannotBeHeld_data()
    {
        QTest::addColumn<QByteArray>("value");   // in the worked document
        QTest::addColumn<QByteArray>("text");    // put in its place
        QTest::addColumn<QString>("problem");
        const QString notDecimal = QStringLiteral("which is not a number in digits with \".\" as the decimal point.");
        const QString notWhole = QStringLiteral("which is not a whole number in digits.");
        const QString beyondInt = QStringLiteral("which is beyond the whole numbers from -2147483648 to 2147483647.");
        // Each row names a value of the worked document, the text to put in its place, and the
        // exact message expected.
        const auto row = [](const char* name, const char* value, const char* text, const QString& problem) {
            QTest::newRow(name) << QByteArray(value) << QByteArray(text) << problem;
        };
        row("comma", "<amount>900</amount>", "12,50", "Line 17: <amount> holds \"12,50\", " + notDecimal);
        row("letters", "<amount>900</amount>", "abc", "Line 17: <amount> holds \"abc\", " + notDecimal);
        row("a number and more", "<amount>900</amount>", "12.5abc", "Line 17: <amount> holds \"12.5abc\", " + notDecimal);
        row("infinity", "<amount>900</amount>", "inf", "Line 17: <amount> holds \"inf\", " + notDecimal);
        row("not a number", "<amount>900</amount>", "nan", "Line 17: <amount> holds \"nan\", " + notDecimal);
        row("hexadecimal", "<amount>900</amount>", "0x10", "Line 17: <amount> holds \"0x10\", " + notDecimal);
        // 1e400 is past the largest double, so the message names that bound.
        row("beyond doubles", "<amount>900</amount>", "1e400",
            "Line 17: <amount> holds \"1e400\", which is beyond the largest number, 1.7976931348623157e+308.");
        // A nonzero text that would become 0 is refused rather than silently changed.
        row("underflow to 0", "<amount>900</amount>", "1e-400",
            "Line 17: <amount> holds \"1e-400\", which would be kept as 0.");
        // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold; it would
        // round to 2^53.
        row("digits a double drops", "<amount>900</amount>", "9007199254740993",
            "Line 17: <amount> holds \"9007199254740993\", which would be kept as 9007199254740992.");
        row("digits a subnormal drops", "<amount>900</amount>", "4.9406564584124654e-324",
            "Line 17: <amount> holds \"4.9406564584124654e-324\", which would be kept as 5e-324.");
        // The literal is split so the final 0 is not taken into the hex escape. A character that
        // cannot be seen is named by its U+ code in the message.
        row("an unseen character", "<amount>900</amount>", "90\xe2\x80\x8b" "0",
            "Line 17: <amount> holds \"90U+200B0\", " + notDecimal);
        row("tax beyond floats", "<tax>10</tax>", "1e39",
            "Line 20: <tax> holds \"1e39\", which is beyond the largest rate, 3.4028235e+38.");
        // A float cannot hold these digits, and the nearest float is written as 1e+12.
        row("tax a float rounds", "<tax>10</tax>", "999999999999.99",
            "Line 20: <tax> holds \"999999999999.99\", which would be kept as 1e+12.");
        row("APR underflow", "<APR>12</APR>", "1e-50", "Line 53: <APR> holds \"1e-50\", which would be kept as 0.");
        row("penalty", "<penalty>25</penalty>", "25%", "Line 89: <penalty> holds \"25%\", " + notDecimal);
        row("price", "<price>450</price>", "4,50", "Line 147: <price> holds \"4,50\", " + notDecimal);
        // Counts, months, date parts, tab index and ID code must be whole numbers in digits: 2.5,
        // 2011.0 and 1e3 are all refused.
        row("count with a fraction", "<number>2</number>", "2.5", "Line 144: <number> holds \"2.5\", " + notWhole);
        row("count beyond int", "<number>2</number>", "99999999999", "Line 144: <number> holds \"99999999999\", " + beyondInt);
        row("months", "<numberOfMonths>12</numberOfMonths>", "a year",
            "Line 65: <numberOfMonths> holds \"a year\", " + notWhole);
        row("day", "<day>5</day>", "5th", "Line 6: <day> holds \"5th\", " + notWhole);
        row("month", "<month>3</month>", "III", "Line 7: <month> holds \"III\", " + notWhole);
        row("year", "<year>2011</year>", "2011.0", "Line 8: <year> holds \"2011.0\", " + notWhole);
        row("reminder hour", "<hour>9</hour>", "9:30", "Line 159: <hour> holds \"9:30\", " + notWhole);
        row("tab index", "<tabIndex>0</tabIndex>", "1e3", "Line 29: <tabIndex> holds \"1e3\", " + notWhole);
        row("ID code", "<IDCode>1</IDCode>", "#1", "Line 32: <IDCode> holds \"#1\", " + notWhole);
        // Newlines inside the value are shown as U+000A, and the line is where the element begins.
        row("a value over lines", "<amount>900</amount>", "\n12,5\n", "Line 17: <amount> holds \"U+000A12,5U+000A\", " + notDecimal);
    }

    void valuesThatCannotBeHeld()
    {
        QFETCH(QByteArray, value);
        QFETCH(QByteArray, text);
        QFETCH(QString, problem);
        // For "<amount>900</amount>" the tag is "<amount>", and tag.mid(1) gives "amount>" for the
        // closing tag.
        const QByteArray tag = value.left(value.indexOf('>') + 1);
        const QByteArray bytes = QByteArray(workedDocument).replace(value, tag + text + "</" + tag.mid(1));
        // Guards against a row whose value is not found, which would leave the worked document
        // unchanged and readable.
        QVERIFY(bytes != QByteArray(workedDocument));
        // c starts filled, so the check below shows that a refusal leaves what was there
        // untouched.
        Contents c = workedBudget();
        const QStringList before = describe(c);
        QString why;
        QVERIFY(!fromBytes(bytes, c, &why));
        QCOMPARE(why, problem);
        QCOMPARE(describe(c), before);
        QVERIFY(!TreeReader::fromBytes(bytes, c, &why));
        // The tree reader keeps no line numbers, so its message is the same text without the "Line
        // N: " prefix.
        QCOMPARE(why, problem.mid(problem.indexOf(QLatin1String(": ")) + 2));
    }

    // Entries in more months than a budget holds: the stream stops at the
    // first month too many, wherever the document goes on.
    void monthsPastTheBound()
    {
        Contents c;
        // One income for each month, starting at January of year 1000: entry k falls in year 1000
        // + k/12, month k%12 + 1, so k = 13 falls in February 1001.
        for (int k = 0; k < largestMonthCount; ++k)
            addIncome("pay", 1.0, false, 0.0f, Date(1000 + k / 12, k % 12 + 1, 1, 0, 0, 0), SALARY, 0.0f, "", 0,
                      c.iList);
        // Within the bound: more entries in the same months, and items.
        addExpense("rent", 2.0, LOW, 0.0, Date(1000, 1, 9, 0, 0, 0), "", 0, c.eList);
        addItem("chair", 1.0, 1, "", c.itList);
        Contents read;
        QVERIFY(fromBytes(bytesOf(c), read));
        QCOMPARE(read.iList.size(), std::size_t(largestMonthCount));

        // One month more, in a debt, then thousands of entries more.
        addDebt("loan", 3.0, true, 0.0f, LOW, Date(3000, 1, 1, 0, 0, 0), "", 12, 0, c.dList);
        // 20000 more entries after the debt, so the document goes on long past the month that is
        // one too many.
        for (int k = 0; k < 20000; ++k)
            addExpense("later", 1.0, LOW, 0.0, Date(1000, 1, 1, 0, 0, 0), "", 0, c.eList);
        const QByteArray bytes = bytesOf(c);
        // The newlines before the first <debtItem>, plus one, give the line it stands on.
        const qsizetype debtLine = bytes.left(bytes.indexOf("<debtItem>")).count('\n') + 1;
        QBuffer device;
        device.setData(bytes);
        QVERIFY(device.open(QIODevice::ReadOnly));
        QString problem;
        // read is given a device so its position can show how far it got.
        QVERIFY(!BudgetDocument::read(device, read, &problem));
        QCOMPARE(problem, QStringLiteral("Line %1: Its entries fall in more than 2400 months, each shown on a tab of "
                                         "its own; a budget holds at most 2400 months.").arg(debtLine));
        // Reading must stop near the fault, before half the bytes are consumed.
        QVERIFY2(device.pos() < bytes.size() / 2, qPrintable(QString::number(device.pos())));
        QCOMPARE(read.iList.size(), std::size_t(largestMonthCount));   // untouched
        // The tree reader refuses the same document.
        QVERIFY(!TreeReader::fromBytes(bytes, read));
    }

    // The parser's faults at their own place, with nothing unseen in them.
    void parseFaultsSaidWhereTheyStand_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("problem");
        const QByteArray line = "<zqf><fiscalRecord><income><incomeItem><nameItem><name>";
        // The second line is padded to 117 bytes, so the bad byte falls at column 118.
        const QByteArray padded = line + QByteArray(117 - line.size(), 'a');
        QTest::newRow("invalid UTF-8 at column 118")
            << QByteArray("<zqf>\n") + padded + "\xff" + "</name></nameItem></incomeItem></income></fiscalRecord></zqf>"
            << "Line 2, column 118: The byte 0xFF begins no UTF-8 character; a budget document is UTF-8 text.";
        QTest::newRow("invalid UTF-8 past the first block")
            << QByteArray("<zqf>") + QByteArray(20000, ' ') + "\r\n\r\n<a>\xc3\x28</a></zqf>"
            << "Line 3, column 4: The byte 0xC3 begins no UTF-8 character; a budget document is UTF-8 text.";
        QTest::newRow("a control character") << QByteArray("<zqf>\n<a>\x01</a></zqf>")
                                             << "Line 2, column 4: Unexpected 'U+0001'.";
        // The explicit length keeps the NUL and the bytes after it, which a plain literal would
        // stop at.
        QTest::newRow("a NUL") << QByteArray("<zqf>\n<a>x\0y</a></zqf>", 21) << "Line 2, column 5: Unexpected 'U+0000'.";
    }

    void parseFaultsSaidWhereTheyStand()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, problem);
        // Both readers must report the same line, column and words.
        Contents c;
        QString why;
        QVERIFY(!fromBytes(bytes, c, &why));
        QCOMPARE(why, problem);
        QVERIFY(!TreeReader::fromBytes(bytes, c, &why));
        QCOMPARE(why, problem);
    }

    void illFormedReadsNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("no XML") << QByteArray("budget 2011");
        // The first 1000 bytes end partway through the worked document.
        QTest::newRow("cut short") << QByteArray(workedDocument).left(1000);
        QTest::newRow("control character") << document(incomeEntry("1\x01"));
        QTest::newRow("two roots") << QByteArray(emptyDocument) + "<zqf/>";
        // The parser lets these pass; XML does not.
        QTest::newRow("document type inside") << document("<!DOCTYPE zqf>");
        QTest::newRow("two document types") << QByteArray("<!DOCTYPE zqf><!DOCTYPE zqf>") + emptyDocument;
        // Nested deeper than any budget, however well-formed: refused as
        // soon as the reader gets there.
        QTest::newRow("10,000 deep") << nested(10000);
        // A million levels must be refused at the bound as the reader reaches it, without the
        // reader going a million levels deep.
        QTest::newRow("1,000,000 deep") << nested(1000000);
        // deepestNesting levels inside a value, below zqf, record, section, entry and amountItem,
        // go past the bound.
        QTest::newRow("deep inside a value") << document(incomeEntry("1", nested(deepestNesting).constData()));
    }

    void illFormedReadsNothing()
    {
        QFETCH(QByteArray, bytes);
        Contents c = workedBudget();
        const QStringList before = describe(c);
        QString problem;
        QVERIFY(!fromBytes(bytes, c, &problem));
        // Every refusal of this kind begins with "Line ".
        QVERIFY2(problem.startsWith(QStringLiteral("Line ")), qPrintable(problem));
        // A refused document leaves the previous contents unchanged.
        QCOMPARE(describe(c), before);
        QVERIFY(!TreeReader::fromBytes(bytes, c));
    }

    // A budget declares no document type: refused where the declaration
    // ends, before any entity it declares is expanded or the rest is read.
    void documentTypeRefusedAtOnce_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("line");   // where the declaration begins; 0: not checked
        // An entity used 100,000 times must not be expanded; the line it starts on is not checked.
        QTest::newRow("an entity used 100,000 times") << entityDocument(40, 100000) << 0;
        QTest::newRow("no entities") << QByteArray("<!DOCTYPE zqf>") + emptyDocument << 1;
        QTest::newRow("external") << QByteArray("<!DOCTYPE zqf SYSTEM \"zqf.dtd\">") + emptyDocument << 1;
        // What follows the declaration is not even well-formed, yet the message is about the
        // document type, so it is refused before the rest is read.
        QTest::newRow("after the declaration, nothing well-formed")
            << QByteArray("<!DOCTYPE zqf [<!ENTITY e \"x\">]><zqf>&e;&undeclared;<") << 1;
        QTest::newRow("on line 2, after the XML declaration")
            << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE zqf>\n") + emptyDocument << 2;
        QTest::newRow("on line 4, spread over three")
            << QByteArray("<?xml version=\"1.0\"?>\n\n\n<!DOCTYPE zqf [\n<!ENTITY e \"x\">\n]>\n") + emptyDocument << 4;
    }

    void documentTypeRefusedAtOnce()
    {
        QFETCH(QByteArray, bytes);
        Contents c = workedBudget();
        const QStringList before = describe(c);
        QBuffer device;
        device.setData(bytes);
        QVERIFY(device.open(QIODevice::ReadOnly));
        QString problem;
        QVERIFY(!read(device, c, &problem));
        QFETCH(int, line);
        QVERIFY2(problem.startsWith(line ? QStringLiteral("Line %1: ").arg(line) : QStringLiteral("Line ")),
                 qPrintable(problem));
        QVERIFY2(problem.endsWith(QStringLiteral("It declares a document type, which a budget document never does. "
                                                 "Remove the line that begins with <!DOCTYPE and it opens.")),
                 qPrintable(problem));
        // Reading stopped near the declaration, before 64 KiB of the device was consumed.
        QVERIFY2(device.pos() < 64 * 1024, qPrintable(QString::number(device.pos())));
        QCOMPARE(describe(c), before);
        QString treeProblem;
        QVERIFY(!TreeReader::fromBytes(bytes, c, &treeProblem));
        // The tree reader gives exactly the same message, line included.
        QCOMPARE(treeProblem, problem);
    }

    void nestingWithinTheBoundReads()
    {
        // A later version may nest its own elements deeper: an element at
        // the bound itself (zqf, record, section, entry, extra, then these).
        const QByteArray inside = nested(deepestNesting - 5);
        Contents c;
        QVERIFY(fromBytes(document(incomeEntry("1", ("<extra>" + inside + "</extra>").constData())), c));
        // The entry still reads, with its extra element passed over.
        QCOMPARE(c.iList.size(), std::size_t(1));
    }

    // Well-formed, but no budget: refused like what is not well-formed.
    void otherDocumentsReadNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("another root") << QByteArray("<html><body>hi</body></html>");
        // A budget's record under another root is not enough: the root must be zqf.
        QTest::newRow("a budget under another root")
            << QByteArray("<budget><fiscalRecord><income>") + incomeEntry("3") + "</income></fiscalRecord></budget>";
        QTest::newRow("empty zqf") << QByteArray("<zqf/>");
        QTest::newRow("zqf of text only") << QByteArray("<zqf>fiscalRecord</zqf>");
        // fiscalRecord must be a direct child of zqf, in exactly that case.
        QTest::newRow("record one level too deep")
            << QByteArray("<zqf><data><fiscalRecord><income>") + incomeEntry("3") + "</income></fiscalRecord></data></zqf>";
        QTest::newRow("record in another case") << QByteArray("<zqf><FiscalRecord><income/></FiscalRecord></zqf>");
    }

    void otherDocumentsReadNothing()
    {
        QFETCH(QByteArray, bytes);
        Contents c = workedBudget();
        const QStringList before = describe(c);
        QString problem;
        QVERIFY(!fromBytes(bytes, c, &problem));
        // These messages start with "This is not a budget document." and not with a line.
        QVERIFY2(problem.startsWith(QStringLiteral("This is not a budget document.")), qPrintable(problem));
        QCOMPARE(describe(c), before);
        QVERIFY(!TreeReader::fromBytes(bytes, c));
    }

    void filesThatCannotBeRead()
    {
        QTemporaryDir dir;
        Contents c;
        QString problem;
        // A missing file is refused with a problem text.
        QVERIFY(!readFile(dir.filePath("missing.zqf"), c, &problem));
        QVERIFY(!problem.isEmpty());

        // What may never end is not even opened: a folder, a pipe whose
        // writer never closes it, a device.
        const EndlessPipe pipe(dir.filePath("pipe.zqf"));
        QVERIFY(pipe.isValid());
        // The folder itself and the pipe, plus /dev/zero where the system has one.
        QStringList specials{dir.path(), dir.filePath("pipe.zqf")};
        if (QFileInfo::exists(QStringLiteral("/dev/zero")))
            specials << QStringLiteral("/dev/zero");
        for (const QString& path : specials) {
            problem.clear();
            QVERIFY2(!readFile(path, c, &problem), qPrintable(path));
            // Each is refused by its kind before any read, so a reader never blocks on the pipe or
            // reads forever from the device.
            QVERIFY2(problem.startsWith(QStringLiteral("It is no ordinary file")), qPrintable(problem));
        }
        // None of the refusals put anything into c.
        QVERIFY(c.iList.empty());

        // A link to a document is read as the document.
        QVERIFY(saveFile(dir.filePath("budget.zqf"), sourceOf(workedBudget()), {}, nullptr));
        QVERIFY(QFile::link(dir.filePath("budget.zqf"), dir.filePath("link.zqf")));
        QVERIFY(readFile(dir.filePath("link.zqf"), c));
        // Read through the link, the contents match the worked budget as reading it directly would
        // give.
        QCOMPARE(describe(c), describe(expectedAfterReading(workedBudget())));
    }

    // Faults in the system's words, never "Unknown error": a full disk,
    // a file past the size the process may write, a file that is missing
    // or cannot be read.
    void faultsInTheSystemsWords()
    {
        QTemporaryDir dir;
        Contents c;
        QString problem;
        QVERIFY(!readFile(dir.filePath("missing.zqf"), c, &problem));
        // The system's own wording for a missing file.
        QCOMPARE(problem, QStringLiteral("No such file or directory"));
        if (QFileInfo(QStringLiteral("/proc/self/mem")).isFile()) {
            // /proc/self/mem is reported as a regular file, yet reading it fails, and the system's
            // error text is kept.
            QVERIFY(!readFile(QStringLiteral("/proc/self/mem"), c, &problem));
            QCOMPARE(problem, QStringLiteral("Input/output error"));
        }

        // A full device: a document that fits a file's buffer, and one
        // written in blocks, which the device takes part of.
        if (QFileInfo::exists(QStringLiteral("/dev/full"))) {
            for (const Contents& budget : {workedBudget(), RandomBudget(8).budget(1500)}) {
                QFile full(QStringLiteral("/dev/full"));
                QVERIFY(full.open(QIODevice::WriteOnly));
                problem.clear();
                // write goes straight to the opened device, so the fault surfaces from writing or
                // flushing rather than from a rename.
                QVERIFY(!write(full, sourceOf(budget), {}, &problem));
                QCOMPARE(problem, QStringLiteral("No space left on device"));
            }
        }

        // A file past what the process may write: the old file stays whole.
        const QString path = dir.filePath("budget.zqf");
        QVERIFY(saveFile(path, sourceOf(workedBudget()), {}, nullptr));
        {
            // The limit holds only inside this block and is lifted when it ends, before the checks
            // below.
            const FileSizeLimit limit(4096);
            QVERIFY(!saveFile(path, sourceOf(RandomBudget(8).budget(50)), {}, &problem));
        }
        QCOMPARE(problem, QStringLiteral("File too large"));
        QFile stored(path);
        QVERIFY(stored.open(QIODevice::ReadOnly));
        QCOMPARE(stored.readAll(), QByteArray(workedDocument));
        // No temporary file is left beside the target.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"budget.zqf"});
    }

    // ---- Writing and reading together ----

    void writerLaysOutLikeTheToolkit()
    {
        for (unsigned seed = 1; seed <= 40; ++seed) {
            RandomBudget random(seed);
            const Contents c = random.budget(6);
            // Random budgets must come out exactly as the toolkit's serialiser lays the same tree
            // out.
            QCOMPARE(bytesOf(c), referenceDocument(c));
        }
    }

    void roundTrip()
    {
        for (unsigned seed = 100; seed < 300; ++seed) {
            RandomBudget random(seed);
            // Each seed gives one random budget; a failing seed is named in the message.
            const Contents written = random.budget(8);
            Contents read;
            QString problem;
            const QByteArray bytes = bytesOf(written);
            if (!fromBytes(bytes, read, &problem))
                QFAIL(qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(problem)));
            const QStringList got = describe(read);
            const QStringList expected = describe(expectedAfterReading(written));
            // On a mismatch the lines are compared one by one so the first differing line is
            // shown, and then the counts.
            if (got != expected) {
                for (int i = 0; i < qMin(got.size(), expected.size()); ++i)
                    QCOMPARE(got[i], expected[i]);
                QCOMPARE(got.size(), expected.size());
            }
            // Once read, a budget goes through a document unchanged.
            Contents again;
            QVERIFY(fromBytes(bytesOf(read), again));
            QCOMPARE(describe(again), got);
        }
    }

    void saveFileReplacesWhole()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("budget.zqf");
        const Contents c = workedBudget();
        QList<int> sections;
        QString problem;
        // The callback runs once per section in order 0 to 5, after that section is laid out.
        QVERIFY(saveFile(path, sourceOf(c), [&sections](Section s) { sections << s; }, &problem));
        QCOMPARE(sections, (QList<int>{0, 1, 2, 3, 4, 5}));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray(workedDocument));
        file.close();
        // Only the target file remains in the folder, with no temporary copy beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"budget.zqf"});

        // Names that cannot take a document: nothing is left behind.
        QVERIFY(QDir(dir.path()).mkdir("folder"));
        // Three names that cannot take a document: a path through missing folders, a path under an
        // existing file, and an existing folder.
        for (const QString& name : {QStringLiteral("no/such/folder.zqf"), QStringLiteral("budget.zqf/x.zqf"),
                                    QStringLiteral("folder")}) {
            problem.clear();
            QVERIFY2(!saveFile(dir.filePath(name), sourceOf(c), {}, &problem), qPrintable(name));
            QVERIFY(!problem.isEmpty());
        }
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 (QStringList{"budget.zqf", "folder"}));
        // Nothing was created inside the folder.
        QVERIFY(QDir(dir.filePath("folder")).isEmpty());
    }

    // The writer makes no document the readers would refuse: at the bound it
    // writes, one byte past it the old file stays as it was.
    void saveStopsAtTheBound()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("budget.zqf");
        const auto onDisk = [&path] {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        const Contents small = workedBudget();
        const Contents c = RandomBudget(7).budget(300);
        const QByteArray bytes = bytesOf(c);
        {
            // A bound of exactly the document's size still lets it be written and read; the
            // lowered bound lasts only for this block.
            const LoweredDocumentBound bound(bytes.size());
            QVERIFY(saveFile(path, sourceOf(c), {}, nullptr));
            QCOMPARE(onDisk(), bytes);
            Contents read;
            QVERIFY(readFile(path, read));
        }
        QVERIFY(saveFile(path, sourceOf(small), {}, nullptr));
        {
            // One byte under the document's size: the save is refused and the old file stays
            // whole.
            const LoweredDocumentBound bound(bytes.size() - 1);
            QString problem;
            QVERIFY(!saveFile(path, sourceOf(c), {}, &problem));
            QVERIFY2(problem.startsWith(QStringLiteral("It would hold more than")), qPrintable(problem));
            QCOMPARE(onDisk(), QByteArray(workedDocument));
            QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"budget.zqf"});
            // Both readers refuse that document.
            Contents read;
            // Reading refuses the same bytes under the lowered bound, naming the limit.
            QVERIFY(!fromBytes(bytes, read, &problem));
            QVERIFY2(problem.contains(QStringLiteral("holds at most")), qPrintable(problem));
            QVERIFY(!TreeReader::fromBytes(bytes, read));
        }
        {
            // The bound as a person reads it; a device never gets more.
            const Contents large = RandomBudget(8).budget(1500);
            QVERIFY(bytesOf(large).size() > 3 << 20);
            // 2 << 20 is 2097152 bytes, which the message calls 2 MB. The large budget is over 3
            // << 20 bytes, so it cannot fit.
            const LoweredDocumentBound bound(2 << 20);
            QBuffer device;
            QVERIFY(device.open(QIODevice::WriteOnly));
            QString problem;
            QVERIFY(!write(device, sourceOf(large), {}, &problem));
            QCOMPARE(problem, QStringLiteral("It would hold more than 2 MB; a budget document holds at most 2 MB."));
            // Some bytes reach the device, but never more than the bound.
            QVERIFY(device.size() > 0 && device.size() <= 2 << 20);
            // A text past the bound on its own.
            Contents longName;
            // A single name of 3 << 20 bytes is past the bound on its own, whatever else the
            // budget holds.
            addIncome(std::string(3 << 20, 'w'), 1.0, false, 0.0f, Date(2011, 3, 1, 0, 0, 0), SALARY, 0.0f, "", 0,
                      longName.iList);
            QVERIFY(!saveFile(path, sourceOf(longName), {}, &problem));
            QCOMPARE(onDisk(), QByteArray(workedDocument));
        }
    }
};

QTEST_GUILESS_MAIN(TestDocumentsFormat)
#include "test_documents_format.moc"
