#include "test_kinds_probe.h"

#include <QTabBar>
#include <QTemporaryDir>
#include <QToolTip>

#include "app_setup.h"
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

// Whether a person sees row picked: its cells drawn in the highlight.
bool showsPicked(QTableWidget* table, int row)
{
    const QImage shown = table->viewport()->grab().toImage();
    const QRect cell = table->visualItemRect(table->item(row, table->columnCount() - 1));
    const QColor seen = shown.pixelColor(cell.right() - 2, cell.center().y());
    const QPalette palette = table->palette();
    return seen == palette.color(QPalette::Active, QPalette::Highlight)
           || seen == palette.color(QPalette::Inactive, QPalette::Highlight);
}

// The text view of a page that shows the picked entry's text, and an entry
// of that page with its text.
QTextBrowser* textViewOf(MainBudget* m, const QString& word)
{
    return word == "savings" ? P::sd(m)->textBrowser : P::rd(m)->textBrowser;
}

void addWithText(MainWin& w, const QString& word, const QString& name, const QString& text)
{
    if (word == "savings") {
        SavingsInput in;
        in.name = name;
        in.description = text;
        addSavings(w, in);
    } else {
        ReminderInput in;
        in.subject = name;
        in.message = text;
        addReminder(w, in);
    }
}

// A left click on a tab of the month tabs.
void clickMonthTab(MainBudget* m, int index)
{
    QTabBar* bar = P::tabs(m).tabBar();
    QTest::mouseClick(m->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      bar->mapTo(m, bar->tabRect(index).center()));
}

// The tooltip a person gets when the pointer rests on widget.
QString tooltipShownFor(QWidget* widget)
{
    const QPoint middle = widget->rect().center();
    QHelpEvent rest(QEvent::ToolTip, middle, widget->mapToGlobal(middle));
    QApplication::sendEvent(widget, &rest);
    const QString text = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return text;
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
    // The program's font, so the pages have the room they have there.
    void initTestCase() { applyApplicationFont(); }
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
    void pickedDateReplacesAnImpossibleOne();
    void onlyTheTableActedInShowsAPick();
    void textFollowsThePick_data();
    void textFollowsThePick();
    void addSaysWhatToPick();
    void getMoneySaysWhatToPick();
    void editAndDeleteSayWhatToPick_data() { kinds_data(); }
    void editAndDeleteSayWhatToPick();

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
    QTest::addColumn<int>("month");   // of the stored day: February's 31st, or a 13th month
    for (const Kind& kind : allKinds()) {
        if (QString(kind.word) != "items") {
            QTest::addRow("%s, 31 February", kind.word) << QString(kind.word) << 2;
            QTest::addRow("%s, 13th month", kind.word) << QString(kind.word) << 13;
        }
    }
}

// A document holds an entry on a day its month lacks (a reminder in a year
// to come, so it never falls due meanwhile). Opened, edited and confirmed
// untouched, the entry keeps its date: no other month tab, no other day
// marked on the calendars.
void TestEntriesPicked::untouchedImpossibleDateIsKept()
{
    QFETCH(QString, word);
    QFETCH(int, month);
    const Kind& kind = kindOf(word);
    const Date day(2012, month, 31, 0, 0, 0);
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
        ::addReminder(Date(2013, month, 30, 14, 30, 45), "A", "m", HIGH, contents.rList);
    QTemporaryDir dir;
    MainWin w;
    MainBudget* m = P::mb(w);
    openWithCtrlO(m, dir.filePath("odd.zqf"), contents);
    const QStringList before = kind.values(m);
    QCOMPARE(before.size(), 1);
    const QStringList tabs = tabTitles(m);
    const std::vector<QDate> days = P::calendars(m)[0]->reminderDate;

    kind.show(m);
    doubleClickTableRow(kind.table(m), 0);
    QDialog* dialog = dialogOnTop();
    QVERIFY(dialog);
    // The date field shows the day as stored, never another, and says why.
    auto* dateField = dialog->findChild<QDateTimeEdit*>();
    QVERIFY(dateField);
    const QString stored = word == "reminders" ? QString("30/%1/2013 14:30:45").arg(month)
                                               : QString("31/%1/2012").arg(month);
    QCOMPARE(dateField->text(), stored);
    QVERIFY(dateField->toolTip().startsWith("Stored as " + stored + ", a date no calendar has"));
    click(dialog->findChild<QPushButton*>("okButton"));
    QCOMPARE(kind.values(m), before);
    QCOMPARE(tabTitles(m), tabs);
    QCOMPARE(P::calendars(m)[0]->reminderDate, days);
    QCOMPARE(calendarMismatch(m), QString());
}

// An impossible date given up: a key press steps to the nearest real day,
// and from there the field takes any date again, which OK stores.
void TestEntriesPicked::pickedDateReplacesAnImpossibleOne()
{
    BudgetDocument::Contents contents;
    ::addIncome("A", 10.0, false, 0.0f, Date(2010, 13, 15, 0, 0, 0), SALARY, 0.0f, "", 0,
                contents.iList);
    QTemporaryDir dir;
    MainWin w;
    MainBudget* m = P::mb(w);
    openWithCtrlO(m, dir.filePath("odd.zqf"), contents);
    P::viewBudget(m);
    P::tabs(m).setCurrentIndex(tabOf(m, "13/2010"));

    doubleClickTableRow(P::page(m)->incomeTable_2, 0);
    auto* dialog = qobject_cast<EditedIncomeDialog*>(dialogOnTop());
    QVERIFY(dialog);
    QDateEdit* field = dialog->dateEdit;
    QTest::keyClick(field, Qt::Key_Up);
    QCOMPARE(field->date(), QDate(2010, 12, 15));
    QVERIFY(field->specialValueText().isEmpty());
    field->setDate(QDate(2009, 6, 1));
    QCOMPARE(field->date(), QDate(2009, 6, 1));
    click(dialog->okButton);
    const Date stored = P::iList(m).front().getReceivedDate();
    QCOMPARE(QDate(stored.getYear(), stored.getMonth(), stored.getDay()), QDate(2009, 6, 1));
}

// A row picked in one table takes the pick off every other table, so what
// Delete takes is the one row a person sees picked.
void TestEntriesPicked::onlyTheTableActedInShowsAPick()
{
    MainWin w;
    MainBudget* m = openActiveBudget(w);
    for (const Kind& kind : allKinds())
        kind.add(w, "A");

    for (const Kind& picked : allKinds()) {
        picked.show(m);
        clickTableRow(picked.table(m), 0);
        QVERIFY2(showsPicked(picked.table(m), 0), picked.word);
        for (const Kind& other : allKinds())
            QCOMPARE(selectedRows(other.table(m)),
                     &other == &picked ? QList<int>{0} : QList<int>());
    }

    // A debt, then an expense: the debt no longer looks picked, and Delete
    // takes the expense.
    const Kind& debt = kindOf("debt");
    const Kind& expenses = kindOf("expenses");
    debt.show(m);
    clickTableRow(debt.table(m), 0);
    clickTableRow(expenses.table(m), 0);
    QVERIFY(showsPicked(expenses.table(m), 0));
    QVERIFY(!showsPicked(debt.table(m), 0));
    clickThroughWindow(P::bd(m)->deleteButton);
    QCOMPARE(boxes.asked.size(), 1);
    QCOMPARE(boxes.asked[0].title, QString("Expenses item deletion"));
    QCOMPARE(expenses.names(m), QStringList());
    QCOMPARE(debt.names(m), QStringList({"A:1"}));

    // The keys pick too: the table a person moves in is the one acted on.
    clickTableRow(debt.table(m), 0);
    const Kind& income = kindOf("income");
    income.add(w, "B");
    clickTableRow(income.table(m), 0);
    QTest::keyClick(m->windowHandle(), Qt::Key_Down);
    QCOMPARE(selectedRows(income.table(m)), QList<int>{1});
    QCOMPARE(selectedRows(debt.table(m)), QList<int>());
    clickThroughWindow(P::bd(m)->deleteButton);
    QCOMPARE(boxes.asked.size(), 2);
    QCOMPARE(income.names(m), QStringList({"A:1"}));
    QCOMPARE(debt.names(m), QStringList({"A:1"}));
}

void TestEntriesPicked::textFollowsThePick_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("road");
    QTest::addColumn<QString>("shown");
    for (const char* word : {"savings", "reminders"}) {
        const auto row = [word](const char* road, const char* shown) {
            QTest::addRow("%s, %s", word, road) << QString(word) << QString(road) << QString(shown);
        };
        row("arrow key", "about B");
        row("ctrl-click", "");
        row("other table", "");
        row("delete", "");
        row("cut", "");
        row("refill", "");
    }
}

// The savings description and the reminder message show the entry the
// table shows picked, whichever way the pick came or went, and nothing
// when none is.
void TestEntriesPicked::textFollowsThePick()
{
    QFETCH(QString, word);
    QFETCH(QString, road);
    QFETCH(QString, shown);
    const Kind& kind = kindOf(word);
    MainWin w;
    MainBudget* m = openActiveBudget(w);
    addWithText(w, word, "A", "about A");
    addWithText(w, word, "B", "about B");
    kindOf("income").add(w, "pay");
    kind.show(m);
    QTableWidget* table = kind.table(m);
    QTextBrowser* view = textViewOf(m, word);
    QCOMPARE(view->toPlainText(), QString());

    clickTableRow(table, 0);
    QCOMPARE(view->toPlainText(), QString("about A"));
    if (road == "arrow key") {
        QTest::keyClick(m->windowHandle(), Qt::Key_Down);
    } else if (road == "ctrl-click") {
        const QRect cell = table->visualItemRect(table->item(0, 0));
        QTest::mouseClick(m->windowHandle(), Qt::LeftButton, Qt::ControlModifier,
                          table->viewport()->mapTo(m, cell.center()));
    } else if (road == "other table") {
        P::viewBudget(m);
        clickTableRow(P::page(m)->incomeTable_2, 0);
        kind.show(m);
    } else if (road == "delete") {
        clickThroughWindow(kind.deleteButton(m));
        QCOMPARE(kind.names(m).size(), 1);
    } else if (road == "cut") {
        cutKeys(m);
        QCOMPARE(kind.names(m).size(), 1);
    } else {
        kind.add(w, "C");
        kind.show(m);
    }
    QCOMPARE(view->toPlainText(), shown);
    QCOMPARE(selectedRows(table).isEmpty(), shown.isEmpty());
}

// The Budget dock's Add adds the kind whose table is picked; with none
// picked it is off and its tooltip says what to pick, on a new budget, after
// a paste and after another month is shown.
void TestEntriesPicked::addSaysWhatToPick()
{
    AppClock::setNow(QDateTime(QDate(2012, 4, 2), QTime(9, 0)));
    MainWin w;
    MainBudget* m = openActiveBudget(w);
    QPushButton* add = P::bd(m)->addButton;
    const QString pickFirst("Pick a row of the income, debt or expense table first:\n"
                            "Add then adds an entry of that kind.\n"
                            "Add Income, Add Debt and Add Expense add their kind at any time.");
    const auto offSayingWhy = [&] {
        return !add->isEnabled() && add->toolTip() == pickFirst && tooltipShownFor(add) == pickFirst;
    };
    QVERIFY(offSayingWhy());

    clickThroughWindow(P::page(m)->addIcomeButtom_2);
    auto* incomeDialog = qobject_cast<IncomeDialog*>(dialogOnTop());
    QVERIFY(incomeDialog);
    type(incomeDialog->nameLineEdit, "pay");
    incomeDialog->dateEdit->setDate(QDate(2012, 4, 1));
    click(incomeDialog->okButton);
    activate(m);
    QVERIFY(offSayingWhy());   // a refill picks nothing

    clickTableRow(P::page(m)->incomeTable_2, 0);
    QVERIFY(add->isEnabled());
    QVERIFY(add->toolTip().isEmpty());
    clickThroughWindow(add);
    incomeDialog = qobject_cast<IncomeDialog*>(dialogOnTop());
    QVERIFY(incomeDialog);
    click(incomeDialog->cancelButton);
    activate(m);

    // A paste picks the row it added (its month is shown), so Add acts.
    copyKeys(m);
    pasteKeys(m);
    QVERIFY(add->isEnabled());

    // Another month shown: nothing is picked on it.
    kindOf("debt").add(w, "loan");   // dated in March: a tab of its own
    clickMonthTab(m, tabOf(m, "4/2012"));
    clickTableRow(P::page(m)->incomeTable_2, 0);
    QVERIFY(add->isEnabled());
    clickMonthTab(m, tabOf(m, "3/2012"));
    QCOMPARE(P::tabs(m).currentIndex(), tabOf(m, "3/2012"));
    QVERIFY(offSayingWhy());
}

// Edit and Delete act on the row picked: with none picked they are off and
// say what to pick, on a page with entries, and again once the picked
// entry is deleted.
void TestEntriesPicked::editAndDeleteSayWhatToPick()
{
    QFETCH(QString, word);
    const Kind& kind = kindOf(word);
    MainWin w;
    MainBudget* m = twoEntries(w, kind);
    QPushButton* edit = editButtonOf(m, word);
    QPushButton* remove = kind.deleteButton(m);
    const QString what = word == "savings" ? "account" : word == "items" ? "item"
                         : word == "reminders" ? "reminder" : "entry";
    const QString where = word == "savings" ? "the savings table" : word == "items" ? "the inventory table"
                          : word == "reminders" ? "the reminders table"
                                                : "the income, debt or expense table";
    const auto offSayingWhy = [&] {
        return !edit->isEnabled() && !remove->isEnabled()
               && tooltipShownFor(edit) == QString("Pick the %1 to edit in %2 first.").arg(what, where)
               && tooltipShownFor(remove) == QString("Pick the %1 to delete in %2 first.").arg(what, where);
    };
    QVERIFY(offSayingWhy());
    clickThroughWindow(edit);
    clickThroughWindow(remove);
    QCOMPARE(dialogOnTop(), nullptr);
    QVERIFY(boxes.asked.isEmpty());

    clickTableRow(kind.table(m), 1);
    QVERIFY(edit->isEnabled() && remove->isEnabled());
    QCOMPARE(tooltipShownFor(edit), QString());
    clickThroughWindow(remove);
    QCOMPARE(boxes.asked.size(), 1);
    QCOMPARE(kind.names(m), QStringList({"A:1"}));
    QVERIFY(offSayingWhy());
}

// Get Money draws on the account picked in the savings table: with none
// picked it is off and says what to pick.
void TestEntriesPicked::getMoneySaysWhatToPick()
{
    MainWin w;
    MainBudget* m = openActiveBudget(w);
    kindOf("savings").add(w, "bank");
    P::viewSavings(m);
    QPushButton* getMoney = P::sd(m)->pushButton;
    const QString pickFirst("Pick the account to take the money from in the savings table first.");
    QVERIFY(!getMoney->isEnabled());
    QCOMPARE(tooltipShownFor(getMoney), pickFirst);
    clickThroughWindow(getMoney);
    QCOMPARE(dialogOnTop(), nullptr);

    clickTableRow(P::sd(m)->savingsTable, 0);
    QVERIFY(getMoney->isEnabled());
    QCOMPARE(tooltipShownFor(getMoney), QString());
    clickThroughWindow(getMoney);
    QVERIFY(qobject_cast<GetMoneyDialog*>(dialogOnTop()));
}

QTEST_MAIN(TestEntriesPicked)
#include "test_entries_picked.moc"
