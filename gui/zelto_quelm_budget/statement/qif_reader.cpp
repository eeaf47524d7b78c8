// QIF, the Quicken interchange format: the bank and card account types
// (also cash); other sections (investments, categories, account lists)
// are passed over.
#include "statement_reader.h"

#include <optional>

namespace Statement {

namespace {

// Reads a QIF file into a Statement by decoding the text and walking it line by line. It keeps
// only the records that stand under a "!Type:" header that bankType accepts, gathering each
// record's date, amount, payee and memo from their one-letter fields. When no profile is given, it
// then guesses the date order and the decimal separator by reading every record both ways, and it
// sets a question when the records leave either choice open. Each record then becomes a Row, or a
// fault at the line the record starts on.
struct QifRecord
{
    qint64 line = 0;
    QString date;
    QString amount;
    QString payee;
    QString memo;
};

// The caller has already checked the "!Type:" prefix, ignoring case. The part after it is trimmed
// and compared without case, so "!Type: ccard " is accepted.
bool bankType(QStringView header)
{
    const QStringView type = header.sliced(QStringView(u"!Type:").size()).trimmed();
    for (const char* name : {"Bank", "CCard", "Cash", "Oth A", "Oth L"}) {
        if (type.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Quicken writes 12/25'26 for years from 2000 on, and blanks in place of
// leading zeros.
QString plainDate(QString text)
{
    // Blanks go first, then the apostrophe, so " 1/ 5'26" becomes "1/5/26".
    text.remove(u' ');
    text.replace(u'\'', u'/');
    return text;
}

} // namespace

bool readQif(const QByteArray& bytes, const CsvProfile* given, Statement& statement, CsvQuestions& questions,
             QString* problem)
{
    statement = Statement();
    statement.format = Format::Qif;
    questions = CsvQuestions();
    // A given profile's encoding is used as it stands; otherwise the encoding is detected from the
    // bytes.
    const QString text = decodeText(bytes, given ? given->encoding : detectEncoding(bytes));
    std::vector<QifRecord> records;
    bool inBank = false;
    bool anyBank = false;
    QifRecord record;
    bool open = false;
    qint64 lineNumber = 0;
    // The text is split on '\n' only; a '\r' left before it is removed by trimmed() below.
    for (const QStringView line : QStringView(text).split(u'\n')) {
        ++lineNumber;
        const QStringView field = line.trimmed();
        if (field.isEmpty())
            continue;
        // Every header line, bank or not, decides anew whether the lines after it are read, and it
        // sets aside any record that no ^ has closed yet.
        if (field.startsWith(u'!')) {
            inBank = field.startsWith(QLatin1String("!Type:"), Qt::CaseInsensitive) && bankType(field);
            anyBank = anyBank || inBank;
            open = false;
            continue;
        }
        if (!inBank)
            continue;
        // The first field line after a ^ or a header starts a new record and keeps its line for
        // the faults.
        if (!open) {
            record = QifRecord();
            record.line = lineNumber;
            open = true;
        }
        // The value is everything after the field's letter, with inner runs of whitespace
        // collapsed to one blank.
        const QString value = field.sliced(1).toString().simplified();
        switch (field.front().unicode()) {
        case u'D': record.date = plainDate(value); break;
        case u'T': record.amount = value; break;
        // U is taken only while no amount is set, and a later T overwrites it, so T wins in either
        // order.
        case u'U': if (record.amount.isEmpty()) record.amount = value; break;
        case u'P': record.payee = value; break;
        case u'M': record.memo = value; break;
        case u'^':
            // The check comes before the push, so at most mostRows records are kept, and the
            // record one past that fails the whole file.
            if (records.size() == std::size_t(mostRows))
                return failed(problem, tr("It holds more than %1 transactions; a statement holds at most %1.")
                                           .arg(mostRows));
            records.push_back(record);
            open = false;
            break;
        default: break;   // category, cleared mark, number, address, splits
        }
    }
    // The last record ends at the end of the file, its ^ or not; but a
    // file that stops inside its date or amount was cut there.
    std::optional<RowFault> cut;
    // An open record here had field lines after the last ^.
    if (open) {
        const QStringView last = QStringView(text).trimmed();
        // The letter is the first character of the last nonblank line; with no newline at all,
        // lastIndexOf gives -1 and lineStart gives 0.
        const qsizetype lineStart = last.lastIndexOf(u'\n') + 1;
        const QChar letter = lineStart < last.size() ? last[lineStart] : QChar();
        // The untrimmed text is checked, so a final line that ends in a line break counts as
        // complete.
        const bool ended = text.endsWith(u'\n') || text.endsWith(u'\r');
        if (!ended && (letter == u'D' || letter == u'T' || letter == u'U'))
            cut = RowFault{record.line, tr("The file ends inside this transaction: it is cut short.")};
        else if (records.size() == std::size_t(mostRows))
            return failed(problem, tr("It holds more than %1 transactions; a statement holds at most %1.")
                                       .arg(mostRows));
        else
            records.push_back(record);
    }
    // A bank section that holds no records still passes here, with no rows.
    if (!anyBank)
        return failed(problem, tr("It holds no bank or card transactions."));

    // The date order and decimal separator from every record, as for CSV.
    DateOrder order = DateOrder::MonthDayYear;
    QChar decimal = u'.';
    if (given) {
        order = given->dateOrder;
        decimal = given->decimalSeparator;
    } else {
        int dayFirst = 0;
        int monthFirst = 0;
        bool twoWays = false;
        int dot = 0;
        int comma = 0;
        bool undecided = false;
        for (const QifRecord& r : records) {
            // Each date is read both ways; 03/04/26 counts for both orders and sets twoWays,
            // because the two readings give different days.
            const QDate d = readDate(r.date, DateOrder::DayMonthYear);
            const QDate m = readDate(r.date, DateOrder::MonthDayYear);
            dayFirst += d.isValid();
            monthFirst += m.isValid();
            twoWays = twoWays || (d.isValid() && m.isValid() && d != m);
            double value = 0;
            // A record counts for a separator only when that separator alone reads its amount. One
            // that both read and that holds exactly one dot or comma leaves the choice open.
            const bool byDot = readAmount(r.amount, u'.', value);
            const bool byComma = readAmount(r.amount, u',', value);
            if (byDot && !byComma)
                ++dot;
            else if (byComma && !byDot)
                ++comma;
            else if (byDot && (r.amount.contains(u'.') || r.amount.contains(u',')))
                undecided = undecided || r.amount.count(u'.') + r.amount.count(u',') == 1;
        }
        // A tie keeps month-day-year, and the question is asked only when some date read as two
        // different days.
        if (dayFirst > monthFirst)
            order = DateOrder::DayMonthYear;
        questions.dateOrder = dayFirst == monthFirst && twoWays;
        if (comma > dot)
            decimal = u',';
        // The separator question is asked only when no record decided between the two.
        questions.decimalSeparator = dot == 0 && comma == 0 && undecided;
    }
    for (const QifRecord& r : records) {
        Row row;
        row.line = r.line;
        row.date = readDate(r.date, order);
        if (!row.date.isValid()) {
            // Text in a fault is cut to 40 characters.
            statement.faults.push_back({r.line, tr("\"%1\" is no date.").arg(r.date.left(40))});
            continue;
        }
        if (!readAmount(r.amount, decimal, row.amount)) {
            statement.faults.push_back({r.line, tr("\"%1\" is no amount.").arg(r.amount.left(40))});
            continue;
        }
        if (const QString why = amountFault(row.amount, r.amount); !why.isEmpty()) {
            statement.faults.push_back({r.line, why});
            continue;
        }
        row.payee = r.payee;
        row.memo = r.memo;
        // A record with no payee shows its memo as the payee and leaves the memo empty.
        if (row.payee.isEmpty())
            std::swap(row.payee, row.memo);
        statement.rows.push_back(std::move(row));
    }
    // The cut record's fault comes after every row's fault.
    if (cut)
        statement.faults.push_back(*cut);
    return true;
}

} // namespace Statement
