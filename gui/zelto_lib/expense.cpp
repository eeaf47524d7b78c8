#include "expense.h"

#include <utility>

Expense::Expense(std::string name, double amount, PriorityLevel pLevel, double penalty,
                 Date dueDate, std::string additionalInfo, int tabIndex)
    : Liability(amount, false, 0.0f, pLevel), itsName(std::move(name)), itsPenalty(penalty),
      itsDueDate(dueDate), itsNetAmount(0.0), itsNetLAmount(0),
      itsAdditionalInfo(std::move(additionalInfo)), itsIDCode(0), itsTabIndex(tabIndex)
{
    recalculateValues();
}

Expense::Expense(std::string name, long lAmount, PriorityLevel pLevel, double penalty,
                 Date dueDate, std::string additionalInfo, int tabIndex)
    : Liability(lAmount, false, 0.0f, pLevel), itsName(std::move(name)), itsPenalty(penalty),
      itsDueDate(dueDate), itsNetAmount(0.0), itsNetLAmount(0),
      itsAdditionalInfo(std::move(additionalInfo)), itsIDCode(0), itsTabIndex(tabIndex)
{
    recalculateValues();
}

const std::string& Expense::getName() const { return itsName; }
void Expense::setName(std::string name) { itsName = std::move(name); }
double Expense::getPenalty() const { return itsPenalty; }
void Expense::setPenalty(double penalty) { itsPenalty = penalty; }
Date Expense::getDueDate() const { return itsDueDate; }
void Expense::setDueDate(Date dueDate) { itsDueDate = dueDate; }
const std::string& Expense::getAdditionalInfo() const { return itsAdditionalInfo; }
void Expense::setAdditionalInfo(std::string additionalInfo)
{
    itsAdditionalInfo = std::move(additionalInfo);
}
int Expense::getIDCode() const { return itsIDCode; }
void Expense::setIDCode(int IDCode) { itsIDCode = IDCode; }
int Expense::getTabIndex() const { return itsTabIndex; }
void Expense::setTabIndex(int tabIndex) { itsTabIndex = tabIndex; }

double Expense::getNetAmount() const { return itsNetAmount; }
double Expense::getNetLAmount() const { return static_cast<double>(itsNetLAmount); }

void Expense::setNetAmount() { itsNetAmount = getAmount() + itsPenalty; }
// The penalty keeps its cents: a whole amount may have a net that is not.
void Expense::setNetLAmount() { itsNetLAmount = getLAmount() + itsPenalty; }

void Expense::recalculateValues()
{
    if (getAmountType() == "double") {
        setNetAmount();
        itsNetLAmount = 0;
    } else {
        setNetLAmount();
        itsNetAmount = 0.0;
    }
}
