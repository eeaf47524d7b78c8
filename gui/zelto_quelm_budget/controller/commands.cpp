#include "commands.h"

#include <utility>

#include "main_budget.h"

namespace {

// The whole-number form holds amounts from 1000000 up. A deleted entry that
// was already held as a whole number (its floating field zero) keeps that
// form whatever its size, so undoing its deletion gives back its amount.
bool takesWholeNumberForm(double amount, long lAmount)
{
    return lAmount > 999999 || (amount == 0.0 && lAmount != 0);
}

// The command's own copy of its entry, in the form its amount takes; the
// fields after the amount go to the entry's constructor as they are.
template <typename Entry, typename... Fields>
Entry* entryCopy(int IDCode, std::string name, double amount, long lAmount, Fields&&... fields)
{
    Entry* entry = takesWholeNumberForm(amount, lAmount)
                       ? new Entry(std::move(name), lAmount, std::forward<Fields>(fields)...)
                       : new Entry(std::move(name), amount, std::forward<Fields>(fields)...);
    entry->setIDCode(IDCode);
    return entry;
}

// Whether the command may still touch its kind's list; once the list was
// reshaped outside the stack it may not, and the command leaves the stack.
bool stillBound(QUndoCommand& command, int currentEpoch, int epoch)
{
    if (currentEpoch == epoch)
        return true;
    command.setObsolete(true);
    return false;
}

bool stillBound(QUndoCommand& command, MainBudget* mb, MainBudget::TotalsKind kind, int epoch)
{
    return stillBound(command, mb->budgetStackEpoch(kind), epoch);
}

bool stillBound(QUndoCommand& command, MainBudget* mb, MainBudget::PageKind kind, int epoch)
{
    return stillBound(command, mb->pageStackEpoch(kind), epoch);
}

template <typename Entry, typename... Fields>
Entry* plainCopy(int IDCode, Fields&&... fields)
{
    Entry* entry = new Entry(std::forward<Fields>(fields)...);
    entry->setIDCode(IDCode);
    return entry;
}

} // namespace

// ---- Income ----

AddIncomeCommand::AddIncomeCommand(MainBudget* mb, std::string name, double amount, long lAmount,
                                   bool hasAPR, float APR, Date receivedDate, Nature nature,
                                   float tax, std::string additionalInfo, int tabIndex, int IDCode,
                                   QUndoCommand* parent)
    : QUndoCommand(parent), itsMb(mb),
      itsIncome(entryCopy<Income>(IDCode, std::move(name), amount, lAmount, hasAPR, APR,
                                  receivedDate, nature, tax, std::move(additionalInfo), tabIndex)),
      itsEpoch(mb->budgetStackEpoch(MainBudget::IncomeTotals))
{
}

AddIncomeCommand::~AddIncomeCommand()
{
    delete itsIncome;
}

void AddIncomeCommand::undo()
{
    if (stillBound(*this, itsMb, MainBudget::IncomeTotals, itsEpoch))
        itsMb->undoAddIncome();
}

void AddIncomeCommand::redo()
{
    if (stillBound(*this, itsMb, MainBudget::IncomeTotals, itsEpoch))
        itsMb->reAddIncome(itsIncome);
}

DeleteIncomeCommand::DeleteIncomeCommand(MainBudget* mb, std::string name, double amount,
                                         long lAmount, bool hasAPR, float APR, Date receivedDate,
                                         Nature nature, float tax, std::string additionalInfo,
                                         int tabIndex, int IDCode, QUndoCommand* parent)
    : QUndoCommand(parent), itsMb(mb),
      itsIncome(entryCopy<Income>(IDCode, std::move(name), amount, lAmount, hasAPR, APR,
                                  receivedDate, nature, tax, std::move(additionalInfo), tabIndex)),
      itsEpoch(mb->budgetStackEpoch(MainBudget::IncomeTotals))
{
}

DeleteIncomeCommand::~DeleteIncomeCommand()
{
    delete itsIncome;
}

void DeleteIncomeCommand::undo()
{
    if (stillBound(*this, itsMb, MainBudget::IncomeTotals, itsEpoch))
        itsMb->undoDeleteIncome(itsIncome);
}

void DeleteIncomeCommand::redo()
{
    if (stillBound(*this, itsMb, MainBudget::IncomeTotals, itsEpoch))
        itsMb->reDeleteIncome(itsIncome);
}

// ---- Expense ----

AddExpenseCommand::AddExpenseCommand(MainBudget* mb, std::string name, double amount, long lAmount,
                                     PriorityLevel pLevel, double penalty, Date dueDate,
                                     std::string additionalInfo, int tabIndex, int IDCode,
                                     QUndoCommand* parent)
    : QUndoCommand(parent), itsMb(mb),
      itsExpense(entryCopy<Expense>(IDCode, std::move(name), amount, lAmount, pLevel, penalty,
                                    dueDate, std::move(additionalInfo), tabIndex)),
      itsEpoch(mb->budgetStackEpoch(MainBudget::ExpenseTotals))
{
}

AddExpenseCommand::~AddExpenseCommand()
{
    delete itsExpense;
}

void AddExpenseCommand::undo()
{
    if (stillBound(*this, itsMb, MainBudget::ExpenseTotals, itsEpoch))
        itsMb->undoAddExpense();
}

void AddExpenseCommand::redo()
{
    if (stillBound(*this, itsMb, MainBudget::ExpenseTotals, itsEpoch))
        itsMb->reAddExpense(itsExpense);
}

DeleteExpenseCommand::DeleteExpenseCommand(MainBudget* mb, std::string name, double amount,
                                           long lAmount, PriorityLevel pLevel, double penalty,
                                           Date dueDate, std::string additionalInfo, int tabIndex,
                                           int IDCode, QUndoCommand* parent)
    : QUndoCommand(parent), itsMb(mb),
      itsExpense(entryCopy<Expense>(IDCode, std::move(name), amount, lAmount, pLevel, penalty,
                                    dueDate, std::move(additionalInfo), tabIndex)),
      itsEpoch(mb->budgetStackEpoch(MainBudget::ExpenseTotals))
{
}

DeleteExpenseCommand::~DeleteExpenseCommand()
{
    delete itsExpense;
}

void DeleteExpenseCommand::undo()
{
    if (stillBound(*this, itsMb, MainBudget::ExpenseTotals, itsEpoch))
        itsMb->undoDeleteExpense(itsExpense);
}

void DeleteExpenseCommand::redo()
{
    if (stillBound(*this, itsMb, MainBudget::ExpenseTotals, itsEpoch))
        itsMb->reDeleteExpense(itsExpense);
}

// ---- Debt ----

AddDebtCommand::AddDebtCommand(MainBudget* mb, std::string name, double amount, long lAmount,
                               bool hasAPR, float APR, PriorityLevel pLevel, Date dueDate,
                               std::string additionalInfo, int numberOfMonths, int tabIndex,
                               int IDCode, QUndoCommand* parent)
    : QUndoCommand(parent), itsMb(mb),
      itsDebt(entryCopy<Debt>(IDCode, std::move(name), amount, lAmount, hasAPR, APR, pLevel,
                              dueDate, std::move(additionalInfo), numberOfMonths, tabIndex)),
      itsEpoch(mb->budgetStackEpoch(MainBudget::DebtTotals))
{
}

AddDebtCommand::~AddDebtCommand()
{
    delete itsDebt;
}

void AddDebtCommand::undo()
{
    if (stillBound(*this, itsMb, MainBudget::DebtTotals, itsEpoch))
        itsMb->undoAddDebt();
}

void AddDebtCommand::redo()
{
    if (stillBound(*this, itsMb, MainBudget::DebtTotals, itsEpoch))
        itsMb->reAddDebt(itsDebt);
}

DeleteDebtCommand::DeleteDebtCommand(MainBudget* mb, std::string name, double amount, long lAmount,
                                     bool hasAPR, float APR, PriorityLevel pLevel, Date dueDate,
                                     std::string additionalInfo, int numberOfMonths, int tabIndex,
                                     int IDCode, QUndoCommand* parent)
    : QUndoCommand(parent), itsMb(mb),
      itsDebt(entryCopy<Debt>(IDCode, std::move(name), amount, lAmount, hasAPR, APR, pLevel,
                              dueDate, std::move(additionalInfo), numberOfMonths, tabIndex)),
      itsEpoch(mb->budgetStackEpoch(MainBudget::DebtTotals))
{
}

DeleteDebtCommand::~DeleteDebtCommand()
{
    delete itsDebt;
}

void DeleteDebtCommand::undo()
{
    if (stillBound(*this, itsMb, MainBudget::DebtTotals, itsEpoch))
        itsMb->undoDeleteDebt(itsDebt);
}

void DeleteDebtCommand::redo()
{
    if (stillBound(*this, itsMb, MainBudget::DebtTotals, itsEpoch))
        itsMb->reDeleteDebt(itsDebt);
}

// ---- Savings ----

AddSavingsCommand::AddSavingsCommand(MainBudget* mb, std::string name, double amount, long lAmount,
                                     float APR, SavingsNature nature, Date date,
                                     std::string description, int IDCode, QUndoCommand* parent)
    : QUndoCommand(parent), itsMb(mb),
      itsSavings(entryCopy<Savings>(IDCode, std::move(name), amount, lAmount, APR, nature, date,
                                    std::move(description))),
      itsEpoch(mb->pageStackEpoch(MainBudget::SavingsPage))
{
}

AddSavingsCommand::~AddSavingsCommand()
{
    delete itsSavings;
}

void AddSavingsCommand::undo()
{
    if (stillBound(*this, itsMb, MainBudget::SavingsPage, itsEpoch))
        itsMb->undoAddSavings();
}

void AddSavingsCommand::redo()
{
    if (stillBound(*this, itsMb, MainBudget::SavingsPage, itsEpoch))
        itsMb->reAddSavings(itsSavings);
}

DeleteSavingsCommand::DeleteSavingsCommand(MainBudget* mb, std::string name, double amount,
                                           long lAmount, float APR, SavingsNature nature,
                                           Date date, std::string description, int IDCode,
                                           QUndoCommand* parent)
    : QUndoCommand(parent), itsMb(mb),
      itsSavings(entryCopy<Savings>(IDCode, std::move(name), amount, lAmount, APR, nature, date,
                                    std::move(description))),
      itsEpoch(mb->pageStackEpoch(MainBudget::SavingsPage))
{
}

DeleteSavingsCommand::~DeleteSavingsCommand()
{
    delete itsSavings;
}

void DeleteSavingsCommand::undo()
{
    if (stillBound(*this, itsMb, MainBudget::SavingsPage, itsEpoch))
        itsMb->undoDeleteSavings(itsSavings);
}

void DeleteSavingsCommand::redo()
{
    if (stillBound(*this, itsMb, MainBudget::SavingsPage, itsEpoch))
        itsMb->reDeleteSavings(itsSavings);
}

// ---- Items ----

AddItemCommand::AddItemCommand(MainBudget* mb, std::string name, double price, int number,
                               std::string itemID, int IDCode, QUndoCommand* parent)
    : QUndoCommand(parent), itsMb(mb),
      itsItem(plainCopy<Items>(IDCode, std::move(name), price, number, std::move(itemID))),
      itsEpoch(mb->pageStackEpoch(MainBudget::InventoryPage))
{
}

AddItemCommand::~AddItemCommand()
{
    delete itsItem;
}

void AddItemCommand::undo()
{
    if (stillBound(*this, itsMb, MainBudget::InventoryPage, itsEpoch))
        itsMb->undoAddItem();
}

void AddItemCommand::redo()
{
    if (stillBound(*this, itsMb, MainBudget::InventoryPage, itsEpoch))
        itsMb->reAddItem(itsItem);
}

DeleteItemCommand::DeleteItemCommand(MainBudget* mb, std::string name, double price, int number,
                                     std::string itemID, int IDCode, QUndoCommand* parent)
    : QUndoCommand(parent), itsMb(mb),
      itsItem(plainCopy<Items>(IDCode, std::move(name), price, number, std::move(itemID))),
      itsEpoch(mb->pageStackEpoch(MainBudget::InventoryPage))
{
}

DeleteItemCommand::~DeleteItemCommand()
{
    delete itsItem;
}

void DeleteItemCommand::undo()
{
    if (stillBound(*this, itsMb, MainBudget::InventoryPage, itsEpoch))
        itsMb->undoDeleteItem(itsItem);
}

void DeleteItemCommand::redo()
{
    if (stillBound(*this, itsMb, MainBudget::InventoryPage, itsEpoch))
        itsMb->reDeleteItem(itsItem);
}

// ---- Reminders ----

AddReminderCommand::AddReminderCommand(MainBudget* mb, Date dueDate, std::string subject,
                                       std::string message, PriorityLevel pLevel, int IDCode,
                                       QUndoCommand* parent)
    : QUndoCommand(parent), itsMb(mb),
      itsReminder(plainCopy<Reminder>(IDCode, dueDate, std::move(subject), std::move(message),
                                      pLevel)),
      itsEpoch(mb->pageStackEpoch(MainBudget::RemindersPage))
{
}

AddReminderCommand::~AddReminderCommand()
{
    delete itsReminder;
}

void AddReminderCommand::undo()
{
    if (stillBound(*this, itsMb, MainBudget::RemindersPage, itsEpoch))
        itsMb->undoAddReminder();
}

void AddReminderCommand::redo()
{
    if (stillBound(*this, itsMb, MainBudget::RemindersPage, itsEpoch))
        itsMb->reAddReminder(itsReminder);
}

DeleteReminderCommand::DeleteReminderCommand(MainBudget* mb, Date dueDate, std::string subject,
                                             std::string message, PriorityLevel pLevel,
                                             int IDCode, QUndoCommand* parent)
    : QUndoCommand(parent), itsMb(mb),
      itsReminder(plainCopy<Reminder>(IDCode, dueDate, std::move(subject), std::move(message),
                                      pLevel)),
      itsEpoch(mb->pageStackEpoch(MainBudget::RemindersPage))
{
}

DeleteReminderCommand::~DeleteReminderCommand()
{
    delete itsReminder;
}

void DeleteReminderCommand::undo()
{
    if (stillBound(*this, itsMb, MainBudget::RemindersPage, itsEpoch))
        itsMb->undoDeleteReminder(itsReminder);
}

void DeleteReminderCommand::redo()
{
    if (stillBound(*this, itsMb, MainBudget::RemindersPage, itsEpoch))
        itsMb->reDeleteReminder(itsReminder);
}
