// Value types of the model library: dates, priorities, amount holders and
// the six entry kinds with their net amounts.
#include <QtTest>

#include "zelto_lib.h"

#include <climits>
#include <cmath>

Q_DECLARE_METATYPE(Nature)

namespace {

Date day(int year, int month, int dayOfMonth)
{
    // Midnight on the given day, for tests where the time of day does not matter.
    return Date(year, month, dayOfMonth, 0, 0, 0);
}

} // namespace

class TestLibValues : public QObject
{
    Q_OBJECT

private slots:
    void dateStoresFieldsUnchecked();
    void dateSetterChangesOnlyItsField_data();
    void dateSetterChangesOnlyItsField();
    void dateCopyIsIndependent();
    void priorityLevel();

    void amountHolderForms();
    void amountSettersKeepTheOtherField();
    void wholeAmountsStayWithin32Bits();

    void incomeNets_data();
    void incomeNets();
    void incomeTaxFlagFollowsConstructionOnly();
    void incomeRecalculateAfterFormChange();
    void incomeLongNetInFull();

    void debtInstalment_data();
    void debtInstalment();
    void debtInstalmentFollowsEveryChange();
    void debtInstalmentOfZeroMonthsIsFinite();
    void debtLongInstalmentOutOfRangeIsDefined();

    void expenseNets();
    void expenseRecalculateAfterAmountChange();

    void savingsItemsAndReminders();
};

// The constructor keeps every field as given, with no range check or rollover: month 13 stays 13
// rather than becoming January of the next year.
void TestLibValues::dateStoresFieldsUnchecked()
{
    const Date date(2011, 13, 32, 25, 61, 61);
    QCOMPARE(date.getYear(), 2011);
    QCOMPARE(date.getMonth(), 13);
    QCOMPARE(date.getDay(), 32);
    QCOMPARE(date.getHour(), 25);
    QCOMPARE(date.getMinute(), 61);
    QCOMPARE(date.getSecond(), 61);
}

void TestLibValues::dateSetterChangesOnlyItsField_data()
{
    QTest::addColumn<int>("field");
    // One row for each of the six fields, numbered in the order the getters are read below.
    for (int field = 0; field < 6; ++field)
        QTest::addRow("field %d", field) << field;
}

// Sets one field to 99, then checks that the other five keep their constructed values. The default
// branch covers field 5, the seconds.
void TestLibValues::dateSetterChangesOnlyItsField()
{
    QFETCH(int, field);
    Date date(2011, 5, 7, 8, 9, 10);
    switch (field) {
    case 0: date.setYear(99); break;
    case 1: date.setMonth(99); break;
    case 2: date.setDay(99); break;
    case 3: date.setHour(99); break;
    case 4: date.setMinute(99); break;
    default: date.setSecond(99); break;
    }
    const int expected[6] = {2011, 5, 7, 8, 9, 10};
    const int actual[6] = {date.getYear(), date.getMonth(), date.getDay(),
                           date.getHour(), date.getMinute(), date.getSecond()};
    for (int i = 0; i < 6; ++i)
        QCOMPARE(actual[i], i == field ? 99 : expected[i]);
}

// Date behaves as a value: changes to the copy leave the original untouched.
void TestLibValues::dateCopyIsIndependent()
{
    const Date original = day(2011, 5, 7);
    Date copy = original;
    copy.setMonth(2);
    copy.setDay(1);
    QCOMPARE(original.getMonth(), 5);
    QCOMPARE(original.getDay(), 7);
    QCOMPARE(copy.getMonth(), 2);
}

// Pins the integer values of the enumerators. These matter wherever they are stored as numbers,
// such as the priority 2 that reads back as LOW in the record-file tests.
void TestLibValues::priorityLevel()
{
    Priority priority(LOW);
    QCOMPARE(priority.getPriority(), LOW);
    QCOMPARE(int(priority.getPriority()), 2);
    priority.setPriority(HIGH);
    QCOMPARE(int(priority.getPriority()), 0);
    QCOMPARE(int(NONE), 3);
    QCOMPARE(int(DIP), 4);
    QCOMPARE(int(BANK), 1);
}

// Each holder has two amount fields. The double constructor fills getAmount and leaves getLAmount
// at 0 with the form text "double"; the long constructor does the reverse, with "long".
void TestLibValues::amountHolderForms()
{
    const Asset asset(5.5, true, 3.0f);
    QCOMPARE(asset.getAmount(), 5.5);
    QCOMPARE(asset.getLAmount(), 0.0);
    QCOMPARE(asset.getAmountType(), std::string("double"));
    QCOMPARE(asset.getAPR(), 3.0f);
    QVERIFY(asset.getHasAPR());

    const Asset whole(2000000L, false, 0.0f);
    QCOMPARE(whole.getAmount(), 0.0);
    QCOMPARE(whole.getLAmount(), 2000000.0);
    QCOMPARE(whole.getAmountType(), std::string("long"));
    QVERIFY(!whole.getHasAPR());

    const Liability liability(10.0, false, 0.0f, LOW);
    QCOMPARE(liability.getPriorityLevel(), LOW);
    QCOMPARE(liability.getAmountType(), std::string("double"));
    const Liability wholeLiability(3000000L, true, 7.5f, HIGH);
    QCOMPARE(wholeLiability.getAmount(), 0.0);
    QCOMPARE(wholeLiability.getLAmount(), 3000000.0);
    QCOMPARE(wholeLiability.getAmountType(), std::string("long"));
}

void TestLibValues::amountSettersKeepTheOtherField()
{
    // setLAmount switches the form text to "long" but leaves the double amount at 5.5, so both
    // fields can hold values at once.
    Asset asset(5.5, false, 0.0f);
    asset.setLAmount(7);
    QCOMPARE(asset.getAmountType(), std::string("long"));
    QCOMPARE(asset.getLAmount(), 7.0);
    QCOMPARE(asset.getAmount(), 5.5);

    asset.setAmount(12.0);
    asset.setLAmount(0);
    asset.setAmountType("double");
    QCOMPARE(asset.getAmountType(), std::string("double"));
    QCOMPARE(asset.getAmount(), 12.0);
    QCOMPARE(asset.getLAmount(), 0.0);

    Liability liability(1.0, false, 0.0f, NONE);
    liability.setLAmount(9);
    QCOMPARE(liability.getAmount(), 1.0);
    // The form text is not checked against the two known forms.
    liability.setAmountType("whatever");   // stored as passed
    QCOMPARE(liability.getAmountType(), std::string("whatever"));
}

void TestLibValues::wholeAmountsStayWithin32Bits()
{
    // Only where long is 64 bits can an amount beyond 32 bits be passed. There, the constructor
    // and setLAmount both clamp it to INT_MAX or INT_MIN.
    if (sizeof(long) <= 4)
        QSKIP("long is 32 bits here");
    Asset asset(5000000000L, false, 0.0f);
    QCOMPARE(asset.getLAmount(), double(INT_MAX));
    asset.setLAmount(-5000000000L);
    QCOMPARE(asset.getLAmount(), double(INT_MIN));
    Liability liability(5000000000L, false, 0.0f, LOW);
    QCOMPARE(liability.getLAmount(), double(INT_MAX));
}

// The net is amount × (1 − tax / 100) when the income is taxable, and the full amount for IOU. For
// example, 999 at 10% gives 999 − 99.9 = 899.1, and 2000001 at 15% gives 1700000.85. The long form
// keeps these cents in netL and leaves net at 0.
void TestLibValues::incomeNets_data()
{
    QTest::addColumn<bool>("whole");
    QTest::addColumn<double>("amount");
    QTest::addColumn<Nature>("nature");
    QTest::addColumn<float>("tax");
    QTest::addColumn<double>("net");
    QTest::addColumn<double>("netL");

    QTest::newRow("salary taxed") << false << 1000.0 << SALARY << 15.0f << 850.0 << 0.0;
    QTest::newRow("IOU untaxed") << false << 1000.0 << IOU << 15.0f << 1000.0 << 0.0;
    QTest::newRow("long, tax keeps its cents") << true << 999.0 << SALARY << 10.0f << 0.0 << 899.1;
    QTest::newRow("long, net with cents") << true << 2000001.0 << SALARY << 15.0f << 0.0 << 1700000.85;
    QTest::newRow("long large") << true << 2000000.0 << DIVIDEND << 15.0f << 0.0 << 1700000.0;
    QTest::newRow("long IOU") << true << 2000001.0 << IOU << 50.0f << 0.0 << 2000001.0;
    QTest::newRow("negative amount") << false << -200.0 << OTHER << 10.0f << -180.0 << 0.0;
}

void TestLibValues::incomeNets()
{
    QFETCH(bool, whole);
    QFETCH(double, amount);
    QFETCH(Nature, nature);
    QFETCH(float, tax);
    const Date date = day(2011, 3, 4);
    // Builds the long or the double form from the same row. Taxability is taken from the nature at
    // construction, IOU being untaxed, and the ID code starts at 0.
    const Income income = whole ? Income("pay", long(amount), false, 0.0f, date, nature, tax,
                                         "info", 2)
                                : Income("pay", amount, false, 0.0f, date, nature, tax, "info", 2);
    QTEST(income.getNetAmount(), "net");
    QTEST(income.getNetLAmount(), "netL");
    QCOMPARE(income.getIsTaxable(), nature != IOU);
    QCOMPARE(income.getAmountType(), std::string(whole ? "long" : "double"));
    QCOMPARE(income.getIDCode(), 0);
    QCOMPARE(income.getTabIndex(), 2);
    QCOMPARE(income.getName(), std::string("pay"));
    QCOMPARE(income.getAdditionalInfo(), std::string("info"));
    QCOMPARE(income.getReceivedDate().getMonth(), 3);
}

void TestLibValues::incomeTaxFlagFollowsConstructionOnly()
{
    // Taxability is fixed at construction. After the nature becomes IOU and the values are
    // recalculated, 20% tax still applies: 1000 × 0.8 = 800. The loan, built as IOU, stays untaxed
    // after switching to SALARY.
    Income income("pay", 1000.0, false, 0.0f, day(2011, 1, 1), SALARY, 20.0f, "", 0);
    income.setNature(IOU);
    income.setTax(20.0f);
    QCOMPARE(income.getNetAmount(), 800.0);   // setters alone do not recompute
    income.recalculateValues();
    QVERIFY(income.getIsTaxable());
    QCOMPARE(income.getNetAmount(), 800.0);

    Income loan("loan", 1000.0, false, 0.0f, day(2011, 1, 1), IOU, 20.0f, "", 0);
    loan.setNature(SALARY);
    loan.recalculateValues();
    QCOMPARE(loan.getNetAmount(), 1000.0);
}

void TestLibValues::incomeRecalculateAfterFormChange()
{
    // With a tax of 0, the net equals the amount. After setLAmount switches to the long form,
    // recalculating fills netL and zeroes the double net.
    Income income("pay", 500.0, false, 0.0f, day(2011, 1, 1), SALARY, 0.0f, "", 0);
    QCOMPARE(income.getNetAmount(), 500.0);
    income.setLAmount(2000000);
    income.recalculateValues();
    QCOMPARE(income.getNetLAmount(), 2000000.0);
    QCOMPARE(income.getNetAmount(), 0.0);
}

void TestLibValues::incomeLongNetInFull()
{
    // A negative tax rate pushes the net past the 32-bit range: it is held
    // in full, never cut to the nearest 32-bit figure.
    const Income income("pay", long(INT_MAX), false, 0.0f, day(2011, 1, 1), SALARY, -100.0f,
                        "", 0);
    // A tax of -100% gives INT_MAX × (1 + 1).
    QCOMPARE(income.getNetLAmount(), 2.0 * INT_MAX);
    // A tax amount past 32 bits whose net fits is not cut either.
    const Income taxed("pay", 2000000000L, false, 0.0f, day(2011, 1, 1), SALARY, 200.0f, "", 0);
    // A tax of 200% gives 2e9 × (1 − 2) = -2e9, while the tax itself, 4e9, is past 32 bits.
    QCOMPARE(taxed.getNetLAmount(), -2000000000.0);
    // A NaN tax leaves no figure, which shows as such.
    const Income nan("pay", 100L, false, 0.0f, day(2011, 1, 1), SALARY, std::nanf(""), "", 0);
    QVERIFY(std::isnan(nan.getNetLAmount()));
}

// Instalment = amount / months + amount × APR / 1200, the interest being one month's share of the
// yearly rate on the full amount. For example, 1200 at 12% over 12 months gives 100 + 12 = 112,
// and 2400000 at 6% over 24 months gives 100000 + 12000 = 112000.
void TestLibValues::debtInstalment_data()
{
    QTest::addColumn<bool>("whole");
    QTest::addColumn<double>("amount");
    QTest::addColumn<float>("APR");
    QTest::addColumn<int>("months");
    QTest::addColumn<double>("net");
    QTest::addColumn<double>("netL");

    QTest::newRow("12% over a year") << false << 1200.0 << 12.0f << 12 << 112.0 << 0.0;
    QTest::newRow("long, with its cents") << true << 800.0 << 12.0f << 7 << 0.0 << 8.0 + 800.0 / 7;
    QTest::newRow("no rate") << false << 600.0 << 0.0f << 6 << 100.0 << 0.0;
    QTest::newRow("long large") << true << 2400000.0 << 6.0f << 24 << 0.0 << 112000.0;
}

void TestLibValues::debtInstalment()
{
    QFETCH(bool, whole);
    QFETCH(double, amount);
    QFETCH(float, APR);
    QFETCH(int, months);
    const Debt debt = whole ? Debt("car", long(amount), true, APR, MEDIUM, day(2011, 2, 1), "",
                                   months, 1)
                            : Debt("car", amount, true, APR, MEDIUM, day(2011, 2, 1), "", months,
                                   1);
    QTEST(debt.getNetAmount(), "net");
    QTEST(debt.getNetLAmount(), "netL");
    QCOMPARE(debt.getPenalty(), 0.0);
    QCOMPARE(debt.getNumberOfMonths(), months);
    QCOMPARE(debt.getPriorityLevel(), MEDIUM);
}

void TestLibValues::debtInstalmentFollowsEveryChange()
{
    // Unlike Income and Expense, these setters recompute at once. 24 months give 50 + 12 = 62, and
    // a penalty of 5 is added on top, giving 67. At APR 0 with an amount of 2400, the instalment
    // is 100 + 5 = 105.
    Debt debt("car", 1200.0, true, 12.0f, HIGH, day(2011, 2, 1), "", 12, 0);
    QCOMPARE(debt.getNetAmount(), 112.0);
    debt.setNumberOfMonths(24);
    QCOMPARE(debt.getNetAmount(), 62.0);
    debt.setPenalty(5.0);
    QCOMPARE(debt.getNetAmount(), 67.0);
    QCOMPARE(debt.getNetLAmount(), 5.0);   // the unused form comes out as the penalty
    debt.setAPR(0.0f);
    debt.setAmount(2400.0);
    QCOMPARE(debt.getNetAmount(), 105.0);
}

void TestLibValues::debtInstalmentOfZeroMonthsIsFinite()
{
    // Zero months: the whole amount falls due in one instalment.
    const Debt debt("car", 1200.0, true, 12.0f, HIGH, day(2011, 2, 1), "", 0, 0);
    QVERIFY(std::isfinite(debt.getNetAmount()));
    QCOMPARE(debt.getNetAmount(), 1212.0);
    const Debt whole("car", 1200L, true, 12.0f, HIGH, day(2011, 2, 1), "", 0, 0);
    QCOMPARE(whole.getNetLAmount(), 1212.0);
}

void TestLibValues::debtLongInstalmentOutOfRangeIsDefined()
{
    // Past 32 bits the instalment is held in full.
    const Debt huge("big", long(INT_MAX), true, 1.0e30f, HIGH, day(2011, 2, 1), "", 1, 0);
    // With one month, this is INT_MAX plus INT_MAX × 1e30 / 1200, kept as a double far beyond 32
    // bits.
    QCOMPARE(huge.getNetLAmount(), 1.0e30f / 1200.0 * INT_MAX + INT_MAX);
    const Debt negative("neg", long(INT_MIN), true, 1.0e30f, HIGH, day(2011, 2, 1), "", 1, 0);
    QVERIFY(negative.getNetLAmount() < double(INT_MIN));
    const Debt nan("nan", 1000L, true, std::nanf(""), HIGH, day(2011, 2, 1), "", 1, 0);
    // A NaN rate carries through to a NaN instalment.
    QVERIFY(std::isnan(nan.getNetLAmount()));
}

void TestLibValues::expenseNets()
{
    // The net of an expense is amount + penalty: 50 + 2.5 = 52.5. Expenses carry no rate.
    const Expense expense("rent", 50.0, LOW, 2.5, day(2011, 4, 1), "late", 3);
    QCOMPARE(expense.getNetAmount(), 52.5);
    QCOMPARE(expense.getNetLAmount(), 0.0);
    QVERIFY(!expense.getHasAPR());
    QCOMPARE(expense.getAPR(), 0.0f);
    QCOMPARE(expense.getTabIndex(), 3);

    // The penalty keeps its cents in the whole-number form too.
    const Expense whole("house", 2000000L, HIGH, 0.75, day(2011, 4, 1), "", 0);
    QCOMPARE(whole.getNetLAmount(), 2000000.75);
    QCOMPARE(whole.getNetAmount(), 0.0);

    // A whole-number net past 32 bits is held in full.
    const Expense top("top", long(INT_MAX), HIGH, 10.0, day(2011, 4, 1), "", 0);
    QCOMPARE(top.getNetLAmount(), double(INT_MAX) + 10.0);
    // 2e9 + 500000000.5 = 2500000000.5, past 32 bits with its cents.
    const Expense late("late", 2000000000L, HIGH, 500000000.5, day(2011, 4, 1), "", 0);
    QCOMPARE(late.getNetLAmount(), 2500000000.5);
}

void TestLibValues::expenseRecalculateAfterAmountChange()
{
    Expense whole("house", 1500000L, HIGH, 3.5, day(2011, 4, 1), "", 0);
    // The net keeps the constructed 1500000 + 3.5 until recalculateValues gives 2000000 + 3.5.
    whole.setLAmount(2000000);
    QCOMPARE(whole.getNetLAmount(), 1500003.5);   // setters alone do not recompute
    whole.recalculateValues();
    QCOMPARE(whole.getNetLAmount(), 2000003.5);
    QCOMPARE(whole.getNetAmount(), 0.0);

    Expense changed("rent", 10.0, LOW, 1.0, day(2011, 4, 1), "", 0);
    // The form is switched by hand to long before recalculating, giving 3000000 + 1.
    changed.setLAmount(3000000);
    changed.setAmount(0.0);
    changed.setAmountType("long");
    changed.recalculateValues();
    QCOMPARE(changed.getNetLAmount(), 3000001.0);
    QCOMPARE(changed.getNetAmount(), 0.0);
}

void TestLibValues::savingsItemsAndReminders()
{
    // Both Savings constructors here give hasAPR true, even with a rate of 0.
    const Savings bank("bank", 100.0, 0.0f, BANK, day(2011, 1, 15), "desc");
    QVERIFY(bank.getHasAPR());
    QCOMPARE(bank.getAPR(), 0.0f);
    QCOMPARE(bank.getAmountType(), std::string("double"));
    QCOMPARE(bank.getIDCode(), 0);
    QCOMPARE(bank.getNature(), BANK);
    QCOMPARE(bank.getDescription(), std::string("desc"));
    QCOMPARE(bank.getDate().getDay(), 15);

    const Savings stock("stock", 2000000L, 2.5f, STOCK, day(2011, 1, 15), "");
    QCOMPARE(stock.getAmount(), 0.0);
    QCOMPARE(stock.getLAmount(), 2000000.0);
    QVERIFY(stock.getHasAPR());

    Items item("chair", 49.99, 4, "REF-7");
    QCOMPARE(item.getName(), std::string("chair"));
    QCOMPARE(item.getPrice(), 49.99);
    QCOMPARE(item.getNumber(), 4);
    QCOMPARE(item.getItemID(), std::string("REF-7"));
    QCOMPARE(item.getIDCode(), 0);
    // The ID code and the item ID are separate fields, so setting one leaves the other alone.
    item.setIDCode(3);
    QCOMPARE(item.getItemID(), std::string("REF-7"));

    // A new reminder starts not dealt with and with ID code 0.
    const Reminder reminder(Date(2011, 6, 1, 9, 30, 0), "S", "M", LOW);
    QCOMPARE(reminder.getSubject(), std::string("S"));
    QCOMPARE(reminder.getMessage(), std::string("M"));
    QCOMPARE(reminder.getPriority(), LOW);
    QVERIFY(!reminder.getIsReminderDealtWith());
    QCOMPARE(reminder.getDueDate().getMinute(), 30);
    QCOMPARE(reminder.getIDCode(), 0);
}

QTEST_APPLESS_MAIN(TestLibValues)
#include "test_lib_values.moc"
