zqb_add_test(NAME test_pages_savings SOURCES test_pages_savings.cpp test_pages_probe.h LIBS zqb_core)
zqb_add_test(NAME test_pages_money SOURCES test_pages_money.cpp test_pages_probe.h LIBS zqb_core)
zqb_add_test(NAME test_pages_items_reminders SOURCES test_pages_items_reminders.cpp test_pages_probe.h LIBS zqb_core)
zqb_add_test(NAME test_pages_views SOURCES test_pages_views.cpp test_kinds_probe.h LIBS zqb_core)
