#ifndef ZELTO_INDICATOR_H
#define ZELTO_INDICATOR_H

#include "balance.h"
#include "zelto_export.h"

enum Status { BLACK = 0, RED = 1 };

// A balance with a colour status. Owns its balance; not copyable.
class ZELTO_EXPORT Indicator
{
public:
    Indicator(Balance* monthlyBalance, Status status);
    ~Indicator();
    Indicator(const Indicator&) = delete;
    Indicator& operator=(const Indicator&) = delete;

    Balance* getBalance() const;   // still owned by the indicator
    void setBalance(Balance* monthlyBalance);   // takes it over, releases the old one
    Status getStatus() const;
    void setStatus(Status status);

private:
    Balance* itsMonthlyBalance;
    Status itsStatus;
};

#endif
