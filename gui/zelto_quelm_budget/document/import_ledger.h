#ifndef IMPORT_LEDGER_H
#define IMPORT_LEDGER_H

#include <string>
#include <vector>

#include "zelto_lib.h"

// What was taken in from bank statements, kept in the budget document so
// that nothing is taken in twice: each row's import id, when and from which
// file it came, and the entry it became (to tell whether that entry is
// still in the budget).
struct ImportRecord
{
    std::string id;
    std::string file;      // the statement's file name, without its folder
    Date importedOn{0, 0, 0, 0, 0, 0};   // day, month and year
    bool income = false;   // an income, else an expense
    Date date{0, 0, 0, 0, 0, 0};         // the entry's date
    double amount = 0;     // the entry's amount, above zero
    std::string name;      // the entry's name
};

using ImportLedger = std::vector<ImportRecord>;

#endif
