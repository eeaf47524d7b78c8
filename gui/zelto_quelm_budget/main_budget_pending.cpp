// Roads still to come: the entry clipboard, documents and reports.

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
