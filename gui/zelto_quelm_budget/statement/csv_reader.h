#ifndef CSV_READER_H
#define CSV_READER_H

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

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
    int skipBottom = 0;    // records after the last row: this file's, never another's
    int dateColumn = -1;
    int amountColumn = -1;   // or a debit and a credit column
    int debitColumn = -1;
    int creditColumn = -1;
    int payeeColumn = -1;
    int memoColumn = -1;
    int idColumn = -1;
    int markColumn = -1;   // debit/credit marks (S/H, DR/CR, Debit/Credit) of unsigned amounts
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
    // Not asked but said beside the card option: nothing in the file says
    // which way its amounts run, and most are above zero, as on a card
    // statement that lists its purchases so.
    bool mostAboveZero = false;
};

// A file's text: a byte-order mark says; else UTF-16 shows by its zero
// bytes, UTF-8 is UTF-8 (one bad sequence decodes to U+FFFD, its line
// listed by the reading), and text with none of UTF-8's sequences is
// Windows-1252 (of which Latin-1's letters are a part).
TextEncoding detectEncoding(const QByteArray& bytes);
QString decodeText(const QByteArray& bytes, TextEncoding encoding);

// False for bytes that decode to no text: zero characters, or controls
// where text has none.
bool looksLikeText(QStringView text);

// A text split once into RFC 4180 records: quoted cells may hold the
// delimiter, line ends and doubled quotes. The cells are views into the
// text (a cell that held doubled quotes into a copy of its own), so a
// large file is split without a string per cell. A record with more than
// mostColumns cells keeps its count but not its cells.
class CsvTable
{
public:
    struct Record
    {
        qint64 line = 0;   // where it begins
        int columns = 0;
        bool unclosedQuote = false;
        std::size_t firstCell = 0;
        int kept = 0;   // the cells held: columns, or none past the bound
    };

    CsvTable() = default;
    // sizeHint: the records expected, to reserve room once.
    CsvTable(QString text, QChar delimiter, std::size_t sizeHint = 0);
    CsvTable(const CsvTable&) = delete;
    CsvTable& operator=(const CsvTable&) = delete;
    CsvTable(CsvTable&&) = default;
    CsvTable& operator=(CsvTable&&) = default;

    QChar delimiter() const { return itsDelimiter; }
    std::size_t size() const { return itsRecords.size(); }
    const Record& record(std::size_t index) const { return itsRecords[index]; }
    // Empty past the cells the record holds.
    QStringView cell(std::size_t index, int column) const;
    // Whether the text holds bytes its encoding could not decode.
    bool holdsUndecodable() const { return itsUndecodable; }

private:
    struct Span
    {
        qint32 start = 0;   // into the text; below zero, -1 - the copy's index
        qint32 size = 0;
    };
    QString itsText;
    QChar itsDelimiter = u',';
    std::vector<Record> itsRecords;
    std::vector<Span> itsCells;
    std::vector<QString> itsCopies;
    bool itsUndecodable = false;
};

// A file's text decoded by the encoding its bytes show, which is told.
QString decodeDetectedText(const QByteArray& bytes, TextEncoding& found);

// Reads a CSV file's text, split once: by the profile given, or by one
// worked out from the records themselves (the delimiter, the header and
// the lines around the rows, the columns by their header's words and a
// sample of their contents, the date order and decimal separator from
// whole columns), which is told with what it leaves to be asked. The rows
// that cannot be read are faults with their line and why; false with
// *problem when the whole file is refused or holds no statement.
// *table, when given, keeps the records for another reading.
bool readCsvText(QString text, TextEncoding encoding, const CsvProfile* given, CsvProfile& profile,
                 CsvQuestions& questions, Statement& statement, QString* problem = nullptr,
                 std::shared_ptr<const CsvTable>* table = nullptr);
// Reads records already split, by a profile that cuts them the same way.
// The header and footer are this file's own, whatever the profile saw.
bool readCsvTable(const CsvTable& records, const CsvProfile& given, CsvProfile& profile, CsvQuestions& questions,
                  Statement& statement, QString* problem = nullptr);

// Amount and date texts by a column's choices; false when the text is none.
bool readAmount(QStringView text, QChar decimalSeparator, double& amount);
QDate readDate(QStringView text, DateOrder order);
QString dateOrderName(DateOrder order);

} // namespace Statement

#endif
