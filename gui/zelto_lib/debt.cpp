/*
 * Computes a debt's monthly instalment: the month's interest on the amount, plus the amount spread
 * over its months, plus the penalty. Both forms apply the same formula to their own amount field.
 * Each read recomputes the net into a mutable cache, so the setters only refresh that cache early.
 */
#include "debt.h"

#include <utility>

namespace {

// Monthly fraction of the yearly rate, kept in double precision.
double monthlyRate(float APR)
{
    // Example: an APR of 6 gives 6 / 1200 = 0.005 per month.
    return static_cast<double>(APR) / static_cast<double>(1200.0f);
}

// A debt of 0 months is due whole in one instalment, so the instalment
// stays finite.
double monthCount(int numberOfMonths)
{
    return numberOfMonths == 0 ? 1.0 : static_cast<double>(numberOfMonths);
}

} // namespace

// The penalty starts at zero: no constructor takes one, and only setPenalty changes it.
Debt::Debt(std::string name, double amount, bool hasAPR, float APR, PriorityLevel pLevel,
           Date dueDate, std::string additionalInfo, int numberOfMonths, int tabIndex)
    : Liability(amount, hasAPR, APR, pLevel),
      EntryBasics(std::move(name), std::move(additionalInfo), tabIndex), itsPenalty(0.0),
      itsDueDate(dueDate), itsNetAmount(0.0), itsNetLAmount(0), itsNumberOfMonths(numberOfMonths)
{
}

Debt::Debt(std::string name, long lAmount, bool hasAPR, float APR, PriorityLevel pLevel,
           Date dueDate, std::string additionalInfo, int numberOfMonths, int tabIndex)
    : Liability(lAmount, hasAPR, APR, pLevel),
      EntryBasics(std::move(name), std::move(additionalInfo), tabIndex), itsPenalty(0.0),
      itsDueDate(dueDate), itsNetAmount(0.0), itsNetLAmount(0), itsNumberOfMonths(numberOfMonths)
{
}

double Debt::getPenalty() const { return itsPenalty; }
void Debt::setPenalty(double penalty) { itsPenalty = penalty; }
Date Debt::getDueDate() const { return itsDueDate; }
void Debt::setDueDate(Date dueDate) { itsDueDate = dueDate; }
int Debt::getNumberOfMonths() const { return itsNumberOfMonths; }
void Debt::setNumberOfMonths(int numberOfMonths) { itsNumberOfMonths = numberOfMonths; }

void Debt::computeNetAmount() const
{
    const double amount = getAmount();
    // Example: amount 1200, APR 12, 12 months and no penalty give 0.01 * 1200 + 1200 / 12 = 12 +
    // 100 = 112. Only 0 months is replaced; a negative count is used as is.
    itsNetAmount = monthlyRate(getAPR()) * amount + amount / monthCount(itsNumberOfMonths)
                   + itsPenalty;
}

void Debt::computeNetLAmount() const
{
    const double lAmount = getLAmount();
    // Not cut to a whole number: the instalment keeps its cents in either form.
    itsNetLAmount = monthlyRate(getAPR()) * lAmount + lAmount / monthCount(itsNumberOfMonths) + itsPenalty;
}

double Debt::getNetAmount() const
{
    computeNetAmount();
    return itsNetAmount;
}

double Debt::getNetLAmount() const
{
    computeNetLAmount();
    return static_cast<double>(itsNetLAmount);
}

void Debt::setNetAmount() { computeNetAmount(); }
void Debt::setNetLAmount() { computeNetLAmount(); }
