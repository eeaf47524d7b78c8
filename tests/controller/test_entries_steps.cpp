// Undo takes back the last thing done: an edit, a money move, and a paste
// that is seen where it lands. Driven by real clicks and keys.
#include "test_kinds_probe.h"

#include <QStatusBar>
#include <QTemporaryDir>

#include "savings_apr.h"

namespace {

QString undoText(MainBudget* m)
{
    for (QAction* action : P::editMenu(m)->actions()) {
        const QString shown = QString(action->text()).remove(QLatin1Char('&'));
        if (shown.startsWith(QLatin1String("Undo")))
            return shown;
    }
    return {};
}

// Opens the editor of the row picked on the table with F2, as a person does.
void editRowWithKeys(QTableWidget* table, int row)
{
    clickTableRow(table, row);
    QTest::keyClick(table, Qt::Key_F2);
}

// Renames the entry on row through its edit dialog, opened with F2.
void renameRow(QTableWidget* table, int row, const QString& name)
{
    editRowWithKeys(table, row);
    QWidget* dialog = QApplication::activeModalWidget();
    QVERIFY(dialog);
    auto* field = dialog->findChild<QLineEdit*>("nameLineEdit");
    if (!field)
        field = dialog->findChild<QLineEdit*>("subjectLineEdit");
    QVERIFY(field);
    type(field, name);
    click(dialog->findChild<QPushButton*>("okButton"));
}

QString amountOf(const Income& e)
{
    return heldAmount(e);
}

// The first account's amount and date, as "double 1206 3/15".
QString accountState(MainBudget* m)
{
    const Savings account = lockedCopy(P::sList(m), P::listLock(m)).front();
    return QStringLiteral("%1 %2/%3")
        .arg(heldAmount(account))
        .arg(account.getDate().getMonth())
        .arg(account.getDate().getDay());
}

// A pass of the interest worker over the window's accounts that nobody hears
// of yet, as when a pass ends just before a key press is handled.
void creditUnheard(MainBudget* m)
{
    SavingsAPR pass(&P::sList(m), &P::listLock(m));
    QVERIFY(pass.checkAndDealWithSavingsAndAPR(P::sList(m)));
}

} // namespace

class TestEntriesSteps : public QObject
{
    Q_OBJECT

private slots:
    void init() { fixToday(); }

    // Add "Pension" 1200, edit it to 1250: Ctrl+Z takes back the edit, not
    // the entry, and Ctrl+Y makes it again. OK without a difference pushes
    // nothing.
    void editIsItsOwnStep()
    {
        MainWin w;
        MainBudget* m = openActiveBudget(w);
        addIncome(w, IncomeInput{"Pension", QDate(2012, 3, 10), 0, "1200", "0", ""});
        QCOMPARE(undoText(m), QString("Undo Add Income \"Pension\""));

        editRowWithKeys(P::page(m)->incomeTable_2, 0);
        EditedIncomeDialog* d = P::eiDialog(m);
        QVERIFY(d && d->isVisible());
        type(d->amountLineEdit, "1250");
        click(d->okButton);
        QCOMPARE(amountOf(P::iList(m).front()), QString("double 1250"));
        QCOMPARE(undoText(m), QString("Undo Edit Income \"Pension\""));
        QCOMPARE(P::incomeTotal(m), QString("1250"));

        activate(m);
        pressKey(m, Qt::Key_Z);
        QCOMPARE(P::iList(m).size(), std::size_t(1));
        QCOMPARE(amountOf(P::iList(m).front()), QString("double 1200"));
        QCOMPARE(P::incomeTotal(m), QString("1200"));
        QCOMPARE(undoText(m), QString("Undo Add Income \"Pension\""));
        pressKey(m, Qt::Key_Y);
        QCOMPARE(amountOf(P::iList(m).front()), QString("double 1250"));
        QCOMPARE(P::incomeTotal(m), QString("1250"));

        const int steps = P::stack(m).count();
        editRowWithKeys(P::page(m)->incomeTable_2, 0);
        click(P::eiDialog(m)->okButton);
        QCOMPARE(P::stack(m).count(), steps);
    }

    // Edits of the other pages are steps of their own too.
    void everyKindsEditIsAStep_data()
    {
        QTest::addColumn<QString>("word");
        for (const Kind& kind : allKinds())
            QTest::newRow(qPrintable(kind.word)) << kind.word;
    }

    void everyKindsEditIsAStep()
    {
        QFETCH(QString, word);
        const Kind& kind = kindOf(word);
        MainWin w;
        MainBudget* m = twoEntries(w, kind);
        const int steps = P::stack(m).count();
        const QStringList before = kind.names(m);
        renameRow(kind.table(m), 1, "C");
        QCOMPARE(P::stack(m).count(), steps + 1);
        QVERIFY2(undoText(m).startsWith("Undo Edit ") && undoText(m).endsWith("\"C\""), qPrintable(undoText(m)));
        const QStringList after = kind.names(m);
        QCOMPARE(after, QStringList({before[0], "C:2"}));
        activate(m);
        pressKey(m, Qt::Key_Z);
        QCOMPARE(kind.names(m), before);
        pressKey(m, Qt::Key_Y);
        QCOMPARE(kind.names(m), after);
    }

    // Save Money and Get Money are steps: Undo gives the account back what
    // it held and takes the recorded entry out; Redo moves it again.
    void moneyMovesAreSteps()
    {
        MainWin w;
        MainBudget* m = openActiveBudget(w);
        P::bd(m)->calendar->setSelectedDate(QDate(2012, 3, 10));
        addSavings(w, savings("Bank", "500"));
        P::viewBudget(m);
        P::saveMoneyClick(m);
        type(P::smDialog(m)->amountLineEdit, "100");
        click(P::smDialog(m)->okButton);
        QCOMPARE(heldAmount(P::sList(m).front()), QString("double 600"));
        QCOMPARE(P::eList(m).size(), std::size_t(1));
        QCOMPARE(undoText(m), QString("Undo Save Money to \"Bank\""));

        activate(m);
        pressKey(m, Qt::Key_Z);
        QCOMPARE(heldAmount(P::sList(m).front()), QString("double 500"));
        QVERIFY(P::eList(m).empty());
        QCOMPARE(P::expenseTotal(m), QString("0"));
        pressKey(m, Qt::Key_Y);
        QCOMPARE(heldAmount(P::sList(m).front()), QString("double 600"));
        QCOMPARE(P::eList(m).size(), std::size_t(1));
        QCOMPARE(P::expenseTotal(m), QString("100"));

        P::viewSavings(m);
        takeMoney(m, 0, "50");
        QCOMPARE(undoText(m), QString("Undo Get Money from \"Bank\""));
        activate(m);
        pressKey(m, Qt::Key_Z);
        QCOMPARE(heldAmount(P::sList(m).front()), QString("double 600"));
        QVERIFY(P::iList(m).empty());
    }

    // Interest credited is the last thing done: Ctrl+Z takes it back, then
    // the Save Money before it. A money move is taken back and made again
    // by difference, so interest credited meanwhile is never lost.
    void interestIsAStep()
    {
        MainWin w;
        MainBudget* m = openActiveBudget(w);
        P::stopWorkers(m);
        P::bd(m)->calendar->setSelectedDate(QDate(2012, 3, 10));
        addSavings(w, SavingsInput{"Bank", 1, "1000", "6", QDate(2012, 2, 15), ""});
        P::viewBudget(m);
        P::saveMoneyClick(m);
        type(P::smDialog(m)->amountLineEdit, "200");
        click(P::smDialog(m)->okButton);
        QCOMPARE(accountState(m), QString("double 1200 2/15"));

        P::restartWorkers(m);   // a pass at once rather than within five seconds
        QTRY_COMPARE(undoText(m), QString("Undo Credit Interest to \"Bank\""));
        P::stopWorkers(m);
        QCOMPARE(accountState(m), QString("double 1206 3/15"));
        QVERIFY(m->isWindowModified());

        activate(m);
        pressKey(m, Qt::Key_Z);
        QCOMPARE(accountState(m), QString("double 1200 2/15"));
        QCOMPARE(undoText(m), QString("Undo Save Money to \"Bank\""));
        pressKey(m, Qt::Key_Y);
        QCOMPARE(accountState(m), QString("double 1206 3/15"));
        pressKey(m, Qt::Key_Z);

        // Credited again before the window hears of it: the move taken back
        // leaves the interest, and made again keeps it.
        creditUnheard(m);
        pressKey(m, Qt::Key_Z);
        QCOMPARE(accountState(m), QString("double 1006 3/15"));
        QVERIFY(P::eList(m).empty());
        pressKey(m, Qt::Key_Y);
        QCOMPARE(accountState(m), QString("double 1206 3/15"));
        QCOMPARE(P::eList(m).size(), std::size_t(1));
    }

    // A budget opened with an account at 0 % beside one that earns: the
    // pass credits the one, and the step and the changes are its alone. The
    // 0 % account keeps its date, so taking the credit back leaves the
    // budget as it was opened, unmodified.
    void aLookIsNoChange()
    {
        BudgetDocument::Contents contents;
        const Date month(2012, 2, 15, 0, 0, 0);
        ::addSavings("Box", 500.0, 0.0f, BANK, month, "", contents.sList);
        ::addSavings("Bank", 1000.0, 6.0f, BANK, month, "", contents.sList);
        QTemporaryDir dir;
        MainWin w;
        MainBudget* m = P::mb(w);
        openWithCtrlO(m, dir.filePath("box.zqf"), contents);
        P::restartWorkers(m);   // a pass at once rather than within five seconds
        QTRY_COMPARE(undoText(m), QString("Undo Credit Interest to \"Bank\""));
        P::stopWorkers(m);
        const SavingsList accounts = lockedCopy(P::sList(m), P::listLock(m));
        QCOMPARE(heldAmount(accounts[0]), QString("double 500"));
        QCOMPARE(dateText(accounts[0].getDate()), QString("2012-2-15"));
        QCOMPARE(heldAmount(accounts[1]), QString("double 1005"));

        activate(m);
        pressKey(m, Qt::Key_Z);
        QCOMPARE(undoText(m), QString("Undo"));
        QVERIFY(!m->isWindowModified());
    }

    // Shown on April, Rent copied and pasted: the paste is dated today
    // (March), so March is shown with the pasted row picked, and the status
    // bar says where it went.
    // A listener of every signal of the budget: no change is told while
    // another is (a listener that opened a door meanwhile), and an entry
    // that joins or moves already stands on its month's tab when told.
    void noChangeIsMadeWhileOneIsTold()
    {
        MainWin w;
        MainBudget* m = openActiveBudget(w);
        const BudgetModel& budget = m->model();
        QStringList faults;
        const auto heard = [&](const char* what) {
            if (budget.tellingDepth() != 1)
                faults << QStringLiteral("%1 told at depth %2").arg(what).arg(budget.tellingDepth());
        };
        const auto onItsTab = [&](EntryKind kind, int code) {
            heard("one entry");
            if (kind != EntryKind::Expense)
                return;
            const Expense& e = budget.expenses()[std::size_t(code - 1)];
            const QString month = QStringLiteral("%1/%2").arg(e.getDueDate().getMonth()).arg(e.getDueDate().getYear());
            if (e.getTabIndex() != tabOf(m, month))
                faults << QStringLiteral("%1 told on tab %2").arg(month).arg(e.getTabIndex());
        };
        QObject::connect(&budget, &BudgetModel::entryInserted, &w, onItsTab);
        QObject::connect(&budget, &BudgetModel::entryChanged, &w,
                         [&](EntryKind kind, int code, const EntryTotal&) { onItsTab(kind, code); });
        QObject::connect(&budget, &BudgetModel::entryRemoved, &w, [&] { heard("removed"); });
        QObject::connect(&budget, &BudgetModel::entriesAdded, &w, [&] { heard("added"); });
        QObject::connect(&budget, &BudgetModel::entriesTaken, &w, [&] { heard("taken"); });
        QObject::connect(&budget, &BudgetModel::entryPlaced, &w, [&] { heard("placed"); });
        QObject::connect(&budget, &BudgetModel::entriesPlaced, &w, [&] { heard("all placed"); });
        QObject::connect(&budget, &BudgetModel::changed, &w, [&] { heard("changed"); });

        // Months of their own, each a new tab in front of or behind the others.
        addExpense(w, ExpenseInput{"Rent", QDate(2012, 4, 1), 0, "950", "0", ""});
        addExpense(w, ExpenseInput{"Old", QDate(2011, 1, 5), 0, "5", "0", ""});
        addExpense(w, ExpenseInput{"New", QDate(2013, 7, 5), 0, "7", "0", ""});
        // Pasted into this month, then undone and done again.
        P::tabs(m).setCurrentIndex(tabOf(m, "4/2012"));
        clickTableRow(P::page(m)->expensesTable_2, 0);
        pressKey(m, Qt::Key_C);
        pressKey(m, Qt::Key_V);
        pressKey(m, Qt::Key_Z);
        pressKey(m, Qt::Key_Y);
        // Moved into a month without a tab by its edit.
        P::tabs(m).setCurrentIndex(tabOf(m, "1/2011"));
        editRowWithKeys(P::page(m)->expensesTable_2, 0);
        QWidget* dialog = QApplication::activeModalWidget();
        QVERIFY(dialog);
        dialog->findChild<QDateEdit*>("dueDateEdit")->setDate(QDate(2010, 2, 3));
        click(dialog->findChild<QPushButton*>("okButton"));
        QCOMPARE(P::eList(m).size(), std::size_t(4));
        QVERIFY(tabOf(m, "2/2010") >= 0);
        pressKey(m, Qt::Key_Z);
        pressKey(m, Qt::Key_Y);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        for (const Expense& e : budget.expenses())
            QCOMPARE(e.getTabIndex(), tabOf(m, QStringLiteral("%1/%2").arg(e.getDueDate().getMonth()).arg(e.getDueDate().getYear())));
    }

    void pasteIsSeenWhereItLands()
    {
        MainWin w;
        MainBudget* m = openActiveBudget(w);
        addExpense(w, ExpenseInput{"Rent", QDate(2012, 4, 1), 0, "950", "0", ""});
        P::tabs(m).setCurrentIndex(tabOf(m, "4/2012"));
        clickTableRow(P::page(m)->expensesTable_2, 0);
        pressKey(m, Qt::Key_C);
        pressKey(m, Qt::Key_V);

        QCOMPARE(P::tabs(m).tabText(P::tabs(m).currentIndex()), QString("3/2012"));
        QTableWidget* table = P::page(m)->expensesTable_2;
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(table->selectionModel()->selectedRows().size(), 1);
        QCOMPARE(table->currentRow(), 0);
        QCOMPARE(table->item(0, 1)->text(), QString("Rent"));
        QCOMPARE(m->statusBar()->currentMessage(), QString("Pasted \"Rent\" into 3/2012"));

        // A second paste lands beside it, picked in its turn.
        pressKey(m, Qt::Key_V);
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(table->currentRow(), 1);
    }
};

QTEST_MAIN(TestEntriesSteps)
#include "test_entries_steps.moc"
