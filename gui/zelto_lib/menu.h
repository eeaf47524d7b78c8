#ifndef ZELTO_MENU_H
#define ZELTO_MENU_H

#include "fiscal_record.h"
#include "zelto_export.h"

// Record files: one whole FiscalRecord per file. Exported under plain
// names like the list operations; the C++ return type is intended (both
// sides are built with one compiler and one standard library).
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wreturn-type-c-linkage"
#endif

extern "C" {

ZELTO_EXPORT FiscalRecord createFiscalRecord();
// A file that is missing, truncated or corrupt gives a record holding only
// the given file name.
ZELTO_EXPORT FiscalRecord openFiscalRecord(const char* fileName);
// A file that cannot be created is not written.
ZELTO_EXPORT void saveFiscalRecord(FiscalRecord savedFiscalRecord);

}

#if defined(__clang__)
#pragma clang diagnostic pop
#endif

#endif
