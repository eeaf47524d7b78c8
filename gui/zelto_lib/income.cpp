#include "income.h"

#include <utility>

Income::Income(std::string name, double amount, bool hasAPR, float APR, Date receivedDate,
               Nature nature, float tax, std::string additionalInfo, int tabIndex)
    : Asset(amount, hasAPR, APR), itsNature(nature), itsIsTaxable(nature != IOU), itsTax(tax),
      itsReceivedDate(receivedDate), itsName(std::move(name)), itsNetAmount(0.0),
      itsNetLAmount(0), itsAdditionalInfo(std::move(additionalInfo)), itsIDCode(0),
      itsTabIndex(tabIndex)
{
    recalculateValues();
}

Income::Income(std::string name, long lAmount, bool hasAPR, float APR, Date receivedDate,
               Nature nature, float tax, std::string additionalInfo, int tabIndex)
    : Asset(lAmount, hasAPR, APR), itsNature(nature), itsIsTaxable(nature != IOU), itsTax(tax),
      itsReceivedDate(receivedDate), itsName(std::move(name)), itsNetAmount(0.0),
      itsNetLAmount(0), itsAdditionalInfo(std::move(additionalInfo)), itsIDCode(0),
      itsTabIndex(tabIndex)
{
    recalculateValues();
}

Nature Income::getNature() const { return itsNature; }
void Income::setNature(Nature nature) { itsNature = nature; }
bool Income::getIsTaxable() const { return itsIsTaxable; }
void Income::setIsTaxable(bool isTaxable) { itsIsTaxable = isTaxable; }
float Income::getTax() const { return itsTax; }
void Income::setTax(float tax) { itsTax = tax; }
Date Income::getReceivedDate() const { return itsReceivedDate; }
void Income::setReceivedDate(Date receivedDate) { itsReceivedDate = receivedDate; }
const std::string& Income::getName() const { return itsName; }
void Income::setName(std::string name) { itsName = std::move(name); }
const std::string& Income::getAdditionalInfo() const { return itsAdditionalInfo; }
void Income::setAdditionalInfo(std::string additionalInfo)
{
    itsAdditionalInfo = std::move(additionalInfo);
}
int Income::getIDCode() const { return itsIDCode; }
void Income::setIDCode(int IDCode) { itsIDCode = IDCode; }
int Income::getTabIndex() const { return itsTabIndex; }
void Income::setTabIndex(int tabIndex) { itsTabIndex = tabIndex; }

double Income::getNetAmount() const { return itsNetAmount; }
double Income::getNetLAmount() const { return static_cast<double>(itsNetLAmount); }

void Income::setNetAmount(float tax)
{
    const double amount = getAmount();
    if (itsIsTaxable) {
        const double taxAmount = amount * tax / 100.0;
        itsNetAmount = amount - taxAmount;
    } else {
        itsNetAmount = amount;
    }
}

void Income::setNetLAmount(float tax)
{
    const double lAmount = getLAmount();
    if (itsIsTaxable) {
        // The tax keeps its cents: a whole amount may have a net that is not.
        const double taxAmount = lAmount * tax / 100.0;
        itsNetLAmount = lAmount - taxAmount;
    } else {
        itsNetLAmount = lAmount;
    }
}

void Income::recalculateValues()
{
    if (getAmountType() == "double") {
        setNetAmount(itsTax);
        itsNetLAmount = 0;
    } else {
        setNetLAmount(itsTax);
        itsNetAmount = 0.0;
    }
}
