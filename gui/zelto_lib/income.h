#ifndef ZELTO_INCOME_H
#define ZELTO_INCOME_H

#include "asset.h"
#include "date.h"
#include "entry_basics.h"
#include "entry_identity.h"
#include "zelto_export.h"

#include <string>
#include <vector>

enum Nature { SALARY = 0, DIVIDEND = 1, STOCK_SALE = 2, IOU = 3, DIP = 4, OTHER = 5 };

class ZELTO_EXPORT Income : public Asset, public EntryBasics, public EntryIdentity
{
public:
    Income(std::string name, double amount, bool hasAPR, float APR, Date receivedDate,
           Nature nature, float tax, std::string additionalInfo, int tabIndex);
    Income(std::string name, long lAmount, bool hasAPR, float APR, Date receivedDate,
           Nature nature, float tax, std::string additionalInfo, int tabIndex);

    Nature getNature() const;
    void setNature(Nature nature);
    bool getIsTaxable() const;
    void setIsTaxable(bool isTaxable);
    float getTax() const;
    void setTax(float tax);
    Date getReceivedDate() const;
    void setReceivedDate(Date receivedDate);

    // Net amount after tax; stored, recomputed only by the constructors,
    // the two setters below and recalculateValues().
    double getNetAmount() const;
    double getNetLAmount() const;   // in full, past 32 bits and with its cents
    void setNetAmount(float tax);
    void setNetLAmount(float tax);
    void recalculateValues();

private:
    friend class RecordFileAccess;   // restores stored nets exactly

    Nature itsNature;
    bool itsIsTaxable;
    float itsTax;
    Date itsReceivedDate;
    double itsNetAmount;
    double itsNetLAmount;   // the long form's net, its cents kept
};

typedef std::vector<Income> IncomeList;

#endif
