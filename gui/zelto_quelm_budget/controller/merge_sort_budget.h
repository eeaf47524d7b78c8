#ifndef MERGE_SORT_BUDGET_H
#define MERGE_SORT_BUDGET_H

#include <vector>

#include "budget_tab_item.h"

// Orders month tab items newest first (by year, then month) with a stable
// top-down merge sort; after sort() every item's tab index is its position.
class MergeSortBudget
{
public:
    explicit MergeSortBudget(std::vector<BudgetTabItem> btList);

    void sort();

    // Tab index of the last item with that month and year, 0 when none has.
    int getSortedTabIndex(int month, int year);

    std::vector<BudgetTabItem> data;

private:
    void sortSubVector(int low, int high);
    void merge(int left, int middle1, int middle2, int right);

    int size;
};

#endif
