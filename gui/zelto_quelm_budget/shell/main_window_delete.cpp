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

// The text of a cell of the picked row, as the table shows it.
QString pickedCell(const QTableWidget* table, int column)
{
    const QTableWidgetItem* cell = table->item(table->currentRow(), column);
    return cell ? cell->text() : QString();
}

// The question names the entry as its table shows it: a person deleting by
// keyboard sees what goes before it goes.
QString namedQuestion(const QString& question, const QTableWidget* table, int nameColumn, int figureColumn)
{
    return question.arg(pickedCell(table, nameColumn), pickedCell(table, figureColumn));
}

// The one question of every deletion; true when the answer is Yes.
bool confirmDeletion(const QString& title, const QString& text, const QString& question)
{
    PromptRequest request;
    request.parent = nullptr;
    request.title = title;
    request.text = text;
    request.informativeText = question;
    request.textFormat = Qt::PlainText;
    request.icon = QMessageBox::NoIcon;
    request.windowIconPath = AppPaths::current().programIcon();
    request.buttons = QMessageBox::Yes | QMessageBox::No;
    request.defaultButton = QMessageBox::No;
    return UserPrompter::ask(request) == QMessageBox::Yes;
}

// One kind of the month page shown (table, its word, its list): when its
// table is the one aimed at and the person confirms, the deletion of the
// entry whose code the picked row shows is pushed. The list is read after
// the box closes.
template <typename List>
void deletePickedBudgetEntry(MainBudget* mb, const QTableWidget* table, const char* word, const List& list,
                             const QString& title, const QString& text, const QString& question)
{
    if (!mb->rowPickedInFocus(table, word) || !confirmDeletion(title, text, namedQuestion(question, table, 1, 3)))
        return;
    if (const auto e = lastWithCode(list, MainBudget::budgetRowCode(table)))
        mb->undoSteps().push(deletionOf(mb, *e, mb->monthTabWidget().currentIndex(), EntryVerb::Delete));
}

} // namespace

// Income, debt and expenses of the month page shown: at most one branch acts,
// the one of the table clicked last. A row whose code no entry carries (a
// table not refilled since its list changed) deletes nothing.
void MainWin::deleteSelectedItem()
{
    BudgetFrame* page = mb->currentPage();
    if (!page)
        return;
    deletePickedBudgetEntry(mb, page->incomeTable_2, "income", mb->model().incomes(),
                            tr("Income item deletion"), tr("You are about to delete an income item."),
                            tr("Delete the income \"%1\" of %2?"));
    deletePickedBudgetEntry(mb, page->debtTable_2, "debt", mb->model().debts(),
                            tr("Debt item deletion"), tr("You are about to delete a debt item."),
                            tr("Delete the debt \"%1\" of %2?"));
    deletePickedBudgetEntry(mb, page->expensesTable_2, "expenses", mb->model().expenses(),
                            tr("Expenses item deletion"), tr("You are about to delete an expense item."),
                            tr("Delete the expense \"%1\" of %2?"));
}

void MainWin::deleteSelectedSavings()
{
    QTableWidget* table = mb->savingsDock()->savingsTable;
    if (!mb->rowPickedInFocus(table, "savings"))
        return;
    if (confirmDeletion(tr("Savings item deletion"), tr("You are about to delete a savings item."),
                        namedQuestion(tr("Delete the savings account \"%1\" of %2?"), table, 0, 3))) {
        if (const std::optional<Savings> e =
                lockedEntryAtRow(mb->model().savings(), table->currentRow(), mb->model().listLock())) {
            mb->undoSteps().push(deletionOf(mb, *e, 0, EntryVerb::Delete));
        }
    }
    // Whatever the answer, the balance line shows the list as it is now.
    mb->refreshSavingsBalance();
}

void MainWin::deleteSelectedInventoryItem()
{
    QTableWidget* table = mb->inventoryDock()->inventoryTable;
    if (!mb->rowPickedInFocus(table, "items")
        || !confirmDeletion(tr("Inventory item deletion"), tr("You are about to delete an inventory item."),
                            namedQuestion(tr("Delete the item \"%1\" priced %2?"), table, 1, 3)))
        return;
    if (const std::optional<Items> e = entryAtRow(mb->model().items(), table->currentRow()))
        mb->undoSteps().push(deletionOf(mb, *e, 0, EntryVerb::Delete));
}

// The command's redo erases the reminder's day on the four calendars.
void MainWin::deleteSelectedReminder()
{
    QTableWidget* table = mb->remindersDock()->remindersTable;
    if (!mb->rowPickedInFocus(table, "reminders")
        || !confirmDeletion(tr("Reminder item deletion"), tr("You are about to delete a reminder item."),
                            namedQuestion(tr("Delete the reminder \"%1\" due %2?"), table, 1, 0)))
        return;
    if (const std::optional<Reminder> e =
            lockedEntryAtRow(mb->model().reminders(), table->currentRow(), mb->model().listLock()))
        mb->undoSteps().push(deletionOf(mb, *e, 0, EntryVerb::Delete));
}
