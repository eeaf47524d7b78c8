#ifndef STATEMENT_H
#define STATEMENT_H

#include <QByteArray>
#include <QCoreApplication>
#include <QDate>
#include <QString>

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

#include "budget_document.h"
#include "zelto_lib.h"

// A bank's statement as read from its file, before anything in the budget
// changes: each row's date, signed amount (a credit above zero, a debit
// below, as the account sees it) and texts, and the rows that could not be
// read, each with its line and why.
namespace Statement {

// The program's own CSV table of a budget is read back by its own reader.
enum class Format { Csv, Ofx, Camt, Qif, BudgetTable };

// What a row becomes: a bank's row an income or an expense by its sign, a
// row of the program's own table the entry it holds, of its own kind.
enum class RowKind { BySign, Income, Debt, Expense, Savings, Item, Reminder };

struct Row
{
    qint64 line = 0;   // where the row stands in the file; for OFX its place among the transactions
    QDate date;
    double amount = 0;
    QString payee;
    QString memo;
    QString bankId;   // the bank's own id of the transaction; empty when the file gives none
    // What the file says the entry is, when it says (the program's own table).
    std::optional<Nature> nature;
    std::optional<PriorityLevel> priority;
    // A row of the program's own table: its kind, and its entry's place in
    // that kind's list of Statement::entries.
    RowKind kind = RowKind::BySign;
    std::size_t entry = 0;
};

struct RowFault
{
    qint64 line = 0;
    QString reason;
};

struct Statement
{
    Format format = Format::Csv;
    QString account;   // the account the file names, when it names one
    std::vector<Row> rows;
    std::vector<RowFault> faults;
    // Lines read and left out for what they are, each with why: the lines
    // around a table's rows, balances.
    std::vector<RowFault> skipped;
    // The entries of the program's own table as it holds them, every field
    // kept, so that what it exported comes back as it was.
    std::shared_ptr<const BudgetDocument::Contents> entries;
};

// What a reader takes on, far beyond a month's or a year's statement: a
// larger file is refused unread, more rows refuse the file, and a row with
// more columns is listed as a fault and not read.
inline constexpr qint64 largestFile = qint64(64) << 20;
inline constexpr int mostRows = 200000;
inline constexpr int mostColumns = 256;

// What an OFX file may hold before libofx sees it: its parser slows past
// any wait on deeper nesting, on longer tags and, growing with their
// square, on more transactions (20,000 take seconds).
inline constexpr int deepestOfxNesting = 32;
inline constexpr int longestOfxTag = 64;
inline constexpr int longestOfxText = 4096;
inline constexpr int mostOfxTransactions = 20000;

// How far a reading on another thread has come: the transactions read of
// those the file holds (none while unknown).
struct ReadProgress
{
    std::atomic<qint64> done{0};
    std::atomic<qint64> total{0};
};

inline QString tr(const char* text)
{
    return QCoreApplication::translate("Statement", text);
}

// A text counted with %n, in the language's form for that count.
inline QString tr(const char* text, const char* disambiguation, int count)
{
    return QCoreApplication::translate("Statement", text, disambiguation, count);
}

inline bool failed(QString* problem, const QString& why)
{
    if (problem)
        *problem = why;
    return false;
}

QString formatName(Format format);
// Where a row or a fault stands, as a person finds it again: a line of a
// CSV or QIF file ("line 3"), a transaction of an OFX file, an entry of a
// CAMT.053 file, counted from 1.
QString placeName(Format format, qint64 line);
// The same as a title ("Transaction 3"), and the heading of a column of
// such places ("Transaction").
QString placeTitle(Format format, qint64 line);
QString placeHeading(Format format);
// "Line 3: why", in the preview's list of rows not read.
QString faultText(Format format, const RowFault& fault);

// Why a statement's amount cannot be taken, empty when it can: an amount a
// person may type, at most twelve whole digits and exactly to the cent, so
// that the import id, the match and the page count the same cents. Every
// reader checks its rows' amounts here; written is the amount as the file
// wrote it, for the words.
QString amountFault(double amount, QStringView written = {});

// A balance line is no transaction: a balance's words (opening or closing
// balance, Anfangssaldo, Kontostand ...) where the counterparty would
// stand, or in the text of a row that names none.
bool isBalanceRow(const Row& row);
inline QString balanceReason()
{
    return tr("It is a balance, no transaction.");
}

// Whether a bank's reference can tell a transaction: none for the
// placeholders banks write where they have none (NONREF, NOTPROVIDED, all
// zeros).
bool isPlaceholderId(QStringView id);

} // namespace Statement

#endif
