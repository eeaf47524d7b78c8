zqb_add_test(NAME test_entries_add SOURCES test_entries_add.cpp test_entries_probe.h LIBS zqb_core)
zqb_add_test(NAME test_entries_edit SOURCES test_entries_edit.cpp test_entries_probe.h LIBS zqb_core)
zqb_add_test(NAME test_entries_undo SOURCES test_entries_undo.cpp test_entries_probe.h LIBS zqb_core)
# A benchmark: a few passes per run (see its main).
zqb_add_test(NAME test_entries_bench SOURCES test_entries_bench.cpp test_pages_probe.h LIBS zqb_core)
zqb_add_test(NAME test_entries_delete SOURCES test_entries_delete.cpp test_kinds_probe.h LIBS zqb_core)
zqb_add_test(NAME test_entries_clipboard SOURCES test_entries_clipboard.cpp test_kinds_probe.h LIBS zqb_core)
zqb_add_test(NAME test_entries_picked SOURCES test_entries_picked.cpp test_kinds_probe.h LIBS zqb_core)
zqb_add_test(NAME test_entries_identity SOURCES test_entries_identity.cpp test_kinds_probe.h LIBS zqb_core)
