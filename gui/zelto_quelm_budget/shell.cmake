# Main window, controller, month tabs and workers.
list(APPEND ZQB_CORE_SOURCES
  budget_tab_item.cpp budget_tab_item.h
  zelto_tab_widget.cpp zelto_tab_widget.h
  main_budget.h
  main_budget.cpp
  main_budget_session.cpp
  main_budget_help.cpp
  main_budget_tabs.cpp
  main_budget_display.cpp
  main_window.h
  main_window.cpp
  savings_apr.cpp savings_apr.h
  check_reminders.cpp check_reminders.h
  worker_stop.h
  list_lock.cpp list_lock.h
  race_checker.h
  dialog_protocol.cpp dialog_protocol.h
)
