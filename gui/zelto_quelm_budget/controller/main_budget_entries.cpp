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
    std::string name;
    std::string additionalInfo;
    QDate calendar;
    bool dateKept = false;
    EditedAmount amount;
};

// Fills what every edit dialog shows of an entry; readCommonFields below
// reads the same fields back.
template <typename Dialog, typename Entry>
void fillCommonFields(Dialog* dialog, QDateEdit* dateEdit, const Entry& entry, const Date& date)
{
    fillText(dialog->nameLineEdit, entry.getName());
    fillDate(dateEdit, date);
    fillNumberField(dialog->amountLineEdit, amountFieldText(entry));
    dialog->additionalInfoTextEdit->setPlainText(fromModelText(entry.getAdditionalInfo()));
}

template <typename Dialog, typename Entry>
EditedFields readCommonFields(Dialog* dialog, QDateEdit* dateEdit, const Entry& original)
{
    EditedFields fields;
    fields.name = editedText(dialog->nameLineEdit->text(), original.getName(), original.getName());
    fields.additionalInfo = editedPlainText(typedText(dialog->additionalInfoTextEdit),
                                            original.getAdditionalInfo(),
                                            original.getAdditionalInfo());
    fields.calendar = dateEdit->date();
    fields.dateKept = dateLeftAsFilled(dateEdit);
    fields.amount = readEditedAmount(dialog->amountLineEdit->text(), amountFieldText(original));
    return fields;
}

} // namespace

// ---- Undo and redo bodies: income ----
// Each finds its entry by the copy's identity; see commands.h.

void MainBudget::reAddIncome(Income* e)
{
    inStoredForm(*e, addLIncome, addIncome, false, 0.0f, e->getReceivedDate(), e->getNature(),
                 e->getTax(), e->getAdditionalInfo(), e->getTabIndex(), iList);
    identifyAt(iList, lastCode(iList), *e);
    closeDialog(iDialog);
    showBudgetEntryChange(IncomeTotals, RowChange::Inserted, iList.size() - 1);
    IDForIncomeOnStack = static_cast<int>(iList.size());
}

void MainBudget::undoAddIncome(Income* e)
{
    const int code = takeOut(iList, *e, deleteIncome);
    showTakenOut(IncomeTotals, code, entryTotal(*e));
    IDForIncomeOnStack = static_cast<int>(iList.size());
}

void MainBudget::reDeleteIncome(Income* e)
{
    const int code = takeOut(iList, *e, deleteIncome);
    showTakenOut(IncomeTotals, code, entryTotal(*e));
}

void MainBudget::undoDeleteIncome(Income* e)
{
    const int code = insertionCode(iList, e->getIDCode());
    inStoredForm(*e, addLIncomeAgain, addIncomeAgain, false, 0.0f, e->getReceivedDate(),
                 e->getNature(), e->getTax(), e->getAdditionalInfo(), e->getTabIndex(), code,
                 iList);
    identifyAt(iList, code, *e);
    showBudgetEntryChange(IncomeTotals, RowChange::Inserted, static_cast<std::size_t>(code - 1));
}

// ---- Undo and redo bodies: expenses ----

void MainBudget::reAddExpense(Expense* e)
{
    inStoredForm(*e, addLExpense, addExpense, e->getPriorityLevel(), e->getPenalty(),
                 e->getDueDate(), e->getAdditionalInfo(), e->getTabIndex(), eList);
    identifyAt(eList, lastCode(eList), *e);
    closeDialog(eDialog);
    showBudgetEntryChange(ExpenseTotals, RowChange::Inserted, eList.size() - 1);
    IDForExpenseOnStack = static_cast<int>(eList.size());
}

void MainBudget::undoAddExpense(Expense* e)
{
    const int code = takeOut(eList, *e, deleteExpense);
    showTakenOut(ExpenseTotals, code, entryTotal(*e));
    IDForExpenseOnStack = static_cast<int>(eList.size());
}

void MainBudget::reDeleteExpense(Expense* e)
{
    const int code = takeOut(eList, *e, deleteExpense);
    showTakenOut(ExpenseTotals, code, entryTotal(*e));
}

void MainBudget::undoDeleteExpense(Expense* e)
{
    const int code = insertionCode(eList, e->getIDCode());
    inStoredForm(*e, addLExpenseAgain, addExpenseAgain, e->getPriorityLevel(), e->getPenalty(),
                 e->getDueDate(), e->getAdditionalInfo(), e->getTabIndex(), code, eList);
    identifyAt(eList, code, *e);
    showBudgetEntryChange(ExpenseTotals, RowChange::Inserted, static_cast<std::size_t>(code - 1));
}

// ---- Undo and redo bodies: debts ----

void MainBudget::reAddDebt(Debt* e)
{
    inStoredForm(*e, addLDebt, addDebt, true, e->getAPR(), e->getPriorityLevel(), e->getDueDate(),
                 e->getAdditionalInfo(), e->getNumberOfMonths(), e->getTabIndex(), dList);
    identifyAt(dList, lastCode(dList), *e);
    closeDialog(dDialog);
    showBudgetEntryChange(DebtTotals, RowChange::Inserted, dList.size() - 1);
    IDForDebtOnStack = static_cast<int>(dList.size());
}

void MainBudget::undoAddDebt(Debt* e)
{
    const int code = takeOut(dList, *e, deleteDebt);
    showTakenOut(DebtTotals, code, entryTotal(*e));
    IDForDebtOnStack = static_cast<int>(dList.size());
}

void MainBudget::reDeleteDebt(Debt* e)
{
    const int code = takeOut(dList, *e, deleteDebt);
    showTakenOut(DebtTotals, code, entryTotal(*e));
}

void MainBudget::undoDeleteDebt(Debt* e)
{
    const int code = insertionCode(dList, e->getIDCode());
    inStoredForm(*e, addLDebtAgain, addDebtAgain, true, e->getAPR(), e->getPriorityLevel(),
                 e->getDueDate(), e->getAdditionalInfo(), e->getNumberOfMonths(), e->getTabIndex(),
                 code, dList);
    identifyAt(dList, code, *e);
    showBudgetEntryChange(DebtTotals, RowChange::Inserted, static_cast<std::size_t>(code - 1));
}

// ---- Editing ----

void MainBudget::editSelectedItem()
{
    if (!selectedBudgetFrame)
        return;

    QTableWidget* incomeTable = selectedBudgetFrame->incomeTable_2;
    if (aimedAt(incomeTable, "income")) {
        replaceDialog(eiDialog, this);
        const int code = budgetRowCode(incomeTable);
        if (const std::optional<Income> entry = firstWithCode(iList, code)) {
            fillCommonFields(eiDialog, eiDialog->dateEdit, *entry, entry->getReceivedDate());
            eiDialog->natureComboBox->setCurrentIndex(static_cast<int>(entry->getNature()));
            fillNumberField(eiDialog->taxLineEdt, roundTripText(entry->getTax()));
            showModal(eiDialog);
            IDCode = entry->getIDCode();
        }
        connectOk(eiDialog, this, &MainBudget::insertEditedIncomeDialogValues);
        connect(eiDialog->cancelButton, &QPushButton::clicked, this,
                &MainBudget::closeEditedIncomeDialog);
    }

    QTableWidget* debtTable = selectedBudgetFrame->debtTable_2;
    if (aimedAt(debtTable, "debt")) {
        replaceDialog(edDialog, this);
        const int code = budgetRowCode(debtTable);
        if (const std::optional<Debt> entry = firstWithCode(dList, code)) {
            fillCommonFields(edDialog, edDialog->dueDateEdit, *entry, entry->getDueDate());
            edDialog->priorityLevelComboBox->setCurrentIndex(static_cast<int>(entry->getPriorityLevel()));
            fillNumberField(edDialog->APRLineEdit, roundTripText(entry->getAPR()));
            fillNumberField(edDialog->numberOfMonthsLineEdit, countFieldText(entry->getNumberOfMonths()));
            showModal(edDialog);
            IDCode = entry->getIDCode();
        }
        connectOk(edDialog, this, &MainBudget::insertEditedDebtDialogValues);
        connect(edDialog->cancelButton, &QPushButton::clicked, this,
                &MainBudget::closeEditedDebtDialog);
    }

    QTableWidget* expensesTable = selectedBudgetFrame->expensesTable_2;
    if (aimedAt(expensesTable, "expenses")) {
        replaceDialog(eeDialog, this);
        const int code = budgetRowCode(expensesTable);
        if (const std::optional<Expense> entry = firstWithCode(eList, code)) {
            fillCommonFields(eeDialog, eeDialog->dueDateEdit, *entry, entry->getDueDate());
            eeDialog->priorityLevelComboBox->setCurrentIndex(static_cast<int>(entry->getPriorityLevel()));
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
// month page: a month without a tab gets one, and the entries are re-tagged
// before the page is refilled.
void MainBudget::refreshBudgetPage(TotalsKind kind, bool monthChanged, QDate date, bool allTables)
{
    bool tabInserted = false;
    if (monthChanged) {
        if (date.isValid() && !tabTitleExists(date)) {
            insertBudgetTab(date);
            tabInserted = true;
        }
        reassignTabIndexes();
    }

    if (tabInserted || allTables) {
        populateIncomeTable(iList);
        populateDebtTable(dList);
        populateExpensesTable(eList);
        refreshMonthlyTotals(tabInserted ? AllTotals : kind);
        return;
    }
    switch (kind) {
    case IncomeTotals: populateIncomeTable(iList); break;
    case DebtTotals: populateDebtTable(dList); break;
    case ExpenseTotals: populateExpensesTable(eList); break;
    case AllTotals: break;
    }
    refreshMonthlyTotals(kind);
}

void MainBudget::insertEditedIncomeDialogValues()
{
    EditedIncomeDialog* dialog = eiDialog;
    if (!dialog)
        return;

    const std::optional<Income> original = firstWithCode(iList, IDCode);
    if (!original) {
        // Nothing carries the code any more: nothing to change.
        closeDialog(dialog);
        refreshBudgetPage(IncomeTotals, false, QDate());
        return;
    }
    const Date originalDate = original->getReceivedDate();
    const EditedFields fields = readCommonFields(dialog, dialog->dateEdit, *original);

    const Date date = fields.dateKept ? originalDate : modelDate(fields.calendar);
    if (refuseNewMonth(dialog, date, &originalDate))
        return;
    const Nature nature =
        editedChoice(dialog->natureComboBox, original->getNature(), original->getNature(),
                     natureFromText);
    const float tax =
        editedRate(dialog->taxLineEdt->text(), original->getTax(), original->getTax());
    const int tabIndex = mainBudgetTab.currentIndex();

    if (editedWhole(fields.amount, *original))
        editLIncome(fields.name, editedLAmount(fields.amount, *original), false, 0.0f, date,
                    nature, tax, fields.additionalInfo, tabIndex, iList, IDCode);
    else
        editIncome(fields.name, editedAmount(fields.amount, *original), false, 0.0f, date,
                   nature, tax, fields.additionalInfo, tabIndex, iList, IDCode);

    closeDialog(dialog);
    noteEdited(*original, firstWithCode(iList, IDCode));
    if (!sameMonth(originalDate, date))
        ensureMonthTab(fields.calendar);
    const int row = showBudgetEntryChange(IncomeTotals, RowChange::Changed,
                                          static_cast<std::size_t>(IDCode - 1), entryTotal(*original));
    pickRow(selectedBudgetFrame->incomeTable_2, row);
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

    const std::optional<Debt> original = firstWithCode(dList, IDCode);
    if (!original) {
        closeDialog(dialog);
        refreshBudgetPage(DebtTotals, false, QDate());
        return;
    }
    const Date originalDate = original->getDueDate();
    const EditedFields fields = readCommonFields(dialog, dialog->dueDateEdit, *original);

    const Date date = fields.dateKept ? originalDate : modelDate(fields.calendar);
    if (refuseNewMonth(dialog, date, &originalDate))
        return;
    const PriorityLevel pLevel =
        editedChoice(dialog->priorityLevelComboBox, original->getPriorityLevel(),
                     original->getPriorityLevel(), priorityFromText);
    const float APR =
        editedRate(dialog->APRLineEdit->text(), original->getAPR(), original->getAPR());
    int numberOfMonths = LocalFormat::countFromField(dialog->numberOfMonthsLineEdit->text());
    if (numberOfMonths < 1)
        numberOfMonths = 12;
    const int tabIndex = mainBudgetTab.currentIndex();

    if (editedWhole(fields.amount, *original))
        editLDebt(fields.name, editedLAmount(fields.amount, *original), true, APR, pLevel, date,
                  fields.additionalInfo, numberOfMonths, tabIndex, dList, IDCode);
    else
        editDebt(fields.name, editedAmount(fields.amount, *original), true, APR, pLevel, date,
                 fields.additionalInfo, numberOfMonths, tabIndex, dList, IDCode);

    closeDialog(dialog);
    noteEdited(*original, firstWithCode(dList, IDCode));
    if (!sameMonth(originalDate, date))
        ensureMonthTab(fields.calendar);
    const int row = showBudgetEntryChange(DebtTotals, RowChange::Changed,
                                          static_cast<std::size_t>(IDCode - 1), entryTotal(*original));
    pickRow(selectedBudgetFrame->debtTable_2, row);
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

    const std::optional<Expense> original = firstWithCode(eList, IDCode);
    if (!original) {
        closeDialog(dialog);
        refreshBudgetPage(ExpenseTotals, false, QDate());
        return;
    }
    const Date originalDate = original->getDueDate();
    const EditedFields fields = readCommonFields(dialog, dialog->dueDateEdit, *original);

    const Date date = fields.dateKept ? originalDate : modelDate(fields.calendar);
    if (refuseNewMonth(dialog, date, &originalDate))
        return;
    const PriorityLevel pLevel =
        editedChoice(dialog->priorityLevelComboBox, original->getPriorityLevel(),
                     original->getPriorityLevel(), priorityFromText);
    const QString penaltyText = dialog->penaltyLineEdit->text();
    const double penalty = penaltyText == moneyFieldText(original->getPenalty())
                               ? original->getPenalty()
                               : LocalFormat::decimalFromField(penaltyText);
    const int tabIndex = mainBudgetTab.currentIndex();

    if (editedWhole(fields.amount, *original))
        editLExpense(fields.name, editedLAmount(fields.amount, *original), pLevel, penalty, date,
                     fields.additionalInfo, tabIndex, eList, IDCode);
    else
        editExpense(fields.name, editedAmount(fields.amount, *original), pLevel, penalty, date,
                    fields.additionalInfo, tabIndex, eList, IDCode);

    closeDialog(dialog);
    noteEdited(*original, firstWithCode(eList, IDCode));
    if (!sameMonth(originalDate, date))
        ensureMonthTab(fields.calendar);
    const int row = showBudgetEntryChange(ExpenseTotals, RowChange::Changed,
                                          static_cast<std::size_t>(IDCode - 1), entryTotal(*original));
    pickRow(selectedBudgetFrame->expensesTable_2, row);
}

void MainBudget::closeEditedExpensesDialog()
{
    closeDialog(eeDialog);
}
