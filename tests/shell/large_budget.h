#ifndef LARGE_BUDGET_H
#define LARGE_BUDGET_H

#include <QString>

#include <string>

#include "budget_document.h"

// The budget the process proofs and the recovery benchmark work on:
// 10,000 entries over ten years, or `times` as many. With the clock at March
// 2012 its savings earn nothing yet and its reminders lie far ahead, so only
// input changes it.
inline BudgetDocument::Contents largeBudget(int times = 1)
{
    BudgetDocument::Contents c;
    for (int i = 0; i < 4000 * times; ++i)
        addIncome("pay " + std::to_string(i), 100 + i % 50, false, 0.0f,
                  Date(2002 + i % 10, 1 + i % 12, 1 + i % 28, 0, 0, 0), SALARY, 0.0f, "", 0, c.iList);
    for (int i = 0; i < 2000 * times; ++i)
        addDebt("loan " + std::to_string(i), 1000 + i, true, 5.0f, HIGH,
                Date(2002 + i % 10, 1 + i % 12, 1 + i % 28, 0, 0, 0), "", 12, 0, c.dList);
    for (int i = 0; i < 2000 * times; ++i)
        addExpense("rent " + std::to_string(i), 50 + i % 7, LOW, 0.0,
                   Date(2002 + i % 10, 1 + i % 12, 1 + i % 28, 0, 0, 0), "", 0, c.eList);
    for (int i = 0; i < 500 * times; ++i)
        addSavings("bank " + std::to_string(i), 500, 2.0f, BANK, Date(2012, 3, 1, 0, 0, 0), "", c.sList);
    for (int i = 0; i < 1000 * times; ++i)
        addItem("chair " + std::to_string(i), 20.0, 2, "C-" + std::to_string(i), c.itList);
    for (int i = 0; i < 500 * times; ++i)
        addReminder(Date(2040, 1 + i % 12, 1, 9, 0, 0), "pay " + std::to_string(i), "rent", HIGH, c.rList);
    return c;
}

inline bool saveContents(const QString& path, const BudgetDocument::Contents& c)
{
    return BudgetDocument::saveFile(path, {c.iList, c.dList, c.eList, c.sList, c.itList, c.rList, nullptr}, {},
                                    nullptr);
}

#endif
