zqb_add_test(NAME test_shell_startup SOURCES test_shell_startup.cpp LIBS zqb_core)
zqb_add_test(NAME test_shell_session SOURCES test_shell_session.cpp LIBS zqb_core)
zqb_add_test(NAME test_shell_help SOURCES test_shell_help.cpp LIBS zqb_core)
