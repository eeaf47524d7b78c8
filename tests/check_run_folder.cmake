# Run by ctest: cmake -DRUN_DIR=<run folder> -P check_run_folder.cmake

if(NOT EXISTS "${RUN_DIR}/zelto_quelm_budget")
  message(FATAL_ERROR "the program is missing from ${RUN_DIR}")
endif()
file(GLOB test_programs "${RUN_DIR}/test_*")
if(test_programs)
  message(FATAL_ERROR "test programs in the run folder: ${test_programs}")
endif()
