#ifndef ZELTO_FISCAL_YEAR_H
#define ZELTO_FISCAL_YEAR_H

#include "balance.h"
#include "date.h"
#include "zelto_export.h"

// Bounds and balances of one fiscal year. Owns every date and balance it
// holds (any may be absent); a setter takes over the new part and releases
// the one it replaces. Not copyable, so no two years share a part.
class ZELTO_EXPORT FiscalYear
{
public:
    FiscalYear(Date* startDate, Date* endDate, Balance* startOfYearBalance, bool isFirstYear);
    ~FiscalYear();
    FiscalYear(const FiscalYear&) = delete;
    FiscalYear& operator=(const FiscalYear&) = delete;

    Date* getStartDate() const;
    void setStartDate(Date* startDate);
    Date* getEndDate() const;
    void setEndDate(Date* endDate);
    Balance* getStartOfYearBalance() const;
    void setStartOfYearBalance(Balance* startOfYearBalance);
    Balance* getEndOfYearBalance() const;
    void setEndOfYearBalance(Balance* endOfYearBalance);
    bool getIsFirstYear() const;
    void setIsFirstYear(bool isFirstYear);

private:
    Date* itsStartDate;
    Date* itsEndDate;
    Balance* itsStartOfYearBalance;
    Balance* itsEndOfYearBalance;
    bool itsIsFirstYear;
};

#endif
