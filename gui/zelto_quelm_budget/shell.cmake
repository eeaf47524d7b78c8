# Main window, controller, month tabs and workers.
list(APPEND ZQB_CORE_SOURCES
  placeholder_core.cpp
)
