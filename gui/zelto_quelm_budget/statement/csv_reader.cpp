#include "csv_reader.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace Statement {

namespace {

// Windows-1252's characters for 0x80..0x9F, where Latin-1 has controls; its
// five holes keep Latin-1's reading.
constexpr std::array<char16_t, 32> windows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString fromWindows1252(const char* bytes, qsizetype size)
{
    QString text(size, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (qsizetype i = 0; i < size; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        out[i] = byte >= 0x80 && byte < 0xA0 ? windows1252High[byte - 0x80] : char16_t(byte);
    }
    return text;
}

bool startsWith(const QByteArray& bytes, const char* mark, qsizetype size)
{
    return bytes.size() >= size && std::equal(mark, mark + size, bytes.constData());
}

// UTF-16 text of Latin letters has a zero in every other byte.
TextEncoding zeroBytesSay(const QByteArray& bytes, bool* found)
{
    const qsizetype n = std::min<qsizetype>(bytes.size(), 4096) & ~qsizetype(1);
    qsizetype evenZeros = 0;
    qsizetype oddZeros = 0;
    for (qsizetype i = 0; i < n; i += 2) {
        evenZeros += bytes[i] == 0;
        oddZeros += bytes[i + 1] == 0;
    }
    *found = n >= 4 && (evenZeros > n / 8 || oddZeros > n / 8);
    return oddZeros >= evenZeros ? TextEncoding::Utf16LE : TextEncoding::Utf16BE;
}

QString decodeUtf16(const QByteArray& bytes, qsizetype skip, QStringConverter::Encoding encoding)
{
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    return decoder.decode(QByteArrayView(bytes).sliced(std::min(skip, bytes.size())));
}

// Decodes with the encoding the bytes show; one pass for UTF-8.
QString decodeDetected(const QByteArray& bytes, TextEncoding* found)
{
    TextEncoding encoding = TextEncoding::Utf8;
    QString text;
    if (startsWith(bytes, "\xEF\xBB\xBF", 3)) {
        text = QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    } else if (startsWith(bytes, "\xFF\xFE", 2)) {
        encoding = TextEncoding::Utf16LE;
        text = decodeUtf16(bytes, 2, QStringConverter::Utf16LE);
    } else if (startsWith(bytes, "\xFE\xFF", 2)) {
        encoding = TextEncoding::Utf16BE;
        text = decodeUtf16(bytes, 2, QStringConverter::Utf16BE);
    } else {
        bool utf16 = false;
        const TextEncoding wide = zeroBytesSay(bytes, &utf16);
        if (utf16) {
            encoding = wide;
            text = decodeUtf16(bytes, 0, wide == TextEncoding::Utf16LE ? QStringConverter::Utf16LE
                                                                       : QStringConverter::Utf16BE);
        } else {
            QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
            text = utf8.decode(bytes);
            if (utf8.hasError()) {
                encoding = TextEncoding::Windows1252;
                text = fromWindows1252(bytes.constData(), bytes.size());
            }
        }
    }
    if (found)
        *found = encoding;
    return text;
}

// ---- Dates ----

struct DateParts
{
    int a = 0, b = 0, c = 0;
    int aDigits = 0, cDigits = 0;
};

bool isDigit(QChar ch)
{
    return ch.unicode() >= u'0' && ch.unicode() <= u'9';
}

// Three numbers between ".", "/" or "-" (one of them throughout), or eight
// digits; a time after a blank or a T is left aside.
bool dateParts(QStringView text, DateParts& parts)
{
    text = text.trimmed();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u' ' || (text[i] == u'T' && i >= 8)) {
            text = text.first(i);
            break;
        }
    }
    if (text.size() == 8 && std::all_of(text.begin(), text.end(), isDigit)) {
        parts.a = text.first(4).toInt();
        parts.b = text.sliced(4, 2).toInt();
        parts.c = text.sliced(6, 2).toInt();
        parts.aDigits = 4;
        parts.cDigits = 2;
        return true;
    }
    int numbers[3] = {0, 0, 0};
    int digits[3] = {0, 0, 0};
    int part = 0;
    QChar separator;
    for (const QChar ch : text) {
        if (isDigit(ch)) {
            if (++digits[part] > 4)
                return false;
            numbers[part] = numbers[part] * 10 + (ch.unicode() - u'0');
        } else if (ch == u'.' || ch == u'/' || ch == u'-') {
            if (separator.isNull())
                separator = ch;
            if (ch != separator || digits[part] == 0 || ++part > 2)
                return false;
        } else {
            return false;
        }
    }
    if (part != 2 || digits[2] == 0)
        return false;
    parts = {numbers[0], numbers[1], numbers[2], digits[0], digits[2]};
    return true;
}

int fullYear(int year, int digits)
{
    if (digits > 2)
        return year;
    return year < 70 ? 2000 + year : 1900 + year;
}

QDate partsToDate(const DateParts& parts, DateOrder order)
{
    if (parts.aDigits == 4)
        return QDate(parts.a, parts.b, parts.c);
    if (parts.cDigits != 2 && parts.cDigits != 4)
        return QDate();
    const int year = fullYear(parts.c, parts.cDigits);
    switch (order) {
    case DateOrder::DayMonthYear: return QDate(year, parts.b, parts.a);
    case DateOrder::MonthDayYear: return QDate(year, parts.a, parts.b);
    case DateOrder::YearMonthDay: return QDate();
    }
    return QDate();
}

QString orderName(DateOrder order)
{
    switch (order) {
    case DateOrder::DayMonthYear: return tr("day/month/year");
    case DateOrder::MonthDayYear: return tr("month/day/year");
    case DateOrder::YearMonthDay: return tr("year-month-day");
    }
    return QString();
}

// ---- Amounts ----

bool isBlankLike(QChar ch)
{
    return ch.isSpace() || ch == QChar(0x00A0) || ch == QChar(0x202F) || ch == QChar(0x2009);
}

// The figure of an amount text without its blanks, currency and sign:
// only digits, "." and "," remain when it is a figure at all.
struct AmountText
{
    QString body;
    bool negative = false;
    bool valid = false;
};

bool isCurrencyOrLetter(QChar ch)
{
    return ch.isLetter() || ch.category() == QChar::Symbol_Currency;
}

AmountText amountText(QStringView text)
{
    AmountText out;
    QString kept;
    kept.reserve(text.size());
    for (const QChar ch : text) {
        if (!isBlankLike(ch) && ch != u'\'' && ch != QChar(0x2019))
            kept.append(ch);
    }
    QStringView view(kept);
    const auto stripCurrency = [&view] {
        while (!view.isEmpty() && isCurrencyOrLetter(view.front()))
            view = view.sliced(1);
        while (!view.isEmpty() && isCurrencyOrLetter(view.back()))
            view.chop(1);
    };
    stripCurrency();
    if (view.size() >= 2 && view.front() == u'(' && view.back() == u')') {
        out.negative = true;
        view = view.sliced(1, view.size() - 2);
        stripCurrency();
    }
    if (!view.isEmpty() && (view.front() == u'-' || view.front() == QChar(0x2212) || view.front() == u'+')) {
        out.negative = out.negative != (view.front() != u'+');
        view = view.sliced(1);
    } else if (!view.isEmpty() && view.back() == u'-') {
        out.negative = !out.negative;
        view.chop(1);
    }
    stripCurrency();
    if (view.isEmpty())
        return out;
    for (const QChar ch : view) {
        if (!isDigit(ch) && ch != u'.' && ch != u',')
            return out;
    }
    out.body = view.toString();
    out.valid = true;
    return out;
}

// Which separator a figure shows to be its decimal one: '.' or ',', 0 when
// it could be either (one separator before three digits), -1 when it has
// none.
int decimalShown(const QString& body)
{
    const qsizetype lastDot = body.lastIndexOf(u'.');
    const qsizetype lastComma = body.lastIndexOf(u',');
    if (lastDot < 0 && lastComma < 0)
        return -1;
    if (lastDot >= 0 && lastComma >= 0)
        return lastDot > lastComma ? '.' : ',';
    const QChar separator = lastDot >= 0 ? u'.' : u',';
    const qsizetype last = std::max(lastDot, lastComma);
    if (body.count(separator) > 1)
        return separator == u'.' ? ',' : '.';
    return body.size() - last - 1 == 3 ? 0 : separator.unicode();
}

bool figureOf(const QString& body, QChar decimal, double& value)
{
    const QChar group = decimal == u'.' ? u',' : u'.';
    const qsizetype point = body.indexOf(decimal);
    if (point >= 0 && body.indexOf(decimal, point + 1) >= 0)
        return false;
    const QStringView whole = point >= 0 ? QStringView(body).first(point) : QStringView(body);
    const QStringView fraction = point >= 0 ? QStringView(body).sliced(point + 1) : QStringView();
    if (point >= 0 && (fraction.isEmpty() || fraction.contains(group)))
        return false;
    std::string plain;
    plain.reserve(static_cast<std::size_t>(body.size()));
    if (whole.contains(group)) {
        // Groups of three after a lead of one to three digits.
        const auto groups = whole.split(group);
        if (groups.front().isEmpty() || groups.front().size() > 3)
            return false;
        for (qsizetype i = 1; i < groups.size(); ++i) {
            if (groups[i].size() != 3)
                return false;
        }
        for (const QStringView g : groups)
            plain += g.toLatin1().toStdString();
    } else {
        if (whole.isEmpty() && fraction.isEmpty())
            return false;
        plain = whole.toLatin1().toStdString();
    }
    if (plain.empty())
        plain = "0";
    if (point >= 0)
        plain += '.' + fraction.toLatin1().toStdString();
    if (plain.size() > 40)
        return false;
    const auto result = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    return result.ec == std::errc() && result.ptr == plain.data() + plain.size() && std::isfinite(value);
}

// ---- Columns ----

// The words banks head their columns with, in the languages met most.
struct RoleWords
{
    const char* const* words;
    std::size_t size;
};

constexpr const char* dateWords[] = {"buchungstag", "buchungsdatum", "transaction date", "posting date", "posted date",
                                      "date", "datum", "fecha", "data", "trans date", "booking date"};
constexpr const char* amountWords[] = {"amount", "betrag", "umsatz", "importe", "montant", "bedrag", "importo",
                                        "value", "wert"};
constexpr const char* debitWords[] = {"debit", "soll", "withdrawal", "withdrawals", "ausgang", "belastung",
                                       "money out", "paid out", "charge"};
constexpr const char* creditWords[] = {"credit", "haben", "deposit", "deposits", "eingang", "gutschrift",
                                        "money in", "paid in"};
constexpr const char* payeeWords[] = {"payee", "beguenstigter", "begünstigter", "zahlungsempfänger",
                                       "empfänger", "auftraggeber", "name", "merchant", "counterparty",
                                       "description", "beschreibung", "details", "libellé", "concepto"};
constexpr const char* memoWords[] = {"memo", "verwendungszweck", "purpose", "reference", "notes", "note",
                                      "remarks", "buchungstext", "text"};
constexpr const char* idWords[] = {"transaction id", "transaktions-id", "id", "fitid", "reference number",
                                    "ref number", "transaction reference", "kundenreferenz"};
constexpr const char* balanceWords[] = {"balance", "saldo", "kontostand", "solde", "running"};

// A header cell's words in lower case, one blank between them.
QString headerWords(const QString& cell)
{
    QString words;
    bool gap = false;
    for (const QChar ch : cell.toLower()) {
        if (ch.isLetterOrNumber() || ch == u'-') {
            if (gap && !words.isEmpty())
                words.append(u' ');
            words.append(ch);
            gap = false;
        } else {
            gap = true;
        }
    }
    return words;
}

// How well a header cell names a role: 2 for the whole cell, 1 for words
// within it, 0 for none.
int headerMatch(const QString& cell, const char* const* words, std::size_t size)
{
    const QString cellWords = headerWords(cell);
    const QString padded = u' ' + cellWords + u' ';
    int best = 0;
    for (std::size_t i = 0; i < size; ++i) {
        const QString word = QString::fromUtf8(words[i]);
        if (cellWords == word)
            return 2;
        if (padded.contains(u' ' + word + u' '))
            best = 1;
    }
    return best;
}

template <std::size_t N>
int headerMatch(const QString& cell, const char* const (&words)[N])
{
    return headerMatch(cell, words, N);
}

bool recordHasRows(const CsvRecord& record, int columns)
{
    if (record.columns == columns)
        return true;
    // A trailing delimiter on some lines adds empty cells only.
    if (record.columns > columns && record.columns <= mostColumns) {
        for (int i = columns; i < record.columns; ++i) {
            if (!record.cells[i].trimmed().isEmpty())
                return false;
        }
        return true;
    }
    return false;
}

struct ColumnLook
{
    int filled = 0;
    int dates = 0;
    int amounts = 0;
    int dayFirst = 0;   // readable day/month/year
    int monthFirst = 0; // readable month/day/year
    int yearFirst = 0;
    bool twoWays = false;   // some date reads differently day- and month-first
    qint64 textLength = 0;
    bool allDigits = true;
};

ColumnLook lookAt(const std::vector<const CsvRecord*>& rows, int column)
{
    ColumnLook look;
    for (const CsvRecord* record : rows) {
        const QString& cell = record->cells[column];
        const QStringView text = QStringView(cell).trimmed();
        if (text.isEmpty())
            continue;
        ++look.filled;
        look.textLength += text.size();
        if (!std::all_of(text.begin(), text.end(), isDigit))
            look.allDigits = false;
        DateParts parts;
        if (dateParts(text, parts)) {
            const bool y = parts.aDigits == 4 && QDate(parts.a, parts.b, parts.c).isValid();
            const bool d = partsToDate(parts, DateOrder::DayMonthYear).isValid();
            const bool m = partsToDate(parts, DateOrder::MonthDayYear).isValid();
            look.yearFirst += y;
            look.dayFirst += d && !y;
            look.monthFirst += m && !y;
            if (d && m && !y && parts.a != parts.b)
                look.twoWays = true;
            if (y || d || m)
                ++look.dates;
        }
        const AmountText amount = amountText(text);
        if (amount.valid && (amount.body.contains(u'.') || amount.body.contains(u',') || text.size() < 10))
            ++look.amounts;
    }
    return look;
}

// A column holds dates or amounts when most of its cells do: the rest are
// rows that cannot be read, listed as such.
bool mostly(int part, int whole)
{
    return whole > 0 && part * 2 > whole;
}

} // namespace

TextEncoding detectEncoding(const QByteArray& bytes)
{
    TextEncoding encoding = TextEncoding::Utf8;
    decodeDetected(bytes, &encoding);
    return encoding;
}

QString decodeText(const QByteArray& bytes, TextEncoding encoding)
{
    // A byte-order mark says more than any profile.
    if (startsWith(bytes, "\xEF\xBB\xBF", 3) || startsWith(bytes, "\xFF\xFE", 2) || startsWith(bytes, "\xFE\xFF", 2))
        return decodeDetected(bytes, nullptr);
    switch (encoding) {
    case TextEncoding::Utf8: return QString::fromUtf8(bytes);
    case TextEncoding::Utf16LE: return decodeUtf16(bytes, 0, QStringConverter::Utf16LE);
    case TextEncoding::Utf16BE: return decodeUtf16(bytes, 0, QStringConverter::Utf16BE);
    case TextEncoding::Windows1252: return fromWindows1252(bytes.constData(), bytes.size());
    }
    return QString();
}

bool looksLikeText(QStringView text)
{
    const QStringView head = text.first(std::min<qsizetype>(text.size(), 4096));
    qsizetype controls = 0;
    for (const QChar ch : head) {
        const char16_t code = ch.unicode();
        if (code == 0)
            return false;
        if ((code < 0x20 && code != u'\t' && code != u'\n' && code != u'\r' && code != u'\f') || code == 0xFFFD)
            ++controls;
    }
    return controls * 100 <= head.size();
}

std::vector<CsvRecord> splitRecords(QStringView text, QChar delimiter)
{
    std::vector<CsvRecord> records;
    const qsizetype n = text.size();
    const QChar* data = text.data();
    qsizetype i = 0;
    qint64 line = 1;
    while (i < n) {
        CsvRecord record;
        record.line = line;
        bool blank = true;
        for (;;) {
            // One cell.
            QString cell;
            if (i < n && data[i] == u'"') {
                blank = false;
                ++i;
                const qint64 opened = line;
                bool closed = false;
                qsizetype start = i;
                while (i < n) {
                    if (data[i] == u'"') {
                        cell.append(data + start, i - start);
                        if (i + 1 < n && data[i + 1] == u'"') {
                            cell.append(u'"');
                            i += 2;
                            start = i;
                            continue;
                        }
                        ++i;
                        closed = true;
                        break;
                    }
                    if (data[i] == u'\n')
                        ++line;
                    ++i;
                }
                if (!closed) {
                    record.unclosedQuote = true;
                    record.line = opened;
                    cell.append(data + start, i - start);
                }
                // Text after the closing quote belongs to the cell, as
                // spreadsheets read it.
                const qsizetype rest = i;
                while (i < n && data[i] != delimiter && data[i] != u'\n' && data[i] != u'\r')
                    ++i;
                cell.append(data + rest, i - rest);
            } else {
                const qsizetype start = i;
                while (i < n && data[i] != delimiter && data[i] != u'\n' && data[i] != u'\r')
                    ++i;
                if (i > start)
                    blank = false;
                cell = QString(data + start, i - start);
            }
            ++record.columns;
            if (record.columns <= mostColumns)
                record.cells.append(std::move(cell));
            else if (record.columns == mostColumns + 1)
                record.cells.clear();
            if (i < n && data[i] == delimiter) {
                blank = false;
                ++i;
                continue;
            }
            break;
        }
        // The line's end.
        if (i < n && data[i] == u'\r')
            ++i;
        if (i < n && data[i] == u'\n')
            ++i;
        ++line;
        if (!blank)
            records.push_back(std::move(record));
    }
    return records;
}

QDate readDate(QStringView text, DateOrder order)
{
    DateParts parts;
    if (!dateParts(text, parts))
        return QDate();
    return partsToDate(parts, order);
}

bool readAmount(QStringView text, QChar decimalSeparator, double& amount)
{
    const AmountText figure = amountText(text);
    double value = 0;
    if (!figure.valid || !figureOf(figure.body, decimalSeparator, value))
        return false;
    amount = figure.negative ? -value : value;
    return true;
}

bool guessCsvProfile(const QByteArray& bytes, CsvProfile& profile, CsvQuestions& questions, QString* problem)
{
    profile = CsvProfile();
    questions = CsvQuestions();
    const QString text = decodeDetected(bytes, &profile.encoding);

    // The delimiter that gives the most records of one width, judged on the
    // first lines.
    qsizetype sampleEnd = 0;
    for (int lines = 0; lines < 200 && sampleEnd >= 0; ++lines)
        sampleEnd = text.indexOf(u'\n', sampleEnd + 1);
    const QStringView sample = sampleEnd < 0 ? QStringView(text) : QStringView(text).first(sampleEnd);
    int bestRecords = 0;
    int bestWidth = 0;
    for (const QChar candidate : {QChar(u';'), QChar(u','), QChar(u'\t'), QChar(u'|')}) {
        std::vector<int> widths;
        for (const CsvRecord& record : splitRecords(sample, candidate)) {
            if (record.columns >= 2)
                widths.push_back(record.columns);
        }
        std::sort(widths.begin(), widths.end());
        int width = 0;
        int most = 0;
        for (std::size_t i = 0; i < widths.size();) {
            std::size_t j = i;
            while (j < widths.size() && widths[j] == widths[i])
                ++j;
            if (int(j - i) >= most) {
                most = int(j - i);
                width = widths[i];
            }
            i = j;
        }
        if (most > bestRecords || (most == bestRecords && width > bestWidth)) {
            bestRecords = most;
            bestWidth = width;
            profile.delimiter = candidate;
        }
    }
    if (bestRecords < 2)
        return failed(problem, tr("It holds no rows of columns: this is no statement."));

    const std::vector<CsvRecord> records = splitRecords(text, profile.delimiter);
    const int width = bestWidth;

    // The header: the first record of that width, when no cell of it is a
    // date or an amount.
    std::size_t first = 0;
    while (first < records.size() && !recordHasRows(records[first], width))
        ++first;
    if (first == records.size())
        return failed(problem, tr("It holds no rows of columns: this is no statement."));
    const CsvRecord& top = records[first];
    bool looksLikeHeader = true;
    bool anyLetter = false;
    for (int c = 0; c < width; ++c) {
        const QString& cell = top.cells[c];
        DateParts parts;
        double amount = 0;
        if (dateParts(cell, parts) || readAmount(cell, u'.', amount) || readAmount(cell, u',', amount))
            looksLikeHeader = false;
        if (std::any_of(cell.begin(), cell.end(), [](QChar ch) { return ch.isLetter(); }))
            anyLetter = true;
    }
    profile.hasHeader = looksLikeHeader && anyLetter;
    profile.skipTop = static_cast<int>(first);
    if (profile.hasHeader) {
        for (int c = 0; c < width; ++c)
            profile.header << top.cells[c].trimmed();
    }

    std::vector<const CsvRecord*> rows;
    for (std::size_t r = first + (profile.hasHeader ? 1 : 0); r < records.size(); ++r) {
        if (recordHasRows(records[r], width))
            rows.push_back(&records[r]);
    }
    if (rows.empty())
        return failed(problem, tr("It has a header but no rows."));

    std::vector<ColumnLook> looks;
    for (int c = 0; c < width; ++c)
        looks.push_back(lookAt(rows, c));

    // Roles by the header's words first, then by what the columns hold.
    const auto byHeader = [&](const auto& words, auto fits) {
        int best = -1;
        int bestScore = 0;
        for (int c = 0; c < width && profile.hasHeader; ++c) {
            const int score = headerMatch(profile.header[c], words);
            if (score > bestScore && fits(c)) {
                best = c;
                bestScore = score;
            }
        }
        return best;
    };
    const auto isDates = [&](int c) { return mostly(looks[c].dates, looks[c].filled); };
    const auto isAmounts = [&](int c) {
        return mostly(looks[c].amounts, looks[c].filled) && !isDates(c);
    };
    const auto isBalance = [&](int c) { return profile.hasHeader && headerMatch(profile.header[c], balanceWords) > 0; };
    const auto isFree = [&](int c) {
        return c != profile.dateColumn && c != profile.amountColumn && c != profile.debitColumn
               && c != profile.creditColumn && c != profile.payeeColumn && c != profile.memoColumn
               && c != profile.idColumn;
    };

    profile.dateColumn = byHeader(dateWords, isDates);
    for (int c = 0; c < width && profile.dateColumn < 0; ++c) {
        if (isDates(c))
            profile.dateColumn = c;
    }
    if (profile.dateColumn < 0)
        return failed(problem, tr("No column holds dates: this is no statement."));

    profile.amountColumn = byHeader(amountWords, [&](int c) { return isAmounts(c) && isFree(c) && !isBalance(c); });
    if (profile.amountColumn < 0) {
        const auto amountsOrEmpty = [&](int c) {
            return isFree(c) && !isBalance(c) && !isDates(c) && looks[c].amounts == looks[c].filled;
        };
        profile.debitColumn = byHeader(debitWords, amountsOrEmpty);
        profile.creditColumn = byHeader(creditWords, amountsOrEmpty);
        if (profile.debitColumn < 0 || profile.creditColumn < 0 || profile.debitColumn == profile.creditColumn) {
            profile.debitColumn = profile.creditColumn = -1;
            for (int c = 0; c < width; ++c) {
                if (isAmounts(c) && isFree(c) && !isBalance(c) && !looks[c].allDigits) {
                    profile.amountColumn = c;
                    break;
                }
            }
            for (int c = 0; c < width && profile.amountColumn < 0; ++c) {
                if (isAmounts(c) && isFree(c) && !isBalance(c)) {
                    profile.amountColumn = c;
                    break;
                }
            }
        }
    }
    if (profile.amountColumn < 0 && profile.debitColumn < 0)
        return failed(problem, tr("No column holds amounts: this is no statement."));

    profile.idColumn = byHeader(idWords, isFree);
    profile.payeeColumn = byHeader(payeeWords, [&](int c) { return isFree(c) && !isAmounts(c) && !isDates(c); });
    profile.memoColumn = byHeader(memoWords, [&](int c) { return isFree(c) && !isAmounts(c) && !isDates(c); });
    if (profile.payeeColumn < 0) {
        // The column with the longest texts.
        qint64 longest = 0;
        for (int c = 0; c < width; ++c) {
            if (isFree(c) && !isAmounts(c) && !isDates(c) && looks[c].textLength > longest) {
                longest = looks[c].textLength;
                profile.payeeColumn = c;
            }
        }
    }
    if (profile.payeeColumn < 0 && profile.memoColumn >= 0)
        std::swap(profile.payeeColumn, profile.memoColumn);

    // The date order from the whole column: asked when every date reads
    // both ways.
    const ColumnLook& dates = looks[profile.dateColumn];
    if (dates.yearFirst >= dates.dayFirst && dates.yearFirst >= dates.monthFirst) {
        profile.dateOrder = DateOrder::YearMonthDay;
    } else if (dates.dayFirst > dates.monthFirst) {
        profile.dateOrder = DateOrder::DayMonthYear;
    } else if (dates.monthFirst > dates.dayFirst) {
        profile.dateOrder = DateOrder::MonthDayYear;
    } else {
        // As many read one way as the other: the separator hints, the
        // person decides when a date could mean two days.
        profile.dateOrder = rows.front()->cells[profile.dateColumn].contains(u'/') ? DateOrder::MonthDayYear
                                                                                  : DateOrder::DayMonthYear;
        questions.dateOrder = dates.twoWays;
    }

    // The decimal separator from every amount.
    int dotVotes = 0;
    int commaVotes = 0;
    bool undecided = false;
    for (const int column : {profile.amountColumn, profile.debitColumn, profile.creditColumn}) {
        if (column < 0)
            continue;
        for (const CsvRecord* record : rows) {
            const AmountText figure = amountText(record->cells[column]);
            if (!figure.valid)
                continue;
            switch (decimalShown(figure.body)) {
            case '.': ++dotVotes; break;
            case ',': ++commaVotes; break;
            case 0: undecided = true; break;
            default: break;
            }
        }
    }
    if (dotVotes || commaVotes)
        profile.decimalSeparator = commaVotes > dotVotes ? u',' : u'.';
    else
        questions.decimalSeparator = undecided;
    if (!questions.decimalSeparator && !dotVotes && !commaVotes && profile.delimiter == u';')
        profile.decimalSeparator = u',';   // where ";" parts the cells, "," parts the cents

    // The footer: whatever follows the last row with a date.
    int last = static_cast<int>(records.size()) - 1;
    const auto dated = [&](const CsvRecord& record) {
        return record.cells.size() > profile.dateColumn
               && readDate(record.cells[profile.dateColumn], profile.dateOrder).isValid();
    };
    while (last > profile.skipTop && !dated(records[last]))
        --last;
    profile.skipBottom = static_cast<int>(records.size()) - 1 - last;
    return true;
}

bool readCsv(const QByteArray& bytes, const CsvProfile& profile, Statement& statement, QString* problem)
{
    statement = Statement();
    statement.format = Format::Csv;
    if (bytes.size() > largestFile)
        return failed(problem, tr("It holds %1 MB; a statement holds at most %2 MB.")
                                   .arg((bytes.size() + (1 << 20) - 1) >> 20)
                                   .arg(largestFile >> 20));
    if (profile.dateColumn < 0 || (profile.amountColumn < 0 && (profile.debitColumn < 0 || profile.creditColumn < 0)))
        return failed(problem, tr("The profile names no date column or no amount column."));
    const QString text = decodeText(bytes, profile.encoding);
    const std::vector<CsvRecord> records = splitRecords(text, profile.delimiter);
    const std::size_t begin = static_cast<std::size_t>(std::max(0, profile.skipTop)) + (profile.hasHeader ? 1 : 0);
    const std::size_t bottom = static_cast<std::size_t>(std::max(0, profile.skipBottom));
    const std::size_t end = records.size() > bottom ? records.size() - bottom : 0;
    if (end > begin && end - begin > std::size_t(mostRows))
        return failed(problem, tr("It holds %1 rows; a statement holds at most %2.").arg(end - begin).arg(mostRows));
    const int needed = 1 + std::max({profile.dateColumn, profile.amountColumn, profile.debitColumn,
                                     profile.creditColumn, profile.payeeColumn, profile.memoColumn, profile.idColumn});
    const auto cell = [](const CsvRecord& record, int column) {
        return column >= 0 ? record.cells[column].simplified() : QString();
    };
    statement.rows.reserve(end > begin ? end - begin : 0);
    for (std::size_t r = begin; r < end; ++r) {
        const CsvRecord& record = records[r];
        if (record.unclosedQuote) {
            statement.faults.push_back({record.line, tr("A quote opened here is never closed.")});
            continue;
        }
        if (record.columns > mostColumns) {
            statement.faults.push_back(
                {record.line, tr("It has %1 columns; a row holds at most %2.").arg(record.columns).arg(mostColumns)});
            continue;
        }
        if (record.columns < needed) {
            statement.faults.push_back(
                {record.line, tr("It has %1 columns where the rows have %2.").arg(record.columns).arg(needed)});
            continue;
        }
        Row row;
        row.line = record.line;
        const QString dateText = cell(record, profile.dateColumn);
        row.date = readDate(dateText, profile.dateOrder);
        if (!row.date.isValid()) {
            statement.faults.push_back({record.line, tr("\"%1\" is no date (%2).")
                                                         .arg(dateText.left(40), orderName(profile.dateOrder))});
            continue;
        }
        if (profile.amountColumn >= 0) {
            const QString amountCell = cell(record, profile.amountColumn);
            if (!readAmount(amountCell, profile.decimalSeparator, row.amount)) {
                statement.faults.push_back({record.line, tr("\"%1\" is no amount.").arg(amountCell.left(40))});
                continue;
            }
        } else {
            const QString debitCell = cell(record, profile.debitColumn);
            const QString creditCell = cell(record, profile.creditColumn);
            double debit = 0;
            double credit = 0;
            const bool hasDebit = !debitCell.isEmpty();
            const bool hasCredit = !creditCell.isEmpty();
            if ((hasDebit && !readAmount(debitCell, profile.decimalSeparator, debit))
                || (hasCredit && !readAmount(creditCell, profile.decimalSeparator, credit))) {
                statement.faults.push_back(
                    {record.line, tr("\"%1\" is no amount.").arg((hasDebit ? debitCell : creditCell).left(40))});
                continue;
            }
            if (!hasDebit && !hasCredit) {
                statement.faults.push_back({record.line, tr("It has no amount.")});
                continue;
            }
            row.amount = std::fabs(credit) - std::fabs(debit);
        }
        if (profile.reverseSigns)
            row.amount = -row.amount;
        row.payee = cell(record, profile.payeeColumn);
        row.memo = cell(record, profile.memoColumn);
        row.bankId = cell(record, profile.idColumn);
        if (row.payee.isEmpty())
            std::swap(row.payee, row.memo);
        statement.rows.push_back(std::move(row));
    }
    return true;
}

} // namespace Statement
