# Tests of the budget model library: the library and Qt Test only.
foreach(lib_test values budget_page money pages records)
  zqb_add_test(NAME test_lib_${lib_test} SOURCES test_lib_${lib_test}.cpp LIBS zelto_lib)
endforeach()

# The shared object's interface: the list operations under plain names, no
# internal helpers, and nothing linked beyond the C++ runtime.
add_test(NAME test_lib_exports
  COMMAND ${CMAKE_COMMAND}
    -DLIBRARY=$<TARGET_FILE:zelto_lib>
    -DSANITIZE=${ZQB_SANITIZE}
    -DTSAN=${ZQB_TSAN}
    -P ${CMAKE_CURRENT_SOURCE_DIR}/lib_data/check_exports.cmake)
