// The Add buttons of the pages and of the Budget dock, and Undo and Redo, as MainWin wires them.
#include <QtTest>

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QUndoCommand>

#include <memory>
#include <string>

#include "app_clock.h"
#include "budget_dock.h"
#include "main_budget.h"
#include "main_window.h"

// Reaches into MainWin and MainBudget for the members these tests read and set. The tabs, the
// focus and the undo stack come back as references, so what a test changes is the live window's
// own state.
struct MainBudgetProbe
{
    static MainBudget* mb(MainWin& w) { return w.mb; }
    static ZeltoTabWidget& tabs(MainBudget* m) { return m->mainBudgetTab; }
    static BudgetFrame* firstPage(MainBudget* m) { return &m->bf; }
    static BudgetFrame* selectedPage(MainBudget* m) { return m->selectedBudgetFrame; }
    static QPushButton* budgetAdd(MainBudget* m) { return m->bd->addButton; }
    static std::string& tableFocus(MainBudget* m) { return m->tableFocus; }
    static QMenu* editMenu(MainBudget* m) { return m->editMenu; }
    static QUndoStack& undoStack(MainBudget* m) { return m->undoStack; }
    // Lists the add dialogs whose pointer is set, always in the order income, debt, expenses. The
    // data rows compare this list whole, so that order is part of what they expect.
    static QStringList openAddDialogs(MainBudget* m)
    {
        QStringList open;
        if (m->iDialog)
            open << "income";
        if (m->dDialog)
            open << "debt";
        if (m->eDialog)
            open << "expenses";
        return open;
    }
};

using P = MainBudgetProbe;

namespace {

// Counts the dialogs the controller creates: each is a new child of it.
class ChildCounter : public QObject
{
public:
    int added = 0;

protected:
    // Counts each ChildAdded event on the watched object. It returns false so the event still
    // reaches the window.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::ChildAdded)
            ++added;
        return false;
    }
};

// QUndoStack::push runs redo once, so the shared counter reads 1 right after a push, 0 after an
// undo, and 1 again after a redo.
class CountingCommand : public QUndoCommand
{
public:
    explicit CountingCommand(int* redone) : redone(redone) {}
    void undo() override { --*redone; }
    void redo() override { ++*redone; }

private:
    int* redone;
};

// One row holding one item, with cell (0,0) made current, gives the table a current row for the
// Budget dock's Add to act on.
void giveCurrentRow(QTableWidget* table)
{
    table->setRowCount(1);
    table->setItem(0, 0, new QTableWidgetItem(QStringLiteral("x")));
    table->setCurrentCell(0, 0);
}

}

class TestShellController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void pageAddButtonsFollowTheCurrentTab();
    void budgetAddOpensTheFocusedKind_data();
    void budgetAddOpensTheFocusedKind();
    void undoAndRedoFollowTheStack();

private:
    int clicksOpened(QPushButton* button);

    // A fresh window per test, made in init and dropped in cleanup, so that no dialog or tab from
    // one test is seen by the next.
    std::unique_ptr<MainWin> win;
    MainBudget* mb = nullptr;
};

void TestShellController::initTestCase()
{
    // Pins the program clock, so the pages the window builds carry the same month on every run.
    AppClock::setNow(QDateTime(QDate(2011, 3, 15), QTime(10, 0)));
}

void TestShellController::cleanupTestCase()
{
    AppClock::useSystemTime();
}

void TestShellController::init()
{
    win = std::make_unique<MainWin>();
    mb = P::mb(*win);
}

void TestShellController::cleanup()
{
    win.reset();
    mb = nullptr;
}

// The filter is installed only around the one click and removed before the counter leaves scope.
// Children added at any other time are not counted.
int TestShellController::clicksOpened(QPushButton* button)
{
    ChildCounter counter;
    win->installEventFilter(&counter);
    button->click();
    win->removeEventFilter(&counter);
    return counter.added;
}

void TestShellController::pageAddButtonsFollowTheCurrentTab()
{
    BudgetFrame* a = P::firstPage(mb);
    auto* b = new BudgetFrame(nullptr);
    auto* neverCurrent = new BudgetFrame(nullptr);
    ZeltoTabWidget& tabs = P::tabs(mb);

    // Inserting b at index 0 moves the first page to index 1.
    tabs.insertTab(0, b, QStringLiteral("4/2011"));
    tabs.setCurrentIndex(0);
    QCOMPARE(P::selectedPage(mb), b);
    tabs.setCurrentIndex(1);
    QCOMPARE(P::selectedPage(mb), a);
    // The first page becomes current a second time. If each selection wired its buttons again, the
    // clicks below would open two dialogs instead of one.
    tabs.setCurrentIndex(0);
    tabs.setCurrentIndex(1);
    // Inserting before the current tab moves the first page to index 2 but keeps it selected. The
    // page inserted here is never made current, so its buttons open nothing.
    tabs.insertTab(0, neverCurrent, QStringLiteral("5/2011"));
    QCOMPARE(P::selectedPage(mb), a);

    // One click, one dialog, however often the page was current.
    QCOMPARE(clicksOpened(a->addIcomeButtom_2), 1);
    QCOMPARE(clicksOpened(a->addDebtButton_2), 1);
    QCOMPARE(clicksOpened(a->addExpenseButtom_2), 1);
    QCOMPARE(clicksOpened(b->addIcomeButtom_2), 1);
    QCOMPARE(clicksOpened(neverCurrent->addIcomeButtom_2), 0);
    QCOMPARE(clicksOpened(neverCurrent->addExpenseButtom_2), 0);
}

void TestShellController::budgetAddOpensTheFocusedKind_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("tableWithRow");
    QTest::addColumn<QStringList>("opened");
    // focus is the table the dock's Add serves, and tableWithRow is the one given a current row. A
    // dialog opens only when both name the same income, debt or expenses table.
    QTest::newRow("income") << "income" << "income" << QStringList{"income"};
    QTest::newRow("debt") << "debt" << "debt" << QStringList{"debt"};
    QTest::newRow("expenses") << "expenses" << "expenses" << QStringList{"expenses"};
    QTest::newRow("savings focus") << "savings" << "income" << QStringList{};
    QTest::newRow("no focus") << "" << "income" << QStringList{};
    QTest::newRow("no current row") << "income" << "" << QStringList{};
    QTest::newRow("row elsewhere") << "debt" << "income" << QStringList{};
}

void TestShellController::budgetAddOpensTheFocusedKind()
{
    QFETCH(QString, focus);
    QFETCH(QString, tableWithRow);
    QFETCH(QStringList, opened);

    BudgetFrame* page = P::selectedPage(mb);
    if (tableWithRow == "income")
        giveCurrentRow(page->incomeTable_2);
    else if (tableWithRow == "debt")
        giveCurrentRow(page->debtTable_2);
    else if (tableWithRow == "expenses")
        giveCurrentRow(page->expensesTable_2);
    // Sets the focus directly, as a click on a table would leave it.
    P::tableFocus(mb) = focus.toStdString();

    P::budgetAdd(mb)->click();
    QCOMPARE(P::openAddDialogs(mb), opened);
}

void TestShellController::undoAndRedoFollowTheStack()
{
    // Entries 4 and 5 of the Edit menu are taken as Undo and Redo, so this test depends on the
    // menu's order.
    const QList<QAction*> entries = P::editMenu(mb)->actions();
    QAction* undo = entries.at(4);
    QAction* redo = entries.at(5);
    QCOMPARE(undo->parent(), static_cast<QObject*>(win.get()));

    int redone = 0;
    // The push itself runs redo, which moves the counter from 0 to 1.
    P::undoStack(mb).push(new CountingCommand(&redone));
    QCOMPARE(redone, 1);
    QVERIFY(undo->isEnabled());
    QVERIFY(!redo->isEnabled());
    // The command has no text of its own, so the action shows only its bare label.
    QCOMPARE(undo->text(), QStringLiteral("&Undo"));

    // Undoing the only command leaves nothing to undo, which disables Undo and enables Redo.
    undo->trigger();
    QCOMPARE(redone, 0);
    QVERIFY(!undo->isEnabled());
    QVERIFY(redo->isEnabled());
    redo->trigger();
    QCOMPARE(redone, 1);
}

QTEST_MAIN(TestShellController)
#include "test_shell_controller.moc"
