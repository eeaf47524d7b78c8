/*
 * Sorts the month tab items newest first with a top-down merge sort over the owned vector. Each
 * merge writes its range back and sets each item's tab index to its new position.
 * getSortedTabIndex then finds where a given month and year ended up.
 */
#include "merge_sort_budget.h"

#include <utility>

namespace {

// Months compare as numbers: 10/2011 is newer than 9/2011.
bool isNewer(const BudgetTabItem& a, const BudgetTabItem& b)
{
    // The year decides first, so 1/2012 is newer than 12/2011.
    if (a.getYear() != b.getYear())
        return a.getYear() > b.getYear();
    return a.getMonth() > b.getMonth();
}

} // namespace

MergeSortBudget::MergeSortBudget(std::vector<BudgetTabItem> btList)
    : data(std::move(btList)), size(static_cast<int>(data.size()))
{
}

void MergeSortBudget::sort()
{
    // With 0 or 1 items, high - low is at most 0, so nothing is merged and the tab indexes stay as
    // given.
    sortSubVector(0, size - 1);
}

int MergeSortBudget::getSortedTabIndex(int month, int year)
{
    int tabIndex = 0;
    // The whole list is scanned, so with duplicate months the last match wins; no match gives 0,
    // the same as the first position.
    for (int i = 0; i < size; ++i) {
        if (data[i].getYear() == year && data[i].getMonth() == month)
            tabIndex = data[i].getTabIndex();
    }
    return tabIndex;
}

void MergeSortBudget::sortSubVector(int low, int high)
{
    if (high - low <= 0)
        return;
    // For low 0 and high 4, middle1 is 2, so the halves are 0..2 and 3..4.
    const int middle1 = (low + high) / 2;
    const int middle2 = middle1 + 1;
    sortSubVector(low, middle1);
    sortSubVector(middle2, high);
    merge(low, middle1, middle2, high);
}

void MergeSortBudget::merge(int left, int middle1, int middle2, int right)
{
    // Scratch space for this range only: the merge touches nothing else.
    std::vector<BudgetTabItem> combined;
    combined.reserve(static_cast<std::size_t>(right - left + 1));

    int i = left;
    int j = middle2;
    // On equal months the right-hand item goes first.
    while (i <= middle1 && j <= right) {
        // On equal year and month isNewer is false, so the item from the right half is taken.
        if (isNewer(data[i], data[j]))
            combined.push_back(data[i++]);
        else
            combined.push_back(data[j++]);
    }
    // Only one of these two loops copies anything, since the other half is already used up.
    while (i <= middle1)
        combined.push_back(data[i++]);
    while (j <= right)
        combined.push_back(data[j++]);

    for (int p = left; p <= right; ++p) {
        data[p] = combined[static_cast<std::size_t>(p - left)];
        // Every merge renumbers its range, and the last merge covers the whole vector, so each
        // final index equals its position.
        data[p].setTabIndex(p);
    }
}
