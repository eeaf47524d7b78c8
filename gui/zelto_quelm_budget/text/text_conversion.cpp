#include "text_conversion.h"

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <locale.h>

#include <QStringEncoder>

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
    return toModelText(QStringView(text).left(kNumberFieldLimit));
}

// The length in bytes of the well-formed UTF-8 character that starts at
// text, looking at no more than available bytes; 0 when none starts there.
// A NUL is a character of its own and never continues one, so a
// NUL-terminated text is never read past its end.
std::size_t utf8CharacterLength(const char* text, std::size_t available)
{
    if (available == 0)
        return 0;
    const auto byte = [text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char low = 0x80;    // the range of the second byte
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;          // no overlong forms
        else if (lead == 0xED)
            high = 0x9F;         // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;         // nothing past U+10FFFF
    } else {
        return 0;
    }
    if (available < length || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return 0;
    }
    return length;
}

QString readModelText(const char* bytes, std::size_t size)
{
    if (size == 0)
        return QString();   // no room to make for an empty cell
    // ASCII texts, the common case, cross as a plain copy of their
    // characters, tested in the same pass; the loop is written for the
    // compiler to widen many bytes at a time.
    {
        QString ascii(static_cast<qsizetype>(size), Qt::Uninitialized);
        char16_t* to = reinterpret_cast<char16_t*>(ascii.data());
        const auto* from = reinterpret_cast<const unsigned char*>(bytes);
        unsigned char seen = 0;
        for (std::size_t i = 0; i < size; ++i) {
            seen |= from[i];
            to[i] = from[i];
        }
        if (seen < 0x80)
            return ascii;
    }
    QString out;
    std::size_t i = 0;
    while (i < size) {
        // A run of well-formed characters as they are...
        const std::size_t start = i;
        for (std::size_t length; i < size && (length = utf8CharacterLength(bytes + i, size - i)) != 0;)
            i += length;
        const QString run = QString::fromUtf8(bytes + start, static_cast<qsizetype>(i - start));
        if (i == size && start == 0)
            return run;
        out.append(run);
        // ...and a byte that begins none as its Latin-1 character.
        if (i < size)
            out.append(QChar(static_cast<unsigned char>(bytes[i++])));
    }
    return out;
}

} // namespace

std::string toModelText(QStringView text)
{
    // A short text, as most cell texts are, is encoded into room on the
    // stack and copied once into its std::string: no toolkit byte array
    // between them. Anything the encoder cannot take whole (a lone
    // surrogate) goes the toolkit's usual way, as longer texts do.
    constexpr qsizetype shortText = 256;
    if (text.size() <= shortText) {
        char bytes[shortText * 3];
        QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
        const char* end = encoder.appendToBuffer(bytes, text);
        if (!encoder.hasError())
            return std::string(bytes, static_cast<std::size_t>(end - bytes));
    }
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

std::string toModelText(const QString& text)
{
    return toModelText(QStringView(text));
}

QString fromModelText(const char* text)
{
    return text ? readModelText(text, std::strlen(text)) : QString();
}

QString fromModelText(const std::string& text)
{
    return readModelText(text.data(), text.size());
}

void copyBounded(char* destination, std::size_t size, const char* source, std::size_t characters)
{
    if (size == 0)
        return;
    std::size_t length = 0;
    if (source) {
        for (std::size_t count = 0; count < characters && source[length] != '\0'; ++count) {
            const std::size_t step = std::max<std::size_t>(1, utf8CharacterLength(source + length, SIZE_MAX));
            if (length + step > size - 1)
                break;
            length += step;
        }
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
    const double value = plainDecimalFromModelText(text);
    return std::isfinite(value) ? value : 0.0;
}

double plainDecimalFromModelText(const std::string& text)
{
    return strtod_l(text.c_str(), nullptr, cLocale());
}

long long plainWholeFromModelText(const std::string& text)
{
    return strtoll_l(text.c_str(), nullptr, 10, cLocale());
}

long double extendedDecimalFromModelText(const std::string& text)
{
    const long double value = strtold_l(text.c_str(), nullptr, cLocale());
    return std::isfinite(value) ? value : 0.0L;
}

int countFromModelText(const std::string& text)
{
    const long long value = plainWholeFromModelText(text);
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

std::size_t utf8Length(const char* text, std::size_t available)
{
    return utf8CharacterLength(text, available);
}

NumberShape numberShape(const std::string& text)
{
    const auto isBlank = [](char ch) {
        return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\v' || ch == '\f';
    };
    const auto isDigit = [](char ch) { return ch >= '0' && ch <= '9'; };
    NumberShape shape;
    std::size_t i = 0;
    const std::size_t size = text.size();
    while (i < size && isBlank(text[i]))
        ++i;
    if (i == size)
        return shape;   // blanks only read as nothing, as the empty text does
    if (text[i] == '+' || text[i] == '-')
        ++i;
    bool digits = false;
    bool leading = true;   // zeros before the first other digit count for nothing
    const auto digit = [&](char ch) {
        digits = true;
        leading = leading && ch == '0';
        if (!leading)
            ++shape.significantDigits;
    };
    shape.kind = NumberShape::Whole;
    for (; i < size && isDigit(text[i]); ++i)
        digit(text[i]);
    if (i < size && text[i] == '.') {
        shape.kind = NumberShape::Decimal;
        for (++i; i < size && isDigit(text[i]); ++i)
            digit(text[i]);
    }
    if (digits && i < size && (text[i] == 'e' || text[i] == 'E')) {
        shape.kind = NumberShape::Decimal;
        ++i;
        if (i < size && (text[i] == '+' || text[i] == '-'))
            ++i;
        const std::size_t exponent = i;
        while (i < size && isDigit(text[i]))
            ++i;
        digits = i > exponent;
    }
    while (i < size && isBlank(text[i]))
        ++i;
    if (!digits || i != size)
        return {NumberShape::NoNumber, 0};
    return shape;
}

QString visibleText(QStringView text, qsizetype characters)
{
    QString out;
    qsizetype shown = 0;
    for (qsizetype i = 0; i < text.size(); ++i, ++shown) {
        if (shown == characters) {
            out += QStringLiteral("...");
            break;
        }
        char32_t code = text[i].unicode();
        qsizetype units = 1;
        if (QChar::isHighSurrogate(code) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(text[i].unicode(), text[i + 1].unicode());
            units = 2;
        }
        const QChar::Category category = QChar::category(code);
        const bool unseen = code != U' '
                            && (!QChar::isPrint(code) || category == QChar::Separator_Space
                                || category == QChar::Other_Format || QChar::isSurrogate(code));
        if (unseen)
            out += QStringLiteral("U+") + QString::number(uint(code), 16).toUpper().rightJustified(4, u'0');
        else
            out += text.mid(i, units);
        i += units - 1;
    }
    return out;
}
