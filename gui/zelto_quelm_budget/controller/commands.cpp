#include "commands.h"

#include <QCoreApplication>
#include <QMutexLocker>

#include <algorithm>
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
    return entryCopy<Savings>(parent, IDCode, std::move(name), amount, lAmount, APR, nature, date,
                              std::move(description));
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

namespace {

// Each list of the import in turn, with its counterpart in another.
template <typename Act>
void eachList(BudgetLists& lists, BudgetLists& others, Act act)
{
    act(lists.iList, others.iList);
    act(lists.dList, others.dList);
    act(lists.eList, others.eList);
    act(lists.sList, others.sList);
    act(lists.itList, others.itList);
    act(lists.rList, others.rList);
}

} // namespace

StatementImportCommand::StatementImportCommand(BudgetModel* budget, BudgetLists additions, const QString& text)
    : itsBudget(budget), itsAdditions(std::move(additions))
{
    setText(text);
    BudgetLists none;
    eachList(itsAdditions, none, [this](auto& list, auto&) {
        for (auto& e : list)
            e.setIdentity(itsBudget->newIdentity());
    });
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

void StatementImportCommand::redo()
{
    itsBudget->addEntries(itsAdditions);
}

template <typename Entry>
struct CommandBodies;

// Per kind: the four MainBudget bodies its commands call, each a step on the
// budget alone.
template <>
struct CommandBodies<Income>
{
    static std::string label(const Income& e) { return e.getName(); }
    // By EntryVerb: Add, Delete, Paste, Cut.
    static constexpr const char* texts[] = {
        QT_TRANSLATE_NOOP("EntryCommand", "Add Income \"%1\""),
        QT_TRANSLATE_NOOP("EntryCommand", "Delete Income \"%1\""),
        QT_TRANSLATE_NOOP("EntryCommand", "Paste Income \"%1\""),
        QT_TRANSLATE_NOOP("EntryCommand", "Cut Income \"%1\""),
    };
    static constexpr const char* editText = QT_TRANSLATE_NOOP("EntryCommand", "Edit Income \"%1\"");
    static constexpr auto reAdd = &MainBudget::reAddIncome;
    static constexpr auto undoAdd = &MainBudget::undoAddIncome;
    static constexpr auto reDelete = &MainBudget::reDeleteIncome;
    static constexpr auto undoDelete = &MainBudget::undoDeleteIncome;
};

template <>
struct CommandBodies<Expense>
{
    static std::string label(const Expense& e) { return e.getName(); }
    // By EntryVerb: Add, Delete, Paste, Cut.
    static constexpr const char* texts[] = {
        QT_TRANSLATE_NOOP("EntryCommand", "Add Expense \"%1\""),
        QT_TRANSLATE_NOOP("EntryCommand", "Delete Expense \"%1\""),
        QT_TRANSLATE_NOOP("EntryCommand", "Paste Expense \"%1\""),
        QT_TRANSLATE_NOOP("EntryCommand", "Cut Expense \"%1\""),
    };
    static constexpr const char* editText = QT_TRANSLATE_NOOP("EntryCommand", "Edit Expense \"%1\"");
    static constexpr auto reAdd = &MainBudget::reAddExpense;
    static constexpr auto undoAdd = &MainBudget::undoAddExpense;
    static constexpr auto reDelete = &MainBudget::reDeleteExpense;
    static constexpr auto undoDelete = &MainBudget::undoDeleteExpense;
};

template <>
struct CommandBodies<Debt>
{
    static std::string label(const Debt& e) { return e.getName(); }
    // By EntryVerb: Add, Delete, Paste, Cut.
    static constexpr const char* texts[] = {
        QT_TRANSLATE_NOOP("EntryCommand", "Add Debt \"%1\""),
        QT_TRANSLATE_NOOP("EntryCommand", "Delete Debt \"%1\""),
        QT_TRANSLATE_NOOP("EntryCommand", "Paste Debt \"%1\""),
        QT_TRANSLATE_NOOP("EntryCommand", "Cut Debt \"%1\""),
    };
    static constexpr const char* editText = QT_TRANSLATE_NOOP("EntryCommand", "Edit Debt \"%1\"");
    static constexpr auto reAdd = &MainBudget::reAddDebt;
    static constexpr auto undoAdd = &MainBudget::undoAddDebt;
    static constexpr auto reDelete = &MainBudget::reDeleteDebt;
    static constexpr auto undoDelete = &MainBudget::undoDeleteDebt;
};

template <>
struct CommandBodies<Savings>
{
    static std::string label(const Savings& e) { return e.getName(); }
    // By EntryVerb: Add, Delete, Paste, Cut.
    static constexpr const char* texts[] = {
        QT_TRANSLATE_NOOP("EntryCommand", "Add Savings \"%1\""),
        QT_TRANSLATE_NOOP("EntryCommand", "Delete Savings \"%1\""),
        QT_TRANSLATE_NOOP("EntryCommand", "Paste Savings \"%1\""),
        QT_TRANSLATE_NOOP("EntryCommand", "Cut Savings \"%1\""),
    };
    static constexpr const char* editText = QT_TRANSLATE_NOOP("EntryCommand", "Edit Savings \"%1\"");
    static constexpr auto reAdd = &MainBudget::reAddSavings;
    static constexpr auto undoAdd = &MainBudget::undoAddSavings;
    static constexpr auto reDelete = &MainBudget::reDeleteSavings;
    static constexpr auto undoDelete = &MainBudget::undoDeleteSavings;
};

template <>
struct CommandBodies<Items>
{
    static std::string label(const Items& e) { return e.getName(); }
    // By EntryVerb: Add, Delete, Paste, Cut.
    static constexpr const char* texts[] = {
        QT_TRANSLATE_NOOP("EntryCommand", "Add Item \"%1\""),
        QT_TRANSLATE_NOOP("EntryCommand", "Delete Item \"%1\""),
        QT_TRANSLATE_NOOP("EntryCommand", "Paste Item \"%1\""),
        QT_TRANSLATE_NOOP("EntryCommand", "Cut Item \"%1\""),
    };
    static constexpr const char* editText = QT_TRANSLATE_NOOP("EntryCommand", "Edit Item \"%1\"");
    static constexpr auto reAdd = &MainBudget::reAddItem;
    static constexpr auto undoAdd = &MainBudget::undoAddItem;
    static constexpr auto reDelete = &MainBudget::reDeleteItem;
    static constexpr auto undoDelete = &MainBudget::undoDeleteItem;
};

template <>
struct CommandBodies<Reminder>
{
    static std::string label(const Reminder& e) { return e.getSubject(); }
    // By EntryVerb: Add, Delete, Paste, Cut.
    static constexpr const char* texts[] = {
        QT_TRANSLATE_NOOP("EntryCommand", "Add Reminder \"%1\""),
        QT_TRANSLATE_NOOP("EntryCommand", "Delete Reminder \"%1\""),
        QT_TRANSLATE_NOOP("EntryCommand", "Paste Reminder \"%1\""),
        QT_TRANSLATE_NOOP("EntryCommand", "Cut Reminder \"%1\""),
    };
    static constexpr const char* editText = QT_TRANSLATE_NOOP("EntryCommand", "Edit Reminder \"%1\"");
    static constexpr auto reAdd = &MainBudget::reAddReminder;
    static constexpr auto undoAdd = &MainBudget::undoAddReminder;
    static constexpr auto reDelete = &MainBudget::reDeleteReminder;
    static constexpr auto undoDelete = &MainBudget::undoDeleteReminder;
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
template <typename Entry, EntryStep Step>
EntryCommandOf<Entry, Step>::EntryCommandOf(MainBudget* mb, CommandCopy<Entry> copy)
    : EntryCommand(copy.parent), itsMb(mb), itsEntry(std::move(copy.entry))
{
    if constexpr (Step == EntryStep::Add) {
        itsEntry->setIdentity(mb->newEntryIdentity());
    } else {
        identifyByCode(mb->model(), *itsEntry);
    }
    nameAs(Step == EntryStep::Add ? EntryVerb::Add : EntryVerb::Delete);
}

template <typename Entry, EntryStep Step>
void EntryCommandOf<Entry, Step>::nameAs(EntryVerb verb)
{
    const char* text = CommandBodies<Entry>::texts[static_cast<int>(verb)];
    setText(QCoreApplication::translate("EntryCommand", text)
                .arg(shortLabel(CommandBodies<Entry>::label(*itsEntry))));
}

template <typename Entry, EntryStep Step>
void EntryCommandOf<Entry, Step>::undo()
{
    // Only reached for a lost entry if the stack was not tidied since.
    if (!undoFindsEntry()) {
        setObsolete(true);
        return;
    }
    if constexpr (Step == EntryStep::Add)
        (itsMb->*CommandBodies<Entry>::undoAdd)(itsEntry.get());
    else
        (itsMb->*CommandBodies<Entry>::undoDelete)(itsEntry.get());
}

// A delete whose row named no entry finds nothing on its push and leaves
// the stack at once.
template <typename Entry, EntryStep Step>
void EntryCommandOf<Entry, Step>::redo()
{
    if (!redoFindsEntry()) {
        setObsolete(true);
        return;
    }
    if constexpr (Step == EntryStep::Add)
        (itsMb->*CommandBodies<Entry>::reAdd)(itsEntry.get());
    else
        (itsMb->*CommandBodies<Entry>::reDelete)(itsEntry.get());
}

// An undone delete and a redone add put their copy back: nothing to find.
template <typename Entry, EntryStep Step>
bool EntryCommandOf<Entry, Step>::undoFindsEntry() const
{
    return Step == EntryStep::Delete || listHoldsEntry();
}

template <typename Entry, EntryStep Step>
bool EntryCommandOf<Entry, Step>::redoFindsEntry() const
{
    return Step == EntryStep::Add || listHoldsEntry();
}

template <typename Entry, EntryStep Step>
bool EntryCommandOf<Entry, Step>::listHoldsEntry() const
{
    return itsMb->model().codeOf<Entry>(itsEntry->getIdentity()) > 0;
}

template class EntryCommandOf<Income, EntryStep::Add>;
template class EntryCommandOf<Income, EntryStep::Delete>;
template class EntryCommandOf<Expense, EntryStep::Add>;
template class EntryCommandOf<Expense, EntryStep::Delete>;
template class EntryCommandOf<Debt, EntryStep::Add>;
template class EntryCommandOf<Debt, EntryStep::Delete>;
template class EntryCommandOf<Savings, EntryStep::Add>;
template class EntryCommandOf<Savings, EntryStep::Delete>;
template class EntryCommandOf<Items, EntryStep::Add>;
template class EntryCommandOf<Items, EntryStep::Delete>;
template class EntryCommandOf<Reminder, EntryStep::Add>;
template class EntryCommandOf<Reminder, EntryStep::Delete>;

// ---- Edits and money moves ----

namespace {

template <typename Entry>
QString entryText(const char* text, const Entry& entry)
{
    return QCoreApplication::translate("EntryCommand", text).arg(shortLabel(CommandBodies<Entry>::label(entry)));
}

} // namespace

template <typename Entry>
EditCommandOf<Entry>::EditCommandOf(BudgetModel* budget, Entry before, Entry after)
    : itsBudget(budget), itsBefore(std::move(before)), itsAfter(std::move(after))
{
    setText(entryText(CommandBodies<Entry>::editText, itsAfter));
}

template <typename Entry>
void EditCommandOf<Entry>::undo()
{
    if (!itsBudget->replace(itsBefore))
        setObsolete(true);
}

template <typename Entry>
void EditCommandOf<Entry>::redo()
{
    if (!itsBudget->replace(itsAfter))
        setObsolete(true);
}

template <typename Entry>
bool EditCommandOf<Entry>::undoFindsEntry() const
{
    return itsBudget->codeOf<Entry>(itsBefore.getIdentity()) > 0;
}

template <typename Entry>
bool EditCommandOf<Entry>::redoFindsEntry() const
{
    return undoFindsEntry();
}

template class EditCommandOf<Income>;
template class EditCommandOf<Expense>;
template class EditCommandOf<Debt>;
template class EditCommandOf<Savings>;
template class EditCommandOf<Items>;
template class EditCommandOf<Reminder>;

template <typename Recorded>
MoneyMoveCommand<Recorded>::MoneyMoveCommand(BudgetModel* budget, BudgetModel::MoneyMove<Recorded> move)
    : itsBudget(budget), itsMove(std::move(move))
{
    const char* text = std::is_same_v<Recorded, Expense> ? QT_TRANSLATE_NOOP("EntryCommand", "Save Money to \"%1\"")
                                                         : QT_TRANSLATE_NOOP("EntryCommand", "Get Money from \"%1\"");
    setText(entryText(text, itsMove.after));
}

template <typename Recorded>
void MoneyMoveCommand<Recorded>::undo()
{
    if (!undoFindsEntry()) {
        setObsolete(true);
        return;
    }
    if (std::optional<Recorded> taken = itsBudget->take<Recorded>(itsMove.recorded.getIdentity()))
        itsMove.recorded = std::move(*taken);
    itsBudget->replace(itsMove.before);
}

// Pushed once the move is made: the first redo has nothing left to do.
template <typename Recorded>
void MoneyMoveCommand<Recorded>::redo()
{
    if (itsFirstRedo) {
        itsFirstRedo = false;
        return;
    }
    if (!redoFindsEntry()) {
        setObsolete(true);
        return;
    }
    itsBudget->replace(itsMove.after);
    itsBudget->putBack(itsMove.recorded);
}

template <typename Recorded>
bool MoneyMoveCommand<Recorded>::undoFindsEntry() const
{
    return itsBudget->codeOf<Savings>(itsMove.before.getIdentity()) > 0
           && itsBudget->codeOf<Recorded>(itsMove.recorded.getIdentity()) > 0;
}

template <typename Recorded>
bool MoneyMoveCommand<Recorded>::redoFindsEntry() const
{
    return itsBudget->codeOf<Savings>(itsMove.before.getIdentity()) > 0;
}

template class MoneyMoveCommand<Expense>;
template class MoneyMoveCommand<Income>;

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
