#ifndef ZELTO_MONEY_H
#define ZELTO_MONEY_H

#include "zelto_export.h"

#include <string>

// Money counted exactly, in whole cents: the month's totals, the balance and
// the savings balance. Sums and differences stay exact while they fit 64-bit
// cents, far past the largest amount an entry holds. A value that is not a
// number, or a sum that would pass 64 bits, has no figure, and neither has
// anything made from it: the sum never silently becomes another number.
class ZELTO_EXPORT Money
{
public:
    Money() = default;   // 0

    static Money fromCents(long long cents);
    // The amount to the cent, as a MoneySum of it alone rounds it.
    static Money fromAmount(long double amount);
    static Money noFigure();

    bool hasFigure() const;
    long long cents() const;        // 0 without a figure
    bool isWhole() const;           // a figure without cents
    long long wholePart() const;    // toward zero; 0 without a figure
    double approximate() const;     // the nearest double; NaN without a figure

    Money& operator+=(Money other);
    Money& operator-=(Money other);

    // The figure in decimal: the whole part, then a point and the cents with
    // trailing zeros dropped ("2000001.2", "-0.05", "3239763"); at most
    // widestText characters. Empty without a figure.
    std::string text() const;
    static constexpr int widestText = 21;   // -92233720368547758.08

private:
    long long itsCents = 0;
    bool itsFigure = true;
};

ZELTO_EXPORT Money operator+(Money a, Money b);
ZELTO_EXPORT Money operator-(Money a, Money b);

// A sum of amounts that is rounded to the cent once, at the end: each amount
// counts to a billionth (every digit a typed amount can carry), the sum is
// kept exactly in 128 bits, and its total rounds halves away from zero. So
// three instalments of 1000 / 3 make 1000, and ten amounts of 0.001 make
// 0.01. An amount that is not a number, or one too far from zero, leaves the
// sum without a figure, as does a total past 64-bit cents.
class ZELTO_EXPORT MoneySum
{
public:
    void add(long double amount);
    Money total() const;

private:
    __int128 itsBillionths = 0;
    bool itsFigure = true;
};

#endif
