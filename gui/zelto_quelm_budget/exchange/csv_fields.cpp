/*
 * Writes and reads the RFC 4180 fields the exchange tables use. The writers append to a caller's
 * QByteArray: append quotes a field only when it holds a comma, a quote or a line break, and
 * appendText first puts textMark before a text a spreadsheet would take as a formula, which
 * unmarkedText undoes on reading. Reader walks one byte view once, keeping its position and line
 * count between calls to next, so records come out in order and each call resumes where the last
 * one stopped.
 */
#include "csv_fields.h"

namespace CsvFields {

// Scans first so that the common unquoted field is appended as one slice; otherwise each quote is
// copied and then doubled, so a"b becomes "a""b".
void append(QByteArray& out, QByteArrayView field)
{
    bool quoted = false;
    for (const char c : field) {
        if (c == ',' || c == '"' || c == '\r' || c == '\n') {
            quoted = true;
            break;
        }
    }
    if (!quoted) {
        out.append(field);
        return;
    }
    out.append('"');
    qsizetype from = 0;
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] == '"') {
            out.append(field.sliced(from, i + 1 - from));
            out.append('"');
            from = i + 1;
        }
    }
    out.append(field.sliced(from));
    out.append('"');
}

namespace {

// An empty text needs no mark. The mark itself is in the list, so a text already starting with '
// gets a second one, and unmarkedText, which strips just one, gives it back.
bool needsMark(QByteArrayView text)
{
    if (text.isEmpty())
        return false;
    switch (text.front()) {
    case '=': case '+': case '-': case '@': case '\t': case '\r': case textMark: return true;
    default: return false;
    }
}

} // namespace

void appendText(QByteArray& out, QByteArrayView text)
{
    if (!needsMark(text)) {
        append(out, text);
        return;
    }
    QByteArray marked;
    marked.reserve(text.size() + 1);
    marked.append(textMark);
    marked.append(text);
    append(out, marked);
}

QByteArray unmarkedText(QByteArray field)
{
    if (field.startsWith(textMark))
        field.remove(0, 1);
    return field;
}

// Skips the three bytes of the byte order mark so the first field of the first record does not
// carry them.
Reader::Reader(QByteArrayView text) : itsText(text)
{
    if (itsText.startsWith(QByteArrayView(byteOrderMark)))
        itsAt = 3;
}

bool Reader::next(QList<QByteArray>& fields)
{
    fields.clear();
    if (itsAt >= itsText.size())
        return false;
    itsRecordLine = itsLine;
    const qsizetype size = itsText.size();
    QByteArray field;
    for (;;) {
        field.clear();
        if (itsAt < size && itsText[itsAt] == '"') {
            ++itsAt;
            for (;;) {
                // The text ended inside quotes: the field keeps what was read, and the flag stays
                // set for every later call.
                if (itsAt >= size) {
                    itsUnclosed = true;
                    break;
                }
                const char c = itsText[itsAt++];
                if (c == '"') {
                    if (itsAt < size && itsText[itsAt] == '"') {
                        field.append('"');
                        ++itsAt;
                        continue;
                    }
                    break;
                }
                // A line break inside quotes still moves the line count; CR LF counts once, at its
                // LF.
                if (c == '\n' || (c == '\r' && (itsAt >= size || itsText[itsAt] != '\n')))
                    ++itsLine;
                field.append(c);
            }
            // Anything between the closing quote and the separator is kept,
            // as a lenient reader does.
        }
        const qsizetype start = itsAt;
        while (itsAt < size && itsText[itsAt] != ',' && itsText[itsAt] != '\r' && itsText[itsAt] != '\n')
            ++itsAt;
        field.append(itsText.sliced(start, itsAt - start));
        fields.append(field);
        // A last record with no line end is still returned. A text ending in a line end gives no
        // empty record after it, because the next call finds itsAt at the end.
        if (itsAt >= size)
            return true;
        const char separator = itsText[itsAt++];
        if (separator == ',')
            continue;
        if (separator == '\r' && itsAt < size && itsText[itsAt] == '\n')
            ++itsAt;
        ++itsLine;
        return true;
    }
}

} // namespace CsvFields
