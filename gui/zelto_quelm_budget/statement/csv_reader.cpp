#include "csv_reader.h"

#include <QSet>
#include <QStringDecoder>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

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

// Whether the bytes hold a well-formed UTF-8 sequence of two or more bytes,
// which Windows-1252 text next to never does.
bool holdsUtf8Sequence(const QByteArray& bytes)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    const auto follows = [&](qsizetype i) { return i < n && (data[i] & 0xC0) == 0x80; };
    for (qsizetype i = 0; i < n; ++i) {
        const unsigned char lead = data[i];
        if (lead < 0xC2 || lead > 0xF4)
            continue;
        const int more = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
        bool whole = true;
        for (int k = 1; k <= more && whole; ++k)
            whole = follows(i + k);
        if (whole)
            return true;
    }
    return false;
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
            // Text that holds UTF-8's own sequences is UTF-8 with a bad
            // spot, which the reading lists by its line; only text with
            // none is another encoding.
            if (utf8.hasError() && !holdsUtf8Sequence(bytes)) {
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

// Blanks as QChar::isSpace() says, with printable ASCII, most of any
// statement, answered at once.
bool isBlank(QChar ch)
{
    const char16_t code = ch.unicode();
    if (code > u' ' && code < 0x7F)
        return false;
    return ch.isSpace();
}

// QStringView::trimmed(), the common case of nothing to trim inline.
QStringView trimmedText(QStringView text)
{
    if (text.isEmpty() || (!isBlank(text.front()) && !isBlank(text.back())))
        return text;
    return text.trimmed();
}

// Three numbers between ".", "/" or "-" (one of them throughout), or eight
// digits; a time after a blank or a T is left aside. One pass, no copy:
// a column of dates costs no string per cell.
bool dateParts(QStringView text, DateParts& parts)
{
    text = trimmedText(text);
    int numbers[3] = {0, 0, 0};
    int digits[3] = {0, 0, 0};
    int part = 0;
    char16_t separator = 0;
    qsizetype i = 0;
    for (; i < text.size(); ++i) {
        const char16_t ch = text[i].unicode();
        if (ch >= u'0' && ch <= u'9') {
            // Eight digits make a date of their own.
            if (++digits[part] > (part == 0 ? 8 : 4))
                return false;
            numbers[part] = numbers[part] * 10 + (ch - u'0');
        } else if (ch == u'.' || ch == u'/' || ch == u'-') {
            if (!separator)
                separator = ch;
            if (ch != separator || digits[part] == 0 || ++part > 2)
                return false;
        } else if (isBlank(text[i]) || (ch == u'T' && i >= 8)) {
            break;
        } else {
            return false;
        }
    }
    if (part == 0 && digits[0] == 8) {
        parts.a = numbers[0] / 10000;
        parts.b = numbers[0] / 100 % 100;
        parts.c = numbers[0] % 100;
        parts.aDigits = 4;
        parts.cDigits = 2;
        return true;
    }
    if (part != 2 || digits[0] > 4 || digits[2] == 0)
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

// Whether the parts make a date in that order, without making it.
bool readsAs(const DateParts& parts, DateOrder order)
{
    if (parts.aDigits == 4)
        return QDate::isValid(parts.a, parts.b, parts.c);
    if ((parts.cDigits != 2 && parts.cDigits != 4) || order == DateOrder::YearMonthDay)
        return false;
    const int year = fullYear(parts.c, parts.cDigits);
    return order == DateOrder::DayMonthYear ? QDate::isValid(year, parts.b, parts.a)
                                            : QDate::isValid(year, parts.a, parts.b);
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

// A row's direction as the file says it in words.
enum class Mark { None, Debit, Credit };

bool isBlankLike(QChar ch)
{
    return isBlank(ch) || ch == QChar(0x00A0) || ch == QChar(0x202F) || ch == QChar(0x2009);
}

bool isAsciiLetter(QChar ch)
{
    const char16_t code = ch.unicode();
    return (code >= u'a' && code <= u'z') || (code >= u'A' && code <= u'Z');
}

// A currency's code, three capitals (EUR, USD).
bool isCurrencyCode(QStringView word)
{
    return word.size() == 3
           && std::all_of(word.begin(), word.end(), [](QChar ch) { return ch >= u'A' && ch <= u'Z'; });
}

// A mark beside an amount that says its direction: DR and CR (card and UK
// statements), S and H (Soll and Haben).
Mark besideMark(QStringView word)
{
    if (word == u"DR" || word == u"Dr" || word == u"dr" || word == u"S")
        return Mark::Debit;
    if (word == u"CR" || word == u"Cr" || word == u"cr" || word == u"H")
        return Mark::Credit;
    return Mark::None;
}

// The figure of an amount text without its blanks, currency, sign and
// mark: only digits, "." and "," remain when it is a figure at all. Read
// on the stack: a column of amounts costs no string per cell.
struct AmountText
{
    QVarLengthArray<char, 64> body;
    bool negative = false;
    bool marked = false;   // a mark beside it said its direction
    bool valid = false;
    std::string_view figure() const { return {body.constData(), std::size_t(body.size())}; }
};

AmountText amountText(QStringView text)
{
    AmountText out;
    QStringView view = text;
    bool signSeen = false;
    bool opened = false;
    bool closed = false;
    Mark mark = Mark::None;
    // Takes one thing that stands beside the figure off one end: a blank,
    // a currency, a mark, a sign or a parenthesis. 1 when it took one, 0 at
    // the figure, -1 for what no amount holds (other letters, a second
    // sign or mark).
    const auto peel = [&](bool front) {
        if (view.isEmpty())
            return 0;
        const QChar ch = front ? view.front() : view.back();
        const auto drop = [&](qsizetype n) { view = front ? view.sliced(n) : view.chopped(n); };
        if (isBlankLike(ch) || ch.category() == QChar::Symbol_Currency) {
            drop(1);
            return 1;
        }
        if (isAsciiLetter(ch)) {
            qsizetype n = 0;
            while (n < view.size() && isAsciiLetter(front ? view[n] : view[view.size() - 1 - n]))
                ++n;
            const QStringView word = front ? view.first(n) : view.last(n);
            if (!isCurrencyCode(word)) {
                const Mark said = besideMark(word);
                if (said == Mark::None || mark != Mark::None)
                    return -1;
                mark = said;
            }
            drop(n);
            return 1;
        }
        if (ch == u'-' || ch == QChar(0x2212) || ch == u'+') {
            if (signSeen)
                return -1;
            signSeen = true;
            out.negative = out.negative != (ch != u'+');
            drop(1);
            return 1;
        }
        if (front ? ch == u'(' && !opened : ch == u')' && !closed) {
            (front ? opened : closed) = true;
            drop(1);
            return 1;
        }
        return 0;
    };
    for (const bool front : {true, false}) {
        int taken = 1;
        while (taken == 1)
            taken = peel(front);
        if (taken < 0)
            return out;
    }
    if (opened != closed || view.isEmpty())
        return out;
    out.negative = out.negative != opened;
    out.negative = out.negative != (mark == Mark::Debit);
    out.marked = mark != Mark::None;
    // Blanks and apostrophes within are group marks, left out.
    out.body.reserve(view.size());
    for (const QChar ch : view) {
        if (isDigit(ch) || ch == u'.' || ch == u',')
            out.body.append(char(ch.unicode()));
        else if (!isBlankLike(ch) && ch != u'\'' && ch != QChar(0x2019))
            return out;
    }
    out.valid = !out.body.isEmpty();
    return out;
}

// Which separator a figure shows to be its decimal one: '.' or ',', 0 when
// it could be either (one separator before three digits), -1 when it has
// none.
int decimalShown(std::string_view body)
{
    const std::size_t lastDot = body.rfind('.');
    const std::size_t lastComma = body.rfind(',');
    if (lastDot == std::string_view::npos && lastComma == std::string_view::npos)
        return -1;
    if (lastDot != std::string_view::npos && lastComma != std::string_view::npos)
        return lastDot > lastComma ? '.' : ',';
    const char separator = lastDot != std::string_view::npos ? '.' : ',';
    const std::size_t last = separator == '.' ? lastDot : lastComma;
    if (std::count(body.begin(), body.end(), separator) > 1)
        return separator == '.' ? ',' : '.';
    return body.size() - last - 1 == 3 ? 0 : separator;
}

// The figure by its plain form and the standard library's reader: every
// figure, however many digits it has.
bool plainFigureOf(std::string_view body, QChar decimalSeparator, double& value)
{
    // A separator other than "." or "," is never met in a figure.
    const char decimal = decimalSeparator == u'.' || decimalSeparator == u',' ? char(decimalSeparator.unicode()) : '\0';
    const char group = decimal == '.' ? ',' : '.';
    constexpr std::string_view::size_type none = std::string_view::npos;
    const std::size_t point = decimal ? body.find(decimal) : none;
    if (point != none && body.find(decimal, point + 1) != none)
        return false;
    const std::string_view whole = point != none ? body.substr(0, point) : body;
    const std::string_view fraction = point != none ? body.substr(point + 1) : std::string_view();
    if (point != none && (fraction.empty() || fraction.find(group) != none))
        return false;
    // The figure in the plain form, at most 40 characters.
    std::array<char, 48> plain{};
    std::size_t size = 0;
    bool tooLong = false;
    const auto put = [&](std::string_view part) {
        if (size + part.size() > 40) {
            tooLong = true;
            return;
        }
        std::copy(part.begin(), part.end(), plain.begin() + std::ptrdiff_t(size));
        size += part.size();
    };
    if (whole.find(group) != none) {
        // Groups of three after a lead of one to three digits.
        std::size_t begin = 0;
        for (bool lead = true;; lead = false) {
            const std::size_t end = std::min(whole.find(group, begin), whole.size());
            const std::size_t length = end - begin;
            if (lead ? (length == 0 || length > 3) : length != 3)
                return false;
            put(whole.substr(begin, length));
            if (end == whole.size())
                break;
            begin = end + 1;
        }
    } else {
        if (whole.empty() && fraction.empty())
            return false;
        put(whole);
    }
    if (size == 0)
        put("0");
    if (point != none) {
        put(".");
        put(fraction);
    }
    if (tooLong)
        return false;
    const auto result = std::from_chars(plain.data(), plain.data() + size, value);
    return result.ec == std::errc() && result.ptr == plain.data() + size && std::isfinite(value);
}

// The figure a body of digits, group marks and a decimal mark stands for:
// groups of three after a lead of one to three digits, one decimal mark
// with digits after it, at most 40 characters in the plain form. One pass
// over the body; digits that a double holds exactly, over a power of ten
// that it holds exactly, divide to the nearest double, as from_chars
// reads them; any other figure is read by its plain form.
bool figureOf(std::string_view body, QChar decimalSeparator, double& value)
{
    const char decimal = decimalSeparator == u'.' || decimalSeparator == u',' ? char(decimalSeparator.unicode()) : '\0';
    const char group = decimal == '.' ? ',' : '.';
    int wholeDigits = 0;
    int fractionDigits = 0;
    int groupDigits = 0;   // since the last group mark, or the start
    int groups = 0;
    bool fraction = false;
    std::uint64_t digits = 0;
    int significant = 0;
    for (const char ch : body) {
        if (ch >= '0' && ch <= '9') {
            if (fraction) {
                ++fractionDigits;
            } else {
                ++wholeDigits;
                ++groupDigits;
            }
            if (significant < 16) {
                digits = digits * 10 + std::uint64_t(ch - '0');
                significant += digits > 0;
            } else {
                ++significant;
            }
        } else if (ch == group && !fraction) {
            if (groups == 0 ? groupDigits == 0 || groupDigits > 3 : groupDigits != 3)
                return false;
            ++groups;
            groupDigits = 0;
        } else if (ch == decimal && decimal && !fraction) {
            if (groups > 0 && groupDigits != 3)
                return false;
            fraction = true;
        } else {
            return false;
        }
    }
    if (fraction ? fractionDigits == 0 : wholeDigits == 0 || (groups > 0 && groupDigits != 3))
        return false;
    if (std::max(wholeDigits, 1) + (fraction ? 1 + fractionDigits : 0) > 40)
        return false;
    constexpr double powersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11,
                                      1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (significant <= 15 && fractionDigits <= 22) {
        value = double(digits) / powersOfTen[fractionDigits];
        return true;
    }
    return plainFigureOf(body, decimalSeparator, value);
}

// ---- Columns ----

// The words banks head their columns with, in the languages met most.
constexpr QStringView dateWords[] = {u"buchungstag", u"buchungsdatum", u"transaction date", u"posting date",
                                     u"posted date", u"date", u"datum", u"fecha", u"data", u"trans date",
                                     u"booking date"};
constexpr QStringView amountWords[] = {u"amount", u"betrag", u"umsatz", u"importe", u"montant",
                                       u"bedrag", u"importo", u"value", u"wert"};
constexpr QStringView debitWords[] = {u"debit", u"soll", u"withdrawal", u"withdrawals", u"ausgang",
                                      u"belastung", u"money out", u"paid out", u"charge"};
constexpr QStringView creditWords[] = {u"credit", u"haben", u"deposit", u"deposits", u"eingang",
                                       u"gutschrift", u"money in", u"paid in"};
constexpr QStringView payeeWords[] = {u"payee", u"beguenstigter", u"begünstigter", u"zahlungsempfänger",
                                      u"empfänger", u"auftraggeber", u"name", u"merchant", u"counterparty",
                                      u"description", u"beschreibung", u"details", u"libellé", u"concepto"};
constexpr QStringView memoWords[] = {u"memo", u"verwendungszweck", u"purpose", u"reference", u"notes",
                                     u"note", u"remarks", u"buchungstext", u"text"};
constexpr QStringView idWords[] = {u"transaction id", u"transaktions-id", u"id", u"fitid", u"reference number",
                                   u"ref number", u"transaction reference", u"kundenreferenz"};
constexpr QStringView balanceWords[] = {u"balance", u"saldo", u"kontostand", u"solde", u"running"};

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
int headerMatch(const QString& cell, const QStringView* words, std::size_t size)
{
    const QString cellWords = headerWords(cell);
    // Whole words only: bounded by the cell's ends or blanks.
    const auto holds = [&cellWords](QStringView word) {
        for (qsizetype at = cellWords.indexOf(word); at >= 0; at = cellWords.indexOf(word, at + 1)) {
            const qsizetype end = at + word.size();
            if ((at == 0 || cellWords[at - 1] == u' ') && (end == cellWords.size() || cellWords[end] == u' '))
                return true;
        }
        return false;
    };
    int best = 0;
    for (std::size_t i = 0; i < size; ++i) {
        if (cellWords == words[i])
            return 2;
        if (best == 0 && holds(words[i]))
            best = 1;
    }
    return best;
}

template <std::size_t N>
int headerMatch(const QString& cell, const QStringView (&words)[N])
{
    return headerMatch(cell, words, N);
}

bool recordHasRows(const CsvTable& table, std::size_t index, int columns)
{
    const CsvTable::Record& record = table.record(index);
    if (record.columns == columns)
        return true;
    // A trailing delimiter on some lines adds empty cells only.
    if (record.columns > columns && record.columns <= mostColumns) {
        for (int i = columns; i < record.columns; ++i) {
            if (!table.cell(index, i).trimmed().isEmpty())
                return false;
        }
        return true;
    }
    return false;
}

// What a column's dates say of their order.
struct DateLook
{
    int dates = 0;
    int dayFirst = 0;   // readable day/month/year
    int monthFirst = 0; // readable month/day/year
    int yearFirst = 0;
    bool twoWays = false;   // some date reads differently day- and month-first

    void add(QStringView text)
    {
        DateParts parts;
        if (dateParts(text, parts))
            add(parts);
    }

    void add(const DateParts& parts)
    {
        const bool y = parts.aDigits == 4 && QDate::isValid(parts.a, parts.b, parts.c);
        const bool d = readsAs(parts, DateOrder::DayMonthYear);
        const bool m = readsAs(parts, DateOrder::MonthDayYear);
        yearFirst += y;
        dayFirst += d && !y;
        monthFirst += m && !y;
        if (d && m && !y && parts.a != parts.b)
            twoWays = true;
        if (y || d || m)
            ++dates;
    }
};

struct ColumnLook
{
    int filled = 0;
    int amounts = 0;
    DateLook dates;
    qint64 textLength = 0;
    bool allDigits = true;
    int negatives = 0;   // amounts below zero
    int marked = 0;      // amounts with a mark beside them
};

ColumnLook lookAt(const CsvTable& table, const std::vector<std::size_t>& rows, int column)
{
    ColumnLook look;
    for (const std::size_t r : rows) {
        const QStringView text = trimmedText(table.cell(r, column));
        if (text.isEmpty())
            continue;
        ++look.filled;
        look.textLength += text.size();
        if (!std::all_of(text.begin(), text.end(), isDigit))
            look.allDigits = false;
        look.dates.add(text);
        const AmountText amount = amountText(text);
        if (amount.valid && (amount.figure().find_first_of(".,") != std::string_view::npos || text.size() < 10)) {
            ++look.amounts;
            look.negatives += amount.negative;
            look.marked += amount.marked;
        }
    }
    return look;
}

// A debit/credit mark in a column of its own: S and H, DR and CR, Debit and
// Credit, or a card's Sale and Purchase beside its Payment and Return.
Mark columnMark(QStringView text, bool* cardWord = nullptr)
{
    const Mark beside = besideMark(text);
    if (beside != Mark::None)
        return beside;
    struct Word
    {
        const char* text;
        Mark mark;
        bool card;
    };
    static const Word words[] = {{"debit", Mark::Debit, false},   {"credit", Mark::Credit, false},
                                 {"soll", Mark::Debit, false},    {"haben", Mark::Credit, false},
                                 {"sale", Mark::Debit, true},     {"purchase", Mark::Debit, true},
                                 {"payment", Mark::Credit, true}, {"return", Mark::Credit, true},
                                 {"refund", Mark::Credit, true}};
    for (const Word& word : words) {
        if (text.compare(QLatin1String(word.text), Qt::CaseInsensitive) == 0) {
            if (cardWord)
                *cardWord = word.card;
            return word.mark;
        }
    }
    return Mark::None;
}

// Whether a column holds a debit/credit mark in most rows and nothing
// else. A card's words count only beside a purchase: a column of
// payments alone says nothing of a checking account's signs.
bool holdsMarks(const CsvTable& table, const std::vector<std::size_t>& rows, int column)
{
    int filled = 0;
    bool cardWords = false;
    bool purchase = false;
    for (const std::size_t r : rows) {
        const QStringView text = trimmedText(table.cell(r, column));
        if (text.isEmpty())
            continue;
        ++filled;
        bool card = false;
        const Mark mark = columnMark(text, &card);
        if (mark == Mark::None)
            return false;
        cardWords = cardWords || card;
        purchase = purchase || (card && mark == Mark::Debit);
    }
    return filled * 2 > int(rows.size()) && (!cardWords || purchase);
}

// Whether a column tells every row apart: an id in each, none twice, no
// placeholder. A heading alone ("id") makes no id column: a creditor's or
// customer's id stands the same in every month.
bool holdsOneIdPerRow(const CsvTable& table, const std::vector<std::size_t>& rows, int column)
{
    QSet<QStringView> seen;
    seen.reserve(qsizetype(rows.size()));
    for (const std::size_t r : rows) {
        const QStringView id = trimmedText(table.cell(r, column));
        if (isPlaceholderId(id) || seen.contains(id))
            return false;
        seen.insert(id);
    }
    return !rows.empty();
}

// A column holds dates or amounts when most of its cells do: the rest are
// rows that cannot be read, listed as such.
bool mostly(int part, int whole)
{
    return whole > 0 && part * 2 > whole;
}

// An amount cell read both ways, as the decimal separator is decided
// after every cell was looked at.
struct AmountReading
{
    bool read = false;   // false too for a figure too long to keep here
    bool valid = false;
    bool negative = false;
    bool marked = false;
    std::uint8_t size = 0;
    std::array<char, 28> body{};
    std::string_view figure() const { return {body.data(), size}; }
};

// The date and amount cells the guess read, by record, so that the
// reading after it reads no cell twice.
struct ReadCells
{
    int dateColumn = -1;
    std::vector<std::uint8_t> dateRead;   // 0: not read, 1: parts, 2: no date
    std::vector<DateParts> dates;
    std::array<int, 3> amountColumns{-1, -1, -1};
    std::array<std::vector<AmountReading>, 3> amounts;

    const AmountReading* amount(std::size_t record, int column) const
    {
        for (std::size_t i = 0; i < amountColumns.size(); ++i) {
            if (column >= 0 && amountColumns[i] == column && amounts[i][record].read)
                return &amounts[i][record];
        }
        return nullptr;
    }
};

// What a column holds is judged on rows spread over the whole file; the
// date order and the decimal separator are read from every row.
constexpr std::size_t sampledRows = 1000;

std::vector<std::size_t> sampleOf(const std::vector<std::size_t>& rows)
{
    if (rows.size() <= sampledRows)
        return rows;
    std::vector<std::size_t> sample;
    sample.reserve(sampledRows);
    for (std::size_t i = 0; i < sampledRows; ++i)
        sample.push_back(rows[i * (rows.size() - 1) / (sampledRows - 1)]);
    return sample;
}

// The record splitter: calls onRecord once a record's cells are in cells.
// Cells are spans into text, or into copies for those that held doubled
// quotes or text after their closing quote.
template <typename Span, typename OnRecord>
void splitText(QStringView text, QChar delimiter, std::vector<Span>& cells, std::vector<QString>& copies,
               OnRecord onRecord)
{
    const qsizetype n = text.size();
    const QChar* data = text.data();
    qsizetype i = 0;
    qint64 line = 1;
    const auto endsCell = [delimiter](QChar ch) { return ch == delimiter || ch == u'\n' || ch == u'\r'; };
    while (i < n) {
        CsvTable::Record record;
        record.line = line;
        record.firstCell = cells.size();
        bool blank = true;
        for (;;) {
            // One cell.
            Span span;
            if (i < n && data[i] == u'"') {
                blank = false;
                ++i;
                const qint64 opened = line;
                bool closed = false;
                qsizetype start = i;
                QString copy;
                bool copied = false;
                while (i < n) {
                    // Most characters are past both the quote and the line end.
                    if (data[i].unicode() > u'"') {
                        ++i;
                        continue;
                    }
                    if (data[i] == u'"') {
                        if (i + 1 < n && data[i + 1] == u'"') {
                            copy.append(data + start, i + 1 - start);
                            copied = true;
                            i += 2;
                            start = i;
                            continue;
                        }
                        closed = true;
                        break;
                    }
                    if (data[i] == u'\n')
                        ++line;
                    ++i;
                }
                const qsizetype end = i;
                if (closed) {
                    ++i;
                } else {
                    record.unclosedQuote = true;
                    record.line = opened;
                }
                // Text after the closing quote belongs to the cell, as
                // spreadsheets read it.
                const qsizetype rest = i;
                while (i < n && !endsCell(data[i]))
                    ++i;
                if (!copied && i == rest) {
                    span = {qint32(start), qint32(end - start)};
                } else {
                    copy.append(data + start, end - start);
                    copy.append(data + rest, i - rest);
                    span = {qint32(-1 - qsizetype(copies.size())), qint32(copy.size())};
                    copies.push_back(std::move(copy));
                }
            } else {
                const qsizetype start = i;
                while (i < n && !endsCell(data[i]))
                    ++i;
                if (i > start)
                    blank = false;
                span = {qint32(start), qint32(i - start)};
            }
            ++record.columns;
            if (record.columns <= mostColumns)
                cells.push_back(span);
            else if (record.columns == mostColumns + 1)
                cells.resize(record.firstCell);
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
        if (blank) {
            cells.resize(record.firstCell);
        } else {
            record.kept = record.columns <= mostColumns ? record.columns : 0;
            onRecord(record);
        }
    }
}

// The widths of the records a delimiter cuts a text into.
std::vector<int> widthsBy(QStringView text, QChar delimiter)
{
    struct Span
    {
        qint32 start = 0;
        qint32 size = 0;
    };
    std::vector<Span> cells;
    std::vector<QString> copies;
    std::vector<int> widths;
    splitText(text, delimiter, cells, copies, [&](const CsvTable::Record& record) {
        if (record.columns >= 2)
            widths.push_back(record.columns);
        cells.clear();
        copies.clear();
    });
    return widths;
}

// A cell's text with its blanks simplified; most cells have none to
// simplify and are copied as they stand.
QString simplifiedText(QStringView cell)
{
    cell = trimmedText(cell);
    for (qsizetype i = 0; i < cell.size(); ++i) {
        // Trimmed, a blank never ends the cell.
        if (isBlank(cell[i]) && (cell[i] != u' ' || isBlank(cell[i + 1])))
            return cell.toString().simplified();
    }
    return cell.toString();
}

// The delimiter that gives the most records of one width, judged on the
// first lines, and that width; 0 records when none gives two.
struct Cut
{
    QChar delimiter = u',';
    int width = 0;
    int records = 0;
    qsizetype sampleSize = 0;
    int sampleLines = 0;
};

Cut delimiterOf(const QString& text)
{
    qsizetype sampleEnd = 0;
    int lines = 0;
    while (lines < 200 && sampleEnd >= 0) {
        sampleEnd = text.indexOf(u'\n', sampleEnd + 1);
        ++lines;
    }
    const QStringView sample = sampleEnd < 0 ? QStringView(text) : QStringView(text).first(sampleEnd);
    Cut best;
    best.sampleSize = sample.size();
    best.sampleLines = lines;
    for (const QChar candidate : {QChar(u';'), QChar(u','), QChar(u'\t'), QChar(u'|')}) {
        std::vector<int> widths = widthsBy(sample, candidate);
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
        if (most > best.records || (most == best.records && width > best.width)) {
            best.records = most;
            best.width = width;
            best.delimiter = candidate;
        }
    }
    return best;
}

bool guessColumns(const CsvTable& records, int width, CsvProfile& profile, CsvQuestions& questions, ReadCells& read,
                  QString* problem)
{
    // The header: the first record of that width, when no cell of it is a
    // date or an amount.
    std::size_t first = 0;
    while (first < records.size() && !recordHasRows(records, first, width))
        ++first;
    if (first == records.size())
        return failed(problem, tr("It holds no rows of columns: this is no statement."));
    bool looksLikeHeader = true;
    bool anyLetter = false;
    for (int c = 0; c < width; ++c) {
        const QStringView cell = records.cell(first, c);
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
            profile.header << records.cell(first, c).trimmed().toString();
    }

    std::vector<std::size_t> rows;
    rows.reserve(records.size() - first);
    for (std::size_t r = first + (profile.hasHeader ? 1 : 0); r < records.size(); ++r) {
        if (recordHasRows(records, r, width))
            rows.push_back(r);
    }
    if (rows.empty())
        return failed(problem, tr("It has a header but no rows."));

    // A footer's totals and balances are no rows: the roles are judged on
    // the rows before it, as a short file's footer may be as long as its
    // rows.
    std::vector<std::size_t> judged = rows;
    const auto holdsADate = [&](std::size_t r) {
        for (int c = 0; c < width; ++c) {
            DateParts parts;
            if (dateParts(records.cell(r, c), parts))
                return true;
        }
        return false;
    };
    while (judged.size() > 1 && !holdsADate(judged.back()))
        judged.pop_back();
    const std::vector<std::size_t> sample = sampleOf(judged);
    std::vector<ColumnLook> looks;
    for (int c = 0; c < width; ++c)
        looks.push_back(lookAt(records, sample, c));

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
    const auto isDates = [&](int c) { return mostly(looks[c].dates.dates, looks[c].filled); };
    const auto isAmounts = [&](int c) {
        return mostly(looks[c].amounts, looks[c].filled) && !isDates(c);
    };
    const auto isBalance = [&](int c) { return profile.hasHeader && headerMatch(profile.header[c], balanceWords) > 0; };
    const auto isFree = [&](int c) {
        return c != profile.dateColumn && c != profile.amountColumn && c != profile.debitColumn
               && c != profile.creditColumn && c != profile.payeeColumn && c != profile.memoColumn
               && c != profile.idColumn && c != profile.markColumn;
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

    // Unsigned amounts beside a column of debit/credit marks take their
    // direction from it.
    if (profile.amountColumn >= 0 && looks[profile.amountColumn].negatives == 0
        && looks[profile.amountColumn].marked == 0) {
        for (int c = 0; c < width && profile.markColumn < 0; ++c) {
            if (isFree(c) && !isDates(c) && !isAmounts(c) && holdsMarks(records, sample, c))
                profile.markColumn = c;
        }
    }

    profile.idColumn = byHeader(idWords, [&](int c) { return isFree(c) && holdsOneIdPerRow(records, judged, c); });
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
    DateLook dates;
    read.dateColumn = profile.dateColumn;
    read.dateRead.assign(records.size(), 0);
    read.dates.resize(records.size());
    for (const std::size_t r : rows) {
        DateParts& parts = read.dates[r];
        read.dateRead[r] = dateParts(records.cell(r, profile.dateColumn), parts) ? 1 : 2;
        if (read.dateRead[r] == 1)
            dates.add(parts);
    }
    if (dates.yearFirst >= dates.dayFirst && dates.yearFirst >= dates.monthFirst) {
        profile.dateOrder = DateOrder::YearMonthDay;
    } else if (dates.dayFirst > dates.monthFirst) {
        profile.dateOrder = DateOrder::DayMonthYear;
    } else if (dates.monthFirst > dates.dayFirst) {
        profile.dateOrder = DateOrder::MonthDayYear;
    } else {
        // As many read one way as the other: the separator hints, the
        // person decides when a date could mean two days.
        profile.dateOrder = records.cell(rows.front(), profile.dateColumn).contains(u'/') ? DateOrder::MonthDayYear
                                                                                       : DateOrder::DayMonthYear;
        questions.dateOrder = dates.twoWays;
    }

    // The decimal separator from every amount.
    int dotVotes = 0;
    int commaVotes = 0;
    bool undecided = false;
    read.amountColumns = {profile.amountColumn, profile.debitColumn, profile.creditColumn};
    for (std::size_t i = 0; i < read.amountColumns.size(); ++i) {
        const int column = read.amountColumns[i];
        if (column < 0)
            continue;
        std::vector<AmountReading>& readings = read.amounts[i];
        readings.resize(records.size());
        for (const std::size_t r : rows) {
            const AmountText figure = amountText(records.cell(r, column));
            AmountReading& reading = readings[r];
            if (std::size_t(figure.body.size()) <= reading.body.size()) {
                reading.read = true;
                reading.valid = figure.valid;
                reading.negative = figure.negative;
                reading.marked = figure.marked;
                reading.size = std::uint8_t(figure.body.size());
                std::copy(figure.body.begin(), figure.body.end(), reading.body.begin());
            }
            if (!figure.valid)
                continue;
            switch (decimalShown(figure.figure())) {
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
    return true;
}

// The records a file's rows stand in, worked out from the file alone, as
// next month's file may have another preamble or footer than the one a
// profile was kept from: after its header (the profile's header found
// again; else the record before the first row with a date) and up to its
// last row with a date.
struct Frame
{
    static constexpr std::size_t none = std::size_t(-1);
    std::size_t header = none;
    std::size_t begin = 0;
    std::size_t end = 0;
};

Frame frameOf(const CsvTable& records, const CsvProfile& profile)
{
    const std::size_t n = records.size();
    const auto dated = [&](std::size_t r) {
        return records.record(r).kept > profile.dateColumn
               && readDate(records.cell(r, profile.dateColumn), profile.dateOrder).isValid();
    };
    const auto isHeader = [&](std::size_t r) {
        if (records.record(r).kept < profile.header.size())
            return false;
        for (int c = 0; c < int(profile.header.size()); ++c) {
            if (trimmedText(records.cell(r, c)) != profile.header[c])
                return false;
        }
        return true;
    };
    Frame frame;
    if (profile.hasHeader && !profile.header.isEmpty()) {
        for (std::size_t r = 0; r < n && frame.header == Frame::none; ++r) {
            if (isHeader(r)) {
                frame.header = r;
                frame.begin = r + 1;
            }
        }
    }
    if (frame.header == Frame::none) {
        std::size_t first = 0;
        while (first < n && !dated(first))
            ++first;
        frame.begin = first < n ? first : 0;
        if (profile.hasHeader && frame.begin > 0)
            frame.header = frame.begin - 1;
    }
    std::size_t end = n;
    while (end > frame.begin && !dated(end - 1))
        --end;
    // No row with a date at all: every record is a row that cannot be read.
    frame.end = end > frame.begin ? end : n;
    return frame;
}

bool holdsUndecodable(const CsvTable& records, std::size_t index)
{
    for (int c = 0; c < records.record(index).kept; ++c) {
        if (records.cell(index, c).contains(QChar(QChar::ReplacementCharacter)))
            return true;
    }
    return false;
}

bool readRecords(const CsvTable& records, CsvProfile& profile, const ReadCells* read, CsvQuestions& questions,
                 Statement& statement, QString* problem)
{
    if (profile.dateColumn < 0 || (profile.amountColumn < 0 && (profile.debitColumn < 0 || profile.creditColumn < 0)))
        return failed(problem, tr("The profile names no date column or no amount column."));
    const Frame frame = frameOf(records, profile);
    const std::size_t begin = frame.begin;
    const std::size_t end = frame.end;
    profile.skipTop = int(frame.header != Frame::none ? frame.header : begin);
    profile.skipBottom = int(records.size() - end);
    if (end > begin && end - begin > std::size_t(mostRows))
        return failed(problem, tr("It holds %1 rows; a statement holds at most %2.").arg(end - begin).arg(mostRows));
    for (std::size_t r = 0; r < begin; ++r) {
        if (r != frame.header)
            statement.skipped.push_back({records.record(r).line, frame.header != Frame::none && r < frame.header
                                                                     ? tr("It stands before the header.")
                                                                     : tr("It stands before the rows.")});
    }
    const int needed = 1 + std::max({profile.dateColumn, profile.amountColumn, profile.debitColumn,
                                     profile.creditColumn, profile.payeeColumn, profile.memoColumn, profile.idColumn,
                                     profile.markColumn});
    const bool undecodable = records.holdsUndecodable();
    // Whether the file's own words say which way its amounts run, and how
    // many run above zero where they do not.
    bool directionSaid = profile.amountColumn < 0 || profile.markColumn >= 0;
    int withAmount = 0;
    int aboveZero = 0;
    statement.rows.reserve(end > begin ? end - begin : 0);
    for (std::size_t r = begin; r < end; ++r) {
        const CsvTable::Record& record = records.record(r);
        if (undecodable && holdsUndecodable(records, r)) {
            statement.faults.push_back({record.line, tr("It holds bytes that are no UTF-8 text.")});
            continue;
        }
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
        const auto cell = [&](int column) {
            return column >= 0 ? trimmedText(records.cell(r, column)) : QStringView();
        };
        const auto amountOf = [&](int column, double& amount) {
            const AmountReading* known = read ? read->amount(r, column) : nullptr;
            if (!known) {
                const AmountText figure = amountText(cell(column));
                double value = 0;
                if (!figure.valid || !figureOf(figure.figure(), profile.decimalSeparator, value))
                    return false;
                directionSaid = directionSaid || figure.marked;
                amount = figure.negative ? -value : value;
                return true;
            }
            double value = 0;
            if (!known->valid || !figureOf(known->figure(), profile.decimalSeparator, value))
                return false;
            directionSaid = directionSaid || known->marked;
            amount = known->negative ? -value : value;
            return true;
        };
        // Built in place; taken back when the row cannot be read.
        Row& row = statement.rows.emplace_back();
        const auto fault = [&statement, &record](const QString& why) {
            statement.rows.pop_back();
            statement.faults.push_back({record.line, why});
        };
        row.line = record.line;
        const QStringView dateText = cell(profile.dateColumn);
        if (read && read->dateColumn == profile.dateColumn && read->dateRead[r] != 0)
            row.date = read->dateRead[r] == 1 ? partsToDate(read->dates[r], profile.dateOrder) : QDate();
        else
            row.date = readDate(dateText, profile.dateOrder);
        if (!row.date.isValid()) {
            fault(tr("\"%1\" is no date (%2).").arg(simplifiedText(dateText).left(40), orderName(profile.dateOrder)));
            continue;
        }
        if (profile.amountColumn >= 0) {
            const QStringView amountCell = cell(profile.amountColumn);
            if (!amountOf(profile.amountColumn, row.amount)) {
                fault(tr("\"%1\" is no amount.").arg(simplifiedText(amountCell).left(40)));
                continue;
            }
            if (const QString why = amountFault(row.amount, amountCell); !why.isEmpty()) {
                fault(why);
                continue;
            }
            if (profile.markColumn >= 0) {
                const QStringView markCell = cell(profile.markColumn);
                const Mark mark = columnMark(markCell);
                if (mark == Mark::None) {
                    fault(tr("\"%1\" says neither debit nor credit.").arg(simplifiedText(markCell).left(40)));
                    continue;
                }
                if (mark == Mark::Debit)
                    row.amount = -row.amount;
            }
        } else {
            const QStringView debitCell = cell(profile.debitColumn);
            const QStringView creditCell = cell(profile.creditColumn);
            double debit = 0;
            double credit = 0;
            const bool hasDebit = !debitCell.isEmpty();
            const bool hasCredit = !creditCell.isEmpty();
            if ((hasDebit && !amountOf(profile.debitColumn, debit)) || (hasCredit && !amountOf(profile.creditColumn, credit))) {
                fault(tr("\"%1\" is no amount.").arg(simplifiedText(hasDebit ? debitCell : creditCell).left(40)));
                continue;
            }
            if (!hasDebit && !hasCredit) {
                fault(tr("It has no amount."));
                continue;
            }
            QString why = hasDebit ? amountFault(debit, debitCell) : QString();
            if (why.isEmpty() && hasCredit)
                why = amountFault(credit, creditCell);
            // Each figure keeps its own sign: a chargeback stands below zero
            // among the credits.
            row.amount = credit - debit;
            if (why.isEmpty())
                why = amountFault(row.amount);
            if (!why.isEmpty()) {
                fault(why);
                continue;
            }
        }
        // Before any reversal: what the file itself says.
        const bool above = row.amount > 0;
        if (profile.reverseSigns)
            row.amount = -row.amount;
        row.payee = simplifiedText(cell(profile.payeeColumn));
        row.memo = simplifiedText(cell(profile.memoColumn));
        row.bankId = simplifiedText(cell(profile.idColumn));
        if (row.payee.isEmpty())
            std::swap(row.payee, row.memo);
        if (isBalanceRow(row)) {
            statement.rows.pop_back();
            statement.skipped.push_back({record.line, balanceReason()});
            continue;
        }
        ++withAmount;
        aboveZero += above;
    }
    for (std::size_t r = end; r < records.size(); ++r)
        statement.skipped.push_back({records.record(r).line, tr("It follows the last row.")});
    questions.mostAboveZero = !directionSaid && aboveZero * 2 > withAmount;
    return true;
}

// A file of a header alone that names a date and an amount column: a
// month without transactions, not a file of no statement.
bool readLoneHeader(const CsvTable& records, int width, CsvProfile& profile)
{
    std::size_t header = 0;
    while (header < records.size() && records.record(header).columns != width)
        ++header;
    if (header == records.size() || width < 2)
        return false;
    QStringList cells;
    for (int c = 0; c < width; ++c)
        cells << records.cell(header, c).trimmed().toString();
    const auto named = [&cells](const auto& words) {
        for (int c = 0; c < cells.size(); ++c) {
            if (headerMatch(cells[c], words) > 0)
                return c;
        }
        return -1;
    };
    const int date = named(dateWords);
    const int amount = named(amountWords);
    if (date < 0 || amount < 0 || date == amount)
        return false;
    profile.hasHeader = true;
    profile.header = cells;
    profile.skipTop = int(header);
    profile.dateColumn = date;
    profile.amountColumn = amount;
    profile.payeeColumn = named(payeeWords);
    return true;
}

} // namespace

CsvTable::CsvTable(QString text, QChar delimiter, std::size_t sizeHint)
    : itsText(std::move(text)), itsDelimiter(delimiter)
{
    if (itsText.size() > std::numeric_limits<qint32>::max())
        return;   // far past any statement's bound
    itsRecords.reserve(sizeHint);
    splitText(itsText, delimiter, itsCells, itsCopies,
              [this](const Record& record) { itsRecords.push_back(record); });
    itsUndecodable = itsText.contains(QChar(QChar::ReplacementCharacter));
}

QStringView CsvTable::cell(std::size_t index, int column) const
{
    const Record& record = itsRecords[index];
    if (column < 0 || column >= record.kept)
        return {};
    const Span span = itsCells[record.firstCell + std::size_t(column)];
    if (span.start >= 0)
        return QStringView(itsText).sliced(span.start, span.size);
    return itsCopies[std::size_t(-1 - span.start)];
}

TextEncoding detectEncoding(const QByteArray& bytes)
{
    TextEncoding encoding = TextEncoding::Utf8;
    decodeDetected(bytes, &encoding);
    return encoding;
}

QString decodeDetectedText(const QByteArray& bytes, TextEncoding& found)
{
    return decodeDetected(bytes, &found);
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
    qsizetype undecoded = 0;
    for (const QChar ch : head) {
        const char16_t code = ch.unicode();
        if (code == 0)
            return false;
        if (code < 0x20 && code != u'\t' && code != u'\n' && code != u'\r' && code != u'\f')
            ++controls;
        undecoded += code == 0xFFFD;
    }
    // A bad byte or two in a short text is a line to list, not binary.
    return controls * 100 <= head.size() && undecoded * 10 <= head.size();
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
    if (!figure.valid || !figureOf(figure.figure(), decimalSeparator, value))
        return false;
    amount = figure.negative ? -value : value;
    return true;
}

bool readCsvTable(const CsvTable& records, const CsvProfile& given, CsvProfile& profile, CsvQuestions& questions,
                  Statement& statement, QString* problem)
{
    statement = Statement();
    statement.format = Format::Csv;
    questions = CsvQuestions();
    profile = given;
    return readRecords(records, profile, nullptr, questions, statement, problem);
}

bool readCsvText(QString text, TextEncoding encoding, const CsvProfile* given, CsvProfile& profile,
                 CsvQuestions& questions, Statement& statement, QString* problem,
                 std::shared_ptr<const CsvTable>* table)
{
    if (given) {
        auto records = std::make_shared<const CsvTable>(std::move(text), given->delimiter);
        if (table)
            *table = records;
        return readCsvTable(*records, *given, profile, questions, statement, problem);
    }
    statement = Statement();
    statement.format = Format::Csv;
    questions = CsvQuestions();
    profile = CsvProfile();
    profile.encoding = encoding;
    const Cut cut = delimiterOf(text);
    profile.delimiter = cut.delimiter;
    if (cut.records < 2) {
        if (cut.records == 1) {
            auto records = std::make_shared<const CsvTable>(std::move(text), profile.delimiter);
            if (table)
                *table = records;
            if (readLoneHeader(*records, cut.width, profile))
                return true;
        }
        return failed(problem, tr("It holds no rows of columns: this is no statement."));
    }
    // Room for the records the first lines promise, reserved once.
    const std::size_t expected =
        cut.sampleSize > 0 ? std::size_t(text.size() * cut.sampleLines / cut.sampleSize + cut.sampleLines) : 0;
    auto records = std::make_shared<const CsvTable>(std::move(text), profile.delimiter,
                                                    std::min<std::size_t>(expected, mostRows + 1));
    if (table)
        *table = records;
    ReadCells read;
    return guessColumns(*records, cut.width, profile, questions, read, problem)
           && readRecords(*records, profile, &read, questions, statement, problem);
}

QString dateOrderName(DateOrder order)
{
    return orderName(order);
}

} // namespace Statement
