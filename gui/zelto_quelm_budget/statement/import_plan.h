#ifndef IMPORT_PLAN_H
#define IMPORT_PLAN_H

#include <QDate>
#include <QString>

#include <functional>
#include <string>
#include <vector>

#include "budget_document.h"
#include "statement.h"
#include "zelto_lib.h"

// What an import will do with each row of a statement, worked out against
// the budget before anything in it changes: the entry each row becomes
// (a credit an income, a debit an expense, in the month of its date; a row
// of the program's own table the entry it holds), and whether it is ticked
// to go in. Nothing already taken in goes in twice.
namespace Statement {

// The nature of an income and the priority of an expense a row becomes.
struct EntryChoice
{
    Nature nature = OTHER;
    PriorityLevel priority = MEDIUM;
};
using ChoiceFor = std::function<EntryChoice(const QString& payee, bool income)>;

enum class Verdict {
    New,                  // ticked
    Imported,             // its id is in the ledger and its entry in the budget
    DeletedAfterImport,   // its id is in the ledger, its entry no longer in the budget
    LikelyDuplicate,      // an entry typed by hand has its amount within three days
};

struct PlannedRow
{
    std::size_t row = 0;   // the statement's row
    std::string importId;
    RowKind kind = RowKind::Expense;   // never BySign
    std::size_t entry = 0;             // a table's row: its entry in Plan::entries
    bool income = false;   // kind is Income
    double amount = 0;     // above zero (a table's entry: as it holds it)
    QDate date;
    QString name;
    QString info;
    EntryChoice choice;
    Verdict verdict = Verdict::New;
    bool ticked = true;
    // What the verdict rests on.
    QDate importedOn;
    QString importedFrom;
    QString matchName;
    QDate matchDate;
};

struct Plan
{
    QString file;   // the statement's file name, without its folder
    std::vector<PlannedRow> rows;
    std::vector<RowFault> faults;   // the statement's, and rows of no amount
    // The program's own table's entries, which its rows become.
    std::shared_ptr<const BudgetDocument::Contents> entries;
};

// What the match reads of the budget.
struct BudgetView
{
    const IncomeList& iList;
    const DebtList& dList;
    const ExpenseList& eList;
    const ImportLedger& ledger;
    // The kinds only the program's own table brings; none for a window
    // that reads its statements without them.
    const SavingsList* sList = nullptr;
    const ItemList* itList = nullptr;
    const ReminderList* rList = nullptr;
};

// The stable id of a row: the bank's own id when it gives one, otherwise a
// digest of the account, date, amount and texts and how often the same
// stood before it in the file, so two identical rows stay two.
std::string importId(const QString& account, const Row& row, int occurrence);

// Each row's entry and verdict. Rows already imported, and those a hand-
// typed entry seems to be, are left unticked; the person may tick them.
// Grows as n log n in the rows and entries.
Plan planImport(const Statement& statement, const QString& fileName, const BudgetView& budget,
                const ChoiceFor& choiceFor = {});

// Why a row is unticked, in the words the preview and the command line
// show: "imported on 3/12/2026 from november.csv", "deleted after import".
QString verdictText(const PlannedRow& row, const std::function<QString(QDate)>& dateText = {});

// The entries ticked rows become, and their ledger records.
Income incomeOf(const PlannedRow& row);
Expense expenseOf(const PlannedRow& row);
ImportRecord recordOf(const PlannedRow& row, const QString& file, QDate today);
// Every ticked row's entry, kind by kind in the plan's order, and its
// record in the ledger.
BudgetDocument::Contents additionsOf(const Plan& plan, QDate today);

// Adds the ticked rows to a budget read from its document (no window):
// the entries through the library's add operations, their records to the
// ledger. False, changing nothing, with *problem when the budget would fall
// in more months than it holds. *added counts the entries.
bool applyToContents(const Plan& plan, BudgetDocument::Contents& contents, QDate today, int* added = nullptr,
                     QString* problem = nullptr);

} // namespace Statement

#endif
