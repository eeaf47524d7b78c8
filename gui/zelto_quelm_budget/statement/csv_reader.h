#ifndef CSV_READER_H
#define CSV_READER_H

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "statement.h"

// Comma-separated statements, as each bank writes its own: the text's
// encoding, the delimiter, the lines before the header and after the rows,
// which column holds what, and how dates and amounts are written.
namespace Statement {

enum class TextEncoding { Utf8, Utf16LE, Utf16BE, Windows1252 };
enum class DateOrder { DayMonthYear, MonthDayYear, YearMonthDay };

// How one bank's file is read. A column index is 0-based; -1 is none.
struct CsvProfile
{
    QString name;
    TextEncoding encoding = TextEncoding::Utf8;
    QChar delimiter = u',';
    int skipTop = 0;       // records before the header (or before the rows when there is none)
    bool hasHeader = true;
    int skipBottom = 0;    // records after the last row
    int dateColumn = -1;
    int amountColumn = -1;   // or a debit and a credit column
    int debitColumn = -1;
    int creditColumn = -1;
    int payeeColumn = -1;
    int memoColumn = -1;
    int idColumn = -1;
    DateOrder dateOrder = DateOrder::DayMonthYear;
    QChar decimalSeparator = u'.';
    bool reverseSigns = false;   // a card statement that lists purchases above zero
    QStringList header;          // the header's cells, to know the bank's file again
};

// What could be read two ways and must be asked, never guessed.
struct CsvQuestions
{
    bool dateOrder = false;          // every day is 12 or less: day/month or month/day
    bool decimalSeparator = false;   // every amount is like 1,000 or 1.000
};

// A file's text: a byte-order mark says; else UTF-16 shows by its zero
// bytes, well-formed UTF-8 is UTF-8, and anything else is Windows-1252
// (of which Latin-1's letters are a part).
TextEncoding detectEncoding(const QByteArray& bytes);
QString decodeText(const QByteArray& bytes, TextEncoding encoding);

// False for bytes that decode to no text: zero characters, or controls
// where text has none.
bool looksLikeText(QStringView text);

// RFC 4180 records: quoted cells may hold the delimiter, line ends and
// doubled quotes. A record with more than mostColumns cells keeps its
// count but not its cells.
struct CsvRecord
{
    qint64 line = 0;   // where it begins
    int columns = 0;
    QStringList cells;
    bool unclosedQuote = false;
};
std::vector<CsvRecord> splitRecords(QStringView text, QChar delimiter);

// Works out a profile from the file itself: the delimiter, the header and
// the lines around the rows, the columns by their header's words and their
// contents, and the date order and decimal separator from whole columns.
// False with *problem when the file holds no statement that can be read.
bool guessCsvProfile(const QByteArray& bytes, CsvProfile& profile, CsvQuestions& questions,
                     QString* problem = nullptr);

// Reads the rows by a profile: those that cannot be read are faults with
// their line and why. False with *problem when the whole file is refused.
bool readCsv(const QByteArray& bytes, const CsvProfile& profile, Statement& statement, QString* problem = nullptr);

// Amount and date texts by a column's choices; false when the text is none.
bool readAmount(QStringView text, QChar decimalSeparator, double& amount);
QDate readDate(QStringView text, DateOrder order);

} // namespace Statement

#endif
