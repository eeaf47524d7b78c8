// MainBudget: cut, copy and paste of entries of every kind.
#include "main_budget.h"

#include <QMutexLocker>
#include <QTableWidget>

#include <optional>
#include <utility>

#include "app_clock.h"
#include "entry_access.h"
#include "entry_fields.h"
#include "inventory_dock.h"
#include "reminders_dock.h"
#include "savings_dock.h"

// The entry clipboard behind Cut, Copy and Paste: one record per entry kind,
// never the system clipboard. Copy and cut capture the entry on the row
// picked in the table clicked last; a cut then takes it out of its list; paste
// appends a new entry of the focused kind built from its record. None of
// them asks anything or goes through the undo stack. A pasted entry is a new
// one, with an identity of its own; a cut entry is gone for the commands that
// knew it.

namespace {

// The amount pair of a record: the floating-point amount, or the whole
// number when the entry held one.
template <typename Entry>
void captureAmounts(const Entry& entry, double& amount, long& lAmount)
{
    const HeldAmounts held = heldAmounts(entry);
    amount = held.amount;
    lAmount = held.lAmount;
}

void captureToday(int& year, int& month, int& day)
{
    const QDate today = AppClock::today();
    year = today.year();
    month = today.month();
    day = today.day();
}

// A record holds its amount in one field and 0 in the other; the new entry
// takes the amount form of that value.
template <typename WholeOp, typename FloatOp, typename... Fields>
void addInRecordedForm(const std::string& name, double amount, long lAmount, WholeOp wholeOp,
                       FloatOp floatOp, Fields&&... fields)
{
    const double value = amount + static_cast<double>(lAmount);
    if (takesWholeForm(value))
        wholeOp(name, static_cast<long>(value), std::forward<Fields>(fields)...);
    else
        floatOp(name, value, std::forward<Fields>(fields)...);
}

// A budget kind aimed at: the entry with the row's code is captured, if any
// carries it, and a cut takes it out.
template <typename List, typename Capture, typename DeleteOp>
void clipByCode(int code, List& list, Capture capture, bool cut, DeleteOp deleteOp)
{
    const auto entry = lastWithCode(list, code);
    if (!entry)
        return;
    capture(*entry);
    if (cut)
        deleteOp(list, code);
}

// A page kind aimed at: the entry the row shows is captured and a cut takes
// it out; false when the row shows none.
template <typename List, typename Capture, typename DeleteOp>
bool clipByRow(int row, List& list, Capture capture, bool cut, DeleteOp deleteOp)
{
    const auto entry = entryAtRow(list, row);
    if (!entry)
        return false;
    capture(*entry);
    if (cut)
        deleteOp(list, entry->getIDCode());
    return true;
}

} // namespace

void MainBudget::copyEntry()
{
    clipEntries(false);
}

void MainBudget::cutEntry()
{
    clipEntries(true);
}

// Every kind is tried; tableFocus holds one word, so at most one acts.
void MainBudget::clipEntries(bool cut)
{
    const std::size_t before = entryCount();
    entryType = tableFocus;
    clipIncome(cut);
    clipDebt(cut);
    clipExpense(cut);
    clipSavings(cut);
    clipItem(cut);
    clipReminder(cut);
    if (cut)
        dropLostCommands();
    if (entryCount() != before)
        noteBudgetChanged();
}

void MainBudget::pasteEntry()
{
    const std::size_t before = entryCount();
    pasteIncome();
    pasteDebt();
    pasteExpense();
    pasteSavings();
    pasteItem();
    pasteReminder();
    identifyNewEntries();
    if (entryCount() != before)
        noteBudgetChanged();
}

std::size_t MainBudget::entryCount()
{
    QMutexLocker locker(&listLock);
    return iList.size() + dList.size() + eList.size() + sList.size() + itList.size() + rList.size();
}

// ---- Income, debt and expenses ----
// A captured budget entry is dated the day of the capture. A cut refills the
// kind's table and totals even when no entry carried the row's code.

void MainBudget::clipIncome(bool cut)
{
    QTableWidget* table = selectedBudgetFrame ? selectedBudgetFrame->incomeTable_2 : nullptr;
    if (!aimedAt(table, "income"))
        return;
    incomeEntryLocalIDCode = budgetRowCode(table);
    clipByCode(incomeEntryLocalIDCode, iList, [this](const Income& e) {
        cIncomeEntryName = e.getName();
        captureToday(incomeEntryYear, incomeEntryMonth, incomeEntryDay);
        incomeEntryNature = e.getNature();
        captureAmounts(e, dIncomeEntryAmount, lIncomeEntryAmount);
        incomeEntryTax = e.getTax();
        cIncomeEntryAdditionalInfo = e.getAdditionalInfo();
        incomeEntryHeld = true;
    }, cut, deleteIncome);
    if (cut)
        refreshBudgetPage(IncomeTotals, false, QDate());
}

void MainBudget::clipDebt(bool cut)
{
    QTableWidget* table = selectedBudgetFrame ? selectedBudgetFrame->debtTable_2 : nullptr;
    if (!aimedAt(table, "debt"))
        return;
    debtEntryLocalIDCode = budgetRowCode(table);
    clipByCode(debtEntryLocalIDCode, dList, [this](const Debt& e) {
        cDebtEntryName = e.getName();
        captureToday(debtEntryYear, debtEntryMonth, debtEntryDay);
        debtEntryPLevel = e.getPriorityLevel();
        captureAmounts(e, dDebtEntryAmount, lDebtEntryAmount);
        debtEntryAPR = e.getAPR();
        cDebtEntryAdditionalInfo = e.getAdditionalInfo();
        debtEntryNumberOfMonths = e.getNumberOfMonths();
        debtEntryHeld = true;
    }, cut, deleteDebt);
    if (cut)
        refreshBudgetPage(DebtTotals, false, QDate());
}

void MainBudget::clipExpense(bool cut)
{
    QTableWidget* table = selectedBudgetFrame ? selectedBudgetFrame->expensesTable_2 : nullptr;
    if (!aimedAt(table, "expenses"))
        return;
    expensesEntryLocalIDCode = budgetRowCode(table);
    clipByCode(expensesEntryLocalIDCode, eList, [this](const Expense& e) {
        cExpensesEntryName = e.getName();
        captureToday(expensesEntryYear, expensesEntryMonth, expensesEntryDay);
        expensesEntryPLevel = e.getPriorityLevel();
        captureAmounts(e, dExpensesEntryAmount, lExpensesEntryAmount);
        expensesEntryPenalty = e.getPenalty();
        cExpensesEntryAdditionalInfo = e.getAdditionalInfo();
        expensesEntryHeld = true;
    }, cut, deleteExpense);
    if (cut)
        refreshBudgetPage(ExpenseTotals, false, QDate());
}

// A pasted budget entry goes on its own date's month page (a tab is made for
// it when that month has none) and counts in that month's totals.

void MainBudget::pasteIncome()
{
    if (!incomeEntryHeld || tableFocus != "income" || entryType != tableFocus)
        return;
    const Date date(incomeEntryYear, incomeEntryMonth, incomeEntryDay, 0, 0, 0);
    addInRecordedForm(cIncomeEntryName, dIncomeEntryAmount, lIncomeEntryAmount, addLIncome,
                      addIncome, false, 0.0f, date, incomeEntryNature, incomeEntryTax,
                      cIncomeEntryAdditionalInfo, mainBudgetTab.currentIndex(), iList);
    refreshBudgetPage(IncomeTotals, true, calendarDate(date), true);
}

void MainBudget::pasteDebt()
{
    if (!debtEntryHeld || tableFocus != "debt" || entryType != tableFocus)
        return;
    const Date date(debtEntryYear, debtEntryMonth, debtEntryDay, 0, 0, 0);
    addInRecordedForm(cDebtEntryName, dDebtEntryAmount, lDebtEntryAmount, addLDebt, addDebt, true,
                      debtEntryAPR, debtEntryPLevel, date, cDebtEntryAdditionalInfo,
                      debtEntryNumberOfMonths, mainBudgetTab.currentIndex(), dList);
    refreshBudgetPage(DebtTotals, true, calendarDate(date), true);
}

void MainBudget::pasteExpense()
{
    if (!expensesEntryHeld || tableFocus != "expenses" || entryType != tableFocus)
        return;
    const Date date(expensesEntryYear, expensesEntryMonth, expensesEntryDay, 0, 0, 0);
    addInRecordedForm(cExpensesEntryName, dExpensesEntryAmount, lExpensesEntryAmount, addLExpense,
                      addExpense, expensesEntryPLevel, expensesEntryPenalty, date,
                      cExpensesEntryAdditionalInfo, mainBudgetTab.currentIndex(), eList);
    refreshBudgetPage(ExpenseTotals, true, calendarDate(date), true);
}

// ---- Savings, items and reminders ----
// These take the entry the picked row shows; sList and rList are read and
// changed under the list lock, which is released before any widget is
// written.

void MainBudget::clipSavings(bool cut)
{
    QTableWidget* table = sd->savingsTable;
    if (!aimedAt(table, "savings"))
        return;
    bool clipped = false;
    {
        QMutexLocker locker(&listLock);
        clipped = clipByRow(table->currentRow(), sList, [this](const Savings& e) {
            cSavingsEntryName = e.getName();
            savingsEntryNature = e.getNature();
            captureAmounts(e, dSavingsEntryAmount, lSavingsEntryAmount);
            savingsEntryAPR = e.getAPR();
            savingsEntryYear = e.getDate().getYear();
            savingsEntryMonth = e.getDate().getMonth();
            savingsEntryDay = e.getDate().getDay();
            cSavingsEntryDescription = e.getDescription();
            savingsEntryHeld = true;
        }, cut, deleteSavings);
    }
    if (clipped && cut)
        refreshSavingsPage();
}

void MainBudget::clipItem(bool cut)
{
    QTableWidget* table = id->inventoryTable;
    if (!aimedAt(table, "items"))
        return;
    const bool clipped = clipByRow(table->currentRow(), itList, [this](const Items& e) {
        cItemEntryName = e.getName();
        cItemEntryItemID = e.getItemID();
        itemEntryNumber = e.getNumber();
        itemEntryPrice = e.getPrice();
        itemEntryHeld = true;
    }, cut, deleteItem);
    if (clipped && cut)
        populateInventoryTable(itList);
}

// A cut reminder's day leaves the four calendars at its row.
void MainBudget::clipReminder(bool cut)
{
    QTableWidget* table = rd->remindersTable;
    if (!aimedAt(table, "reminders"))
        return;
    const int row = table->currentRow();
    bool clipped = false;
    {
        QMutexLocker locker(&listLock);
        clipped = clipByRow(row, rList, [this](const Reminder& e) {
            const Date due = e.getDueDate();
            cRemindersEntrySubject = e.getSubject();
            remindersEntryYear = due.getYear();
            remindersEntryMonth = due.getMonth();
            remindersEntryDay = due.getDay();
            remindersEntryHour = due.getHour();
            remindersEntryMinute = due.getMinute();
            remindersEntrySecond = due.getSecond();
            cRemidersEntryMessage = e.getMessage();
            remindersEntryHeld = true;
        }, cut, deleteReminder);
    }
    if (!clipped || !cut)
        return;
    refreshReminderPage();
    eraseReminderDay(row);
}

// An entry goes back into an empty table too, or one with no row picked:
// the kind's table only has to be the one clicked last. An item or a
// reminder is pasted whatever kind was copied last.

void MainBudget::pasteSavings()
{
    if (!savingsEntryHeld || tableFocus != "savings" || entryType != tableFocus)
        return;
    {
        QMutexLocker locker(&listLock);
        addInRecordedForm(cSavingsEntryName, dSavingsEntryAmount, lSavingsEntryAmount, addLSavings,
                          addSavings, savingsEntryAPR, savingsEntryNature,
                          Date(savingsEntryYear, savingsEntryMonth, savingsEntryDay, 0, 0, 0),
                          cSavingsEntryDescription, sList);
    }
    refreshSavingsPage();
}

void MainBudget::pasteItem()
{
    if (!itemEntryHeld || tableFocus != "items")
        return;
    addItem(cItemEntryName, itemEntryPrice, itemEntryNumber, cItemEntryItemID, itList);
    populateInventoryTable(itList);
}

// The day is marked on the four calendars before the reminder joins the
// list, at the end of both.
void MainBudget::pasteReminder()
{
    if (!remindersEntryHeld || tableFocus != "reminders")
        return;
    const Date due(remindersEntryYear, remindersEntryMonth, remindersEntryDay, remindersEntryHour,
                   remindersEntryMinute, remindersEntrySecond);
    appendReminderDay(due);
    {
        QMutexLocker locker(&listLock);
        addReminder(due, cRemindersEntrySubject, cRemidersEntryMessage, HIGH, rList);
    }
    refreshReminderPage();
}
