#ifndef ZELTO_ENTRY_LIST_H
#define ZELTO_ENTRY_LIST_H

// Internal to the library: the ID-code rules shared by every entry list.
// An entry's ID code is its 1-based position; searches take the first
// match from the front.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <utility>

namespace zelto_detail {

template <class List>
auto findByCode(List& list, int IDCode)
{
    return std::find_if(list.begin(), list.end(),
                        [IDCode](const typename List::value_type& entry) {
                            return entry.getIDCode() == IDCode;
                        });
}

template <class List>
void appendEntry(List& list, typename List::value_type entry)
{
    entry.setIDCode(static_cast<int>(list.size()) + 1);
    list.push_back(std::move(entry));
}

// Applies `change` to a copy of the first entry with that code and puts the
// copy back in its place; no match changes nothing.
template <class List, class Change>
void editEntry(List& list, int IDCode, Change change)
{
    const auto found = findByCode(list, IDCode);
    if (found == list.end())
        return;
    typename List::value_type edited = *found;
    change(edited);
    *found = std::move(edited);
}

template <class List>
void renumber(List& list)
{
    for (std::size_t i = 0; i < list.size(); ++i)
        list[i].setIDCode(static_cast<int>(i) + 1);
}

// Removes at most the first match, then renumbers 1..n in any case.
template <class List>
void deleteEntry(List& list, int IDCode)
{
    const auto found = findByCode(list, IDCode);
    if (found != list.end())
        list.erase(found);
    renumber(list);
}

// Puts an entry back at the position its old code names and raises the
// code of every entry after it. A code that names no position (below 1 or
// past size + 1) appends the entry with code size + 1 instead of writing
// outside the list.
template <class List>
void reinsertEntry(List& list, typename List::value_type entry, int IDCode)
{
    const long long size = static_cast<long long>(list.size());
    if (IDCode < 1 || IDCode > size + 1) {
        appendEntry(list, std::move(entry));
        return;
    }
    entry.setIDCode(IDCode);
    list.insert(list.begin() + (IDCode - 1), std::move(entry));
    for (std::size_t i = static_cast<std::size_t>(IDCode); i < list.size(); ++i)
        list[i].setIDCode(list[i].getIDCode() + 1);
}

// Switches an amount holder to the double form and clears the long field.
template <class Holder>
void setDoubleForm(Holder& holder, double amount)
{
    holder.setAmount(amount);
    holder.setLAmount(0);
    holder.setAmountType("double");
}

// Switches an amount holder to the long form and clears the double field.
template <class Holder>
void setLongForm(Holder& holder, long lAmount)
{
    holder.setLAmount(lAmount);
    holder.setAmount(0.0);
    holder.setAmountType("long");
}

// The form follows the type of the amount given.
template <class Holder>
void setAmountForm(Holder& holder, double amount)
{
    setDoubleForm(holder, amount);
}

template <class Holder>
void setAmountForm(Holder& holder, long lAmount)
{
    setLongForm(holder, lAmount);
}

// Sum of `value` over the list with the running total held in float, as
// the totals are reported.
template <class List, class Value>
float floatTotal(const List& list, Value value)
{
    float total = 0.0f;
    for (const auto& entry : list)
        total = static_cast<float>(total + std::invoke(value, entry));
    return total;
}

} // namespace zelto_detail

#endif
