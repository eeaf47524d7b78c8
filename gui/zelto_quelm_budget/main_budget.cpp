
/*
 * Defines the main window's constructor and destructor along with its view, context menu, editing,
 * menu, toolbar, dock, table settings and worker methods; each body shown here is empty, so
 * calling any of them leaves the window as it was.
 */
#include "main_budget.h"

MainBudget::MainBudget(QWidget* parent)
    : QMainWindow(parent)
{
}

MainBudget::~MainBudget()
{
}

void MainBudget::contextMenuEvent(QContextMenuEvent*)
{
}

void MainBudget::viewBudget()
{
}

void MainBudget::viewSavings()
{
}

void MainBudget::viewInventory()
{
}

void MainBudget::viewReminders()
{
}

void MainBudget::showContextMenu(const QPoint&)
{
}

void MainBudget::editEntry()
{
}

void MainBudget::buildMenus()
{
}

void MainBudget::buildToolBars()
{
}

void MainBudget::buildDocks()
{
}

void MainBudget::applyPageTableSettings(QTableWidget*)
{
}

void MainBudget::startWorkers()
{
}

void MainBudget::stopWorkers()
{
}
