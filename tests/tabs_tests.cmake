zqb_add_test(NAME test_tabs_sorter SOURCES test_tabs_sorter.cpp LIBS zqb_core)
zqb_add_test(NAME test_tabs_main SOURCES test_tabs_main.cpp LIBS zqb_core)
