#ifndef ZELTO_ASSET_H
#define ZELTO_ASSET_H

#include "zelto_export.h"

#include <string>

// An amount held either as a double ("double") or as a 32-bit whole number
// ("long"); itsAmountType names the form in use. The constructors leave the
// other form's field at zero; the setters do not clear it.
class ZELTO_EXPORT Asset
{
public:
    Asset(double amount, bool hasAPR, float APR);
    Asset(long lAmount, bool hasAPR, float APR);

    double getAmount() const;
    double getLAmount() const;   // the whole number, widened
    void setAmount(double amount);
    void setLAmount(long lAmount);

    float getAPR() const;
    void setAPR(float APR);
    bool getHasAPR() const;
    void setHasAPR(bool hasAPR);

    std::string getAmountType() const;
    void setAmountType(std::string amountType);

private:
    double itsAmount;
    long itsLAmount;
    bool itsHasAPR;
    float itsAPR;
    std::string itsAmountType;
};

#endif
