/*
 * Builds income, debt and expense entries from the caller's fields and hands them to the shared
 * list helpers, which assign and keep the 1-based ID codes. Each request comes in a double and a
 * long form, and the type of the amount decides which field the entry keeps and which it clears.
 * Edits set every field on a copy and then refresh the entry's derived net. The balance sums those
 * nets across the three lists.
 */
#include "budget_page.h"

#include "entry_list.h"

#include <functional>
#include <utility>

using namespace zelto_detail;

namespace {

// Gives every entry dated in that month of that year the tab index; order
// and ID codes stay.
template <class List, class DateOf>
void retagMonth(List& list, int month, int year, int tabIndex, DateOf dateOf)
{
    // Example: month 3, year Y, tab 2 moves every entry dated in month 3 of Y onto tab 2, whatever
    // tab it was on before.
    for (auto& entry : list) {
        // dateOf is a member pointer such as &Income::getReceivedDate. Only month and year are
        // compared, so day and time do not matter.
        const Date date = std::invoke(dateOf, entry);
        if (date.getMonth() == month && date.getYear() == year)
            entry.setTabIndex(tabIndex);
    }
}

// Amount is double or long and picks the form through setAmountForm's overloads. The ID code is
// not touched.
template <class Amount>
void applyIncomeEdit(Income& income, std::string name, Amount amount, bool hasAPR, float APR,
                     Date receivedDate, Nature nature, float tax, std::string additionalInfo,
                     int tabIndex)
{
    income.setName(std::move(name));
    // Clears the other form's field, so a double edit of a long income leaves its long amount at
    // zero.
    setAmountForm(income, amount);
    income.setHasAPR(hasAPR);
    income.setAPR(APR);
    income.setReceivedDate(receivedDate);
    income.setNature(nature);
    income.setTax(tax);
    income.setAdditionalInfo(std::move(additionalInfo));
    income.setTabIndex(tabIndex);
    // Runs after every setter, so what it derives comes from the new fields rather than the old
    // ones.
    income.recalculateValues();
}

// Penalty is not a parameter, so an edited debt keeps the penalty it already had.
template <class Amount>
void applyDebtEdit(Debt& debt, std::string name, Amount amount, bool hasAPR, float APR,
                   PriorityLevel pLevel, Date dueDate, std::string additionalInfo,
                   int numberOfMonths, int tabIndex)
{
    debt.setName(std::move(name));
    setAmountForm(debt, amount);
    debt.setHasAPR(hasAPR);
    debt.setAPR(APR);
    debt.setPriorityLevel(pLevel);
    debt.setDueDate(dueDate);
    debt.setAdditionalInfo(std::move(additionalInfo));
    debt.setNumberOfMonths(numberOfMonths);
    // Refreshes the cached instalment once amount, rate and months are set; getNetAmount
    // recomputes on every read anyway.
    debt.setNetAmount();
    debt.setTabIndex(tabIndex);
}

template <class Amount>
void applyExpenseEdit(Expense& expense, std::string name, Amount amount, PriorityLevel pLevel,
                      double penalty, Date dueDate, std::string additionalInfo, int tabIndex)
{
    expense.setName(std::move(name));
    setAmountForm(expense, amount);
    expense.setPriorityLevel(pLevel);
    expense.setPenalty(penalty);
    expense.setDueDate(dueDate);
    expense.setAdditionalInfo(std::move(additionalInfo));
    expense.setTabIndex(tabIndex);
    // Needed: an expense stores its net rather than recomputing it on read, so skipping this would
    // keep the old amount plus the old penalty.
    expense.recalculateValues();
}

} // namespace

// Income

void addIncome(std::string name, double amount, bool hasAPR, float APR, Date receivedDate,
               Nature nature, float tax, std::string additionalInfo, int tabIndex,
               IncomeList& iList)
{
    // The new entry gets ID code size + 1; in a list of 3 it becomes code 4.
    appendEntry(iList, Income(std::move(name), amount, hasAPR, APR, receivedDate, nature, tax,
                              std::move(additionalInfo), tabIndex));
}

void addLIncome(std::string name, long lAmount, bool hasAPR, float APR, Date receivedDate,
                Nature nature, float tax, std::string additionalInfo, int tabIndex,
                IncomeList& iList)
{
    appendEntry(iList, Income(std::move(name), lAmount, hasAPR, APR, receivedDate, nature, tax,
                              std::move(additionalInfo), tabIndex));
}

void editIncome(std::string name, double amount, bool hasAPR, float APR, Date receivedDate,
                Nature nature, float tax, std::string additionalInfo, int tabIndex,
                IncomeList& iList, int IDCode)
{
    // The lambda captures the parameters by reference. editEntry calls it at most once, so the
    // moves out of name and additionalInfo happen at most once.
    editEntry(iList, IDCode, [&](Income& income) {
        applyIncomeEdit(income, std::move(name), amount, hasAPR, APR, receivedDate, nature, tax,
                        std::move(additionalInfo), tabIndex);
    });
}

// Passing a long selects setLongForm, so the income switches to the long form even if it held a
// double.
void editLIncome(std::string name, long lAmount, bool hasAPR, float APR, Date receivedDate,
                 Nature nature, float tax, std::string additionalInfo, int tabIndex,
                 IncomeList& iList, int IDCode)
{
    editEntry(iList, IDCode, [&](Income& income) {
        applyIncomeEdit(income, std::move(name), lAmount, hasAPR, APR, receivedDate, nature,
                        tax, std::move(additionalInfo), tabIndex);
    });
}

// Example: codes 1 to 4 and code 2 deleted leave three entries renumbered 1, 2, 3. An unknown code
// still renumbers.
void deleteIncome(IncomeList& iList, int IDCode) { deleteEntry(iList, IDCode); }

// Example: in a list of 3, code 2 inserts at the second place and the old codes 2 and 3 become 3
// and 4; code 0 or 5 appends it as code 4.
void addIncomeAgain(std::string name, double amount, bool hasAPR, float APR, Date receivedDate,
                    Nature nature, float tax, std::string additionalInfo, int tabIndex,
                    int IDCode, IncomeList& iList)
{
    reinsertEntry(iList,
                  Income(std::move(name), amount, hasAPR, APR, receivedDate, nature, tax,
                         std::move(additionalInfo), tabIndex),
                  IDCode);
}

void addLIncomeAgain(std::string name, long lAmount, bool hasAPR, float APR, Date receivedDate,
                     Nature nature, float tax, std::string additionalInfo, int tabIndex,
                     int IDCode, IncomeList& iList)
{
    reinsertEntry(iList,
                  Income(std::move(name), lAmount, hasAPR, APR, receivedDate, nature, tax,
                         std::move(additionalInfo), tabIndex),
                  IDCode);
}

void shuffleIncomeTabs(int month, int year, int tabIndex, IncomeList& iList)
{
    retagMonth(iList, month, year, tabIndex, &Income::getReceivedDate);
}

// Debt

void addDebt(std::string name, double amount, bool hasAPR, float APR, PriorityLevel pLevel,
             Date dueDate, std::string additionalInfo, int numberOfMonths, int tabIndex,
             DebtList& dList)
{
    // The Debt constructor starts every debt with a zero penalty.
    appendEntry(dList, Debt(std::move(name), amount, hasAPR, APR, pLevel, dueDate,
                            std::move(additionalInfo), numberOfMonths, tabIndex));
}

void addLDebt(std::string name, long lAmount, bool hasAPR, float APR, PriorityLevel pLevel,
              Date dueDate, std::string additionalInfo, int numberOfMonths, int tabIndex,
              DebtList& dList)
{
    appendEntry(dList, Debt(std::move(name), lAmount, hasAPR, APR, pLevel, dueDate,
                            std::move(additionalInfo), numberOfMonths, tabIndex));
}

void editDebt(std::string name, double amount, bool hasAPR, float APR, PriorityLevel pLevel,
              Date dueDate, std::string additionalInfo, int numberOfMonths, int tabIndex,
              DebtList& dList, int IDCode)
{
    editEntry(dList, IDCode, [&](Debt& debt) {
        applyDebtEdit(debt, std::move(name), amount, hasAPR, APR, pLevel, dueDate,
                      std::move(additionalInfo), numberOfMonths, tabIndex);
    });
}

void editLDebt(std::string name, long lAmount, bool hasAPR, float APR, PriorityLevel pLevel,
               Date dueDate, std::string additionalInfo, int numberOfMonths, int tabIndex,
               DebtList& dList, int IDCode)
{
    editEntry(dList, IDCode, [&](Debt& debt) {
        applyDebtEdit(debt, std::move(name), lAmount, hasAPR, APR, pLevel, dueDate,
                      std::move(additionalInfo), numberOfMonths, tabIndex);
    });
}

void deleteDebt(DebtList& dList, int IDCode) { deleteEntry(dList, IDCode); }

// The debt is rebuilt from these fields, so it comes back with a zero penalty.
void addDebtAgain(std::string name, double amount, bool hasAPR, float APR, PriorityLevel pLevel,
                  Date dueDate, std::string additionalInfo, int numberOfMonths, int tabIndex,
                  int IDCode, DebtList& dList)
{
    reinsertEntry(dList,
                  Debt(std::move(name), amount, hasAPR, APR, pLevel, dueDate,
                       std::move(additionalInfo), numberOfMonths, tabIndex),
                  IDCode);
}

void addLDebtAgain(std::string name, long lAmount, bool hasAPR, float APR, PriorityLevel pLevel,
                   Date dueDate, std::string additionalInfo, int numberOfMonths, int tabIndex,
                   int IDCode, DebtList& dList)
{
    reinsertEntry(dList,
                  Debt(std::move(name), lAmount, hasAPR, APR, pLevel, dueDate,
                       std::move(additionalInfo), numberOfMonths, tabIndex),
                  IDCode);
}

void shuffleDebtTabs(int month, int year, int tabIndex, DebtList& dList)
{
    retagMonth(dList, month, year, tabIndex, &Debt::getDueDate);
}

// Expense

void addExpense(std::string name, double amount, PriorityLevel pLevel, double penalty,
                Date dueDate, std::string additionalInfo, int tabIndex, ExpenseList& eList)
{
    // An expense takes its penalty at construction and computes its net there.
    appendEntry(eList, Expense(std::move(name), amount, pLevel, penalty, dueDate,
                               std::move(additionalInfo), tabIndex));
}

void addLExpense(std::string name, long lAmount, PriorityLevel pLevel, double penalty,
                 Date dueDate, std::string additionalInfo, int tabIndex, ExpenseList& eList)
{
    appendEntry(eList, Expense(std::move(name), lAmount, pLevel, penalty, dueDate,
                               std::move(additionalInfo), tabIndex));
}

// Unlike a debt edit, this replaces the penalty too.
void editExpense(std::string name, double amount, PriorityLevel pLevel, double penalty,
                 Date dueDate, std::string additionalInfo, int tabIndex, ExpenseList& eList,
                 int IDCode)
{
    editEntry(eList, IDCode, [&](Expense& expense) {
        applyExpenseEdit(expense, std::move(name), amount, pLevel, penalty, dueDate,
                         std::move(additionalInfo), tabIndex);
    });
}

void editLExpense(std::string name, long lAmount, PriorityLevel pLevel, double penalty,
                  Date dueDate, std::string additionalInfo, int tabIndex, ExpenseList& eList,
                  int IDCode)
{
    editEntry(eList, IDCode, [&](Expense& expense) {
        applyExpenseEdit(expense, std::move(name), lAmount, pLevel, penalty, dueDate,
                         std::move(additionalInfo), tabIndex);
    });
}

void deleteExpense(ExpenseList& eList, int IDCode) { deleteEntry(eList, IDCode); }

void addExpenseAgain(std::string name, double amount, PriorityLevel pLevel, double penalty,
                     Date dueDate, std::string additionalInfo, int tabIndex, int IDCode,
                     ExpenseList& eList)
{
    reinsertEntry(eList,
                  Expense(std::move(name), amount, pLevel, penalty, dueDate,
                          std::move(additionalInfo), tabIndex),
                  IDCode);
}

void addLExpenseAgain(std::string name, long lAmount, PriorityLevel pLevel, double penalty,
                      Date dueDate, std::string additionalInfo, int tabIndex, int IDCode,
                      ExpenseList& eList)
{
    reinsertEntry(eList,
                  Expense(std::move(name), lAmount, pLevel, penalty, dueDate,
                          std::move(additionalInfo), tabIndex),
                  IDCode);
}

void shuffleExpenseTabs(int month, int year, int tabIndex, ExpenseList& eList)
{
    retagMonth(eList, month, year, tabIndex, &Expense::getDueDate);
}

// Balance: each list's total is held in float, as the figure is reported.

float getBudgetBalance(IncomeList& iList, DebtList& dList, ExpenseList& eList)
{
    // Each total reads getNetAmount, the double-form net, and is rounded to float after every
    // entry. Example: incomes 1000.50, debts 300.25 and expenses 200.25 give 500. A float holds
    // every whole number only up to 16777216, so larger totals lose cents.
    return floatTotal(iList, &Income::getNetAmount) - floatTotal(dList, &Debt::getNetAmount)
           - floatTotal(eList, &Expense::getNetAmount);
}
