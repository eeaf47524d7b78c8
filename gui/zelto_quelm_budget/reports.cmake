# The income statement, its printing, and the spending chart window.
list(APPEND ZQB_WIDGET_SOURCES
  income_statement_dialog.cpp income_statement_dialog.h income_statement_dialog.ui
  chart_file.cpp chart_file.h
  pieview.cpp pieview.h
  mainwindow.cpp mainwindow.h
)
list(APPEND ZQB_CORE_SOURCES
  main_budget_reports.cpp
  main_budget_chart.cpp
)
