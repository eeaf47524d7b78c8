#ifndef ZELTO_AMOUNT_RANGE_H
#define ZELTO_AMOUNT_RANGE_H

#include "zelto_export.h"

// The amounts the budget holds exactly to the cent: at most twelve whole
// digits and two decimals. Fourteen significant digits stay exact in a
// double, so a typed amount reads back as typed, and a month's sum of such
// amounts in whole cents stays far inside 64 bits.
constexpr double largestAmount = 999999999999.99;

// The bound as the warnings name it.
constexpr const char* largestAmountText = "999999999999.99";

// True for a finite value no further from zero than largestAmount.
ZELTO_EXPORT bool withinAmountRange(double value);

#endif
