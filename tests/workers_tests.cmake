zqb_add_test(NAME test_workers_reminders SOURCES test_workers_reminders.cpp test_workers_probe.h LIBS zqb_core)
zqb_add_test(NAME test_workers_savings SOURCES test_workers_savings.cpp test_workers_probe.h LIBS zqb_core)
# Run it in a -DZQB_TSAN=ON build to have ThreadSanitizer watch it.
zqb_add_test(NAME test_workers_threads SOURCES test_workers_threads.cpp test_workers_probe.h test_entries_probe.h
  LIBS zqb_core)
# A benchmark: a few passes per run (see its main).
zqb_add_test(NAME test_workers_bench SOURCES test_workers_bench.cpp test_workers_probe.h LIBS zqb_core)
