#ifndef ZELTO_EXPENSE_H
#define ZELTO_EXPENSE_H

#include "date.h"
#include "entry_identity.h"
#include "liability.h"
#include "zelto_export.h"

#include <string>
#include <vector>

class ZELTO_EXPORT Expense : public Liability, public EntryIdentity
{
public:
    Expense(std::string name, double amount, PriorityLevel pLevel, double penalty,
            Date dueDate, std::string additionalInfo, int tabIndex);
    Expense(std::string name, long lAmount, PriorityLevel pLevel, double penalty,
            Date dueDate, std::string additionalInfo, int tabIndex);

    const std::string& getName() const;
    void setName(std::string name);
    double getPenalty() const;
    void setPenalty(double penalty);
    Date getDueDate() const;
    void setDueDate(Date dueDate);
    const std::string& getAdditionalInfo() const;
    void setAdditionalInfo(std::string additionalInfo);
    int getIDCode() const;
    void setIDCode(int IDCode);
    int getTabIndex() const;
    void setTabIndex(int tabIndex);

    // Amount plus penalty; stored, recomputed by the constructors, the two
    // setters below and recalculateValues().
    double getNetAmount() const;
    double getNetLAmount() const;   // in full, past 32 bits and with its cents
    void setNetAmount();
    void setNetLAmount();
    void recalculateValues();

private:
    friend class RecordFileAccess;   // restores stored nets exactly

    std::string itsName;
    double itsPenalty;
    Date itsDueDate;
    double itsNetAmount;
    double itsNetLAmount;   // the long form's net, its cents kept
    std::string itsAdditionalInfo;
    int itsIDCode;
    int itsTabIndex;
};

typedef std::vector<Expense> ExpenseList;

#endif
