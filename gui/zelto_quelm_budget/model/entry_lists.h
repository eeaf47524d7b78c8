#ifndef ENTRY_LISTS_H
#define ENTRY_LISTS_H

#include <algorithm>
#include <utility>

#include "zelto_lib.h"

// The list steps the budget model builds its doors from: finding an entry
// by its identity, taking it out and putting it back with its identity, and
// running the library's operation in the form the entry holds its amount.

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
