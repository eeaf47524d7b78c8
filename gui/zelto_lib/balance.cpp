/*
 * Pairs a balance figure with a date it owns. The destructor deletes that date; getDate only lends
 * the pointer.
 */
#include "balance.h"

Balance::Balance(double monthlyBalance, Date* dateOfBalance)
    : itsMonthlyBalance(monthlyBalance), itsDateOfBalance(dateOfBalance)
{
}

Balance::~Balance() { delete itsDateOfBalance; }

double Balance::getBalance() const { return itsMonthlyBalance; }
void Balance::setBalance(double monthlyBalance) { itsMonthlyBalance = monthlyBalance; }
Date* Balance::getDate() const { return itsDateOfBalance; }
