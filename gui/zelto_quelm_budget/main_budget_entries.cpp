/*
 * Carries out the main window's edits of income, debt and expense entries and the bodies its undo
 * stack runs for adding and deleting them. For each list it keeps a vector of fingerprints that
 * hash every field except the ID code and tab index; budgetStackEpoch compares that vector with
 * the live list and raises an epoch when they differ, so a change made outside the stack can be
 * noticed. The undo and redo bodies call the library's add, add-again and delete operations in the
 * entry's stored whole or floating form, then record the new fingerprints, refill tables and
 * refresh totals. An edit fills a dialog from the first entry carrying the selected row's code,
 * reads the fields back with untouched fields giving the stored values, and applies the library's
 * edit between a budgetStackEpoch call and a recordBudgetStackView call.
 */
#include "main_budget.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

#include "debt_dialog.h"
#include "edited_debt_dialog.h"
#include "edited_expenses_dialog.h"
#include "edited_income_dialog.h"
#include "dialog_protocol.h"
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
    // The seed is shifted both ways and added into the value before the xor, so the result depends
    // on the order in which fields are mixed as well as on the fields themselves.
    return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

template <typename T>
std::size_t hashOf(const T& value)
{
    // Uses the standard hash of the value's own type, so strings hash by content and numbers by
    // value.
    return std::hash<T>{}(value);
}

std::size_t datePrint(std::size_t seed, const Date& date)
{
    // Mixes every part from the year down to the second, so two entries differing only in time of
    // day give different prints.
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
    // Both the floating amount and the whole amount are mixed, along with the amount type, so
    // switching an entry between forms changes its print even when the figures agree.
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
    // Each kind of entry starts from its own seed: 1 for income, 2 for debt and 3 for expenses.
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

template <typename List>
std::vector<std::size_t> listPrints(const List& list)
{
    // One print per entry, in list order, so moving an entry within the list changes the vector
    // just as changing a field does.
    std::vector<std::size_t> prints;
    prints.reserve(list.size());
    for (const auto& entry : list)
        prints.push_back(entryPrint(entry));
    return prints;
}

template <typename List>
int syncView(const List& list, std::vector<std::size_t>& view, int& epoch)
{
    // The epoch rises only when the prints differ, and the view is then replaced, so a second call
    // with no change in between returns the same number. Example: view {a, b}, list now {a, b, c},
    // epoch 4: returns 5 and stores {a, b, c}; a repeat call returns 5.
    std::vector<std::size_t> prints = listPrints(list);
    if (prints != view) {
        ++epoch;
        view = std::move(prints);
    }
    return epoch;
}

// ---- Finding entries ----

template <typename List>
bool holdsCode(const List& list, int code)
{
    // True when any entry carries the code; an empty list gives false.
    return std::any_of(list.begin(), list.end(),
                       [code](const auto& entry) { return entry.getIDCode() == code; });
}

// The first entry with the code, as the library's edit takes it.
template <typename List>
auto firstWithCode(const List& list, int code) -> std::optional<typename List::value_type>
{
    // Returns a copy of the first match, so with duplicate codes the earliest entry wins; no match
    // gives an empty optional.
    for (const auto& entry : list) {
        if (entry.getIDCode() == code)
            return entry;
    }
    return std::nullopt;
}

// While the stack's view of a list holds, the entry an add appended is the
// list's last one: every command pushed after the add has been undone by the
// time the add is. Its code is the list's size.
template <typename List>
int lastCode(const List& list)
{
    // Takes the codes to run from 1 up to the list's size, so three entries give 3; an empty list
    // gives 0.
    return static_cast<int>(list.size());
}

// A re-insertion never lands beyond the end of the list.
template <typename List>
int insertionCode(const List& list, int code)
{
    // Clamps the kept code into 1 to size plus 1. Example: a deleted entry with code 7 put back
    // into a list of 2 lands at 3; a code of 0 lands at 1.
    return std::clamp(code, 1, static_cast<int>(list.size()) + 1);
}

long wholeAmountOf(double widened)
{
    // The double is widened to long double before it is cut to a 32-bit whole number.
    return truncateToWhole32(static_cast<long double>(widened));
}

// Runs the library's whole-number operation or its floating-point twin, as
// the kept entry e holds its amount; the fields after the amount are passed
// on as they are.
template <typename Entry, typename WholeOp, typename FloatOp, typename... Fields>
void inStoredForm(const Entry& e, WholeOp wholeOp, FloatOp floatOp, Fields&&... fields)
{
    // An amount type of exactly "long" chooses the whole-number operation; any other type takes
    // the floating one with the entry's double amount.
    if (e.getAmountType() == "long")
        wholeOp(e.getName(), wholeAmountOf(e.getLAmount()), std::forward<Fields>(fields)...);
    else
        floatOp(e.getName(), e.getAmount(), std::forward<Fields>(fields)...);
}

// ---- The edit dialogs ----

QString amountFieldText(const std::string& amountType, double amount, double lAmount)
{
    // A whole amount shows as its integer; a floating one as roundTripText, which readCommonFields
    // reproduces exactly to tell whether the field was left alone.
    if (amountType == "long")
        return QString::number(static_cast<qlonglong>(wholeAmountOf(lAmount)));
    return roundTripText(amount);
}

// The plain text an info box holds right after being filled with text.
QString plainTextAfterFill(const QString& text)
{
    // Putting text into a QTextDocument and reading it back can change some characters, so the
    // stored info is passed through the same trip before it is compared with what the box now
    // holds.
    QTextDocument document;
    document.setPlainText(text);
    return document.toPlainText();
}

int currentTableCode(QTableWidget* table)
{
    // Column 6 of the row holds the entry's ID code; no item there gives 0.
    const QTableWidgetItem* cell = table->item(table->currentRow(), 6);
    return cell ? parseCount(cell->text()) : 0;
}

void fillText(QLineEdit* field, const std::string& text)
{
    // The limit is lifted before the text is set, so a long name is not cut when it is filled in.
    liftLengthLimit(field);   // names are shown whole
    field->setText(fromLatin1Text(text));
}

// What an edit dialog's fields give back. A field the user left as it was
// filled gives the stored value itself, so an unchanged OK changes nothing.
struct EditedFields
{
    // Kept in Latin-1 form, as the entries store them.
    std::string name;
    std::string additionalInfo;
    QDate calendar;
    // dateKept and amountKept record whether the user left the field as it was filled; the readers
    // below then return the stored values.
    bool dateKept = false;
    bool amountKept = false;
    AmountReading amount;
};

// Fills what every edit dialog shows of an entry; readCommonFields below
// reads the same fields back.
template <typename Dialog, typename Entry>
void fillCommonFields(Dialog* dialog, QDateEdit* dateEdit, const Entry& entry, const Date& date)
{
    // The amount text comes from amountFieldText, the same function readCommonFields uses to test
    // whether the amount was left unchanged.
    fillText(dialog->nameLineEdit, entry.getName());
    dateEdit->setDate(calendarDate(date));
    dialog->amountLineEdit->setText(
        amountFieldText(entry.getAmountType(), entry.getAmount(), entry.getLAmount()));
    dialog->additionalInfoTextEdit->setPlainText(fromLatin1Text(entry.getAdditionalInfo()));
}

template <typename Dialog, typename Entry>
EditedFields readCommonFields(Dialog* dialog, QDateEdit* dateEdit, const Entry& original,
                              const Date& originalDate)
{
    // Each text is compared with the way it was filled; a match gives back the stored string
    // itself, so a Latin-1 round trip cannot change a field the user never touched.
    EditedFields fields;
    const QString nameText = dialog->nameLineEdit->text();
    const QString infoText = dialog->additionalInfoTextEdit->toPlainText();
    const QString amountText = dialog->amountLineEdit->text();
    fields.name = nameText == fromLatin1Text(original.getName()) ? original.getName()
                                                                 : toLatin1String(nameText);
    fields.additionalInfo =
        infoText == plainTextAfterFill(fromLatin1Text(original.getAdditionalInfo()))
            ? original.getAdditionalInfo()
            : toLatin1String(infoText);
    fields.calendar = dateEdit->date();
    // Only the calendar day is compared; when it matches, the caller keeps the original Date with
    // its time of day.
    fields.dateKept = fields.calendar == calendarDate(originalDate);
    fields.amount = readAmountField(amountText);
    fields.amountKept = amountText == amountFieldText(original.getAmountType(), original.getAmount(),
                                                     original.getLAmount());
    return fields;
}

// Which form and value an edited amount takes.
template <typename Entry>
bool editedWhole(const EditedFields& fields, const Entry& original)
{
    // A kept amount keeps its stored form; a typed one is whole or floating according to
    // editTakesWholeNumber applied to the extended reading.
    if (fields.amountKept)
        return original.getAmountType() == "long";
    return editTakesWholeNumber(fields.amount.extended);
}

template <typename Entry>
long editedLAmount(const EditedFields& fields, const Entry& original)
{
    // The whole value comes from the stored long amount when kept, else from the typed reading cut
    // to 32 bits.
    if (fields.amountKept)
        return wholeAmountOf(original.getLAmount());
    return truncateToWhole32(fields.amount.extended);
}

template <typename Entry>
double editedAmount(const EditedFields& fields, const Entry& original)
{
    // The floating value comes from the stored double when kept, else from the typed reading.
    return fields.amountKept ? original.getAmount() : fields.amount.amount;
}

// A nature or priority: an item left as selected gives the stored value.
template <typename Choice>
Choice editedChoice(const QComboBox* box, Choice stored,
                    Choice (*fromText)(const QString&, Choice))
{
    // The box's index is taken to match the enum's value; when it still shows the stored item, the
    // stored value is returned without parsing, and fromText receives the stored value as its
    // fallback otherwise.
    if (box->currentIndex() == static_cast<int>(stored))
        return stored;
    return fromText(box->currentText(), stored);
}

// Tax and APR: a field left as filled gives the stored float itself.
float editedRate(const QString& text, float stored)
{
    // A float shown with roundTripText and left alone returns the stored float bit for bit;
    // anything typed is parsed as a decimal and narrowed.
    if (text == roundTripText(stored))
        return stored;
    return narrowToFloat(parseDecimal(text));
}

bool sameMonth(const Date& a, const Date& b)
{
    // Only year and month are compared, so moving an entry within its month keeps it on the same
    // page.
    return a.getYear() == b.getYear() && a.getMonth() == b.getMonth();
}

} // namespace

// ---- The undo stack's view of the budget lists ----

int MainBudget::budgetStackEpoch(TotalsKind kind)
{
    // Brings the kind's view up to date and returns its epoch; AllTotals returns 0 without looking
    // at any list.
    switch (kind) {
    case IncomeTotals: return syncView(iList, incomeStackView, incomeStackEpoch);
    case DebtTotals: return syncView(dList, debtStackView, debtStackEpoch);
    case ExpenseTotals: return syncView(eList, expenseStackView, expenseStackEpoch);
    case AllTotals: break;
    }
    return 0;
}

// Replaces the view without raising the epoch, so a change the stack itself just made is not later
// counted as an outside change.
void MainBudget::recordBudgetStackView(TotalsKind kind)
{
    switch (kind) {
    case IncomeTotals: incomeStackView = listPrints(iList); break;
    case DebtTotals: debtStackView = listPrints(dList); break;
    case ExpenseTotals: expenseStackView = listPrints(eList); break;
    case AllTotals: break;
    }
}

// ---- Undo and redo bodies: income ----

void MainBudget::reAddIncome(Income* e)
{
    // Income is added with no APR (false, 0.0f) and the entry's own tab index, appended to the
    // list as a new entry.
    inStoredForm(*e, addLIncome, addIncome, false, 0.0f, e->getReceivedDate(), e->getNature(),
                 e->getTax(), e->getAdditionalInfo(), e->getTabIndex(), iList);
    recordBudgetStackView(IncomeTotals);
    closeDialog(iDialog);
    // Tab indexes are reassigned across every list, so all three tables are refilled, not only the
    // income one.
    reassignTabIndexes();
    populateIncomeTable(iList);
    populateDebtTable(dList);
    populateExpensesTable(eList);
    refreshMonthlyTotals(IncomeTotals);
    // The counter kept for the stack follows the list's size, which is the code the next add
    // appends.
    IDForIncomeOnStack = static_cast<int>(iList.size());
}

void MainBudget::undoAddIncome()
{
    // Relies on the add being the list's last entry while the view holds; the delete is skipped
    // when no entry carries that code.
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
    // Skipped when the code is gone, so redoing after an outside delete leaves the list as it is.
    if (holdsCode(iList, e->getIDCode()))
        deleteIncome(iList, e->getIDCode());
    recordBudgetStackView(IncomeTotals);
    populateIncomeTable(iList);
    refreshMonthlyTotals(IncomeTotals);
}

void MainBudget::undoDeleteIncome(Income* e)
{
    // The add-again operations put the entry back at the clamped code rather than appending it at
    // the end.
    const int code = insertionCode(iList, e->getIDCode());
    inStoredForm(*e, addLIncomeAgain, addIncomeAgain, false, 0.0f, e->getReceivedDate(),
                 e->getNature(), e->getTax(), e->getAdditionalInfo(), e->getTabIndex(), code,
                 iList);
    recordBudgetStackView(IncomeTotals);
    reassignTabIndexes();
    populateIncomeTable(iList);
    populateDebtTable(dList);
    populateExpensesTable(eList);
    refreshMonthlyTotals(IncomeTotals);
}

// ---- Undo and redo bodies: expenses ----

void MainBudget::reAddExpense(Expense* e)
{
    // Expenses carry a priority and a penalty in place of the APR fields.
    inStoredForm(*e, addLExpense, addExpense, e->getPriorityLevel(), e->getPenalty(),
                 e->getDueDate(), e->getAdditionalInfo(), e->getTabIndex(), eList);
    recordBudgetStackView(ExpenseTotals);
    closeDialog(eDialog);
    reassignTabIndexes();
    populateExpensesTable(eList);
    populateIncomeTable(iList);
    populateDebtTable(dList);
    refreshMonthlyTotals(ExpenseTotals);
    IDForExpenseOnStack = static_cast<int>(eList.size());
}

void MainBudget::undoAddExpense()
{
    // Same rule as for income: the last code is the list's size.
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
    // Re-inserted at its clamped code, then tabs and all three tables are refreshed.
    const int code = insertionCode(eList, e->getIDCode());
    inStoredForm(*e, addLExpenseAgain, addExpenseAgain, e->getPriorityLevel(), e->getPenalty(),
                 e->getDueDate(), e->getAdditionalInfo(), e->getTabIndex(), code, eList);
    recordBudgetStackView(ExpenseTotals);
    reassignTabIndexes();
    populateExpensesTable(eList);
    populateIncomeTable(iList);
    populateDebtTable(dList);
    refreshMonthlyTotals(ExpenseTotals);
}

// ---- Undo and redo bodies: debts ----

void MainBudget::reAddDebt(Debt* e)
{
    // Debts are always added with hasAPR true and their kept APR, months and priority.
    inStoredForm(*e, addLDebt, addDebt, true, e->getAPR(), e->getPriorityLevel(), e->getDueDate(),
                 e->getAdditionalInfo(), e->getNumberOfMonths(), e->getTabIndex(), dList);
    recordBudgetStackView(DebtTotals);
    closeDialog(dDialog);
    reassignTabIndexes();
    populateDebtTable(dList);
    populateIncomeTable(iList);
    populateExpensesTable(eList);
    refreshMonthlyTotals(DebtTotals);
    IDForDebtOnStack = static_cast<int>(dList.size());
}

void MainBudget::undoAddDebt()
{
    // Deletes only when the last code is still present.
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
    // Restores the debt at its clamped position with all its fields as kept.
    const int code = insertionCode(dList, e->getIDCode());
    inStoredForm(*e, addLDebtAgain, addDebtAgain, true, e->getAPR(), e->getPriorityLevel(),
                 e->getDueDate(), e->getAdditionalInfo(), e->getNumberOfMonths(), e->getTabIndex(),
                 code, dList);
    recordBudgetStackView(DebtTotals);
    reassignTabIndexes();
    populateDebtTable(dList);
    populateIncomeTable(iList);
    populateExpensesTable(eList);
    refreshMonthlyTotals(DebtTotals);
}

// ---- Editing ----

void MainBudget::editSelectedItem()
{
    // Without a selected month frame there is no table to read a row from.
    if (!selectedBudgetFrame)
        return;

    QTableWidget* incomeTable = selectedBudgetFrame->incomeTable_2;
    // tableFocus names which of the three tables an edit acts on; a table is handled only when it
    // has a current item and matches that name.
    if (incomeTable->currentItem() && tableFocus == "income") {
        replaceDialog(eiDialog, this);
        const int code = currentTableCode(incomeTable);
        if (const std::optional<Income> entry = firstWithCode(iList, code)) {
            fillCommonFields(eiDialog, eiDialog->dateEdit, *entry, entry->getReceivedDate());
            eiDialog->natureComboBox->setCurrentIndex(static_cast<int>(entry->getNature()));
            eiDialog->taxLineEdt->setText(roundTripText(entry->getTax()));
            showModal(eiDialog);
            // IDCode is what the OK handler later looks up; when no entry carries the row's code
            // it keeps its earlier value.
            IDCode = entry->getIDCode();
        }
        connect(eiDialog->okButton, &QPushButton::clicked, this,
                &MainBudget::insertEditedIncomeDialogValues);
        connect(eiDialog->cancelButton, &QPushButton::clicked, this,
                &MainBudget::closeEditedIncomeDialog);
    }

    QTableWidget* debtTable = selectedBudgetFrame->debtTable_2;
    if (debtTable->currentItem() && tableFocus == "debt") {
        // The debt dialog fills APR and the count of months besides the common fields.
        replaceDialog(edDialog, this);
        const int code = currentTableCode(debtTable);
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
    if (expensesTable->currentItem() && tableFocus == "expenses") {
        // The expense dialog fills the penalty besides the common fields.
        replaceDialog(eeDialog, this);
        const int code = currentTableCode(expensesTable);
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

// After an edit the entry belongs on its date's month page: a month without
// a tab gets one, and the entries are re-tagged before the page is refilled.
void MainBudget::refreshAfterEdit(TotalsKind kind, bool monthChanged, QDate date)
{
    // Example: an expense moved from March to a month with no tab gets a new tab; then every table
    // and every total is refreshed, since tab indexes shift for all lists.
    bool tabInserted = false;
    if (monthChanged) {
        if (date.isValid() && !tabTitleExists(date)) {
            insertBudgetTab(date);
            tabInserted = true;
        }
        reassignTabIndexes();
    }

    if (tabInserted) {
        populateIncomeTable(iList);
        populateDebtTable(dList);
        populateExpensesTable(eList);
        refreshMonthlyTotals(AllTotals);
        return;
    }
    // With no new tab, only the edited kind's table and totals are refreshed.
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

    // The entry is looked up again by code, since the list may have changed while the dialog was
    // open.
    const std::optional<Income> original = firstWithCode(iList, IDCode);
    if (!original) {
        // Nothing carries the code any more: nothing to change.
        closeDialog(dialog);
        refreshAfterEdit(IncomeTotals, false, QDate());
        return;
    }
    const Date originalDate = original->getReceivedDate();
    const EditedFields fields = readCommonFields(dialog, dialog->dateEdit, *original, originalDate);

    // A kept day keeps the original Date with its time; a changed day is built from the calendar
    // date.
    const Date date = fields.dateKept ? originalDate : modelDate(fields.calendar);
    const Nature nature =
        editedChoice(dialog->natureComboBox, original->getNature(), natureFromText);
    const float tax = editedRate(dialog->taxLineEdt->text(), original->getTax());
    // The entry is tagged with the tab currently shown.
    const int tabIndex = mainBudgetTab.currentIndex();

    // Notice any change made outside the stack before this one is folded in.
    budgetStackEpoch(IncomeTotals);
    if (editedWhole(fields, *original))
        editLIncome(fields.name, editedLAmount(fields, *original), false, 0.0f, date, nature, tax,
                    fields.additionalInfo, tabIndex, iList, IDCode);
    else
        editIncome(fields.name, editedAmount(fields, *original), false, 0.0f, date, nature, tax,
                   fields.additionalInfo, tabIndex, iList, IDCode);
    recordBudgetStackView(IncomeTotals);

    closeDialog(dialog);
    // The month test uses the model dates, while the calendar date decides which tab may be
    // inserted.
    refreshAfterEdit(IncomeTotals, !sameMonth(originalDate, date), fields.calendar);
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
        refreshAfterEdit(DebtTotals, false, QDate());
        return;
    }
    const Date originalDate = original->getDueDate();
    const EditedFields fields = readCommonFields(dialog, dialog->dueDateEdit, *original, originalDate);

    const Date date = fields.dateKept ? originalDate : modelDate(fields.calendar);
    const PriorityLevel pLevel =
        editedChoice(dialog->priorityLevelComboBox, original->getPriorityLevel(), priorityFromText);
    const float APR = editedRate(dialog->APRLineEdit->text(), original->getAPR());
    // A count below 1 becomes 12.
    int numberOfMonths = parseCount(dialog->numberOfMonthsLineEdit->text());
    if (numberOfMonths < 1)
        numberOfMonths = 12;
    const int tabIndex = mainBudgetTab.currentIndex();

    budgetStackEpoch(DebtTotals);
    if (editedWhole(fields, *original))
        editLDebt(fields.name, editedLAmount(fields, *original), true, APR, pLevel, date,
                  fields.additionalInfo, numberOfMonths, tabIndex, dList, IDCode);
    else
        editDebt(fields.name, editedAmount(fields, *original), true, APR, pLevel, date,
                 fields.additionalInfo, numberOfMonths, tabIndex, dList, IDCode);
    recordBudgetStackView(DebtTotals);

    closeDialog(dialog);
    refreshAfterEdit(DebtTotals, !sameMonth(originalDate, date), fields.calendar);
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
        refreshAfterEdit(ExpenseTotals, false, QDate());
        return;
    }
    const Date originalDate = original->getDueDate();
    const EditedFields fields = readCommonFields(dialog, dialog->dueDateEdit, *original, originalDate);

    const Date date = fields.dateKept ? originalDate : modelDate(fields.calendar);
    const PriorityLevel pLevel =
        editedChoice(dialog->priorityLevelComboBox, original->getPriorityLevel(), priorityFromText);
    const QString penaltyText = dialog->penaltyLineEdit->text();
    // The penalty is a double; left as filled it keeps the stored value exactly, otherwise it is
    // parsed.
    const double penalty = penaltyText == roundTripText(original->getPenalty())
                               ? original->getPenalty()
                               : parseDecimal(penaltyText);
    const int tabIndex = mainBudgetTab.currentIndex();

    budgetStackEpoch(ExpenseTotals);
    if (editedWhole(fields, *original))
        editLExpense(fields.name, editedLAmount(fields, *original), pLevel, penalty, date,
                     fields.additionalInfo, tabIndex, eList, IDCode);
    else
        editExpense(fields.name, editedAmount(fields, *original), pLevel, penalty, date,
                    fields.additionalInfo, tabIndex, eList, IDCode);
    recordBudgetStackView(ExpenseTotals);

    closeDialog(dialog);
    // Passes the edited calendar date so a month without a tab gets one.
    refreshAfterEdit(ExpenseTotals, !sameMonth(originalDate, date), fields.calendar);
}

void MainBudget::closeEditedExpensesDialog()
{
    closeDialog(eeDialog);
}
