#ifndef ENTRY_ACCESS_H
#define ENTRY_ACCESS_H

#include <QMutexLocker>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "entry_lists.h"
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
auto lockedFirstWithCode(const List& list, int code, ListLock& lock)
{
    QMutexLocker locker(&lock);
    return firstWithCode(list, code);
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

// The entry as the library's edit (edit(list, code)) leaves it, made on a
// copy of it alone: the budget takes it through its door.
template <typename Entry, typename Edit>
Entry editedCopy(const Entry& original, Edit edit)
{
    std::vector<Entry> scratch{original};
    edit(scratch, original.getIDCode());
    return scratch.front();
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

#endif
