#ifndef ZELTO_MONTH_FIGURES_H
#define ZELTO_MONTH_FIGURES_H

#include "money.h"
#include "savings.h"

// The figures a month page shows, counted in one place for every view of
// them (the month page, the year table, the exports): what an entry adds to
// its month's total, the month's balance, what an account adds to the
// savings balance.

// An income, debt or expense entry's net, each form to the cent as its cell
// shows it: in cents, a total kept by adding and taking away one entry at a
// time stays the one summed afresh.
template <typename Entry>
Money entryNet(const Entry& entry)
{
    return Money::fromAmount(entry.getNetLAmount()) + Money::fromAmount(entry.getNetAmount());
}

// Income less debt and expenses, from the exact totals.
inline Money monthBalance(Money income, Money debt, Money expenses)
{
    return income - (debt + expenses);
}

// Every account counts both forms of its amount, whatever its date.
inline Money savingsShare(const Savings& account)
{
    return Money::fromAmount(account.getLAmount()) + Money::fromAmount(account.getAmount());
}

#endif
