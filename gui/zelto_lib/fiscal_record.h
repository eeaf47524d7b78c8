/*
 * Declares the single value that the record file functions create, fill, save and reopen: two
 * names and six entry lists, all held by value. Copying a FiscalRecord therefore copies every
 * entry, and no outside code shares its lists.
 */
#ifndef ZELTO_FISCAL_RECORD_H
#define ZELTO_FISCAL_RECORD_H

#include "debt.h"
#include "expense.h"
#include "income.h"
#include "inventory.h"
#include "reminder.h"
#include "savings.h"
#include "zelto_export.h"

#include <string>

// A whole budget in one value: names and the six entry lists, held by copy.
class ZELTO_EXPORT FiscalRecord
{
public:
    FiscalRecord(std::string fileName, std::string userName, IncomeList income, DebtList debt,
                 ExpenseList expenses, SavingsList savings, ItemList items,
                 ReminderList reminders);

    std::string getFileName() const;
    void setFileName(std::string fileName);
    std::string getUserName() const;
    void setUserName(std::string userName);
    // Like every getter here, this returns a copy; changes to it need the matching setter to take
    // effect.
    IncomeList getIncome() const;
    void setIncome(IncomeList income);
    DebtList getDebt() const;
    void setDebt(DebtList debt);
    ExpenseList getExpenses() const;
    void setExpenses(ExpenseList expenses);
    SavingsList getSavings() const;
    void setSavings(SavingsList savings);
    ItemList getItems() const;
    void setItems(ItemList items);
    ReminderList getReminders() const;
    void setReminders(ReminderList reminders);

private:
    // The path that saveFiscalRecord writes to. openFiscalRecord sets it to the name it was called
    // with, not to the name stored inside the file.
    std::string itsFileName;
    std::string itsUserName;
    IncomeList itsIncome;
    DebtList itsDebt;
    ExpenseList itsExpenses;
    SavingsList itsSavings;
    ItemList itsItems;
    ReminderList itsReminders;
};

#endif
