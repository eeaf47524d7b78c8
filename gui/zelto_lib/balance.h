#ifndef ZELTO_BALANCE_H
#define ZELTO_BALANCE_H

#include "date.h"
#include "zelto_export.h"

// A balance on a date. Owns its date; not copyable, so no two balances
// ever share one.
class ZELTO_EXPORT Balance
{
public:
    Balance(double monthlyBalance, Date* dateOfBalance);
    ~Balance();
    Balance(const Balance&) = delete;
    Balance& operator=(const Balance&) = delete;

    double getBalance() const;
    void setBalance(double monthlyBalance);
    Date* getDate() const;   // still owned by the balance

private:
    double itsMonthlyBalance;
    Date* itsDateOfBalance;
};

#endif
