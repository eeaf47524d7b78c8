#ifndef COMMANDS_H
#define COMMANDS_H

#include <QUndoCommand>

#include <memory>
#include <string>
#include <utility>

#include "budget_model.h"
#include "zelto_lib.h"

class MainBudget;

// Undoable additions and deletions of entries of every kind: one add and one
// delete command per kind, all of one shape. A command owns a copy of one
// entry, which carries that entry's identity, and holds a non-owning pointer
// to the main window; undo() and redo() hand the copy to one MainBudget
// body, which finds the entry by its identity whatever happened to the list
// meanwhile, changes the list and refreshes the page.
//
// The copy follows its entry: undoing an add takes the entry out as it is
// then (edited, credited with interest) into the copy, and redoing the add
// brings that back; redoing a delete likewise takes the entry as it is then.

// What the main window asks of every command on its stack: whether the step
// the stack would run next still finds the entry it acts on. A command whose
// entry is gone (cut) is dropped instead of offered.
class EntryCommand : public QUndoCommand
{
public:
    using QUndoCommand::QUndoCommand;
    virtual bool undoFindsEntry() const = 0;
    virtual bool redoFindsEntry() const = 0;
};

enum class EntryStep { Add, Delete };

// What a step did, as the Edit menu and the tool bar name it: a paste is an
// add and a cut a delete, told by their own names.
enum class EntryVerb { Add, Delete, Paste, Cut };

// A command's entry copy, built from the values its constructor takes.
template <typename Entry>
struct CommandCopy
{
    std::unique_ptr<Entry> entry;
    QUndoCommand* parent = nullptr;
};

// Per kind, the values between mb and parent, in the constructor's order.
template <typename Entry>
struct CommandValues;

template <>
struct CommandValues<Income>
{
    static CommandCopy<Income> copy(std::string name, double amount, long lAmount, bool hasAPR,
                                    float APR, Date receivedDate, Nature nature, float tax,
                                    std::string additionalInfo, int tabIndex, int IDCode,
                                    QUndoCommand* parent = nullptr);
};

template <>
struct CommandValues<Expense>
{
    static CommandCopy<Expense> copy(std::string name, double amount, long lAmount,
                                     PriorityLevel pLevel, double penalty, Date dueDate,
                                     std::string additionalInfo, int tabIndex, int IDCode,
                                     QUndoCommand* parent = nullptr);
};

template <>
struct CommandValues<Debt>
{
    static CommandCopy<Debt> copy(std::string name, double amount, long lAmount, bool hasAPR,
                                  float APR, PriorityLevel pLevel, Date dueDate,
                                  std::string additionalInfo, int numberOfMonths, int tabIndex,
                                  int IDCode, QUndoCommand* parent = nullptr);
};

template <>
struct CommandValues<Savings>
{
    static CommandCopy<Savings> copy(std::string name, double amount, long lAmount, float APR,
                                     SavingsNature nature, Date date, std::string description,
                                     int IDCode, QUndoCommand* parent = nullptr);
};

template <>
struct CommandValues<Items>
{
    static CommandCopy<Items> copy(std::string name, double price, int number, std::string itemID,
                                   int IDCode, QUndoCommand* parent = nullptr);
};

template <>
struct CommandValues<Reminder>
{
    static CommandCopy<Reminder> copy(Date dueDate, std::string subject, std::string message,
                                      PriorityLevel pLevel, int IDCode,
                                      QUndoCommand* parent = nullptr);
};

template <typename Entry, EntryStep Step>
class EntryCommandOf : public EntryCommand
{
public:
    // mb, then the kind's values as CommandValues<Entry> lists them.
    template <typename... Values>
    explicit EntryCommandOf(MainBudget* mb, Values&&... values)
        : EntryCommandOf(mb, CommandValues<Entry>::copy(std::forward<Values>(values)...))
    {
    }

    // The step's text: the verb, the kind and the entry's name.
    void nameAs(EntryVerb verb);

    void undo() override;
    void redo() override;
    bool undoFindsEntry() const override;
    bool redoFindsEntry() const override;

private:
    EntryCommandOf(MainBudget* mb, CommandCopy<Entry> copy);
    bool listHoldsEntry() const;

    MainBudget* itsMb;
    std::unique_ptr<Entry> itsEntry;
};

using AddIncomeCommand = EntryCommandOf<Income, EntryStep::Add>;
using DeleteIncomeCommand = EntryCommandOf<Income, EntryStep::Delete>;
using AddExpenseCommand = EntryCommandOf<Expense, EntryStep::Add>;
using DeleteExpenseCommand = EntryCommandOf<Expense, EntryStep::Delete>;
using AddDebtCommand = EntryCommandOf<Debt, EntryStep::Add>;
using DeleteDebtCommand = EntryCommandOf<Debt, EntryStep::Delete>;
using AddSavingsCommand = EntryCommandOf<Savings, EntryStep::Add>;
using DeleteSavingsCommand = EntryCommandOf<Savings, EntryStep::Delete>;
using AddItemCommand = EntryCommandOf<Items, EntryStep::Add>;
using DeleteItemCommand = EntryCommandOf<Items, EntryStep::Delete>;
using AddReminderCommand = EntryCommandOf<Reminder, EntryStep::Add>;
using DeleteReminderCommand = EntryCommandOf<Reminder, EntryStep::Delete>;

// An edit of one entry: redo makes it after, undo before again, each found
// by the entry's identity and acting on the budget alone.
template <typename Entry>
class EditCommandOf : public EntryCommand
{
public:
    EditCommandOf(BudgetModel* budget, Entry before, Entry after);
    void undo() override;
    void redo() override;
    bool undoFindsEntry() const override;
    bool redoFindsEntry() const override;

private:
    BudgetModel* itsBudget;
    Entry itsBefore;
    Entry itsAfter;
};

// A money move already made through the budget (Save Money, Get Money):
// undo takes the recorded entry out and gives the account back what it
// held; redo makes the move again.
template <typename Recorded>
class MoneyMoveCommand : public EntryCommand
{
public:
    MoneyMoveCommand(BudgetModel* budget, BudgetModel::MoneyMove<Recorded> move);
    void undo() override;
    void redo() override;
    bool undoFindsEntry() const override;
    bool redoFindsEntry() const override;

private:
    BudgetModel* itsBudget;
    BudgetModel::MoneyMove<Recorded> itsMove;
    bool itsFirstRedo = true;
};

// Interest a pass of the worker credited, already in the accounts: undo
// takes it back and redo credits it again, each by difference, so an edit
// or a money move made since stays as it is.
class InterestCommand : public EntryCommand
{
public:
    InterestCommand(BudgetModel* budget, SavingsChanges credits);
    void undo() override;
    void redo() override;
    bool undoFindsEntry() const override;
    bool redoFindsEntry() const override;

private:
    BudgetModel* itsBudget;
    SavingsChanges itsCredits;
    bool itsFirstRedo = true;
};

// A delete command for entry e as it is stored now (a Delete or a Cut),
// found again by its ID code; tabIndex is the month tab shown, for the
// budget kinds.
QUndoCommand* deletionOf(MainBudget* mb, const Income& e, int tabIndex, EntryVerb verb);
QUndoCommand* deletionOf(MainBudget* mb, const Debt& e, int tabIndex, EntryVerb verb);
QUndoCommand* deletionOf(MainBudget* mb, const Expense& e, int tabIndex, EntryVerb verb);
QUndoCommand* deletionOf(MainBudget* mb, const Savings& e, int tabIndex, EntryVerb verb);
QUndoCommand* deletionOf(MainBudget* mb, const Items& e, int tabIndex, EntryVerb verb);
QUndoCommand* deletionOf(MainBudget* mb, const Reminder& e, int tabIndex, EntryVerb verb);

// A bank statement's rows taken in as one step: redo adds the entries and
// their import records through the model, undo takes them out again as
// they are then. The entries carry their identities from the start, so
// either step finds them wherever they stand.
class StatementImportCommand : public QUndoCommand
{
public:
    StatementImportCommand(BudgetModel* budget, BudgetLists additions, const QString& text);
    void undo() override;
    void redo() override;

private:
    BudgetModel* itsBudget;
    BudgetLists itsAdditions;
};

#endif
