// Roads still to come: savings, inventory and reminder pages, the entry
// clipboard, the money moves and reports.

#include "main_budget.h"

void MainBudget::reAddSavings(Savings*)
{
}

void MainBudget::reAddItem(Items*)
{
}

void MainBudget::reAddReminder(Reminder*)
{
}

void MainBudget::undoAddSavings()
{
}

void MainBudget::undoAddItem()
{
}

void MainBudget::undoAddReminder()
{
}

void MainBudget::reDeleteSavings(Savings*)
{
}

void MainBudget::reDeleteItem(Items*)
{
}

void MainBudget::reDeleteReminder(Reminder*)
{
}

void MainBudget::undoDeleteSavings(Savings*)
{
}

void MainBudget::undoDeleteItem(Items*)
{
}

void MainBudget::undoDeleteReminder(Reminder*)
{
}

void MainBudget::filePrint()
{
}

void MainBudget::filePrintPreview()
{
}

void MainBudget::cutEntry()
{
}

void MainBudget::copyEntry()
{
}

void MainBudget::pasteEntry()
{
}

void MainBudget::showIncomeStatement()
{
}

void MainBudget::loadPieChart()
{
}

void MainBudget::closeIncomeStatement()
{
}

void MainBudget::printPreview(QPrinter*)
{
}

void MainBudget::editSelectedSavings()
{
}

void MainBudget::insertEditedSavingsDialogValues()
{
}

void MainBudget::closeEditedSavingsDialog()
{
}

void MainBudget::editSelectedInventoryItem()
{
}

void MainBudget::insertEditedItemDialogValues()
{
}

void MainBudget::closeEditedItemDialog()
{
}

void MainBudget::editSelectedReminder()
{
}

void MainBudget::insertEditedReminderDialogValues()
{
}

void MainBudget::closeEditedReminderDialog()
{
}

void MainBudget::saveMoneyClick()
{
}

void MainBudget::insertSaveMoneyValues()
{
}

void MainBudget::closeSaveMoneyDialog()
{
}

void MainBudget::getMoneyClick()
{
}

void MainBudget::insertGetMoneyValues()
{
}

void MainBudget::closeGetMoneyDialog()
{
}

void MainBudget::populateSavingsTable(SavingsList)
{
}

void MainBudget::populateInventoryTable(ItemList)
{
}

void MainBudget::populateReminderTable(ReminderList)
{
}

char* MainBudget::getCharNameForSavings(std::string)
{
    static char empty[1] = "";
    return empty;
}

const char* MainBudget::getCharNatureForSavings(SavingsNature)
{
    return "";
}

char* MainBudget::getCharAmountForSavings(double)
{
    static char empty[1] = "";
    return empty;
}

char* MainBudget::getCharAmountForLSavings(long)
{
    static char empty[1] = "";
    return empty;
}

char* MainBudget::getCharAPRForSavings(float)
{
    static char empty[1] = "";
    return empty;
}

char* MainBudget::getCharNameForInventory(std::string)
{
    static char empty[1] = "";
    return empty;
}

char* MainBudget::getCharDateForReminders(Date)
{
    static char empty[1] = "";
    return empty;
}
