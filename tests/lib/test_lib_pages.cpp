// The savings, item and reminder list operations.
#include <QtTest>

#include "zelto_lib.h"

#include <string>

namespace {

// Fixed date for the entries these tests create, so no expected value depends on the day the tests
// run.
const Date kDate(2011, 3, 1, 0, 0, 0);

// Joins entry names in list order with commas, so one comparison checks both the order and the
// contents.
template <class List>
QString namesOf(const List& list)
{
    QStringList names;
    for (const auto& entry : list)
        names << QString::fromStdString(entry.getName());
    return names.join(',');
}

// Joins subjects in list order, since these tests tell reminders apart by subject.
QString subjectsOf(const ReminderList& list)
{
    QStringList subjects;
    for (const Reminder& reminder : list)
        subjects << QString::fromStdString(reminder.getSubject());
    return subjects.join(',');
}

template <class List>
QList<unsigned long long> identitiesOf(const List& list)
{
    QList<unsigned long long> identities;
    for (const auto& entry : list)
        identities << entry.getIdentity();
    return identities;
}

// Collects codes in list order, used to check that codes are renumbered from 1 after deletes and
// reinserts.
template <class List>
QList<int> codesOf(const List& list)
{
    QList<int> codes;
    for (const auto& entry : list)
        codes << entry.getIDCode();
    return codes;
}

} // namespace

class TestLibPages : public QObject
{
    Q_OBJECT

private slots:
    void addStartsAtOne();
    void deleteAndReinsertReminders();
    void reinsertItemRaisesLaterCodes();
    void reinsertOutOfRangeAppends();
    void editReminderKeepsDealtWith();
    void editSavingsKeepsRateFlagAndClearsOtherForm();
    void editSavingsKeepsTheOpeningDayUnlessDatedBack();
    void editItem();
    void unknownCodes();
    void identityStaysWithItsEntry();
};

void TestLibPages::addStartsAtOne()
{
    SavingsList savings;
    // Codes start at 1 and rise by one per add, across both the double and long forms.
    addSavings("bank", 10.0, 1.0f, BANK, kDate, "", savings);
    addLSavings("stock", 2000000L, 1.0f, STOCK, kDate, "", savings);
    QCOMPARE(codesOf(savings), (QList<int>{1, 2}));
    QCOMPARE(savings[1].getAmountType(), std::string("long"));
    QVERIFY(savings[1].getHasAPR());

    ItemList items;
    // The last string is kept as the item ID.
    addItem("chair", 49.99, 4, "REF", items);
    QCOMPARE(items[0].getIDCode(), 1);
    QCOMPARE(items[0].getItemID(), std::string("REF"));

    ReminderList reminders;
    addReminder(Date(2011, 3, 1, 9, 15, 0), "S", "M", MEDIUM, reminders);
    QCOMPARE(reminders[0].getIDCode(), 1);
    QCOMPARE(reminders[0].getSubject(), std::string("S"));
    QCOMPARE(reminders[0].getMessage(), std::string("M"));
    QVERIFY(!reminders[0].getIsReminderDealtWith());
}

void TestLibPages::deleteAndReinsertReminders()
{
    ReminderList reminders;
    for (const char* subject : {"a", "b", "c"})
        addReminder(kDate, subject, "m", HIGH, reminders);
    // Deleting code 1 removes "a", and the rest are renumbered from 1.
    deleteReminder(reminders, 1);
    QCOMPARE(subjectsOf(reminders), QString("b,c"));
    QCOMPARE(codesOf(reminders), (QList<int>{1, 2}));
    // Reinserting at code 1 puts the entry first and shifts later codes up to 1, 2, 3. The entry
    // keeps the new priority, LOW.
    addReminderAgain(kDate, "a", "m", LOW, 1, reminders);
    QCOMPARE(subjectsOf(reminders), QString("a,b,c"));
    QCOMPARE(codesOf(reminders), (QList<int>{1, 2, 3}));
    QCOMPARE(reminders[0].getPriority(), LOW);
}

void TestLibPages::reinsertItemRaisesLaterCodes()
{
    ItemList items;
    for (const char* name : {"a", "b", "c", "d"})
        addItem(name, 1.0, 1, "", items);
    deleteItem(items, 2);
    QCOMPARE(namesOf(items), QString("a,c,d"));
    addItemAgain("b", 1.0, 1, "", 2, items);
    QCOMPARE(namesOf(items), QString("a,b,c,d"));
    QCOMPARE(codesOf(items), (QList<int>{1, 2, 3, 4}));

    SavingsList savings;
    for (const char* name : {"a", "b", "c"})
        addSavings(name, 1.0, 0.0f, BANK, kDate, "", savings);
    deleteSavings(savings, 3);
    // Code 3 is one past the end of the two entries left, so "c" returns last, in the long form.
    addLSavingsAgain("c", 5000000L, 0.0f, BANK, kDate, "", 3, savings);
    // Inserting at code 1 puts "z" ahead of all the others and renumbers every entry after it.
    addSavingsAgain("z", 1.0, 0.0f, BANK, kDate, "", 1, savings);
    QCOMPARE(namesOf(savings), QString("z,a,b,c"));
    QCOMPARE(codesOf(savings), (QList<int>{1, 2, 3, 4}));
    QCOMPARE(savings[3].getLAmount(), 5000000.0);
}

void TestLibPages::reinsertOutOfRangeAppends()
{
    ItemList items;
    addItem("a", 1.0, 1, "", items);
    // Code 0 is below the range and 99 is above it; both entries are appended at the end rather
    // than placed first.
    addItemAgain("low", 1.0, 1, "", 0, items);
    addItemAgain("high", 1.0, 1, "", 99, items);
    QCOMPARE(namesOf(items), QString("a,low,high"));
    QCOMPARE(codesOf(items), (QList<int>{1, 2, 3}));

    ReminderList reminders;
    // On an empty list, code -1 still appends, and the entry gets code 1.
    addReminderAgain(kDate, "x", "m", HIGH, -1, reminders);
    QCOMPARE(codesOf(reminders), (QList<int>{1}));

    SavingsList savings;
    addLSavingsAgain("x", 2000000L, 0.0f, BANK, kDate, "", 5, savings);
    QCOMPARE(codesOf(savings), (QList<int>{1}));
}

void TestLibPages::editReminderKeepsDealtWith()
{
    ReminderList reminders;
    addReminder(Date(2011, 3, 1, 9, 0, 0), "s", "m", HIGH, reminders);
    // Set by hand, since a new reminder starts not dealt with.
    reminders[0].setIsReminderDealtWith(true);
    // The edit replaces the date, subject, message and priority but keeps the dealt-with flag and
    // the code.
    editReminder(Date(2011, 4, 2, 10, 30, 0), "new subject", "new message", LOW, reminders, 1);
    const Reminder& edited = reminders[0];
    QVERIFY(edited.getIsReminderDealtWith());
    QCOMPARE(edited.getSubject(), std::string("new subject"));
    QCOMPARE(edited.getMessage(), std::string("new message"));
    QCOMPARE(edited.getPriority(), LOW);
    QCOMPARE(edited.getDueDate().getMonth(), 4);
    QCOMPARE(edited.getDueDate().getMinute(), 30);
    QCOMPARE(edited.getIDCode(), 1);
}

void TestLibPages::editSavingsKeepsRateFlagAndClearsOtherForm()
{
    SavingsList savings;
    addLSavings("nest", 3000000L, 1.0f, STOCK, kDate, "", savings);
    // Cleared by hand, so the check below shows that editSavings does not set the flag again.
    savings[0].setHasAPR(false);
    // Editing a long entry with a double amount switches it to the double form and zeroes the long
    // field.
    editSavings("renamed", 500.0, 0.0f, BANK, Date(2012, 1, 1, 0, 0, 0), "d", savings, 1);
    const Savings& edited = savings[0];
    QVERIFY(!edited.getHasAPR());
    QCOMPARE(edited.getAmountType(), std::string("double"));
    QCOMPARE(edited.getAmount(), 500.0);
    QCOMPARE(edited.getLAmount(), 0.0);
    QCOMPARE(edited.getName(), std::string("renamed"));
    QCOMPARE(edited.getNature(), BANK);
    QCOMPARE(edited.getDate().getYear(), 2012);
    QCOMPARE(edited.getDescription(), std::string("d"));

    // A deposit then adds only the new amount.
    ExpenseList expenses;
    // 500 + 100 = 600, so the 3000000 once held in the long field adds nothing.
    saveMoney(expenses, savings, 1, 100.0, LOW, kDate, "", 0);
    QCOMPARE(savings[0].getAmount(), 600.0);

    // editLSavings switches the form back and zeroes the double field.
    editLSavings("renamed", 4000000L, 0.0f, BANK, kDate, "d", savings, 1);
    QCOMPARE(savings[0].getAmountType(), std::string("long"));
    QCOMPARE(savings[0].getAmount(), 0.0);
    QCOMPARE(savings[0].getLAmount(), 4000000.0);
    // 4000000 + 10 is whole and above 999999, so the entry stays in the long form.
    saveMoney(expenses, savings, 1, 10.0, LOW, kDate, "", 0);
    QCOMPARE(savings[0].getLAmount(), 4000010.0);
}

// The day an account was opened stays through an edit, a money move and
// a later date; dated back before it, the account was open since then. An
// account that never had one gets none.
void TestLibPages::editSavingsKeepsTheOpeningDayUnlessDatedBack()
{
    SavingsList savings;
    addSavings("nest", 100.0, 1.0f, BANK, Date(2026, 3, 10, 0, 0, 0), "", savings);
    addSavings("old", 5.0, 1.0f, BANK, Date(2026, 3, 10, 0, 0, 0), "", savings);
    // Only "nest" gets an opening day; "old" never has one.
    savings[0].setOpened(Date(2026, 3, 10, 0, 0, 0));
    // Reads the opening day at each call, so it sees what later edits do.
    const auto openedMonth = [&savings] { return savings[0].getOpened()->getMonth(); };
    // A later date, in September, leaves the opening day at 10 March.
    editSavings("nest", 100.0, 1.0f, BANK, Date(2026, 9, 1, 0, 0, 0), "", savings, 1);
    ExpenseList expenses;
    // The move does not move the opening day to its own date. Had it done so, the 9 March edit
    // below would not count as dating back.
    saveMoney(expenses, savings, 1, 10.0, LOW, kDate, "", 0);
    QCOMPARE(openedMonth(), 3);
    // 9 March is before 10 March, so the opening day moves back to it.
    editSavings("nest", 100.0, 1.0f, BANK, Date(2026, 3, 9, 0, 0, 0), "", savings, 1);
    QCOMPARE(openedMonth(), 3);
    QCOMPARE(savings[0].getOpened()->getDay(), 9);
    // editLSavings dates back the same way, here into 2025.
    editLSavings("nest", 2000000L, 1.0f, BANK, Date(2025, 12, 31, 0, 0, 0), "", savings, 1);
    QCOMPARE(savings[0].getOpened()->getYear(), 2025);
    // An entry with no opening day gets none, even when dated back.
    editSavings("old", 5.0, 1.0f, BANK, Date(2020, 1, 1, 0, 0, 0), "", savings, 2);
    QVERIFY(!savings[1].getOpened());
}

void TestLibPages::editItem()
{
    ItemList items;
    addItem("a", 1.0, 1, "r1", items);
    addItem("b", 2.0, 2, "r2", items);
    ::editItem("b2", 3.5, 7, "r9", items, 2);
    QCOMPARE(items[1].getName(), std::string("b2"));
    QCOMPARE(items[1].getPrice(), 3.5);
    QCOMPARE(items[1].getNumber(), 7);
    QCOMPARE(items[1].getItemID(), std::string("r9"));
    QCOMPARE(items[1].getIDCode(), 2);
    // The other item is left as it was.
    QCOMPARE(items[0].getName(), std::string("a"));
}

void TestLibPages::unknownCodes()
{
    SavingsList savings;
    addSavings("a", 1.0, 0.0f, BANK, kDate, "", savings);
    addSavings("b", 2.0, 0.0f, BANK, kDate, "", savings);
    // Codes set by hand to 5 and 6, so code 3 matches no entry.
    savings[0].setIDCode(5);
    savings[1].setIDCode(6);
    // With no match, the edit changes nothing.
    editSavings("x", 9.0, 0.0f, STOCK, kDate, "", savings, 3);
    QCOMPARE(namesOf(savings), QString("a,b"));
    QCOMPARE(savings[0].getAmount(), 1.0);
    QCOMPARE(codesOf(savings), (QList<int>{5, 6}));
    // No entry is removed, but the codes are still renumbered to 1 and 2.
    deleteSavings(savings, 3);
    QCOMPARE(namesOf(savings), QString("a,b"));
    QCOMPARE(codesOf(savings), (QList<int>{1, 2}));

    ReminderList reminders;
    addReminder(kDate, "s", "m", HIGH, reminders);
    // Code 2 matches nothing, so the one reminder keeps its subject and priority.
    editReminder(kDate, "x", "y", LOW, reminders, 2);
    QCOMPARE(reminders[0].getSubject(), std::string("s"));
    QCOMPARE(reminders[0].getPriority(), HIGH);
}

// The program's identity of an entry travels with it through every list
// operation and money move; entries the library makes carry none.
void TestLibPages::identityStaysWithItsEntry()
{
    SavingsList savings;
    addSavings("a", 100.0, 0.0f, BANK, kDate, "", savings);
    addLSavings("b", 2000000L, 0.0f, STOCK, kDate, "", savings);
    savings[0].setIdentity(7);
    savings[1].setIdentity(8);
    // An edit that switches "a" to the long form keeps its identity.
    editLSavings("a2", 3000000L, 1.0f, STOCK, kDate, "", savings, 1);
    ExpenseList expenses;
    IncomeList incomes;
    // Money moves keep the accounts' identities, and the records they create carry 0.
    saveMoney(expenses, savings, 2, 5.0, LOW, kDate, "", 0);
    getLMoney(savings, incomes, 1, 2500000L, kDate);
    QCOMPARE(identitiesOf(savings), (QList<unsigned long long>{7, 8}));
    QCOMPARE(identitiesOf(expenses), (QList<unsigned long long>{0}));
    QCOMPARE(identitiesOf(incomes), (QList<unsigned long long>{0}));
    incomes[0].setIdentity(3);
    // Editing an income keeps the identity set on it.
    editLIncome("pay", 2000000L, false, 0.0f, kDate, SALARY, 0.0f, "", 0, incomes, 1);
    QCOMPARE(incomes[0].getIdentity(), 3ULL);

    ItemList items;
    for (const char* name : {"x", "y", "z"})
        addItem(name, 1.0, 1, "", items);
    items[0].setIdentity(1);
    items[1].setIdentity(2);
    items[2].setIdentity(3);
    deleteItem(items, 1);
    // The reinserted item is a new entry with identity 0, while the edit of code 3 keeps that
    // item's identity.
    addItemAgain("x", 1.0, 1, "", 1, items);
    ::editItem("z2", 2.0, 2, "", items, 3);
    QCOMPARE(identitiesOf(items), (QList<unsigned long long>{0, 2, 3}));

    ReminderList reminders;
    addReminder(kDate, "r", "", HIGH, reminders);
    reminders[0].setIdentity(9);
    // Editing a reminder keeps its identity.
    editReminder(Date(2012, 1, 1, 9, 0, 0), "r2", "m", LOW, reminders, 1);
    QCOMPARE(reminders[0].getIdentity(), 9ULL);
}

QTEST_APPLESS_MAIN(TestLibPages)
#include "test_lib_pages.moc"
