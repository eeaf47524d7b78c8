/*
 * Implements Indicator's sole ownership of its monthly balance. The destructor deletes it, and
 * setBalance deletes the old balance before adopting a new one, unless the same pointer comes
 * back.
 */
#include "indicator.h"

Indicator::Indicator(Balance* monthlyBalance, Status status)
    : itsMonthlyBalance(monthlyBalance), itsStatus(status)
{
}

Indicator::~Indicator() { delete itsMonthlyBalance; }

// The caller may read the balance through this pointer but must not delete it.
Balance* Indicator::getBalance() const { return itsMonthlyBalance; }

void Indicator::setBalance(Balance* monthlyBalance)
{
    if (monthlyBalance == itsMonthlyBalance)
        return;   // handing back the held balance must not release it
    delete itsMonthlyBalance;
    itsMonthlyBalance = monthlyBalance;
}

Status Indicator::getStatus() const { return itsStatus; }
void Indicator::setStatus(Status status) { itsStatus = status; }
