#include "commands.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QScopedValueRollback>

#include <algorithm>
#include <tuple>
#include <type_traits>

#include "entry_access.h"
#include "main_budget.h"
#include "text_conversion.h"

namespace {

// The caller names the form: a whole number other than 0 is given only for
// an amount held, or typed, in whole-number form (readAmountField), so a
// deleted entry comes back in the form it had.
bool takesWholeNumberForm(long lAmount)
{
    return lAmount != 0;
}

// The command's own copy of its entry, in the form its amount takes; the
// fields after the amount go to the entry's constructor as they are.
template <typename Entry, typename... Fields>
CommandCopy<Entry> entryCopy(QUndoCommand* parent, int IDCode, std::string name, double amount,
                             long lAmount, Fields&&... fields)
{
    auto entry =
        takesWholeNumberForm(lAmount)
            ? std::make_unique<Entry>(std::move(name), lAmount, std::forward<Fields>(fields)...)
            : std::make_unique<Entry>(std::move(name), amount, std::forward<Fields>(fields)...);
    entry->setIDCode(IDCode);
    return {std::move(entry), parent};
}

template <typename Entry, typename... Fields>
CommandCopy<Entry> plainCopy(QUndoCommand* parent, int IDCode, Fields&&... fields)
{
    auto entry = std::make_unique<Entry>(std::forward<Fields>(fields)...);
    entry->setIDCode(IDCode);
    return {std::move(entry), parent};
}

} // namespace

CommandCopy<Income> CommandValues<Income>::copy(std::string name, double amount, long lAmount,
                                                bool hasAPR, float APR, Date receivedDate,
                                                Nature nature, float tax,
                                                std::string additionalInfo, int tabIndex,
                                                int IDCode, QUndoCommand* parent)
{
    return entryCopy<Income>(parent, IDCode, std::move(name), amount, lAmount, hasAPR, APR,
                             receivedDate, nature, tax, std::move(additionalInfo), tabIndex);
}

CommandCopy<Expense> CommandValues<Expense>::copy(std::string name, double amount, long lAmount,
                                                  PriorityLevel pLevel, double penalty,
                                                  Date dueDate, std::string additionalInfo,
                                                  int tabIndex, int IDCode, QUndoCommand* parent)
{
    return entryCopy<Expense>(parent, IDCode, std::move(name), amount, lAmount, pLevel, penalty,
                              dueDate, std::move(additionalInfo), tabIndex);
}

CommandCopy<Debt> CommandValues<Debt>::copy(std::string name, double amount, long lAmount,
                                            bool hasAPR, float APR, PriorityLevel pLevel,
                                            Date dueDate, std::string additionalInfo,
                                            int numberOfMonths, int tabIndex, int IDCode,
                                            QUndoCommand* parent)
{
    return entryCopy<Debt>(parent, IDCode, std::move(name), amount, lAmount, hasAPR, APR, pLevel,
                           dueDate, std::move(additionalInfo), numberOfMonths, tabIndex);
}

CommandCopy<Savings> CommandValues<Savings>::copy(std::string name, double amount, long lAmount,
                                                  float APR, SavingsNature nature, Date date,
                                                  std::string description, int IDCode,
                                                  QUndoCommand* parent)
{
    // A new account (added or pasted) comes into the budget on its date.
    CommandCopy<Savings> made = entryCopy<Savings>(parent, IDCode, std::move(name), amount, lAmount, APR, nature,
                                                   date, std::move(description));
    made.entry->setOpened(date);
    return made;
}

CommandCopy<Items> CommandValues<Items>::copy(std::string name, double price, int number,
                                              std::string itemID, int IDCode,
                                              QUndoCommand* parent)
{
    return plainCopy<Items>(parent, IDCode, std::move(name), price, number, std::move(itemID));
}

CommandCopy<Reminder> CommandValues<Reminder>::copy(Date dueDate, std::string subject,
                                                    std::string message, PriorityLevel pLevel,
                                                    int IDCode, QUndoCommand* parent)
{
    return plainCopy<Reminder>(parent, IDCode, dueDate, std::move(subject), std::move(message),
                               pLevel);
}

using BudgetDocument::eachList;

StatementImportCommand::StatementImportCommand(BudgetModel* budget, BudgetLists additions, const QString& text)
    : itsBudget(budget), itsAdditions(std::move(additions))
{
    setText(text);
}

void StatementImportCommand::undo()
{
    BudgetLists taken = itsBudget->takeEntries(itsAdditions);
    // Kept as they were at the undo: an entry edited since comes back edited.
    eachList(itsAdditions, taken, [](auto& kept, auto& now) {
        if (now.size() == kept.size())
            kept = std::move(now);
    });
}

// The first redo gives the entries their identities, which the copy learns:
// every later step finds them by those.
void StatementImportCommand::redo()
{
    itsBudget->addEntries(itsAdditions);
}

namespace {

// The kinds in the order of the tables below.
using CommandKinds = std::tuple<Income, Expense, Debt, Savings, Items, Reminder>;

template <typename Entry, std::size_t At = 0>
constexpr std::size_t kindIndex()
{
    if constexpr (std::is_same_v<std::tuple_element_t<At, CommandKinds>, Entry>)
        return At;
    else
        return kindIndex<Entry, At + 1>();
}

// The steps' texts, by kind and then by EntryVerb (Add, Delete, Paste, Cut)
// with Edit last.
constexpr std::size_t textsPerKind = 5;
constexpr const char* stepTexts[] = {
    QT_TRANSLATE_NOOP("EntryCommand", "Add Income \"%1\""),
    QT_TRANSLATE_NOOP("EntryCommand", "Delete Income \"%1\""),
    QT_TRANSLATE_NOOP("EntryCommand", "Paste Income \"%1\""),
    QT_TRANSLATE_NOOP("EntryCommand", "Cut Income \"%1\""),
    QT_TRANSLATE_NOOP("EntryCommand", "Edit Income \"%1\""),
    QT_TRANSLATE_NOOP("EntryCommand", "Add Expense \"%1\""),
    QT_TRANSLATE_NOOP("EntryCommand", "Delete Expense \"%1\""),
    QT_TRANSLATE_NOOP("EntryCommand", "Paste Expense \"%1\""),
    QT_TRANSLATE_NOOP("EntryCommand", "Cut Expense \"%1\""),
    QT_TRANSLATE_NOOP("EntryCommand", "Edit Expense \"%1\""),
    QT_TRANSLATE_NOOP("EntryCommand", "Add Debt \"%1\""),
    QT_TRANSLATE_NOOP("EntryCommand", "Delete Debt \"%1\""),
    QT_TRANSLATE_NOOP("EntryCommand", "Paste Debt \"%1\""),
    QT_TRANSLATE_NOOP("EntryCommand", "Cut Debt \"%1\""),
    QT_TRANSLATE_NOOP("EntryCommand", "Edit Debt \"%1\""),
    QT_TRANSLATE_NOOP("EntryCommand", "Add Savings \"%1\""),
    QT_TRANSLATE_NOOP("EntryCommand", "Delete Savings \"%1\""),
    QT_TRANSLATE_NOOP("EntryCommand", "Paste Savings \"%1\""),
    QT_TRANSLATE_NOOP("EntryCommand", "Cut Savings \"%1\""),
    QT_TRANSLATE_NOOP("EntryCommand", "Edit Savings \"%1\""),
    QT_TRANSLATE_NOOP("EntryCommand", "Add Item \"%1\""),
    QT_TRANSLATE_NOOP("EntryCommand", "Delete Item \"%1\""),
    QT_TRANSLATE_NOOP("EntryCommand", "Paste Item \"%1\""),
    QT_TRANSLATE_NOOP("EntryCommand", "Cut Item \"%1\""),
    QT_TRANSLATE_NOOP("EntryCommand", "Edit Item \"%1\""),
    QT_TRANSLATE_NOOP("EntryCommand", "Add Reminder \"%1\""),
    QT_TRANSLATE_NOOP("EntryCommand", "Delete Reminder \"%1\""),
    QT_TRANSLATE_NOOP("EntryCommand", "Paste Reminder \"%1\""),
    QT_TRANSLATE_NOOP("EntryCommand", "Cut Reminder \"%1\""),
    QT_TRANSLATE_NOOP("EntryCommand", "Edit Reminder \"%1\""),
};

// The four MainBudget bodies each kind's commands call (reAdd, undoAdd,
// reDelete, undoDelete), each one door of the budget that also notes the
// code it left (IDForIncomeOnStack and its sisters).
constexpr std::size_t bodiesPerKind = 4;
constexpr auto stepBodies = std::make_tuple(
    &MainBudget::reAddIncome, &MainBudget::undoAddIncome, &MainBudget::reDeleteIncome, &MainBudget::undoDeleteIncome,
    &MainBudget::reAddExpense, &MainBudget::undoAddExpense, &MainBudget::reDeleteExpense, &MainBudget::undoDeleteExpense,
    &MainBudget::reAddDebt, &MainBudget::undoAddDebt, &MainBudget::reDeleteDebt, &MainBudget::undoDeleteDebt,
    &MainBudget::reAddSavings, &MainBudget::undoAddSavings, &MainBudget::reDeleteSavings, &MainBudget::undoDeleteSavings,
    &MainBudget::reAddItem, &MainBudget::undoAddItem, &MainBudget::reDeleteItem, &MainBudget::undoDeleteItem,
    &MainBudget::reAddReminder, &MainBudget::undoAddReminder, &MainBudget::reDeleteReminder, &MainBudget::undoDeleteReminder);

} // namespace

// Per kind: its steps' texts, what names its entry in them, and its bodies.
template <typename Entry>
struct CommandBodies
{
    static constexpr std::size_t kind = kindIndex<Entry>();
    static std::string label(const Entry& e)
    {
        if constexpr (std::is_same_v<Entry, Reminder>)
            return e.getSubject();
        else
            return e.getName();
    }
    static const char* text(int at) { return stepTexts[kind * textsPerKind + std::size_t(at)]; }
    static constexpr const char* editText = stepTexts[kind * textsPerKind + textsPerKind - 1];
    static constexpr auto reAdd = std::get<kind * bodiesPerKind>(stepBodies);
    static constexpr auto undoAdd = std::get<kind * bodiesPerKind + 1>(stepBodies);
    static constexpr auto reDelete = std::get<kind * bodiesPerKind + 2>(stepBodies);
    static constexpr auto undoDelete = std::get<kind * bodiesPerKind + 3>(stepBodies);
};

namespace {

// Names of any length are held; the menu shows the start of a long one.
QString shortLabel(const std::string& name)
{
    constexpr qsizetype longest = 40;
    QString label = fromModelText(name).simplified();
    if (label.size() > longest) {
        qsizetype cut = longest - 1;
        if (label.at(cut - 1).isHighSurrogate())
            --cut;
        label = label.left(cut) + QChar(0x2026);
    }
    // A menu would take a lone "&" for a mnemonic.
    return label.replace(QLatin1Char('&'), QLatin1String("&&"));
}

// The copy takes the identity of the entry its ID code names (the last one,
// as the delete road reads it). An entry put in its list without one, by
// nothing but a direct fill, gets one first.
template <typename Entry>
void identifyByCode(BudgetModel& budget, Entry& copy)
{
    budget.identifyNewEntries();
    QMutexLocker locker(&budget.listLock());
    const auto& list = budget.entries<Entry>();
    const int code = copy.getIDCode();
    const auto found = std::find_if(list.rbegin(), list.rend(), [code](const Entry& entry) {
        return entry.getIDCode() == code;
    });
    if (found != list.rend())
        copy.setIdentity(found->getIdentity());
}

} // namespace

// An add's entry gets its identity now and keeps it through every undo and
// redo. A delete takes the identity of the entry it is about to remove.
template <typename Entry, EntryVerb Step>
EntryCommandOf<Entry, Step>::EntryCommandOf(MainBudget* mb, CommandCopy<Entry> copy)
    : EntryCommand(copy.parent), itsMb(mb), itsEntry(std::move(copy.entry))
{
    if constexpr (Step == EntryVerb::Add) {
        itsEntry->setIdentity(mb->newEntryIdentity());
    } else {
        identifyByCode(mb->model(), *itsEntry);
    }
    nameAs(Step == EntryVerb::Add ? EntryVerb::Add : EntryVerb::Delete);
}

template <typename Entry, EntryVerb Step>
void EntryCommandOf<Entry, Step>::nameAs(EntryVerb verb)
{
    const char* text = CommandBodies<Entry>::text(static_cast<int>(verb));
    setText(QCoreApplication::translate("EntryCommand", text)
                .arg(shortLabel(CommandBodies<Entry>::label(*itsEntry))));
}

namespace {

// A step's body on its entry; a step that finds no entry leaves the stack.
template <typename Entry>
void takeStep(QUndoCommand& step, bool found, MainBudget* mb, void (MainBudget::*body)(Entry*), Entry* entry)
{
    if (found)
        (mb->*body)(entry);
    else
        step.setObsolete(true);
}

} // namespace

// Only reached for a lost entry if the stack was not tidied since.
template <typename Entry, EntryVerb Step>
void EntryCommandOf<Entry, Step>::undo()
{
    using Bodies = CommandBodies<Entry>;
    takeStep(*this, undoFindsEntry(), itsMb, Step == EntryVerb::Add ? Bodies::undoAdd : Bodies::undoDelete,
             itsEntry.get());
}

// A delete whose row named no entry finds nothing on its push and leaves
// the stack at once.
template <typename Entry, EntryVerb Step>
void EntryCommandOf<Entry, Step>::redo()
{
    using Bodies = CommandBodies<Entry>;
    takeStep(*this, redoFindsEntry(), itsMb, Step == EntryVerb::Add ? Bodies::reAdd : Bodies::reDelete,
             itsEntry.get());
}

// An undone delete and a redone add put their copy back: nothing to find.
template <typename Entry, EntryVerb Step>
bool EntryCommandOf<Entry, Step>::undoFindsEntry() const
{
    return Step == EntryVerb::Delete || listHoldsEntry();
}

template <typename Entry, EntryVerb Step>
bool EntryCommandOf<Entry, Step>::redoFindsEntry() const
{
    return Step == EntryVerb::Add || listHoldsEntry();
}

template <typename Entry, EntryVerb Step>
bool EntryCommandOf<Entry, Step>::listHoldsEntry() const
{
    return itsMb->model().codeOf<Entry>(itsEntry->getIdentity()) > 0;
}

// Each kind's add and delete, a row a kind.
template class EntryCommandOf<Income, EntryVerb::Add>; template class EntryCommandOf<Income, EntryVerb::Delete>;
template class EntryCommandOf<Expense, EntryVerb::Add>; template class EntryCommandOf<Expense, EntryVerb::Delete>;
template class EntryCommandOf<Debt, EntryVerb::Add>; template class EntryCommandOf<Debt, EntryVerb::Delete>;
template class EntryCommandOf<Savings, EntryVerb::Add>; template class EntryCommandOf<Savings, EntryVerb::Delete>;
template class EntryCommandOf<Items, EntryVerb::Add>; template class EntryCommandOf<Items, EntryVerb::Delete>;
template class EntryCommandOf<Reminder, EntryVerb::Add>; template class EntryCommandOf<Reminder, EntryVerb::Delete>;

// ---- Edits and money moves ----

namespace {

template <typename Entry>
QString entryText(const char* text, const Entry& entry)
{
    return QCoreApplication::translate("EntryCommand", text).arg(shortLabel(CommandBodies<Entry>::label(entry)));
}

} // namespace

template <typename Change>
BudgetStep<Change>::BudgetStep(BudgetModel* budget, Change change)
    : itsBudget(budget), itsChange(std::move(change)), itsRedoPending(!Change::madeBeforePush)
{
    setText(itsChange.text());
}

template <typename Change>
void BudgetStep<Change>::undo()
{
    if (!itsChange.undoFinds(*itsBudget) || !itsChange.undo(*itsBudget))
        setObsolete(true);
}

template <typename Change>
void BudgetStep<Change>::redo()
{
    if (!itsRedoPending) {
        itsRedoPending = true;
        return;
    }
    if (!itsChange.redoFinds(*itsBudget) || !itsChange.redo(*itsBudget))
        setObsolete(true);
}

template <typename Change>
bool BudgetStep<Change>::undoFindsEntry() const
{
    return itsChange.undoFinds(*itsBudget);
}

template <typename Change>
bool BudgetStep<Change>::redoFindsEntry() const
{
    return itsChange.redoFinds(*itsBudget);
}

template <typename Entry>
QString EntryEdit<Entry>::text() const
{
    return entryText(CommandBodies<Entry>::editText, after);
}

namespace {

// An edit made, or taken back; an account's by difference.
template <typename Entry>
bool editEntry(BudgetModel& budget, const Entry& before, const Entry& after, bool back)
{
    if constexpr (std::is_same_v<Entry, Savings>)
        return budget.shiftAccounts({{before, after}}, back) > 0;
    else
        return budget.replace(back ? before : after);
}

} // namespace

template <typename Entry>
bool EntryEdit<Entry>::undo(BudgetModel& budget)
{
    return editEntry(budget, before, after, true);
}

template <typename Entry>
bool EntryEdit<Entry>::redo(BudgetModel& budget)
{
    return editEntry(budget, before, after, false);
}

template <typename Entry>
bool EntryEdit<Entry>::undoFinds(const BudgetModel& budget) const
{
    return budget.codeOf<Entry>(before.getIdentity()) > 0;
}

template <typename Recorded>
QString AccountMove<Recorded>::text() const
{
    const char* text = std::is_same_v<Recorded, Expense> ? QT_TRANSLATE_NOOP("EntryCommand", "Save Money to \"%1\"")
                                                         : QT_TRANSLATE_NOOP("EntryCommand", "Get Money from \"%1\"");
    return entryText(text, move.after);
}

template <typename Recorded>
AccountMove<Recorded> AccountMove<Recorded>::ask(const Savings& account, Asked asked)
{
    // Named and found by the account until the move is made; the entry it
    // records is none yet (identity 0).
    Recorded none = [&] {
        if constexpr (std::is_same_v<Recorded, Expense>)
            return Expense("", 0.0, LOW, 0.0, asked.date, "", -1);
        else
            return Income("", 0.0, false, 0.0f, asked.date, SALARY, 0.0f, "", -1);
    }();
    return AccountMove{std::move(asked), {account, account, std::move(none)}};
}

template <typename Recorded>
bool AccountMove<Recorded>::undo(BudgetModel& budget)
{
    if (std::optional<Recorded> taken = budget.take<Recorded>(move.recorded.getIdentity()))
        move.recorded = std::move(*taken);
    return budget.shiftAccounts({{move.before, move.after}}, true) > 0;
}

template <typename Recorded>
bool AccountMove<Recorded>::redo(BudgetModel& budget)
{
    if (asked) {
        const Asked a = std::move(*asked);
        asked.reset();
        // The account's code as the road read it, a moment ago.
        const int code = move.before.getIDCode();
        std::optional<BudgetModel::MoneyMove<Recorded>> done;
        if constexpr (std::is_same_v<Recorded, Expense>)
            done = budget.saveMoney(code, a.amount, a.lAmount, a.whole, a.date, a.additionalInfo, a.tabIndex);
        else
            done = budget.getMoney(code, a.amount, a.lAmount, a.whole, a.date);
        if (!done)
            return false;
        move = std::move(*done);
        return true;
    }
    const bool found = budget.shiftAccounts({{move.before, move.after}}, false) > 0;
    budget.putBack(move.recorded);
    return found;
}

template <typename Recorded>
bool AccountMove<Recorded>::undoFinds(const BudgetModel& budget) const
{
    return redoFinds(budget) && budget.codeOf<Recorded>(move.recorded.getIdentity()) > 0;
}

template <typename Recorded>
bool AccountMove<Recorded>::redoFinds(const BudgetModel& budget) const
{
    if (asked)
        return true;   // the move's door says whether it finds the account
    return budget.codeOf<Savings>(move.before.getIdentity()) > 0;
}

QString InterestCredit::text() const
{
    if (credits.size() == 1)
        return entryText(QT_TRANSLATE_NOOP("EntryCommand", "Credit Interest to \"%1\""), credits.front().after);
    return QCoreApplication::translate("EntryCommand", "Credit Interest to %1 Accounts").arg(credits.size());
}

bool InterestCredit::undo(BudgetModel& budget)
{
    return budget.shiftAccounts(credits, true) > 0;
}

bool InterestCredit::redo(BudgetModel& budget)
{
    return budget.shiftAccounts(credits, false) > 0;
}

bool InterestCredit::undoFinds(const BudgetModel& budget) const
{
    return std::any_of(credits.begin(), credits.end(), [&budget](const SavingsChange& credit) {
        return budget.codeOf<Savings>(credit.after.getIdentity()) > 0;
    });
}

template class BudgetStep<EntryEdit<Income>>;
template class BudgetStep<EntryEdit<Expense>>;
template class BudgetStep<EntryEdit<Debt>>;
template class BudgetStep<EntryEdit<Savings>>;
template class BudgetStep<EntryEdit<Items>>;
template class BudgetStep<EntryEdit<Reminder>>;
template struct AccountMove<Expense>;
template struct AccountMove<Income>;
template class BudgetStep<AccountMove<Expense>>;
template class BudgetStep<AccountMove<Income>>;
template class BudgetStep<InterestCredit>;

// ---- Delete commands from stored entries ----
// The copy takes the entry's amount in its own form (heldAmounts); an
// income has no APR, a debt always has one, a reminder comes back HIGH.

namespace {

template <typename Command>
QUndoCommand* named(Command* command, EntryVerb verb)
{
    command->nameAs(verb);
    return command;
}

} // namespace

QUndoCommand* deletionOf(MainBudget* mb, const Income& e, int tabIndex, EntryVerb verb)
{
    const HeldAmounts held = heldAmounts(e);
    return named(new DeleteIncomeCommand(mb, e.getName(), held.amount, held.lAmount, false, 0.0f,
                                         e.getReceivedDate(), e.getNature(), e.getTax(),
                                         e.getAdditionalInfo(), tabIndex, e.getIDCode()),
                 verb);
}

QUndoCommand* deletionOf(MainBudget* mb, const Debt& e, int tabIndex, EntryVerb verb)
{
    const HeldAmounts held = heldAmounts(e);
    return named(new DeleteDebtCommand(mb, e.getName(), held.amount, held.lAmount, true,
                                       e.getAPR(), e.getPriorityLevel(), e.getDueDate(),
                                       e.getAdditionalInfo(), e.getNumberOfMonths(), tabIndex,
                                       e.getIDCode()),
                 verb);
}

QUndoCommand* deletionOf(MainBudget* mb, const Expense& e, int tabIndex, EntryVerb verb)
{
    const HeldAmounts held = heldAmounts(e);
    return named(new DeleteExpenseCommand(mb, e.getName(), held.amount, held.lAmount,
                                          e.getPriorityLevel(), e.getPenalty(), e.getDueDate(),
                                          e.getAdditionalInfo(), tabIndex, e.getIDCode()),
                 verb);
}

QUndoCommand* deletionOf(MainBudget* mb, const Savings& e, int, EntryVerb verb)
{
    const HeldAmounts held = heldAmounts(e);
    return named(new DeleteSavingsCommand(mb, e.getName(), held.amount, held.lAmount, e.getAPR(),
                                          e.getNature(), e.getDate(), e.getDescription(),
                                          e.getIDCode()),
                 verb);
}

QUndoCommand* deletionOf(MainBudget* mb, const Items& e, int, EntryVerb verb)
{
    return named(new DeleteItemCommand(mb, e.getName(), e.getPrice(), e.getNumber(),
                                       e.getItemID(), e.getIDCode()),
                 verb);
}

QUndoCommand* deletionOf(MainBudget* mb, const Reminder& e, int, EntryVerb verb)
{
    return named(new DeleteReminderCommand(mb, e.getDueDate(), e.getSubject(), e.getMessage(),
                                           HIGH, e.getIDCode()),
                 verb);
}

// ---- The undo stack ----

EntryUndoStack::EntryUndoStack(QObject* parent)
    : QUndoStack(parent)
{
    connect(this, &QUndoStack::indexChanged, this, &EntryUndoStack::dropLostCommands);
}

EntryUndoStack::~EntryUndoStack()
{
    // The base's destructor clears the stack, which moves its index: this
    // part of the object is gone by then and must not hear it.
    disconnect(this, &QUndoStack::indexChanged, this, &EntryUndoStack::dropLostCommands);
}

void EntryUndoStack::dropLostCommands()
{
    if (itsDropping)
        return;   // the stack moving under the loop below
    QScopedValueRollback<bool> dropping(itsDropping, true);

    const auto lost = [this](int at, bool undoing) {
        // The stack hands its commands out read-only; they are ours.
        auto* step = const_cast<QUndoCommand*>(command(at));
        auto* entryCommand = dynamic_cast<EntryCommand*>(step);
        if (!entryCommand || (undoing ? entryCommand->undoFindsEntry() : entryCommand->redoFindsEntry()))
            return false;
        step->setObsolete(true);
        return true;
    };
    bool droppedRedo = false;
    for (;;) {
        const int at = index();
        if (at > 0 && lost(at - 1, true)) {
            undo();
        } else if (at < count() && lost(at, false)) {
            redo();
            droppedRedo = true;
        } else {
            break;
        }
    }
    // Dropping a command ahead of the index leaves the index where it was,
    // and the stack tells the Redo action only of index moves.
    if (droppedRedo)
        emit canRedoChanged(canRedo());
}
