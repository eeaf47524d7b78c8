// Roads still to come: deleting entries.

#include "main_window.h"
#include "main_budget.h"

void MainWin::deleteSelectedItem()
{
}

void MainWin::deleteSelectedSavings()
{
}

void MainWin::deleteSelectedInventoryItem()
{
}

void MainWin::deleteSelectedReminder()
{
}
