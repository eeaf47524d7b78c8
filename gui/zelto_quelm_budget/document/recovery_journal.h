#ifndef RECOVERY_JOURNAL_H
#define RECOVERY_JOURNAL_H

#include <QByteArray>

#include <vector>

#include "budget_document.h"

// The changes made to a budget since its last full copy, as the recovery
// file keeps them after that copy: each one names only what it changed, so
// keeping it costs what the change costs, whatever the budget's size.
namespace RecoveryJournal {

// One change. kind is a list in document order (BudgetDocument::Section);
// code the 1-based position it touched; entries holds the entries or import
// records it brings, in kind's list (or the ledger).
struct Change
{
    enum Op : char {
        Insert = 'i',      // entries' one entry joins at code, those after it moving down
        Remove = 'r',      // the entry at code leaves
        Replace = 'c',     // the entry at code becomes entries' one
        Append = 'a',      // entries' entries join at the end
        ReplaceList = 'l', // the whole list becomes entries' list
        AddRecords = 'd',  // entries' import records join the ledger
        ReplaceLedger = 'L'
    };
    Op op = Insert;
    int kind = 0;
    int code = 0;
    BudgetDocument::Contents entries;
};

// Carries one change out on a budget; false when it does not fit it (a
// position that is not there), the budget then as it was.
bool apply(BudgetDocument::Contents& budget, Change& change);

// A change as the recovery file holds it: a line naming it, then its
// entries as a small budget document.
QByteArray encode(const Change& change);

// Reads the changes from bytes written by encode, one after another, and
// carries each out on the budget. A change cut short (the program killed
// while writing it) ends the journal: what came before stands. False when
// a whole change does not read or does not fit the budget.
bool replay(const QByteArray& bytes, BudgetDocument::Contents& budget, QString* problem);

} // namespace RecoveryJournal

#endif
