# Adding, editing, deleting, undo and redo of entries of every kind; the
# entry clipboard; the money moves.
list(APPEND ZQB_CORE_SOURCES
  main_budget_entries.cpp
  main_budget_savings.cpp
  main_budget_inventory.cpp
  main_budget_reminders.cpp
  main_budget_money.cpp
  main_budget_clipboard.cpp
  main_budget_identity.cpp
  main_window_entries.cpp
  main_window_pages.cpp
  main_window_delete.cpp
  commands.cpp commands.h
  entry_access.h
  entry_fields.cpp entry_fields.h
)
