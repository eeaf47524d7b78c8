#ifndef ZELTO_SAVINGS_PAGE_H
#define ZELTO_SAVINGS_PAGE_H

#include "date.h"
#include "expense.h"
#include "income.h"
#include "priority.h"
#include "savings.h"
#include "zelto_export.h"

#include <string>

// Operations on the savings list (ID codes as on the budget lists) and the
// money moves between a savings entry and the budget.
extern "C" {

ZELTO_EXPORT void addSavings(std::string name, double amount, float APR, SavingsNature nature,
                             Date date, std::string description, SavingsList& sList);
ZELTO_EXPORT void addLSavings(std::string name, long lAmount, float APR, SavingsNature nature,
                              Date date, std::string description, SavingsList& sList);
ZELTO_EXPORT void editSavings(std::string name, double amount, float APR, SavingsNature nature,
                              Date date, std::string description, SavingsList& sList,
                              int IDCode);
ZELTO_EXPORT void editLSavings(std::string name, long lAmount, float APR,
                               SavingsNature nature, Date date, std::string description,
                               SavingsList& sList, int IDCode);
ZELTO_EXPORT void deleteSavings(SavingsList& sList, int IDCode);
ZELTO_EXPORT void addSavingsAgain(std::string name, double amount, float APR,
                                  SavingsNature nature, Date date, std::string description,
                                  int IDCode, SavingsList& sList);
ZELTO_EXPORT void addLSavingsAgain(std::string name, long lAmount, float APR,
                                   SavingsNature nature, Date date, std::string description,
                                   int IDCode, SavingsList& sList);

// Deposit into savings entry savingsIDCode, recorded as an expense.
ZELTO_EXPORT void saveMoney(ExpenseList& eList, SavingsList& sList, int savingsIDCode,
                            double amount, PriorityLevel pLevel, Date dueDate,
                            std::string additionalInfo, int tabIndex);
ZELTO_EXPORT void saveLMoney(ExpenseList& eList, SavingsList& sList, int savingsIDCode,
                             long lAmount, PriorityLevel pLevel, Date dueDate,
                             std::string additionalInfo, int tabIndex);
// Withdrawal from savings entry savingsIDCode, recorded as a DIP income.
ZELTO_EXPORT void getMoney(SavingsList& sList, IncomeList& iList, int savingsIDCode,
                           double amount, Date receivedDate);
ZELTO_EXPORT void getLMoney(SavingsList& sList, IncomeList& iList, int savingsIDCode,
                            long lAmount, Date receivedDate);

// Sum of the double-form amounts, in float.
ZELTO_EXPORT float getSavingsBalance(SavingsList& sList);

}

// Whether a move of `change` (a deposit positive, a withdrawal negative)
// leaves savings entry savingsIDCode within the amount range; a code that no
// entry has changes no account and fits. The moves above do not check: the
// caller asks first, so that a refusal can be told to the user.
ZELTO_EXPORT bool savingsMoveFits(const SavingsList& sList, int savingsIDCode, double change);

#endif
