#ifndef MONTH_KEY_H
#define MONTH_KEY_H

#include <cstdint>

#include "zelto_lib.h"

// One key per month and year as stored, whatever the numbers: month 101 of
// 2010 is not January 2011.
inline std::uint64_t monthKey(int month, int year)
{
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(year)) << 32
           | static_cast<std::uint32_t>(month);
}

inline bool sameMonth(const Date& a, const Date& b)
{
    return a.getMonth() == b.getMonth() && a.getYear() == b.getYear();
}

#endif
