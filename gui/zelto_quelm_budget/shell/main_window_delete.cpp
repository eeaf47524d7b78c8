// MainWin: Delete of the selected entry of every kind.
#include "main_window.h"
#include "main_budget.h"

#include <QTableWidget>

#include "app_paths.h"
#include "budget_frame.h"
#include "commands.h"
#include "entry_access.h"
#include "inventory_dock.h"
#include "reminders_dock.h"
#include "savings_dock.h"
#include "user_prompter.h"

// Deleting the entry on the row picked in the table clicked last, once the
// user has confirmed it. The deletion is a command on the undo stack: its
// push removes the entry and refreshes the page (for a reminder also its day
// on the four calendars). The box waits with no list lock held; the entry is
// read after it closes.

namespace {

// The one question of every deletion; true when the answer is Yes.
bool confirmDeletion(const QString& title, const QString& text)
{
    PromptRequest request;
    request.parent = nullptr;
    request.title = title;
    request.text = text;
    request.informativeText = MainWin::tr("Are you sure you want to delete this item?");
    request.textFormat = Qt::PlainText;
    request.icon = QMessageBox::NoIcon;
    request.windowIconPath = AppPaths::current().programIcon();
    request.buttons = QMessageBox::Yes | QMessageBox::No;
    request.defaultButton = QMessageBox::No;
    return UserPrompter::ask(request) == QMessageBox::Yes;
}

} // namespace

// Income, debt and expenses of the month page shown: at most one branch acts,
// the one of the table clicked last. A row whose code no entry carries (a
// table not refilled since its list changed) deletes nothing.
void MainWin::deleteSelectedItem()
{
    BudgetFrame* page = mb->selectedBudgetFrame;
    if (!page)
        return;
    QTableWidget* incomeTable = page->incomeTable_2;
    if (mb->aimedAt(incomeTable, "income")
        && confirmDeletion(tr("Income item deletion"),
                           tr("You are about to delete an income item."))) {
        const int code = MainBudget::budgetRowCode(incomeTable);
        if (const std::optional<Income> e = lastWithCode(mb->iList, code))
            mb->undoStack.push(
                deletionOf(mb, *e, mb->mainBudgetTab.currentIndex(), EntryVerb::Delete));
    }

    QTableWidget* debtTable = page->debtTable_2;
    if (mb->aimedAt(debtTable, "debt")
        && confirmDeletion(tr("Debt item deletion"), tr("You are about to delete a debt item."))) {
        const int code = MainBudget::budgetRowCode(debtTable);
        if (const std::optional<Debt> e = lastWithCode(mb->dList, code))
            mb->undoStack.push(
                deletionOf(mb, *e, mb->mainBudgetTab.currentIndex(), EntryVerb::Delete));
    }

    QTableWidget* expensesTable = page->expensesTable_2;
    if (mb->aimedAt(expensesTable, "expenses")
        && confirmDeletion(tr("Expenses item deletion"),
                           tr("You are about to delete an expense item."))) {
        const int code = MainBudget::budgetRowCode(expensesTable);
        if (const std::optional<Expense> e = lastWithCode(mb->eList, code))
            mb->undoStack.push(
                deletionOf(mb, *e, mb->mainBudgetTab.currentIndex(), EntryVerb::Delete));
    }
}

void MainWin::deleteSelectedSavings()
{
    QTableWidget* table = mb->sd->savingsTable;
    if (!mb->aimedAt(table, "savings"))
        return;
    if (confirmDeletion(tr("Savings item deletion"),
                        tr("You are about to delete a savings item."))) {
        if (const std::optional<Savings> e =
                lockedEntryAtRow(mb->sList, table->currentRow(), mb->listLock)) {
            mb->undoStack.push(deletionOf(mb, *e, 0, EntryVerb::Delete));
        }
    }
    // Whatever the answer, the balance line shows the list as it is now.
    mb->refreshSavingsBalance();
}

void MainWin::deleteSelectedInventoryItem()
{
    QTableWidget* table = mb->id->inventoryTable;
    if (!mb->aimedAt(table, "items")
        || !confirmDeletion(tr("Inventory item deletion"),
                            tr("You are about to delete an inventory item.")))
        return;
    if (const std::optional<Items> e = entryAtRow(mb->itList, table->currentRow()))
        mb->undoStack.push(deletionOf(mb, *e, 0, EntryVerb::Delete));
}

// The command's redo erases the reminder's day on the four calendars.
void MainWin::deleteSelectedReminder()
{
    QTableWidget* table = mb->rd->remindersTable;
    if (!mb->aimedAt(table, "reminders")
        || !confirmDeletion(tr("Reminder item deletion"),
                            tr("You are about to delete a reminder item.")))
        return;
    if (const std::optional<Reminder> e =
            lockedEntryAtRow(mb->rList, table->currentRow(), mb->listLock))
        mb->undoStack.push(deletionOf(mb, *e, 0, EntryVerb::Delete));
}
