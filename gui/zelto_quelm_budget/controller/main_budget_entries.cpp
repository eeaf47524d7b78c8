// MainBudget: the undo bodies and edit dialogs of income, debts and expenses.
#include "main_budget.h"

#include <QComboBox>
#include <QDateEdit>
#include <QMutexLocker>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>

#include <functional>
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
#include "text_conversion.h"

namespace {

// ---- Fingerprints of the entries, for the undo stack's view of a list ----
// Everything but the ID code and the tab index, which renumbering and
// re-tagging change without moving the entry.

std::size_t mix(std::size_t seed, std::size_t value)
{
    return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

template <typename T>
std::size_t hashOf(const T& value)
{
    return std::hash<T>{}(value);
}

std::size_t datePrint(std::size_t seed, const Date& date)
{
    seed = mix(seed, hashOf(date.getYear()));
    seed = mix(seed, hashOf(date.getMonth()));
    seed = mix(seed, hashOf(date.getDay()));
    seed = mix(seed, hashOf(date.getHour()));
    seed = mix(seed, hashOf(date.getMinute()));
    return mix(seed, hashOf(date.getSecond()));
}

template <typename Entry>
std::size_t amountPrint(std::size_t seed, const Entry& entry)
{
    seed = mix(seed, hashOf(entry.getName()));
    seed = mix(seed, hashOf(entry.getAdditionalInfo()));
    seed = mix(seed, hashOf(entry.getAmountType()));
    seed = mix(seed, hashOf(entry.getAmount()));
    seed = mix(seed, hashOf(entry.getLAmount()));
    seed = mix(seed, hashOf(entry.getHasAPR()));
    return mix(seed, hashOf(entry.getAPR()));
}

std::size_t entryPrint(const Income& entry)
{
    std::size_t seed = amountPrint(1, entry);
    seed = datePrint(seed, entry.getReceivedDate());
    seed = mix(seed, hashOf(static_cast<int>(entry.getNature())));
    seed = mix(seed, hashOf(entry.getIsTaxable()));
    return mix(seed, hashOf(entry.getTax()));
}

std::size_t entryPrint(const Debt& entry)
{
    std::size_t seed = amountPrint(2, entry);
    seed = datePrint(seed, entry.getDueDate());
    seed = mix(seed, hashOf(static_cast<int>(entry.getPriorityLevel())));
    seed = mix(seed, hashOf(entry.getPenalty()));
    return mix(seed, hashOf(entry.getNumberOfMonths()));
}

std::size_t entryPrint(const Expense& entry)
{
    std::size_t seed = amountPrint(3, entry);
    seed = datePrint(seed, entry.getDueDate());
    seed = mix(seed, hashOf(static_cast<int>(entry.getPriorityLevel())));
    return mix(seed, hashOf(entry.getPenalty()));
}

// Savings: the amount (its form and both fields) and the date are left out.
// The interest worker replaces an entry in place on its own thread with a
// new amount and date, and the money moves change amounts in place; neither
// moves an entry, so neither may retire the savings commands.
std::size_t entryPrint(const Savings& entry)
{
    std::size_t seed = mix(4, hashOf(entry.getName()));
    seed = mix(seed, hashOf(static_cast<int>(entry.getNature())));
    seed = mix(seed, hashOf(entry.getAPR()));
    return mix(seed, hashOf(entry.getDescription()));
}

std::size_t entryPrint(const Items& entry)
{
    std::size_t seed = mix(5, hashOf(entry.getName()));
    seed = mix(seed, hashOf(entry.getPrice()));
    seed = mix(seed, hashOf(entry.getNumber()));
    return mix(seed, hashOf(entry.getItemID()));
}

// Reminders: the dealt-with flag, which the reminder worker sets in place,
// is left out.
std::size_t entryPrint(const Reminder& entry)
{
    std::size_t seed = datePrint(6, entry.getDueDate());
    seed = mix(seed, hashOf(entry.getSubject()));
    seed = mix(seed, hashOf(entry.getMessage()));
    return mix(seed, hashOf(static_cast<int>(entry.getPriority())));
}

template <typename List>
std::vector<std::size_t> listPrints(const List& list)
{
    std::vector<std::size_t> prints;
    prints.reserve(list.size());
    for (const auto& entry : list)
        prints.push_back(entryPrint(entry));
    return prints;
}

template <typename List>
int syncView(const List& list, std::vector<std::size_t>& view, int& epoch)
{
    std::vector<std::size_t> prints = listPrints(list);
    if (prints != view) {
        ++epoch;
        view = std::move(prints);
    }
    return epoch;
}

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
    dateEdit->setDate(calendarDate(date));
    dialog->amountLineEdit->setText(amountFieldText(entry));
    dialog->additionalInfoTextEdit->setPlainText(fromLatin1Text(entry.getAdditionalInfo()));
}

template <typename Dialog, typename Entry>
EditedFields readCommonFields(Dialog* dialog, QDateEdit* dateEdit, const Entry& original,
                              const Date& originalDate)
{
    EditedFields fields;
    fields.name = editedText(dialog->nameLineEdit->text(), original.getName(), original.getName());
    fields.additionalInfo = editedPlainText(dialog->additionalInfoTextEdit->toPlainText(),
                                            original.getAdditionalInfo(),
                                            original.getAdditionalInfo());
    fields.calendar = dateEdit->date();
    fields.dateKept = fields.calendar == calendarDate(originalDate);
    fields.amount = readEditedAmount(dialog->amountLineEdit->text(), amountFieldText(original));
    return fields;
}

bool sameMonth(const Date& a, const Date& b)
{
    return a.getYear() == b.getYear() && a.getMonth() == b.getMonth();
}

} // namespace

// ---- The undo stack's view of the budget lists ----

int MainBudget::budgetStackEpoch(TotalsKind kind)
{
    switch (kind) {
    case IncomeTotals: return syncView(iList, incomeStackView, incomeStackEpoch);
    case DebtTotals: return syncView(dList, debtStackView, debtStackEpoch);
    case ExpenseTotals: return syncView(eList, expenseStackView, expenseStackEpoch);
    case AllTotals: break;
    }
    return 0;
}

void MainBudget::recordBudgetStackView(TotalsKind kind)
{
    switch (kind) {
    case IncomeTotals: incomeStackView = listPrints(iList); break;
    case DebtTotals: debtStackView = listPrints(dList); break;
    case ExpenseTotals: expenseStackView = listPrints(eList); break;
    case AllTotals: break;
    }
}

// ---- The undo stack's view of the page lists ----
// sList and rList are shared with the workers: their prints are taken under
// the list lock.

int MainBudget::pageStackEpoch(PageKind kind)
{
    switch (kind) {
    case SavingsPage: {
        QMutexLocker locker(&listLock);
        return syncView(sList, savingsStackView, savingsStackEpoch);
    }
    case InventoryPage: return syncView(itList, itemStackView, itemStackEpoch);
    case RemindersPage: {
        QMutexLocker locker(&listLock);
        return syncView(rList, reminderStackView, reminderStackEpoch);
    }
    }
    return 0;
}

void MainBudget::recordPageStackView(PageKind kind)
{
    switch (kind) {
    case SavingsPage: {
        QMutexLocker locker(&listLock);
        savingsStackView = listPrints(sList);
        break;
    }
    case InventoryPage: itemStackView = listPrints(itList); break;
    case RemindersPage: {
        QMutexLocker locker(&listLock);
        reminderStackView = listPrints(rList);
        break;
    }
    }
}

// ---- Undo and redo bodies: income ----

void MainBudget::reAddIncome(Income* e)
{
    inStoredForm(*e, addLIncome, addIncome, false, 0.0f, e->getReceivedDate(), e->getNature(),
                 e->getTax(), e->getAdditionalInfo(), e->getTabIndex(), iList);
    recordBudgetStackView(IncomeTotals);
    closeDialog(iDialog);
    refreshBudgetPage(IncomeTotals, true, QDate(), true);
    IDForIncomeOnStack = static_cast<int>(iList.size());
}

void MainBudget::undoAddIncome()
{
    const int code = lastCode(iList);
    if (holdsCode(iList, code))
        deleteIncome(iList, code);
    recordBudgetStackView(IncomeTotals);
    populateIncomeTable(iList);
    refreshMonthlyTotals(IncomeTotals);
    IDForIncomeOnStack = static_cast<int>(iList.size());
}

void MainBudget::reDeleteIncome(Income* e)
{
    if (holdsCode(iList, e->getIDCode()))
        deleteIncome(iList, e->getIDCode());
    recordBudgetStackView(IncomeTotals);
    populateIncomeTable(iList);
    refreshMonthlyTotals(IncomeTotals);
}

void MainBudget::undoDeleteIncome(Income* e)
{
    const int code = insertionCode(iList, e->getIDCode());
    inStoredForm(*e, addLIncomeAgain, addIncomeAgain, false, 0.0f, e->getReceivedDate(),
                 e->getNature(), e->getTax(), e->getAdditionalInfo(), e->getTabIndex(), code,
                 iList);
    recordBudgetStackView(IncomeTotals);
    refreshBudgetPage(IncomeTotals, true, QDate(), true);
}

// ---- Undo and redo bodies: expenses ----

void MainBudget::reAddExpense(Expense* e)
{
    inStoredForm(*e, addLExpense, addExpense, e->getPriorityLevel(), e->getPenalty(),
                 e->getDueDate(), e->getAdditionalInfo(), e->getTabIndex(), eList);
    recordBudgetStackView(ExpenseTotals);
    closeDialog(eDialog);
    refreshBudgetPage(ExpenseTotals, true, QDate(), true);
    IDForExpenseOnStack = static_cast<int>(eList.size());
}

void MainBudget::undoAddExpense()
{
    const int code = lastCode(eList);
    if (holdsCode(eList, code))
        deleteExpense(eList, code);
    recordBudgetStackView(ExpenseTotals);
    populateExpensesTable(eList);
    refreshMonthlyTotals(ExpenseTotals);
    IDForExpenseOnStack = static_cast<int>(eList.size());
}

void MainBudget::reDeleteExpense(Expense* e)
{
    if (holdsCode(eList, e->getIDCode()))
        deleteExpense(eList, e->getIDCode());
    recordBudgetStackView(ExpenseTotals);
    populateExpensesTable(eList);
    refreshMonthlyTotals(ExpenseTotals);
}

void MainBudget::undoDeleteExpense(Expense* e)
{
    const int code = insertionCode(eList, e->getIDCode());
    inStoredForm(*e, addLExpenseAgain, addExpenseAgain, e->getPriorityLevel(), e->getPenalty(),
                 e->getDueDate(), e->getAdditionalInfo(), e->getTabIndex(), code, eList);
    recordBudgetStackView(ExpenseTotals);
    refreshBudgetPage(ExpenseTotals, true, QDate(), true);
}

// ---- Undo and redo bodies: debts ----

void MainBudget::reAddDebt(Debt* e)
{
    inStoredForm(*e, addLDebt, addDebt, true, e->getAPR(), e->getPriorityLevel(), e->getDueDate(),
                 e->getAdditionalInfo(), e->getNumberOfMonths(), e->getTabIndex(), dList);
    recordBudgetStackView(DebtTotals);
    closeDialog(dDialog);
    refreshBudgetPage(DebtTotals, true, QDate(), true);
    IDForDebtOnStack = static_cast<int>(dList.size());
}

void MainBudget::undoAddDebt()
{
    const int code = lastCode(dList);
    if (holdsCode(dList, code))
        deleteDebt(dList, code);
    recordBudgetStackView(DebtTotals);
    populateDebtTable(dList);
    refreshMonthlyTotals(DebtTotals);
    IDForDebtOnStack = static_cast<int>(dList.size());
}

void MainBudget::reDeleteDebt(Debt* e)
{
    if (holdsCode(dList, e->getIDCode()))
        deleteDebt(dList, e->getIDCode());
    recordBudgetStackView(DebtTotals);
    populateDebtTable(dList);
    refreshMonthlyTotals(DebtTotals);
}

void MainBudget::undoDeleteDebt(Debt* e)
{
    const int code = insertionCode(dList, e->getIDCode());
    inStoredForm(*e, addLDebtAgain, addDebtAgain, true, e->getAPR(), e->getPriorityLevel(),
                 e->getDueDate(), e->getAdditionalInfo(), e->getNumberOfMonths(), e->getTabIndex(),
                 code, dList);
    recordBudgetStackView(DebtTotals);
    refreshBudgetPage(DebtTotals, true, QDate(), true);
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
            eiDialog->taxLineEdt->setText(roundTripText(entry->getTax()));
            showModal(eiDialog);
            IDCode = entry->getIDCode();
        }
        connect(eiDialog->okButton, &QPushButton::clicked, this,
                &MainBudget::insertEditedIncomeDialogValues);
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
            edDialog->APRLineEdit->setText(roundTripText(entry->getAPR()));
            edDialog->numberOfMonthsLineEdit->setText(QString::number(entry->getNumberOfMonths()));
            showModal(edDialog);
            IDCode = entry->getIDCode();
        }
        connect(edDialog->okButton, &QPushButton::clicked, this,
                &MainBudget::insertEditedDebtDialogValues);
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
            eeDialog->penaltyLineEdit->setText(roundTripText(entry->getPenalty()));
            showModal(eeDialog);
            IDCode = entry->getIDCode();
        }
        connect(eeDialog->okButton, &QPushButton::clicked, this,
                &MainBudget::insertEditedExpensesDialogValues);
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
    const EditedFields fields = readCommonFields(dialog, dialog->dateEdit, *original, originalDate);

    const Date date = fields.dateKept ? originalDate : modelDate(fields.calendar);
    const Nature nature =
        editedChoice(dialog->natureComboBox, original->getNature(), original->getNature(),
                     natureFromText);
    const float tax =
        editedRate(dialog->taxLineEdt->text(), original->getTax(), original->getTax());
    const int tabIndex = mainBudgetTab.currentIndex();

    // Notice any change made outside the stack before this one is folded in.
    budgetStackEpoch(IncomeTotals);
    if (editedWhole(fields.amount, *original))
        editLIncome(fields.name, editedLAmount(fields.amount, *original), false, 0.0f, date,
                    nature, tax, fields.additionalInfo, tabIndex, iList, IDCode);
    else
        editIncome(fields.name, editedAmount(fields.amount, *original), false, 0.0f, date,
                   nature, tax, fields.additionalInfo, tabIndex, iList, IDCode);
    recordBudgetStackView(IncomeTotals);

    closeDialog(dialog);
    refreshBudgetPage(IncomeTotals, !sameMonth(originalDate, date), fields.calendar);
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
    const EditedFields fields = readCommonFields(dialog, dialog->dueDateEdit, *original, originalDate);

    const Date date = fields.dateKept ? originalDate : modelDate(fields.calendar);
    const PriorityLevel pLevel =
        editedChoice(dialog->priorityLevelComboBox, original->getPriorityLevel(),
                     original->getPriorityLevel(), priorityFromText);
    const float APR =
        editedRate(dialog->APRLineEdit->text(), original->getAPR(), original->getAPR());
    int numberOfMonths = parseCount(dialog->numberOfMonthsLineEdit->text());
    if (numberOfMonths < 1)
        numberOfMonths = 12;
    const int tabIndex = mainBudgetTab.currentIndex();

    budgetStackEpoch(DebtTotals);
    if (editedWhole(fields.amount, *original))
        editLDebt(fields.name, editedLAmount(fields.amount, *original), true, APR, pLevel, date,
                  fields.additionalInfo, numberOfMonths, tabIndex, dList, IDCode);
    else
        editDebt(fields.name, editedAmount(fields.amount, *original), true, APR, pLevel, date,
                 fields.additionalInfo, numberOfMonths, tabIndex, dList, IDCode);
    recordBudgetStackView(DebtTotals);

    closeDialog(dialog);
    refreshBudgetPage(DebtTotals, !sameMonth(originalDate, date), fields.calendar);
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
    const EditedFields fields = readCommonFields(dialog, dialog->dueDateEdit, *original, originalDate);

    const Date date = fields.dateKept ? originalDate : modelDate(fields.calendar);
    const PriorityLevel pLevel =
        editedChoice(dialog->priorityLevelComboBox, original->getPriorityLevel(),
                     original->getPriorityLevel(), priorityFromText);
    const QString penaltyText = dialog->penaltyLineEdit->text();
    const double penalty = penaltyText == roundTripText(original->getPenalty())
                               ? original->getPenalty()
                               : parseDecimal(penaltyText);
    const int tabIndex = mainBudgetTab.currentIndex();

    budgetStackEpoch(ExpenseTotals);
    if (editedWhole(fields.amount, *original))
        editLExpense(fields.name, editedLAmount(fields.amount, *original), pLevel, penalty, date,
                     fields.additionalInfo, tabIndex, eList, IDCode);
    else
        editExpense(fields.name, editedAmount(fields.amount, *original), pLevel, penalty, date,
                    fields.additionalInfo, tabIndex, eList, IDCode);
    recordBudgetStackView(ExpenseTotals);

    closeDialog(dialog);
    refreshBudgetPage(ExpenseTotals, !sameMonth(originalDate, date), fields.calendar);
}

void MainBudget::closeEditedExpensesDialog()
{
    closeDialog(eeDialog);
}
