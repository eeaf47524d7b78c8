// Roads still to come: the entry clipboard and documents.

#include "main_budget.h"

void MainBudget::open()
{
}

void MainBudget::save()
{
}

void MainBudget::saveAs()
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
