#ifndef COMMANDS_H
#define COMMANDS_H

#include <QUndoCommand>
#include <QUndoStack>

#include <memory>
#include <optional>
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

// The window's undo stack, which never offers a step whose entry is gone.
// Every road that takes an entry out of a list goes through it (a cut is a
// deletion on it), so no command should ever lose its entry; should one, it
// is dropped when it comes next in line, through the stack's own obsolete
// mark: the stack then discards it without running it. Commands of other
// kinds always count as finding theirs.
class EntryUndoStack : public QUndoStack
{
    Q_OBJECT

public:
    explicit EntryUndoStack(QObject* parent = nullptr);
    ~EntryUndoStack() override;

private:
    void dropLostCommands();
    bool itsDropping = false;
};

// What a step does with one entry, as the Edit menu and the tool bar name
// it. An add or delete command is made as Add or Delete; a paste is an add
// and a cut a delete, named so by the road that made them (nameAs).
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

template <typename Entry, EntryVerb Step>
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

using AddIncomeCommand = EntryCommandOf<Income, EntryVerb::Add>;
using DeleteIncomeCommand = EntryCommandOf<Income, EntryVerb::Delete>;
using AddExpenseCommand = EntryCommandOf<Expense, EntryVerb::Add>;
using DeleteExpenseCommand = EntryCommandOf<Expense, EntryVerb::Delete>;
using AddDebtCommand = EntryCommandOf<Debt, EntryVerb::Add>;
using DeleteDebtCommand = EntryCommandOf<Debt, EntryVerb::Delete>;
using AddSavingsCommand = EntryCommandOf<Savings, EntryVerb::Add>;
using DeleteSavingsCommand = EntryCommandOf<Savings, EntryVerb::Delete>;
using AddItemCommand = EntryCommandOf<Items, EntryVerb::Add>;
using DeleteItemCommand = EntryCommandOf<Items, EntryVerb::Delete>;
using AddReminderCommand = EntryCommandOf<Reminder, EntryVerb::Add>;
using DeleteReminderCommand = EntryCommandOf<Reminder, EntryVerb::Delete>;

// A step that changes the budget through its doors alone, as its Change
// says: Change::redo and Change::undo act on the model and say whether they
// found what they act on, undoFinds and redoFinds whether they would, and
// text names the step. Every road pushes a step that makes its change in
// its first redo, but for an interest credit, which the worker made in
// place before the window heard of it: madeBeforePush says so, and its
// first redo has nothing left to do.
template <typename Change>
class BudgetStep : public EntryCommand
{
public:
    BudgetStep(BudgetModel* budget, Change change);
    void undo() override;
    void redo() override;
    bool undoFindsEntry() const override;
    bool redoFindsEntry() const override;

private:
    BudgetModel* itsBudget;
    Change itsChange;
    bool itsRedoPending;
};

// An edit of one entry: redo makes it after, undo before again, each found
// by the entry's identity. An account takes its edit by difference, so
// interest credited since stays.
template <typename Entry>
struct EntryEdit
{
    static constexpr bool madeBeforePush = false;
    Entry before;
    Entry after;
    QString text() const;
    bool undo(BudgetModel& budget);
    bool redo(BudgetModel& budget);
    bool undoFinds(const BudgetModel& budget) const;
    bool redoFinds(const BudgetModel& budget) const { return undoFinds(budget); }
};

// A money move (Save Money, Get Money): the first redo makes the move the
// road asked for through the model's door, undo takes the recorded entry
// out and gives the account back what the move changed, a later redo moves
// it again.
template <typename Recorded>
struct AccountMove
{
    static constexpr bool madeBeforePush = false;
    // What the road asked, until the first redo made it.
    struct Asked
    {
        double amount = 0;
        long lAmount = 0;
        bool whole = false;
        Date date;
        std::string additionalInfo;   // Save Money's expense alone
        int tabIndex = -1;
    };
    // The move of amount into or out of account, not yet made.
    static AccountMove ask(const Savings& account, Asked asked);
    std::optional<Asked> asked;
    BudgetModel::MoneyMove<Recorded> move;
    QString text() const;
    bool undo(BudgetModel& budget);
    bool redo(BudgetModel& budget);
    bool undoFinds(const BudgetModel& budget) const;
    bool redoFinds(const BudgetModel& budget) const;
};

// Interest a pass of the worker credited in the accounts: undo takes it
// back and redo credits it again, each by difference, so an edit or a money
// move made since stays as it is.
struct InterestCredit
{
    static constexpr bool madeBeforePush = true;
    SavingsChanges credits;
    QString text() const;
    bool undo(BudgetModel& budget);
    bool redo(BudgetModel& budget);
    bool undoFinds(const BudgetModel& budget) const;
    bool redoFinds(const BudgetModel& budget) const { return undoFinds(budget); }
};

template <typename Entry>
using EditCommandOf = BudgetStep<EntryEdit<Entry>>;
template <typename Recorded>
using MoneyMoveCommand = BudgetStep<AccountMove<Recorded>>;
using InterestCommand = BudgetStep<InterestCredit>;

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
// they are then. The first redo's door gives the entries their identities
// and the copy keeps them, so either step finds them wherever they stand.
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
