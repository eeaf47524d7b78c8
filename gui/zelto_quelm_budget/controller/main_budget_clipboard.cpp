// MainBudget: cut, copy and paste of entries of every kind.
#include "main_budget.h"

#include <QMutexLocker>
#include <QStatusBar>
#include <QTableWidget>

#include <optional>
#include <utility>

#include "app_clock.h"
#include "commands.h"
#include "entry_access.h"
#include "entry_fields.h"
#include "inventory_dock.h"
#include "reminders_dock.h"
#include "savings_dock.h"
#include "text_conversion.h"

// The entry clipboard behind Cut, Copy and Paste: one record per entry kind,
// never the system clipboard. Copy and cut capture the entry on the row
// picked in the table clicked last; a cut then deletes it and a paste adds a
// new entry of the focused kind built from its record, both as steps on the
// undo stack (through the same command bodies as Delete and Add), so Undo
// takes back the very paste or cut and Redo does it again. None of them asks
// anything.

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
// takes the amount form of that value, and an add command takes the form
// from a whole number other than 0.
HeldAmounts pastedAmounts(double amount, long lAmount)
{
    const double value = amount + static_cast<double>(lAmount);
    if (takesWholeForm(value))
        return {value, static_cast<long>(value)};
    return {value, 0};
}

template <typename Command>
void pushAs(QUndoStack& stack, Command* command, EntryVerb verb)
{
    command->nameAs(verb);
    stack.push(command);
}

// The entry aimed at (by the row's code, or the row), captured into its
// record; none when the row names none.
template <typename Entry, typename Capture>
std::optional<Entry> captured(std::optional<Entry> entry, Capture capture)
{
    if (entry)
        capture(*entry);
    return entry;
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
    entryType = tableFocus;
    clipIncome(cut);
    clipDebt(cut);
    clipExpense(cut);
    clipSavings(cut);
    clipItem(cut);
    clipReminder(cut);
}

void MainBudget::pasteEntry()
{
    pasteIncome();
    pasteDebt();
    pasteExpense();
    pasteSavings();
    pasteItem();
    pasteReminder();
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
    const auto entry = captured(lastWithCode(iList, incomeEntryLocalIDCode), [this](const Income& e) {
        cIncomeEntryName = e.getName();
        captureToday(incomeEntryYear, incomeEntryMonth, incomeEntryDay);
        incomeEntryNature = e.getNature();
        captureAmounts(e, dIncomeEntryAmount, lIncomeEntryAmount);
        incomeEntryTax = e.getTax();
        cIncomeEntryAdditionalInfo = e.getAdditionalInfo();
        incomeEntryHeld = true;
    });
    if (!cut)
        return;
    if (entry)
        undoStack.push(deletionOf(this, *entry, mainBudgetTab.currentIndex(), EntryVerb::Cut));
    else
        refreshBudgetPage(IncomeTotals, false, QDate());
}

void MainBudget::clipDebt(bool cut)
{
    QTableWidget* table = selectedBudgetFrame ? selectedBudgetFrame->debtTable_2 : nullptr;
    if (!aimedAt(table, "debt"))
        return;
    debtEntryLocalIDCode = budgetRowCode(table);
    const auto entry = captured(lastWithCode(dList, debtEntryLocalIDCode), [this](const Debt& e) {
        cDebtEntryName = e.getName();
        captureToday(debtEntryYear, debtEntryMonth, debtEntryDay);
        debtEntryPLevel = e.getPriorityLevel();
        captureAmounts(e, dDebtEntryAmount, lDebtEntryAmount);
        debtEntryAPR = e.getAPR();
        cDebtEntryAdditionalInfo = e.getAdditionalInfo();
        debtEntryNumberOfMonths = e.getNumberOfMonths();
        debtEntryHeld = true;
    });
    if (!cut)
        return;
    if (entry)
        undoStack.push(deletionOf(this, *entry, mainBudgetTab.currentIndex(), EntryVerb::Cut));
    else
        refreshBudgetPage(DebtTotals, false, QDate());
}

void MainBudget::clipExpense(bool cut)
{
    QTableWidget* table = selectedBudgetFrame ? selectedBudgetFrame->expensesTable_2 : nullptr;
    if (!aimedAt(table, "expenses"))
        return;
    expensesEntryLocalIDCode = budgetRowCode(table);
    const auto entry = captured(lastWithCode(eList, expensesEntryLocalIDCode), [this](const Expense& e) {
        cExpensesEntryName = e.getName();
        captureToday(expensesEntryYear, expensesEntryMonth, expensesEntryDay);
        expensesEntryPLevel = e.getPriorityLevel();
        captureAmounts(e, dExpensesEntryAmount, lExpensesEntryAmount);
        expensesEntryPenalty = e.getPenalty();
        cExpensesEntryAdditionalInfo = e.getAdditionalInfo();
        expensesEntryHeld = true;
    });
    if (!cut)
        return;
    if (entry)
        undoStack.push(deletionOf(this, *entry, mainBudgetTab.currentIndex(), EntryVerb::Cut));
    else
        refreshBudgetPage(ExpenseTotals, false, QDate());
}

// A pasted budget entry goes on its own date's month page (a tab is made for
// it when that month has none, as for an added one) and counts in that
// month's totals.

void MainBudget::pasteIncome()
{
    if (!incomeEntryHeld || tableFocus != "income" || entryType != tableFocus)
        return;
    const Date date(incomeEntryYear, incomeEntryMonth, incomeEntryDay, 0, 0, 0);
    if (refuseNewMonth(nullptr, date))
        return;
    if (!tabTitleExists(calendarDate(date)))
        insertBudgetTab(calendarDate(date));
    const HeldAmounts amounts = pastedAmounts(dIncomeEntryAmount, lIncomeEntryAmount);
    pushAs(undoStack,
           new AddIncomeCommand(this, cIncomeEntryName, amounts.amount, amounts.lAmount, false,
                                0.0f, date, incomeEntryNature, incomeEntryTax,
                                cIncomeEntryAdditionalInfo, mainBudgetTab.currentIndex(),
                                static_cast<int>(iList.size())),
           EntryVerb::Paste);
    showPasted(IncomeTotals, date, cIncomeEntryName);
}

void MainBudget::pasteDebt()
{
    if (!debtEntryHeld || tableFocus != "debt" || entryType != tableFocus)
        return;
    const Date date(debtEntryYear, debtEntryMonth, debtEntryDay, 0, 0, 0);
    if (refuseNewMonth(nullptr, date))
        return;
    if (!tabTitleExists(calendarDate(date)))
        insertBudgetTab(calendarDate(date));
    const HeldAmounts amounts = pastedAmounts(dDebtEntryAmount, lDebtEntryAmount);
    pushAs(undoStack,
           new AddDebtCommand(this, cDebtEntryName, amounts.amount, amounts.lAmount, true,
                              debtEntryAPR, debtEntryPLevel, date, cDebtEntryAdditionalInfo,
                              debtEntryNumberOfMonths, mainBudgetTab.currentIndex(),
                              static_cast<int>(dList.size())),
           EntryVerb::Paste);
    showPasted(DebtTotals, date, cDebtEntryName);
}

void MainBudget::pasteExpense()
{
    if (!expensesEntryHeld || tableFocus != "expenses" || entryType != tableFocus)
        return;
    const Date date(expensesEntryYear, expensesEntryMonth, expensesEntryDay, 0, 0, 0);
    if (refuseNewMonth(nullptr, date))
        return;
    if (!tabTitleExists(calendarDate(date)))
        insertBudgetTab(calendarDate(date));
    const HeldAmounts amounts = pastedAmounts(dExpensesEntryAmount, lExpensesEntryAmount);
    pushAs(undoStack,
           new AddExpenseCommand(this, cExpensesEntryName, amounts.amount, amounts.lAmount,
                                 expensesEntryPLevel, expensesEntryPenalty, date,
                                 cExpensesEntryAdditionalInfo, mainBudgetTab.currentIndex(),
                                 static_cast<int>(eList.size())),
           EntryVerb::Paste);
    showPasted(ExpenseTotals, date, cExpensesEntryName);
}

// The month the entry went to is shown, its row picked, and the status bar
// says where it went: a paste dated today may land far from the page shown.
void MainBudget::showPasted(TotalsKind kind, const Date& date, const std::string& name)
{
    const int tab = tabOfMonth(date);
    if (tab >= 0 && tab != mainBudgetTab.currentIndex())
        mainBudgetTab.setCurrentIndex(tab);
    if (!selectedBudgetFrame)
        return;
    QTableWidget* table = kind == IncomeTotals ? selectedBudgetFrame->incomeTable_2
                          : kind == DebtTotals ? selectedBudgetFrame->debtTable_2
                                               : selectedBudgetFrame->expensesTable_2;
    const std::size_t count = kind == IncomeTotals ? iList.size() : kind == DebtTotals ? dList.size() : eList.size();
    pickRow(table, budgetRowOf(kind, static_cast<int>(count)));
    statusBar()->showMessage(tr("Pasted \"%1\" into %2").arg(fromModelText(name), getTabBarDate(calendarDate(date))));
}

// ---- Savings, items and reminders ----
// These take the entry the picked row shows; sList and rList are read under
// the list lock, which is let go before a command is pushed (its bodies take
// it themselves).

void MainBudget::clipSavings(bool cut)
{
    QTableWidget* table = sd->savingsTable;
    if (!aimedAt(table, "savings"))
        return;
    std::optional<Savings> entry;
    {
        QMutexLocker locker(&listLock);
        entry = captured(entryAtRow(sList, table->currentRow()), [this](const Savings& e) {
            cSavingsEntryName = e.getName();
            savingsEntryNature = e.getNature();
            captureAmounts(e, dSavingsEntryAmount, lSavingsEntryAmount);
            savingsEntryAPR = e.getAPR();
            savingsEntryYear = e.getDate().getYear();
            savingsEntryMonth = e.getDate().getMonth();
            savingsEntryDay = e.getDate().getDay();
            cSavingsEntryDescription = e.getDescription();
            savingsEntryHeld = true;
        });
    }
    if (entry && cut)
        undoStack.push(deletionOf(this, *entry, 0, EntryVerb::Cut));
}

void MainBudget::clipItem(bool cut)
{
    QTableWidget* table = id->inventoryTable;
    if (!aimedAt(table, "items"))
        return;
    const auto entry = captured(entryAtRow(itList, table->currentRow()), [this](const Items& e) {
        cItemEntryName = e.getName();
        cItemEntryItemID = e.getItemID();
        itemEntryNumber = e.getNumber();
        itemEntryPrice = e.getPrice();
        itemEntryHeld = true;
    });
    if (entry && cut)
        undoStack.push(deletionOf(this, *entry, 0, EntryVerb::Cut));
}

// A cut reminder's day leaves the four calendars with it (the command's
// body sees to that).
void MainBudget::clipReminder(bool cut)
{
    QTableWidget* table = rd->remindersTable;
    if (!aimedAt(table, "reminders"))
        return;
    std::optional<Reminder> entry;
    {
        QMutexLocker locker(&listLock);
        entry = captured(entryAtRow(rList, table->currentRow()), [this](const Reminder& e) {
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
        });
    }
    if (entry && cut)
        undoStack.push(deletionOf(this, *entry, 0, EntryVerb::Cut));
}

// An entry goes back into an empty table too, or one with no row picked:
// the kind's table only has to be the one clicked last. An item or a
// reminder is pasted whatever kind was copied last.

void MainBudget::pasteSavings()
{
    if (!savingsEntryHeld || tableFocus != "savings" || entryType != tableFocus)
        return;
    const HeldAmounts amounts = pastedAmounts(dSavingsEntryAmount, lSavingsEntryAmount);
    pushAs(undoStack,
           new AddSavingsCommand(this, cSavingsEntryName, amounts.amount, amounts.lAmount,
                                 savingsEntryAPR, savingsEntryNature,
                                 Date(savingsEntryYear, savingsEntryMonth, savingsEntryDay, 0, 0, 0),
                                 cSavingsEntryDescription,
                                 lockedSize(sList, listLock)),
           EntryVerb::Paste);
}

void MainBudget::pasteItem()
{
    if (!itemEntryHeld || tableFocus != "items")
        return;
    pushAs(undoStack,
           new AddItemCommand(this, cItemEntryName, itemEntryPrice, itemEntryNumber,
                              cItemEntryItemID, static_cast<int>(itList.size())),
           EntryVerb::Paste);
}

// The command's body marks the day on the four calendars as the reminder
// joins the list, at the end of both.
void MainBudget::pasteReminder()
{
    if (!remindersEntryHeld || tableFocus != "reminders")
        return;
    const Date due(remindersEntryYear, remindersEntryMonth, remindersEntryDay, remindersEntryHour,
                   remindersEntryMinute, remindersEntrySecond);
    pushAs(undoStack,
           new AddReminderCommand(this, due, cRemindersEntrySubject, cRemidersEntryMessage, HIGH,
                                  lockedSize(rList, listLock)),
           EntryVerb::Paste);
}
