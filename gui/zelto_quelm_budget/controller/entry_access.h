#ifndef ENTRY_ACCESS_H
#define ENTRY_ACCESS_H

#include <QMutexLocker>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "list_lock.h"
#include "zelto_lib.h"

// Finding entries in the six lists (by ID code, table row or identity),
// taking a command's entry out and giving it back its identity, and
// rebuilding a kept entry through the library in the form it is stored in.

// The first entry with the code, as the library's edit takes it.
template <typename List>
auto firstWithCode(const List& list, int code) -> std::optional<typename List::value_type>
{
    for (const auto& entry : list) {
        if (entry.getIDCode() == code)
            return entry;
    }
    return std::nullopt;
}

// The last entry with the code, as the delete and clipboard roads take it;
// codes are unique, so it is the one entry of that code.
template <typename List>
auto lastWithCode(const List& list, int code) -> std::optional<typename List::value_type>
{
    const auto found = std::find_if(list.rbegin(), list.rend(), [code](const auto& entry) {
        return entry.getIDCode() == code;
    });
    if (found == list.rend())
        return std::nullopt;
    return *found;
}

// The entry a page table shows in row; a row with no entry behind it (the
// table no longer matches the list) is no selection.
template <typename List>
auto entryAtRow(const List& list, int row) -> std::optional<typename List::value_type>
{
    if (row < 0 || row >= static_cast<int>(list.size()))
        return std::nullopt;
    return list[static_cast<std::size_t>(row)];
}

// The same for a list the workers share, read under the list lock.
template <typename List>
auto lockedEntryAtRow(const List& list, int row, ListLock& lock)
{
    QMutexLocker locker(&lock);
    return entryAtRow(list, row);
}

template <typename List>
int lockedSize(const List& list, ListLock& lock)
{
    QMutexLocker locker(&lock);
    return static_cast<int>(list.size());
}

// A copy of a list the workers share, taken under the list lock.
template <typename List>
List lockedCopy(const List& list, ListLock& lock)
{
    QMutexLocker locker(&lock);
    return list;
}

// The ID code of the entry with that identity; 0 when the list holds none
// (identity 0 names no entry).
template <typename List>
int codeOfIdentity(const List& list, unsigned long long identity)
{
    if (identity == 0)
        return 0;
    const auto found = std::find_if(list.begin(), list.end(), [identity](const auto& entry) {
        return entry.getIdentity() == identity;
    });
    return found == list.end() ? 0 : static_cast<int>(found - list.begin()) + 1;
}

// Takes the entry with kept's identity out of the list through the library's
// delete, first copying it into kept as it is now (edits and interest
// included, its ID code then); returns that code, 0 when no entry has it.
template <typename List, typename DeleteOp>
int takeOut(List& list, typename List::value_type& kept, DeleteOp deleteOp)
{
    const int code = codeOfIdentity(list, kept.getIdentity());
    if (code > 0) {
        kept = list[static_cast<std::size_t>(code - 1)];
        deleteOp(list, code);
    }
    return code;
}

// The ID code of the list's last entry, the one an add has just appended.
template <typename List>
int lastCode(const List& list)
{
    return static_cast<int>(list.size());
}

// The entry the library has just put at code is kept's own again.
template <typename List>
void identifyAt(List& list, int code, const typename List::value_type& kept)
{
    list[static_cast<std::size_t>(code - 1)].setIdentity(kept.getIdentity());
}

// A re-insertion never lands beyond the end of the list.
template <typename List>
int insertionCode(const List& list, int code)
{
    return std::clamp(code, 1, static_cast<int>(list.size()) + 1);
}

// An entry's amount as a copy of it passes the pair on: the field of the
// form in use, and 0 in the other, so the copy takes the entry's own form
// whatever the amount's size.
struct HeldAmounts
{
    double amount = 0.0;
    long lAmount = 0;
};

template <typename Entry>
HeldAmounts heldAmounts(const Entry& e)
{
    if (e.getAmountType() == "double")
        return {e.getAmount(), 0};
    return {0.0, truncateToWhole32(e.getLAmount())};
}

// Runs the library's whole-number operation or its floating-point twin, as
// the kept entry e holds its amount; the fields after the amount are passed
// on as they are.
template <typename Entry, typename WholeOp, typename FloatOp, typename... Fields>
void inStoredForm(const Entry& e, WholeOp wholeOp, FloatOp floatOp, Fields&&... fields)
{
    if (e.getAmountType() == "long")
        wholeOp(e.getName(), truncateToWhole32(e.getLAmount()), std::forward<Fields>(fields)...);
    else
        floatOp(e.getName(), e.getAmount(), std::forward<Fields>(fields)...);
}

#endif
