# Run by ctest: cmake -DROOT=<source tree> -DWORK=<scratch folder> -P check_start_script.cmake
# A start with a current build only checks it: no setup, no CMake run, no
# word about a first start; the program answers at once.

execute_process(COMMAND bash "${ROOT}/scripts/run.sh" --version
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "run.sh --version ended with ${code}: ${out}${err}")
endif()
if(NOT out MATCHES "^zelto_quelm_budget [0-9.]+\n$")
  message(FATAL_ERROR "run.sh --version printed: ${out}")
endif()
foreach(word "-- Configuring" "Could NOT find" "First start" "Installing")
  string(FIND "${err}" "${word}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "a start with a current build printed \"${word}\":\n${err}")
  endif()
endforeach()

# Names given to the script are read from the caller's folder, as a person
# types them there: the budget, the statement to import and the table to
# export.
set(work "${WORK}/start_script")
file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${work}/config")
file(COPY_FILE "${ROOT}/tests/fuzz/corpus/worked.zqf" "${work}/budget.zqf")
file(COPY_FILE "${ROOT}/tests/statement/fixtures/statement_2.ofx" "${work}/statement.ofx")
set(ENV{XDG_CONFIG_HOME} "${work}/config")
set(ENV{XDG_DATA_HOME} "${work}/config")
execute_process(COMMAND bash "${ROOT}/scripts/run.sh" --import statement.ofx budget.zqf
  WORKING_DIRECTORY "${work}" RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "run.sh --import statement.ofx budget.zqf ended with ${code}: ${out}${err}")
endif()
execute_process(COMMAND bash "${ROOT}/scripts/run.sh" --export table.csv budget.zqf
  WORKING_DIRECTORY "${work}" RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0 OR NOT EXISTS "${work}/table.csv")
  message(FATAL_ERROR "run.sh --export table.csv budget.zqf ended with ${code}, no table.csv: ${out}${err}")
endif()
file(READ "${work}/table.csv" table)
string(FIND "${table}" "Salary" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the exported table lacks the budget's entries:\n${table}")
endif()
