// Roads still to come: documents.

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
