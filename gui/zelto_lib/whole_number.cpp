/*
 * Converts long double and long long values into 32-bit whole numbers, saturating at the ends of
 * the range, and decides which amounts are stored in whole form.
 */
#include "whole_number.h"

#include <cmath>
#include <cstdint>

long truncateToWhole32(long double value)
{
    if (std::isnan(value))
        return 0;
    // The limits are exact in long double, so the infinities saturate here as well.
    if (value >= static_cast<long double>(INT32_MAX))
        return INT32_MAX;
    if (value <= static_cast<long double>(INT32_MIN))
        return INT32_MIN;
    return static_cast<long>(value);   // in range: truncates toward zero
}

long clampToWhole32(long long value)
{
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return static_cast<long>(value);
}

bool fitsWhole32(long double value)
{
    // Truncation toward zero keeps everything strictly between these.
    return value > static_cast<long double>(INT32_MIN) - 1.0L
           && value < static_cast<long double>(INT32_MAX) + 1.0L;
}

bool takesWholeForm(long double value)
{
    // Example: 1500000.0 is whole, above 999999 and fits, so it is true; 999999.0 and 1500000.5
    // are false.
    return value > 999999.0L && value == std::trunc(value) && fitsWhole32(value);
}
