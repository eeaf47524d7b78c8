/*
 * Implements Income's after-tax net. The constructors set the taxable flag from the nature: IOU is
 * not taxable and every other nature is. They then call recalculateValues, which computes the net
 * of the form named by the amount type and zeroes the other net. The getters return stored nets.
 * setTax, setIsTaxable and setNature recompute nothing, so a caller must call recalculateValues
 * afterwards. setNature also leaves the taxable flag as it was.
 */
#include "income.h"

#include <utility>

// Both nets start at zero so that recalculateValues fills only the one for this form.
Income::Income(std::string name, double amount, bool hasAPR, float APR, Date receivedDate,
               Nature nature, float tax, std::string additionalInfo, int tabIndex)
    : Asset(amount, hasAPR, APR),
      EntryBasics(std::move(name), std::move(additionalInfo), tabIndex), itsNature(nature),
      itsIsTaxable(nature != IOU), itsTax(tax),
      itsReceivedDate(receivedDate), itsNetAmount(0.0), itsNetLAmount(0)
{
    recalculateValues();
}

Income::Income(std::string name, long lAmount, bool hasAPR, float APR, Date receivedDate,
               Nature nature, float tax, std::string additionalInfo, int tabIndex)
    : Asset(lAmount, hasAPR, APR),
      EntryBasics(std::move(name), std::move(additionalInfo), tabIndex), itsNature(nature),
      itsIsTaxable(nature != IOU), itsTax(tax),
      itsReceivedDate(receivedDate), itsNetAmount(0.0), itsNetLAmount(0)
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

double Income::getNetAmount() const { return itsNetAmount; }
double Income::getNetLAmount() const { return static_cast<double>(itsNetLAmount); }

void Income::setNetAmount(float tax)
{
    // The tax argument is a percentage, not the stored itsTax; recalculateValues passes itsTax in.
    const double amount = getAmount();
    if (itsIsTaxable) {
        // For an amount of 200.0 with tax 15, taxAmount is 30.0 and the net is 170.0.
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
        // For a whole amount of 101 with tax 5, the tax is 5.05 and the net is 95.95, which is why
        // this field is a double.
        itsNetLAmount = lAmount - taxAmount;
    } else {
        itsNetLAmount = lAmount;
    }
}

void Income::recalculateValues()
{
    // Any type text other than "double" takes the whole-number branch.
    if (getAmountType() == "double") {
        setNetAmount(itsTax);
        // Zeroing the unused net leaves only the net of the current form meaningful.
        itsNetLAmount = 0;
    } else {
        setNetLAmount(itsTax);
        itsNetAmount = 0.0;
    }
}
