# Pages, docks, dialogs and their forms.
list(APPEND ZQB_WIDGET_SOURCES
)
