#include "savings_page.h"

#include "budget_page.h"
#include "entry_list.h"
#include "whole_number.h"

#include <utility>

using namespace zelto_detail;

namespace {

// Amounts above this are kept in the long form.
constexpr double kDoubleFormLimit = 999999.0;
constexpr long kLongFormLimit = 999999;

// Applies `move` to a copy of the first savings entry with that code, puts
// it back in place and returns the entry's name; no match gives "".
template <class Move>
std::string moveSavings(SavingsList& sList, int savingsIDCode, Move move)
{
    const auto found = findByCode(sList, savingsIDCode);
    if (found == sList.end())
        return std::string();
    Savings moved = *found;
    move(moved, moved.getAmount(), moved.getLAmount());
    *found = std::move(moved);
    return found->getName();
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
// amount moved; the field not in use holds 0, so A + L is the balance.
// Totals past the 32-bit range saturate rather than wrap.

void saveMoney(ExpenseList& eList, SavingsList& sList, int savingsIDCode, double amount,
               PriorityLevel pLevel, Date dueDate, std::string additionalInfo, int tabIndex)
{
    const std::string name =
        moveSavings(sList, savingsIDCode, [amount](Savings& savings, double A, double L) {
            const double total = A + L + amount;
            const long whole = truncateToWhole32(total);
            if (A > kDoubleFormLimit || L > kDoubleFormLimit || whole > kLongFormLimit)
                setLongForm(savings, whole);
            else
                setDoubleForm(savings, total);
        });
    addExpense(name, amount, pLevel, 0.0, dueDate, std::move(additionalInfo), tabIndex, eList);
}

void saveLMoney(ExpenseList& eList, SavingsList& sList, int savingsIDCode, long lAmount,
                PriorityLevel pLevel, Date dueDate, std::string additionalInfo, int tabIndex)
{
    const std::string name =
        moveSavings(sList, savingsIDCode, [lAmount](Savings& savings, double A, double L) {
            const long whole = truncateToWhole32(A + L + static_cast<double>(lAmount));
            if (whole > kLongFormLimit)
                setLongForm(savings, whole);
            else
                setDoubleForm(savings, static_cast<double>(whole));
        });
    addLExpense(name, lAmount, pLevel, 0.0, dueDate, std::move(additionalInfo), tabIndex, eList);
}

void getMoney(SavingsList& sList, IncomeList& iList, int savingsIDCode, double amount,
              Date receivedDate)
{
    const std::string name =
        moveSavings(sList, savingsIDCode, [amount](Savings& savings, double A, double L) {
            // A + L - x also when L is not positive: a negative long balance
            // must not be dropped.
            const double rest = A + L - amount;
            if (L > 0.0 && rest > kDoubleFormLimit)
                setLongForm(savings, truncateToWhole32(rest));
            else
                setDoubleForm(savings, rest);
        });
    addIncome(name, amount, false, 0.0f, receivedDate, DIP, 0.0f, std::string(), 0, iList);
}

void getLMoney(SavingsList& sList, IncomeList& iList, int savingsIDCode, long lAmount,
               Date receivedDate)
{
    const std::string name =
        moveSavings(sList, savingsIDCode, [lAmount](Savings& savings, double A, double L) {
            const long rest = truncateToWhole32(A + L - static_cast<double>(lAmount));
            if (A > 0.0 && rest <= kLongFormLimit)
                setDoubleForm(savings, static_cast<double>(rest));
            else
                // With A not positive the rest stays whole whatever its size;
                // A still counts so that a negative double balance is kept.
                setLongForm(savings, rest);
        });
    addLIncome(name, lAmount, false, 0.0f, receivedDate, DIP, 0.0f, std::string(), 0, iList);
}

float getSavingsBalance(SavingsList& sList)
{
    return floatTotal(sList, &Savings::getAmount);
}
