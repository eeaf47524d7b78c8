#include "test_kinds_probe.h"

#include <QTemporaryDir>

#include "budget_document.h"

// Entries change only where the user acts: Delete, Edit, Cut and Copy take
// the row the user sees selected, whatever refilled the table before; Paste
// puts an entry back into an empty table or one with no row selected; an
// edit keeps the fields the user left alone.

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
    void untouchedImpossibleDateIsKept_data();
    void untouchedImpossibleDateIsKept();

private:
    Boxes boxes;
};

void TestEntriesPicked::kinds_data()
{
    kindRows();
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

void TestEntriesPicked::untouchedImpossibleDateIsKept_data()
{
    QTest::addColumn<QString>("word");
    for (const Kind& kind : allKinds()) {
        if (QString(kind.word) != "items")
            QTest::newRow(kind.word) << QString(kind.word);
    }
}

// A document holds an entry on a day its month lacks (a reminder in a year
// to come, so it never falls due meanwhile). Opened, edited and confirmed
// untouched, the entry keeps its date: no other month tab, no other day
// marked on the calendars.
void TestEntriesPicked::untouchedImpossibleDateIsKept()
{
    QFETCH(QString, word);
    const Kind& kind = kindOf(word);
    const Date day(2012, 2, 31, 0, 0, 0);
    BudgetDocument::Contents contents;
    if (word == "income")
        ::addIncome("A", 10.0, false, 0.0f, day, SALARY, 0.0f, "", 0, contents.iList);
    else if (word == "debt")
        ::addDebt("A", 120.0, true, 0.0f, HIGH, day, "", 12, 0, contents.dList);
    else if (word == "expenses")
        ::addExpense("A", 5.0, LOW, 0.0, day, "", 0, contents.eList);
    else if (word == "savings")
        ::addSavings("A", 500.0, 0.0f, BANK, day, "", contents.sList);
    else
        ::addReminder(Date(2013, 2, 30, 14, 30, 45), "A", "m", HIGH, contents.rList);
    QTemporaryDir dir;
    const QString path = dir.filePath("odd.zqf");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(BudgetDocument::toBytes({contents.iList, contents.dList, contents.eList,
                                        contents.sList, contents.itList, contents.rList}));
    file.close();
    UserPrompter::setFileHandler([path](const FileRequest&) { return path; });

    MainWin w;
    MainBudget* m = P::mb(w);
    activate(m);
    pressKey(m, Qt::Key_O);
    const QStringList before = kind.values(m);
    QCOMPARE(before.size(), 1);
    const QStringList tabs = tabTitles(m);
    const std::vector<QDate> days = P::calendars(m)[0]->reminderDate;

    kind.show(m);
    doubleClickTableRow(kind.table(m), 0);
    QDialog* dialog = dialogOnTop();
    QVERIFY(dialog);
    click(dialog->findChild<QPushButton*>("okButton"));
    QCOMPARE(kind.values(m), before);
    QCOMPARE(tabTitles(m), tabs);
    QCOMPARE(P::calendars(m)[0]->reminderDate, days);
    QCOMPARE(calendarMismatch(m), QString());
}

QTEST_MAIN(TestEntriesPicked)
#include "test_entries_picked.moc"
