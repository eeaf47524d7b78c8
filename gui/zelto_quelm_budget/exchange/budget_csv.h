#ifndef BUDGET_CSV_H
#define BUDGET_CSV_H

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <vector>

#include "budget_document.h"

class QIODevice;

// The budget as a spreadsheet reads it, and back: one CSV table (RFC 4180,
// UTF-8 with a byte order mark, CR LF between records) with one header
// row and one row per entry of every kind, in the document's order:
//
//   Kind,Date,Name,Nature or priority,Amount,Tax,Penalty,APR,Months,Count,Item ID,Net,Additional info
//
// Kind is Income, Debt, Expense, Savings, Item or Reminder. Dates are ISO
// (2026-03-05; a reminder's with its time, 2026-03-05 09:30:00). Numbers
// have "." as the decimal mark whatever the desktop says, and the digits
// Save writes, so every figure reads back as it was. Per kind:
//
//   Income    Date, Name, Nature (Salary, Dividend, Stock sale, IOU, DIP,
//             Other), Amount, Tax, Net, Additional info
//   Debt      Date, Name, Priority (High, Medium, Low, None), Amount, APR,
//             Months, Net, Additional info
//   Expense   Date, Name, Priority, Amount, Penalty, Net, Additional info
//   Savings   Date opened, Name, Nature (Stock, Bank), Amount, APR, and the
//             description as Additional info
//   Item      Name, Amount (the price of one), Count, Item ID
//   Reminder  Date and time, Name (the subject), Priority, and the message
//             as Additional info
//
// Net is the figure the month page shows, to the cent; it is written for
// the spreadsheet and worked out again on reading.
namespace BudgetCsv {

// What an export holds: the whole budget, or a year's or a month's dated
// entries (income, debts, expenses, savings by the day opened, reminders
// by the day due; the inventory, undated, only with the whole budget).
struct Scope
{
    enum Span { WholeBudget, Year, Month } span = WholeBudget;
    int year = 0;
    int month = 0;
    static Scope wholeBudget() { return {}; }
    static Scope ofYear(int year) { return {Year, year, 0}; }
    static Scope ofMonth(int year, int month) { return {Month, year, month}; }
};

// Reads the budget document at budgetPath and writes its table to
// csvPath, which is replaced whole, never in place. False, *problem (when
// given) saying why, when the document cannot be read or the table not
// written.
bool exportFile(const QString& budgetPath, const QString& csvPath, const Scope& scope = {},
                QString* problem = nullptr);

// Writes the table to an open device. False, with *problem when given, when
// the device refused a write.
bool write(QIODevice& device, const BudgetDocument::Source& source, const Scope& scope = {},
           QString* problem = nullptr);
QByteArray toBytes(const BudgetDocument::Source& source, const Scope& scope = {});

// Why a record was not read, and the line it begins on; line 0 for what
// holds for the whole text.
struct Problem
{
    qint64 line = 0;
    QString why;
    // "Line N: why", or why alone for the whole text.
    QString text() const;
};

// What reading gives: the entries read, made as Open makes them (numbered
// in order, the tab index 0: the window tags them), and why each record
// that was not read was not, and the line each entry's record begins on.
// recognised is false when the text does not begin with this table's
// header; nothing is read then.
struct Reading
{
    BudgetDocument::Contents contents;
    // List by list, in the order of contents' lists.
    struct Lines
    {
        std::vector<qint64> incomes, debts, expenses, savings, items, reminders;
    } lines;
    QList<Problem> problems;
    bool recognised = false;
    std::size_t entries() const;
};

// Reads the table from a device or from bytes. The columns are found by
// their headings, in any order; a heading it does not know is passed over,
// a column it lacks reads as empty. A record that cannot be read whole
// (an unknown kind, a figure the entry cannot hold, a date that is none)
// is passed over and said why; so is an empty record, silently. A larger
// text than a budget document may be is refused whole.
Reading read(QIODevice& device);
Reading fromBytes(QByteArrayView bytes);

// Whether a text begins with this table's header (the byte order mark
// may be there or not): for a reader of many kinds of files.
bool isBudgetCsv(QByteArrayView start);

} // namespace BudgetCsv

#endif
