#ifndef ZELTO_DEBT_H
#define ZELTO_DEBT_H

#include "date.h"
#include "entry_basics.h"
#include "entry_identity.h"
#include "liability.h"
#include "zelto_export.h"

#include <string>
#include <vector>

class ZELTO_EXPORT Debt : public Liability, public EntryBasics, public EntryIdentity
{
public:
    Debt(std::string name, double amount, bool hasAPR, float APR, PriorityLevel pLevel,
         Date dueDate, std::string additionalInfo, int numberOfMonths, int tabIndex);
    Debt(std::string name, long lAmount, bool hasAPR, float APR, PriorityLevel pLevel,
         Date dueDate, std::string additionalInfo, int numberOfMonths, int tabIndex);

    double getPenalty() const;
    void setPenalty(double penalty);
    Date getDueDate() const;
    void setDueDate(Date dueDate);
    int getNumberOfMonths() const;
    void setNumberOfMonths(int numberOfMonths);

    // The monthly instalment, recomputed on every read so that it always
    // follows the current amount, rate, months and penalty.
    double getNetAmount() const;
    double getNetLAmount() const;   // in full, past 32 bits and with its cents
    void setNetAmount();
    void setNetLAmount();

private:
    void computeNetAmount() const;
    void computeNetLAmount() const;

    double itsPenalty;
    Date itsDueDate;
    mutable double itsNetAmount;
    mutable double itsNetLAmount;   // the long form's net, its cents kept
    int itsNumberOfMonths;
};

typedef std::vector<Debt> DebtList;

#endif
