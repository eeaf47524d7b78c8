#ifndef CSV_FIELDS_H
#define CSV_FIELDS_H

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

// Comma-separated values as RFC 4180 has them: fields split by commas,
// records ended by CR LF, a field that holds a comma, a quote or a line
// break quoted, its quotes doubled. Bytes pass as they are (UTF-8).
namespace CsvFields {

// The UTF-8 byte order mark a spreadsheet takes as "this is UTF-8".
inline constexpr char byteOrderMark[] = "\xEF\xBB\xBF";

// Appends one field, quoted when it must be.
void append(QByteArray& out, QByteArrayView field);

// The mark put before a text a spreadsheet would otherwise take as a
// formula (one starting with =, +, -, @, a tab or CR): it shows such a
// cell as the text it is. A text that itself starts with the mark gets
// one more, so the reader's unmarkedText gives back every text exactly.
inline constexpr char textMark = '\'';
// Appends one text field, marked when it must be, quoted when it must be.
void appendText(QByteArray& out, QByteArrayView text);
// A text field as it was before appendText marked it.
QByteArray unmarkedText(QByteArray field);
// Appends a record's end.
inline void endRecord(QByteArray& out)
{
    out.append("\r\n", 2);
}

// Reads the records of a text one at a time. A quoted field may hold
// commas, doubled quotes and line breaks; a record ends at CR LF, LF or a
// lone CR outside quotes. The fields keep their bytes.
class Reader
{
public:
    explicit Reader(QByteArrayView text);
    // The next record into fields; false at the end of the text.
    bool next(QList<QByteArray>& fields);
    // The line the record last read began on, from 1.
    qint64 recordLine() const { return itsRecordLine; }
    // A quoted field the text ended inside of.
    bool unclosedQuote() const { return itsUnclosed; }

private:
    QByteArrayView itsText;
    qsizetype itsAt = 0;
    qint64 itsLine = 1;
    qint64 itsRecordLine = 1;
    bool itsUnclosed = false;
};

} // namespace CsvFields

#endif
