#ifndef ZELTO_WHOLE_NUMBER_H
#define ZELTO_WHOLE_NUMBER_H

#include "zelto_export.h"

// Whole-number amounts are signed 32-bit values held in a `long`. Every
// "truncate toward zero" goes through here so that NaN, infinities and
// values past the 32-bit range have defined results: NaN gives 0, anything
// beyond the range saturates at its nearest end.
ZELTO_EXPORT long truncateToWhole32(long double value);

// True when truncating the value toward zero gives a 32-bit whole number
// (false for NaN and infinities).
ZELTO_EXPORT bool fitsWhole32(long double value);

// Sum or difference of 32-bit amounts, saturated to the 32-bit range.
ZELTO_EXPORT long clampToWhole32(long long value);

// The amount form: a whole value above 999999 that fits 32 bits is held as
// a whole number; every other value (a fraction, a small or negative value,
// one past 32 bits, NaN) keeps its full value in floating form. Every road
// that stores an amount decides through here.
ZELTO_EXPORT bool takesWholeForm(long double value);

#endif
