#include "text_conversion.h"

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace {

constexpr int kNumberFieldLimit = 99;

// The "C" locale object for the locale-free conversions; made once.
locale_t cLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

std::string numberFieldText(const QString& text)
{
    std::string latin1 = toModelText(text);
    if (latin1.size() > static_cast<std::size_t>(kNumberFieldLimit))
        latin1.resize(kNumberFieldLimit);
    return latin1;
}

} // namespace

std::string toModelText(QStringView text)
{
    // Sized once for the part that crosses, so a long text is held once.
    const auto end = std::find_if(text.begin(), text.end(), [](QChar ch) { return ch.unicode() > 0xFF; });
    std::string result(static_cast<std::size_t>(end - text.begin()), '\0');
    std::transform(text.begin(), end, result.begin(), [](QChar ch) { return static_cast<char>(ch.unicode()); });
    return result;
}

std::string toModelText(const QString& text)
{
    return toModelText(QStringView(text));
}

QString fromModelText(const char* text)
{
    return text ? QString::fromLatin1(text) : QString();
}

QString fromModelText(const std::string& text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

void copyBounded(char* destination, std::size_t size, const char* source)
{
    if (size == 0)
        return;
    std::size_t length = 0;
    if (source) {
        while (length + 1 < size && source[length] != '\0')
            ++length;
        std::memcpy(destination, source, length);
    }
    destination[length] = '\0';
}

double parseDecimal(const QString& text)
{
    return decimalFromModelText(numberFieldText(text));
}

long double parseExtendedDecimal(const QString& text)
{
    return extendedDecimalFromModelText(numberFieldText(text));
}

int parseCount(const QString& text)
{
    return countFromModelText(numberFieldText(text));
}

double decimalFromModelText(const std::string& text)
{
    const double value = strtod_l(text.c_str(), nullptr, cLocale());
    return std::isfinite(value) ? value : 0.0;
}

long double extendedDecimalFromModelText(const std::string& text)
{
    const long double value = strtold_l(text.c_str(), nullptr, cLocale());
    return std::isfinite(value) ? value : 0.0L;
}

int countFromModelText(const std::string& text)
{
    const long value = strtol_l(text.c_str(), nullptr, 10, cLocale());
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

float narrowToFloat(double value)
{
    if (std::isnan(value))
        return 0.0f;
    if (value > FLT_MAX)
        return FLT_MAX;
    if (value < -FLT_MAX)
        return -FLT_MAX;
    return static_cast<float>(value);
}
