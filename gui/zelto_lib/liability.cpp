/*
 * Implements Liability's two amount forms: a double amount and a whole-number amount, with
 * itsAmountType naming the form in use. Each amount setter switches the type to its own form and
 * leaves the other amount field untouched. Whole-number values pass through clampToWhole32 both on
 * construction and in setLAmount. The APR, priority and type setters store their values as given.
 */
#include "liability.h"

#include "whole_number.h"

#include <utility>

// Whole-number amounts are 32-bit values even where `long` is wider.
Liability::Liability(double amount, bool hasAPR, float APR, PriorityLevel pLevel)
    : itsAmount(amount), itsLAmount(0), itsHasAPR(hasAPR), itsAPR(APR), itsPriorityLevel(pLevel),
      itsAmountType("double")
{
}

// The double amount starts at 0.0 here, just as the whole amount starts at 0 in the double
// constructor.
Liability::Liability(long lAmount, bool hasAPR, float APR, PriorityLevel pLevel)
    : itsAmount(0.0), itsLAmount(clampToWhole32(lAmount)), itsHasAPR(hasAPR), itsAPR(APR),
      itsPriorityLevel(pLevel), itsAmountType("long")
{
}

double Liability::getAmount() const { return itsAmount; }
double Liability::getLAmount() const { return static_cast<double>(itsLAmount); }

void Liability::setAmount(double amount)
{
    itsAmountType = "double";
    itsAmount = amount;
}

// The double amount keeps its old value, so both fields can hold numbers; itsAmountType decides
// which one counts.
void Liability::setLAmount(long lAmount)
{
    itsAmountType = "long";
    itsLAmount = clampToWhole32(lAmount);
}

float Liability::getAPR() const { return itsAPR; }
void Liability::setAPR(float APR) { itsAPR = APR; }
bool Liability::getHasAPR() const { return itsHasAPR; }
void Liability::setHasAPR(bool hasAPR) { itsHasAPR = hasAPR; }
PriorityLevel Liability::getPriorityLevel() const { return itsPriorityLevel; }
void Liability::setPriorityLevel(PriorityLevel pLevel) { itsPriorityLevel = pLevel; }
std::string Liability::getAmountType() const { return itsAmountType; }
void Liability::setAmountType(std::string amountType) { itsAmountType = std::move(amountType); }
