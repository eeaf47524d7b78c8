
/*
 * Defines MainBudget's help, about, donate and reminder-selection handlers. Every body is empty,
 * so each call returns at once without reading or changing any state.
 */
#include "main_budget.h"

void MainBudget::openManual()
{
}

void MainBudget::popAboutMessageBox()
{
}

void MainBudget::closeAboutDialog()
{
}

void MainBudget::popDonateMessageBox()
{
}

void MainBudget::runDonate()
{
}

void MainBudget::closeDonateDialog()
{
}

void MainBudget::popZeltoMessageBox()
{
}

void MainBudget::selectClickedReminderBudget()
{
}

void MainBudget::selectClickedReminderSavings()
{
}

void MainBudget::selectClickedReminderInventory()
{
}

void MainBudget::selectClickedReminderReminders()
{
}
