#ifndef IMPORT_LEDGER_H
#define IMPORT_LEDGER_H

#include <string>
#include <vector>

#include "zelto_lib.h"

// What was taken in from bank statements, kept in the budget document so
// that nothing is taken in twice: each row's import id, when and from which
// file it came, and the entry it became (to tell whether that entry is
// still in the budget).
// The kind of entry a row became: a bank's rows become incomes and
// expenses, the program's own table gives every kind.
enum class ImportedAs { Income, Debt, Expense, Savings, Item, Reminder };

// The words the document keeps a kind under.
inline constexpr const char* importedAsWords[] = {"income", "debt", "expense", "savings", "item", "reminder"};

struct ImportRecord
{
    std::string id;
    std::string file;      // the statement's file name, without its folder
    Date importedOn{0, 0, 0, 0, 0, 0};   // day, month and year
    ImportedAs kind = ImportedAs::Expense;
    Date date{0, 0, 0, 0, 0, 0};         // the entry's date (an item's: the day it came)
    double amount = 0;     // the entry's amount (an item's price, a reminder's 0)
    std::string name;      // the entry's name (a reminder's subject)
};

using ImportLedger = std::vector<ImportRecord>;

#endif
