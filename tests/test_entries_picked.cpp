#include "test_kinds_probe.h"

// Delete, Edit, Cut and Copy act only on the row the user sees selected,
// whatever refilled the table before; Paste puts an entry back into an
// empty table or one with no row selected.

namespace {

// A double click on a row of a page table, delivered through the window.
void doubleClickTableRow(QTableWidget* table, int row)
{
    QWidget* window = table->window();
    activate(window);
    const QRect cell = table->visualItemRect(table->item(row, 0));
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                       table->viewport()->mapTo(window, cell.center()));
}

// The dialog the user sees on top, waiting for an answer.
QDialog* dialogOnTop()
{
    return qobject_cast<QDialog*>(QApplication::activeModalWidget());
}

// Types a new name (a reminder's subject) into the edit dialog on top and
// presses its OK.
void renameInDialog(const QString& name)
{
    QDialog* dialog = dialogOnTop();
    QVERIFY(dialog);
    auto* field = dialog->findChild<QLineEdit*>("nameLineEdit");
    if (!field)
        field = dialog->findChild<QLineEdit*>("subjectLineEdit");
    QVERIFY(field);
    type(field, name);
    click(dialog->findChild<QPushButton*>("okButton"));
}

// The rows the table shows as selected.
QList<int> selectedRows(const QTableWidget* table)
{
    QList<int> rows;
    for (const QModelIndex& index : table->selectionModel()->selectedRows())
        rows << index.row();
    return rows;
}

QPushButton* editButtonOf(MainBudget* m, const QString& word)
{
    if (word == "savings")
        return P::sd(m)->editButton;
    if (word == "items")
        return P::id(m)->editButton;
    if (word == "reminders")
        return P::rd(m)->editButton;
    return P::bd(m)->editButton;
}

} // namespace

class TestEntriesPicked : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        fixToday();
        boxes = Boxes();
        boxes.install();
    }
    void cleanupTestCase()
    {
        UserPrompter::useRealDialogs();
        AppClock::useSystemTime();
    }

    void kinds_data();
    void deleteAfterEditTakesTheEditedEntry_data() { kinds_data(); }
    void deleteAfterEditTakesTheEditedEntry();
    void refillLeavesNothingPicked_data();
    void refillLeavesNothingPicked();
    void cutOnlyEntryThenPasteBringsItBack_data() { kinds_data(); }
    void cutOnlyEntryThenPasteBringsItBack();

private:
    Boxes boxes;
};

void TestEntriesPicked::kinds_data()
{
    QTest::addColumn<QString>("word");
    for (const Kind& kind : allKinds())
        QTest::newRow(kind.word) << QString(kind.word);
}

// Double-click B, rename it, OK: B stays selected where the user sees it,
// and Delete takes B, never the row above it.
void TestEntriesPicked::deleteAfterEditTakesTheEditedEntry()
{
    QFETCH(QString, word);
    const Kind& kind = kindOf(word);
    MainWin w;
    MainBudget* m = twoEntries(w, kind);
    QTableWidget* table = kind.table(m);

    doubleClickTableRow(table, 1);
    renameInDialog("Beta");
    activate(m);   // the window manager hands the focus back
    QCOMPARE(selectedRows(table), QList<int>{1});
    QCOMPARE(table->currentRow(), 1);

    clickThroughWindow(kind.deleteButton(m));
    QCOMPARE(boxes.asked.size(), 1);
    QCOMPARE(kind.names(m), QStringList({"A:1"}));
}

void TestEntriesPicked::refillLeavesNothingPicked_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("road");
    QTest::newRow("income, add") << "income" << "add";
    QTest::newRow("debt, undo") << "debt" << "undo";
    QTest::newRow("expenses, paste") << "expenses" << "paste";
    QTest::newRow("savings, get money") << "savings" << "get money";
    QTest::newRow("savings, redo") << "savings" << "redo";
    QTest::newRow("items, delete") << "items" << "delete";
    QTest::newRow("reminders, paste") << "reminders" << "paste";
    // No refill: Ctrl and a click take the selection off the current row.
    QTest::newRow("debt, ctrl-click") << "debt" << "ctrl-click";
}

// After a refill nothing is picked, not even a row made current unseen when
// the window gets the focus back: Delete, Edit and Cut do nothing.
void TestEntriesPicked::refillLeavesNothingPicked()
{
    QFETCH(QString, word);
    QFETCH(QString, road);
    const Kind& kind = kindOf(word);
    MainWin w;
    MainBudget* m = twoEntries(w, kind);
    QTableWidget* table = kind.table(m);

    clickTableRow(table, 0);
    if (road == "add") {
        kind.add(w, "C");
    } else if (road == "undo" || road == "redo") {
        pressKey(m, Qt::Key_Z);
        if (road == "redo")
            pressKey(m, Qt::Key_Y);
    } else if (road == "paste") {
        copyKeys(m);
        pasteKeys(m);
    } else if (road == "get money") {
        takeMoney(m, 0, "10");
    } else if (road == "ctrl-click") {
        const QRect cell = table->visualItemRect(table->item(0, 0));
        QTest::mouseClick(m->windowHandle(), Qt::LeftButton, Qt::ControlModifier,
                          table->viewport()->mapTo(m, cell.center()));
    } else {
        clickThroughWindow(kind.deleteButton(m));
    }
    activate(m);
    QVERIFY(table->rowCount() > 0);
    QCOMPARE(selectedRows(table), QList<int>());
    if (road != "ctrl-click")
        QCOMPARE(table->currentRow(), -1);

    const QStringList names = kind.names(m);
    const qsizetype asked = boxes.asked.size();
    clickThroughWindow(kind.deleteButton(m));
    clickThroughWindow(editButtonOf(m, word));
    cutKeys(m);
    QCOMPARE(boxes.asked.size(), asked);
    QCOMPARE(dialogOnTop(), nullptr);
    QCOMPARE(kind.names(m), names);
}

// The last entry of a kind, cut, comes back with Paste into its empty table.
void TestEntriesPicked::cutOnlyEntryThenPasteBringsItBack()
{
    QFETCH(QString, word);
    const Kind& kind = kindOf(word);
    MainWin w;
    MainBudget* m = openActiveBudget(w);
    kind.add(w, "A");
    kind.show(m);
    QTableWidget* table = kind.table(m);

    clickTableRow(table, 0);
    cutKeys(m);
    QCOMPARE(kind.names(m), QStringList());
    QCOMPARE(table->rowCount(), 0);

    pasteKeys(m);
    QCOMPARE(kind.names(m), QStringList({"A:1"}));
    QCOMPARE(table->rowCount(), 1);
    if (word == "reminders")
        QCOMPARE(calendarMismatch(m), QString());
}

QTEST_MAIN(TestEntriesPicked)
#include "test_entries_picked.moc"
