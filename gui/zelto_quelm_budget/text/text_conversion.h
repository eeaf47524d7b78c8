#ifndef TEXT_CONVERSION_H
#define TEXT_CONVERSION_H

#include <QString>

#include <cstddef>
#include <cstring>
#include <string>

// Text crossing between the toolkit's strings and the model's 8-bit strings
// is Latin-1 both ways.

// Copies character by character; a character above U+00FF ends the text.
std::string toModelText(QStringView text);
std::string toModelText(const QString& text);

// Reads an 8-bit buffer or string as Latin-1.
QString fromModelText(const char* text);
QString fromModelText(const std::string& text);

// Copies at most size - 1 characters and always terminates: the display and
// document buffers are limits, a longer text is cut there.
void copyBounded(char* destination, std::size_t size, const char* source);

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

// Number fields: the Latin-1 text, at most its first 99 characters, read
// from its start with "." as the decimal point whatever the locale; leading
// blanks and a sign are accepted, reading stops at the first character that
// does not continue the number, and an empty, non-numeric, infinite or
// not-a-number text reads 0.
double parseDecimal(const QString& text);            // as atof
long double parseExtendedDecimal(const QString& text); // as strtold
int parseCount(const QString& text);                  // as atoi, saturated to int

// The same three readers over a whole Latin-1 text, with no length limit:
// the values of a budget document.
double decimalFromModelText(const std::string& text);
long double extendedDecimalFromModelText(const std::string& text);
int countFromModelText(const std::string& text);

// double -> float without undefined behaviour: out-of-range values saturate.
float narrowToFloat(double value);

#endif
