// The budget model's doors: each changes the lists as the library would and
// says what it changed, once, after the change.
#include <QSignalSpy>
#include <QTest>

#include "budget_model.h"

#include <cmath>

namespace {

Income income(const char* name, double amount, int month)
{
    return Income(name, amount, false, 0.0f, Date(2026, month, 3, 0, 0, 0), SALARY, 0.0f, "", 0);
}

QStringList names(const IncomeList& list)
{
    QStringList out;
    for (const Income& e : list)
        out << QStringLiteral("%1:%2").arg(QString::fromStdString(e.getName())).arg(e.getIDCode());
    return out;
}

// A month's total summed afresh from the lists, as the totals kept must be.
template <typename List>
QString summed(const List& list, int month, int year)
{
    Money sum;
    int entries = 0;
    int whole = 0;
    for (const auto& e : list) {
        const Date date = e.getDueDate();
        if (date.getMonth() == month && date.getYear() == year) {
            sum += entryNet(e);
            ++entries;
            whole += e.getAmountType() == "long";
        }
    }
    return QStringLiteral("%1/%2/%3").arg(sum.hasFigure() ? QString::number(sum.cents()) : "none").arg(entries).arg(whole);
}

QString kept(const BudgetModel& model, EntryKind kind, int month, int year)
{
    const MonthTotal t = model.monthTotal(kind, month, year);
    return QStringLiteral("%1/%2/%3").arg(t.sum.hasFigure() ? QString::number(t.sum.cents()) : "none")
        .arg(t.entries).arg(t.wholeEntries);
}

Expense expense(const char* name, double amount, int month)
{
    return Expense(name, amount, HIGH, 0.0, Date(2026, month, 3, 0, 0, 0), "", 0);
}

} // namespace

class TestModelDoors : public QObject
{
    Q_OBJECT

private slots:
    // Add, take, put back and replace keep codes 1..n and identities, and
    // each tells its kind and code once.
    void oneEntryDoors()
    {
        BudgetModel model;
        QSignalSpy inserted(&model, &BudgetModel::entryInserted);
        QSignalSpy removed(&model, &BudgetModel::entryRemoved);
        QSignalSpy changedInPlace(&model, &BudgetModel::entryChanged);
        QSignalSpy changed(&model, &BudgetModel::changed);

        QCOMPARE(model.add(income("A", 10, 3)), 1);
        QCOMPARE(model.add(income("B", 20, 3)), 2);
        QCOMPARE(model.add(Income("C", 1000000L, false, 0.0f, Date(2026, 4, 1, 0, 0, 0), SALARY, 0.0f, "", 0)), 3);
        QCOMPARE(model.incomes()[2].getAmountType(), std::string("long"));
        QCOMPARE(inserted.count(), 3);
        QCOMPARE(inserted.last().at(1).toInt(), 3);
        const unsigned long long a = model.incomes()[0].getIdentity();
        const unsigned long long b = model.incomes()[1].getIdentity();
        QVERIFY(a != 0 && b != 0 && a != b);

        const std::optional<Income> taken = model.take<Income>(a);
        QVERIFY(taken);
        QCOMPARE(taken->getName(), std::string("A"));
        QCOMPARE(names(model.incomes()), QStringList({"B:1", "C:2"}));
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.last().at(1).toInt(), 1);
        QCOMPARE(qvariant_cast<EntryTotal>(removed.last().at(2)).net.cents(), 1000LL);
        QVERIFY(!model.take<Income>(a));   // gone: nothing, and no word
        QCOMPARE(removed.count(), 1);

        QCOMPARE(model.putBack(*taken), 1);
        QCOMPARE(names(model.incomes()), QStringList({"A:1", "B:2", "C:3"}));
        QCOMPARE(model.incomes()[0].getIdentity(), a);

        Income renamed = model.incomes()[1];
        renamed.setName("B2");
        renamed.setIDCode(77);   // the place is the list's, not the copy's
        QVERIFY(model.replace(renamed));
        QCOMPARE(names(model.incomes()), QStringList({"A:1", "B2:2", "C:3"}));
        QCOMPARE(changedInPlace.count(), 1);
        QCOMPARE(changedInPlace.last().at(1).toInt(), 2);
        QCOMPARE(model.codeOf<Income>(b), 2);
        QCOMPARE(changed.count(), 6);
    }

    // A whole budget in, then many entries as one change; month totals sum
    // a month's entries of one kind to the cent, both forms.
    void manyEntriesAndMonthTotals()
    {
        BudgetModel model;
        BudgetLists lists;
        lists.iList.push_back(income("old", 1.10, 3));
        lists.iList[0].setIDCode(1);   // as a document gives it
        model.replaceBudget(lists);
        QVERIFY(model.incomes()[0].getIdentity() != 0);

        QSignalSpy added(&model, &BudgetModel::entriesAdded);
        QSignalSpy changed(&model, &BudgetModel::changed);
        BudgetLists more;
        more.iList.push_back(income("x", 2.20, 3));
        more.iList.push_back(Income("y", 3L, false, 0.0f, Date(2026, 3, 9, 0, 0, 0), SALARY, 0.0f, "", 0));
        more.eList.push_back(Expense("rent", 950.0, HIGH, 0.0, Date(2026, 4, 1, 0, 0, 0), "", 0));
        QCOMPARE(model.addEntries(more), std::size_t(3));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(added.count(), 2);
        QCOMPARE(added.at(0).at(1).toInt(), 2);   // incomes from code 2 on
        QCOMPARE(added.at(0).at(2).toInt(), 2);
        QCOMPARE(names(model.incomes()), QStringList({"old:1", "x:2", "y:3"}));
        for (const Income& e : model.incomes())
            QVERIFY(e.getIdentity() != 0);
        const BudgetLists same = more;
        QCOMPARE(more.iList[0].getIdentity(), model.incomes()[1].getIdentity());   // learnt
        BudgetLists none;
        QCOMPARE(model.addEntries(none), std::size_t(0));
        QCOMPARE(changed.count(), 1);

        const MonthTotal march = model.monthTotal(EntryKind::Income, 3, 2026);
        QCOMPARE(march.sum.cents(), 630LL);
        QCOMPARE(march.entries, 3);
        QCOMPARE(march.wholeEntries, 1);
        QCOMPARE(model.monthTotal(EntryKind::Expense, 4, 2026).sum.cents(), 95000LL);
        QCOMPARE(model.monthTotal(EntryKind::Expense, 3, 2026).entries, 0);
        const std::vector<std::pair<int, int>> months{{3, 2026}, {4, 2026}};
        QVERIFY(model.months() == months);
        // The way back finds them by the identities learnt.
        QCOMPARE(model.takeEntries(same).iList.size(), std::size_t(2));
        QCOMPARE(model.monthTotal(EntryKind::Income, 3, 2026).sum.cents(), 110LL);
    }

    // A money move changes the account in place and records its entry, as
    // one pair of words; an unknown account moves nothing.
    void moneyMoves()
    {
        BudgetModel model;
        model.add(Savings("Bank", 500.0, 0.0f, BANK, Date(2026, 1, 1, 0, 0, 0), ""));
        QSignalSpy inserted(&model, &BudgetModel::entryInserted);
        QSignalSpy changedInPlace(&model, &BudgetModel::entryChanged);

        const auto saved = model.saveMoney(1, 100.0, 0, false, Date(2026, 2, 1, 0, 0, 0), "Rudimentary Saving", 0);
        QVERIFY(saved);
        QCOMPARE(saved->before.getAmount(), 500.0);
        QCOMPARE(saved->after.getAmount(), 600.0);
        QCOMPARE(model.expenses().size(), std::size_t(1));
        QVERIFY(saved->recorded.getIdentity() != 0);
        QCOMPARE(saved->recorded.getIdentity(), model.expenses()[0].getIdentity());
        QCOMPARE(changedInPlace.count(), 1);
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(inserted.last().at(0).value<EntryKind>(), EntryKind::Expense);

        const auto got = model.getMoney(1, 50.0, 0, false, Date(2026, 2, 2, 0, 0, 0));
        QVERIFY(got);
        QCOMPARE(model.savings()[0].getAmount(), 550.0);
        QCOMPARE(model.incomes().size(), std::size_t(1));
        QVERIFY(!model.getMoney(2, 50.0, 0, false, Date(2026, 2, 2, 0, 0, 0)));
        QCOMPARE(inserted.count(), 2);
    }

    // Accounts shifted by difference: an edit and an interest credit that
    // crossed each other are each taken back without the other; a whole
    // balance keeps its form; many accounts at once are told as one.
    void accountsShiftByDifference()
    {
        BudgetModel model;
        model.add(Savings("Bank", 1000.0, 6.0f, BANK, Date(2026, 1, 15, 0, 0, 0), ""));
        model.add(Savings("Fund", 2000000L, 12.0f, STOCK, Date(2026, 1, 15, 0, 0, 0), ""));
        const Savings bank = model.savings()[0];
        const Savings fund = model.savings()[1];

        Savings renamed = bank;
        renamed.setName("Home");
        Savings credited = bank;
        credited.setAmount(1005.0);
        credited.setDate(Date(2026, 2, 15, 0, 0, 0));
        const SavingsChange edit{bank, renamed};
        const SavingsChange credit{bank, credited};

        QSignalSpy one(&model, &BudgetModel::entryChanged);
        QSignalSpy many(&model, &BudgetModel::savingsCredited);
        QCOMPARE(model.shiftAccounts({credit}, false), 1);
        QCOMPARE(model.shiftAccounts({edit}, false), 1);
        QCOMPARE(one.count(), 2);
        const auto state = [&model](std::size_t i) {
            const Savings& a = model.savings()[i];
            return QStringLiteral("%1 %2 %3 %4/%5")
                .arg(QString::fromStdString(a.getName()), QString::fromStdString(a.getAmountType()))
                .arg(a.getAmount() + a.getLAmount(), 0, 'f', 2)
                .arg(a.getDate().getMonth())
                .arg(a.getDate().getDay());
        };
        QCOMPARE(state(0), QString("Home double 1005.00 2/15"));
        QCOMPARE(model.shiftAccounts({credit}, true), 1);   // the name stays
        QCOMPARE(state(0), QString("Home double 1000.00 1/15"));
        QCOMPARE(model.shiftAccounts({credit}, false), 1);
        QCOMPARE(model.shiftAccounts({edit}, true), 1);     // the interest stays
        QCOMPARE(state(0), QString("Bank double 1005.00 2/15"));

        // A move of 300 taken back after a credit of 20000 came in between.
        Savings moved = fund;
        moved.setLAmount(2000300L);
        Savings earned = moved;
        earned.setLAmount(2020300L);
        QCOMPARE(model.shiftAccounts({{fund, moved}, {moved, earned}}, false), 2);
        QCOMPARE(many.count(), 1);
        QCOMPARE(model.shiftAccounts({{fund, moved}}, true), 1);
        QCOMPARE(state(1), QString("Fund long 2020000.00 1/15"));

        // Gone accounts are passed over and nothing is told.
        model.take<Savings>(bank.getIdentity());
        const int told = one.count();
        QCOMPARE(model.shiftAccounts({credit}, true), 0);
        QCOMPARE(one.count(), told);
    }

    // Every door keeps the month totals as a sum afresh would give them,
    // also across an entry without a figure and a sum past 64-bit cents,
    // which come back once the entry that took the figure is gone.
    void monthTotalsFollowEveryDoor()
    {
        BudgetModel model;
        model.add(Savings("Bank", 5000.0, 0.0f, BANK, Date(2026, 3, 1, 0, 0, 0), ""));
        const auto check = [&model](const char* step) {
            for (int month = 3; month <= 5; ++month)
                QVERIFY2(kept(model, EntryKind::Expense, month, 2026) == summed(model.expenses(), month, 2026), step);
        };
        model.add(expense("a", 10.10, 3));
        model.add(Expense("b", 7L, HIGH, 0.0, Date(2026, 3, 4, 0, 0, 0), "", 0));
        check("add");
        const Expense b = model.expenses()[1];
        model.take<Expense>(b.getIdentity());
        check("take");
        model.putBack(b);
        check("put back");
        Expense moved = model.expenses()[0];
        moved.setDueDate(Date(2026, 4, 2, 0, 0, 0));
        model.replace(moved);
        check("replace into another month");
        model.saveMoney(1, 25.5, 0, false, Date(2026, 5, 1, 0, 0, 0), "", 0);
        check("save money");
        BudgetLists more;
        more.eList = {expense("c", 1.01, 5), expense("d", 2.02, 3)};
        model.addEntries(more);
        check("many added");
        model.takeEntries(more);
        check("many taken");

        const Expense nan = model.expenses()[model.add(expense("nan", std::nan(""), 3)) - 1];
        QCOMPARE(kept(model, EntryKind::Expense, 3, 2026), QString("none/2/1"));
        model.take<Expense>(nan.getIdentity());
        check("without a figure, then taken out");
        const Expense huge = model.expenses()[model.add(expense("huge", 9.0e16, 3)) - 1];
        model.add(expense("huge 2", 9.0e16, 3));
        QVERIFY(!model.monthTotal(EntryKind::Expense, 3, 2026).sum.hasFigure());
        model.take<Expense>(huge.getIdentity());
        check("past 64 bits, then back");

        model.storage().eList.push_back(expense("in place", 1.0, 4));
        check("filled in place");
        model.replaceBudget({});
        check("replaced");
    }

    // The entries' month tabs: each income, debt and expense takes its
    // month's tab, -1 for a month without one (the same month of another
    // year included); only what took another tab is told, and a placement
    // is never a change of the budget.
    void placementsFollowTheTabs()
    {
        BudgetModel model;
        model.add(income("march", 10, 3));
        model.add(income("april", 20, 4));
        model.add(income("may", 30, 5));
        model.add(Debt("car", 1200.0, true, 5.0f, HIGH, Date(2026, 4, 2, 0, 0, 0), "", 12, 0));
        model.add(Expense("rent", 950.0, HIGH, 0.0, Date(2025, 4, 1, 0, 0, 0), "", 7));
        model.add(Savings("Bank", 500.0, 0.0f, BANK, Date(2026, 4, 1, 0, 0, 0), ""));
        QSignalSpy one(&model, &BudgetModel::entryPlaced);
        QSignalSpy many(&model, &BudgetModel::entriesPlaced);
        QSignalSpy changed(&model, &BudgetModel::changed);
        const auto tags = [&model] {
            QList<int> out;
            for (const Income& e : model.incomes())
                out << e.getTabIndex();
            out << model.debts()[0].getTabIndex() << model.expenses()[0].getTabIndex();
            return out;
        };

        MonthTabs tabs{{monthKey(4, 2026), 0}, {monthKey(3, 2026), 1}};
        QCOMPARE(model.placeInMonths(tabs), std::size_t(3));
        QCOMPARE(tags(), QList<int>({1, 0, -1, 0, -1}));
        QCOMPARE(many.count(), 1);
        QCOMPARE(many.last().at(0).value<EntryKind>(), EntryKind::Income);
        QCOMPARE(one.count(), 1);
        QCOMPARE(one.last().at(0).value<EntryKind>(), EntryKind::Expense);
        QCOMPARE(one.last().at(1).toInt(), 1);
        QCOMPARE(model.placeInMonths(tabs), std::size_t(0));   // all in place: no word
        QCOMPARE(one.count() + many.count(), 2);
        QCOMPARE(changed.count(), 0);

        // From then on each door places what it adds or moves: a new month
        // without a tab at -1, then on its tab once the tabs are told again.
        QCOMPARE(model.add(income("may 2", 5, 5)), 4);
        QCOMPARE(model.incomes()[3].getTabIndex(), -1);
        tabs = {{monthKey(5, 2026), 0}, {monthKey(4, 2026), 1}, {monthKey(3, 2026), 2}};
        QCOMPARE(model.placeInMonths(tabs), std::size_t(5));
        QCOMPARE(tags(), QList<int>({2, 1, 0, 0, 1, -1}));
        Income moved = model.incomes()[0];
        moved.setReceivedDate(Date(2026, 4, 9, 0, 0, 0));
        moved.setTabIndex(7);   // the road's guess counts for nothing
        QVERIFY(model.replace(moved));
        QCOMPARE(model.incomes()[0].getTabIndex(), 1);
        QCOMPARE(model.putBack(*model.take<Income>(moved.getIdentity())), 1);
        QCOMPARE(model.incomes()[0].getTabIndex(), 1);
        // A door's placement is part of its own change: no word of its own.
        QCOMPARE(one.count() + many.count(), 4);
        QCOMPARE(changed.count(), 4);
    }
};

QTEST_MAIN(TestModelDoors)
#include "test_model_doors.moc"
