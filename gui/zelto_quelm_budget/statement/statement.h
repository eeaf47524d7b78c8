#ifndef STATEMENT_H
#define STATEMENT_H

#include <QByteArray>
#include <QCoreApplication>
#include <QDate>
#include <QString>

#include <optional>
#include <vector>

#include "zelto_lib.h"

// A bank's statement as read from its file, before anything in the budget
// changes: each row's date, signed amount (a credit above zero, a debit
// below, as the account sees it) and texts, and the rows that could not be
// read, each with its line and why.
namespace Statement {

// The program's own CSV table of a budget is read back by its own reader.
enum class Format { Csv, Ofx, Camt, Qif, BudgetTable };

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
};

// What a reader takes on, far beyond a month's or a year's statement: a
// larger file is refused unread, more rows refuse the file, and a row with
// more columns is listed as a fault and not read.
inline constexpr qint64 largestFile = qint64(64) << 20;
inline constexpr int mostRows = 200000;
inline constexpr int mostColumns = 256;

inline QString tr(const char* text)
{
    return QCoreApplication::translate("Statement", text);
}

inline bool failed(QString* problem, const QString& why)
{
    if (problem)
        *problem = why;
    return false;
}

QString formatName(Format format);

} // namespace Statement

#endif
