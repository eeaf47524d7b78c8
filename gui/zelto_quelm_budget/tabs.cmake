# Month tabs, totals, display text and the budget tables.
list(APPEND ZQB_CORE_SOURCES
  merge_sort_budget.cpp merge_sort_budget.h
)
