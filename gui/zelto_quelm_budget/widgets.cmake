# Pages, docks, dialogs and their forms.
list(APPEND ZQB_WIDGET_SOURCES
  zelto_calenderwidget.cpp zelto_calenderwidget.h
  budget_dock.cpp budget_dock.h budget_dock.ui
  savings_dock.cpp savings_dock.h savings_dock.ui
  inventory_dock.cpp inventory_dock.h inventory_dock.ui
  reminders_dock.cpp reminders_dock.h reminders_dock.ui
  budget_frame.cpp budget_frame.h budget_frame.ui
)
