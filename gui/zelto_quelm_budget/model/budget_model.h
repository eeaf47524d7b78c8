#ifndef BUDGET_MODEL_H
#define BUDGET_MODEL_H

#include <QObject>

#include <array>
#include <cstddef>
#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "budget_document.h"
#include "list_lock.h"
#include "month_key.h"
#include "savings_change.h"
#include "zelto_lib.h"

// The six kinds of entry, one list each.
enum class EntryKind { Income, Debt, Expense, Savings, Item, Reminder };

template <typename Entry>
struct KindOf;
template <> struct KindOf<Income> { static constexpr EntryKind kind = EntryKind::Income; };
template <> struct KindOf<Debt> { static constexpr EntryKind kind = EntryKind::Debt; };
template <> struct KindOf<Expense> { static constexpr EntryKind kind = EntryKind::Expense; };
template <> struct KindOf<Savings> { static constexpr EntryKind kind = EntryKind::Savings; };
template <> struct KindOf<Items> { static constexpr EntryKind kind = EntryKind::Item; };
template <> struct KindOf<Reminder> { static constexpr EntryKind kind = EntryKind::Reminder; };

// The whole budget as a document holds it.
using BudgetLists = BudgetDocument::Contents;

// The position of each month's tab in the window, by monthKey.
using MonthTabs = std::unordered_map<std::uint64_t, int>;

// What an income, debt or expense entry adds to its month's total: its
// month tab, its net amount (both forms) and whether it is held as a whole
// number. Savings, items and reminders add to no month.
struct EntryTotal
{
    bool exists = false;
    int tab = -1;
    Money net;
    bool isLong = false;
    unsigned long long identity = 0;
};

template <typename Entry>
EntryTotal entryTotal(const Entry& entry)
{
    if constexpr (KindOf<Entry>::kind == EntryKind::Income || KindOf<Entry>::kind == EntryKind::Debt
                  || KindOf<Entry>::kind == EntryKind::Expense)
        return {true, entry.getTabIndex(), entryNet(entry), entry.getAmountType() == "long", entry.getIdentity()};
    else
        return {true, -1, Money(), false, entry.getIdentity()};
}

// A month's sum of one kind, exact to the cent, and how many of its entries
// are held as whole numbers.
struct MonthTotal
{
    Money sum;
    int entries = 0;
    int wholeEntries = 0;
};

// The budget: the six entry lists, their entries' identities and their
// month totals, without a window. Every road that changes the budget goes
// through one of its doors below, and each door says what it changed
// through the signals, after the change; views follow those signals.
//
// The savings and reminder lists are shared with the interest and reminder
// workers under listLock(): the doors take it for those two lists, and a
// reader on the GUI thread takes it for a copy (lockedCopy).
class BudgetModel : public QObject
{
    Q_OBJECT

public:
    explicit BudgetModel(QObject* parent = nullptr);
    ~BudgetModel() override;

    const IncomeList& incomes() const { return itsLists.iList; }
    const DebtList& debts() const { return itsLists.dList; }
    const ExpenseList& expenses() const { return itsLists.eList; }
    const SavingsList& savings() const { return itsLists.sList; }
    const ItemList& items() const { return itsLists.itList; }
    const ReminderList& reminders() const { return itsLists.rList; }
    template <typename Entry>
    const std::vector<Entry>& entries() const;

    ListLock& listLock() const { return itsLock; }

    // The whole budget, for reading. The changing form is the tests'
    // fixtures' alone, which fill a budget in place and then refill the
    // views themselves; the month totals are counted afresh after it.
    const BudgetLists& storage() const { return itsLists; }
    BudgetLists& storage()
    {
        awaitCopy();
        itsTotalsStale = true;
        return itsLists;
    }

    // A copy of the whole budget as it stands, for the recovery writer after
    // Open, New or a restore. A large budget is copied on a thread of its
    // own, so the window thread never pays for it; until that copy is done
    // the doors wait before they change anything, while readers go on.
    std::future<std::shared_ptr<BudgetLists>> copyInBackground();
    static constexpr std::size_t backgroundCopyEntries = 5000;

    // A new identity for an entry about to join a list.
    unsigned long long newIdentity() { return ++itsLastIdentity; }
    // Every entry that joined a list without one gets its identity.
    void identifyNewEntries();

    // The ID code of the entry with that identity; 0 when none has it.
    template <typename Entry>
    int codeOf(unsigned long long identity) const;

    // ---- Doors: one entry ----
    // Appends e through the library (its ID code the list's size then),
    // keeping e's identity, or giving it one; returns its code.
    template <typename Entry>
    int add(const Entry& e);
    // Puts e back at the position its ID code names (never past the end);
    // returns its code there.
    template <typename Entry>
    int putBack(const Entry& e);
    // Takes the entry with that identity out of its list; it as it was, or
    // nothing when no entry has it.
    template <typename Entry>
    std::optional<Entry> take(unsigned long long identity);
    // The entry with now's identity becomes now, in its place and with its
    // code; false when no entry has it.
    template <typename Entry>
    bool replace(const Entry& now);

    // ---- Doors: money moves ----
    // Save Money: the account at accountCode takes the amount (its whole
    // form when whole) and the budget records it as an expense; Get Money
    // takes it out and records an income. The caller has checked the move.
    // The account as it was and is, and the entry recorded; nothing when
    // no account has the code.
    template <typename Recorded>
    struct MoneyMove
    {
        Savings before;
        Savings after;
        Recorded recorded;
    };
    std::optional<MoneyMove<Expense>> saveMoney(int accountCode, double amount, long lAmount, bool whole,
                                                const Date& date, const std::string& additionalInfo,
                                                int tabIndex);
    std::optional<MoneyMove<Income>> getMoney(int accountCode, double amount, long lAmount, bool whole,
                                              const Date& date);

    // ---- Doors: accounts by difference ----
    // Each account takes its change forward (before to after) or back, by
    // difference: its balance moves by what the two states differ in, each
    // other field the two differ in takes that state's value, and what they
    // agree on stays as the account holds it now. So taking back an edit or
    // a money move keeps interest credited since, and taking back a credit
    // keeps an edit made since. Accounts no longer there are passed over;
    // returns how many were found.
    int shiftAccounts(const SavingsChanges& changes, bool back);

    // ---- Doors: many entries ----
    // The whole budget becomes lists (Open, a recovery restore, New and
    // Close with empty lists); entries without an identity get one.
    void replaceBudget(BudgetLists lists);
    // Appends every entry of additions, kind by kind and in order, as one
    // change (a statement import); returns how many joined. An entry
    // without an identity gets one, which additions' copy of it learns.
    std::size_t addEntries(BudgetLists& additions);
    // Takes out the entries whose identities additions' entries carry, and
    // the import records additions holds (the newest of each id), wherever
    // they stand now; returns them as they are. The way back of an
    // addEntries whose entries were given identities first.
    BudgetLists takeEntries(const BudgetLists& additions);

    // ---- Doors: the entries' month tabs ----
    // The months' tabs become tabs, and each income, debt and expense takes
    // the position of its month's tab, -1 when its month has none. The tab
    // index is saved with the budget, yet placing it is the window's
    // layout, not a change the person made: this door says which entries
    // took another tab (entryPlaced, entriesPlaced) and never changed(), so
    // nothing is marked unsaved and no step is recorded. Returns how many
    // entries took another tab. From then on every door that adds an entry
    // or moves one places it by these tabs before it tells of the change;
    // until the first call an entry keeps the tab index it comes with.
    std::size_t placeInMonths(const MonthTabs& tabs);
    const MonthTabs& monthTabs() const { return itsTabs; }

    // How many changes the model is telling of at once: 1 inside a
    // listener of a door's signals, more when a listener opened a door
    // while hearing of a change, which no listener should do.
    int tellingDepth() const { return itsTelling; }

    // The worker threads' share: the interest worker credits accounts in
    // place, the reminder worker marks reminders dealt with, each under
    // listLock(). Their passes are told back through noteSavingsCredited and
    // noteRemindersDealtWith.
    SavingsList* workerSavings() { return &itsLists.sList; }
    ReminderList* workerReminders() { return &itsLists.rList; }
    void noteSavingsCredited();

    // ---- Month totals ----
    // One kind's entries dated in that month and year, as stored: kept by
    // the doors, each changing it by what it changed, so a read costs the
    // same whatever the month holds.
    MonthTotal monthTotal(EntryKind kind, int month, int year) const;
    // Every month the income, debt and expense entries fall in, as month
    // and year, oldest first.
    std::vector<std::pair<int, int>> months() const;

signals:
    // An entry joined its list at code (1-based), the ones after it moving
    // down by one.
    void entryInserted(EntryKind kind, int code);
    // The entry at code left its list; it was former.
    void entryRemoved(EntryKind kind, int code, const EntryTotal& former);
    // The entry at code changed in place; it was former.
    void entryChanged(EntryKind kind, int code, const EntryTotal& former);
    // Accounts changed in place, many at once: the interest worker's pass,
    // or a change of several accounts shifted.
    void savingsCredited();
    // Many entries joined their lists at once, kind's from firstCode on.
    void entriesAdded(EntryKind kind, int firstCode, int count);
    // Many entries left their lists at once; the rest were numbered again.
    void entriesTaken(EntryKind kind, int count);
    // The whole budget was replaced.
    void budgetReplaced();
    // The entry at code took another month tab, or many of kind's did.
    void entryPlaced(EntryKind kind, int code);
    void entriesPlaced(EntryKind kind);
    // After every change above but a placement, once.
    void changed();

private:
    template <typename Entry>
    std::vector<Entry>& listOf();

    // Returns once a copy made in the background is done.
    void awaitCopy();

    // The entry's tab index from its month, once the tabs are known; every
    // entry's, saying nothing (a budget replaced).
    template <typename Entry>
    void place(Entry& entry) const;
    void placeAllQuietly();

    // The month totals: an entry counted in (sign 1) or out (-1) of its
    // month's, or every month counted afresh.
    template <typename Entry>
    void count(const Entry& entry, int sign) const;
    void countAll() const;
    struct KeptMonth
    {
        Money sum;               // the entries with a figure
        int entries = 0;
        int wholeEntries = 0;
        int withoutFigure = 0;   // entries whose net has no figure
        bool lost = false;       // the sum passed its figure: counted afresh when read
    };
    using KeptMonths = std::unordered_map<std::uint64_t, KeptMonth>;
    mutable std::array<KeptMonths, 3> itsMonthTotals;
    mutable bool itsTotalsStale = false;

    // Held around a door's signals.
    struct Telling
    {
        explicit Telling(int& depth) : depth(depth) { ++depth; }
        ~Telling() { --depth; }
        Telling(const Telling&) = delete;
        Telling& operator=(const Telling&) = delete;
        int& depth;
    };
    int itsTelling = 0;

    BudgetLists itsLists;
    mutable ListLock itsLock;
    unsigned long long itsLastIdentity = 0;
    std::shared_future<void> itsCopying;
    MonthTabs itsTabs;
    bool itsTabsKnown = false;
};

#endif
