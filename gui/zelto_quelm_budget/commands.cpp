/*
 * Undo commands for adding and deleting income, expense and debt entries, each pair driving
 * MainBudget's matching bodies. Every constructor builds a heap copy of the entry in whole-number
 * or floating form, gives it the caller's ID code and reads the MainBudget stack epoch for its
 * kind. Undo and redo first compare that epoch with the current one; when it differs, the command
 * marks itself obsolete and does nothing. An add's undo passes no entry, while its redo and both
 * steps of a delete pass the command's own copy, which the command deletes with itself.
 */
#include "commands.h"

#include <utility>

#include "main_budget.h"

namespace {

// The whole-number form holds amounts from 1000000 up. A deleted entry that
// was already held as a whole number (its floating field zero) keeps that
// form whatever its size, so undoing its deletion gives back its amount.
bool takesWholeNumberForm(double amount, long lAmount)
{
    // For example, amount 12.5 with lAmount 0 takes the floating form, and lAmount 2500000 takes
    // the whole-number form by the first test. Amount 0.0 with lAmount 300 takes it by the second
    // test. Amount 0.0 with lAmount 0 falls to the floating constructor with 0.0.
    return lAmount > 999999 || (amount == 0.0 && lAmount != 0);
}

} // namespace

// ---- Income ----

AddIncomeCommand::AddIncomeCommand(MainBudget* mb, std::string name, double amount, long lAmount,
                                   bool hasAPR, float APR, Date receivedDate, Nature nature,
                                   float tax, std::string additionalInfo, int tabIndex, int IDCode,
                                   QUndoCommand* parent)
    : QUndoCommand(parent), itsMb(mb), itsIncome(nullptr),
      itsEpoch(mb->budgetStackEpoch(MainBudget::IncomeTotals))
{
    // The epoch is read once, in the initializer list; undo and redo act only while
    // budgetStackEpoch for IncomeTotals still returns that value. Only one of the two amounts
    // reaches the copy.
    if (takesWholeNumberForm(amount, lAmount))
        itsIncome = new Income(std::move(name), lAmount, hasAPR, APR, receivedDate, nature, tax,
                               std::move(additionalInfo), tabIndex);
    else
        itsIncome = new Income(std::move(name), amount, hasAPR, APR, receivedDate, nature, tax,
                               std::move(additionalInfo), tabIndex);
    // The constructors take no ID code, so it is set afterwards; the copy carries the code of the
    // entry it stands for.
    itsIncome->setIDCode(IDCode);
}

AddIncomeCommand::~AddIncomeCommand()
{
    // The copy is owned by the command for its whole life and freed only here.
    delete itsIncome;
}

void AddIncomeCommand::undo()
{
    // When the epoch differs, the command marks itself obsolete and changes nothing, and
    // QUndoStack removes it once this call returns.
    if (itsMb->budgetStackEpoch(MainBudget::IncomeTotals) != itsEpoch) {
        setObsolete(true);
        return;
    }
    // Takes no entry: which income the add is undone on is left to MainBudget.
    itsMb->undoAddIncome();
}

// QUndoStack::push calls redo at once, so this first call is what adds the copy; later calls add
// it back after an undo.
void AddIncomeCommand::redo()
{
    if (itsMb->budgetStackEpoch(MainBudget::IncomeTotals) != itsEpoch) {
        setObsolete(true);
        return;
    }
    itsMb->reAddIncome(itsIncome);
}

DeleteIncomeCommand::DeleteIncomeCommand(MainBudget* mb, std::string name, double amount,
                                         long lAmount, bool hasAPR, float APR, Date receivedDate,
                                         Nature nature, float tax, std::string additionalInfo,
                                         int tabIndex, int IDCode, QUndoCommand* parent)
    : QUndoCommand(parent), itsMb(mb), itsIncome(nullptr),
      itsEpoch(mb->budgetStackEpoch(MainBudget::IncomeTotals))
{
    if (takesWholeNumberForm(amount, lAmount))
        itsIncome = new Income(std::move(name), lAmount, hasAPR, APR, receivedDate, nature, tax,
                               std::move(additionalInfo), tabIndex);
    else
        itsIncome = new Income(std::move(name), amount, hasAPR, APR, receivedDate, nature, tax,
                               std::move(additionalInfo), tabIndex);
    itsIncome->setIDCode(IDCode);
}

DeleteIncomeCommand::~DeleteIncomeCommand()
{
    delete itsIncome;
}

void DeleteIncomeCommand::undo()
{
    if (itsMb->budgetStackEpoch(MainBudget::IncomeTotals) != itsEpoch) {
        setObsolete(true);
        return;
    }
    // Hands back the command's copy, so the restored income has the fields, form and ID code
    // captured at construction.
    itsMb->undoDeleteIncome(itsIncome);
}

void DeleteIncomeCommand::redo()
{
    if (itsMb->budgetStackEpoch(MainBudget::IncomeTotals) != itsEpoch) {
        setObsolete(true);
        return;
    }
    // Also run by push, so pushing the command performs the deletion; the copy itself stays with
    // the command.
    itsMb->reDeleteIncome(itsIncome);
}

// ---- Expense ----

AddExpenseCommand::AddExpenseCommand(MainBudget* mb, std::string name, double amount, long lAmount,
                                     PriorityLevel pLevel, double penalty, Date dueDate,
                                     std::string additionalInfo, int tabIndex, int IDCode,
                                     QUndoCommand* parent)
    : QUndoCommand(parent), itsMb(mb), itsExpense(nullptr),
      itsEpoch(mb->budgetStackEpoch(MainBudget::ExpenseTotals))
{
    // The same form test as the income commands; an expense carries a priority and a penalty in
    // place of APR and tax.
    if (takesWholeNumberForm(amount, lAmount))
        itsExpense = new Expense(std::move(name), lAmount, pLevel, penalty, dueDate,
                                 std::move(additionalInfo), tabIndex);
    else
        itsExpense = new Expense(std::move(name), amount, pLevel, penalty, dueDate,
                                 std::move(additionalInfo), tabIndex);
    itsExpense->setIDCode(IDCode);
}

AddExpenseCommand::~AddExpenseCommand()
{
    delete itsExpense;
}

void AddExpenseCommand::undo()
{
    // Compared with the ExpenseTotals epoch alone, so a change in another kind's epoch leaves
    // expense commands in place.
    if (itsMb->budgetStackEpoch(MainBudget::ExpenseTotals) != itsEpoch) {
        setObsolete(true);
        return;
    }
    itsMb->undoAddExpense();
}

void AddExpenseCommand::redo()
{
    if (itsMb->budgetStackEpoch(MainBudget::ExpenseTotals) != itsEpoch) {
        setObsolete(true);
        return;
    }
    itsMb->reAddExpense(itsExpense);
}

DeleteExpenseCommand::DeleteExpenseCommand(MainBudget* mb, std::string name, double amount,
                                           long lAmount, PriorityLevel pLevel, double penalty,
                                           Date dueDate, std::string additionalInfo, int tabIndex,
                                           int IDCode, QUndoCommand* parent)
    : QUndoCommand(parent), itsMb(mb), itsExpense(nullptr),
      itsEpoch(mb->budgetStackEpoch(MainBudget::ExpenseTotals))
{
    if (takesWholeNumberForm(amount, lAmount))
        itsExpense = new Expense(std::move(name), lAmount, pLevel, penalty, dueDate,
                                 std::move(additionalInfo), tabIndex);
    else
        itsExpense = new Expense(std::move(name), amount, pLevel, penalty, dueDate,
                                 std::move(additionalInfo), tabIndex);
    itsExpense->setIDCode(IDCode);
}

DeleteExpenseCommand::~DeleteExpenseCommand()
{
    delete itsExpense;
}

void DeleteExpenseCommand::undo()
{
    if (itsMb->budgetStackEpoch(MainBudget::ExpenseTotals) != itsEpoch) {
        setObsolete(true);
        return;
    }
    // As for income, the copy goes back whole, ID code included.
    itsMb->undoDeleteExpense(itsExpense);
}

void DeleteExpenseCommand::redo()
{
    if (itsMb->budgetStackEpoch(MainBudget::ExpenseTotals) != itsEpoch) {
        setObsolete(true);
        return;
    }
    itsMb->reDeleteExpense(itsExpense);
}

// ---- Debt ----

AddDebtCommand::AddDebtCommand(MainBudget* mb, std::string name, double amount, long lAmount,
                               bool hasAPR, float APR, PriorityLevel pLevel, Date dueDate,
                               std::string additionalInfo, int numberOfMonths, int tabIndex,
                               int IDCode, QUndoCommand* parent)
    : QUndoCommand(parent), itsMb(mb), itsDebt(nullptr),
      itsEpoch(mb->budgetStackEpoch(MainBudget::DebtTotals))
{
    // A debt also keeps its numberOfMonths, passed through unchanged in both forms.
    if (takesWholeNumberForm(amount, lAmount))
        itsDebt = new Debt(std::move(name), lAmount, hasAPR, APR, pLevel, dueDate,
                           std::move(additionalInfo), numberOfMonths, tabIndex);
    else
        itsDebt = new Debt(std::move(name), amount, hasAPR, APR, pLevel, dueDate,
                           std::move(additionalInfo), numberOfMonths, tabIndex);
    itsDebt->setIDCode(IDCode);
}

AddDebtCommand::~AddDebtCommand()
{
    delete itsDebt;
}

void AddDebtCommand::undo()
{
    // The same rule, on the DebtTotals epoch.
    if (itsMb->budgetStackEpoch(MainBudget::DebtTotals) != itsEpoch) {
        setObsolete(true);
        return;
    }
    itsMb->undoAddDebt();
}

void AddDebtCommand::redo()
{
    if (itsMb->budgetStackEpoch(MainBudget::DebtTotals) != itsEpoch) {
        setObsolete(true);
        return;
    }
    itsMb->reAddDebt(itsDebt);
}

DeleteDebtCommand::DeleteDebtCommand(MainBudget* mb, std::string name, double amount, long lAmount,
                                     bool hasAPR, float APR, PriorityLevel pLevel, Date dueDate,
                                     std::string additionalInfo, int numberOfMonths, int tabIndex,
                                     int IDCode, QUndoCommand* parent)
    : QUndoCommand(parent), itsMb(mb), itsDebt(nullptr),
      itsEpoch(mb->budgetStackEpoch(MainBudget::DebtTotals))
{
    if (takesWholeNumberForm(amount, lAmount))
        itsDebt = new Debt(std::move(name), lAmount, hasAPR, APR, pLevel, dueDate,
                           std::move(additionalInfo), numberOfMonths, tabIndex);
    else
        itsDebt = new Debt(std::move(name), amount, hasAPR, APR, pLevel, dueDate,
                           std::move(additionalInfo), numberOfMonths, tabIndex);
    itsDebt->setIDCode(IDCode);
}

DeleteDebtCommand::~DeleteDebtCommand()
{
    delete itsDebt;
}

void DeleteDebtCommand::undo()
{
    if (itsMb->budgetStackEpoch(MainBudget::DebtTotals) != itsEpoch) {
        setObsolete(true);
        return;
    }
    itsMb->undoDeleteDebt(itsDebt);
}

void DeleteDebtCommand::redo()
{
    if (itsMb->budgetStackEpoch(MainBudget::DebtTotals) != itsEpoch) {
        setObsolete(true);
        return;
    }
    // Run by push as well, so a debt deletion is performed as soon as it is pushed while the epoch
    // still matches.
    itsMb->reDeleteDebt(itsDebt);
}
