# Adding, editing, undo and redo of income, debt and expense entries.
list(APPEND ZQB_CORE_SOURCES
  main_budget_entries.cpp
  main_window_entries.cpp
  commands.cpp commands.h
  entry_fields.cpp entry_fields.h
)
