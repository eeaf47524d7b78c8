# Run by ctest: cmake -DLIBRARY=<path to libzelto_lib.so> -DSANITIZE=ON|OFF -P check_exports.cmake

find_program(NM nm REQUIRED)
find_program(READELF readelf REQUIRED)

execute_process(COMMAND ${NM} -D --defined-only ${LIBRARY}
                OUTPUT_VARIABLE symbols RESULT_VARIABLE nm_result)
if(NOT nm_result EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIBRARY}")
endif()

# Plain (unmangled) names, as callers bind to them.
foreach(name addIncome addLIncome editIncome deleteIncome addIncomeAgain shuffleIncomeTabs
             addDebt editLDebt deleteDebt addLDebtAgain shuffleDebtTabs
             addExpense editExpense deleteExpense addExpenseAgain shuffleExpenseTabs
             addSavings editLSavings deleteSavings addSavingsAgain
             addItem editItem deleteItem addItemAgain
             addReminder editReminder deleteReminder addReminderAgain
             saveMoney saveLMoney getMoney getLMoney getSavingsBalance getBudgetBalance
             createFiscalRecord openFiscalRecord saveFiscalRecord)
  if(NOT symbols MATCHES "[0-9a-f]+ T ${name}\n")
    message(FATAL_ERROR "${name} is not exported under its plain name")
  endif()
endforeach()

# A few class members that callers use (mangled C++ names).
foreach(member _ZN4DateC1Eiiiiii _ZNK4Date7getYearEv _ZNK6Income12getNetAmountEv
               _ZNK4Debt13getNetLAmountEv _ZN5ItemsC1ENSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEdiS5_
               _ZNK5Items9getIDCodeEv _ZN12FiscalRecordC1ENSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEES5_St6vectorI6IncomeSaIS7_EES6_I4DebtSaISA_EES6_I7ExpenseSaISD_EES6_I7SavingsSaISG_EES6_I5ItemsSaISJ_EES6_I8ReminderSaISM_EE)
  if(NOT symbols MATCHES " ${member}\n")
    message(FATAL_ERROR "${member} is not exported")
  endif()
endforeach()

# Internal helpers stay hidden.
foreach(hidden zelto_detail RecordReader RecordWriter RecordFileAccess retagMonth moveSavings
               monthlyRate monthCount)
  if(symbols MATCHES "${hidden}")
    message(FATAL_ERROR "internal helper ${hidden} is exported")
  endif()
endforeach()

# Linked against the C++ runtime only (plus the sanitizer runtimes when
# built with them).
execute_process(COMMAND ${READELF} -d ${LIBRARY}
                OUTPUT_VARIABLE dynamic RESULT_VARIABLE readelf_result)
if(NOT readelf_result EQUAL 0)
  message(FATAL_ERROR "readelf failed on ${LIBRARY}")
endif()
set(allowed libstdc\\+\\+\\.so.* libm\\.so.* libgcc_s\\.so.* libc\\.so.*)
if(SANITIZE)
  list(APPEND allowed libasan\\.so.* libubsan\\.so.*)
endif()
if(TSAN)
  list(APPEND allowed libtsan\\.so.*)
endif()
string(REGEX MATCHALL "Shared library: \\[[^]]*\\]" needed "${dynamic}")
foreach(entry IN LISTS needed)
  string(REGEX REPLACE "Shared library: \\[([^]]*)\\]" "\\1" library "${entry}")
  set(known FALSE)
  foreach(pattern IN LISTS allowed)
    if(library MATCHES "^${pattern}$")
      set(known TRUE)
    endif()
  endforeach()
  if(NOT known)
    message(FATAL_ERROR "${LIBRARY} links ${library}")
  endif()
endforeach()
message(STATUS "exports and links of ${LIBRARY} are as expected")
