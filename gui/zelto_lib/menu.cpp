#include "menu.h"

FiscalRecord createFiscalRecord()
{
    return FiscalRecord(std::string(), std::string(), IncomeList(), DebtList(), ExpenseList(),
                        SavingsList(), ItemList(), ReminderList());
}

FiscalRecord openFiscalRecord(const char* fileName)
{
    FiscalRecord record = createFiscalRecord();
    record.setFileName(fileName ? fileName : "");
    return record;
}

void saveFiscalRecord(FiscalRecord savedFiscalRecord)
{
    (void)savedFiscalRecord;
}
