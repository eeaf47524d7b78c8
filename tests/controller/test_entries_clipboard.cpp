// Cut, copy and paste of entries of every kind through the real windows.
#include "test_kinds_probe.h"

#include <QTimer>

// The entry clipboard: Cut, Copy and Paste of the six kinds, reached from the
// keys, the Edit menu, the tool bar and the popup menus; when a paste adds
// something; what a pasted entry holds; the reminder days; and Undo after a
// cut, a paste or a deletion.

namespace {

enum Op { Cut, Copy, Paste, Delete };

// Chooses an entry of the menu the next right click opens, as the user's
// next click does.
void chooseInNextMenu(const QString& text)
{
    QTimer::singleShot(0, [text] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* action : menu->actions()) {
            if (QString(action->text()).remove(QLatin1Char('&')) == text) {
                QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                                  menu->actionGeometry(action).center());
                return;
            }
        }
        menu->close();
    });
}

// One clipboard operation on the kind's table, by one of its roads.
void useClipboard(MainBudget* m, const QString& road, Op op, QTableWidget* table)
{
    static const char* const texts[] = {"Cut", "Copy", "Paste"};
    static const Qt::Key keys[] = {Qt::Key_X, Qt::Key_C, Qt::Key_V};
    if (road == "keys") {
        pressKey(m, keys[op]);
    } else if (road == "edit menu") {
        for (QAction* action : P::editMenu(m)->actions()) {
            if (QString(action->text()).remove(QLatin1Char('&')) == texts[op])
                action->trigger();
        }
    } else if (road == "tool bar") {
        clickThroughWindow(P::generalToolBar(m)->widgetForAction(P::toolBarClipboard(m)[op]));
    } else {
        // A right click on the current row: the first month page's income
        // table opens the window's popup menu, any other place a menu of
        // its own.
        chooseInNextMenu(texts[op]);
        QWidget* window = table->window();
        const QRect cell = table->visualItemRect(table->currentItem());
        QTest::mouseClick(window->windowHandle(), Qt::RightButton, Qt::NoModifier,
                          table->viewport()->mapTo(window, cell.center()));
    }
}

QList<int> listSizes(MainBudget* m)
{
    return {int(P::iList(m).size()), int(P::dList(m).size()), int(P::eList(m).size()),
            int(P::sList(m).size()), int(P::itList(m).size()), int(P::rList(m).size())};
}

int kindIndex(const QString& word)
{
    for (std::size_t i = 0; i < allKinds().size(); ++i) {
        if (word == allKinds()[i].word)
            return int(i);
    }
    return -1;
}

// Shows the kind's page and clicks its first row; "word-" then leaves the
// table clicked but without a current row.
void aim(MainBudget* m, const QString& step)
{
    const bool rowless = step.endsWith('-');
    const Kind& kind = kindOf(rowless ? step.chopped(1) : step);
    kind.show(m);
    clickTableRow(kind.table(m), 0);
    if (rowless)
        kind.table(m)->setCurrentItem(nullptr);
}

} // namespace

class TestEntriesClipboard : public QObject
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

    void everyRoad_data();
    void everyRoad();
    void pasteConditions_data();
    void pasteConditions();
    void cutAndPasteKeepEveryValue_data();
    void cutAndPasteKeepEveryValue();
    void pastedBudgetEntryGoesToItsMonth();
    void reminderDaysFollowTheList();
    void undoNeverTakesAnotherEntry_data();
    void undoNeverTakesAnotherEntry();
    void stepsSayWhatTheyDo_data();
    void stepsSayWhatTheyDo();

private:
    Boxes boxes;
};

void TestEntriesClipboard::everyRoad_data()
{
    QTest::addColumn<QString>("road");
    QTest::addColumn<QString>("word");
    QTest::newRow("keys, income") << "keys" << "income";
    QTest::newRow("keys, reminders") << "keys" << "reminders";
    QTest::newRow("edit menu, debt") << "edit menu" << "debt";
    QTest::newRow("tool bar, savings") << "tool bar" << "savings";
    QTest::newRow("tool bar, items") << "tool bar" << "items";
    QTest::newRow("popup menu, income") << "popup menu" << "income";
    QTest::newRow("context menu, expenses") << "context menu" << "expenses";
    QTest::newRow("context menu, reminders") << "context menu" << "reminders";
}

// Copy and paste add a second A at the end; cut takes out the row's entry
// and renumbers the rest. Nothing asks; the paste and the cut are each one
// step on the undo stack.
void TestEntriesClipboard::everyRoad()
{
    QFETCH(QString, road);
    QFETCH(QString, word);
    const Kind& kind = kindOf(word);
    MainWin w;
    MainBudget* m = twoEntries(w, kind);
    QTableWidget* table = kind.table(m);
    const int commands = P::stack(m).count();

    clickTableRow(table, 0);
    useClipboard(m, road, Copy, table);
    QCOMPARE(kind.names(m), QStringList({"A:1", "B:2"}));
    clickTableRow(table, 0);
    useClipboard(m, road, Paste, table);
    QCOMPARE(kind.names(m), QStringList({"A:1", "B:2", "A:3"}));
    QCOMPARE(table->rowCount(), 3);

    clickTableRow(table, 1);
    useClipboard(m, road, Cut, table);
    QCOMPARE(kind.names(m), QStringList({"A:1", "A:2"}));
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(P::stack(m).count(), commands + 2);
    QVERIFY(boxes.asked.isEmpty());
}

void TestEntriesClipboard::pasteConditions_data()
{
    // Each copy step and the aim before the paste click a table's first
    // row; "word-" leaves that table without a current row.
    QTest::addColumn<QStringList>("copies");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("grows");   // the kind whose list gains one, or none
    QTest::newRow("income, row") << QStringList{"income"} << "income" << "income";
    QTest::newRow("income, no row") << QStringList{"income"} << "income-" << "income";
    QTest::newRow("income, debt aimed at") << QStringList{"income"} << "debt" << "";
    QTest::newRow("debt, row") << QStringList{"debt"} << "debt" << "debt";
    QTest::newRow("expenses, no row") << QStringList{"expenses"} << "expenses-" << "expenses";
    QTest::newRow("savings, no row") << QStringList{"savings"} << "savings-" << "savings";
    QTest::newRow("items, row") << QStringList{"items"} << "items" << "items";
    QTest::newRow("items, no row") << QStringList{"items"} << "items-" << "items";
    QTest::newRow("reminders, row") << QStringList{"reminders"} << "reminders" << "reminders";
    QTest::newRow("reminders, no row") << QStringList{"reminders"} << "reminders-" << "reminders";
    // Items and reminders paste whatever kind was copied last.
    QTest::newRow("items, then income copied") << QStringList{"items", "income"} << "items" << "items";
    // The others paste only the kind copied last.
    QTest::newRow("savings, then income copied") << QStringList{"savings", "income"} << "savings" << "";
    // Never captured: nothing to paste.
    QTest::newRow("reminders never copied") << QStringList{"income"} << "reminders" << "";
    QTest::newRow("expenses copied without a row") << QStringList{"expenses-"} << "expenses" << "";
    // A copy that captures nothing keeps the record it had.
    QTest::newRow("debt, then debt without a row") << QStringList{"debt", "debt-"} << "debt" << "debt";
}

void TestEntriesClipboard::pasteConditions()
{
    QFETCH(QStringList, copies);
    QFETCH(QString, target);
    QFETCH(QString, grows);
    MainWin w;
    MainBudget* m = openActiveBudget(w);
    for (const Kind& kind : allKinds())
        kind.add(w, kind.word);
    for (const QString& step : copies) {
        aim(m, step);
        copyKeys(m);
    }
    aim(m, target);
    QList<int> expected = listSizes(m);
    if (!grows.isEmpty())
        ++expected[kindIndex(grows)];

    pasteKeys(m);
    QCOMPARE(listSizes(m), expected);
    if (!grows.isEmpty())
        QCOMPARE(kindOf(grows).names(m).last(), QString("%1:2").arg(grows));
}

void TestEntriesClipboard::cutAndPasteKeepEveryValue_data()
{
    amountRows();
    QTest::newRow("items") << "items" << "" << "" << "";
    QTest::newRow("reminders") << "reminders" << "" << "" << "";
}

// A cut entry pasted back is the same entry at the end of its list: texts of
// any length, its amount in its own form, its dates (a budget entry's is the
// day of the cut, here its own day).
void TestEntriesClipboard::cutAndPasteKeepEveryValue()
{
    QFETCH(QString, word);
    QFETCH(QString, amount);
    QFETCH(QString, taken);
    QFETCH(QString, held);
    const Kind& kind = kindOf(word);
    MainWin w;
    MainBudget* m = entryAfterA(w, kind, amount, taken);
    const QString before = kind.values(m).last();
    QCOMPARE(kind.held(m, 1), held);

    clickTableRow(kind.table(m), 1);
    cutKeys(m);
    QCOMPARE(kind.names(m), QStringList({"A:1"}));
    clickTableRow(kind.table(m), 0);
    pasteKeys(m);
    QCOMPARE(kind.values(m).size(), 2);
    QCOMPARE(kind.values(m).last(), before);
    QCOMPARE(kind.held(m, 1), held);
}

// Copied on one day and pasted on a later one while another month is shown:
// the entry is dated the day of the copy, gets that month's tab and counts
// in that month's totals only. The record outlives the budget.
void TestEntriesClipboard::pastedBudgetEntryGoesToItsMonth()
{
    MainWin w;
    MainBudget* m = openActiveBudget(w);
    IncomeInput january;
    january.name = "bonus";
    january.date = QDate(2012, 1, 5);
    january.amount = "300";
    addIncome(w, january);
    P::tabs(m).setCurrentIndex(tabOf(m, "1/2012"));
    QCOMPARE(tabTitles(m), QStringList({"3/2012", "1/2012"}));
    QCOMPARE(P::incomeTotal(m), QString("300"));

    AppClock::setNow(QDateTime(QDate(2012, 6, 1), QTime(8, 0)));
    clickTableRow(P::page(m)->incomeTable_2, 0);
    copyKeys(m);
    AppClock::setNow(QDateTime(QDate(2012, 7, 20), QTime(8, 0)));
    pasteKeys(m);

    QCOMPARE(tabTitles(m), QStringList({"6/2012", "3/2012", "1/2012"}));
    QCOMPARE(P::iList(m).back().getReceivedDate().getMonth(), 6);
    QCOMPARE(P::iList(m).back().getTabIndex(), tabOf(m, "6/2012"));
    P::tabs(m).setCurrentIndex(tabOf(m, "1/2012"));
    QCOMPARE(P::page(m)->incomeTable_2->rowCount(), 1);
    QCOMPARE(P::incomeTotal(m), QString("300"));
    P::tabs(m).setCurrentIndex(tabOf(m, "6/2012"));
    QCOMPARE(rows(P::page(m)->incomeTable_2).size(), 1);
    QVERIFY(rows(P::page(m)->incomeTable_2).first().startsWith("1/6/2012|bonus|"));
    QCOMPARE(P::incomeTotal(m), QString("300"));
    QCOMPARE(P::balance(m), QString("300"));

    // Closed without saving, a new budget: the same income pastes again.
    boxes.answer = QMessageBox::No;
    P::newBudget(m);
    QVERIFY(P::iList(m).empty());
    pasteKeys(m);
    QCOMPARE(namesOf(P::iList(m)), QStringList({"bonus:1"}));
}

// Deleting, cutting and pasting reminders keeps every calendar's days in
// step with the list; two reminders share a day.
void TestEntriesClipboard::reminderDaysFollowTheList()
{
    MainWin w;
    MainBudget* m = openActiveBudget(w);
    const QDate may3(2012, 5, 3), may5(2012, 5, 5);
    addReminder(w, reminder("R0", may3));
    addReminder(w, reminder("R1", may5));
    addReminder(w, reminder("R2", may5));
    P::viewReminders(m);
    QTableWidget* table = P::rd(m)->remindersTable;
    const auto inStep = [&](const char* step, const QList<QDate>& days) {
        QCOMPARE(reminderDays(m), days);
        const QString mismatch = calendarMismatch(m);
        QVERIFY2(mismatch.isEmpty(), qPrintable(QString(step) + ": " + mismatch));
    };

    clickTableRow(table, 1);
    clickThroughWindow(P::rd(m)->deleteButton);
    inStep("delete", {may3, may5});
    clickTableRow(table, 0);
    cutKeys(m);
    QCOMPARE(subjectsOf(P::rList(m)), QStringList({"R2:1"}));
    inStep("cut", {may5});
    clickTableRow(table, 0);
    pasteKeys(m);
    QCOMPARE(subjectsOf(P::rList(m)), QStringList({"R2:1", "R0:2"}));
    inStep("paste", {may5, may3});
    // Undo takes back the paste, brings the cut R0 back to its place, then
    // the deletion, then the adds.
    pressKey(m, Qt::Key_Z);
    inStep("undo paste", {may5});
    pressKey(m, Qt::Key_Z);
    QCOMPARE(subjectsOf(P::rList(m)), QStringList({"R0:1", "R2:2"}));
    inStep("undo cut", {may3, may5});
    pressKey(m, Qt::Key_Z);
    QCOMPARE(subjectsOf(P::rList(m)), QStringList({"R0:1", "R1:2", "R2:3"}));
    inStep("undo delete", {may3, may5, may5});
    pressKey(m, Qt::Key_Y);
    pressKey(m, Qt::Key_Y);
    inStep("redo cut", {may5});
}

void TestEntriesClipboard::undoNeverTakesAnotherEntry_data()
{
    // The lists after the operation, then after each Undo the stack offers.
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("op");
    QTest::addColumn<QStringList>("states");
    for (const Kind& kind : allKinds()) {
        const QString word = kind.word;
        QTest::addRow("%s, cut A", kind.word)
            << word << int(Cut) << QStringList{"B:1", "A:1 B:2", "A:1", ""};
        QTest::addRow("%s, paste A", kind.word)
            << word << int(Paste) << QStringList{"A:1 B:2 A:3", "A:1 B:2", "A:1", ""};
        QTest::addRow("%s, delete A", kind.word)
            << word << int(Delete) << QStringList{"B:1", "A:1 B:2", "A:1", ""};
    }
}

// Add A, add B, then one change: Undo takes back that very change first (a
// pasted A, never the added one; a cut A back to its place with its code),
// then the adds; Redo does it all again in order, with the same entries.
void TestEntriesClipboard::undoNeverTakesAnotherEntry()
{
    QFETCH(QString, word);
    QFETCH(int, op);
    QFETCH(QStringList, states);
    const Kind& kind = kindOf(word);
    MainWin w;
    MainBudget* m = twoEntries(w, kind);
    QTableWidget* table = kind.table(m);
    const QList<unsigned long long> added = kind.identities(m);
    clickTableRow(table, 0);
    if (op == Cut) {
        cutKeys(m);
    } else if (op == Paste) {
        copyKeys(m);
        pasteKeys(m);
    } else {
        clickThroughWindow(kind.deleteButton(m));
    }
    const QList<unsigned long long> changed = kind.identities(m);

    QStringList seen{kind.names(m).join(' ')};
    while (P::stack(m).canUndo()) {
        pressKey(m, Qt::Key_Z);
        seen << kind.names(m).join(' ');
        if (seen.size() == 2)
            QCOMPARE(kind.identities(m), added);
    }
    QCOMPARE(seen, states);
    QCOMPARE(calendarMismatch(m), QString());

    QStringList redone{seen.last()};
    while (P::stack(m).canRedo()) {
        pressKey(m, Qt::Key_Y);
        redone.prepend(kind.names(m).join(' '));
    }
    QCOMPARE(redone, states);
    QCOMPARE(kind.identities(m), changed);
    QCOMPARE(calendarMismatch(m), QString());
}

void TestEntriesClipboard::stepsSayWhatTheyDo_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("kindName");
    const char* const names[] = {"Income", "Debt", "Expense", "Savings", "Item", "Reminder"};
    for (std::size_t i = 0; i < allKinds().size(); ++i)
        QTest::newRow(allKinds()[i].word) << QString(allKinds()[i].word) << QString(names[i]);
}

// The Edit menu's Undo and Redo, and their tool bar buttons, name the step
// they would take: its verb, the kind and the entry's name, a long name cut
// short.
void TestEntriesClipboard::stepsSayWhatTheyDo()
{
    QFETCH(QString, word);
    QFETCH(QString, kindName);
    const Kind& kind = kindOf(word);
    MainWin w;
    MainBudget* m = twoEntries(w, kind);
    QTableWidget* table = kind.table(m);
    const QList<QAction*> edit = P::editMenu(m)->actions();
    QAction* undo = edit.at(4);
    QAction* redo = edit.at(5);
    QToolBar* bar = P::generalToolBar(m);
    QVERIFY(bar->actions().contains(undo) && bar->actions().contains(redo));
    QCOMPARE(undo->shortcut(), QKeySequence(QKeySequence::Undo));
    const auto step = [&](const char* verb, const char* name) {
        return QString("%1 %2 \"%3\"").arg(verb, kindName, name);
    };
    const auto reads = [&](QAction* action, const QString& text) {
        QCOMPARE(QString(action->text()).remove(QLatin1Char('&')), text);
        QCOMPARE(bar->widgetForAction(action)->toolTip(), text);
    };

    reads(undo, "Undo " + step("Add", "B"));
    clickTableRow(table, 0);
    copyKeys(m);
    pasteKeys(m);
    reads(undo, "Undo " + step("Paste", "A"));
    clickTableRow(table, 1);
    cutKeys(m);
    reads(undo, "Undo " + step("Cut", "B"));
    clickTableRow(table, 0);
    clickThroughWindow(kind.deleteButton(m));
    reads(undo, "Undo " + step("Delete", "A"));
    reads(redo, "Redo");
    pressKey(m, Qt::Key_Z);
    reads(undo, "Undo " + step("Cut", "B"));
    reads(redo, "Redo " + step("Delete", "A"));

    kind.add(w, QString(120, QChar('n')));
    reads(undo, "Undo " + step("Add", qPrintable(QString(39, QChar('n')) + QChar(0x2026))));
    kind.add(w, "Tom & Jerry");   // shown with its "&", never a mnemonic
    QCOMPARE(bar->widgetForAction(undo)->toolTip(), "Undo " + step("Add", "Tom & Jerry"));
}

QTEST_MAIN(TestEntriesClipboard)
#include "test_entries_clipboard.moc"
