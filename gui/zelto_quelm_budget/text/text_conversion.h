#ifndef TEXT_CONVERSION_H
#define TEXT_CONVERSION_H

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

// Text crossing between the toolkit's strings and the model's std::string,
// which holds UTF-8: a text of any script crosses whole, both ways.

std::string toModelText(QStringView text);
std::string toModelText(const QString& text);

// Reads model text (fromModelText(const char*): up to its first NUL). A
// byte that begins no well-formed UTF-8 character is read as its Latin-1
// character, so bytes held from before the model held UTF-8 read as they
// always did.
QString fromModelText(const char* text);
QString fromModelText(const std::string& text);

// The length in bytes of the well-formed UTF-8 character that starts at
// text, looking at no more than `available` bytes; 0 when none starts there
// (a byte that begins no character, or one cut short by `available`).
std::size_t utf8Length(const char* text, std::size_t available);

// Copies at most size - 1 bytes and at most `characters` characters, and
// always terminates: the display and document buffers are limits, a longer
// text is cut there, never inside a character. A byte that begins no
// well-formed character counts as one.
void copyBounded(char* destination, std::size_t size, const char* source,
                 std::size_t characters = SIZE_MAX);

template <std::size_t N>
inline void copyBounded(char (&destination)[N], const char* source)
{
    copyBounded(destination, N, source);
}

template <std::size_t N>
inline void copyBounded(char (&destination)[N], const std::string& source)
{
    copyBounded(destination, N, source.c_str());
}

// A display buffer for a text: room for Characters characters of any
// script (at most four bytes each in UTF-8) and the closing NUL.
template <std::size_t Characters>
struct TextBuffer
{
    char bytes[Characters * 4 + 1] = {};
};

template <std::size_t Characters>
inline char* copyBounded(TextBuffer<Characters>& destination, const std::string& source)
{
    copyBounded(destination.bytes, sizeof destination.bytes, source.c_str(), Characters);
    return destination.bytes;
}

// Number fields: the text, at most its first 99 characters, read from its
// start with "." as the decimal point whatever the locale; leading blanks
// and a sign are accepted, reading stops at the first character that does
// not continue the number, and an empty, non-numeric, infinite or
// not-a-number text reads 0. Numbers are ASCII, so any other character
// ends one.
double parseDecimal(const QString& text);            // as atof
long double parseExtendedDecimal(const QString& text); // as strtold
int parseCount(const QString& text);                  // as atoi, saturated to int

// The same three readers over a whole model text, with no length limit:
// the values of a budget document.
double decimalFromModelText(const std::string& text);
long double extendedDecimalFromModelText(const std::string& text);
int countFromModelText(const std::string& text);
// The same without the fallback to 0: an infinity or NaN read as such, a
// whole number saturated to 64 bits only, so a caller can tell them apart.
double plainDecimalFromModelText(const std::string& text);    // as strtod
long long plainWholeFromModelText(const std::string& text);   // as strtoll

// double -> float without undefined behaviour: out-of-range values saturate.
float narrowToFloat(double value);

// The shape of a stored number's text, read strictly: the whole text,
// blanks around it aside, is one number in digits ("." the decimal point,
// an optional sign, a decimal one may have an exponent), or nothing at all.
// Where the readers above stop at the first character that does not go on,
// this says whether anything stood after the number.
struct NumberShape
{
    enum Kind { Empty, Whole, Decimal, NoNumber } kind = Empty;
    int significantDigits = 0;   // of the digits before an exponent; 0 for a zero
};
NumberShape numberShape(const std::string& text);

// For messages: every character a person cannot see (a control or format
// character, a blank other than the space, one that is not a character at
// all) written as its code, U+XXXX; a text longer than `characters` is cut
// there and ends in "...".
QString visibleText(QStringView text, qsizetype characters = 60);

#endif
