// MainBudget: the undo bodies and edit dialogs of income, debts and expenses.
#include "main_budget.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>

#include <optional>
#include <utility>

#include "debt_dialog.h"
#include "edited_debt_dialog.h"
#include "edited_expenses_dialog.h"
#include "edited_income_dialog.h"
#include "dialog_protocol.h"
#include "entry_access.h"
#include "entry_fields.h"
#include "expenses_dialog.h"
#include "income_dialog.h"
#include "local_format.h"
#include "month_key.h"
#include "number_field.h"
#include "text_box.h"
#include "text_conversion.h"

namespace {

// ---- The edit dialogs ----

// What the fields every edit dialog shares give back.
struct EditedFields
{
    // The name and additional info hold what editedText and editedPlainText return, with the
    // original entry's value passed to them as both reference and fallback.
    std::string name;
    std::string additionalInfo;
    QDate calendar;
    // True when the date field was left as fillCommonFields filled it; confirmBudgetEdit then
    // keeps the original Date itself instead of converting calendar through modelDate.
    bool dateKept = false;
    // Read against the original's amount text; editedWhole later chooses whether the L edit
    // function or the plain one receives it.
    EditedAmount amount;
};

// Fills what every edit dialog shows of an entry; readCommonFields below
// reads the same fields back.
template <typename Dialog, typename Entry>
void fillCommonFields(Dialog* dialog, QDateEdit* dateEdit, const Entry& entry, const Date& date)
{
    // The amount is shown as amountFieldText gives it, the same text readCommonFields later hands
    // readEditedAmount as its reference for this entry.
    fillText(dialog->nameLineEdit, entry.getName());
    fillDate(dateEdit, date);
    fillNumberField(dialog->amountLineEdit, amountFieldText(entry));
    dialog->additionalInfoTextEdit->setPlainText(fromModelText(entry.getAdditionalInfo()));
}

// Reads back the fields fillCommonFields filled, so it must be given the same dialog and date edit
// that filled them.
template <typename Dialog, typename Entry>
EditedFields readCommonFields(Dialog* dialog, QDateEdit* dateEdit, const Entry& original)
{
    EditedFields fields;
    fields.name = editedText(dialog->nameLineEdit->text(), original.getName(), original.getName());
    fields.additionalInfo = editedPlainText(typedText(dialog->additionalInfoTextEdit),
                                            original.getAdditionalInfo(),
                                            original.getAdditionalInfo());
    // Taken even when dateKept is true, because confirmBudgetEdit passes this calendar date to
    // ensureMonthTab when the month changes.
    fields.calendar = dateEdit->date();
    fields.dateKept = dateLeftAsFilled(dateEdit);
    fields.amount = readEditedAmount(dialog->amountLineEdit, amountFieldText(original));
    return fields;
}

} // namespace

// ---- Undo and redo bodies ----
// Each is one door of the budget, finding its entry by the copy's identity
// (see commands.h), and notes the code the step left (IDFor...OnStack); the
// window follows what the budget says changed. An undone add and a redone
// delete first copy the entry, as it is then, into the command's copy.

namespace {

// Takes the entry with the copy's identity out of the budget and overwrites the command's copy
// with it, so a later put-back restores the entry as it was when taken; if the budget holds no
// such entry, the copy stays as it was.
template <typename Entry>
void takeInto(BudgetModel& budget, Entry* e)
{
    if (std::optional<Entry> taken = budget.take<Entry>(e->getIdentity()))
        *e = std::move(*taken);
}

} // namespace

// IDFor...OnStack: the code of the entry added last through the stack, as
// the add's redo and undo leave it.
void MainBudget::reAddIncome(Income* e) { IDForIncomeOnStack = budget.add(*e); }
void MainBudget::reAddExpense(Expense* e) { IDForExpenseOnStack = budget.add(*e); }
void MainBudget::reAddDebt(Debt* e) { IDForDebtOnStack = budget.add(*e); }
void MainBudget::reAddSavings(Savings* e) { IDForSavingsOnStack = budget.add(*e); }
void MainBudget::reAddItem(Items* e) { IDForItemOnStack = budget.add(*e); }
void MainBudget::reAddReminder(Reminder* e) { IDForReminderOnStack = budget.add(*e); }

// After the take, the stack code becomes the count of incomes left: with four incomes, undoing the
// add of the fourth sets it to 3.
void MainBudget::undoAddIncome(Income* e)
{
    takeInto(budget, e);
    IDForIncomeOnStack = static_cast<int>(budget.incomes().size());
}

void MainBudget::undoAddExpense(Expense* e)
{
    takeInto(budget, e);
    IDForExpenseOnStack = static_cast<int>(budget.expenses().size());
}

void MainBudget::undoAddDebt(Debt* e)
{
    takeInto(budget, e);
    IDForDebtOnStack = static_cast<int>(budget.debts().size());
}

// Savings and reminders count their list through lockedSize under listLock, where incomes,
// expenses, debts and items ask the budget.
void MainBudget::undoAddSavings(Savings* e)
{
    takeInto(budget, e);
    IDForSavingsOnStack = lockedSize(sList, listLock);
}

void MainBudget::undoAddItem(Items* e)
{
    takeInto(budget, e);
    IDForItemOnStack = static_cast<int>(budget.items().size());
}

void MainBudget::undoAddReminder(Reminder* e)
{
    takeInto(budget, e);
    IDForReminderOnStack = lockedSize(rList, listLock);
}

// A redone delete takes the entry out again and refreshes the copy, but leaves every
// IDFor...OnStack code alone.
void MainBudget::reDeleteIncome(Income* e) { takeInto(budget, e); }
void MainBudget::reDeleteExpense(Expense* e) { takeInto(budget, e); }
void MainBudget::reDeleteDebt(Debt* e) { takeInto(budget, e); }
void MainBudget::reDeleteSavings(Savings* e) { takeInto(budget, e); }
void MainBudget::reDeleteItem(Items* e) { takeInto(budget, e); }
void MainBudget::reDeleteReminder(Reminder* e) { takeInto(budget, e); }

// The copy goes back as taken; only items and reminders reset their stack code afterwards.
void MainBudget::undoDeleteIncome(Income* e) { budget.putBack(*e); }
void MainBudget::undoDeleteExpense(Expense* e) { budget.putBack(*e); }
void MainBudget::undoDeleteDebt(Debt* e) { budget.putBack(*e); }
void MainBudget::undoDeleteSavings(Savings* e) { budget.putBack(*e); }
void MainBudget::undoDeleteItem(Items* e)
{
    budget.putBack(*e);
    IDForItemOnStack = static_cast<int>(budget.items().size());
}

void MainBudget::undoDeleteReminder(Reminder* e)
{
    budget.putBack(*e);
    IDForReminderOnStack = lockedSize(rList, listLock);
}

// ---- Editing ----

void MainBudget::editSelectedItem()
{
    // Without a selected month page there are no tables to read a row from.
    if (!selectedBudgetFrame)
        return;

    QTableWidget* incomeTable = selectedBudgetFrame->incomeTable_2;
    // Each of the three tables is tested in turn, and a row picked in the focused one replaces
    // that kind's edit dialog with a new one.
    if (rowPickedInFocus(incomeTable, "income")) {
        replaceDialog(eiDialog, this);
        const int code = budgetRowCode(incomeTable);
        // When no income carries the row's code, the dialog is not shown and IDCode keeps its
        // former value.
        if (const std::optional<Income> entry = firstWithCode(iList, code)) {
            fillCommonFields(eiDialog, eiDialog->dateEdit, *entry, entry->getReceivedDate());
            eiDialog->natureComboBox->setCurrentIndex(static_cast<int>(entry->getNature()));
            fillNumberField(eiDialog->taxLineEdt, roundTripText(entry->getTax()));
            showModal(eiDialog);
            // confirmBudgetEdit finds the entry again by this code, so it must name the entry
            // whose fields were just filled.
            IDCode = entry->getIDCode();
        }
        // OK and Cancel are connected even when no entry was found for the row.
        connectOk(eiDialog, this, &MainBudget::insertEditedIncomeDialogValues);
        connect(eiDialog->cancelButton, &QPushButton::clicked, this,
                &MainBudget::closeEditedIncomeDialog);
    }

    QTableWidget* debtTable = selectedBudgetFrame->debtTable_2;
    if (rowPickedInFocus(debtTable, "debt")) {
        replaceDialog(edDialog, this);
        const int code = budgetRowCode(debtTable);
        if (const std::optional<Debt> entry = firstWithCode(dList, code)) {
            fillCommonFields(edDialog, edDialog->dueDateEdit, *entry, entry->getDueDate());
            edDialog->priorityLevelComboBox->setCurrentIndex(static_cast<int>(entry->getPriorityLevel()));
            fillNumberField(edDialog->APRLineEdit, roundTripText(entry->getAPR()));
            // countFieldText shows the month count that fieldFigure reads back as count on
            // confirm.
            fillNumberField(edDialog->numberOfMonthsLineEdit, countFieldText(entry->getNumberOfMonths()));
            showModal(edDialog);
            IDCode = entry->getIDCode();
        }
        connectOk(edDialog, this, &MainBudget::insertEditedDebtDialogValues);
        connect(edDialog->cancelButton, &QPushButton::clicked, this,
                &MainBudget::closeEditedDebtDialog);
    }

    QTableWidget* expensesTable = selectedBudgetFrame->expensesTable_2;
    if (rowPickedInFocus(expensesTable, "expenses")) {
        replaceDialog(eeDialog, this);
        const int code = budgetRowCode(expensesTable);
        if (const std::optional<Expense> entry = firstWithCode(eList, code)) {
            fillCommonFields(eeDialog, eeDialog->dueDateEdit, *entry, entry->getDueDate());
            eeDialog->priorityLevelComboBox->setCurrentIndex(static_cast<int>(entry->getPriorityLevel()));
            // The penalty is shown as moneyFieldText gives it; insertEditedExpensesDialogValues
            // compares the field with that same text to tell an untouched penalty.
            fillNumberField(eeDialog->penaltyLineEdit, moneyFieldText(entry->getPenalty()));
            showModal(eeDialog);
            IDCode = entry->getIDCode();
        }
        connectOk(eeDialog, this, &MainBudget::insertEditedExpensesDialogValues);
        connect(eeDialog->cancelButton, &QPushButton::clicked, this,
                &MainBudget::closeEditedExpensesDialog);
    }
}

// After an edit, a money move or a paste the entry belongs on its date's
// month page: a month without a tab gets one (which places the entries
// again) before the page is refilled.
void MainBudget::refreshBudgetPage(TotalsKind kind, bool monthChanged, QDate date, bool allTables)
{
    // For example, an edit that moves an entry to a month with no tab inserts the tab; that places
    // the entries again, so all three tables and all totals are refilled.
    bool tabInserted = false;
    if (monthChanged && date.isValid() && !tabTitleExists(date)) {
        insertBudgetTab(date);
        tabInserted = true;
    }

    if (tabInserted || allTables) {
        populateIncomeTable(iList);
        populateDebtTable(dList);
        populateExpensesTable(eList);
        refreshMonthlyTotals(tabInserted ? AllTotals : kind);
        return;
    }
    // Otherwise only the kind's own table is refilled; AllTotals refills no table here and
    // refreshes only the totals.
    switch (kind) {
    case IncomeTotals: populateIncomeTable(iList); break;
    case DebtTotals: populateDebtTable(dList); break;
    case ExpenseTotals: populateExpensesTable(eList); break;
    case AllTotals: break;
    }
    refreshMonthlyTotals(kind);
}

template <typename Dialog, typename List, typename DateOf, typename MakeEdited>
void MainBudget::confirmBudgetEdit(Dialog* dialog, QDateEdit* dateEdit, const List& list,
                                   TotalsKind kind, QTableWidget* BudgetFrame::*table,
                                   DateOf dateOf, MakeEdited makeEdited)
{
    // The entry is looked up again by IDCode because the budget may have changed while the dialog
    // was open.
    const auto original = firstWithCode(list, IDCode);
    if (!original) {
        // Nothing carries the code any more: nothing to change.
        closeDialog(dialog);
        // The kind's page is refreshed without a date, so no tab is inserted.
        refreshBudgetPage(kind, false, QDate());
        return;
    }
    const Date originalDate = ((*original).*dateOf)();
    const EditedFields fields = readCommonFields(dialog, dateEdit, *original);

    // An untouched date keeps the exact original Date; a changed one is converted from the
    // calendar.
    const Date date = fields.dateKept ? originalDate : modelDate(fields.calendar);
    // When refuseNewMonth refuses the date, the method returns with the dialog still open and the
    // entry unchanged.
    if (refuseNewMonth(dialog, date, &originalDate))
        return;
    // The edited copy is built with the current tab index, which is passed on to the edit
    // functions as tabIndex.
    const auto edited = makeEdited(*original, fields, date, mainBudgetTab.currentIndex());

    // The dialog closes before the budget changes.
    closeDialog(dialog);
    // The entry goes on its month's tab: a month without one gets it first.
    if (!sameMonth(originalDate, date))
        ensureMonthTab(fields.calendar);
    changeEntry(*original, edited);
    // budgetRowOf gives -1 when the entry is not on the current tab; for codes 1 to 3 on tabs 0, 1
    // and 0 with tab 0 shown, code 3 picks row 1.
    pickRow(selectedBudgetFrame->*table, budgetRowOf(kind, IDCode));
}

void MainBudget::insertEditedIncomeDialogValues()
{
    EditedIncomeDialog* dialog = eiDialog;
    if (!dialog)
        return;
    confirmBudgetEdit(dialog, dialog->dateEdit, iList, IncomeTotals, &BudgetFrame::incomeTable_2,
                      &Income::getReceivedDate,
                      [&](const Income& original, const EditedFields& fields, const Date& date,
                          int tabIndex) {
        // The original nature is passed as both reference and fallback, like the text fields.
        const Nature nature = editedChoice(dialog->natureComboBox, original.getNature(),
                                           original.getNature(), natureAt);
        const float tax = editedRate(dialog->taxLineEdt, original.getTax(), original.getTax());
        // editedCopy supplies the list and code the edit works on; income edits pass false and
        // 0.0f where the debt edits pass true and the APR.
        return editedCopy(original, [&](IncomeList& list, int code) {
            if (editedWhole(fields.amount, original))
                editLIncome(fields.name, editedLAmount(fields.amount, original), false, 0.0f, date,
                            nature, tax, fields.additionalInfo, tabIndex, list, code);
            else
                editIncome(fields.name, editedAmount(fields.amount, original), false, 0.0f, date,
                           nature, tax, fields.additionalInfo, tabIndex, list, code);
        });
    });
}

void MainBudget::closeEditedIncomeDialog()
{
    closeDialog(eiDialog);
}

void MainBudget::insertEditedDebtDialogValues()
{
    EditedDebtDialog* dialog = edDialog;
    if (!dialog)
        return;
    confirmBudgetEdit(dialog, dialog->dueDateEdit, dList, DebtTotals, &BudgetFrame::debtTable_2,
                      &Debt::getDueDate,
                      [&](const Debt& original, const EditedFields& fields, const Date& date,
                          int tabIndex) {
        const PriorityLevel pLevel =
            editedChoice(dialog->priorityLevelComboBox, original.getPriorityLevel(),
                         original.getPriorityLevel(), priorityAt);
        const float APR = editedRate(dialog->APRLineEdit, original.getAPR(), original.getAPR());
        // A month count below 1, as 0 or a negative figure gives, falls back to 12.
        int numberOfMonths = fieldFigure(dialog->numberOfMonthsLineEdit).count;
        if (numberOfMonths < 1)
            numberOfMonths = 12;
        return editedCopy(original, [&](DebtList& list, int code) {
            if (editedWhole(fields.amount, original))
                editLDebt(fields.name, editedLAmount(fields.amount, original), true, APR, pLevel,
                          date, fields.additionalInfo, numberOfMonths, tabIndex, list, code);
            else
                editDebt(fields.name, editedAmount(fields.amount, original), true, APR, pLevel, date,
                         fields.additionalInfo, numberOfMonths, tabIndex, list, code);
        });
    });
}

void MainBudget::closeEditedDebtDialog()
{
    closeDialog(edDialog);
}

void MainBudget::insertEditedExpensesDialogValues()
{
    EditedExpensesDialog* dialog = eeDialog;
    if (!dialog)
        return;
    confirmBudgetEdit(dialog, dialog->dueDateEdit, eList, ExpenseTotals,
                      &BudgetFrame::expensesTable_2, &Expense::getDueDate,
                      [&](const Expense& original, const EditedFields& fields, const Date& date,
                          int tabIndex) {
        const PriorityLevel pLevel =
            editedChoice(dialog->priorityLevelComboBox, original.getPriorityLevel(),
                         original.getPriorityLevel(), priorityAt);
        // A penalty field still showing the original's text keeps the exact stored double; any
        // other text is parsed as a decimal figure.
        const double penalty = dialog->penaltyLineEdit->text() == moneyFieldText(original.getPenalty())
                                   ? original.getPenalty()
                                   : fieldFigure(dialog->penaltyLineEdit).decimal;
        return editedCopy(original, [&](ExpenseList& list, int code) {
            // As for income and debt, editedWhole chooses editLExpense over editExpense for the
            // amount.
            if (editedWhole(fields.amount, original))
                editLExpense(fields.name, editedLAmount(fields.amount, original), pLevel, penalty,
                             date, fields.additionalInfo, tabIndex, list, code);
            else
                editExpense(fields.name, editedAmount(fields.amount, original), pLevel, penalty, date,
                            fields.additionalInfo, tabIndex, list, code);
        });
    });
}

void MainBudget::closeEditedExpensesDialog()
{
    closeDialog(eeDialog);
}
