// The income, debt and expense list operations: ID codes, edits in either
// amount form, re-insertion, re-tagging by month and the budget balance.
#include <QtTest>

#include "zelto_lib.h"

#include <string>
#include <vector>

namespace {

// Midnight on the given day; dayOfMonth defaults to the first.
Date day(int year, int month, int dayOfMonth = 1)
{
    return Date(year, month, dayOfMonth, 0, 0, 0);
}

// Each income gets 100, SALARY, a tax of 10 and tab 0, so the codes it gets depend only on where
// it falls in the list.
void addNamedIncomes(IncomeList& list, const QStringList& names)
{
    for (const QString& name : names)
        addIncome(name.toStdString(), 100.0, false, 0.0f, day(2011, 1), SALARY, 10.0f, "", 0, list);
}

template <class List>
QString namesOf(const List& list)
{
    QStringList names;
    for (const auto& entry : list)
        names << QString::fromStdString(entry.getName());
    return names.join(',');
}

template <class List>
QList<int> codesOf(const List& list)
{
    QList<int> codes;
    for (const auto& entry : list)
        codes << entry.getIDCode();
    return codes;
}

QList<int> tabsOf(const IncomeList& list)
{
    QList<int> tabs;
    for (const Income& income : list)
        tabs << income.getTabIndex();
    return tabs;
}

// Field by field, because the entries have no equality operator to use; dates are compared by
// their day alone.
bool sameIncome(const Income& a, const Income& b)
{
    return a.getName() == b.getName() && a.getAmount() == b.getAmount()
           && a.getLAmount() == b.getLAmount() && a.getAmountType() == b.getAmountType()
           && a.getHasAPR() == b.getHasAPR() && a.getAPR() == b.getAPR()
           && a.getNature() == b.getNature() && a.getIsTaxable() == b.getIsTaxable()
           && a.getTax() == b.getTax() && a.getReceivedDate().getDay() == b.getReceivedDate().getDay()
           && a.getNetAmount() == b.getNetAmount() && a.getNetLAmount() == b.getNetLAmount()
           && a.getAdditionalInfo() == b.getAdditionalInfo() && a.getIDCode() == b.getIDCode()
           && a.getTabIndex() == b.getTabIndex();
}

} // namespace

class TestLibBudgetPage : public QObject
{
    Q_OBJECT

private slots:
    // The new code is the list size plus one; changing the first entry's code to 40 does not move
    // the second from 2.
    void addGivesSizePlusOne();
    void deleteRenumbers_data();
    void deleteRenumbers();
    void reinsertPutsEntryBack_data();
    void reinsertPutsEntryBack();
    void deleteThenReinsertRestoresTheList();
    void debtAndExpenseListsKeepTheCodes();

    void editSwitchesIncomeForm();
    void editSwitchesDebtForm();
    void editSwitchesExpenseForm();
    void editKeepsWhatItMustKeep();
    void editMissingOrDuplicateCode();

    void retagOneMonthOfOneYear();
    void budgetBalance();
};

void TestLibBudgetPage::addGivesSizePlusOne()
{
    IncomeList list;
    addIncome("a", 1.0, false, 0.0f, day(2011, 1), SALARY, 0.0f, "", 0, list);
    QCOMPARE(list.size(), std::size_t(1));
    QCOMPARE(list[0].getIDCode(), 1);
    list[0].setIDCode(40);
    addLIncome("b", 2000000L, false, 0.0f, day(2011, 1), SALARY, 0.0f, "", 0, list);
    QCOMPARE(list[1].getIDCode(), 2);   // the size counts, not the codes held
    QCOMPARE(list[1].getAmountType(), std::string("long"));
    QCOMPARE(list[1].getLAmount(), 2000000.0);
    QCOMPARE(list[1].getAmount(), 0.0);
}

// After every delete the codes are 1 to n again, whatever they were before.
void TestLibBudgetPage::deleteRenumbers_data()
{
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<int>("IDCode");
    QTest::addColumn<QString>("names");

    QTest::newRow("middle") << QList<int>{1, 2, 3} << 2 << "a,c";
    // No entry has code 7, so nothing goes, yet the codes are still renumbered.
    QTest::newRow("unknown code still renumbers") << QList<int>{1, 2, 3} << 7 << "a,b,c";
    // With codes 1, 1, 2, only the first entry holding 1 is removed.
    QTest::newRow("first of duplicates") << QList<int>{1, 1, 2} << 1 << "b,c";
    // Gapped codes 5, 9, 12: deleting 9 removes "b" and leaves codes 1, 2.
    QTest::newRow("gapped codes") << QList<int>{5, 9, 12} << 9 << "a,c";
}

void TestLibBudgetPage::deleteRenumbers()
{
    QFETCH(QList<int>, codes);
    QFETCH(int, IDCode);
    QFETCH(QString, names);
    IncomeList list;
    addNamedIncomes(list, {"a", "b", "c"});
    for (int i = 0; i < codes.size(); ++i)
        list[i].setIDCode(codes[i]);
    deleteIncome(list, IDCode);
    QCOMPARE(namesOf(list), names);
    QList<int> expected;
    for (int i = 1; i <= int(list.size()); ++i)
        expected << i;
    QCOMPARE(codesOf(list), expected);
}

// A code from 1 to size plus one is the 1-based position the entry is put back at.
void TestLibBudgetPage::reinsertPutsEntryBack_data()
{
    QTest::addColumn<int>("IDCode");
    QTest::addColumn<QString>("names");
    QTest::addColumn<QList<int>>("codes");

    QTest::newRow("first") << 1 << "x,a,b" << QList<int>{1, 2, 3};
    QTest::newRow("middle") << 2 << "a,x,b" << QList<int>{1, 2, 3};
    QTest::newRow("size plus one appends") << 3 << "a,b,x" << QList<int>{1, 2, 3};
    // Codes that name no position append with the next code.
    QTest::newRow("zero") << 0 << "a,b,x" << QList<int>{1, 2, 3};
    QTest::newRow("negative") << -5 << "a,b,x" << QList<int>{1, 2, 3};
    QTest::newRow("past the end") << 9 << "a,b,x" << QList<int>{1, 2, 3};
}

// Both forms are run, the decimal amount and the whole number, and must place the entry alike.
void TestLibBudgetPage::reinsertPutsEntryBack()
{
    QFETCH(int, IDCode);
    IncomeList list;
    addNamedIncomes(list, {"a", "b"});
    addIncomeAgain("x", 5.0, false, 0.0f, day(2011, 1), SALARY, 0.0f, "", 0, IDCode, list);
    QTEST(namesOf(list), "names");
    QTEST(codesOf(list), "codes");

    IncomeList wholeList;
    addNamedIncomes(wholeList, {"a", "b"});
    addLIncomeAgain("x", 3000000L, false, 0.0f, day(2011, 1), SALARY, 0.0f, "", 0, IDCode,
                    wholeList);
    QTEST(namesOf(wholeList), "names");
    QTEST(codesOf(wholeList), "codes");
}

// Deleting the third entry and putting it back with its own code must give back the list exactly,
// the long form and its APR included.
void TestLibBudgetPage::deleteThenReinsertRestoresTheList()
{
    IncomeList list;
    addNamedIncomes(list, {"a", "b"});
    addLIncome("big", 2500000L, true, 1.5f, day(2012, 7, 9), IOU, 5.0f, "note", 4, list);
    addNamedIncomes(list, {"d"});
    const IncomeList before = list;

    const Income removed = list[2];
    deleteIncome(list, 3);
    QCOMPARE(codesOf(list), (QList<int>{1, 2, 3}));
    // The whole-number amount is read back as a double and cast to long for the re-insert.
    addLIncomeAgain(removed.getName(), long(removed.getLAmount()), removed.getHasAPR(),
                    removed.getAPR(), removed.getReceivedDate(), removed.getNature(),
                    removed.getTax(), removed.getAdditionalInfo(), removed.getTabIndex(),
                    removed.getIDCode(), list);
    QCOMPARE(list.size(), before.size());
    for (std::size_t i = 0; i < list.size(); ++i)
        QVERIFY2(sameIncome(list[i], before[i]), qPrintable(QString("entry %1").arg(i)));
}

// The debt and expense lists place and renumber entries as incomes do.
void TestLibBudgetPage::debtAndExpenseListsKeepTheCodes()
{
    DebtList debts;
    for (const char* name : {"a", "b", "c"})
        addDebt(name, 120.0, true, 0.0f, LOW, day(2011, 1), "", 12, 0, debts);
    // Deleting code 1 leaves b and c with codes 1 and 2; re-inserting a at 1 gives a, b, c, and
    // code 0 appends z as 4.
    deleteDebt(debts, 1);
    addLDebtAgain("a", 1200000L, true, 0.0f, LOW, day(2011, 1), "", 12, 0, 1, debts);
    addDebtAgain("z", 1.0, true, 0.0f, LOW, day(2011, 1), "", 12, 0, 0, debts);
    QCOMPARE(namesOf(debts), QString("a,b,c,z"));
    QCOMPARE(codesOf(debts), (QList<int>{1, 2, 3, 4}));
    QCOMPARE(debts[0].getAmountType(), std::string("long"));

    ExpenseList expenses;
    for (const char* name : {"a", "b", "c"})
        addExpense(name, 10.0, LOW, 0.0, day(2011, 1), "", 0, expenses);
    addLExpense("d", 1000001L, LOW, 0.0, day(2011, 1), "", 0, expenses);
    QCOMPARE(expenses[3].getIDCode(), 4);
    deleteExpense(expenses, 2);
    // After deleting 2 (b), putting b back at 2 gives a, b, c, d; e's code 6 is past size plus one
    // (5), so it is appended with code 5.
    addExpenseAgain("b", 10.0, LOW, 0.0, day(2011, 1), "", 0, 2, expenses);
    addLExpenseAgain("e", 2000000L, LOW, 0.0, day(2011, 1), "", 0, 6, expenses);
    QCOMPARE(namesOf(expenses), QString("a,b,c,d,e"));
    QCOMPARE(codesOf(expenses), (QList<int>{1, 2, 3, 4, 5}));
}

// An edit by code switches an entry between the two amount forms and zeroes the form it leaves.
void TestLibBudgetPage::editSwitchesIncomeForm()
{
    IncomeList list;
    addIncome("pay", 500.0, false, 0.0f, day(2011, 1), SALARY, 10.0f, "", 0, list);
    editLIncome("raise", 2000000L, true, 2.0f, day(2011, 2, 3), DIVIDEND, 10.0f, "more", 5,
                list, 1);
    const Income& whole = list[0];
    QCOMPARE(whole.getAmountType(), std::string("long"));
    QCOMPARE(whole.getLAmount(), 2000000.0);
    QCOMPARE(whole.getAmount(), 0.0);
    // 2000000 less 10 percent tax is a net of 1800000.
    QCOMPARE(whole.getNetLAmount(), 1800000.0);
    QCOMPARE(whole.getNetAmount(), 0.0);
    QCOMPARE(whole.getName(), std::string("raise"));
    QCOMPARE(whole.getNature(), DIVIDEND);
    QCOMPARE(whole.getTabIndex(), 5);
    QCOMPARE(whole.getReceivedDate().getDay(), 3);
    QVERIFY(whole.getHasAPR());
    QCOMPARE(whole.getIDCode(), 1);

    editIncome("pay", 300.0, false, 0.0f, day(2011, 1), SALARY, 50.0f, "", 0, list, 1);
    QCOMPARE(list[0].getAmountType(), std::string("double"));
    QCOMPARE(list[0].getAmount(), 300.0);
    QCOMPARE(list[0].getLAmount(), 0.0);
    // 300 less a 50 percent tax leaves 150.
    QCOMPARE(list[0].getNetAmount(), 150.0);
    QCOMPARE(list[0].getNetLAmount(), 0.0);
}

void TestLibBudgetPage::editSwitchesDebtForm()
{
    DebtList list;
    addDebt("car", 1200.0, true, 12.0f, LOW, day(2011, 1), "", 12, 0, list);
    editLDebt("car", 2400000L, true, 0.0f, HIGH, day(2011, 3), "x", 24, 2, list, 1);
    QCOMPARE(list[0].getAmountType(), std::string("long"));
    QCOMPARE(list[0].getAmount(), 0.0);
    // 2400000 over 24 months is 100000 a month.
    QCOMPARE(list[0].getNetLAmount(), 100000.0);
    QCOMPARE(list[0].getNetAmount(), 0.0);   // counted once in the whole-number total
    QCOMPARE(list[0].getPriorityLevel(), HIGH);
    QCOMPARE(list[0].getNumberOfMonths(), 24);

    editDebt("car", 1200.0, true, 12.0f, LOW, day(2011, 1), "", 12, 0, list, 1);
    QCOMPARE(list[0].getLAmount(), 0.0);
    QCOMPARE(list[0].getNetLAmount(), 0.0);
    // 1200 over 12 months is 100, and the test expects 112 with the 12 APR.
    QCOMPARE(list[0].getNetAmount(), 112.0);
}

void TestLibBudgetPage::editSwitchesExpenseForm()
{
    ExpenseList list;
    addExpense("rent", 50.0, LOW, 2.5, day(2011, 1), "", 0, list);
    editLExpense("rent", 2000000L, MEDIUM, 0.75, day(2011, 1), "", 1, list, 1);
    QCOMPARE(list[0].getAmountType(), std::string("long"));
    QCOMPARE(list[0].getAmount(), 0.0);
    // The whole-number amount plus the penalty: 2000000 plus 0.75.
    QCOMPARE(list[0].getNetLAmount(), 2000000.75);
    QCOMPARE(list[0].getNetAmount(), 0.0);
    QCOMPARE(list[0].getPenalty(), 0.75);

    editExpense("rent", 40.0, LOW, 1.5, day(2011, 1), "", 1, list, 1);
    QCOMPARE(list[0].getLAmount(), 0.0);
    // 40 plus a penalty of 1.5.
    QCOMPARE(list[0].getNetAmount(), 41.5);
    QCOMPARE(list[0].getNetLAmount(), 0.0);
}

// An edit keeps fields it is not given: taxability, a debt's penalty and an expense's APR set
// directly on the entry.
void TestLibBudgetPage::editKeepsWhatItMustKeep()
{
    IncomeList incomes;
    addIncome("pay", 1000.0, false, 0.0f, day(2011, 1), SALARY, 20.0f, "", 0, incomes);
    editIncome("pay", 1000.0, false, 0.0f, day(2011, 1), IOU, 20.0f, "", 0, incomes, 1);
    QVERIFY(incomes[0].getIsTaxable());
    // 1000 less 20 percent; the tax still applies after the nature becomes IOU.
    QCOMPARE(incomes[0].getNetAmount(), 800.0);

    DebtList debts;
    addDebt("car", 1200.0, true, 12.0f, LOW, day(2011, 1), "", 12, 0, debts);
    debts[0].setPenalty(4.0);
    editDebt("car", 1200.0, true, 12.0f, LOW, day(2011, 1), "", 12, 0, debts, 1);
    QCOMPARE(debts[0].getPenalty(), 4.0);
    // The kept penalty of 4 adds to the 112 of the same debt above, giving 116.
    QCOMPARE(debts[0].getNetAmount(), 116.0);

    ExpenseList expenses;
    addExpense("rent", 50.0, LOW, 0.0, day(2011, 1), "", 0, expenses);
    expenses[0].setHasAPR(true);
    expenses[0].setAPR(9.0f);
    editExpense("rent", 60.0, LOW, 0.0, day(2011, 1), "", 0, expenses, 1);
    QVERIFY(expenses[0].getHasAPR());
    QCOMPARE(expenses[0].getAPR(), 9.0f);
}

void TestLibBudgetPage::editMissingOrDuplicateCode()
{
    IncomeList list;
    addNamedIncomes(list, {"a", "b", "c"});
    // The codes are now 1, 2, 2; only the first entry with code 2 is edited, so c keeps its 100.
    list[2].setIDCode(2);
    editIncome("changed", 7.0, false, 0.0f, day(2011, 1), SALARY, 0.0f, "", 0, list, 2);
    QCOMPARE(namesOf(list), QString("a,changed,c"));
    QCOMPARE(list[2].getAmount(), 100.0);

    const IncomeList before = list;
    // No entry has code 42, so the list must stay as it was.
    editIncome("none", 7.0, false, 0.0f, day(2011, 1), SALARY, 0.0f, "", 0, list, 42);
    for (std::size_t i = 0; i < list.size(); ++i)
        QVERIFY(sameIncome(list[i], before[i]));
}

void TestLibBudgetPage::retagOneMonthOfOneYear()
{
    IncomeList incomes;
    addIncome("match", 1.0, false, 0.0f, day(2011, 5, 3), SALARY, 0.0f, "", 9, incomes);
    addIncome("other year", 1.0, false, 0.0f, day(2012, 5, 3), SALARY, 0.0f, "", 9, incomes);
    addIncome("other month", 1.0, false, 0.0f, day(2011, 6, 3), SALARY, 0.0f, "", 9, incomes);
    addLIncome("match long", 2000000L, false, 0.0f, day(2011, 5, 28), SALARY, 0.0f, "", 9,
               incomes);
    // Only entries of May 2011 move to tab 2; the other year and the other month keep tab 9, and
    // the order and codes stay the same.
    shuffleIncomeTabs(5, 2011, 2, incomes);
    QCOMPARE(tabsOf(incomes), (QList<int>{2, 9, 9, 2}));
    QCOMPARE(codesOf(incomes), (QList<int>{1, 2, 3, 4}));
    QCOMPARE(namesOf(incomes), QString("match,other year,other month,match long"));

    DebtList debts;
    addDebt("d1", 1.0, false, 0.0f, LOW, day(2011, 5), "", 1, 0, debts);
    addDebt("d2", 1.0, false, 0.0f, LOW, day(2011, 4), "", 1, 0, debts);
    shuffleDebtTabs(5, 2011, 3, debts);
    QCOMPARE(debts[0].getTabIndex(), 3);
    QCOMPARE(debts[1].getTabIndex(), 0);

    ExpenseList expenses;
    addExpense("e1", 1.0, LOW, 0.0, day(2010, 5), "", 0, expenses);
    addLExpense("e2", 1000000L, LOW, 0.0, day(2011, 5), "", 0, expenses);
    shuffleExpenseTabs(5, 2011, 4, expenses);
    QCOMPARE(expenses[0].getTabIndex(), 0);
    QCOMPARE(expenses[1].getTabIndex(), 4);
}

void TestLibBudgetPage::budgetBalance()
{
    IncomeList incomes;
    DebtList debts;
    ExpenseList expenses;
    // Empty lists give 0.
    QCOMPARE(getBudgetBalance(incomes, debts, expenses), 0.0f);

    addIncome("i1", 100.0, false, 0.0f, day(2011, 1), SALARY, 0.0f, "", 0, incomes);
    addIncome("i2", 50.0, false, 0.0f, day(2011, 1), IOU, 30.0f, "", 0, incomes);
    addDebt("d1", 360.0, true, 0.0f, LOW, day(2011, 1), "", 12, 0, debts);
    addDebt("d2", 240.0, true, 0.0f, LOW, day(2011, 1), "", 12, 0, debts);
    addExpense("e1", 7.5, LOW, 2.5, day(2011, 1), "", 0, expenses);
    // 90 is 100 plus 50 of income, less 360/12 and 240/12 of debt a month, less the expense of 7.5
    // with its 2.5 penalty; the sum only comes out so with the IOU's 30 tax left out.
    QCOMPARE(getBudgetBalance(incomes, debts, expenses), 90.0f);
    // A second call gives the same figure, so a call does not add the debts up again.
    QCOMPARE(getBudgetBalance(incomes, debts, expenses), 90.0f);   // debts counted once

    // Whole-number entries count with their double net only, which is 0.
    addLIncome("big", 5000000L, false, 0.0f, day(2011, 1), SALARY, 0.0f, "", 0, incomes);
    QCOMPARE(getBudgetBalance(incomes, debts, expenses), 90.0f);
}

QTEST_APPLESS_MAIN(TestLibBudgetPage)
#include "test_lib_budget_page.moc"
