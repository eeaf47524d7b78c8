/*
 * Converts between the text in the entry dialogs' fields and the model's values. Combo box texts
 * become enum values through fixed letters. Amount text is read both as a double and in extended
 * precision, with a 32-bit whole-number form where it fits. Numbers become the shortest text that
 * reads back unchanged, and QDate and the model's Date are converted both ways.
 */
#include "entry_fields.h"


#include <charconv>
#include <cstdint>

#include "text_conversion.h"

Nature natureFromText(const QString& text, Nature fallback)
{
    const std::string latin1 = toLatin1String(text);
    // A text shorter than three characters has no third letter to read.
    if (latin1.size() < 3)
        return fallback;
    // The match is case-sensitive: "DIVIDEND" has 'V' as its third letter and gives DIVIDEND,
    // while "dividend" gives the fallback.
    switch (latin1[2]) {
    case 'L': return SALARY;
    case 'V': return DIVIDEND;
    case 'O': return STOCK_SALE;
    case 'U': return IOU;
    case 'P': return DIP;
    case 'H': return OTHER;
    default: return fallback;
    }
}

PriorityLevel priorityFromText(const QString& text, PriorityLevel fallback)
{
    const std::string latin1 = toLatin1String(text);
    if (latin1.empty())
        return fallback;
    // Also case-sensitive: "High" gives HIGH, "high" the fallback.
    switch (latin1[0]) {
    case 'H': return HIGH;
    case 'M': return MEDIUM;
    case 'L': return LOW;
    case 'N': return NONE;
    default: return fallback;
    }
}

namespace {

bool fitsWhole32(long double value)
{
    // Truncation toward zero keeps everything strictly between these.
    return value > static_cast<long double>(INT32_MIN) - 1.0L
           && value < static_cast<long double>(INT32_MAX) + 1.0L;
}

QString charsText(const char* first, const char* last)
{
    return QString::fromLatin1(first, static_cast<qsizetype>(last - first));
}

} // namespace

AmountReading readAmountField(const QString& text)
{
    AmountReading reading;
    reading.amount = parseDecimal(text);
    reading.extended = parseExtendedDecimal(text);
    // A value beyond the 32-bit range leaves lAmount 0, so 3e9 keeps only its floating-point
    // forms.
    reading.lAmount = fitsWhole32(reading.extended) ? truncateToWhole32(reading.extended) : 0;
    return reading;
}

bool editTakesWholeNumber(long double extended)
{
    // 1000000.0 takes the whole-number form, while 999999.0 (not above the threshold) and 3e9
    // (beyond 32 bits) do not.
    return extended > 999999.0L && fitsWhole32(extended);
}

QString roundTripText(double value)
{
    // Plain notation reads best; very large or very small values fall back
    // to the shortest text, which may use an exponent.
    char buffer[64];
    // Fixed notation may use only 24 bytes: 1e30 needs 31 digits, so it fails with an error and
    // the shortest form "1e+30" is used instead.
    const auto fixed = std::to_chars(buffer, buffer + 24, value, std::chars_format::fixed);
    if (fixed.ec == std::errc())
        return charsText(buffer, fixed.ptr);
    // 64 bytes hold the longest shortest form of a double, so this call does not fail.
    const auto shortest = std::to_chars(buffer, buffer + sizeof buffer, value);
    return charsText(buffer, shortest.ptr);
}

QString roundTripText(float value)
{
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + 24, value, std::chars_format::fixed);
    // Too long for 24 bytes in fixed form, the float also falls back to its shortest form.
    if (result.ec != std::errc())
        result = std::to_chars(buffer, buffer + sizeof buffer, value);
    const QString text = charsText(buffer, result.ptr);
    // The field is read as a double and then narrowed; should the float's
    // own shortest text not survive that, the double's always does.
    if (narrowToFloat(parseDecimal(text)) == value)
        return text;
    // NaN never compares equal, so a NaN float always takes this path.
    return roundTripText(static_cast<double>(value));
}

Date modelDate(const QDate& date)
{
    // The model's Date takes year, month and day first, then hour, minute and second, all zero
    // here.
    return Date(date.year(), date.month(), date.day(), 0, 0, 0);
}

QDate calendarDate(const Date& date)
{
    // An impossible day, such as 30 February, gives an invalid QDate.
    return QDate(date.getYear(), date.getMonth(), date.getDay());
}

QDate monthTabDate(const Date& date)
{
    const QDate day = calendarDate(date);
    // 2025-02-30 gives 2025-02-01; month 13 stays invalid even with day 1.
    return day.isValid() ? day : QDate(date.getYear(), date.getMonth(), 1);
}
