/*
 * Keeps the budget's six entry lists and their ledger, and wraps each change to them: add,
 * put-back, take, replace, money move, bulk add or take, and account shift. Each change first
 * waits for any background copy, edits the lists, and only then emits its signals. Savings and
 * reminders are also touched by a worker, so each change to them is made under itsLock; the other
 * lists stay unlocked and are held still only by that wait. Each entry is given an identity that
 * survives renumbering, while its code is its 1-based position. Incomes, debts and expenses are
 * also placed on their month's tab and counted into per-kind month totals, which monthTotal and
 * months read back.
 */
#include "budget_model.h"

#include <unordered_map>
#include <unordered_set>

#include <QMutexLocker>

#include <future>

#include <algorithm>
#include <utility>

#include "entry_lists.h"

namespace {

// Per kind: the library's add, re-insert and delete, and whether the list
// is shared with a worker (then every step on it holds the list lock).
template <typename Entry>
struct KindSteps;

// Each kind hands the library's plain and L adders, with the entry's fields, to inStoredForm. The
// putBack variants also pass the code at which the entry returns, and the entry then sits at
// list[code - 1].
template <>
struct KindSteps<Income>
{
    static constexpr bool shared = false;
    static void add(IncomeList& list, const Income& e)
    {
        inStoredForm(e, addLIncome, addIncome, false, 0.0f, e.getReceivedDate(), e.getNature(), e.getTax(),
                     e.getAdditionalInfo(), e.getTabIndex(), list);
    }
    static void putBack(IncomeList& list, const Income& e, int code)
    {
        inStoredForm(e, addLIncomeAgain, addIncomeAgain, false, 0.0f, e.getReceivedDate(), e.getNature(),
                     e.getTax(), e.getAdditionalInfo(), e.getTabIndex(), code, list);
    }
    // remove points at the library's delete, which take calls as remove(list, code) with the
    // 1-based code.
    static constexpr auto remove = &deleteIncome;
};

template <>
struct KindSteps<Debt>
{
    static constexpr bool shared = false;
    static void add(DebtList& list, const Debt& e)
    {
        inStoredForm(e, addLDebt, addDebt, true, e.getAPR(), e.getPriorityLevel(), e.getDueDate(),
                     e.getAdditionalInfo(), e.getNumberOfMonths(), e.getTabIndex(), list);
    }
    static void putBack(DebtList& list, const Debt& e, int code)
    {
        inStoredForm(e, addLDebtAgain, addDebtAgain, true, e.getAPR(), e.getPriorityLevel(), e.getDueDate(),
                     e.getAdditionalInfo(), e.getNumberOfMonths(), e.getTabIndex(), code, list);
    }
    static constexpr auto remove = &deleteDebt;
};

template <>
struct KindSteps<Expense>
{
    static constexpr bool shared = false;
    static void add(ExpenseList& list, const Expense& e)
    {
        inStoredForm(e, addLExpense, addExpense, e.getPriorityLevel(), e.getPenalty(), e.getDueDate(),
                     e.getAdditionalInfo(), e.getTabIndex(), list);
    }
    static void putBack(ExpenseList& list, const Expense& e, int code)
    {
        inStoredForm(e, addLExpenseAgain, addExpenseAgain, e.getPriorityLevel(), e.getPenalty(),
                     e.getDueDate(), e.getAdditionalInfo(), e.getTabIndex(), code, list);
    }
    static constexpr auto remove = &deleteExpense;
};

template <>
struct KindSteps<Savings>
{
    // Savings are shared with the worker, so StepLock holds itsLock for every templated step on
    // this kind.
    static constexpr bool shared = true;
    static void add(SavingsList& list, const Savings& e)
    {
        inStoredForm(e, addLSavings, addSavings, e.getAPR(), e.getNature(), e.getDate(), e.getDescription(),
                     list);
        // The library adder takes no opened date, so it is copied onto the appended account
        // afterwards.
        list.back().setOpened(e.getOpened());
    }
    static void putBack(SavingsList& list, const Savings& e, int code)
    {
        inStoredForm(e, addLSavingsAgain, addSavingsAgain, e.getAPR(), e.getNature(), e.getDate(),
                     e.getDescription(), code, list);
        // The account comes back at position code, so its opened date is set on list[code - 1].
        list[static_cast<std::size_t>(code - 1)].setOpened(e.getOpened());
    }
    static constexpr auto remove = &deleteSavings;
};

template <>
struct KindSteps<Items>
{
    static constexpr bool shared = false;
    static void add(ItemList& list, const Items& e)
    {
        // Items go straight to the library by name, price, number and item id, without
        // inStoredForm.
        addItem(e.getName(), e.getPrice(), e.getNumber(), e.getItemID(), list);
    }
    static void putBack(ItemList& list, const Items& e, int code)
    {
        addItemAgain(e.getName(), e.getPrice(), e.getNumber(), e.getItemID(), code, list);
    }
    static constexpr auto remove = &deleteItem;
};

// A reminder always comes back with priority HIGH.
template <>
struct KindSteps<Reminder>
{
    static constexpr bool shared = true;
    static void add(ReminderList& list, const Reminder& e)
    {
        addReminder(e.getDueDate(), e.getSubject(), e.getMessage(), HIGH, list);
    }
    static void putBack(ReminderList& list, const Reminder& e, int code)
    {
        addReminderAgain(e.getDueDate(), e.getSubject(), e.getMessage(), HIGH, code, list);
    }
    static constexpr auto remove = &deleteReminder;
};

// Holds the list lock for the lists the workers share, and for no other.
template <typename Entry>
struct StepLock
{
    // QMutexLocker given a null mutex does nothing, so unshared kinds lock nothing; shared is
    // fixed at compile time per kind.
    explicit StepLock(ListLock& lock) : itsLocker(KindSteps<Entry>::shared ? &lock : nullptr) {}
    QMutexLocker<ListLock> itsLocker;
};

// Numbers only entries still at identity 0, counting on from lastIdentity. With lastIdentity 7 and
// two such entries, they get 8 and 9, and lastIdentity ends at 9.
template <typename List>
void identifyAll(List& list, unsigned long long& lastIdentity)
{
    for (auto& entry : list) {
        if (entry.getIdentity() == 0)
            entry.setIdentity(++lastIdentity);
    }
}

// Incomes are dated by receipt. This plain overload wins over the template, through which the
// other month kinds use their due date.
Date dateOf(const Income& e) { return e.getReceivedDate(); }
template <typename Entry>
Date dateOf(const Entry& e) { return e.getDueDate(); }

// Only incomes, debts and expenses have month tabs and month totals; place and count do nothing
// for the other kinds.
template <typename Entry>
constexpr bool hasMonth = KindOf<Entry>::kind == EntryKind::Income || KindOf<Entry>::kind == EntryKind::Debt
                          || KindOf<Entry>::kind == EntryKind::Expense;

// monthKey packs month and year into one key; months() reads the year back from the high 32 bits
// and the month from the low 32.
template <typename Entry>
std::uint64_t monthOf(const Entry& entry)
{
    const Date date = dateOf(entry);
    return monthKey(date.getMonth(), date.getYear());
}

// The position of the entry's month's tab; -1 when its month has none.
template <typename Entry>
int tabOfEntry(const Entry& entry, const MonthTabs& tabs)
{
    const auto found = tabs.find(monthOf(entry));
    return found != tabs.end() ? found->second : -1;
}

} // namespace

BudgetModel::BudgetModel(QObject* parent) : QObject(parent) {}

// The task started by copyInBackground captures this, so the model must outlive it.
BudgetModel::~BudgetModel()
{
    awaitCopy();   // the copy reads the lists
}

// Returns a future holding a snapshot of every list and the ledger. Waiting for an earlier copy
// first keeps that copy's shared future from being dropped while it runs. The size test counts
// entries only, not ledger records.
std::future<std::shared_ptr<BudgetLists>> BudgetModel::copyInBackground()
{
    awaitCopy();
    const std::size_t entries = itsLists.iList.size() + itsLists.dList.size() + itsLists.eList.size()
                                + itsLists.sList.size() + itsLists.itList.size() + itsLists.rList.size();
    // The unshared lists are read without the lock because each changing method in this file waits
    // for the copy first. Savings and reminders, which the worker also touches, are read under
    // itsLock.
    const auto copyLists = [this] {
        auto copy = std::make_shared<BudgetLists>();
        copy->iList = itsLists.iList;
        copy->dList = itsLists.dList;
        copy->eList = itsLists.eList;
        copy->itList = itsLists.itList;
        copy->ledger = itsLists.ledger;
        QMutexLocker locker(&itsLock);
        copy->sList = itsLists.sList;
        copy->rList = itsLists.rList;
        return copy;
    };
    // A small budget copies faster than a thread starts.
    if (entries < backgroundCopyEntries) {
        // Below the threshold the copy runs on this thread, and the future comes back already
        // holding it.
        std::promise<std::shared_ptr<BudgetLists>> now;
        now.set_value(copyLists());
        return now.get_future();
    }
    // done marks the end of the background task for awaitCopy; itsCopying is set before the task
    // starts, so any later wait sees it.
    auto done = std::make_shared<std::promise<void>>();
    itsCopying = done->get_future().share();
    // The std::async future goes to the caller, and its destructor blocks until the task ends;
    // awaitCopy waits on done instead.
    return std::async(std::launch::async, [copyLists, done] {
        // Told done whatever happens, so no door waits for ever.
        struct Done
        {
            std::promise<void>& promise;
            // A destructor runs even when copyLists throws, for example on a failed allocation, so
            // done is set either way.
            ~Done() { promise.set_value(); }
        } told{*done};
        return copyLists();
    });
}

// Returns at once when no background copy is pending; otherwise it waits and clears itsCopying, so
// the next call returns at once. The void promise only ever gets a value, so this wait never
// rethrows.
void BudgetModel::awaitCopy()
{
    if (!itsCopying.valid())
        return;
    itsCopying.wait();
    itsCopying = {};
}

// The templated steps reach each kind's list through these specializations.
template <> IncomeList& BudgetModel::listOf<Income>() { return itsLists.iList; }
template <> DebtList& BudgetModel::listOf<Debt>() { return itsLists.dList; }
template <> ExpenseList& BudgetModel::listOf<Expense>() { return itsLists.eList; }
template <> SavingsList& BudgetModel::listOf<Savings>() { return itsLists.sList; }
template <> ItemList& BudgetModel::listOf<Items>() { return itsLists.itList; }
template <> ReminderList& BudgetModel::listOf<Reminder>() { return itsLists.rList; }

// A read-only reference to the live list; no lock is taken here, and later changes to the list
// show through it.
template <typename Entry>
const std::vector<Entry>& BudgetModel::entries() const
{
    return const_cast<BudgetModel*>(this)->listOf<Entry>();
}

// Identities are handed out in a fixed order: incomes, debts, expenses and items, then savings and
// reminders under the lock.
void BudgetModel::identifyNewEntries()
{
    awaitCopy();
    identifyAll(itsLists.iList, itsLastIdentity);
    identifyAll(itsLists.dList, itsLastIdentity);
    identifyAll(itsLists.eList, itsLastIdentity);
    identifyAll(itsLists.itList, itsLastIdentity);
    QMutexLocker locker(&itsLock);
    identifyAll(itsLists.sList, itsLastIdentity);
    identifyAll(itsLists.rList, itsLastIdentity);
}

// Does nothing until placeInMonths has supplied the tabs. After that, a month kind's entry gets
// its tab position, or -1 when its month has no tab.
template <typename Entry>
void BudgetModel::place(Entry& entry) const
{
    if constexpr (hasMonth<Entry>) {
        if (itsTabsKnown)
            entry.setTabIndex(tabOfEntry(entry, itsTabs));
    }
}

// Adds (sign 1) or removes (sign -1) one entry in its kind's month total. A removal must see the
// entry exactly as it was counted, with the same month and amount, or the totals drift; this is
// why replace counts out before it overwrites.
template <typename Entry>
void BudgetModel::count(const Entry& entry, int sign) const
{
    if constexpr (hasMonth<Entry>) {
        // itsMonthTotals is indexed by the EntryKind value, and a month's slot is created on first
        // use.
        KeptMonth& month = itsMonthTotals[static_cast<std::size_t>(KindOf<Entry>::kind)][monthOf(entry)];
        month.entries += sign;
        // wholeEntries counts the entries stored in whole form, with amount type "long".
        month.wholeEntries += entry.getAmountType() == "long" ? sign : 0;
        const Money net = entryNet(entry);
        // An entry without a figure leaves the sum alone; one such entry is enough for monthTotal
        // to report no figure for its month.
        if (!net.hasFigure()) {
            month.withoutFigure += sign;
            return;
        }
        if (sign > 0)
            month.sum += net;
        else
            month.sum -= net;
        // Past 64-bit cents there is no figure to take away from: the month
        // is summed afresh when it is read.
        if (!month.sum.hasFigure())
            month.lost = true;
    }
}

// Rebuilds every kept month from the three month lists. Const readers call it while itsTotalsStale
// is set, and replaceBudget calls it after swapping the lists.
void BudgetModel::countAll() const
{
    for (KeptMonths& months : itsMonthTotals)
        months.clear();
    for (const Income& e : itsLists.iList)
        count(e, 1);
    for (const Debt& e : itsLists.dList)
        count(e, 1);
    for (const Expense& e : itsLists.eList)
        count(e, 1);
    itsTotalsStale = false;
}

// The 1-based code of the entry with this identity, or 0 when no entry has it; shared kinds are
// searched under the lock.
template <typename Entry>
int BudgetModel::codeOf(unsigned long long identity) const
{
    StepLock<Entry> lock(itsLock);
    return codeOfIdentity(entries<Entry>(), identity);
}

// Appends e through the library, keeps its identity or draws a new one, places and counts it, and
// returns its code. The signals go out after the lock scope closes, so connected slots run without
// itsLock held.
template <typename Entry>
int BudgetModel::add(const Entry& e)
{
    awaitCopy();
    int code = 0;
    {
        StepLock<Entry> lock(itsLock);
        auto& list = listOf<Entry>();
        KindSteps<Entry>::add(list, e);
        code = lastCode(list);
        list.back().setIdentity(e.getIdentity() != 0 ? e.getIdentity() : newIdentity());
        place(list.back());
        count(list.back(), 1);
    }
    const Telling telling(itsTelling);
    emit entryInserted(KindOf<Entry>::kind, code);
    emit changed();
    return code;
}

// Returns an entry to the list: insertionCode turns e's old code into the code it is given, and
// the entry then lives at list[code - 1].
template <typename Entry>
int BudgetModel::putBack(const Entry& e)
{
    awaitCopy();
    int code = 0;
    {
        StepLock<Entry> lock(itsLock);
        auto& list = listOf<Entry>();
        code = insertionCode(list, e.getIDCode());
        KindSteps<Entry>::putBack(list, e, code);
        Entry& back = list[static_cast<std::size_t>(code - 1)];
        back.setIdentity(e.getIdentity() != 0 ? e.getIdentity() : newIdentity());
        place(back);
        count(back, 1);
    }
    const Telling telling(itsTelling);
    emit entryInserted(KindOf<Entry>::kind, code);
    emit changed();
    return code;
}

// Removes the entry with this identity and returns a copy of it; an unknown identity returns
// nullopt and emits nothing. The copy is taken before the delete and is what gets counted out,
// since the slot is gone by then.
template <typename Entry>
std::optional<Entry> BudgetModel::take(unsigned long long identity)
{
    awaitCopy();
    std::optional<Entry> former;
    int code = 0;
    {
        StepLock<Entry> lock(itsLock);
        auto& list = listOf<Entry>();
        code = codeOfIdentity(list, identity);
        if (code == 0)
            return std::nullopt;
        former = list[static_cast<std::size_t>(code - 1)];
        KindSteps<Entry>::remove(list, code);
        count(*former, -1);
    }
    const Telling telling(itsTelling);
    emit entryRemoved(KindOf<Entry>::kind, code, entryTotal(*former));
    emit changed();
    return former;
}

// Overwrites the entry that has now's identity. The old state is counted out before the assignment
// and the new state counted in after, so an expense moved from month 3 to month 4 leaves month 3
// one entry lighter and month 4 one heavier.
template <typename Entry>
bool BudgetModel::replace(const Entry& now)
{
    awaitCopy();
    EntryTotal former;
    int code = 0;
    {
        StepLock<Entry> lock(itsLock);
        auto& list = listOf<Entry>();
        code = codeOfIdentity(list, now.getIdentity());
        if (code == 0)
            return false;
        Entry& entry = list[static_cast<std::size_t>(code - 1)];
        former = entryTotal(entry);
        count(entry, -1);
        entry = now;
        // The code is set to the slot's position whatever now carries, and place runs again
        // because the date may name another month.
        entry.setIDCode(code);
        place(entry);
        count(entry, 1);
    }
    const Telling telling(itsTelling);
    emit entryChanged(KindOf<Entry>::kind, code, former);
    emit changed();
    return true;
}

namespace {

// Runs a library money move on the savings list and a budget list, under
// the lock, and says what it did; the recorded entry gets its identity.
template <typename Recorded, typename Move, typename Placed>
std::optional<BudgetModel::MoneyMove<Recorded>> runMove(SavingsList& savings, std::vector<Recorded>& records,
                                                        ListLock& lock, int accountCode,
                                                        unsigned long long recordIdentity, Move move,
                                                        Placed placed)
{
    // Savings are shared, so the lock covers the library move and the placed callback.
    QMutexLocker locker(&lock);
    // Codes are 1-based; an account code outside 1..size is refused before the library runs.
    if (accountCode < 1 || accountCode > static_cast<int>(savings.size()))
        return std::nullopt;
    const std::size_t account = static_cast<std::size_t>(accountCode - 1);
    const Savings before = savings[account];
    const std::size_t recordsBefore = records.size();
    move();
    // The move is judged by whether it appended a record; when the list did not grow, nothing is
    // reported.
    if (records.size() == recordsBefore)
        return std::nullopt;
    records.back().setIdentity(recordIdentity);
    placed(records.back());
    // before is the account copied ahead of the move, paired with its state after the move and a
    // copy of the new record.
    return BudgetModel::MoneyMove<Recorded>{before, savings[account], records.back()};
}

} // namespace

// Runs the library's save on an account, recording an expense of priority LOW. When whole is true,
// the long form is used with lAmount; otherwise amount is used. Signals go out only when runMove
// found a record.
std::optional<BudgetModel::MoneyMove<Expense>> BudgetModel::saveMoney(int accountCode, double amount, long lAmount,
                                                                      bool whole, const Date& date,
                                                                      const std::string& additionalInfo, int tabIndex)
{
    awaitCopy();
    auto& expenses = itsLists.eList;
    auto& accounts = itsLists.sList;
    const auto done = runMove(accounts, expenses, itsLock, accountCode, newIdentity(), [&] {
        if (whole)
            ::saveLMoney(expenses, accounts, accountCode, lAmount, LOW, date, additionalInfo, tabIndex);
        else
            ::saveMoney(expenses, accounts, accountCode, amount, LOW, date, additionalInfo, tabIndex);
    }, [this](Expense& recorded) {
        place(recorded);
        count(recorded, 1);
    });
    if (!done)
        return done;
    const Telling telling(itsTelling);
    emit entryChanged(EntryKind::Savings, accountCode, entryTotal(done->before));
    emit entryInserted(EntryKind::Expense, done->recorded.getIDCode());
    emit changed();
    return done;
}

// Like saveMoney, but the library's get records an income, and no priority, info or tab index is
// passed.
std::optional<BudgetModel::MoneyMove<Income>> BudgetModel::getMoney(int accountCode, double amount, long lAmount,
                                                                    bool whole, const Date& date)
{
    awaitCopy();
    auto& incomes = itsLists.iList;
    auto& accounts = itsLists.sList;
    const auto done = runMove(accounts, incomes, itsLock, accountCode, newIdentity(), [&] {
        if (whole)
            ::getLMoney(accounts, incomes, accountCode, lAmount, date);
        else
            ::getMoney(accounts, incomes, accountCode, amount, date);
    }, [this](Income& recorded) {
        place(recorded);
        count(recorded, 1);
    });
    if (!done)
        return done;
    const Telling telling(itsTelling);
    emit entryChanged(EntryKind::Savings, accountCode, entryTotal(done->before));
    emit entryInserted(EntryKind::Income, done->recorded.getIDCode());
    emit changed();
    return done;
}

// Swaps in a whole new set of lists under the lock. It then gives identities to entries that lack
// them, puts month entries on the known tabs without signals, and rebuilds the month totals before
// telling listeners.
void BudgetModel::replaceBudget(BudgetLists lists)
{
    awaitCopy();
    {
        QMutexLocker locker(&itsLock);
        itsLists = std::move(lists);
    }
    identifyNewEntries();
    placeAllQuietly();
    countAll();
    const Telling telling(itsTelling);
    emit budgetReplaced();
    emit changed();
}

namespace {

// Each addition appended, then handed to joined (its place and its month's
// total).
template <typename List, typename Joined>
int appendAll(List& list, const List& additions, ListLock* lock, Joined joined)
{
    // A null lock locks nothing. The return value is the code of the first appended entry: with 4
    // entries present and 3 added, they get codes 5, 6 and 7, and 5 is returned.
    QMutexLocker<ListLock> locker(lock);
    const int first = static_cast<int>(list.size()) + 1;
    for (const auto& e : additions) {
        KindSteps<typename List::value_type>::add(list, e);
        list.back().setIdentity(e.getIdentity());   // 0 gets one below
        // A reminder typed is HIGH; one taken in keeps the priority it came with.
        if constexpr (std::is_same_v<typename List::value_type, Reminder>)
            list.back().setPriority(e.getPriority());
        joined(list.back());
    }
    return first;
}

// Moves the entries with these identities out of the list in one pass,
// the others kept in order and numbered again.
template <typename List>
List takeAll(List& list, const List& additions, ListLock* lock)
{
    // Additions without an identity are ignored, and repeated identities count once. When nothing
    // is wanted, the list is untouched and no lock is taken. For example, with identities 5, 9 and
    // 2 and 9 wanted, 5 and 2 remain as codes 1 and 2, and 9 is returned.
    std::unordered_set<unsigned long long> wanted;
    for (const auto& e : additions) {
        if (e.getIdentity() != 0)
            wanted.insert(e.getIdentity());
    }
    List taken;
    if (wanted.empty())
        return taken;
    QMutexLocker<ListLock> locker(lock);
    List kept;
    kept.reserve(list.size());
    for (auto& e : list) {
        if (wanted.count(e.getIdentity()))
            taken.push_back(std::move(e));
        else
            kept.push_back(std::move(e));
    }
    list = std::move(kept);
    for (std::size_t i = 0; i < list.size(); ++i)
        list[i].setIDCode(static_cast<int>(i) + 1);
    return taken;
}

} // namespace

// Appends each kind's additions, fills in identities, and writes each assigned identity back into
// additions, so these exact entries can later be taken out with takeEntries. Returns how many
// entries were added; ledger records are appended but not counted.
std::size_t BudgetModel::addEntries(BudgetLists& additions)
{
    awaitCopy();
    const auto joined = [this](auto& entry) {
        place(entry);
        count(entry, 1);
    };
    // The order of these arrays must follow EntryKind's values 0 to 5, because the loop below
    // casts the index to the kind.
    const int firstCodes[] = {
        appendAll(itsLists.iList, additions.iList, nullptr, joined),
        appendAll(itsLists.dList, additions.dList, nullptr, joined),
        appendAll(itsLists.eList, additions.eList, nullptr, joined),
        appendAll(itsLists.sList, additions.sList, &itsLock, joined),
        appendAll(itsLists.itList, additions.itList, nullptr, joined),
        appendAll(itsLists.rList, additions.rList, &itsLock, joined),
    };
    const std::size_t counts[] = {additions.iList.size(), additions.dList.size(), additions.eList.size(),
                                  additions.sList.size(), additions.itList.size(), additions.rList.size()};
    // The ledger is not shared with the worker, so it is extended without the lock.
    itsLists.ledger.insert(itsLists.ledger.end(), additions.ledger.begin(), additions.ledger.end());
    identifyNewEntries();
    // The i-th addition sits at code first + i, so its identity is read from there, after
    // identifyNewEntries has numbered any that arrived at 0.
    const auto learn = [](auto& added, const auto& list, int first) {
        for (std::size_t i = 0; i < added.size(); ++i)
            added[i].setIdentity(list[static_cast<std::size_t>(first - 1) + i].getIdentity());
    };
    learn(additions.iList, itsLists.iList, firstCodes[0]);
    learn(additions.dList, itsLists.dList, firstCodes[1]);
    learn(additions.eList, itsLists.eList, firstCodes[2]);
    learn(additions.sList, itsLists.sList, firstCodes[3]);
    learn(additions.itList, itsLists.itList, firstCodes[4]);
    learn(additions.rList, itsLists.rList, firstCodes[5]);
    const Telling telling(itsTelling);
    std::size_t added = 0;
    for (int kind = 0; kind < 6; ++kind) {
        if (counts[kind] == 0)
            continue;
        added += counts[kind];
        emit entriesAdded(static_cast<EntryKind>(kind), firstCodes[kind], static_cast<int>(counts[kind]));
    }
    // A call that adds only ledger records emits no changed.
    if (added > 0)
        emit changed();
    return added;
}

// Removes the entries whose identities appear in additions, and, for each ledger record in
// additions, the newest stored record with the same id; everything removed is returned. Month
// totals are counted out from the taken copies.
BudgetLists BudgetModel::takeEntries(const BudgetLists& additions)
{
    awaitCopy();
    BudgetLists taken;
    taken.iList = takeAll(itsLists.iList, additions.iList, nullptr);
    taken.dList = takeAll(itsLists.dList, additions.dList, nullptr);
    taken.eList = takeAll(itsLists.eList, additions.eList, nullptr);
    taken.sList = takeAll(itsLists.sList, additions.sList, &itsLock);
    taken.itList = takeAll(itsLists.itList, additions.itList, nullptr);
    taken.rList = takeAll(itsLists.rList, additions.rList, &itsLock);
    // The newest record of each id: one given back after a deletion keeps
    // the older record of it.
    for (auto record = additions.ledger.rbegin(); record != additions.ledger.rend(); ++record) {
        for (auto it = itsLists.ledger.end(); it != itsLists.ledger.begin();) {
            --it;
            if (it->id == record->id) {
                taken.ledger.insert(taken.ledger.begin(), std::move(*it));
                itsLists.ledger.erase(it);
                break;
            }
        }
    }
    const auto countOut = [this](const auto& list) {
        for (const auto& entry : list)
            count(entry, -1);
    };
    countOut(taken.iList);
    countOut(taken.dList);
    countOut(taken.eList);
    const std::size_t counts[] = {taken.iList.size(), taken.dList.size(), taken.eList.size(),
                                  taken.sList.size(), taken.itList.size(), taken.rList.size()};
    const Telling telling(itsTelling);
    std::size_t takenCount = 0;
    for (int kind = 0; kind < 6; ++kind) {
        if (counts[kind] == 0)
            continue;
        takenCount += counts[kind];
        emit entriesTaken(static_cast<EntryKind>(kind), static_cast<int>(counts[kind]));
    }
    // Taking only ledger records still emits changed.
    if (takenCount > 0 || !taken.ledger.empty())
        emit changed();
    return taken;
}

namespace {

// Each entry of the list on its month's tab, in one pass; the count of
// entries that took another tab and the code of the last of them.
template <typename List>
std::pair<int, int> placeAll(List& list, const MonthTabs& tabs)
{
    int moved = 0;
    int lastCode = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const int tab = tabOfEntry(list[i], tabs);
        // Entries already on the right tab are left alone, so moved counts real changes. For 3
        // incomes where the first and third change tab, the result is {2, 3}.
        if (list[i].getTabIndex() == tab)
            continue;
        list[i].setTabIndex(tab);
        ++moved;
        lastCode = static_cast<int>(i) + 1;
    }
    return {moved, lastCode};
}

} // namespace

// Runs only once tabs are known, and emits nothing.
void BudgetModel::placeAllQuietly()
{
    if (!itsTabsKnown)
        return;
    placeAll(itsLists.iList, itsTabs);
    placeAll(itsLists.dList, itsTabs);
    placeAll(itsLists.eList, itsTabs);
}

// Stores the tabs, so later adds and replaces place their entries too, then re-places every month
// entry. Per kind, a single moved entry is reported with its code, several with entriesPlaced, and
// none not at all; changed is not emitted. Returns the total moved.
std::size_t BudgetModel::placeInMonths(const MonthTabs& tabs)
{
    awaitCopy();
    itsTabs = tabs;
    itsTabsKnown = true;
    const std::pair<EntryKind, std::pair<int, int>> placed[] = {
        {EntryKind::Income, placeAll(itsLists.iList, tabs)},
        {EntryKind::Debt, placeAll(itsLists.dList, tabs)},
        {EntryKind::Expense, placeAll(itsLists.eList, tabs)},
    };
    const Telling telling(itsTelling);
    std::size_t count = 0;
    for (const auto& [kind, moved] : placed) {
        count += static_cast<std::size_t>(moved.first);
        if (moved.first == 1)
            emit entryPlaced(kind, moved.second);
        else if (moved.first > 1)
            emit entriesPlaced(kind);
    }
    return count;
}

namespace {

bool sameDate(const Date& a, const Date& b)
{
    // Equal only when every field, down to the second, matches.
    return a.getYear() == b.getYear() && a.getMonth() == b.getMonth() && a.getDay() == b.getDay()
           && a.getHour() == b.getHour() && a.getMinute() == b.getMinute() && a.getSecond() == b.getSecond();
}

bool sameHolding(const Savings& a, const Savings& b)
{
    return a.getAmountType() == b.getAmountType() && a.getAmount() == b.getAmount()
           && a.getLAmount() == b.getLAmount();
}

Money holding(const Savings& account)
{
    // Both forms are added; holdWhole and holdFloating keep the unused one at 0.
    return Money::fromAmount(account.getAmount()) + Money::fromAmount(account.getLAmount());
}

// The amount in one form, the other form's field at 0.
void holdWhole(Savings& account, long lAmount)
{
    account.setLAmount(lAmount);
    account.setAmount(0.0);
    account.setAmountType("long");
}

void holdFloating(Savings& account, double amount)
{
    account.setAmount(amount);
    account.setLAmount(0);
    account.setAmountType("double");
}

// The account now, stepped from one state to another by difference.
Savings shifted(const Savings& now, const Savings& from, const Savings& to)
{
    // Only what changed between from and to is applied to now, so an edit made to the account in
    // between, such as a new name, survives the step.
    Savings result = now;
    if (from.getName() != to.getName())
        result.setName(to.getName());
    if (from.getNature() != to.getNature())
        result.setNature(to.getNature());
    if (from.getAPR() != to.getAPR())
        result.setAPR(to.getAPR());
    if (!sameDate(from.getDate(), to.getDate()))
        result.setDate(to.getDate());
    if (from.getDescription() != to.getDescription())
        result.setDescription(to.getDescription());
    const std::optional<Date>& openedFrom = from.getOpened();
    const std::optional<Date>& openedTo = to.getOpened();
    // A difference in has_value is tested first, so *openedFrom is read only when both sides hold
    // a date.
    if (openedFrom.has_value() != openedTo.has_value() || (openedTo && !sameDate(*openedFrom, *openedTo)))
        result.setOpened(openedTo);
    if (sameHolding(now, from)) {
        // Nothing came in between: the state's own figure, exactly.
        if (to.getAmountType() == "long")
            holdWhole(result, static_cast<long>(to.getLAmount()));
        else
            holdFloating(result, to.getAmount());
    } else if (!sameHolding(from, to)) {
        // The holding changed in between, so the step is applied as a difference: from 100 to 150
        // while now holds 120 gives 170. When from and to hold the same amount, now's amount is
        // kept.
        const Money balance = holding(now) + (holding(to) - holding(from));
        // A balance without a figure leaves the amount as now has it.
        if (balance.hasFigure()) {
            const long double value = static_cast<long double>(balance.cents()) / 100.0L;
            // The whole form is used only when there are no cents and takesWholeForm accepts the
            // value; otherwise the double form is used.
            if (balance.isWhole() && takesWholeForm(value))
                holdWhole(result, static_cast<long>(balance.wholePart()));
            else
                holdFloating(result, static_cast<double>(value));
        }
    }
    return result;
}

} // namespace

// Steps each listed account from before to after, or from after back to before when back is set,
// and returns how many accounts were found. Changes whose account is no longer listed are skipped.
// A single found account is reported with its former total; several are reported with
// savingsCredited.
int BudgetModel::shiftAccounts(const SavingsChanges& changes, bool back)
{
    awaitCopy();
    int found = 0;
    int lastCode = 0;
    EntryTotal former;
    {
        QMutexLocker locker(&itsLock);
        // A pass may credit every account: found by a map, not a search each.
        std::unordered_map<unsigned long long, int> codes;
        // A single change is looked up directly, since building the map would cost a pass of its
        // own.
        if (changes.size() > 1) {
            for (std::size_t i = 0; i < itsLists.sList.size(); ++i)
                codes.emplace(itsLists.sList[i].getIdentity(), static_cast<int>(i) + 1);
        }
        for (const SavingsChange& change : changes) {
            int code = 0;
            const Savings& from = back ? change.after : change.before;
            const Savings& to = back ? change.before : change.after;
            if (changes.size() > 1) {
                const auto it = codes.find(from.getIdentity());
                code = it == codes.end() ? 0 : it->second;
            } else {
                code = codeOfIdentity(itsLists.sList, from.getIdentity());
            }
            if (code == 0)
                continue;
            Savings& account = itsLists.sList[static_cast<std::size_t>(code - 1)];
            former = entryTotal(account);
            account = shifted(account, from, to);
            account.setIDCode(code);
            lastCode = code;
            ++found;
        }
    }
    if (found == 0)
        return 0;
    const Telling telling(itsTelling);
    if (found == 1)
        emit entryChanged(EntryKind::Savings, lastCode, former);
    else
        emit savingsCredited();
    emit changed();
    return found;
}

void BudgetModel::noteSavingsCredited()
{
    // Emits the same pair of signals shiftAccounts emits for several accounts, without touching
    // any list.
    const Telling telling(itsTelling);
    emit savingsCredited();
    emit changed();
}

namespace {

// One kind's month summed afresh: what a kept sum that passed its figure
// comes back to.
template <typename List>
Money sumMonth(const List& list, std::uint64_t month)
{
    Money sum;
    for (const auto& entry : list) {
        if (monthOf(entry) != month)
            continue;
        const Money net = entryNet(entry);
        // Entries without a figure are skipped; monthTotal reports no figure for such a month
        // anyway.
        if (net.hasFigure())
            sum += net;
    }
    return sum;
}

} // namespace

MonthTotal BudgetModel::monthTotal(EntryKind kind, int month, int year) const
{
    // Only incomes, debts and expenses have totals; other kinds, and months with no kept slot,
    // give an empty result.
    if (kind != EntryKind::Income && kind != EntryKind::Debt && kind != EntryKind::Expense)
        return {};
    if (itsTotalsStale)
        countAll();
    KeptMonths& months = itsMonthTotals[static_cast<std::size_t>(kind)];
    const std::uint64_t key = monthKey(month, year);
    const auto found = months.find(key);
    if (found == months.end())
        return {};
    KeptMonth& kept = found->second;
    // A lost sum is rebuilt from its list here, which is why this const method writes through the
    // kept month.
    if (kept.lost) {
        switch (kind) {
        case EntryKind::Income: kept.sum = sumMonth(itsLists.iList, key); break;
        case EntryKind::Debt: kept.sum = sumMonth(itsLists.dList, key); break;
        // Only the three month kinds reach this switch, so default is the expense list.
        default: kept.sum = sumMonth(itsLists.eList, key); break;
        }
        // Still past its figure: every entry of it is needed to take one away.
        kept.lost = !kept.sum.hasFigure();
    }
    // The sum reads as no figure when any entry lacked one or the sum is still past its figure;
    // the counts are returned either way.
    return {kept.withoutFigure > 0 || !kept.sum.hasFigure() ? Money::noFigure() : kept.sum, kept.entries,
            kept.wholeEntries};
}

std::vector<std::pair<int, int>> BudgetModel::months() const
{
    // From the kept totals: as many months as there are, not entries.
    if (itsTotalsStale)
        countAll();
    // Pairs are built as (year, month) so that sorting runs in time order and a month shared by
    // several kinds collapses to one pair; they are then flipped to (month, year).
    std::vector<std::pair<int, int>> yearMonths;
    for (const KeptMonths& months : itsMonthTotals) {
        for (const auto& [key, kept] : months) {
            // A slot emptied by removals stays in the map with 0 entries and is skipped.
            if (kept.entries > 0)
                yearMonths.emplace_back(static_cast<int>(static_cast<std::uint32_t>(key >> 32)),
                                        static_cast<int>(static_cast<std::uint32_t>(key)));
        }
    }
    std::sort(yearMonths.begin(), yearMonths.end());
    yearMonths.erase(std::unique(yearMonths.begin(), yearMonths.end()), yearMonths.end());
    std::vector<std::pair<int, int>> result;
    result.reserve(yearMonths.size());
    for (const auto& [year, month] : yearMonths)
        result.emplace_back(month, year);
    return result;
}

// Explicitly instantiates the templated members for each kind, since their definitions live only
// in this file; a kind not listed here has no code for them to link against.
#define ZQB_MODEL_DOORS(Entry)                                                        \
    template const std::vector<Entry>& BudgetModel::entries<Entry>() const;           \
    template int BudgetModel::codeOf<Entry>(unsigned long long) const;                \
    template int BudgetModel::add<Entry>(const Entry&);                               \
    template int BudgetModel::putBack<Entry>(const Entry&);                           \
    template std::optional<Entry> BudgetModel::take<Entry>(unsigned long long);       \
    template bool BudgetModel::replace<Entry>(const Entry&);

ZQB_MODEL_DOORS(Income)
ZQB_MODEL_DOORS(Debt)
ZQB_MODEL_DOORS(Expense)
ZQB_MODEL_DOORS(Savings)
ZQB_MODEL_DOORS(Items)
ZQB_MODEL_DOORS(Reminder)
