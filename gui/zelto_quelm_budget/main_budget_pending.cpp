// Roads still to come: the entry clipboard.

#include "main_budget.h"

void MainBudget::cutEntry()
{
}

void MainBudget::copyEntry()
{
}

void MainBudget::pasteEntry()
{
}
