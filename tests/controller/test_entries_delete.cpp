// Deleting entries of every kind: the confirmation, the guards and undo.
#include "test_kinds_probe.h"

// Deleting entries of the six kinds with their pages' Delete buttons: the
// confirmation box, what a deletion changes, what stops one, and Undo.

namespace {

void pressDelete(MainBudget* m, const Kind& kind)
{
    clickThroughWindow(kind.deleteButton(m));
}

} // namespace

class TestEntriesDelete : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        fixToday();
        boxes = Boxes();
        boxes.install();
    }
    void cleanupTestCase() { UserPrompter::useRealDialogs(); }

    void confirmationAndDeletion_data();
    void confirmationAndDeletion();
    void guards_data();
    void guards();
    void undoGivesBackTheAmount_data();
    void undoGivesBackTheAmount();

private:
    Boxes boxes;
};

void TestEntriesDelete::confirmationAndDeletion_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("question");   // a pattern: the entry named as its row shows it
    const QString money = QStringLiteral("-?\\d+(\\.\\d+)?");
    QTest::newRow("income") << "income" << "Income item deletion"
                            << "You are about to delete an income item."
                            << "Delete the income \"A\" of " + money + "\\?";
    QTest::newRow("debt") << "debt" << "Debt item deletion" << "You are about to delete a debt item."
                          << "Delete the debt \"A\" of " + money + "\\?";
    QTest::newRow("expenses") << "expenses" << "Expenses item deletion"
                              << "You are about to delete an expense item."
                              << "Delete the expense \"A\" of " + money + "\\?";
    QTest::newRow("savings") << "savings" << "Savings item deletion"
                             << "You are about to delete a savings item."
                             << "Delete the savings account \"A\" of " + money + "\\?";
    QTest::newRow("items") << "items" << "Inventory item deletion"
                           << "You are about to delete an inventory item."
                           << "Delete the item \"A\" priced -?[\\d.]+\\?";
    QTest::newRow("reminders") << "reminders" << "Reminder item deletion"
                               << "You are about to delete a reminder item."
                               << "Delete the reminder \"A\" due \\S.*\\?";
}

// No keeps everything; Yes deletes the row's entry, renumbers the rest and
// leaves the table without a current row, so Delete asks nothing more.
void TestEntriesDelete::confirmationAndDeletion()
{
    QFETCH(QString, word);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QString, question);
    const Kind& kind = kindOf(word);
    MainWin w;
    MainBudget* m = twoEntries(w, kind);
    boxes.watch(P::listLock(m));
    const int commands = P::stack(m).count();
    P::sd(m)->currentBalanceLineEdit->setText("stale");

    clickTableRow(kind.table(m), 0);
    QCOMPARE(kind.table(m)->currentRow(), 0);
    boxes.answer = QMessageBox::No;
    pressDelete(m, kind);
    QCOMPARE(boxes.asked.size(), 1);
    const PromptRequest& box = boxes.asked.front();
    QCOMPARE(box.parent, nullptr);
    QCOMPARE(box.title, title);
    QCOMPARE(box.text, text);
    QVERIFY2(QRegularExpression("^" + question + "$").match(box.informativeText).hasMatch(),
             qPrintable(box.informativeText));
    QCOMPARE(box.textFormat, Qt::PlainText);
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    QCOMPARE(box.windowIconPath, QString("images/zelto_quelm_icon.png"));
    QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(box.defaultButton, QMessageBox::No);
    QCOMPARE(boxes.lockFree, QList<bool>({true}));
    QCOMPARE(kind.names(m), QStringList({"A:1", "B:2"}));
    QCOMPARE(P::stack(m).count(), commands);
    // The savings balance line is written again whatever the answer.
    QCOMPARE(P::savingsBalance(m) == "stale", word != "savings");

    boxes.answer = QMessageBox::Yes;
    pressDelete(m, kind);
    QCOMPARE(boxes.asked.size(), 2);
    QCOMPARE(kind.names(m), QStringList({"B:1"}));
    QCOMPARE(P::stack(m).count(), commands + 1);
    QCOMPARE(kind.table(m)->rowCount(), 1);
    QCOMPARE(kind.table(m)->currentItem(), nullptr);
    if (word == "income" || word == "debt" || word == "expenses")
        QCOMPARE(kind.table(m)->item(0, 6)->text(), QString("1"));

    pressDelete(m, kind);
    QCOMPARE(boxes.asked.size(), 2);
    QCOMPARE(kind.names(m), QStringList({"B:1"}));
}

enum Spoiler { NoCurrentRow, FocusElsewhere, StaleCode, RowPastList };

void TestEntriesDelete::guards_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("spoiler");
    QTest::addColumn<bool>("asks");
    QTest::newRow("income, table refilled") << "income" << int(NoCurrentRow) << false;
    QTest::newRow("items, table refilled") << "items" << int(NoCurrentRow) << false;
    QTest::newRow("debt, savings clicked last") << "debt" << int(FocusElsewhere) << false;
    QTest::newRow("reminders, income clicked last") << "reminders" << int(FocusElsewhere) << false;
    QTest::newRow("expenses, code of no entry") << "expenses" << int(StaleCode) << true;
    QTest::newRow("income, code of no entry") << "income" << int(StaleCode) << true;
    QTest::newRow("savings, row past the list") << "savings" << int(RowPastList) << true;
    QTest::newRow("reminders, row past the list") << "reminders" << int(RowPastList) << true;
}

// A table not aimed at asks nothing; a row that names no entry is asked
// about but deletes nothing and pushes no command.
void TestEntriesDelete::guards()
{
    QFETCH(QString, word);
    QFETCH(int, spoiler);
    QFETCH(bool, asks);
    const Kind& kind = kindOf(word);
    MainWin w;
    MainBudget* m = twoEntries(w, kind);
    QTableWidget* table = kind.table(m);
    int row = 1;
    if (spoiler == RowPastList) {
        // A table showing more rows than its list holds.
        table->setRowCount(3);
        table->setItem(2, 0, new QTableWidgetItem("ghost"));
        row = 2;
    }
    if (spoiler == StaleCode)
        table->item(1, 6)->setText("7");
    clickTableRow(table, row);
    QCOMPARE(table->currentRow(), row);
    if (spoiler == NoCurrentRow)
        kind.add(w, "C");   // the add refills the table
    if (spoiler == FocusElsewhere)
        P::focus(m, word == "debt" ? "savings" : "income");
    const QStringList before = kind.names(m);
    const int commands = P::stack(m).count();

    pressDelete(m, kind);
    QCOMPARE(boxes.asked.size(), asks ? 1 : 0);
    QCOMPARE(kind.names(m), before);
    QCOMPARE(P::stack(m).count(), commands);
}

void TestEntriesDelete::undoGivesBackTheAmount_data()
{
    amountRows();
}

// Undo puts the deleted entry back at its code with every value it had, its
// amount in its own form; Redo takes it out again.
void TestEntriesDelete::undoGivesBackTheAmount()
{
    QFETCH(QString, word);
    QFETCH(QString, amount);
    QFETCH(QString, taken);
    QFETCH(QString, held);
    const Kind& kind = kindOf(word);
    MainWin w;
    MainBudget* m = entryAfterA(w, kind, amount, taken);
    kind.add(w, "B");
    const QStringList before = kind.values(m);
    QCOMPARE(kind.held(m, 1), held);

    clickTableRow(kind.table(m), 1);
    pressDelete(m, kind);
    QCOMPARE(kind.names(m), QStringList({"A:1", "B:2"}));
    P::stack(m).undo();
    QCOMPARE(kind.values(m), before);
    QCOMPARE(kind.names(m).last(), QString("B:3"));
    QCOMPARE(kind.held(m, 1), held);
    P::stack(m).redo();
    QCOMPARE(kind.names(m), QStringList({"A:1", "B:2"}));
}

QTEST_MAIN(TestEntriesDelete)
#include "test_entries_delete.moc"
