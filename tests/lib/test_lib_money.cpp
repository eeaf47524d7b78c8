// Money moves between a savings entry and the budget: the form the new
// balance takes, the expense or income recorded, and balances at the edges
// of the whole-number range.
#include <QtTest>

#include "zelto_lib.h"

#include <climits>
#include <cmath>
#include <string>

namespace {

// Fixed date given to every account, expense and income these tests create, so no expected value
// depends on the day the tests run.
const Date kDate(2011, 8, 20, 0, 0, 0);

// Builds a list with one savings entry, which takes code 1 as the first one added. With whole set,
// the start is truncated to long and stored through addLSavings, so rows that use the long form
// must give an integral start: 2000000.0 becomes 2000000L.
SavingsList oneAccount(bool whole, double start)
{
    SavingsList list;
    if (whole)
        addLSavings("nest", long(start), 2.5f, BANK, kDate, "desc", list);
    else
        addSavings("nest", start, 2.5f, BANK, kDate, "desc", list);
    return list;
}

// Runs one of the four money moves, chosen by name. Any name other than "save", "saveL" or "get"
// falls through to getLMoney, so "getL" rows and misspelt names act alike. The long variants
// truncate the amount toward zero: 2.9 moves as 2. Deposits append to expenses and withdrawals
// append to incomes.
void move(const QString& operation, SavingsList& savings, ExpenseList& expenses,
          IncomeList& incomes, int code, double amount)
{
    if (operation == "save")
        saveMoney(expenses, savings, code, amount, MEDIUM, kDate, "moved", 3);
    else if (operation == "saveL")
        saveLMoney(expenses, savings, code, long(amount), MEDIUM, kDate, "moved", 3);
    else if (operation == "get")
        getMoney(savings, incomes, code, amount, kDate);
    else
        getLMoney(savings, incomes, code, long(amount), kDate);
}

} // namespace

class TestLibMoney : public QObject
{
    Q_OBJECT

private slots:
    void newBalanceForm_data();
    void newBalanceForm();
    void depositIsRecordedAsExpense();
    void withdrawalIsRecordedAsIncome();
    void unknownCodeStillRecords();
    void onlyFirstMatchMoves();
    void savingsBalance();
    void movesWithinTheRange_data();
    void movesWithinTheRange();
    void exactSums_data();
    void exactSums();
    void balanceNearTheBound();
    void exactDifferences();
};

// Each row gives the starting form and value, the move and its amount, then the expected form
// string and both stored fields. The field that is not in use must read 0.
void TestLibMoney::newBalanceForm_data()
{
    QTest::addColumn<bool>("whole");        // the entry starts in the long form
    QTest::addColumn<double>("start");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("type");
    // A is the expected floating field (getAmount) and L is the expected long field (getLAmount).
    QTest::addColumn<double>("A");
    QTest::addColumn<double>("L");

    // The new balance takes the amount form of its value: whole-number form
    // for a whole value above 999999 that fits 32 bits, else floating with
    // nothing cut.
    // Deposits
    QTest::newRow("save, stays double") << false << 200.25 << "save" << 100.5 << "double" << 300.75 << 0.0;
    // 999999 + 1.5 = 1000000.5 is above 999999 but is not whole, so the balance stays double
    // rather than being cut to 1000000.
    QTest::newRow("save past a million keeps its half") << false << 999999.0 << "save" << 1.5 << "double" << 1000000.5 << 0.0;
    // 999999.5 + 0.5 = 1000000 is whole and above 999999, so the value moves to the long field and
    // the double field reads 0.
    QTest::newRow("save to a whole million") << false << 999999.5 << "save" << 0.5 << "long" << 0.0 << 1000000.0;
    QTest::newRow("save, below a million") << false << 999999.0 << "save" << 0.9 << "double" << 999999.9 << 0.0;
    // A long start plus cents gives 2000010.75, which is not whole, so the entry switches to the
    // double form.
    QTest::newRow("save cents into large long") << true << 2000000.0 << "save" << 10.75 << "double" << 2000010.75 << 0.0;
    QTest::newRow("save whole into large long") << true << 2000000.0 << "save" << 10.0 << "long" << 0.0 << 2000010.0;
    // 600 is whole but not above 999999, so a long entry falls back to the double form.
    QTest::newRow("save into small long") << true << 500.0 << "save" << 100.0 << "double" << 600.0 << 0.0;
    // saveL adds a whole amount to a double balance and keeps the .75 already there.
    QTest::newRow("saveL keeps the fraction") << false << 100.75 << "saveL" << 5.0 << "double" << 105.75 << 0.0;
    QTest::newRow("saveL crosses") << false << 999000.0 << "saveL" << 1000.0 << "long" << 0.0 << 1000000.0;
    // Withdrawals
    QTest::newRow("get below zero") << false << 200.0 << "get" << 300.0 << "double" << -100.0 << 0.0;
    QTest::newRow("get cents from long") << true << 2000000.0 << "get" << 0.5 << "double" << 1999999.5 << 0.0;
    QTest::newRow("get whole from long") << true << 2000000.0 << "get" << 1.0 << "long" << 0.0 << 1999999.0;
    QTest::newRow("get from long, small rest") << true << 1000000.0 << "get" << 1.5 << "double" << 999998.5 << 0.0;
    // 1000000 - 999999 = 1 is at most 999999, so the long entry becomes double.
    QTest::newRow("getL from long, small rest") << true << 1000000.0 << "getL" << 999999.0 << "double" << 1.0 << 0.0;
    QTest::newRow("getL from long, negative") << true << 1000000.0 << "getL" << 2000000.0 << "double" << -1000000.0 << 0.0;
    QTest::newRow("getL from double keeps the half") << false << 500.5 << "getL" << 600.0 << "double" << -99.5 << 0.0;
    QTest::newRow("getL from double, large") << false << 3000000.5 << "getL" << 1.0 << "double" << 2999999.5 << 0.0;
    // A negative balance in the other field is kept, not dropped.
    QTest::newRow("get from negative long") << true << -100.0 << "get" << 50.0 << "double" << -150.0 << 0.0;
    QTest::newRow("getL from negative double") << false << -100.5 << "getL" << 50.0 << "double" << -150.5 << 0.0;
    // Balances past the 32-bit range keep their full value.
    QTest::newRow("largest whole") << true << double(INT_MAX) - 1 << "saveL" << 1.0 << "long" << 0.0 << double(INT_MAX);
    // INT_MAX + INT_MAX exceeds 32 bits, so the full sum goes to the double field and does not
    // wrap.
    QTest::newRow("saveL past the top") << true << double(INT_MAX) << "saveL" << double(INT_MAX) << "double" << 2.0 * INT_MAX << 0.0;
    QTest::newRow("save 3e9 into 100") << false << 100.0 << "save" << 3e9 << "double" << 3000000100.0 << 0.0;
    QTest::newRow("save huge double") << false << 0.0 << "save" << 1e300 << "double" << 1e300 << 0.0;
    QTest::newRow("getL past the bottom") << true << -2000000000.0 << "getL" << 2000000000.0 << "double" << -4e9 << 0.0;
    // Withdrawing a negative amount raises the balance: 100 - (-3e9) = 3000000100.
    QTest::newRow("get -3e9 from 100") << false << 100.0 << "get" << -3e9 << "double" << 3000000100.0 << 0.0;
}

// Applies the row's move with code 1, which matches the only entry. QTEST then compares the form
// and both fields against the row's named columns.
void TestLibMoney::newBalanceForm()
{
    QFETCH(bool, whole);
    QFETCH(double, start);
    QFETCH(QString, operation);
    QFETCH(double, amount);
    SavingsList savings = oneAccount(whole, start);
    ExpenseList expenses;
    IncomeList incomes;
    move(operation, savings, expenses, incomes, 1, amount);

    // Read by reference after the move, so it sees the entry as the move left it in the list.
    const Savings& account = savings[0];
    QTEST(QString::fromStdString(account.getAmountType()), "type");
    QTEST(account.getAmount(), "A");
    QTEST(account.getLAmount(), "L");
    // Nothing else of the entry changes.
    QCOMPARE(account.getName(), std::string("nest"));
    QCOMPARE(account.getAPR(), 2.5f);
    QVERIFY(account.getHasAPR());
    QCOMPARE(account.getNature(), BANK);
    QCOMPARE(account.getDescription(), std::string("desc"));
    QCOMPARE(account.getDate().getDay(), 20);
    QCOMPARE(account.getIDCode(), 1);
    // Each move records exactly one entry, an expense or an income depending on its direction.
    QCOMPARE(expenses.size() + incomes.size(), std::size_t(1));
}

void TestLibMoney::depositIsRecordedAsExpense()
{
    SavingsList savings = oneAccount(false, 200.25);
    ExpenseList expenses;
    // An earlier expense with code 1 makes the deposit's record land at index 1 and take the next
    // code, 2.
    addExpense("earlier", 1.0, LOW, 0.0, kDate, "", 0, expenses);
    // The record takes the account's name, plus the amount, priority, date, info and tab index
    // passed here. Its penalty is zero.
    saveMoney(expenses, savings, 1, 100.5, MEDIUM, Date(2011, 9, 2, 0, 0, 0), "moved", 3);
    QCOMPARE(expenses.size(), std::size_t(2));
    const Expense& expense = expenses[1];
    QCOMPARE(expense.getName(), std::string("nest"));
    QCOMPARE(expense.getAmount(), 100.5);
    QCOMPARE(expense.getAmountType(), std::string("double"));
    QCOMPARE(expense.getPenalty(), 0.0);
    QCOMPARE(expense.getPriorityLevel(), MEDIUM);
    QCOMPARE(expense.getDueDate().getMonth(), 9);
    QCOMPARE(expense.getAdditionalInfo(), std::string("moved"));
    QCOMPARE(expense.getTabIndex(), 3);
    QCOMPARE(expense.getIDCode(), 2);

    // A long deposit is recorded in the long form and gets code 3, after the two records before
    // it.
    saveLMoney(expenses, savings, 1, 2000000L, HIGH, kDate, "", 0);
    QCOMPARE(expenses[2].getAmountType(), std::string("long"));
    QCOMPARE(expenses[2].getLAmount(), 2000000.0);
    QCOMPARE(expenses[2].getIDCode(), 3);
}

void TestLibMoney::withdrawalIsRecordedAsIncome()
{
    SavingsList savings = oneAccount(false, 200.0);
    IncomeList incomes;
    // The withdrawal is larger than the 200 balance yet is recorded in full. The income gets
    // nature DIP, no tax, a net amount equal to the gross, and no APR, info or tab index.
    getMoney(savings, incomes, 1, 300.0, Date(2011, 10, 5, 0, 0, 0));
    QCOMPARE(incomes.size(), std::size_t(1));
    const Income& income = incomes[0];
    QCOMPARE(income.getName(), std::string("nest"));
    QCOMPARE(income.getAmount(), 300.0);
    QCOMPARE(income.getNature(), DIP);
    QCOMPARE(income.getTax(), 0.0f);
    QCOMPARE(income.getNetAmount(), 300.0);
    QCOMPARE(income.getTabIndex(), 0);
    QVERIFY(!income.getHasAPR());
    QCOMPARE(income.getAPR(), 0.0f);
    QCOMPARE(income.getAdditionalInfo(), std::string());
    QCOMPARE(income.getReceivedDate().getMonth(), 10);
    QCOMPARE(income.getIDCode(), 1);

    // A long withdrawal is recorded in the long form, with its net long amount set.
    getLMoney(savings, incomes, 1, 1500000L, kDate);
    QCOMPARE(incomes[1].getAmountType(), std::string("long"));
    QCOMPARE(incomes[1].getNetLAmount(), 1500000.0);
    QCOMPARE(incomes[1].getIDCode(), 2);
}

void TestLibMoney::unknownCodeStillRecords()
{
    SavingsList savings = oneAccount(false, 200.0);
    ExpenseList expenses;
    IncomeList incomes;
    // Codes 7 and 0 match no entry, so the balance stays 200 in the double form. Each call still
    // appends a record, with an empty name because no account was found.
    saveMoney(expenses, savings, 7, 10.0, LOW, kDate, "", 0);
    getLMoney(savings, incomes, 0, 10L, kDate);
    QCOMPARE(savings[0].getAmount(), 200.0);
    QCOMPARE(savings[0].getAmountType(), std::string("double"));
    QCOMPARE(expenses.at(0).getName(), std::string());
    QCOMPARE(incomes.at(0).getName(), std::string());
}

void TestLibMoney::onlyFirstMatchMoves()
{
    SavingsList savings;
    addSavings("first", 10.0, 0.0f, STOCK, kDate, "", savings);
    addSavings("second", 20.0, 0.0f, STOCK, kDate, "", savings);
    // Both entries now carry code 1. The deposit goes only to the first in list order, and the
    // record takes that entry's name.
    savings[1].setIDCode(1);
    ExpenseList expenses;
    saveMoney(expenses, savings, 1, 5.0, LOW, kDate, "", 0);
    QCOMPARE(savings[0].getAmount(), 15.0);
    QCOMPARE(savings[1].getAmount(), 20.0);
    QCOMPARE(expenses[0].getName(), std::string("first"));
}

void TestLibMoney::savingsBalance()
{
    SavingsList savings;
    // An empty list sums to 0 as a float.
    QCOMPARE(getSavingsBalance(savings), 0.0f);
    addSavings("a", 100.25, 0.0f, BANK, kDate, "", savings);
    addSavings("b", 50.5, 0.0f, BANK, kDate, "", savings);
    addLSavings("c", 2000000L, 0.0f, BANK, kDate, "", savings);   // long fields are not read
    // Only the double fields count: 100.25 + 50.5 = 150.75, which is exact in float.
    QCOMPARE(getSavingsBalance(savings), 150.75f);
}

// Whether a move keeps the account within the amounts the budget holds, in
// both directions, from either form.
void TestLibMoney::movesWithinTheRange_data()
{
    QTest::addColumn<bool>("whole");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("change");
    QTest::addColumn<bool>("fits");
    // 999999999999.0 + 0.99 lands on 999999999999.99, the largest balance accepted.
    QTest::newRow("up to the bound") << false << 999999999999.0 << 0.99 << true;
    // 999999999999.99 + 0.01 ends one cent past the bound, so the move is refused.
    QTest::newRow("a cent past it") << false << 999999999999.99 << 0.01 << false;
    QTest::newRow("down to the bound") << false << -999999999999.0 << -0.99 << true;
    // -1 - 999999999999 = -1000000000000, one cent beyond -999999999999.99.
    QTest::newRow("a cent below it") << false << -1.0 << -999999999999.0 << false;
    // The long field counts toward the result: 2000000 + 999997999999.99 = 999999999999.99.
    QTest::newRow("whole account") << true << 2000000.0 << 999997999999.99 << true;
    QTest::newRow("whole account past it") << true << 2000000.0 << 999998000000.0 << false;
    QTest::newRow("not a number") << false << 100.0 << std::nan("") << false;
    // The start, 2e12, is out of range, but the result, 5e11, is inside it. Only where the move
    // lands is judged.
    QTest::newRow("back into the range") << false << 2e12 << -1.5e12 << true;
}

void TestLibMoney::movesWithinTheRange()
{
    QFETCH(bool, whole);
    QFETCH(double, start);
    QFETCH(double, change);
    QFETCH(bool, fits);
    const SavingsList list = oneAccount(whole, start);
    QCOMPARE(savingsMoveFits(list, 1, change), fits);
    QVERIFY(savingsMoveFits(list, 2, 1e300));   // no such account: nothing moves
}

// Sums to the cent: each amount counts as the figure it shows, its shortest
// decimal text rounded to the cent (halves away from zero), and the cents
// add exactly; "none" where no figure can be given.
void TestLibMoney::exactSums_data()
{
    QTest::addColumn<QList<double>>("amounts");
    QTest::addColumn<QString>("total");
    // A default Money counts as zero and has a figure, so summing no amounts gives "0".
    QTest::newRow("nothing") << QList<double>{} << "0";
    QTest::newRow("the issue's month") << QList<double>{1239763.39, 2000000} << "3239763.39";
    QTest::newRow("tenths") << QList<double>{0.6, 0.6, 2000000} << "2000001.2";
    QTest::newRow("a cent short of whole") << QList<double>{0.1, 0.2, -0.31} << "-0.01";
    // Each third shows as 333.33, so three of them give 999.99, not 1000.
    QTest::newRow("thirds, as each shows") << QList<double>{1000.0 / 3, 1000.0 / 3, 1000.0 / 3} << "999.99";
    // Each 0.001 rounds to 0 cents before the adding, so ten of them still total 0.
    QTest::newRow("tenths of a cent show and count 0") << QList<double>(10, 0.001) << "0";
    // 0.005 counts as 1 cent and each -0.005 as -1 cent: 1 - 1 - 1 = -1 cent.
    QTest::newRow("half a cent, away from zero") << QList<double>{0.005, -0.005, -0.005} << "-0.01";
    // In binary, 1.005 and 2.675 lie just below their decimal text. Rounded from that text they
    // count as 1.01 and 2.68, which sum to 3.69.
    QTest::newRow("the decimal figure, not the binary") << QList<double>{1.005, 2.675} << "3.69";
    QTest::newRow("largest amounts") << QList<double>(3, 999999999999.99) << "2999999999999.97";
    QTest::newRow("512 at the bound") << QList<double>(512, 999999999999.99) << "511999999999994.88";
    // Zero cents are left off the text, so the total of 99999999999998000 cents shows with no
    // decimal point.
    QTest::newRow("1,000 a cent below the bound") << QList<double>(1000, 999999999999.98) << "999999999999980";
    QTest::newRow("beyond the range, exact") << QList<double>{1234567890123.45} << "1234567890123.45";
    // 1e16 is 1e18 cents, which fits 64 bits, so the huge terms cancel exactly and leave 5.25.
    QTest::newRow("huge amounts cancelling") << QList<double>{1e16, 5.25, -1e16} << "5.25";
    QTest::newRow("smallest amounts") << QList<double>{4.9e-324, 1e-05, -1e-300} << "0";
    // Each 5e16 fits alone as 5e18 cents, but their sum of 1e19 cents passes LLONG_MAX, so the
    // total has no figure.
    QTest::newRow("past 64-bit cents") << QList<double>{5e16, 5e16} << "none";
    QTest::newRow("too far from zero") << QList<double>{1e308, 1} << "none";
    // Infinities give no figure even where they would cancel.
    QTest::newRow("infinite") << QList<double>{HUGE_VAL, -HUGE_VAL} << "none";
    QTest::newRow("not a number") << QList<double>{1, std::nan("")} << "none";
}

void TestLibMoney::exactSums()
{
    QFETCH(QList<double>, amounts);
    QFETCH(QString, total);
    // Once any term lacks a figure, += leaves the sum without one, as the "none" rows show.
    Money sum;
    for (double amount : amounts)
        sum += Money::fromAmount(amount);
    QCOMPARE(QString::fromStdString(sum.hasFigure() ? sum.text() : "none"), total);
}

// A thousand incomes and a thousand expenses near the bound: the balance is
// what the cells show, 2 cents each, to the cent.
void TestLibMoney::balanceNearTheBound()
{
    Money incomes;
    Money expenses;
    for (int i = 0; i < 1000; ++i) {
        incomes += Money::fromAmount(999999999999.99);
        expenses += Money::fromAmount(999999999999.97);
    }
    // Each pair differs by 2 cents, so a thousand pairs leave 2000 cents, shown as "20".
    QCOMPARE((incomes - expenses).text(), std::string("20"));
    // 1000 × 99999999999999 cents = 99999999999999000 cents, which is below LLONG_MAX and shown
    // without its zero cents.
    QCOMPARE(incomes.text(), std::string("999999999999990"));
}

// The balance of the totals: exact while it fits 64-bit cents, and without a
// figure once any part of it has none.
void TestLibMoney::exactDifferences()
{
    const Money largest = Money::fromCents(LLONG_MAX);
    const Money smallest = Money::fromCents(LLONG_MIN);
    // LLONG_MIN cents puts the point two digits from the end. This is the longest text possible
    // and matches widestText.
    QCOMPARE(smallest.text(), std::string("-92233720368547758.08"));
    QCOMPARE(int(smallest.text().size()), Money::widestText);
    // Subtracting near the top stays exact.
    QCOMPARE((largest - Money::fromCents(1)).cents(), LLONG_MAX - 1);
    // Overflow in either direction leaves no figure; the value does not wrap.
    QVERIFY(!(largest + Money::fromCents(1)).hasFigure());
    QVERIFY(!(smallest - Money::fromCents(1)).hasFigure());
    // A value without a figure stays without one, even after adding a value that has one.
    QVERIFY(!(Money::noFigure() - Money::noFigure() + largest).hasFigure());
    // Money() counts as zero: 123456789012345 - 5 = 123456789012340 cents.
    const Money balance = Money::fromCents(123456789012345) - (Money::fromCents(5) + Money());
    // The trailing zero cent is dropped, so the text ends in ".4".
    QCOMPARE(balance.text(), std::string("1234567890123.4"));
    // wholePart is the part before the point, and the 40 cents left over make the value not whole.
    QCOMPARE(balance.wholePart(), 1234567890123LL);
    QVERIFY(!balance.isWhole());
    // -250 cents is -2.50, and wholePart gives -2, truncating toward zero rather than flooring to
    // -3.
    QCOMPARE(Money::fromCents(-250).wholePart(), -2LL);
    QVERIFY(Money::fromCents(-300).isWhole());
    // A single amount rounds too: -0.005 goes away from zero to -1 cent.
    QCOMPARE(Money::fromAmount(-0.005).text(), std::string("-0.01"));
}

QTEST_APPLESS_MAIN(TestLibMoney)
#include "test_lib_money.moc"
