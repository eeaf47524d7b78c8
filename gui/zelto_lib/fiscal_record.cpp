/*
 * Implements FiscalRecord as a plain value holder. The constructor and each setter take their
 * argument by value and move it into the field, so a caller passing a temporary pays for no second
 * copy. Each getter returns a full copy of its field. To change a list, a caller gets it, edits
 * the copy and sets it back; edits to a returned list never reach the record.
 */
#include "fiscal_record.h"

#include <utility>

// The members are initialised in the order they are declared. Each one takes over its parameter's
// contents by move.
FiscalRecord::FiscalRecord(std::string fileName, std::string userName, IncomeList income,
                           DebtList debt, ExpenseList expenses, SavingsList savings,
                           ItemList items, ReminderList reminders)
    : itsFileName(std::move(fileName)), itsUserName(std::move(userName)),
      itsIncome(std::move(income)), itsDebt(std::move(debt)), itsExpenses(std::move(expenses)),
      itsSavings(std::move(savings)), itsItems(std::move(items)),
      itsReminders(std::move(reminders))
{
}

std::string FiscalRecord::getFileName() const { return itsFileName; }
void FiscalRecord::setFileName(std::string fileName) { itsFileName = std::move(fileName); }
std::string FiscalRecord::getUserName() const { return itsUserName; }
void FiscalRecord::setUserName(std::string userName) { itsUserName = std::move(userName); }
// Each call copies every entry of the list, so a loop that calls a getter again and again pays for
// a full copy each time.
IncomeList FiscalRecord::getIncome() const { return itsIncome; }
void FiscalRecord::setIncome(IncomeList income) { itsIncome = std::move(income); }
DebtList FiscalRecord::getDebt() const { return itsDebt; }
void FiscalRecord::setDebt(DebtList debt) { itsDebt = std::move(debt); }
ExpenseList FiscalRecord::getExpenses() const { return itsExpenses; }
void FiscalRecord::setExpenses(ExpenseList expenses) { itsExpenses = std::move(expenses); }
SavingsList FiscalRecord::getSavings() const { return itsSavings; }
void FiscalRecord::setSavings(SavingsList savings) { itsSavings = std::move(savings); }
ItemList FiscalRecord::getItems() const { return itsItems; }
void FiscalRecord::setItems(ItemList items) { itsItems = std::move(items); }
ReminderList FiscalRecord::getReminders() const { return itsReminders; }
void FiscalRecord::setReminders(ReminderList reminders) { itsReminders = std::move(reminders); }
