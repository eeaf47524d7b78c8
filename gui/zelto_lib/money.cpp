/*
 * Implements Money as a signed cent count plus a figure flag. fromAmount rounds the decimal digits
 * of a double's shortest text, not its binary value. A non-finite input, an oversized amount or an
 * overflowing += or -= clears the flag, and every later sum keeps it cleared; without a figure,
 * cents() and wholePart() read 0 and the text is empty.
 */
#include "money.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// Exact powers 10^0 through 10^18, indexed by the decimal shift in fromAmount.
constexpr std::uint64_t powersOfTen[] = {1ULL,
                                         10ULL,
                                         100ULL,
                                         1000ULL,
                                         10000ULL,
                                         100000ULL,
                                         1000000ULL,
                                         10000000ULL,
                                         100000000ULL,
                                         1000000000ULL,
                                         10000000000ULL,
                                         100000000000ULL,
                                         1000000000000ULL,
                                         10000000000000ULL,
                                         100000000000000ULL,
                                         1000000000000000ULL,
                                         10000000000000000ULL,
                                         100000000000000000ULL,
                                         1000000000000000000ULL};
constexpr int largestPower = 18;

// The largest cent count a long long holds, so the unsigned result can be cast back and negated
// without overflow.
constexpr std::uint64_t mostCents = static_cast<std::uint64_t>(std::numeric_limits<long long>::max());

} // namespace

Money Money::fromCents(long long cents)
{
    Money money;
    money.itsCents = cents;
    return money;
}

Money Money::fromAmount(double amount)
{
    if (!std::isfinite(amount))
        return noFigure();
    if (amount == 0.0)
        return Money();
    // The shortest text, as digits and an exponent: d.ddde+x.
    char text[40];
    // Scientific format with no precision gives the shortest digits that read back as the same
    // double; 40 characters hold the sign, 17 digits, the point and the exponent.
    const char* const end = std::to_chars(text, text + sizeof text, amount, std::chars_format::scientific).ptr;
    const char* at = text;
    const bool negative = *at == '-';
    if (negative)
        ++at;
    std::uint64_t digits = 0;
    int count = 0;
    // Gathers the mantissa digits into one integer, skipping the point, and counts them.
    for (; at != end && *at != 'e'; ++at) {
        if (*at == '.')
            continue;
        digits = digits * 10 + static_cast<std::uint64_t>(*at - '0');
        ++count;   // at most 17: the shortest text of a double
    }
    int exponent = 0;
    if (at != end) {
        ++at;
        if (*at == '+')
            ++at;
        // The exponent may be negative; a leading plus is skipped first because from_chars does
        // not accept one.
        std::from_chars(at, end, exponent);
    }
    // The amount is digits x 10^(exponent - count + 1); in cents two more.
    const int shift = exponent - count + 3;
    std::uint64_t cents = 0;
    // Example: 12.345 is written 1.2345e+01, so digits is 12345, count 5, exponent 1 and shift -1;
    // unit 10 gives 1234 cents with remainder 5, which rounds up to 1235.
    if (shift >= 0) {
        // Scaling up must stay within mostCents, else there is no figure: 1e17 gives digits 1,
        // shift 19, past largestPower.
        if (shift > largestPower || digits > mostCents / powersOfTen[shift])
            return noFigure();
        cents = digits * powersOfTen[shift];
    } else if (-shift <= largestPower) {
        const std::uint64_t unit = powersOfTen[-shift];
        cents = digits / unit;
        if ((digits % unit) * 2 >= unit)
            ++cents;   // half a cent and more, away from zero
    }
    // Further right, 17 digits at most make less than a tenth of a cent: 0.
    const long long figure = static_cast<long long>(cents);
    // The digits carry no sign, so the sign read from the text is applied last.
    return fromCents(negative ? -figure : figure);
}

Money Money::noFigure()
{
    Money money;
    money.itsFigure = false;
    return money;
}

bool Money::hasFigure() const
{
    return itsFigure;
}

long long Money::cents() const
{
    return itsFigure ? itsCents : 0;
}

bool Money::isWhole() const
{
    return itsFigure && itsCents % 100 == 0;
}

long long Money::wholePart() const
{
    return cents() / 100;
}

Money& Money::operator+=(Money other)
{
    // A missing figure on either side, or a sum past 64 bits, leaves no figure; the wrapped value
    // the builtin wrote is thrown away.
    if (!itsFigure || !other.itsFigure || __builtin_add_overflow(itsCents, other.itsCents, &itsCents))
        *this = noFigure();
    return *this;
}

Money& Money::operator-=(Money other)
{
    if (!itsFigure || !other.itsFigure || __builtin_sub_overflow(itsCents, other.itsCents, &itsCents))
        *this = noFigure();
    return *this;
}

char* Money::writeText(char* buffer) const
{
    if (!itsFigure)
        return buffer;
    // In unsigned, so that the most negative figure has a magnitude too.
    const unsigned long long magnitude =
        itsCents < 0 ? 0ULL - static_cast<unsigned long long>(itsCents) : static_cast<unsigned long long>(itsCents);
    char* at = buffer;
    if (itsCents < 0)
        *at++ = '-';
    // The whole part comes first; widestText bounds the room given to to_chars.
    at = std::to_chars(at, at + widestText, magnitude / 100).ptr;
    const unsigned long long cents = magnitude % 100;
    // The cents print as one or two digits: 5 cents gives .05, 20 gives .2, and 0 prints no point
    // at all.
    if (cents != 0) {
        *at++ = '.';
        *at++ = static_cast<char>('0' + cents / 10);
        if (cents % 10 != 0)
            *at++ = static_cast<char>('0' + cents % 10);
    }
    return at;
}

std::string Money::text() const
{
    char buffer[widestText];
    // The text runs from buffer to the pointer writeText returns, so no closing NUL is needed.
    return std::string(buffer, writeText(buffer));
}

Money operator+(Money a, Money b)
{
    return a += b;
}

Money operator-(Money a, Money b)
{
    return a -= b;
}
