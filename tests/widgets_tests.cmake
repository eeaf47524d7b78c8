zqb_add_test(NAME test_widgets_docks SOURCES test_widgets_docks.cpp LIBS zqb_widgets)
zqb_add_test(NAME test_widgets_calendar SOURCES test_widgets_calendar.cpp LIBS zqb_widgets)
