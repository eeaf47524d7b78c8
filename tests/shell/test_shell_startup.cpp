// The main window as the program starts: menus, tool bars, docks and tables.
#include <QtTest>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <QToolBar>

#include <memory>

#include "app_clock.h"
#include "budget_dock.h"
#include "check_reminders.h"
#include "inventory_dock.h"
#include "main_budget.h"
#include "main_window.h"
#include "reminders_dock.h"
#include "savings_apr.h"
#include "savings_dock.h"

// Gives the startup tests direct access to the budget window's bars, menus, tables, dialog
// pointers and starting state.
struct MainBudgetProbe
{
    static MainBudget* mb(MainWin& w) { return w.mb; }
    static ZeltoTabWidget& tabs(MainBudget* m) { return m->mainBudgetTab; }
    static BudgetFrame* firstPage(MainBudget* m) { return &m->bf; }
    static BudgetFrame* selectedPage(MainBudget* m) { return m->selectedBudgetFrame; }
    static QList<QDockWidget*> docks(MainBudget* m) { return {m->bd, m->sd, m->id, m->rd}; }
    static QToolBar* pagesBar(MainBudget* m) { return m->tbSide; }
    static QToolBar* generalBar(MainBudget* m) { return m->tbTop; }
    static QMenu* popup(MainBudget* m) { return m->popupMenu; }
    static QMenu* editMenu(MainBudget* m) { return m->editMenu; }
    // True only when both cr and sA are set and both report isRunning.
    static bool running(MainBudget* m) { return m->cr && m->sA && m->cr->isRunning() && m->sA->isRunning(); }

    static QStringList totals(MainBudget* m)
    {
        return {m->bd->totalMonthlyIncomeLineEdit->text(), m->bd->totalMonthlyDebtLineEdit->text(),
                m->bd->totalMonthlyExpensesLineEdit->text(), m->bd->currentBalanceLineEdit->text(),
                m->sd->currentBalanceLineEdit->text()};
    }

    static QList<QTableWidget*> tables(MainBudget* m)
    {
        // The three tables of the window's first budget page plus one table from each of the
        // savings, inventory and reminders docks.
        return {m->bf.incomeTable_2, m->bf.debtTable_2, m->bf.expensesTable_2,
                m->sd->savingsTable, m->id->inventoryTable, m->rd->remindersTable};
    }

    // Counts how many of the seventeen dialog pointers are non-null; a fresh window is expected to
    // have none.
    static int dialogsSet(MainBudget* m)
    {
        const void* dialogs[] = {m->iDialog, m->eiDialog, m->dDialog, m->edDialog, m->eDialog,
                                 m->eeDialog, m->smDialog, m->svDialog, m->esvDialog, m->itDialog,
                                 m->eitDialog, m->rmDialog, m->ermDialog, m->gmDialog, m->isDialog,
                                 m->aDialog, m->donDialog};
        int set = 0;
        for (const void* d : dialogs)
            set += d != nullptr;
        return set;
    }

    // Of the entry lists, only income, savings and reminders are checked here.
    static bool stateAtStart(MainBudget* m)
    {
        return !m->workSpaceActive && !m->savedAlready && !m->openCanceled && m->fileName.isEmpty()
               && m->saveFileName.isEmpty() && m->tableFocus.empty() && !m->containsLongIncome
               && !m->containsLongDebt && !m->containsLongExpense && !m->containsLongAssSaving
               && m->budget.storage().iList.empty() && m->budget.storage().sList.empty() && m->budget.storage().rList.empty();
    }
};

using P = MainBudgetProbe;

namespace {

// One line per entry: its text and shortcut, "-" for a separator.
QStringList describe(const QList<QAction*>& actions)
{
    // A Quit entry with Ctrl+Q becomes "&Quit|Ctrl+Q"; an entry with no shortcut becomes just its
    // text.
    QStringList lines;
    for (QAction* a : actions) {
        if (a->isSeparator())
            lines << QStringLiteral("-");
        else if (a->shortcut().isEmpty())
            lines << a->text();
        else
            lines << a->text() + QLatin1Char('|') + a->shortcut().toString();
    }
    return lines;
}

QMenu* menuNamed(QMainWindow* window, const QString& title)
{
    // Titles are matched with '&' removed, so "File" finds "&File". The function returns null when
    // no menu matches.
    for (QAction* a : window->menuBar()->actions())
        if (QString(a->text()).remove(QLatin1Char('&')) == title)
            return a->menu();
    return nullptr;
}

}

class TestShellStartup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void windowTitleSizeAndNoCentralWidget();
    void menusInOrderWithShortcuts();
    void toolBars();
    void popupMenu();
    void docksHiddenInBottomArea();
    void oneTabForTheCurrentMonth();
    void totalsAndBalancesShowZero();
    void tablesAreReadOnlyWholeRowSingleSelection();
    void stateAndDialogPointersAtStart();
    void undoAndRedoDisabledAtStart();

private:
    std::unique_ptr<MainWin> win;
    MainBudget* mb = nullptr;
};

void TestShellStartup::initTestCase()
{
    AppClock::setNow(QDateTime(QDate(2011, 3, 15), QTime(10, 0)));
}

void TestShellStartup::cleanupTestCase()
{
    AppClock::useSystemTime();
}

void TestShellStartup::init()
{
    win = std::make_unique<MainWin>();
    mb = P::mb(*win);
}

void TestShellStartup::cleanup()
{
    win.reset();
    mb = nullptr;
}

void TestShellStartup::windowTitleSizeAndNoCentralWidget()
{
    QCOMPARE(mb->windowTitle(), QStringLiteral("ZeltoQuelm Budget 1.08"));
    QCOMPARE(mb->size(), QSize(925, 675));
    QVERIFY(mb->isVisible());
    QVERIFY(!win->isVisible());   // the controller is never shown
    QVERIFY(!mb->centralWidget());
    QVERIFY(!mb->windowIcon().isNull());
}

void TestShellStartup::menusInOrderWithShortcuts()
{
    QStringList titles;
    for (QAction* a : mb->menuBar()->actions())
        titles << a->text();
    // Each text with its letter for Alt and the menu's keys.
    QCOMPARE(titles, (QStringList{"&File", "&Edit", "&View", "&Tools", "&Help"}));

    // Texts keep their '&' and shortcuts use the portable text form, so "&New Fiscal
    // Record|Ctrl+N" checks both at once.
    QCOMPARE(describe(menuNamed(mb, "File")->actions()),
             (QStringList{"&New Fiscal Record|Ctrl+N", "&Open...|Ctrl+O", "&Save|Ctrl+S", "Save &as...",
                          "&Import Statement...", "-",
                          "&Print...|Ctrl+P", "Print pre&view...", "-", "&Export", "-", "&Close|Ctrl+W", "-",
                          "&Quit|Ctrl+Q"}));
    QCOMPARE(describe(menuNamed(mb, "Edit")->actions()),
             (QStringList{"Cu&t|Ctrl+X", "&Copy|Ctrl+C", "&Paste|Ctrl+V", "-", "&Undo|Ctrl+Z", "&Redo|Ctrl+Y",
                          "-"}));
    QCOMPARE(menuNamed(mb, "Edit"), P::editMenu(mb));
    QCOMPARE(describe(menuNamed(mb, "View")->actions()),
             (QStringList{"&Budget", "&Savings", "&Inventory", "&Reminders", "-", "&Year|Ctrl+Shift+Y"}));
    // The Export submenu is found by its object name "exportMenu", not by its entry text.
    QCOMPARE(describe(menuNamed(mb, "File")->findChild<QMenu*>(QStringLiteral("exportMenu"))->actions()),
             (QStringList{"The &Month Shown...", "Its &Year...", "The &Whole Budget..."}));
    QCOMPARE(describe(menuNamed(mb, "Tools")->actions()),
             (QStringList{"&Income Statement", "&Spending Chart"}));
    QCOMPARE(describe(menuNamed(mb, "Help")->actions()),
             (QStringList{"&Manual", "&About", "&Donate?...Why Donate?"}));

    // With no budget open, only what needs one waits (test_shell_places),
    // besides the undo stack's own two.
    const QStringList waiting{"&Undo", "&Redo", "&Save", "Save &as...", "&Print...", "Print pre&view...",
                              "&Income Statement", "&Spending Chart"};
    // Every non-separator entry of every menu must be enabled exactly when its text is not in
    // waiting; the texts are compared with '&' kept.
    for (QAction* menu : mb->menuBar()->actions())
        for (QAction* a : menu->menu()->actions())
            if (!a->isSeparator())
                QVERIFY2(a->isEnabled() != waiting.contains(a->text()), qPrintable(a->text()));
}

void TestShellStartup::toolBars()
{
    // Only tool bars that are direct children of the window are counted.
    const QList<QToolBar*> bars = mb->findChildren<QToolBar*>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(bars.size(), 2);

    QToolBar* pages = P::pagesBar(mb);
    QCOMPARE(pages->windowTitle(), QStringLiteral("Pages"));
    QCOMPARE(mb->toolBarArea(pages), Qt::LeftToolBarArea);
    QCOMPARE(pages->orientation(), Qt::Vertical);
    QCOMPARE(pages->iconSize(), QSize(90, 90));
    QCOMPARE(describe(pages->actions()),
             (QStringList{"Budget Page", "Savings Page", "Inventory Page", "Reminders Page"}));

    QToolBar* general = P::generalBar(mb);
    QCOMPARE(general->windowTitle(), QStringLiteral("General Functions"));
    QCOMPARE(mb->toolBarArea(general), Qt::TopToolBarArea);
    QCOMPARE(general->orientation(), Qt::Horizontal);
    QCOMPARE(describe(general->actions()),
             (QStringList{"New Fiscal Record", "Open", "Save", "-", "Cut", "Copy", "Paste", "-", "Year", "-",
                          "&Undo|Ctrl+Z", "&Redo|Ctrl+Y"}));

    // Every tool bar button carries a picture (from images/, or the
    // desktop's undo and redo arrows).
    for (QToolBar* bar : bars)
        for (QAction* a : bar->actions())
            if (!a->isSeparator())
                QVERIFY2(!a->icon().isNull(), qPrintable(a->text()));
}

void TestShellStartup::popupMenu()
{
    QCOMPARE(describe(P::popup(mb)->actions()),
             (QStringList{"&Edit", "&Delete", "-", "Cu&t|Ctrl+X", "&Copy|Ctrl+C", "&Paste|Ctrl+V"}));
    // Only the income table uses the custom context menu; the debt table keeps the default.
    QCOMPARE(P::firstPage(mb)->incomeTable_2->contextMenuPolicy(), Qt::CustomContextMenu);
    QCOMPARE(P::firstPage(mb)->debtTable_2->contextMenuPolicy(), Qt::DefaultContextMenu);
}

void TestShellStartup::docksHiddenInBottomArea()
{
    const QStringList titles{"Budget", "Savings", "Inventory", "Reminders"};
    const QList<QDockWidget*> docks = P::docks(mb);
    for (int i = 0; i < docks.size(); ++i) {
        QCOMPARE(docks[i]->windowTitle(), titles[i]);
        QVERIFY(docks[i]->isHidden());
        // Each dock's parent is the budget window, and each sits in the bottom area, hidden until
        // a budget opens.
        QCOMPARE(docks[i]->parentWidget(), static_cast<QWidget*>(mb));
        QCOMPARE(mb->dockWidgetArea(docks[i]), Qt::BottomDockWidgetArea);
    }
}

void TestShellStartup::oneTabForTheCurrentMonth()
{
    ZeltoTabWidget& tabs = P::tabs(mb);
    QCOMPARE(tabs.count(), 1);
    // The tab is titled month/year from the fixed clock of 15 March 2011.
    QCOMPARE(tabs.tabText(0), QStringLiteral("3/2011"));
    QCOMPARE(tabs.widget(0), static_cast<QWidget*>(P::firstPage(mb)));
    // The page that counts as selected starts as the window's own first page.
    QCOMPARE(P::selectedPage(mb), P::firstPage(mb));
    QCOMPARE(P::firstPage(mb)->getMonth(), 3);
    QCOMPARE(P::firstPage(mb)->getYear(), 2011);
}

void TestShellStartup::totalsAndBalancesShowZero()
{
    // In order: income, debt, expenses, current balance and savings balance, each "0".
    QCOMPARE(P::totals(mb), (QStringList{"0", "0", "0", "0", "0"}));
}

void TestShellStartup::tablesAreReadOnlyWholeRowSingleSelection()
{
    for (QTableWidget* table : P::tables(mb)) {
        QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
        QCOMPARE(table->selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(table->selectionMode(), QAbstractItemView::SingleSelection);
    }
}

void TestShellStartup::stateAndDialogPointersAtStart()
{
    QVERIFY(P::stateAtStart(mb));
    // Not one of the seventeen dialog pointers is set at start.
    QCOMPARE(P::dialogsSet(mb), 0);
    QVERIFY(P::running(mb));
}

void TestShellStartup::undoAndRedoDisabledAtStart()
{
    // Undo and Redo are found by position, fifth and sixth after Cut, Copy, Paste and a separator.
    // Their texts are checked first, so a reordered menu fails on the text rather than on the
    // enabled state.
    const QList<QAction*> entries = P::editMenu(mb)->actions();
    QCOMPARE(entries.at(4)->text(), QStringLiteral("&Undo"));
    QVERIFY(!entries.at(4)->isEnabled());
    QCOMPARE(entries.at(5)->text(), QStringLiteral("&Redo"));
    QVERIFY(!entries.at(5)->isEnabled());
}

QTEST_MAIN(TestShellStartup)
#include "test_shell_startup.moc"
