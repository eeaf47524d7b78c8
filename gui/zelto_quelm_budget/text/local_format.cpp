#include "local_format.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>

#include <optional>

#include "text_conversion.h"

namespace LocalFormat {

namespace {

// What the locale writes a figure with, worked out once per locale.
struct Symbols
{
    QString decimal;
    QString group;
    QString negative;
    QString positive;
    QString exponential;
    char32_t zero = U'0';
    bool spaceGroups = false;   // the group mark is a space of some width
    int leastGroup = 3;         // digits in the group left of the point
    int higherGroup = 3;        // digits in each group further left
    int fewestGrouped = 4;      // whole digits before any grouping is written
};

bool isSpace(char32_t c)
{
    return c == U' ' || c == U'\u00A0' || c == U'\u202F';
}

// Bidirectional marks the right-to-left locales write around a sign or a
// date's parts; they carry nothing a reader needs.
bool isDirectionMark(char32_t c)
{
    return c == U'\u200E' || c == U'\u200F' || c == U'\u061C';
}

QString withoutDirectionMarks(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (!isDirectionMark(c.unicode()))
            out += c;
    return out;
}

// The group sizes, read off the locale's own text of a long number: Qt does
// not name them, and India groups by two above the thousands.
void learnGrouping(const QLocale& locale, Symbols& symbols)
{
    const QString shown = withoutDirectionMarks(locale.toString(qlonglong(1234567890123LL)));
    QList<int> sizes;   // right to left
    int run = 0;
    for (qsizetype i = shown.size() - 1; i >= 0; --i) {
        if (shown.at(i).isDigit()) {
            ++run;
        } else {
            sizes << run;
            run = 0;
        }
    }
    if (sizes.size() >= 2) {
        symbols.leastGroup = sizes.at(0);
        symbols.higherGroup = sizes.at(1);
    }
    // Some locales leave a four-digit figure whole.
    symbols.fewestGrouped = symbols.leastGroup + 1;
    for (int digits = symbols.leastGroup + 1; digits <= symbols.leastGroup + symbols.higherGroup; ++digits) {
        qlonglong value = 1;
        for (int i = 1; i < digits; ++i)
            value *= 10;
        if (locale.toString(value).contains(symbols.group)) {
            symbols.fewestGrouped = digits;
            break;
        }
        symbols.fewestGrouped = digits + 1;
    }
}

Symbols symbolsOf(const QLocale& locale)
{
    static QMutex lock;
    static QHash<QString, Symbols> known;
    const QString key = locale.name();
    QMutexLocker locker(&lock);
    const auto found = known.constFind(key);
    if (found != known.constEnd())
        return *found;

    Symbols symbols;
    symbols.decimal = locale.decimalPoint();
    symbols.group = locale.groupSeparator();
    symbols.negative = locale.negativeSign();
    symbols.positive = locale.positiveSign();
    symbols.exponential = locale.exponential();
    const QList<uint> zero = locale.zeroDigit().toUcs4();
    symbols.zero = zero.isEmpty() ? U'0' : zero.front();
    symbols.spaceGroups = symbols.group.size() == 1 && isSpace(symbols.group.front().unicode());
    learnGrouping(locale, symbols);
    known.insert(key, symbols);
    return symbols;
}

// The plain form: an optional sign, digits with "." as the decimal point,
// an optional exponent, blanks around. Blanks alone are the empty field.
const QRegularExpression& plainShape()
{
    static const QRegularExpression shape(QStringLiteral(
        "\\A[ \\t]*(?:[+-]?(?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]+)(?:[eE][+-]?[0-9]+)?)?[ \\t]*\\z"));
    return shape;
}

bool hasPlainShape(const QString& text)
{
    return plainShape().match(text).hasMatch();
}

// Whether the whole digits, with G where a group mark stood, are grouped as
// the locale groups them.
bool groupedAsLocale(const QString& whole, const Symbols& symbols)
{
    if (!whole.contains(u'G'))
        return true;
    const QStringList groups = whole.split(u'G');
    for (qsizetype i = 0; i < groups.size(); ++i) {
        const qsizetype size = groups.at(i).size();
        if (i == 0) {
            if (size < 1 || size > symbols.higherGroup || groups.at(i).front() == u'0')
                return false;
        } else if (i == groups.size() - 1) {
            if (size != symbols.leastGroup)
                return false;
        } else if (size != symbols.higherGroup) {
            return false;
        }
    }
    return true;
}

// The text read in the desktop's format, written in the plain form; none
// when the desktop's format does not take it.
std::optional<QString> localReading(const QString& text, const Symbols& symbols)
{
    const QString marked = withoutDirectionMarks(text);
    QStringView rest = QStringView(marked);
    while (!rest.isEmpty() && (rest.front() == u' ' || rest.front() == u'\t'))
        rest = rest.mid(1);
    while (!rest.isEmpty() && (rest.back() == u' ' || rest.back() == u'\t'))
        rest.chop(1);

    const QString negative = withoutDirectionMarks(symbols.negative);
    const QString positive = withoutDirectionMarks(symbols.positive);
    QString mapped;
    mapped.reserve(rest.size());
    qsizetype i = 0;
    while (i < rest.size()) {
        const QStringView at = rest.mid(i);
        const char16_t c = at.front().unicode();
        if (c >= u'0' && c <= u'9') {
            mapped += QChar(c);
        } else if (symbols.zero != U'0' && char32_t(c) >= symbols.zero && char32_t(c) <= symbols.zero + 9) {
            mapped += QChar(u'0' + (c - symbols.zero));
        } else if (at.startsWith(symbols.decimal)) {
            mapped += u'.';
            i += symbols.decimal.size();
            continue;
        } else if (at.startsWith(symbols.group) || (symbols.spaceGroups && isSpace(c))) {
            mapped += u'G';
            i += at.startsWith(symbols.group) ? symbols.group.size() : 1;
            continue;
        } else if (!negative.isEmpty() && at.startsWith(negative)) {
            mapped += u'-';
            i += negative.size();
            continue;
        } else if (!positive.isEmpty() && at.startsWith(positive)) {
            mapped += u'+';
            i += positive.size();
            continue;
        } else if (c == u'-' || c == u'\u2212') {
            mapped += u'-';
        } else if (c == u'+') {
            mapped += u'+';
        } else if (!symbols.exponential.isEmpty() && at.startsWith(symbols.exponential, Qt::CaseInsensitive)) {
            mapped += u'e';
            i += symbols.exponential.size();
            continue;
        } else if (c == u'e' || c == u'E') {
            mapped += u'e';
        } else {
            return std::nullopt;   // a point or comma that is no mark here, a letter
        }
        ++i;
    }

    static const QRegularExpression shape(
        QStringLiteral("\\A([+-]?)([0-9G]*)((?:\\.[0-9]*)?(?:e[+-]?[0-9]+)?)\\z"));
    const QRegularExpressionMatch parts = shape.match(mapped);
    if (!parts.hasMatch() || !groupedAsLocale(parts.captured(2), symbols))
        return std::nullopt;
    QString plain = parts.captured(1) + parts.captured(2).remove(u'G') + parts.captured(3);
    if (!hasPlainShape(plain))
        return std::nullopt;
    return plain;
}

// Digits in the locale's own digits.
QString nativeDigits(QStringView digits, const Symbols& symbols)
{
    if (symbols.zero == U'0')
        return digits.toString();
    QString out;
    out.reserve(digits.size() * 2);
    for (QChar digit : digits) {
        const char32_t native = symbols.zero + (digit.unicode() - u'0');
        out += QString::fromUcs4(&native, 1);
    }
    return out;
}

QString groupedWhole(QStringView whole, Grouping grouping, const Symbols& symbols)
{
    if (grouping == Grouping::Ungrouped || whole.size() < symbols.fewestGrouped)
        return nativeDigits(whole, symbols);
    QStringList groups;
    qsizetype end = whole.size();
    int size = symbols.leastGroup;
    while (end > size) {
        groups.prepend(nativeDigits(whole.mid(end - size, size), symbols));
        end -= size;
        size = symbols.higherGroup;
    }
    groups.prepend(nativeDigits(whole.left(end), symbols));
    return groups.join(symbols.group);
}

QString numberText(long long value, const QLocale& locale)
{
    return shownFigure(QString::number(value), Grouping::Ungrouped, locale);
}

} // namespace

bool plainFormsOnly(const QLocale& locale)
{
    return locale.language() == QLocale::C;
}

FigureReading readFigure(const QString& text, const QLocale& locale)
{
    FigureReading reading;
    const bool plainTakes = text.size() <= 99 && hasPlainShape(text);
    if (plainFormsOnly(locale)) {
        reading.outcome = plainTakes ? FigureReading::OneWay : FigureReading::Unreadable;
        reading.plain = text;
        return reading;
    }
    const std::optional<QString> local = text.size() <= 99 ? localReading(text, symbolsOf(locale))
                                                            : std::nullopt;
    if (local && plainTakes && parseExtendedDecimal(*local) != parseExtendedDecimal(text)) {
        reading.outcome = FigureReading::TwoWays;
        reading.plain = *local;
        reading.alsoPlain = text.trimmed();
        return reading;
    }
    if (plainTakes) {
        reading.plain = text;
    } else if (local) {
        reading.plain = *local;
    } else {
        reading.outcome = FigureReading::Unreadable;
        reading.plain = text;
    }
    return reading;
}

QString plainFigure(const QString& text, const QLocale& locale)
{
    const FigureReading reading = readFigure(text, locale);
    return reading.outcome == FigureReading::OneWay ? reading.plain : text;
}

QString shownFigure(const QString& plain, Grouping grouping, const QLocale& locale)
{
    if (plainFormsOnly(locale))
        return plain;
    static const QRegularExpression shape(
        QStringLiteral("\\A([+-]?)([0-9]*)(?:(\\.)([0-9]*))?(?:[eE]([+-]?)([0-9]+))?\\z"));
    const QRegularExpressionMatch parts = shape.match(plain);
    if (!parts.hasMatch() || (parts.capturedLength(2) == 0 && parts.capturedLength(4) == 0))
        return plain;
    const Symbols symbols = symbolsOf(locale);
    QString out;
    if (parts.capturedView(1) == u"-")
        out += symbols.negative;
    else if (parts.capturedView(1) == u"+")
        out += symbols.positive;
    out += groupedWhole(parts.capturedView(2), grouping, symbols);
    if (parts.hasCaptured(3))
        out += symbols.decimal + nativeDigits(parts.capturedView(4), symbols);
    if (parts.hasCaptured(6)) {
        out += symbols.exponential;
        if (parts.capturedView(5) == u"-")
            out += symbols.negative;
        else if (parts.capturedView(5) == u"+")
            out += symbols.positive;
        out += nativeDigits(parts.capturedView(6), symbols);
    }
    return out;
}

QString shownAmount(const QString& plain, Grouping grouping, const QLocale& locale)
{
    // Tenths alone ("312.4") gain the cent's zero; the plain shape keeps
    // texts that are no figure as they are.
    const qsizetype point = plain.indexOf(u'.');
    const bool tenthsOnly = point >= 0 && point == plain.size() - 2 && plain.back().isDigit() && hasPlainShape(plain);
    return shownFigure(tenthsOnly ? plain + u'0' : plain, grouping, locale);
}

QString datePattern(const QLocale& locale)
{
    static const QString plainPattern = QStringLiteral("d/M/yyyy");
    if (plainFormsOnly(locale))
        return plainPattern;
    QString pattern = locale.dateFormat(QLocale::ShortFormat);
    // The year in full: a two-digit year loses the century.
    static const QRegularExpression shortYear(QStringLiteral("(?<!y)y{1,3}(?!y)"));
    pattern.replace(shortYear, QStringLiteral("yyyy"));
    // Only the numeric parts: a pattern with names of days or months is
    // not the short form a person types.
    static const QRegularExpression numericOnly(
        QStringLiteral("\\A(?:'[^']*'|(?<!d)dd?(?!d)|(?<!M)MM?(?!M)|yyyy|[^A-Za-z'])*\\z"));
    return numericOnly.match(pattern).hasMatch() ? pattern : plainPattern;
}

namespace {

// A date pattern's parts filled in with the locale's digits, its quoted
// texts and marks as they are.
QString filledPattern(const QString& pattern, int day, int month, int year, const QLocale& locale)
{
    QString out;
    qsizetype i = 0;
    while (i < pattern.size()) {
        const QChar c = pattern.at(i);
        qsizetype run = 1;
        while (i + run < pattern.size() && pattern.at(i + run) == c)
            ++run;
        if (c == u'\'') {
            const qsizetype close = pattern.indexOf(u'\'', i + 1);
            const qsizetype end = close < 0 ? pattern.size() : close;
            out += pattern.mid(i + 1, end - i - 1);
            i = end + 1;
            continue;
        }
        if (c == u'd' || c == u'M') {
            const int value = c == u'd' ? day : month;
            const bool padded = run == 2 && value >= 0 && value < 10;
            out += (padded ? numberText(0, locale) : QString()) + numberText(value, locale);
        } else if (c == u'y') {
            out += numberText(year, locale);
        } else {
            out += QString(run, c);
        }
        i += run;
    }
    return out;
}

} // namespace

QString shownDate(int day, int month, int year, const QLocale& locale)
{
    if (plainFormsOnly(locale))
        return QStringLiteral("%1/%2/%3").arg(day).arg(month).arg(year);
    return filledPattern(datePattern(locale), day, month, year, locale);
}

QString shownMoment(const QDateTime& when, const QLocale& locale)
{
    const QDateTime local = when.toLocalTime();
    const QDate date = local.date();
    const QString time = plainFormsOnly(locale) ? local.time().toString(QStringLiteral("HH:mm"))
                                                : locale.toString(local.time(), QLocale::ShortFormat);
    return shownDate(date.day(), date.month(), date.year(), locale) + u' ' + time;
}

QString shownMonth(int month, int year, const QLocale& locale)
{
    if (plainFormsOnly(locale))
        return QStringLiteral("%1/%2").arg(month).arg(year);
    // The short date without its day and the mark beside it: 12.2026 in
    // Germany, 12/2026 in France, 2026/12 in Japan.
    QString pattern = datePattern(locale);
    static const QRegularExpression dayFirst(QStringLiteral("\\A(?<!d)dd?(?!d)[^A-Za-z']*"));
    static const QRegularExpression dayLater(QStringLiteral("[^A-Za-z']*(?<!d)dd?(?!d)"));
    if (dayFirst.match(pattern).hasMatch())
        pattern.remove(dayFirst);
    else
        pattern.remove(dayLater);
    return filledPattern(pattern, 1, month, year, locale);
}

} // namespace LocalFormat
