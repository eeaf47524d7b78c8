// Undo and redo of entries: a worked sequence, amount forms, deletes and outside changes.
#include "test_entries_probe.h"

#include <memory>

// The add and delete commands of income, debt and expense entries on the
// undo stack, and the undo and redo bodies behind them. Deletions are pushed
// the way the delete road builds them: from the stored entry.

namespace {

long storedWhole(const std::string& type, double lAmount)
{
    return type == "long" ? static_cast<long>(lAmount) : 0;
}

void pushDeleteIncome(MainBudget* m, int code)
{
    const Income e = P::iList(m)[std::size_t(code - 1)];
    P::stack(m).push(new DeleteIncomeCommand(
        m, e.getName(), e.getAmount(), storedWhole(e.getAmountType(), e.getLAmount()), false, 0.0f,
        e.getReceivedDate(), e.getNature(), e.getTax(), e.getAdditionalInfo(),
        P::tabs(m).currentIndex(), e.getIDCode()));
}

void pushDeleteDebt(MainBudget* m, int code)
{
    const Debt e = P::dList(m)[std::size_t(code - 1)];
    P::stack(m).push(new DeleteDebtCommand(
        m, e.getName(), e.getAmount(), storedWhole(e.getAmountType(), e.getLAmount()), true,
        e.getAPR(), e.getPriorityLevel(), e.getDueDate(), e.getAdditionalInfo(),
        e.getNumberOfMonths(), P::tabs(m).currentIndex(), e.getIDCode()));
}

void pushDeleteExpense(MainBudget* m, int code)
{
    const Expense e = P::eList(m)[std::size_t(code - 1)];
    P::stack(m).push(new DeleteExpenseCommand(
        m, e.getName(), e.getAmount(), storedWhole(e.getAmountType(), e.getLAmount()),
        e.getPriorityLevel(), e.getPenalty(), e.getDueDate(), e.getAdditionalInfo(),
        P::tabs(m).currentIndex(), e.getIDCode()));
}

IncomeInput income(const char* name, const char* amount)
{
    IncomeInput in;
    in.name = name;
    in.amount = amount;
    return in;
}

template <typename List>
QStringList names(const List& list)
{
    QStringList out;
    for (const auto& e : list)
        out << QString::fromLatin1(e.getName().c_str()) + ':' + QString::number(e.getIDCode());
    return out;
}

} // namespace

class TestEntriesUndo : public QObject
{
    Q_OBJECT

private slots:
    void init() { fixToday(); }

    // Four incomes; add A, delete the second, undo twice, redo, undo, add B.
    void workedSequence()
    {
        MainWin w;
        MainBudget* m = P::mb(w);
        addIncome(w, income("I1", "10"));
        addIncome(w, income("I2", "20"));
        addIncome(w, income("I3", "30"));
        addIncome(w, income("I4", "40"));
        QUndoStack& stack = P::stack(m);
        stack.clear();

        addIncome(w, income("A", "5"));
        QCOMPARE(names(P::iList(m)), QStringList({"I1:1", "I2:2", "I3:3", "I4:4", "A:5"}));
        QCOMPARE(P::idForIncome(m), 5);
        QCOMPARE(P::incomeTotal(m), QString("105"));

        pushDeleteIncome(m, 2);
        QCOMPARE(names(P::iList(m)), QStringList({"I1:1", "I3:2", "I4:3", "A:4"}));
        QCOMPARE(P::page(m)->incomeTable_2->rowCount(), 4);
        QCOMPARE(P::incomeTotal(m), QString("85"));
        QCOMPARE(P::balance(m), QString("85"));

        stack.undo();
        QCOMPARE(names(P::iList(m)), QStringList({"I1:1", "I2:2", "I3:3", "I4:4", "A:5"}));
        QCOMPARE(P::idForIncome(m), 5);
        QCOMPARE(P::incomeTotal(m), QString("105"));
        QCOMPARE(P::page(m)->incomeTable_2->item(1, 1)->text(), QString("I2"));

        stack.undo();
        QCOMPARE(names(P::iList(m)), QStringList({"I1:1", "I2:2", "I3:3", "I4:4"}));
        QCOMPARE(P::idForIncome(m), 4);
        QCOMPARE(P::incomeTotal(m), QString("100"));
        QCOMPARE(P::page(m)->incomeTable_2->rowCount(), 4);

        stack.redo();
        QCOMPARE(names(P::iList(m)), QStringList({"I1:1", "I2:2", "I3:3", "I4:4", "A:5"}));
        QCOMPARE(P::idForIncome(m), 5);
        QCOMPARE(P::incomeTotal(m), QString("105"));

        stack.undo();
        addIncome(w, income("B", "7"));
        QCOMPARE(names(P::iList(m)), QStringList({"I1:1", "I2:2", "I3:3", "I4:4", "B:5"}));
        QVERIFY(!stack.canRedo());
        QCOMPARE(stack.count(), 1);   // A's add and the deletion are gone
        QCOMPARE(stack.undoText(), QString("Add Income \"B\""));
        QCOMPARE(P::incomeTotal(m), QString("107"));
    }

    // Add A, delete an earlier entry, add B, then undo all three: the list
    // is what it was before A, and no other entry is ever taken.
    void undoesRestoreTheListExactly()
    {
        MainWin w;
        MainBudget* m = P::mb(w);
        addIncome(w, income("I1", "1"));
        addIncome(w, income("I2", "2"));
        const QStringList before = names(P::iList(m));
        QUndoStack& stack = P::stack(m);

        addIncome(w, income("A", "3"));
        pushDeleteIncome(m, 1);
        addIncome(w, income("B", "4"));
        QCOMPARE(names(P::iList(m)), QStringList({"I2:1", "A:2", "B:3"}));
        stack.undo();
        stack.undo();
        QCOMPARE(names(P::iList(m)), QStringList({"I1:1", "I2:2", "A:3"}));
        const int idAfterUndoneDelete = P::idForIncome(m);
        QCOMPARE(idAfterUndoneDelete, 2);   // the undo of a delete leaves it
        stack.undo();
        QCOMPARE(names(P::iList(m)), before);
        QCOMPARE(P::idForIncome(m), 2);

        // And forward again.
        stack.redo();
        stack.redo();
        stack.redo();
        QCOMPARE(names(P::iList(m)), QStringList({"I2:1", "A:2", "B:3"}));
    }

    // Redo re-adds from the command's own copy, in the form it was added.
    void amountFormSurvivesRedo_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("type");
        QTest::addColumn<double>("value");
        QTest::newRow("1000000") << "1000000" << "long" << 1000000.0;
        QTest::newRow("999999.5") << "999999.5" << "double" << 999999.5;
    }

    void amountFormSurvivesRedo()
    {
        QFETCH(QString, text);
        QFETCH(QString, type);
        QFETCH(double, value);
        MainWin w;
        MainBudget* m = P::mb(w);
        addIncome(w, income("X", text.toLatin1().constData()));
        P::stack(m).undo();
        QVERIFY(P::iList(m).empty());
        P::stack(m).redo();
        const Income& e = P::iList(m).front();
        QCOMPARE(QString::fromStdString(e.getAmountType()), type);
        QCOMPARE(type == "long" ? e.getLAmount() : e.getAmount(), value);
    }

    // A deleted entry comes back with the values it had when deleted, in
    // its own form, at its old place.
    void deletedEntriesComeBack()
    {
        MainWin w;
        MainBudget* m = P::mb(w);

        // Edited after the add: the deletion keeps the edited values.
        addIncome(w, income("X", "2000000"));
        QVERIFY(openEditor(m, P::page(m)->incomeTable_2, "income", 1));
        P::eiDialog(m)->amountLineEdit->setText("500");
        P::eiDialog(m)->okButton->click();
        // A whole-number amount, by an edit.
        addIncome(w, income("Y", "1"));
        QVERIFY(openEditor(m, P::page(m)->incomeTable_2, "income", 2));
        P::eiDialog(m)->amountLineEdit->setText("1500000");
        P::eiDialog(m)->okButton->click();

        pushDeleteIncome(m, 1);
        pushDeleteIncome(m, 1);
        QVERIFY(P::iList(m).empty());
        QCOMPARE(P::page(m)->incomeTable_2->rowCount(), 0);
        QCOMPARE(P::incomeTotal(m), QString("0"));
        P::stack(m).undo();
        P::stack(m).undo();
        QCOMPARE(names(P::iList(m)), QStringList({"X:1", "Y:2"}));
        QCOMPARE(P::iList(m)[0].getAmountType(), std::string("double"));
        QCOMPARE(P::iList(m)[0].getAmount(), 500.0);
        QCOMPARE(P::iList(m)[1].getAmountType(), std::string("long"));
        QCOMPARE(P::iList(m)[1].getLAmount(), 1500000.0);
        QCOMPARE(P::incomeTotal(m), QString("1500500"));

        // Debts: the first and the last of three.
        for (const char* name : {"D1", "D2", "D3"}) {
            DebtInput d;
            d.name = name;
            d.APR = "12";
            addDebt(w, d);
        }
        pushDeleteDebt(m, 1);
        QCOMPARE(names(P::dList(m)), QStringList({"D2:1", "D3:2"}));
        P::stack(m).undo();
        QCOMPARE(names(P::dList(m)), QStringList({"D1:1", "D2:2", "D3:3"}));
        QCOMPARE(P::dList(m)[0].getAPR(), 12.0f);
        QCOMPARE(P::dList(m)[0].getHasAPR(), true);
        pushDeleteDebt(m, 3);
        QCOMPARE(P::debtTotal(m), QString("224"));
        P::stack(m).undo();
        QCOMPARE(names(P::dList(m)), QStringList({"D1:1", "D2:2", "D3:3"}));
        QCOMPARE(P::debtTotal(m), QString("336"));
        P::stack(m).redo();   // a redone deletion leaves table and totals at once
        QCOMPARE(names(P::dList(m)), QStringList({"D1:1", "D2:2"}));
        QCOMPARE(P::page(m)->debtTable_2->rowCount(), 2);
        QCOMPARE(P::debtTotal(m), QString("224"));

        // Expenses: whole-number form kept through delete and undo.
        ExpenseInput big;
        big.name = "E1";
        big.amount = "3000000";
        big.penalty = "0.75";
        addExpense(w, big);
        addExpense(w, ExpenseInput());
        pushDeleteExpense(m, 1);
        QCOMPARE(P::expenseTotal(m), QString("50"));
        P::stack(m).undo();
        QCOMPARE(P::eList(m)[0].getName(), std::string("E1"));
        QCOMPARE(P::eList(m)[0].getAmountType(), std::string("long"));
        QCOMPARE(P::eList(m)[0].getLAmount(), 3000000.0);
        QCOMPARE(P::eList(m)[0].getPenalty(), 0.75);
        QCOMPARE(P::expenseTotal(m), QString("3000050.75"));
        QCOMPARE(P::balance(m), QString("-1499774.75"));
    }

    void debtAndExpenseAddsUndoAndRedo()
    {
        MainWin w;
        MainBudget* m = P::mb(w);
        addDebt(w, DebtInput());
        addExpense(w, ExpenseInput());
        QCOMPARE(P::balance(m), QString("-150"));
        P::stack(m).undo();
        QVERIFY(P::eList(m).empty());
        QCOMPARE(P::idForExpense(m), 0);
        QCOMPARE(P::expenseTotal(m), QString("0"));
        P::stack(m).undo();
        QVERIFY(P::dList(m).empty());
        QCOMPARE(P::idForDebt(m), 0);
        QCOMPARE(P::balance(m), QString("0"));
        P::stack(m).redo();
        P::stack(m).redo();
        QCOMPARE(names(P::dList(m)), QStringList({"loan:1"}));
        QCOMPARE(names(P::eList(m)), QStringList({"rent:1"}));
        QCOMPARE(P::idForDebt(m), 1);
        QCOMPARE(P::idForExpense(m), 1);
        QCOMPARE(P::page(m)->debtTable_2->rowCount(), 1);
        QCOMPARE(P::balance(m), QString("-150"));
    }

    // An entry taken out behind the stack's back (as a cut does): the
    // commands that knew it leave the stack when they come next in line, and
    // every other command still acts on its own entry.
    void lostEntriesLeaveTheStack()
    {
        MainWin w;
        MainBudget* m = P::mb(w);
        addIncome(w, income("I1", "1"));
        addIncome(w, income("I2", "2"));
        addIncome(w, income("A", "3"));
        pushDeleteIncome(m, 1);
        addDebt(w, DebtInput());
        QCOMPARE(P::stack(m).count(), 5);

        deleteIncome(P::iList(m), 2);   // A
        QCOMPARE(names(P::iList(m)), QStringList({"I2:1"}));
        P::stack(m).undo();              // the debt's add
        QVERIFY(P::dList(m).empty());
        P::stack(m).undo();              // the deletion; A's add then leaves
        QCOMPARE(names(P::iList(m)), QStringList({"I1:1", "I2:2"}));
        QCOMPARE(P::stack(m).count(), 4);
        P::stack(m).undo();              // I2's add, though A's was before it
        QCOMPARE(names(P::iList(m)), QStringList({"I1:1"}));
        P::stack(m).undo();
        QVERIFY(P::iList(m).empty());
        QVERIFY(!P::stack(m).canUndo());
        while (P::stack(m).canRedo())
            P::stack(m).redo();
        QCOMPARE(names(P::iList(m)), QStringList({"I2:1"}));
        QCOMPARE(P::dList(m).size(), std::size_t(1));

        // An edit is a step of its own: Undo takes it back, then the add;
        // Redo brings the entry back, then the edit.
        addIncome(w, income("B", "4"));
        QVERIFY(openEditor(m, P::page(m)->incomeTable_2, "income", 2));
        P::eiDialog(m)->amountLineEdit->setText("40");
        P::eiDialog(m)->okButton->click();
        P::stack(m).undo();
        QCOMPARE(P::iList(m)[1].getAmount(), 4.0);
        P::stack(m).undo();
        QCOMPARE(names(P::iList(m)), QStringList({"I2:1"}));
        P::stack(m).redo();
        P::stack(m).redo();
        QCOMPARE(names(P::iList(m)), QStringList({"I2:1", "B:2"}));
        QCOMPARE(P::iList(m)[1].getAmount(), 40.0);
        QCOMPARE(P::incomeTotal(m), QString("42"));
    }

    // A stack destroyed with steps on it clears itself in its base's
    // destructor and tells its index move: the part that drops lost steps
    // is gone by then (an undefined-behaviour checker's build stops here),
    // whether the stack stands alone or goes with its window.
    void destroyedWithStepsOnIt()
    {
        auto stack = std::make_unique<EntryUndoStack>();
        stack->push(new QUndoCommand(QStringLiteral("first")));
        stack->push(new QUndoCommand(QStringLiteral("second")));
        stack->undo();
        int moves = 0;
        connect(stack.get(), &QUndoStack::indexChanged, this, [&moves] { ++moves; });
        stack.reset();
        QCOMPARE(moves, 1);   // others still hear it

        auto w = std::make_unique<MainWin>();
        addIncome(*w, income("kept", "1"));
        addIncome(*w, income("undone", "2"));
        P::stack(P::mb(*w)).undo();
        QCOMPARE(P::stack(P::mb(*w)).count(), 2);
        w.reset();
    }

    // The bodies on their own: each copy finds its own entry, look-alike or
    // not; one whose entry is in no list removes nothing; a re-insertion
    // never lands beyond the end.
    void bodiesStayInsideTheList()
    {
        MainWin w;
        MainBudget* m = P::mb(w);
        Income lost("L", 9.0, false, 0.0f, Date(2012, 3, 1, 0, 0, 0), SALARY, 0.0f, "", 0);
        lost.setIdentity(m->newEntryIdentity());
        m->undoAddIncome(&lost);
        QCOMPARE(P::idForIncome(m), 0);
        QCOMPARE(P::incomeTotal(m), QString("0"));

        addIncome(w, income("I1", "1"));
        addIncome(w, income("I2", "2"));
        lost.setIDCode(9);
        m->undoDeleteIncome(&lost);
        QCOMPARE(names(P::iList(m)), QStringList({"I1:1", "I2:2", "L:3"}));
        Income twin = lost;
        twin.setIdentity(m->newEntryIdentity());
        twin.setIDCode(-4);
        m->undoDeleteIncome(&twin);
        QCOMPARE(names(P::iList(m)), QStringList({"L:1", "I1:2", "I2:3", "L:4"}));
        m->reDeleteIncome(&lost);
        QCOMPARE(names(P::iList(m)), QStringList({"L:1", "I1:2", "I2:3"}));
        QCOMPARE(P::iList(m)[0].getIdentity(), twin.getIdentity());
        m->reDeleteIncome(&lost);   // gone already: nothing goes
        QCOMPARE(P::iList(m).size(), std::size_t(3));
    }
};

QTEST_MAIN(TestEntriesUndo)
#include "test_entries_undo.moc"
