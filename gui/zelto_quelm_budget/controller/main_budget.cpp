// MainBudget: building the window, its menus, tool bars, docks and workers; the views.
#include "main_budget.h"

#include <QAbstractItemView>
#include <QAction>
#include <QContextMenuEvent>
#include <QCursor>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>

#include "app_clock.h"
#include "app_paths.h"
#include "budget_dock.h"
#include "budget_csv.h"
#include "check_reminders.h"
#include "colour_contrast.h"
#include "focus_mark.h"
#include "income_statement_dialog.h"
#include "inventory_dock.h"
#include "merge_sort_budget.h"
#include "race_checker.h"
#include "reminder_days.h"
#include "reminders_dock.h"
#include "savings_apr.h"
#include "savings_dock.h"
#include "window_memory.h"
#include "window_place.h"
#include "year_window.h"
#include "zelto_calenderwidget.h"

namespace {
// Marks the commands that need an open budget (showDocumentTitle).
const char* const needsBudget = "zqbNeedsBudget";

QAction* addMenuEntry(QMenu* menu, const QString& text, const char* shortcut = nullptr)
{
    QAction* action = menu->addAction(text);
    if (shortcut)
        action->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
    return action;
}

QAction* addMenuEntry(QMenu* menu, const QString& text, QKeySequence::StandardKey shortcut)
{
    QAction* action = menu->addAction(text);
    action->setShortcut(QKeySequence(shortcut));
    return action;
}
}

MainBudget::MainBudget(QWidget* parent)
    : QMainWindow(parent)
{
    setWindowTitle(tr("ZeltoQuelm Budget 1.08"));
    setWindowIcon(QIcon(AppPaths::current().programIcon()));
    // The designed size to start with; the docks' layouts say how small
    // the window may get.
    resize(925, 675);
    // The flags, totals and balances start from their member initialisers.

    // The selection reads on any palette, and the focus shows on every
    // control that takes it.
    keepSelectionReadable();
    markFocusWhereTheStyleDoesNot();

    buildMenus();
    buildToolBars();
}

void MainBudget::buildPages()
{
    // The Budget dock's scroll area holds the month tabs, which start with
    // one page for the current month.
    const QDate today = AppClock::today();
    bd = new BudgetDock(this);
    bd->scrollArea->setWidget(&mainBudgetTab);
    mainBudgetTab.addTab(&bf, getTabBarDate(today));

    // The table popup menu, then the Edit menu's clipboard entries.
    popupMenu = new QMenu(this);
    const QList<QAction*> clipboardEntries = addEntryMenuEntries(popupMenu);
    cutPopupAction = clipboardEntries[0];
    copyPopupAction = clipboardEntries[1];
    pastePopupAction = clipboardEntries[2];

    connect(addMenuEntry(editMenu, tr("Cu&t"), "Ctrl+X"), &QAction::triggered,
            this, &MainBudget::cutEntry);
    connect(addMenuEntry(editMenu, tr("&Copy"), "Ctrl+C"), &QAction::triggered,
            this, &MainBudget::copyEntry);
    connect(addMenuEntry(editMenu, tr("&Paste"), "Ctrl+V"), &QAction::triggered,
            this, &MainBudget::pasteEntry);

    connect(clickCut, &QAction::triggered, this, &MainBudget::cutEntry);
    connect(clickCopy, &QAction::triggered, this, &MainBudget::copyEntry);
    connect(clickPaste, &QAction::triggered, this, &MainBudget::pasteEntry);
    // Every step done, undone or redone changes the budget; the clean mark
    // also moves when the budget is saved.
    connect(&undoStack, &QUndoStack::indexChanged, this, &MainBudget::budgetStackMoved);
    connect(&undoStack, &QUndoStack::cleanChanged, this, &MainBudget::budgetStackMoved);

    selectedBudgetFrame = qobject_cast<BudgetFrame*>(mainBudgetTab.currentWidget());
    selectedBudgetFrame->setMonth(today.month());
    selectedBudgetFrame->setYear(today.year());
    reassignTabIndexes();   // the budget knows its one tab

    // Connected only now, so adding the first tab ran no handler. A page
    // shown has nothing picked yet.
    connect(&mainBudgetTab, &QTabWidget::currentChanged, this, &MainBudget::showCurrentMonth);
    connect(&mainBudgetTab, &QTabWidget::currentChanged, this, &MainBudget::showWhatPickedButtonsDo);

    buildDocks();
    emptyProgressBars();

    refreshMonthlyTotals(AllTotals);
    refreshSavingsBalance();
    showWhatPickedButtonsDo();

    connect(bd->calendar, &QCalendarWidget::clicked, this, &MainBudget::selectClickedReminderBudget);
    connect(sd->calendar, &QCalendarWidget::clicked, this, &MainBudget::selectClickedReminderSavings);
    connect(id->calendar, &QCalendarWidget::clicked, this, &MainBudget::selectClickedReminderInventory);
    connect(rd->calendar, &QCalendarWidget::clicked, this, &MainBudget::selectClickedReminderReminders);

    // The views follow the budget from now on.
    connect(&budget, &BudgetModel::entryInserted, this, &MainBudget::followInserted);
    connect(&budget, &BudgetModel::entryRemoved, this, &MainBudget::followRemoved);
    connect(&budget, &BudgetModel::entryChanged, this, &MainBudget::followChanged);
    connect(&budget, &BudgetModel::entriesAdded, this, [this](EntryKind kind) { followEntries(kind); });
    connect(&budget, &BudgetModel::entriesTaken, this, [this](EntryKind kind) { followEntries(kind); });
    setAcceptDrops(true);
    connect(&budget, &BudgetModel::savingsCredited, this, &MainBudget::refreshSavingsInPlace);
    startWorkers();

    connect(bf.incomeTable_2, &QWidget::customContextMenuRequested, this, &MainBudget::showContextMenu);

    windowMemory->restoreDockPlaces(workSpaceActive);
}

MainBudget::~MainBudget()
{
    // The stack clears itself as it goes, after the members its handlers
    // use: they must not hear it.
    disconnect(&undoStack, nullptr, this, nullptr);

    // The workers hold the addresses of sList and rList: end them first.
    stopWorkers();

    // A session that ends without a crash leaves nothing to recover.
    recovery.discard();
    documentLock.reset();

    // The tab widget and the first page are members, yet sit inside parent
    // widgets that the window base deletes later. Take them out, silently,
    // so neither is deleted twice and no tab handler runs on a half-destroyed
    // window. The other month pages still go with the tab widget.
    mainBudgetTab.blockSignals(true);
    const int firstPageIndex = mainBudgetTab.indexOf(&bf);
    if (firstPageIndex >= 0)
        mainBudgetTab.removeTab(firstPageIndex);
    bf.setParent(nullptr);
    if (bd && bd->scrollArea->widget() == &mainBudgetTab)
        bd->scrollArea->takeWidget();
    mainBudgetTab.setParent(nullptr);
    selectedBudgetFrame = nullptr;

    delete msBudget;
    msBudget = nullptr;

    // The statement dialog is a window of its own, not a child.
    delete isDialog;
    isDialog = nullptr;
}

void MainBudget::rememberWith(SessionMemory* memory)
{
    windowMemory->rememberWith(memory);
}

void MainBudget::showUndoAndRedo(QAction* undo, QAction* redo)
{
    editMenu->addSeparator();
    editMenu->addAction(undo);
    editMenu->addAction(redo);
    editMenu->addSeparator();
    tbTop->addAction(undo);
    tbTop->addAction(redo);
}

void MainBudget::buildMenus()
{
    // Every menu and entry has its own letter for Alt and the menu's keys.
    QMenu* fileMenu = menuBar()->addMenu(tr("&File"));
    editMenu = menuBar()->addMenu(tr("&Edit"));
    QMenu* viewMenu = menuBar()->addMenu(tr("&View"));
    QMenu* toolsMenu = menuBar()->addMenu(tr("&Tools"));
    QMenu* helpMenu = menuBar()->addMenu(tr("&Help"));

    connect(addMenuEntry(fileMenu, tr("&New Fiscal Record"), "Ctrl+N"), &QAction::triggered,
            this, &MainBudget::newFiscalRecord);
    connect(addMenuEntry(fileMenu, tr("&Open..."), "Ctrl+O"), &QAction::triggered,
            this, &MainBudget::open);
    // Save, printing and the reports need a budget: offered while one is open.
    const auto budgetCommand = [](QAction* action) {
        action->setProperty(needsBudget, true);
        return action;
    };
    connect(budgetCommand(addMenuEntry(fileMenu, tr("&Save"), "Ctrl+S")), &QAction::triggered,
            this, &MainBudget::save);
    connect(budgetCommand(addMenuEntry(fileMenu, tr("Save &as..."))), &QAction::triggered,
            this, &MainBudget::saveAs);
    connect(addMenuEntry(fileMenu, tr("&Import Statement...")), &QAction::triggered,
            this, &MainBudget::importStatement);
    fileMenu->addSeparator();
    connect(budgetCommand(addMenuEntry(fileMenu, tr("&Print..."), QKeySequence::Print)),
            &QAction::triggered, this, &MainBudget::filePrint);
    connect(budgetCommand(addMenuEntry(fileMenu, tr("Print pre&view..."))), &QAction::triggered,
            this, &MainBudget::filePrintPreview);
    fileMenu->addSeparator();
    QMenu* exportMenu = fileMenu->addMenu(tr("&Export"));
    exportMenu->setObjectName(QStringLiteral("exportMenu"));
    connect(addMenuEntry(exportMenu, tr("The &Month Shown...")), &QAction::triggered, this,
            [this] { exportEntries(BudgetCsv::Scope::Month); });
    connect(addMenuEntry(exportMenu, tr("Its &Year...")), &QAction::triggered, this,
            [this] { exportEntries(BudgetCsv::Scope::Year); });
    connect(addMenuEntry(exportMenu, tr("The &Whole Budget...")), &QAction::triggered, this,
            [this] { exportEntries(BudgetCsv::Scope::WholeBudget); });
    fileMenu->addSeparator();
    connect(addMenuEntry(fileMenu, tr("&Close"), "Ctrl+W"), &QAction::triggered,
            this, &MainBudget::close);
    fileMenu->addSeparator();
    connect(addMenuEntry(fileMenu, tr("&Quit"), "Ctrl+Q"), &QAction::triggered,
            this, &MainBudget::quit);
    windowMemory = new WindowMemory(this, fileMenu);
    connect(windowMemory, &WindowMemory::budgetPicked, this, &MainBudget::openBudget);

    // The Edit menu's entries come with the popup menu; the controller adds
    // Undo and Redo.

    connect(addMenuEntry(viewMenu, tr("&Budget")), &QAction::triggered, this, &MainBudget::viewBudget);
    connect(addMenuEntry(viewMenu, tr("&Savings")), &QAction::triggered, this, &MainBudget::viewSavings);
    connect(addMenuEntry(viewMenu, tr("&Inventory")), &QAction::triggered,
            this, &MainBudget::viewInventory);
    connect(addMenuEntry(viewMenu, tr("&Reminders")), &QAction::triggered,
            this, &MainBudget::viewReminders);
    viewMenu->addSeparator();
    connect(addMenuEntry(viewMenu, tr("&Year"), "Ctrl+Shift+Y"), &QAction::triggered,
            this, &MainBudget::showYearWindow);

    connect(budgetCommand(addMenuEntry(toolsMenu, tr("&Income Statement"))), &QAction::triggered,
            this, &MainBudget::showIncomeStatement);
    connect(budgetCommand(addMenuEntry(toolsMenu, tr("&Spending Chart"))), &QAction::triggered,
            this, &MainBudget::loadPieChart);

    connect(addMenuEntry(helpMenu, tr("&Manual")), &QAction::triggered, this, &MainBudget::openManual);
    connect(addMenuEntry(helpMenu, tr("&About")), &QAction::triggered,
            this, &MainBudget::popAboutMessageBox);
    connect(addMenuEntry(helpMenu, tr("&Donate?...Why Donate?")), &QAction::triggered,
            this, &MainBudget::popDonateMessageBox);
}

void MainBudget::buildToolBars()
{
    auto makeAction = [this](const char* image, const QString& text) {
        return new QAction(QIcon(AppPaths::current().image(QString::fromLatin1(image))), text, this);
    };

    QAction* budgetPage = makeAction("budget.png", tr("Budget Page"));
    QAction* savingsPage = makeAction("savings.png", tr("Savings Page"));
    QAction* inventoryPage = makeAction("inventory.png", tr("Inventory Page"));
    QAction* remindersPage = makeAction("reminders.png", tr("Reminders Page"));
    connect(budgetPage, &QAction::triggered, this, &MainBudget::viewBudget);
    connect(savingsPage, &QAction::triggered, this, &MainBudget::viewSavings);
    connect(inventoryPage, &QAction::triggered, this, &MainBudget::viewInventory);
    connect(remindersPage, &QAction::triggered, this, &MainBudget::viewReminders);

    tbSide = new QToolBar(tr("Pages"), this);
    tbSide->setObjectName(QStringLiteral("pagesToolBar"));   // kept places go by name
    tbSide->setIconSize(QSize(90, 90));
    tbSide->addAction(budgetPage);
    tbSide->addAction(savingsPage);
    tbSide->addAction(inventoryPage);
    tbSide->addAction(remindersPage);
    tbSide->setOrientation(Qt::Vertical);
    addToolBar(Qt::LeftToolBarArea, tbSide);

    QAction* newRecord = makeAction("zelto_new.png", tr("New Fiscal Record"));
    QAction* openFile = makeAction("zelto_open.png", tr("Open"));
    QAction* saveFile = makeAction("zelto_save.png", tr("Save"));
    connect(newRecord, &QAction::triggered, this, &MainBudget::newFiscalRecord);
    connect(openFile, &QAction::triggered, this, &MainBudget::open);
    connect(saveFile, &QAction::triggered, this, &MainBudget::save);
    saveFile->setProperty(needsBudget, true);

    // Connected together with the popup menu's entries.
    clickCut = makeAction("zelto_cut.png", tr("Cut"));
    clickCopy = makeAction("zelto_copy.png", tr("Copy"));
    clickPaste = makeAction("zelto_paste.png", tr("Paste"));

    tbTop = new QToolBar(tr("General Functions"), this);
    tbTop->setObjectName(QStringLiteral("generalFunctionsToolBar"));
    tbTop->addAction(newRecord);
    tbTop->addAction(openFile);
    tbTop->addAction(saveFile);
    tbTop->addSeparator();
    tbTop->addAction(clickCut);
    tbTop->addAction(clickCopy);
    tbTop->addAction(clickPaste);
    tbTop->addSeparator();
    QAction* year = new QAction(yearIcon(), tr("Year"), this);
    year->setToolTip(tr("The year at a glance"));
    connect(year, &QAction::triggered, this, &MainBudget::showYearWindow);
    tbTop->addAction(year);
    tbTop->addSeparator();
    addToolBar(Qt::TopToolBarArea, tbTop);

    showDocumentTitle();   // no budget yet: its commands wait
}

void MainBudget::buildDocks()
{
    addDockWidget(Qt::BottomDockWidgetArea, bd);
    bd->hide();
    connect(bd->editButton, &QPushButton::clicked, this, &MainBudget::editSelectedItem);
    connect(bf.saveMoneyButton, &QPushButton::clicked, this, &MainBudget::saveMoneyClick);
    applyPageTableSettings(bf.incomeTable_2);
    applyPageTableSettings(bf.debtTable_2);
    applyPageTableSettings(bf.expensesTable_2);
    bf.incomeTable_2->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(bf.incomeTable_2, &QTableWidget::itemClicked, this, &MainBudget::setIncomeTableFocus);
    connect(bf.incomeTable_2, &QTableWidget::itemDoubleClicked, this, &MainBudget::editSelectedItem);
    connect(bf.debtTable_2, &QTableWidget::itemClicked, this, &MainBudget::setDebtTableFocus);
    connect(bf.debtTable_2, &QTableWidget::itemDoubleClicked, this, &MainBudget::editSelectedItem);
    connect(bf.expensesTable_2, &QTableWidget::itemClicked, this, &MainBudget::setExpensesTableFocus);
    connect(bf.expensesTable_2, &QTableWidget::itemDoubleClicked, this, &MainBudget::editSelectedItem);

    sd = new SavingsDock(this);
    addDockWidget(Qt::BottomDockWidgetArea, sd);
    sd->hide();
    applyPageTableSettings(sd->savingsTable);
    connect(sd->editButton, &QPushButton::clicked, this, &MainBudget::editSelectedSavings);
    connect(sd->pushButton, &QPushButton::clicked, this, &MainBudget::getMoneyClick);
    connect(sd->savingsTable, &QTableWidget::itemClicked, this, &MainBudget::setSavingsTableFocus);
    connect(sd->savingsTable, &QTableWidget::itemDoubleClicked, this, &MainBudget::editSelectedSavings);

    id = new InventoryDock(this);
    addDockWidget(Qt::BottomDockWidgetArea, id);
    id->hide();
    applyPageTableSettings(id->inventoryTable);
    connect(id->editButton, &QPushButton::clicked, this, &MainBudget::editSelectedInventoryItem);
    connect(id->inventoryTable, &QTableWidget::itemClicked, this, &MainBudget::setInventoryTableFocus);
    connect(id->inventoryTable, &QTableWidget::itemDoubleClicked,
            this, &MainBudget::editSelectedInventoryItem);

    rd = new RemindersDock(this);
    addDockWidget(Qt::BottomDockWidgetArea, rd);
    rd->hide();
    applyPageTableSettings(rd->remindersTable);
    connect(rd->editButton, &QPushButton::clicked, this, &MainBudget::editSelectedReminder);
    connect(rd->remindersTable, &QTableWidget::itemClicked, this, &MainBudget::setRemindersTableFocus);
    connect(rd->remindersTable, &QTableWidget::itemDoubleClicked,
            this, &MainBudget::editSelectedReminder);

    // Day i of every calendar is reminder i, row i of its table.
    new ReminderDays(budget, {bd->calendar, sd->calendar, id->calendar, rd->calendar}, this);
}

void MainBudget::applyPageTableSettings(QTableWidget* table)
{
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table; the arrow keys move inside it. Enter, F2 and
    // Delete act on the row picked (eventFilter).
    table->setTabKeyNavigation(false);
    table->installEventFilter(this);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    keepPickedRowReadable(table);
    connect(table, &QTableWidget::itemSelectionChanged, this, &MainBudget::pageTableSelectionChanged,
            Qt::UniqueConnection);
}

void MainBudget::startWorkers()
{
    sA = new SavingsAPR(budget.workerSavings(), &listLock);
    // Queued: the credit is told on the GUI thread, after the pass has let
    // go of the list lock.
    connect(sA, &SavingsAPR::savingsCredited, this, &MainBudget::takeInterestCredits, Qt::QueuedConnection);
    connect(sA, &SavingsAPR::savingsOutOfRange, this, &MainBudget::tellInterestOutOfRange,
            Qt::QueuedConnection);
    sA->start(QThread::InheritPriority);

    openCanceled = false;

    cr = new CheckReminders(budget.workerReminders(), &listLock);
    // Queued, with the texts: the box is shown by the GUI thread while the
    // worker waits, holding no lock, until popZeltoMessageBox lets it go on.
    // Unlike a blocking delivery, a stop request also ends that wait, so
    // the window can always end the worker. Connected before the start, so
    // not even the first pass can raise a notification that nobody answers.
    connect(cr, &CheckReminders::notifyMessageBox, this, &MainBudget::popZeltoMessageBox,
            Qt::QueuedConnection);
    cr->start(QThread::InheritPriority);
}

void MainBudget::stopWorkers()
{
    // Ask both first so their last passes overlap, then wait for each.
    if (sA)
        sA->requestStop();
    if (cr)
        cr->pause();
    if (sA) {
        sA->wait();
        RaceChecker::takeOver(sA);
        delete sA;
        sA = nullptr;
    }
    if (cr) {
        cr->wait();
        RaceChecker::takeOver(cr);
        delete cr;
        cr = nullptr;
    }
}

void MainBudget::contextMenuEvent(QContextMenuEvent* event)
{
    // A menu of its own for every request, so the toolkit's menu of tool
    // bars and docks never shows.
    QPointer<QMenu> menu = new QMenu(selectedBudgetFrame);
    addEntryMenuEntries(menu);
    menu->exec(event->globalPos());
    delete menu.data();
    event->accept();
}

QList<QAction*> MainBudget::addEntryMenuEntries(QMenu* menu)
{
    connect(addMenuEntry(menu, tr("&Edit")), &QAction::triggered, this, &MainBudget::editEntry);
    connect(addMenuEntry(menu, tr("&Delete")), &QAction::triggered, this, &MainBudget::deleteEntry);
    menu->addSeparator();
    QAction* cut = addMenuEntry(menu, tr("Cu&t"), "Ctrl+X");
    QAction* copy = addMenuEntry(menu, tr("&Copy"), "Ctrl+C");
    QAction* paste = addMenuEntry(menu, tr("&Paste"), "Ctrl+V");
    connect(cut, &QAction::triggered, this, &MainBudget::cutEntry);
    connect(copy, &QAction::triggered, this, &MainBudget::copyEntry);
    connect(paste, &QAction::triggered, this, &MainBudget::pasteEntry);
    return {cut, copy, paste};
}

void MainBudget::viewBudget()
{
    if (!workSpaceActive)
        return;
    sd->setVisible(false);
    id->setVisible(false);
    rd->setVisible(false);
    activateCurrentBudgetTab();
    showBudgetDock();
    focusShownPage();
}

// The first time, a window the person has not sized grows to show the
// month page whole: at a large desktop font, or in a language of long
// words, the page needs more than the designed size.
void MainBudget::showBudgetDock()
{
    bd->setVisible(true);
    if (monthPageFitted)
        return;
    monthPageFitted = true;
    // Once the page has laid out its tables, which it does after the events
    // the showing posts.
    if (!windowMemory->placeRemembered())
        QTimer::singleShot(0, this, [this] { growToShowWhole(this, bd->scrollArea); });
}

void MainBudget::viewSavings()
{
    if (!workSpaceActive)
        return;
    bd->setVisible(false);
    id->setVisible(false);
    rd->setVisible(false);
    sd->setVisible(true);
    focusShownPage();
}

void MainBudget::viewInventory()
{
    if (!workSpaceActive)
        return;
    bd->setVisible(false);
    sd->setVisible(false);
    rd->setVisible(false);
    id->setVisible(true);
    focusShownPage();
}

void MainBudget::viewReminders()
{
    if (!workSpaceActive)
        return;
    bd->setVisible(false);
    sd->setVisible(false);
    id->setVisible(false);
    rd->setVisible(true);
    focusShownPage();
}

void MainBudget::showContextMenu(const QPoint&)
{
    popupMenu->exec(QCursor::pos());
}

void MainBudget::editEntry()
{
    // Each acts only on the table clicked last, so at most one dialog opens;
    // never on one of a page not shown.
    if (!aimedTableShown())
        return;
    editSelectedItem();
    editSelectedSavings();
    editSelectedInventoryItem();
    editSelectedReminder();
}
