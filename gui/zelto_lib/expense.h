#ifndef ZELTO_EXPENSE_H
#define ZELTO_EXPENSE_H

#include "date.h"
#include "entry_basics.h"
#include "entry_identity.h"
#include "liability.h"
#include "zelto_export.h"

#include <string>
#include <vector>

class ZELTO_EXPORT Expense : public Liability, public EntryBasics, public EntryIdentity
{
public:
    Expense(std::string name, double amount, PriorityLevel pLevel, double penalty,
            Date dueDate, std::string additionalInfo, int tabIndex);
    Expense(std::string name, long lAmount, PriorityLevel pLevel, double penalty,
            Date dueDate, std::string additionalInfo, int tabIndex);

    double getPenalty() const;
    void setPenalty(double penalty);
    Date getDueDate() const;
    void setDueDate(Date dueDate);

    // Amount plus penalty; stored, recomputed by the constructors, the two
    // setters below and recalculateValues().
    double getNetAmount() const;
    double getNetLAmount() const;   // in full, past 32 bits and with its cents
    void setNetAmount();
    void setNetLAmount();
    void recalculateValues();

private:
    friend class RecordFileAccess;   // restores stored nets exactly

    double itsPenalty;
    Date itsDueDate;
    double itsNetAmount;
    double itsNetLAmount;   // the long form's net, its cents kept
};

typedef std::vector<Expense> ExpenseList;

#endif
