#ifndef CHANGE_JOURNAL_H
#define CHANGE_JOURNAL_H

#include <QObject>

#include <array>
#include <future>
#include <memory>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "budget_model.h"
#include "budget_recovery.h"

// Follows the budget model and keeps each change as the entries it touched,
// copied when it is told, so that the recovery writer's own copy of the
// budget follows it without the window ever copying what did not change.
// The whole budget is copied only when it is replaced whole (Open, New, a
// restore), and then off the window thread.
class ChangeJournal : public QObject
{
    Q_OBJECT

public:
    explicit ChangeJournal(BudgetModel& model, QObject* parent = nullptr);

    // Gives the writer what changed since the last hand-over; a writer that
    // has not had the budget yet is given it whole first.
    void handTo(BudgetRecovery::Writer& writer);
    // The next hand-over gives the budget whole again: the writer's copy
    // can no longer be trusted.
    void renew();

private:
    // The budget as it stands, read without waiting for a copy being made.
    const BudgetLists& lists() const { return std::as_const(itsModel).storage(); }
    void copyWhole();
    // A copy of the entry a change touched; none when the budget is to be
    // copied whole anyway, or the reminders' marks have fallen behind.
    std::optional<RecoveryJournal::Change> copyOfEntry(RecoveryJournal::Change::Op op, EntryKind kind, int code,
                                                       std::size_t marksWanted);
    void inserted(EntryKind kind, int code);
    void removed(EntryKind kind, int code);
    void changedAt(EntryKind kind, int code);
    void added(EntryKind kind, int firstCode, int count);
    void listChanged(EntryKind kind);
    void placed(EntryKind kind, int code);
    void followPlacements();
    void followLedger();
    void followReminderMarks();
    void push(RecoveryJournal::Change change);

    BudgetModel& itsModel;
    BudgetRecovery::Writer* itsWriter = nullptr;   // the writer that has the budget
    bool itsWholeDue = true;
    // Being copied for the writer, not yet handed over.
    std::future<std::shared_ptr<BudgetDocument::Contents>> itsWhole;
    std::vector<RecoveryJournal::Change> itsChanges;
    std::size_t itsLedgerSize = 0;
    // Reminders are marked dealt with in place by their worker, which tells
    // no one: the marks as last handed over.
    std::vector<bool> itsDealtWith;
    // Income, debt and expense entries placed on another month tab since the
    // last hand-over, by identity, or their whole list when many were: they
    // are copied at the hand-over as they stand then, after every change
    // before it, whatever order the model's followers heard of them in.
    struct Placements
    {
        std::unordered_set<unsigned long long> entries;
        bool wholeList = false;
    };
    std::array<Placements, 3> itsPlacements;
    Placements* placementsOf(EntryKind kind);
};

#endif
