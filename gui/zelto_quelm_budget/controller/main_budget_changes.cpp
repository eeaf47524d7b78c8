// MainBudget: whether the budget has unsaved changes, and the title that shows it.
#include "main_budget.h"

#include <QAction>

#include <type_traits>

#include "commands.h"
#include "local_file_name.h"

template <typename Entry>
bool MainBudget::writtenAlike(const Entry& before, const Entry& after)
{
    // Each alone in a budget of its own, as Save writes it.
    const auto written = [](const Entry& entry) {
        IncomeList incomes;
        DebtList debts;
        ExpenseList expenses;
        SavingsList savings;
        ItemList items;
        ReminderList reminders;
        if constexpr (std::is_same_v<Entry, Income>)
            incomes.push_back(entry);
        else if constexpr (std::is_same_v<Entry, Debt>)
            debts.push_back(entry);
        else if constexpr (std::is_same_v<Entry, Expense>)
            expenses.push_back(entry);
        else if constexpr (std::is_same_v<Entry, Savings>)
            savings.push_back(entry);
        else if constexpr (std::is_same_v<Entry, Items>)
            items.push_back(entry);
        else
            reminders.push_back(entry);
        return BudgetDocument::toBytes({incomes, debts, expenses, savings, items, reminders, nullptr});
    };
    return written(before) == written(after);
}

template bool MainBudget::writtenAlike(const Income&, const Income&);
template bool MainBudget::writtenAlike(const Debt&, const Debt&);
template bool MainBudget::writtenAlike(const Expense&, const Expense&);
template bool MainBudget::writtenAlike(const Savings&, const Savings&);
template bool MainBudget::writtenAlike(const Items&, const Items&);
template bool MainBudget::writtenAlike(const Reminder&, const Reminder&);

bool MainBudget::isBudgetChanged() const
{
    return workSpaceActive && (unstackedChanges > 0 || !undoStack.isClean());
}

void MainBudget::noteBudgetChanged()
{
    ++unstackedChanges;
    setWindowModified(isBudgetChanged());
    // The budget did not say so itself.
    recovery.schedule();
    emit budgetChanged();
}

void MainBudget::markBudgetUnchanged()
{
    unstackedChanges = 0;
    undoStack.setClean();
    setWindowModified(false);
    recovery.discard();
}

// Also runs when the stack is cleared or marked clean: the mark follows,
// and listeners learn that the budget may stand as saved again.
void MainBudget::budgetStackMoved()
{
    setWindowModified(isBudgetChanged());
    emit budgetChanged();
}

void MainBudget::showDocumentTitle()
{
    // Save, printing and the reports are offered only while a budget is
    // open (their actions carry the mark main_budget.cpp gives them).
    for (QAction* command : findChildren<QAction*>()) {
        if (command->property("zqbNeedsBudget").toBool())
            command->setEnabled(workSpaceActive);
    }
    if (!workSpaceActive) {
        setWindowTitle(tr("ZeltoQuelm Budget 1.08"));
        setWindowModified(false);
        return;
    }
    QString name = fileName.isEmpty() ? tr("Untitled.zqf") : LocalFileName::shown(fileName);
    // The title's mark goes at its end; a name's own "[*]" is shown as typed.
    name.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
    // A budget open read-only says so: its Save asks for a new name.
    const QString title = readOnly ? tr("ZeltoQuelm Budget 1.08 - %1 (read-only)") : tr("ZeltoQuelm Budget 1.08 - %1");
    setWindowTitle(title.arg(name) + QLatin1String("[*]"));
    setWindowModified(isBudgetChanged());
}

template <typename Entry>
void MainBudget::changeEntry(const Entry& before, const Entry& after)
{
    if (!writtenAlike(before, after))
        undoStack.push(new EditCommandOf<Entry>(&budget, {before, after}));
}

template void MainBudget::changeEntry(const Income&, const Income&);
template void MainBudget::changeEntry(const Debt&, const Debt&);
template void MainBudget::changeEntry(const Expense&, const Expense&);
template void MainBudget::changeEntry(const Savings&, const Savings&);
template void MainBudget::changeEntry(const Items&, const Items&);
template void MainBudget::changeEntry(const Reminder&, const Reminder&);
