// Roads still to come: deleting entries and the savings, inventory and
// reminder pages.

#include "main_window.h"
#include "main_budget.h"

void MainWin::deleteSelectedItem()
{
}

void MainWin::addSavingsClick()
{
}

void MainWin::closeSavingsDialog()
{
}

void MainWin::insertSavingsDialogValues()
{
}

void MainWin::deleteSelectedSavings()
{
}

void MainWin::addItemClick()
{
}

void MainWin::closeItemDialog()
{
}

void MainWin::insertItemDialogValues()
{
}

void MainWin::deleteSelectedInventoryItem()
{
}

void MainWin::addReminderClick()
{
}

void MainWin::closeReminderDialog()
{
}

void MainWin::insertReminderDialogValues()
{
}

void MainWin::deleteSelectedReminder()
{
}
