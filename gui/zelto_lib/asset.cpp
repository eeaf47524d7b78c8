/*
 * Keeps an amount in one of two fields, a double or a whole number passed through clampToWhole32,
 * with a text tag naming which form is current. Each amount setter writes its own field and
 * retags, leaving the other field as it was. setAmountType retags without touching either field.
 */
#include "asset.h"

#include "whole_number.h"

#include <utility>

// Whole-number amounts are 32-bit values even where `long` is wider.
Asset::Asset(double amount, bool hasAPR, float APR)
    : itsAmount(amount), itsLAmount(0), itsHasAPR(hasAPR), itsAPR(APR), itsAmountType("double")
{
}

Asset::Asset(long lAmount, bool hasAPR, float APR)
    : itsAmount(0.0), itsLAmount(clampToWhole32(lAmount)), itsHasAPR(hasAPR), itsAPR(APR),
      itsAmountType("long")
{
}

double Asset::getAmount() const { return itsAmount; }
// Any 32-bit whole number converts to double exactly, so the widened value equals the stored one.
double Asset::getLAmount() const { return static_cast<double>(itsLAmount); }

void Asset::setAmount(double amount)
{
    itsAmountType = "double";
    itsAmount = amount;
}

void Asset::setLAmount(long lAmount)
{
    itsAmountType = "long";
    itsLAmount = clampToWhole32(lAmount);
}

float Asset::getAPR() const { return itsAPR; }
void Asset::setAPR(float APR) { itsAPR = APR; }
bool Asset::getHasAPR() const { return itsHasAPR; }
void Asset::setHasAPR(bool hasAPR) { itsHasAPR = hasAPR; }
std::string Asset::getAmountType() const { return itsAmountType; }
void Asset::setAmountType(std::string amountType) { itsAmountType = std::move(amountType); }
