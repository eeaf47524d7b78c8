# Run by ctest: cmake -DROOT=<source tree> -P check_start_script.cmake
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
