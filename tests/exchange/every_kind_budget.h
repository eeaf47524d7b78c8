/*
 * Builds one sample budget that holds entries of every kind. Amounts are added through both the
 * plain and the L-named adders, and texts carry commas, quotes, line breaks and several scripts.
 * The three incomes, two debts, two expenses, two savings, one item and two reminders make twelve
 * entries.
 */
#ifndef EVERY_KIND_BUDGET_H
#define EVERY_KIND_BUDGET_H

#include "budget_document.h"

namespace samples {

// Every kind, both amount forms, and texts in several scripts with commas,
// quotes and line breaks.
inline BudgetDocument::Contents everyKind()
{
    BudgetDocument::Contents c;
    addIncome("Salary, March", 2500.5, false, 0.0f, Date(2026, 3, 25, 0, 0, 0), SALARY, 20.0f,
              "said \"thanks\"", 0, c.iList);
    addLIncome("Премия", 2000000, false, 0.0f, Date(2026, 3, 1, 0, 0, 0), DIVIDEND, 0.0f, "", 0, c.iList);
    // Dated on the last day of 2025, this is the one income that a 2025 export keeps.
    addIncome("株式の売却", 10.7, false, 0.0f, Date(2025, 12, 31, 0, 0, 0), STOCK_SALE, 0.0f, "line one\nline two",
              0, c.iList);
    addDebt("Car \"loan\"", 12000, true, 4.5f, MEDIUM, Date(2026, 4, 2, 0, 0, 0), "بنك, فرع", 48, 0, c.dList);
    addLDebt("Mortgage", 3000000, true, 3.25f, HIGH, Date(2026, 4, 1, 0, 0, 0), "", 360, 0, c.dList);
    // A CR LF inside a note, beside the LF of the income above, so that both forms of line break
    // must survive inside a quoted field.
    addExpense("Food 🍎", 310.25, LOW, 0.0f, Date(2026, 3, 9, 0, 0, 0), "weekly\r\nshop", 0, c.eList);
    addExpense("Gas, electricity", 95, NONE, 12.5, Date(2026, 3, 15, 0, 0, 0), "", 0, c.eList);
    addSavings("Ελληνική τράπεζα", 1500.75, 1.5f, BANK, Date(2024, 1, 10, 0, 0, 0), "rainy, \"days\"", c.sList);
    addLSavings("Shares", 1200000, 0.0f, STOCK, Date(2025, 6, 1, 0, 0, 0), "", c.sList);
    addItem("Chair, oak", 49.99, 4, "ID \"7\"", c.itList);
    // This is the only entry with a time of day, so the reminder's date column has to keep the
    // seconds.
    addReminder(Date(2026, 5, 1, 9, 30, 5), "Pay rent", "Before noon,\nplease", MEDIUM, c.rList);
    addReminder(Date(2026, 5, 2, 0, 0, 0), "日本語", "", LOW, c.rList);
    return c;
}

} // namespace samples

#endif
