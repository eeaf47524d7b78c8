/*
 * Declares Liability, which holds either a double or a whole-number amount together with APR data
 * and a priority level. The amount type text records which amount form is current.
 */
#ifndef ZELTO_LIABILITY_H
#define ZELTO_LIABILITY_H

#include "priority.h"
#include "zelto_export.h"

#include <string>

// The amount holder of debts and expenses: as Asset, plus a priority level.
class ZELTO_EXPORT Liability
{
public:
    Liability(double amount, bool hasAPR, float APR, PriorityLevel pLevel);
    Liability(long lAmount, bool hasAPR, float APR, PriorityLevel pLevel);

    double getAmount() const;
    double getLAmount() const;   // the whole number, widened
    void setAmount(double amount);
    void setLAmount(long lAmount);

    float getAPR() const;
    void setAPR(float APR);
    bool getHasAPR() const;
    void setHasAPR(bool hasAPR);

    PriorityLevel getPriorityLevel() const;
    void setPriorityLevel(PriorityLevel pLevel);

    std::string getAmountType() const;
    void setAmountType(std::string amountType);

private:
    double itsAmount;
    // The setters keep this within 32 bits, even where long is wider.
    long itsLAmount;
    bool itsHasAPR;
    float itsAPR;
    PriorityLevel itsPriorityLevel;
    // The constructors and amount setters store "double" or "long" here; setAmountType stores any
    // text it is given.
    std::string itsAmountType;
};

#endif
