/*
 * Declares the C-linkage entry points the program calls to change the three entry lists and to
 * read the budget balance. Each kind of entry has add, edit, delete, re-add and retag calls. Every
 * call that takes an amount has a double form and an L form taking a long, and the entry is left
 * in that form. The lists are passed by reference and changed in place; only getBudgetBalance
 * returns a value.
 */
#ifndef ZELTO_BUDGET_PAGE_H
#define ZELTO_BUDGET_PAGE_H

#include "date.h"
#include "debt.h"
#include "expense.h"
#include "income.h"
#include "priority.h"
#include "zelto_export.h"

#include <string>

// Operations on the income, debt and expense lists. An entry's ID code is
// its 1-based position in its list: adding gives size + 1, deleting
// renumbers 1..n, re-inserting puts the entry back at the position its code
// names. Exported under plain names so callers bind to them by name.
extern "C" {

// Income
ZELTO_EXPORT void addIncome(std::string name, double amount, bool hasAPR, float APR,
                            Date receivedDate, Nature nature, float tax,
                            std::string additionalInfo, int tabIndex, IncomeList& iList);
// Same as addIncome, but the new income starts in the long form.
ZELTO_EXPORT void addLIncome(std::string name, long lAmount, bool hasAPR, float APR,
                             Date receivedDate, Nature nature, float tax,
                             std::string additionalInfo, int tabIndex, IncomeList& iList);
// Replaces the fields of the income with that code and switches it to the double form. An unknown
// code changes nothing; the code and position stay.
ZELTO_EXPORT void editIncome(std::string name, double amount, bool hasAPR, float APR,
                             Date receivedDate, Nature nature, float tax,
                             std::string additionalInfo, int tabIndex, IncomeList& iList,
                             int IDCode);
// Switches the income to the long form, clearing its double amount.
ZELTO_EXPORT void editLIncome(std::string name, long lAmount, bool hasAPR, float APR,
                              Date receivedDate, Nature nature, float tax,
                              std::string additionalInfo, int tabIndex, IncomeList& iList,
                              int IDCode);
// Removes the first income with that code, then renumbers the rest 1..n.
ZELTO_EXPORT void deleteIncome(IncomeList& iList, int IDCode);
// Rebuilds an income and puts it back where IDCode names. A code outside 1..size + 1 appends it
// instead.
ZELTO_EXPORT void addIncomeAgain(std::string name, double amount, bool hasAPR, float APR,
                                 Date receivedDate, Nature nature, float tax,
                                 std::string additionalInfo, int tabIndex, int IDCode,
                                 IncomeList& iList);
// Long-form counterpart of addIncomeAgain.
ZELTO_EXPORT void addLIncomeAgain(std::string name, long lAmount, bool hasAPR, float APR,
                                  Date receivedDate, Nature nature, float tax,
                                  std::string additionalInfo, int tabIndex, int IDCode,
                                  IncomeList& iList);
// Sets tabIndex on every income received in that month and year. Order and codes stay.
ZELTO_EXPORT void shuffleIncomeTabs(int month, int year, int tabIndex, IncomeList& iList);

// Debt
ZELTO_EXPORT void addDebt(std::string name, double amount, bool hasAPR, float APR,
                          PriorityLevel pLevel, Date dueDate, std::string additionalInfo,
                          int numberOfMonths, int tabIndex, DebtList& dList);
// A debt of 0 months is counted as one instalment.
ZELTO_EXPORT void addLDebt(std::string name, long lAmount, bool hasAPR, float APR,
                           PriorityLevel pLevel, Date dueDate, std::string additionalInfo,
                           int numberOfMonths, int tabIndex, DebtList& dList);
// Replaces every debt field except the penalty, which the debt keeps.
ZELTO_EXPORT void editDebt(std::string name, double amount, bool hasAPR, float APR,
                           PriorityLevel pLevel, Date dueDate, std::string additionalInfo,
                           int numberOfMonths, int tabIndex, DebtList& dList, int IDCode);
// Switches the debt to the long form.
ZELTO_EXPORT void editLDebt(std::string name, long lAmount, bool hasAPR, float APR,
                            PriorityLevel pLevel, Date dueDate, std::string additionalInfo,
                            int numberOfMonths, int tabIndex, DebtList& dList, int IDCode);
// Deletes the first match and renumbers 1..n.
ZELTO_EXPORT void deleteDebt(DebtList& dList, int IDCode);
// The rebuilt debt starts with a zero penalty.
ZELTO_EXPORT void addDebtAgain(std::string name, double amount, bool hasAPR, float APR,
                               PriorityLevel pLevel, Date dueDate, std::string additionalInfo,
                               int numberOfMonths, int tabIndex, int IDCode, DebtList& dList);
// Long-form counterpart of addDebtAgain.
ZELTO_EXPORT void addLDebtAgain(std::string name, long lAmount, bool hasAPR, float APR,
                                PriorityLevel pLevel, Date dueDate, std::string additionalInfo,
                                int numberOfMonths, int tabIndex, int IDCode, DebtList& dList);
// Debts are matched by due date.
ZELTO_EXPORT void shuffleDebtTabs(int month, int year, int tabIndex, DebtList& dList);

// Expense
ZELTO_EXPORT void addExpense(std::string name, double amount, PriorityLevel pLevel,
                             double penalty, Date dueDate, std::string additionalInfo,
                             int tabIndex, ExpenseList& eList);
// The net is computed at construction from amount plus penalty.
ZELTO_EXPORT void addLExpense(std::string name, long lAmount, PriorityLevel pLevel,
                              double penalty, Date dueDate, std::string additionalInfo,
                              int tabIndex, ExpenseList& eList);
// Replaces the penalty as well and recomputes the net in the double form.
ZELTO_EXPORT void editExpense(std::string name, double amount, PriorityLevel pLevel,
                              double penalty, Date dueDate, std::string additionalInfo,
                              int tabIndex, ExpenseList& eList, int IDCode);
// Recomputes the net in the long form.
ZELTO_EXPORT void editLExpense(std::string name, long lAmount, PriorityLevel pLevel,
                               double penalty, Date dueDate, std::string additionalInfo,
                               int tabIndex, ExpenseList& eList, int IDCode);
// Deletes the first match and renumbers 1..n.
ZELTO_EXPORT void deleteExpense(ExpenseList& eList, int IDCode);
// Out-of-range codes append, as for incomes.
ZELTO_EXPORT void addExpenseAgain(std::string name, double amount, PriorityLevel pLevel,
                                  double penalty, Date dueDate, std::string additionalInfo,
                                  int tabIndex, int IDCode, ExpenseList& eList);
// Long-form counterpart of addExpenseAgain.
ZELTO_EXPORT void addLExpenseAgain(std::string name, long lAmount, PriorityLevel pLevel,
                                   double penalty, Date dueDate, std::string additionalInfo,
                                   int tabIndex, int IDCode, ExpenseList& eList);
// Expenses are matched by due date.
ZELTO_EXPORT void shuffleExpenseTabs(int month, int year, int tabIndex, ExpenseList& eList);

// Incomes minus debts minus expenses, by their double-form nets, summed in float.
ZELTO_EXPORT float getBudgetBalance(IncomeList& iList, DebtList& dList, ExpenseList& eList);

}

#endif
