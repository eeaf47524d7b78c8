zqb_add_test(NAME test_tabs_sorter SOURCES test_tabs_sorter.cpp LIBS zqb_core)
zqb_add_test(NAME test_tabs_main SOURCES test_tabs_main.cpp LIBS zqb_core)
zqb_add_test(NAME test_tabs_locale SOURCES test_tabs_locale.cpp LIBS zqb_core)
# Measured once per run: each pass changes the budget it measures.
zqb_add_test(NAME test_tabs_benchmark SOURCES test_tabs_benchmark.cpp LIBS zqb_core)
find_package(Qt6 REQUIRED COMPONENTS Xml)
zqb_add_test(NAME test_tabs_open_bench SOURCES test_tabs_open_bench.cpp test_pages_probe.h
             LIBS zqb_core Qt6::Xml)
