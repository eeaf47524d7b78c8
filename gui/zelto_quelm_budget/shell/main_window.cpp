// MainWin: creates the main window, adds Undo and Redo, wires the pages' Add and Delete.
#include "main_window.h"

#include <QAction>
#include <QIcon>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QWindow>

#include "budget_dock.h"
#include "budget_frame.h"
#include "inventory_dock.h"
#include "main_budget.h"
#include "reminders_dock.h"
#include "savings_dock.h"

namespace {

// Lets the window system map the window and the window paint itself once,
// handling no input meanwhile. Bounded, for a window that is never exposed.
void waitForFirstFrame(QWidget* window)
{
    QWindow* handle = window->windowHandle();
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.start(1000);
    while (handle && !handle->isExposed() && deadline.isActive())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
}

} // namespace

MainWin::MainWin(SessionMemory* memory)
    : QMainWindow(nullptr)
{
    // The window first shows its menus and tool bars: its docks and month
    // pages start hidden, so they are built once it has been painted, before
    // any input reaches it.
    mb = new MainBudget(nullptr);
    if (memory)
        mb->rememberWith(memory);
    mb->show();
    waitForFirstFrame(mb);
    mb->buildPages();

    // The first page's Add buttons, as every page's once it becomes current.
    activateCurrentBudgetTabForMainWin();
    connect(mb->budgetDock()->addButton, &QPushButton::clicked, this, &MainWin::addOnSelectedItem);

    // The stack's own actions: each reads "Undo" or "Redo" and the text of
    // the step it would take, in the Edit menu and on the tool bar alike.
    QAction* undoAction = mb->undoSteps().createUndoAction(this, tr("&Undo"));
    undoAction->setIcon(QIcon::fromTheme(QStringLiteral("edit-undo"),
                                         mb->style()->standardIcon(QStyle::SP_ArrowBack)));
    undoAction->setShortcut(QKeySequence(tr("Ctrl+Z")));
    QAction* redoAction = mb->undoSteps().createRedoAction(this, tr("&Redo"));
    redoAction->setIcon(QIcon::fromTheme(QStringLiteral("edit-redo"),
                                         mb->style()->standardIcon(QStyle::SP_ArrowForward)));
    redoAction->setShortcut(QKeySequence(tr("Ctrl+Y")));
    mb->showUndoAndRedo(undoAction, redoAction);

    connect(mb->budgetDock()->deleteButton, &QPushButton::clicked, this, &MainWin::deleteSelectedItem);
    connect(mb->savingsDock()->addButton, &QPushButton::clicked, this, &MainWin::addSavingsClick);
    connect(mb->savingsDock()->deleteButton, &QPushButton::clicked, this, &MainWin::deleteSelectedSavings);
    connect(mb->inventoryDock()->addButton, &QPushButton::clicked, this, &MainWin::addItemClick);
    connect(mb->inventoryDock()->deleteButton, &QPushButton::clicked,
            this, &MainWin::deleteSelectedInventoryItem);
    connect(mb->remindersDock()->addButton, &QPushButton::clicked, this, &MainWin::addReminderClick);
    connect(mb->remindersDock()->deleteButton, &QPushButton::clicked,
            this, &MainWin::deleteSelectedReminder);

    // Runs after the main window's own handler of the same signal.
    connect(&mb->monthTabWidget(), &QTabWidget::currentChanged,
            this, &MainWin::activateCurrentBudgetTabForMainWin);
    // Work a crash cut short comes back first, with the window whole.
    mb->offerRecovery();
}

MainWin::~MainWin()
{
    delete mb;
    mb = nullptr;
}

void MainWin::openBudget(const QString& fileName)
{
    mb->openBudget(fileName);
}

void MainWin::addOnSelectedItem()
{
    BudgetFrame* page = mb->currentPage();
    if (!page)
        return;
    if (mb->rowPickedInFocus(page->incomeTable_2, "income"))
        addIncomeClick();
    if (mb->rowPickedInFocus(page->debtTable_2, "debt"))
        addDebtClick();
    if (mb->rowPickedInFocus(page->expensesTable_2, "expenses"))
        addExpenseClick();
}

// The main window's own handler has re-pointed its page to the current tab.
void MainWin::activateCurrentBudgetTabForMainWin()
{
    BudgetFrame* page = mb->currentPage();
    if (!page)
        return;

    // Unique connections: exactly one per button, however often the page
    // becomes current.
    connect(page->addIcomeButtom_2, &QPushButton::clicked,
            this, &MainWin::addIncomeClick, Qt::UniqueConnection);
    connect(page->addDebtButton_2, &QPushButton::clicked,
            this, &MainWin::addDebtClick, Qt::UniqueConnection);
    connect(page->addExpenseButtom_2, &QPushButton::clicked,
            this, &MainWin::addExpenseClick, Qt::UniqueConnection);
}
