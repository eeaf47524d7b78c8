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

// Runs keep on the entry the picked row names, if it names one, and gives
// the entry back.
template <typename Entry, typename Keep>
std::optional<Entry> keptInRecord(std::optional<Entry> entry, Keep keep)
{
    if (entry)
        keep(*entry);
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

// ---- Income, debt and expenses ----
// One road for the three kinds; each keeps its own record in the window's
// members (clipPlace, keepRecord, recordAddition). A captured budget entry
// is dated the day of the capture. A cut refills the kind's table and
// totals even when no entry carried the row's code.

template <>
MainBudget::ClipPlace MainBudget::clipPlace<Income>()
{
    return {selectedBudgetFrame ? selectedBudgetFrame->incomeTable_2 : nullptr, "income", IncomeTotals,
            incomeEntryLocalIDCode, incomeEntryHeld, incomeEntryYear, incomeEntryMonth, incomeEntryDay,
            cIncomeEntryName};
}

template <>
MainBudget::ClipPlace MainBudget::clipPlace<Debt>()
{
    return {selectedBudgetFrame ? selectedBudgetFrame->debtTable_2 : nullptr, "debt", DebtTotals,
            debtEntryLocalIDCode, debtEntryHeld, debtEntryYear, debtEntryMonth, debtEntryDay, cDebtEntryName};
}

template <>
MainBudget::ClipPlace MainBudget::clipPlace<Expense>()
{
    return {selectedBudgetFrame ? selectedBudgetFrame->expensesTable_2 : nullptr, "expenses", ExpenseTotals,
            expensesEntryLocalIDCode, expensesEntryHeld, expensesEntryYear, expensesEntryMonth, expensesEntryDay,
            cExpensesEntryName};
}

template <>
void MainBudget::keepRecord(const Income& e)
{
    incomeEntryNature = e.getNature();
    captureAmounts(e, dIncomeEntryAmount, lIncomeEntryAmount);
    incomeEntryTax = e.getTax();
    cIncomeEntryAdditionalInfo = e.getAdditionalInfo();
}

template <>
void MainBudget::keepRecord(const Debt& e)
{
    debtEntryPLevel = e.getPriorityLevel();
    captureAmounts(e, dDebtEntryAmount, lDebtEntryAmount);
    debtEntryAPR = e.getAPR();
    cDebtEntryAdditionalInfo = e.getAdditionalInfo();
    debtEntryNumberOfMonths = e.getNumberOfMonths();
}

template <>
void MainBudget::keepRecord(const Expense& e)
{
    expensesEntryPLevel = e.getPriorityLevel();
    captureAmounts(e, dExpensesEntryAmount, lExpensesEntryAmount);
    expensesEntryPenalty = e.getPenalty();
    cExpensesEntryAdditionalInfo = e.getAdditionalInfo();
}

template <>
QUndoCommand* MainBudget::recordAddition<Income>(const Date& date)
{
    const HeldAmounts amounts = pastedAmounts(dIncomeEntryAmount, lIncomeEntryAmount);
    return new AddIncomeCommand(this, cIncomeEntryName, amounts.amount, amounts.lAmount, false, 0.0f, date,
                                incomeEntryNature, incomeEntryTax, cIncomeEntryAdditionalInfo,
                                mainBudgetTab.currentIndex(), static_cast<int>(iList.size()));
}

template <>
QUndoCommand* MainBudget::recordAddition<Debt>(const Date& date)
{
    const HeldAmounts amounts = pastedAmounts(dDebtEntryAmount, lDebtEntryAmount);
    return new AddDebtCommand(this, cDebtEntryName, amounts.amount, amounts.lAmount, true, debtEntryAPR,
                              debtEntryPLevel, date, cDebtEntryAdditionalInfo, debtEntryNumberOfMonths,
                              mainBudgetTab.currentIndex(), static_cast<int>(dList.size()));
}

template <>
QUndoCommand* MainBudget::recordAddition<Expense>(const Date& date)
{
    const HeldAmounts amounts = pastedAmounts(dExpensesEntryAmount, lExpensesEntryAmount);
    return new AddExpenseCommand(this, cExpensesEntryName, amounts.amount, amounts.lAmount, expensesEntryPLevel,
                                 expensesEntryPenalty, date, cExpensesEntryAdditionalInfo,
                                 mainBudgetTab.currentIndex(), static_cast<int>(eList.size()));
}

template <typename Entry>
void MainBudget::clipBudgetEntry(bool cut)
{
    const ClipPlace place = clipPlace<Entry>();
    if (!rowPickedInFocus(place.table, place.word))
        return;
    place.code = budgetRowCode(place.table);
    const std::optional<Entry> entry = lastWithCode(budget.entries<Entry>(), place.code);
    if (entry) {
        place.name = entry->getName();
        captureToday(place.year, place.month, place.day);
        keepRecord(*entry);
        place.held = true;
    }
    if (!cut)
        return;
    if (entry)
        undoStack.push(deletionOf(this, *entry, mainBudgetTab.currentIndex(), EntryVerb::Cut));
    else
        refreshBudgetPage(place.totals, false, QDate());
}

// A pasted budget entry goes on its own date's month page (a tab is made for
// it when that month has none, as for an added one) and counts in that
// month's totals.
template <typename Entry>
void MainBudget::pasteBudgetEntry()
{
    const ClipPlace place = clipPlace<Entry>();
    if (!place.held || tableFocus != place.word || entryType != tableFocus)
        return;
    const Date date(place.year, place.month, place.day, 0, 0, 0);
    if (refuseNewMonth(nullptr, date))
        return;
    if (!tabTitleExists(calendarDate(date)))
        insertBudgetTab(calendarDate(date));
    auto* addition = static_cast<EntryCommandOf<Entry, EntryVerb::Add>*>(recordAddition<Entry>(date));
    pushAs(undoStack, addition, EntryVerb::Paste);
    showPasted(place.totals, date, place.name);
}

// Every kind is tried; tableFocus holds one word, so at most one acts.
void MainBudget::clipEntries(bool cut)
{
    entryType = tableFocus;
    clipBudgetEntry<Income>(cut);
    clipBudgetEntry<Debt>(cut);
    clipBudgetEntry<Expense>(cut);
    clipSavings(cut);
    clipItem(cut);
    clipReminder(cut);
}

void MainBudget::pasteEntry()
{
    pasteBudgetEntry<Income>();
    pasteBudgetEntry<Debt>();
    pasteBudgetEntry<Expense>();
    pasteSavings();
    pasteItem();
    pasteReminder();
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
    if (!rowPickedInFocus(table, "savings"))
        return;
    std::optional<Savings> entry;
    {
        QMutexLocker locker(&listLock);
        entry = keptInRecord(entryAtRow(sList, table->currentRow()), [this](const Savings& e) {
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
    if (!rowPickedInFocus(table, "items"))
        return;
    const auto entry = keptInRecord(entryAtRow(itList, table->currentRow()), [this](const Items& e) {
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
    if (!rowPickedInFocus(table, "reminders"))
        return;
    std::optional<Reminder> entry;
    {
        QMutexLocker locker(&listLock);
        entry = keptInRecord(entryAtRow(rList, table->currentRow()), [this](const Reminder& e) {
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
