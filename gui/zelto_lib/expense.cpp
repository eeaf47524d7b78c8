/*
 * Keeps an expense's net as its amount plus its penalty. The net is stored, not recomputed on
 * read. recalculateValues fills the net for the current form and zeroes the other. The
 * constructors call it, and any change to amount, penalty or form needs it again.
 */
#include "expense.h"

#include <utility>

Expense::Expense(std::string name, double amount, PriorityLevel pLevel, double penalty,
                 Date dueDate, std::string additionalInfo, int tabIndex)
    : Liability(amount, false, 0.0f, pLevel),
      EntryBasics(std::move(name), std::move(additionalInfo), tabIndex), itsPenalty(penalty),
      itsDueDate(dueDate), itsNetAmount(0.0), itsNetLAmount(0)
{
    // Without this call the net would read zero until the first recalculation.
    recalculateValues();
}

Expense::Expense(std::string name, long lAmount, PriorityLevel pLevel, double penalty,
                 Date dueDate, std::string additionalInfo, int tabIndex)
    : Liability(lAmount, false, 0.0f, pLevel),
      EntryBasics(std::move(name), std::move(additionalInfo), tabIndex), itsPenalty(penalty),
      itsDueDate(dueDate), itsNetAmount(0.0), itsNetLAmount(0)
{
    recalculateValues();
}

double Expense::getPenalty() const { return itsPenalty; }
void Expense::setPenalty(double penalty) { itsPenalty = penalty; }
Date Expense::getDueDate() const { return itsDueDate; }
void Expense::setDueDate(Date dueDate) { itsDueDate = dueDate; }

double Expense::getNetAmount() const { return itsNetAmount; }
double Expense::getNetLAmount() const { return static_cast<double>(itsNetLAmount); }

void Expense::setNetAmount() { itsNetAmount = getAmount() + itsPenalty; }
// The penalty keeps its cents: a whole amount may have a net that is not.
void Expense::setNetLAmount() { itsNetLAmount = getLAmount() + itsPenalty; }

void Expense::recalculateValues()
{
    // Any tag other than "double" takes the long branch. Example: amount 100.00 with penalty 5.50
    // gives a net of 105.50.
    if (getAmountType() == "double") {
        setNetAmount();
        itsNetLAmount = 0;
    } else {
        setNetLAmount();
        itsNetAmount = 0.0;
    }
}
