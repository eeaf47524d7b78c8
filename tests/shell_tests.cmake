zqb_add_test(NAME test_shell_startup SOURCES test_shell_startup.cpp LIBS zqb_core)
zqb_add_test(NAME test_shell_session SOURCES test_shell_session.cpp LIBS zqb_core)
zqb_add_test(NAME test_shell_help SOURCES test_shell_help.cpp LIBS zqb_core)
zqb_add_test(NAME test_shell_controller SOURCES test_shell_controller.cpp LIBS zqb_core)

# Starts the built program itself on a virtual screen.
zqb_add_test(NAME test_shell_program SOURCES test_shell_program.cpp LIBS zqb_core)
target_compile_definitions(test_shell_program PRIVATE
  ZQB_PROGRAM_PATH="$<TARGET_FILE:zelto_quelm_budget>")
add_dependencies(test_shell_program zelto_quelm_budget)
zqb_add_test(NAME test_shell_modality SOURCES test_shell_modality.cpp test_entries_probe.h LIBS zqb_core)
zqb_add_test(NAME test_shell_window SOURCES test_shell_window.cpp test_kinds_probe.h LIBS zqb_core)
# Start-up against a bare window, each start a process of its own.
zqb_add_test(NAME test_shell_startup_bench SOURCES test_shell_startup_bench.cpp LIBS zqb_core)
