#ifndef ZELTO_MONEY_H
#define ZELTO_MONEY_H

#include "zelto_export.h"

#include <string>

// Money counted exactly, in whole cents: amounts and net amounts as they are
// shown, the month's totals, the balance and the savings balance. Sums and
// differences stay exact while they fit 64-bit cents, far past the largest
// amount an entry holds. A value that is not a number, or a sum that would
// pass 64 bits, has no figure, and neither has anything made from it: the
// sum never silently becomes another number.
class ZELTO_EXPORT Money
{
public:
    Money() = default;   // 0

    static Money fromCents(long long cents);
    // The amount as a person reads it: the shortest decimal text that reads
    // back as the stored value (1e-05, 999999999999.99), rounded to the cent
    // with halves away from zero; not the binary value's own digits. So a
    // cell shows, and a total counts, the same figure. No figure for NaN,
    // infinities and values past 64-bit cents.
    static Money fromAmount(double amount);
    static Money noFigure();

    bool hasFigure() const;
    long long cents() const;        // 0 without a figure
    bool isWhole() const;           // a figure without cents
    long long wholePart() const;    // toward zero; 0 without a figure

    Money& operator+=(Money other);
    Money& operator-=(Money other);

    // The figure in decimal: the whole part, then a point and the cents with
    // trailing zeros dropped ("2000001.2", "-0.05", "3239763"); at most
    // widestText characters. Empty without a figure.
    std::string text() const;
    // The same into buffer, which has room for widestText characters; no
    // closing NUL. Returns the end of the text.
    char* writeText(char* buffer) const;
    static constexpr int widestText = 21;   // -92233720368547758.08

private:
    long long itsCents = 0;
    bool itsFigure = true;
};

ZELTO_EXPORT Money operator+(Money a, Money b);
ZELTO_EXPORT Money operator-(Money a, Money b);

#endif
