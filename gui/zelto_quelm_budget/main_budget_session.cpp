
/*
 * Defines MainBudget's close-event, new-record, close and quit handlers; each body is empty.
 */
#include "main_budget.h"

void MainBudget::closeEvent(QCloseEvent*)
{
}

void MainBudget::newFiscalRecord()
{
}

void MainBudget::close()
{
}

void MainBudget::quit()
{
}
