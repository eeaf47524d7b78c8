zqb_add_test(NAME test_entries_add SOURCES test_entries_add.cpp test_entries_probe.h LIBS zqb_core)
