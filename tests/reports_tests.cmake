zqb_add_test(NAME test_reports_pieview SOURCES test_reports_pieview.cpp LIBS zqb_widgets)
zqb_add_test(NAME test_reports_statement SOURCES test_reports_statement.cpp test_reports_probe.h LIBS zqb_core)
zqb_add_test(NAME test_reports_chart SOURCES test_reports_chart.cpp test_reports_probe.h LIBS zqb_core)
