/*
 * MainWin creates a parentless MainBudget, shows it at once, and deletes it when MainWin is
 * destroyed.
 */
#include "main_window.h"
#include "main_budget.h"

MainWin::MainWin()
    : QMainWindow(nullptr)
{
    mb = new MainBudget(nullptr);
    mb->show();
}

MainWin::~MainWin()
{
    delete mb;
    mb = nullptr;
}

void MainWin::addOnSelectedItem()
{
}

void MainWin::activateCurrentBudgetTabForMainWin()
{
}
