# Month tabs, totals, display text and the budget tables.
list(APPEND ZQB_CORE_SOURCES
)
