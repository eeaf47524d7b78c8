# The income statement, its printing, and the spending chart window.
list(APPEND ZQB_WIDGET_SOURCES
  pieview.cpp pieview.h
)
