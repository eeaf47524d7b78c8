zqb_add_test(NAME test_widgets_docks SOURCES test_widgets_docks.cpp LIBS zqb_widgets)
zqb_add_test(NAME test_widgets_calendar SOURCES test_widgets_calendar.cpp LIBS zqb_widgets)
zqb_add_test(NAME test_widgets_dialogs SOURCES test_widgets_dialogs.cpp LIBS zqb_widgets)
zqb_add_test(NAME test_widgets_files SOURCES test_widgets_files.cpp LIBS zqb_widgets)
