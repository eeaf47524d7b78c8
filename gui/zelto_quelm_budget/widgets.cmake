# Pages, docks, dialogs and their forms.
list(APPEND ZQB_WIDGET_SOURCES
  zelto_calenderwidget.cpp zelto_calenderwidget.h
  budget_dock.cpp budget_dock.h budget_dock.ui
  savings_dock.cpp savings_dock.h savings_dock.ui
  inventory_dock.cpp inventory_dock.h inventory_dock.ui
  reminders_dock.cpp reminders_dock.h reminders_dock.ui
  budget_frame.cpp budget_frame.h budget_frame.ui
  about_dialog.cpp about_dialog.h about_dialog.ui
  donate_dialog.cpp donate_dialog.h donate_dialog.ui
  income_dialog.cpp income_dialog.h income_dialog.ui
  edited_income_dialog.cpp edited_income_dialog.h edited_income_dialog.ui
  debt_dialog.cpp debt_dialog.h debt_dialog.ui
  edited_debt_dialog.cpp edited_debt_dialog.h
  expenses_dialog.cpp expenses_dialog.h expenses_dialog.ui
  edited_expenses_dialog.cpp edited_expenses_dialog.h
  savings_dialog.cpp savings_dialog.h savings_dialog.ui
  edited_savings_dialog.cpp edited_savings_dialog.h
  item_dialog.cpp item_dialog.h item_dialog.ui
  reminder_dialog.cpp reminder_dialog.h reminder_dialog.ui
  save_money_dialog.cpp save_money_dialog.h save_money_dialog.ui
  get_money_dialog.cpp get_money_dialog.h get_money_dialog.ui
  number_field.cpp number_field.h
)

# The income edit form shares the add form's translation context.
set_source_files_properties(edited_income_dialog.ui PROPERTIES
  AUTOUIC_OPTIONS "--tr;ZQB_INCOME_DIALOG_TR")

# Whoever includes a page, dock or dialog header also needs its generated
# form header; the library target only exists once this file has been read.
cmake_language(DEFER CALL target_include_directories zqb_widgets PUBLIC
  "${CMAKE_CURRENT_BINARY_DIR}/zqb_widgets_autogen/include")
