/*
 * Keeps a record of what has changed in a BudgetModel since the last hand-over to a recovery
 * writer, so that the writer can bring its copy of the budget up to date. Each of the model's
 * signals becomes a Change that carries a copy of the entries it touched. When the model's budget
 * is replaced, a whole copy is taken instead. handTo gives the writer that whole copy first, if
 * there is one, and then the changes held since. The reminder worker's dealt-with marks and the
 * entries' month-tab placements raise no change signal of their own. They are tracked on the side
 * (itsDealtWith, itsPlacements) and turned into changes at each hand-over.
 */
#include "change_journal.h"

#include <QMutexLocker>

#include <optional>

#include "entry_lists.h"

namespace {

using RecoveryJournal::Change;

// Once this many changes are held and not yet handed over, push drops them all and schedules a
// whole copy instead.
constexpr std::size_t maxHeldChanges = 100000;
// Past this many entries placed on other tabs, their list is copied whole.
constexpr std::size_t maxPlacedEntries = 64;

// Calls f with kind's list in the budget and in the change's entries.
template <typename F>
void withLists(const BudgetLists& from, BudgetDocument::Contents& to, EntryKind kind, F f)
{
    switch (kind) {
    case EntryKind::Income: f(from.iList, to.iList); break;
    case EntryKind::Debt: f(from.dList, to.dList); break;
    case EntryKind::Expense: f(from.eList, to.eList); break;
    case EntryKind::Savings: f(from.sList, to.sList); break;
    case EntryKind::Item: f(from.itList, to.itList); break;
    case EntryKind::Reminder: f(from.rList, to.rList); break;
    }
}

// Calls f with kind's list in the budget.
template <typename F>
void withList(const BudgetLists& from, EntryKind kind, F f)
{
    // The lambda ignores the second list, so a throwaway Contents fills that place.
    BudgetDocument::Contents unused;
    withLists(from, unused, kind, [&f](const auto& list, auto&) { f(list); });
}

// Accounts and reminders are walked by their workers too.
bool sharedWithWorkers(EntryKind kind)
{
    // These two lists are copied under listLock(), because their workers change them in place
    // under that lock.
    return kind == EntryKind::Savings || kind == EntryKind::Reminder;
}

Change changeOf(Change::Op op, EntryKind kind, int code)
{
    Change change;
    change.op = op;
    change.kind = static_cast<int>(kind);
    change.code = code;
    return change;
}

} // namespace

// Removals and in-place changes ignore the EntryTotal. Mass removals and interest passes are
// recorded as a copy of the whole list, because the positions of the entries they touched are not
// given.
ChangeJournal::ChangeJournal(BudgetModel& model, QObject* parent) : QObject(parent), itsModel(model)
{
    connect(&model, &BudgetModel::entryInserted, this, &ChangeJournal::inserted);
    connect(&model, &BudgetModel::entryRemoved, this,
            [this](EntryKind kind, int code, const EntryTotal&) { removed(kind, code); });
    connect(&model, &BudgetModel::entryChanged, this,
            [this](EntryKind kind, int code, const EntryTotal&) { changedAt(kind, code); });
    connect(&model, &BudgetModel::entriesAdded, this, &ChangeJournal::added);
    connect(&model, &BudgetModel::entriesTaken, this, [this](EntryKind kind, int) { listChanged(kind); });
    connect(&model, &BudgetModel::savingsCredited, this, [this] { listChanged(EntryKind::Savings); });
    connect(&model, &BudgetModel::entryPlaced, this, &ChangeJournal::placed);
    connect(&model, &BudgetModel::entriesPlaced, this, [this](EntryKind kind) {
        // Only income, debt and expense have placements; other kinds get nullptr and are passed
        // over.
        if (Placements* placements = placementsOf(kind))
            placements->wholeList = true;
    });
    // Copied once the road that replaced the budget is done, for Open goes
    // on to tag the entries it shows; until then nothing is kept of a change
    // the copy will hold.
    connect(&model, &BudgetModel::budgetReplaced, this, [this] {
        renew();
        // If handTo runs before this queued call, it copies the budget itself and clears
        // itsWholeDue, so this call then does nothing.
        QMetaObject::invokeMethod(
            this, [this] {
                if (itsWholeDue)
                    copyWhole();
            },
            Qt::QueuedConnection);
    });
    connect(&model, &BudgetModel::changed, this, &ChangeJournal::followLedger);
}

void ChangeJournal::renew()
{
    // Any unhanded copy, held change or placement describes the old budget, so all are dropped.
    itsWholeDue = true;
    itsWhole = {};
    itsChanges.clear();
    itsPlacements = {};
}

void ChangeJournal::copyWhole()
{
    // Read beside the copy: the doors wait for it, readers need not.
    {
        // The reminder worker sets these flags under the lock, so the baseline marks are read
        // under it too.
        QMutexLocker<ListLock> locker(&itsModel.listLock());
        const ReminderList& reminders = lists().rList;
        itsDealtWith.assign(reminders.size(), false);
        for (std::size_t i = 0; i < reminders.size(); ++i)
            itsDealtWith[i] = reminders[i].getIsReminderDealtWith();
    }
    // This is the starting point that followLedger compares the ledger's size against.
    itsLedgerSize = lists().ledger.size();
    itsWhole = itsModel.copyInBackground();
    itsChanges.clear();
    itsPlacements = {};
    itsWholeDue = false;
}

void ChangeJournal::handTo(BudgetRecovery::Writer& writer)
{
    if (itsWholeDue)
        copyWhole();
    // The workers' marks and the tab placements are turned into changes before itsChanges is
    // handed over, so they reach this writer too.
    followReminderMarks();
    followPlacements();
    // A different writer has no copy of this budget to apply changes to, so a whole copy is made;
    // that also clears the changes held until now, because the copy contains them.
    if (&writer != itsWriter && !itsWhole.valid())
        copyWhole();   // a writer new to this budget
    itsWriter = &writer;
    // reset comes before record, so the writer applies these changes on top of the fresh copy.
    if (itsWhole.valid())
        writer.reset(std::move(itsWhole));   // waited for on the writer's thread
    itsWhole = {};
    writer.record(std::move(itsChanges));
    itsChanges.clear();
}

void ChangeJournal::push(Change change)
{
    if (itsWholeDue)
        return;   // the next hand-over copies the budget whole anyway
    // Never handed over (no recovery file can be written): past a bound,
    // a copy of the whole budget is the smaller thing to keep.
    if (itsChanges.size() >= maxHeldChanges) {
        renew();
        return;
    }
    itsChanges.push_back(std::move(change));
}

std::optional<Change> ChangeJournal::copyOfEntry(Change::Op op, EntryKind kind, int code, std::size_t marksWanted)
{
    if (itsWholeDue)
        return std::nullopt;   // the next hand-over copies the budget whole anyway
    // Lists changed outside the model leave the marks behind: start again whole.
    if (kind == EntryKind::Reminder && (code < 1 || std::size_t(code) > marksWanted)) {
        // When a reminder code falls outside the tracked marks, the marks no longer match the
        // list. For example, with 3 marks, an insert may use code 4 (marksWanted is 4), but a
        // change at code 4 renews.
        renew();
        return std::nullopt;
    }
    Change change = changeOf(op, kind, code);
    // The lock is taken only for the kinds shared with workers; otherwise locker stays empty.
    std::optional<QMutexLocker<ListLock>> locker;
    if (sharedWithWorkers(kind))
        locker.emplace(&itsModel.listLock());
    withLists(lists(), change.entries, kind, [code](const auto& list, auto& into) {
        into.push_back(list.at(static_cast<std::size_t>(code - 1)));
    });
    return change;
}

void ChangeJournal::inserted(EntryKind kind, int code)
{
    std::optional<Change> change = copyOfEntry(Change::Insert, kind, code, itsDealtWith.size() + 1);
    if (!change)
        return;
    // A new reminder's mark is inserted at the same position, so the marks stay index-aligned with
    // the list.
    if (kind == EntryKind::Reminder)
        itsDealtWith.insert(itsDealtWith.begin() + (code - 1), change->entries.rList.front().getIsReminderDealtWith());
    push(std::move(*change));
}

void ChangeJournal::removed(EntryKind kind, int code)
{
    // A code out of range leaves the marks as they are; followReminderMarks later finds the size
    // mismatch and records the whole reminder list.
    if (kind == EntryKind::Reminder && code >= 1 && std::size_t(code) <= itsDealtWith.size())
        itsDealtWith.erase(itsDealtWith.begin() + (code - 1));
    push(changeOf(Change::Remove, kind, code));
}

void ChangeJournal::changedAt(EntryKind kind, int code)
{
    std::optional<Change> change = copyOfEntry(Change::Replace, kind, code, itsDealtWith.size());
    if (!change)
        return;
    if (kind == EntryKind::Reminder)
        itsDealtWith[std::size_t(code - 1)] = change->entries.rList.front().getIsReminderDealtWith();
    push(std::move(*change));
}

void ChangeJournal::added(EntryKind kind, int firstCode, int count)
{
    Change change = changeOf(Change::Append, kind, firstCode);
    std::optional<QMutexLocker<ListLock>> locker;
    if (sharedWithWorkers(kind))
        locker.emplace(&itsModel.listLock());
    withLists(lists(), change.entries, kind, [firstCode, count](const auto& list, auto& into) {
        const auto first = list.begin() + (firstCode - 1);
        into.assign(first, first + count);
    });
    // rList is empty unless kind is Reminder, so only appended reminders add marks.
    for (const Reminder& r : change.entries.rList)
        itsDealtWith.push_back(r.getIsReminderDealtWith());
    push(std::move(change));
}

void ChangeJournal::listChanged(EntryKind kind)
{
    // Code 0 stands for the whole list here, not for a single entry.
    Change change = changeOf(Change::ReplaceList, kind, 0);
    std::optional<QMutexLocker<ListLock>> locker;
    if (sharedWithWorkers(kind))
        locker.emplace(&itsModel.listLock());
    withLists(lists(), change.entries, kind, [](const auto& list, auto& into) { into = list; });
    if (kind == EntryKind::Reminder) {
        // The marks are rebuilt from the same copy, so they agree with what this change records.
        itsDealtWith.assign(change.entries.rList.size(), false);
        for (std::size_t i = 0; i < change.entries.rList.size(); ++i)
            itsDealtWith[i] = change.entries.rList[i].getIsReminderDealtWith();
    }
    push(std::move(change));
}

ChangeJournal::Placements* ChangeJournal::placementsOf(EntryKind kind)
{
    switch (kind) {
    case EntryKind::Income: return &itsPlacements[0];
    case EntryKind::Debt: return &itsPlacements[1];
    case EntryKind::Expense: return &itsPlacements[2];
    default: return nullptr;   // no month tab
    }
}

void ChangeJournal::placed(EntryKind kind, int code)
{
    Placements* placements = placementsOf(kind);
    if (itsWholeDue || !placements || placements->wholeList)
        return;
    // An identity of 0 means the entry cannot be found again later, so the whole list is recorded
    // in that case.
    unsigned long long identity = 0;
    withList(lists(), kind, [code, &identity](const auto& list) {
        identity = list.at(static_cast<std::size_t>(code - 1)).getIdentity();
    });
    placements->entries.insert(identity);
    // For example, the 65th distinct identity makes the set larger than maxPlacedEntries, and the
    // kind falls back to a whole-list copy.
    if (identity == 0 || placements->entries.size() > maxPlacedEntries) {
        placements->entries.clear();
        placements->wholeList = true;
    }
}

void ChangeJournal::followPlacements()
{
    if (itsWholeDue)
        return;
    for (const EntryKind kind : {EntryKind::Income, EntryKind::Debt, EntryKind::Expense}) {
        // Taken by value and reset to empty, so the next hand-over starts clean and a renew() set
        // off by push cannot clear this copy mid-walk.
        const Placements placements = std::exchange(*placementsOf(kind), {});
        if (placements.wholeList) {
            listChanged(kind);
            continue;
        }
        for (const unsigned long long identity : placements.entries) {
            int code = 0;
            // Placements are looked up by identity, because the entries' codes may have shifted
            // since they were placed.
            withList(lists(), kind, [identity, &code](const auto& list) { code = codeOfIdentity(list, identity); });
            if (code == 0)
                continue;   // taken out since
            if (std::optional<Change> change = copyOfEntry(Change::Replace, kind, code, itsDealtWith.size()))
                push(std::move(*change));
        }
    }
}

void ChangeJournal::followLedger()
{
    const ImportLedger& ledger = lists().ledger;
    if (ledger.size() == itsLedgerSize)
        return;
    Change change = changeOf(Change::AddRecords, EntryKind::Income, 0);
    // For example, with itsLedgerSize 10 and 13 records now, only records 11 to 13 are sent as
    // AddRecords.
    if (ledger.size() > itsLedgerSize) {
        change.entries.ledger.assign(ledger.begin() + static_cast<std::ptrdiff_t>(itsLedgerSize), ledger.end());
    } else {
        // If the ledger has shrunk, which records left is not known, so the whole ledger is sent.
        change.op = Change::ReplaceLedger;
        change.entries.ledger = ledger;
    }
    itsLedgerSize = ledger.size();
    push(std::move(change));
}

void ChangeJournal::followReminderMarks()
{
    if (itsWholeDue)
        return;
    // The reminder worker flips the flags under this lock, so the comparison is made while holding
    // it.
    QMutexLocker<ListLock> locker(&itsModel.listLock());
    const ReminderList& reminders = lists().rList;
    if (reminders.size() != itsDealtWith.size()) {
        // listChanged takes listLock() itself for reminders, so the lock is released first.
        locker.unlock();
        listChanged(EntryKind::Reminder);
        return;
    }
    for (std::size_t i = 0; i < reminders.size(); ++i) {
        if (reminders[i].getIsReminderDealtWith() == itsDealtWith[i])
            continue;
        itsDealtWith[i] = reminders[i].getIsReminderDealtWith();
        // Each changed mark is recorded as a Replace of that single reminder, with its 1-based
        // code.
        Change change = changeOf(Change::Replace, EntryKind::Reminder, static_cast<int>(i) + 1);
        change.entries.rList.push_back(reminders[i]);
        push(std::move(change));
    }
}
