#include "savings_page.h"

#include "amount_range.h"
#include "budget_page.h"
#include "entry_list.h"
#include "whole_number.h"

#include <utility>

using namespace zelto_detail;

namespace {

// The account's balance after a move of `change` (a deposit positive, a
// withdrawal negative); the field not in use holds 0.
double balanceAfterMove(const Savings& savings, double change)
{
    return savings.getAmount() + savings.getLAmount() + change;
}

// Adds `change` to the balance of the first savings entry with that code,
// in the form the new balance takes, and returns the entry's name; no match
// changes nothing and gives "".
std::string moveSavings(SavingsList& sList, int savingsIDCode, double change)
{
    const auto found = findByCode(sList, savingsIDCode);
    if (found == sList.end())
        return std::string();
    Savings moved = *found;
    const double balance = balanceAfterMove(moved, change);
    if (takesWholeForm(balance))
        setLongForm(moved, static_cast<long>(balance));
    else
        setDoubleForm(moved, balance);
    *found = std::move(moved);
    return found->getName();
}

bool dayBefore(const Date& a, const Date& b)
{
    if (a.getYear() != b.getYear())
        return a.getYear() < b.getYear();
    if (a.getMonth() != b.getMonth())
        return a.getMonth() < b.getMonth();
    return a.getDay() < b.getDay();
}

// The rate flag is not among the edited fields and stays as it was.
template <class Amount>
void applySavingsEdit(Savings& savings, std::string name, Amount amount, float APR,
                      SavingsNature nature, Date date, std::string description)
{
    savings.setName(std::move(name));
    setAmountForm(savings, amount);
    savings.setAPR(APR);
    savings.setNature(nature);
    // An account dated back was in the budget since then.
    const std::optional<Date>& opened = savings.getOpened();
    if (opened && dayBefore(date, *opened))
        savings.setOpened(date);
    savings.setDate(date);
    savings.setDescription(std::move(description));
}

} // namespace

void addSavings(std::string name, double amount, float APR, SavingsNature nature, Date date,
                std::string description, SavingsList& sList)
{
    appendEntry(sList, Savings(std::move(name), amount, APR, nature, date, std::move(description)));
}

void addLSavings(std::string name, long lAmount, float APR, SavingsNature nature, Date date,
                 std::string description, SavingsList& sList)
{
    appendEntry(sList,
                Savings(std::move(name), lAmount, APR, nature, date, std::move(description)));
}

void editSavings(std::string name, double amount, float APR, SavingsNature nature, Date date,
                 std::string description, SavingsList& sList, int IDCode)
{
    editEntry(sList, IDCode, [&](Savings& savings) {
        applySavingsEdit(savings, std::move(name), amount, APR, nature, date,
                         std::move(description));
    });
}

void editLSavings(std::string name, long lAmount, float APR, SavingsNature nature, Date date,
                  std::string description, SavingsList& sList, int IDCode)
{
    editEntry(sList, IDCode, [&](Savings& savings) {
        applySavingsEdit(savings, std::move(name), lAmount, APR, nature, date,
                         std::move(description));
    });
}

void deleteSavings(SavingsList& sList, int IDCode) { deleteEntry(sList, IDCode); }

void addSavingsAgain(std::string name, double amount, float APR, SavingsNature nature, Date date,
                     std::string description, int IDCode, SavingsList& sList)
{
    reinsertEntry(sList,
                  Savings(std::move(name), amount, APR, nature, date, std::move(description)),
                  IDCode);
}

void addLSavingsAgain(std::string name, long lAmount, float APR, SavingsNature nature, Date date,
                      std::string description, int IDCode, SavingsList& sList)
{
    reinsertEntry(sList,
                  Savings(std::move(name), lAmount, APR, nature, date, std::move(description)),
                  IDCode);
}

// Money moves. A is the entry's double field, L its long field and x the
// amount moved; the field not in use holds 0, so A + L is the balance. The
// new balance takes the amount form of its value, so no fraction is cut and
// a balance past 32 bits keeps its full value.

void saveMoney(ExpenseList& eList, SavingsList& sList, int savingsIDCode, double amount,
               PriorityLevel pLevel, Date dueDate, std::string additionalInfo, int tabIndex)
{
    const std::string name = moveSavings(sList, savingsIDCode, amount);
    addExpense(name, amount, pLevel, 0.0, dueDate, std::move(additionalInfo), tabIndex, eList);
}

void saveLMoney(ExpenseList& eList, SavingsList& sList, int savingsIDCode, long lAmount,
                PriorityLevel pLevel, Date dueDate, std::string additionalInfo, int tabIndex)
{
    const std::string name = moveSavings(sList, savingsIDCode, static_cast<double>(lAmount));
    addLExpense(name, lAmount, pLevel, 0.0, dueDate, std::move(additionalInfo), tabIndex, eList);
}

void getMoney(SavingsList& sList, IncomeList& iList, int savingsIDCode, double amount,
              Date receivedDate)
{
    const std::string name = moveSavings(sList, savingsIDCode, -amount);
    addIncome(name, amount, false, 0.0f, receivedDate, DIP, 0.0f, std::string(), 0, iList);
}

void getLMoney(SavingsList& sList, IncomeList& iList, int savingsIDCode, long lAmount,
               Date receivedDate)
{
    const std::string name = moveSavings(sList, savingsIDCode, -static_cast<double>(lAmount));
    addLIncome(name, lAmount, false, 0.0f, receivedDate, DIP, 0.0f, std::string(), 0, iList);
}

bool savingsMoveFits(const SavingsList& sList, int savingsIDCode, double change)
{
    const auto found = findByCode(sList, savingsIDCode);
    return found == sList.end() || withinAmountRange(balanceAfterMove(*found, change));
}

float getSavingsBalance(SavingsList& sList)
{
    return floatTotal(sList, &Savings::getAmount);
}
