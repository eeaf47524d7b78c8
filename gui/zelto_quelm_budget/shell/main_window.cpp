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

    connect(mb->selectedBudgetFrame->addIcomeButtom_2, &QPushButton::clicked,
            this, &MainWin::addIncomeClick);
    connect(mb->bd->addButton, &QPushButton::clicked, this, &MainWin::addOnSelectedItem);

    // The stack's own actions: each reads "Undo" or "Redo" and the text of
    // the step it would take, in the Edit menu and on the tool bar alike.
    mb->editMenu->addSeparator();
    QAction* undoAction = mb->undoStack.createUndoAction(this, tr("&Undo"));
    undoAction->setIcon(QIcon::fromTheme(QStringLiteral("edit-undo"),
                                         mb->style()->standardIcon(QStyle::SP_ArrowBack)));
    mb->editMenu->addAction(undoAction);
    undoAction->setShortcut(QKeySequence(tr("Ctrl+Z")));
    QAction* redoAction = mb->undoStack.createRedoAction(this, tr("&Redo"));
    redoAction->setIcon(QIcon::fromTheme(QStringLiteral("edit-redo"),
                                         mb->style()->standardIcon(QStyle::SP_ArrowForward)));
    mb->editMenu->addAction(redoAction);
    redoAction->setShortcut(QKeySequence(tr("Ctrl+Y")));
    mb->editMenu->addSeparator();
    mb->tbTop->addAction(undoAction);
    mb->tbTop->addAction(redoAction);

    connect(mb->bd->deleteButton, &QPushButton::clicked, this, &MainWin::deleteSelectedItem);
    connect(mb->selectedBudgetFrame->addExpenseButtom_2, &QPushButton::clicked,
            this, &MainWin::addExpenseClick);
    connect(mb->selectedBudgetFrame->addDebtButton_2, &QPushButton::clicked,
            this, &MainWin::addDebtClick);
    connect(mb->sd->addButton, &QPushButton::clicked, this, &MainWin::addSavingsClick);
    connect(mb->sd->deleteButton, &QPushButton::clicked, this, &MainWin::deleteSelectedSavings);
    connect(mb->id->addButton, &QPushButton::clicked, this, &MainWin::addItemClick);
    connect(mb->id->deleteButton, &QPushButton::clicked,
            this, &MainWin::deleteSelectedInventoryItem);
    connect(mb->rd->addButton, &QPushButton::clicked, this, &MainWin::addReminderClick);
    connect(mb->rd->deleteButton, &QPushButton::clicked, this, &MainWin::deleteSelectedReminder);

    // Runs after the main window's own handler of the same signal.
    connect(&mb->mainBudgetTab, &QTabWidget::currentChanged,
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
    BudgetFrame* page = mb->selectedBudgetFrame;
    if (!page)
        return;
    if (mb->rowPickedInFocus(page->incomeTable_2, "income"))
        addIncomeClick();
    if (mb->rowPickedInFocus(page->debtTable_2, "debt"))
        addDebtClick();
    if (mb->rowPickedInFocus(page->expensesTable_2, "expenses"))
        addExpenseClick();
}

void MainWin::activateCurrentBudgetTabForMainWin()
{
    mb->selectedBudgetFrame = qobject_cast<BudgetFrame*>(mb->mainBudgetTab.currentWidget());
    BudgetFrame* page = mb->selectedBudgetFrame;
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
