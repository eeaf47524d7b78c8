#include "money.h"

#include <cmath>
#include <limits>

Money Money::fromCents(long long cents)
{
    Money money;
    money.itsCents = cents;
    return money;
}

Money Money::fromAmount(long double amount)
{
    MoneySum sum;
    sum.add(amount);
    return sum.total();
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

double Money::approximate() const
{
    if (!itsFigure)
        return std::numeric_limits<double>::quiet_NaN();
    return static_cast<double>(static_cast<long double>(itsCents) / 100.0L);
}

Money& Money::operator+=(Money other)
{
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

std::string Money::text() const
{
    if (!itsFigure)
        return std::string();
    // In unsigned, so that the most negative figure has a magnitude too.
    const unsigned long long magnitude =
        itsCents < 0 ? 0ULL - static_cast<unsigned long long>(itsCents) : static_cast<unsigned long long>(itsCents);
    std::string text = itsCents < 0 ? "-" : "";
    text += std::to_string(magnitude / 100);
    const unsigned long long cents = magnitude % 100;
    if (cents != 0) {
        text += '.';
        text += static_cast<char>('0' + cents / 10);
        if (cents % 10 != 0)
            text += static_cast<char>('0' + cents % 10);
    }
    return text;
}

Money operator+(Money a, Money b)
{
    return a += b;
}

Money operator-(Money a, Money b)
{
    return a -= b;
}

namespace {

constexpr long long billionthsPerUnit = 1000000000;
constexpr long long billionthsPerCent = billionthsPerUnit / 100;

// Far enough from zero that no budget amount comes near, close enough that
// a sum of billions of such amounts still fits 128 bits.
constexpr long double largestSummand = 1e20L;

} // namespace

void MoneySum::add(long double amount)
{
    if (!itsFigure)
        return;
    if (!std::isfinite(amount) || std::fabs(amount) > largestSummand) {
        itsFigure = false;
        return;
    }
    // The whole part and the fraction apart: the whole part converts
    // exactly, and the fraction times a billion loses nothing a double holds
    // past its ninth decimal.
    const long double whole = std::trunc(amount);
    const __int128 billionths = static_cast<__int128>(whole) * billionthsPerUnit
                                + std::llround((amount - whole) * billionthsPerUnit);
    if (__builtin_add_overflow(itsBillionths, billionths, &itsBillionths))
        itsFigure = false;
}

Money MoneySum::total() const
{
    if (!itsFigure)
        return Money::noFigure();
    // In unsigned, so that the most negative sum has a magnitude too.
    using Wide = unsigned __int128;
    const Wide magnitude = itsBillionths < 0 ? Wide(0) - static_cast<Wide>(itsBillionths) : static_cast<Wide>(itsBillionths);
    const Wide cents = (magnitude + billionthsPerCent / 2) / billionthsPerCent;
    if (cents > static_cast<Wide>(std::numeric_limits<long long>::max()))
        return Money::noFigure();
    const long long figure = static_cast<long long>(cents);
    return Money::fromCents(itsBillionths < 0 ? -figure : figure);
}
