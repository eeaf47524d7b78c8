/*
 * Tests a value against the budget's amount bound; NaN and both infinities fail.
 */
#include "amount_range.h"

#include <cmath>

bool withinAmountRange(double value)
{
    return std::isfinite(value) && std::fabs(value) <= largestAmount;
}
