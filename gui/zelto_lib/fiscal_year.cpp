/*
 * Implements FiscalYear's ownership of its parts. The constructor adopts the given start date, end
 * date and start-of-year balance, and the end-of-year balance begins absent. The destructor
 * deletes all four; deleting a null pointer does nothing, so absent parts are fine. Every pointer
 * setter goes through replacePart, which releases the old part and keeps the new one.
 */
#include "fiscal_year.h"

namespace {

// Takes over `replacement`, releasing what `held` owned unless it is the
// same part handed back.
template <class Part>
void replacePart(Part*& held, Part* replacement)
{
    // Without this check, handing back the pointer already held would delete it and then store the
    // dangling pointer.
    if (replacement == held)
        return;
    delete held;
    held = replacement;
}

} // namespace

// No end-of-year balance is taken here; it stays null until setEndOfYearBalance is called.
FiscalYear::FiscalYear(Date* startDate, Date* endDate, Balance* startOfYearBalance,
                       bool isFirstYear)
    : itsStartDate(startDate), itsEndDate(endDate), itsStartOfYearBalance(startOfYearBalance),
      itsEndOfYearBalance(nullptr), itsIsFirstYear(isFirstYear)
{
}

FiscalYear::~FiscalYear()
{
    delete itsStartDate;
    delete itsEndDate;
    delete itsStartOfYearBalance;
    delete itsEndOfYearBalance;
}

// The returned pointer still belongs to the year. The caller must not delete it, or use it after
// the matching setter or the destructor has run.
Date* FiscalYear::getStartDate() const { return itsStartDate; }
void FiscalYear::setStartDate(Date* startDate) { replacePart(itsStartDate, startDate); }
Date* FiscalYear::getEndDate() const { return itsEndDate; }
void FiscalYear::setEndDate(Date* endDate) { replacePart(itsEndDate, endDate); }
Balance* FiscalYear::getStartOfYearBalance() const { return itsStartOfYearBalance; }
void FiscalYear::setStartOfYearBalance(Balance* startOfYearBalance)
{
    replacePart(itsStartOfYearBalance, startOfYearBalance);
}
Balance* FiscalYear::getEndOfYearBalance() const { return itsEndOfYearBalance; }
void FiscalYear::setEndOfYearBalance(Balance* endOfYearBalance)
{
    replacePart(itsEndOfYearBalance, endOfYearBalance);
}
bool FiscalYear::getIsFirstYear() const { return itsIsFirstYear; }
void FiscalYear::setIsFirstYear(bool isFirstYear) { itsIsFirstYear = isFirstYear; }
