// MainBudget: table focus, the tables' rows and the texts of amounts and totals.
#include "main_budget.h"

#include <QMutexLocker>
#include <QPushButton>
#include <QTableWidget>
#include <QTableWidgetItem>
#include <QTextBrowser>

#include <charconv>
#include <cstring>
#include <utility>

#include "budget_dock.h"
#include "entry_code_item.h"
#include "entry_access.h"
#include "entry_fields.h"
#include "entry_words.h"
#include "inventory_dock.h"
#include "local_format.h"
#include "reminders_dock.h"
#include "savings_dock.h"
#include "text_box.h"
#include "text_conversion.h"

namespace {

// Display texts are written straight into their buffers with to_chars: no
// stream and no allocation per cell where the desktop names no locale. Every
// buffer has room for the widest text its formatters make, in any locale's
// marks and digits.

// The figure just written in the plain form, in the desktop's format.
template <std::size_t N>
char* shownInto(char (&buffer)[N])
{
    // When the desktop names a locale, the plain text just written is handed to LocalFormat, and
    // the result is copied back over the same buffer with copyBounded. Where plainFormsOnly holds,
    // the to_chars text is already final and the buffer is returned untouched.
    if (!LocalFormat::plainFormsOnly())
        copyBounded(buffer, toModelText(LocalFormat::shownFigure(QLatin1String(buffer),
                                                                 LocalFormat::Grouping::Grouped)));
    return buffer;
}

// A sum of money just written in the plain form, in the desktop's format
// with its cents in two digits; only a figure with a point can change where
// the desktop names no locale.
template <std::size_t N>
char* shownAmountInto(char (&buffer)[N])
{
    // Where plainFormsOnly holds, a figure without a point, such as 12, is already in its final
    // form and skips the conversion. Only a figure with a point goes through shownAmount, so that
    // its cents come out in two digits.
    if (!LocalFormat::plainFormsOnly() || std::strchr(buffer, '.'))
        copyBounded(buffer, toModelText(LocalFormat::shownAmount(QLatin1String(buffer),
                                                                 LocalFormat::Grouping::Grouped)));
    return buffer;
}

// A whole number in decimal.
template <std::size_t N>
char* wholeInto(char (&buffer)[N], long long value)
{
    *std::to_chars(buffer, buffer + N - 1, value).ptr = '\0';
    // The terminator written just above is what lets shownInto read the digits as a C string. The
    // end of buffer + N - 1 keeps the last byte free for that terminator.
    return shownInto(buffer);
}

// A price or a rate with the digits it was typed with: the shortest text
// that reads back as the stored value, in plain notation where that fits;
// a price shows its cents in two digits.
template <std::size_t N, typename Number>
char* typedDigitsInto(char (&buffer)[N], Number value, bool price = false)
{
    // Plain notation where it fits the plain width the buffer was sized
    // for (main_budget.h), so every locale shows the same digits.
    constexpr std::size_t plainWidth = (N - 8) / 6;
    // Fixed notation is tried first, bounded by plainWidth rather than the whole buffer. With no
    // precision given, to_chars writes the shortest fixed text that reads back as the value; for
    // example, 0.07f gives "0.07".
    auto result = std::to_chars(buffer, buffer + plainWidth, value, std::chars_format::fixed);
    // A value too wide for plainWidth in fixed notation makes to_chars fail with value_too_large.
    // The shortest round-trip form is then written into the full buffer, and that form may use an
    // exponent.
    if (result.ec != std::errc())
        result = std::to_chars(buffer, buffer + N - 1, value);
    *result.ptr = '\0';
    // A price takes the amount path, so its cents show in two digits. A tax or rate takes the
    // figure path, which keeps exactly the digits written above.
    return price ? shownAmountInto(buffer) : shownInto(buffer);
}

// Money to the cent: the figure the totals count, never in exponent
// notation; "out of range" where there is none (only a document can hold
// such a value).
template <std::size_t N>
char* moneyInto(char (&buffer)[N], const Money& money)
{
    // The check fails at compile time unless the buffer can hold Money's widest text plus its
    // terminator, so writeText can never run past the end.
    static_assert(N > Money::widestText, "room for every figure");
    // A Money with no figure shows the shared out-of-range text, untouched by the locale. setCell
    // later recognises that text by its content and gives the cell its tooltip.
    if (!money.hasFigure()) {
        copyBounded(buffer, MainBudget::noFigureText());
        return buffer;
    }
    *money.writeText(buffer) = '\0';
    return shownAmountInto(buffer);
}

// A double goes through Money first, so double amounts use the same text and rounding as the
// monthly totals. Any amount that Money::fromAmount gives no figure for shows the out-of-range
// text.
template <std::size_t N>
char* amountInto(char (&buffer)[N], double amount)
{
    return moneyInto(buffer, Money::fromAmount(amount));
}

// The cell text is compared with noFigureText by content, not by pointer, because each formatter
// copies the sentinel into its own buffer. QTableWidget::setItem takes ownership of the new item
// and deletes any item already at that cell.
void setCell(QTableWidget* table, int row, int column, const char* text)
{
    auto* cell = new QTableWidgetItem(fromModelText(text));
    if (std::strcmp(text, MainBudget::noFigureText()) == 0)
        cell->setToolTip(MainBudget::noFigureMeaning());
    table->setItem(row, column, cell);
}

// A nature or priority cell: the word in the person's language.
void setWordCell(QTableWidget* table, int row, int column, const char* word)
{
    // The word arrives in its model form, for example "SALARY", and shownEntryWord turns it into
    // the text the person sees.
    table->setItem(row, column, new QTableWidgetItem(shownEntryWord(word)));
}

// The ID code column: the number itself, shown as the formatter writes it.
void setCodeCell(QTableWidget* table, int row, int code)
{
    // Column 6 is the column that budgetRowCode reads back to find the entry behind the current
    // row.
    table->setItem(row, 6, new EntryCodeItem(code));
}

// A refill starts from an empty table with no row picked: no current row
// either, so the view never makes one current, unselected, when it next
// takes the focus.
void emptyTable(QTableWidget* table)
{
    // Setting the row count to zero removes every row and its items before the table is refilled.
    table->setRowCount(0);
    // Clearing the current index as well as the rows follows the reason given above: without it,
    // the view could make a row current, unselected, when it next takes the focus.
    table->setCurrentIndex(QModelIndex());
}

// Emptied first, then one row per entry.
template <typename List, typename WriteRow>
void refillPageTable(QTableWidget* table, const List& list, WriteRow writeRow)
{
    emptyTable(table);
    // The table grows once to the list's size, and then each row is written by index. Row i always
    // shows list[i].
    table->setRowCount(static_cast<int>(list.size()));
    for (std::size_t i = 0; i < list.size(); ++i)
        writeRow(static_cast<int>(i), &list[i]);
}

} // namespace

// The text is translated once, at the first call, and held in a function-local static. The
// returned pointer therefore stays valid for the life of the program, which is what lets moneyInto
// copy it and setCell compare against it.
const char* MainBudget::noFigureText()
{
    static const std::string text = toModelText(tr("out of range"));
    return text.c_str();
}

QString MainBudget::noFigureMeaning()
{
    // The %1 is filled with largestAmountText, grouped in the desktop's format, so the tooltip
    // shows the limit the same way the table cells show figures.
    return tr("The budget document holds a figure here that cannot be counted to the cent: "
              "one far beyond the largest amount, %1, or none at all. "
              "A total or balance that would take it in has no figure either. "
              "Edit the entry to give it an amount the budget holds.")
        .arg(LocalFormat::shownFigure(QLatin1String(largestAmountText), LocalFormat::Grouping::Grouped));
}

// ---- Table focus ----

void MainBudget::setIncomeTableFocus()
{
    // The focus words set here must match the words given to rowPickedInFocus and the words
    // returned by tableWord. Otherwise no row would count as picked.
    tableFocus = "income";
    showWhatPickedButtonsDo();
}

void MainBudget::setDebtTableFocus()
{
    tableFocus = "debt";
    showWhatPickedButtonsDo();
}

void MainBudget::setExpensesTableFocus()
{
    tableFocus = "expenses";
    showWhatPickedButtonsDo();
}

void MainBudget::setSavingsTableFocus()
{
    tableFocus = "savings";
    // The savings description view is refreshed before the buttons are, so the text for the picked
    // account shows as soon as the table takes focus.
    showPickedSavingsDescription();
    showWhatPickedButtonsDo();
}

void MainBudget::setInventoryTableFocus()
{
    tableFocus = "items";
    showWhatPickedButtonsDo();
}

void MainBudget::setRemindersTableFocus()
{
    tableFocus = "reminders";
    // The reminder message view follows the picked reminder in the same way, before the buttons
    // are updated.
    showPickedReminderMessage();
    showWhatPickedButtonsDo();
}

// The slot order is income, debt, expenses, savings, items, reminders, and tableWord depends on
// that order. A slot is null when no budget page is selected or its dock has not been built.
std::array<QTableWidget*, 6> MainBudget::pageTables() const
{
    const BudgetFrame* page = selectedBudgetFrame;
    return {page ? page->incomeTable_2 : nullptr, page ? page->debtTable_2 : nullptr,
            page ? page->expensesTable_2 : nullptr, sd ? sd->savingsTable : nullptr,
            id ? id->inventoryTable : nullptr, rd ? rd->remindersTable : nullptr};
}

const char* MainBudget::tableWord(const QTableWidget* table) const
{
    // This list is parallel to pageTables: index i names the table in slot i.
    static const std::array<const char*, 6> words = {"income", "debt", "expenses",
                                                     "savings", "items", "reminders"};
    const std::array<QTableWidget*, 6> tables = pageTables();
    // The check that table is not null keeps a null slot, such as a dock not yet built, from
    // matching a sender that is not a table.
    for (std::size_t i = 0; i < tables.size(); ++i)
        if (table && tables[i] == table)
            return words[i];
    return nullptr;
}

void MainBudget::pageTableSelectionChanged()
{
    // qobject_cast gives null when the sender is not a QTableWidget, and tableWord then returns
    // null.
    auto* table = qobject_cast<QTableWidget*>(sender());
    const char* word = tableWord(table);
    // Only a table that now has a selection takes the focus and clears the selection in every
    // other table. When a table loses its selection, including through those clearSelection calls,
    // the focus stays where it was.
    if (word && table->selectionModel()->hasSelection()) {
        tableFocus = word;
        for (QTableWidget* other : pageTables())
            if (other && other != table)
                other->clearSelection();
    }
    // All three views are refreshed whether or not the focus moved, because a selection that is
    // only emptied can still change what is picked.
    showPickedReminderMessage();
    showPickedSavingsDescription();
    showWhatPickedButtonsDo();
}

namespace {

// Shows in view the text of the entry at row of a list the workers share;
// nothing when row has none. The view keeps its scroll position while its
// text stays the same.
template <typename List, typename Text>
void showTextOfRow(QTextBrowser* view, const List& list, int row, ListLock& lock, Text textOf)
{
    // The entry is looked up under listLock, because workers share the list. A row with no entry,
    // such as the -1 from pickedRow, shows an empty text.
    const auto entry = lockedEntryAtRow(list, row, lock);
    const QString text = entry ? fromModelText(textOf(*entry)) : QString();
    // setPlainText resets the scroll position, so it is called only when the text really differs.
    if (typedText(view) != text)
        view->setPlainText(text);
}

// A button that acts on a picked row: off, saying what to pick, while none is.
void offerWhenPicked(QPushButton* button, bool picked, const QString& whatToPick)
{
    // An enabled button carries no tooltip. A disabled one explains what to pick first.
    button->setEnabled(picked);
    button->setToolTip(picked ? QString() : whatToPick);
}

} // namespace

void MainBudget::showPickedReminderMessage()
{
    // This does nothing until the reminders dock exists. With no selected current row, pickedRow
    // gives -1 and the view is emptied.
    if (rd)
        showTextOfRow(rd->textBrowser, rList, pickedRow(rd->remindersTable), listLock,
                      [](const Reminder& reminder) { return reminder.getMessage(); });
}

void MainBudget::showPickedSavingsDescription()
{
    if (sd)
        showTextOfRow(sd->textBrowser, sList, pickedRow(sd->savingsTable), listLock,
                      [](const Savings& account) { return account.getDescription(); });
}

void MainBudget::showWhatPickedButtonsDo()
{
    // Every button below belongs to one of these four docks. Until all four exist, nothing is
    // updated.
    if (!bd || !sd || !id || !rd)
        return;
    const BudgetFrame* page = selectedBudgetFrame;
    // Since tableFocus holds a single word, at most one of the three budget tables can pass this
    // test at a time.
    const bool budgetRowPicked = page
                                 && (rowPickedInFocus(page->incomeTable_2, "income")
                                     || rowPickedInFocus(page->debtTable_2, "debt")
                                     || rowPickedInFocus(page->expensesTable_2, "expenses"));
    // Add acts on the kind of the picked budget table. The tooltip names the kind-specific buttons
    // that need no picked row.
    offerWhenPicked(bd->addButton, budgetRowPicked,
                    tr("Pick a row of the income, debt or expense table first:\n"
                       "Add then adds an entry of that kind.\n"
                       "Add Income, Add Debt and Add Expense add their kind at any time."));
    // The savings action button needs the account that the money comes from, so it works only with
    // a savings row picked and in focus.
    offerWhenPicked(sd->pushButton, rowPickedInFocus(sd->savingsTable, "savings"),
                    tr("Pick the account to take the money from in the savings table first."));

    // Edit and Delete act on the row picked in the page's table.
    const struct
    {
        QPushButton* edit;
        QPushButton* remove;
        bool picked;
        // The tip texts are only marked here with QT_TR_NOOP. They are translated by tr in the
        // loop below, each time the buttons are updated.
        const char* editTip;
        const char* deleteTip;
    } pages[] = {
        {bd->editButton, bd->deleteButton, budgetRowPicked,
         QT_TR_NOOP("Pick the entry to edit in the income, debt or expense table first."),
         QT_TR_NOOP("Pick the entry to delete in the income, debt or expense table first.")},
        {sd->editButton, sd->deleteButton, rowPickedInFocus(sd->savingsTable, "savings"),
         QT_TR_NOOP("Pick the account to edit in the savings table first."),
         QT_TR_NOOP("Pick the account to delete in the savings table first.")},
        {id->editButton, id->deleteButton, rowPickedInFocus(id->inventoryTable, "items"),
         QT_TR_NOOP("Pick the item to edit in the inventory table first."),
         QT_TR_NOOP("Pick the item to delete in the inventory table first.")},
        {rd->editButton, rd->deleteButton, rowPickedInFocus(rd->remindersTable, "reminders"),
         QT_TR_NOOP("Pick the reminder to edit in the reminders table first."),
         QT_TR_NOOP("Pick the reminder to delete in the reminders table first.")},
    };
    // Edit and Delete on each page share that page's picked flag, so both are enabled or disabled
    // together.
    for (const auto& page : pages) {
        offerWhenPicked(page.edit, page.picked, tr(page.editTip));
        offerWhenPicked(page.remove, page.picked, tr(page.deleteTip));
    }
}

bool MainBudget::rowPickedInFocus(const QTableWidget* table, const char* word) const
{
    // All four conditions must hold. For example, a savings row selected while tableFocus is
    // "income" does not count as picked for savings.
    return table && table->currentItem() && pickedRow(table) >= 0 && tableFocus == word;
}

int MainBudget::pickedRow(const QTableWidget* table)
{
    const QModelIndex current = table->currentIndex();
    // The current index counts only while it is also selected. A current row left behind after
    // clearSelection gives -1.
    return current.isValid() && table->selectionModel()->isSelected(current) ? current.row() : -1;
}

void MainBudget::pickRow(QTableWidget* table, int row)
{
    // An out-of-range row is ignored, which includes the -1 that pickedRow gives when nothing was
    // picked. A shorter table after a refill therefore leaves no row selected.
    if (row >= 0 && row < table->rowCount())
        table->selectRow(row);
}

int MainBudget::budgetRowCode(const QTableWidget* table)
{
    // With no current row, currentRow is -1 and item returns null, which gives 0. Otherwise the
    // code text in column 6 is parsed.
    const QTableWidgetItem* cell = table->item(table->currentRow(), 6);
    return cell ? parseCount(cell->text()) : 0;
}

// ---- Budget tables ----

// A refill of the page shown follows a change the page did not follow row
// by row: the other pages may no longer show what the budget holds.
void MainBudget::populateIncomeTable(const IncomeList& iList)
{
    // The shown page is refilled after keepOnlyShownPage. fillIncomeRows needs selectedBudgetFrame
    // to be non-null.
    keepOnlyShownPage();
    fillIncomeRows(iList);
}

void MainBudget::populateDebtTable(const DebtList& dList)
{
    keepOnlyShownPage();
    fillDebtRows(dList);
}

void MainBudget::populateExpensesTable(const ExpenseList& eList)
{
    keepOnlyShownPage();
    fillExpenseRows(eList);
}

namespace {

// The month's rows, counted first so that the table grows once.
template <typename List, typename WriteRow>
void fillMonthRows(QTableWidget* table, const List& list, int tab, WriteRow writeRow)
{
    // The first pass only counts the entries of the month. For example, tab indices 0, 1, 0 with
    // tab 0 give 2 rows, filled from the first and third entries.
    emptyTable(table);
    int rows = 0;
    for (const auto& entry : list)
        rows += entry.getTabIndex() == tab;
    table->setRowCount(rows);
    int row = 0;
    // The second pass writes the matching entries in list order into rows 0 to rows - 1.
    for (const auto& entry : list) {
        if (entry.getTabIndex() == tab)
            writeRow(row++, &entry);
    }
}

} // namespace

void MainBudget::fillIncomeRows(const IncomeList& list)
{
    // The month shown is the current index of mainBudgetTab. selectedBudgetFrame is dereferenced
    // here, so it must be set.
    fillMonthRows(selectedBudgetFrame->incomeTable_2, list, mainBudgetTab.currentIndex(),
                  [this](int row, const Income* entry) { insertIncomeValues(row, entry); });
}

void MainBudget::fillDebtRows(const DebtList& list)
{
    fillMonthRows(selectedBudgetFrame->debtTable_2, list, mainBudgetTab.currentIndex(),
                  [this](int row, const Debt* entry) { insertDebtValues(row, entry); });
}

void MainBudget::fillExpenseRows(const ExpenseList& list)
{
    fillMonthRows(selectedBudgetFrame->expensesTable_2, list, mainBudgetTab.currentIndex(),
                  [this](int row, const Expense* entry) { insertExpenseValues(row, entry); });
}

void MainBudget::insertIncomeValues(int i, const Income* income)
{
    QTableWidget* table = selectedBudgetFrame->incomeTable_2;
    // An entry whose amount type is "long" shows its whole amount, truncated by truncateToWhole32.
    // Every other entry shows its double amount through Money, to the cent.
    const bool isLong = income->getAmountType() == "long";
    // Each formatter returns a member buffer that the next call overwrites. setCell builds the
    // cell's QString before that next call runs, so reusing the buffers across cells is harmless.
    setCell(table, i, 0, getCharDateForIncome(income->getReceivedDate()));
    setCell(table, i, 1, getCharNameForIncome(income->getName()));
    setWordCell(table, i, 2, getCharNatureForIncome(income->getNature()));
    setCell(table, i, 3, isLong ? getCharAmountForLIncome(truncateToWhole32(income->getLAmount()))
                                : getCharAmountForIncome(income->getAmount()));
    setCell(table, i, 4, getCharTaxForIncome(income->getTax()));
    setCell(table, i, 5, netAmountChars(*income));
    setCodeCell(table, i, income->getIDCode());
}

void MainBudget::insertDebtValues(int i, const Debt* debt)
{
    QTableWidget* table = selectedBudgetFrame->debtTable_2;
    // Debt uses the same "long" test as income.
    const bool isLong = debt->getAmountType() == "long";
    setCell(table, i, 0, getCharDateForDebt(debt->getDueDate()));
    setCell(table, i, 1, getCharNameForDebt(debt->getName()));
    setWordCell(table, i, 2, getCharPriorityLevelForDebt(debt->getPriorityLevel()));
    setCell(table, i, 3, isLong ? getCharAmountForLDebt(truncateToWhole32(debt->getLAmount()))
                                : getCharAmountForDebt(debt->getAmount()));
    setCell(table, i, 4, getCharAPRForDebt(debt->getAPR()));
    setCell(table, i, 5, netAmountChars(*debt));
    setCodeCell(table, i, debt->getIDCode());
}

void MainBudget::insertExpenseValues(int i, const Expense* expense)
{
    QTableWidget* table = selectedBudgetFrame->expensesTable_2;
    // Expenses use the same "long" test as income and debt.
    const bool isLong = expense->getAmountType() == "long";
    setCell(table, i, 0, getCharDateForExpenses(expense->getDueDate()));
    setCell(table, i, 1, getCharNameForExpenses(expense->getName()));
    setWordCell(table, i, 2, getCharPriorityLevelForExpenses(expense->getPriorityLevel()));
    setCell(table, i, 3, isLong ? getCharAmountForLExpenses(truncateToWhole32(expense->getLAmount()))
                                : getCharAmountForExpenses(expense->getAmount()));
    setCell(table, i, 4, getCharPenaltyForExpenses(expense->getPenalty()));
    setCell(table, i, 5, netAmountChars(*expense));
    setCodeCell(table, i, expense->getIDCode());
}

// ---- Savings, inventory and reminder tables ----
// Row i shows entry i of the list, whatever month is shown.

void MainBudget::populateSavingsTable(const SavingsList& sList)
{
    // Savings rows follow list order, with no month filter.
    refillPageTable(sd->savingsTable, sList,
                    [this](int i, const Savings* e) { insertSavingsValues(i, e); });
}

void MainBudget::populateInventoryTable(const ItemList& itList)
{
    refillPageTable(id->inventoryTable, itList,
                    [this](int i, const Items* e) { insertInventoryValues(i, e); });
}

void MainBudget::populateReminderTable(const ReminderList& rList)
{
    refillPageTable(rd->remindersTable, rList,
                    [this](int i, const Reminder* e) { insertReminderValues(i, e); });
    // The date column is fitted only after all rows are written, so its width matches the widest
    // date.
    rd->fitDateColumn();
}

void MainBudget::insertSavingsValues(int i, const Savings* savings)
{
    QTableWidget* table = sd->savingsTable;
    setCell(table, i, 0, getCharNameForSavings(savings->getName()));
    setWordCell(table, i, 1, getCharNatureForSavings(savings->getNature()));
    setCell(table, i, 2, getCharAPRForSavings(savings->getAPR()));
    // Savings test for "double" instead of "long": any other amount type shows the truncated whole
    // amount.
    setCell(table, i, 3, savings->getAmountType() == "double"
                             ? getCharAmountForSavings(savings->getAmount())
                             : getCharAmountForLSavings(truncateToWhole32(savings->getLAmount())));
}

void MainBudget::insertInventoryValues(int i, const Items* item)
{
    QTableWidget* table = id->inventoryTable;
    // The item ID is copied as text, not formatted as a number.
    setCell(table, i, 0, getCharIDCodeForInventory(item->getItemID()));
    setCell(table, i, 1, getCharNameForInventory(item->getName()));
    setCell(table, i, 2, getCharNoOfItemsForInventory(item->getNumber()));
    setCell(table, i, 3, getCharPriceForInventory(item->getPrice()));
}

void MainBudget::insertReminderValues(int i, const Reminder* reminder)
{
    QTableWidget* table = rd->remindersTable;
    setCell(table, i, 0, getCharDateForReminders(reminder->getDueDate()));
    setCell(table, i, 1, getCharSubjectForReminders(reminder->getSubject()));
}

void MainBudget::refillTables()
{
    // The savings and reminder lists are copied under listLock because workers share them. The
    // other lists are passed as they are.
    populateIncomeTable(iList);
    populateDebtTable(dList);
    populateExpensesTable(eList);
    populateSavingsTable(lockedCopy(sList, listLock));
    populateInventoryTable(itList);
    populateReminderTable(lockedCopy(rList, listLock));
}

std::size_t MainBudget::refreshSavingsPage()
{
    // The copy lets the table fill without holding listLock. The returned size equals the number
    // of rows now shown.
    const SavingsList shown = lockedCopy(sList, listLock);
    populateSavingsTable(shown);
    refreshSavingsBalance();
    return shown.size();
}

void MainBudget::refreshSavingsInPlace()
{
    // The picked row is read before the refill, because emptyTable clears the selection. pickRow
    // then restores it if that row still exists.
    const int row = pickedRow(sd->savingsTable);
    refreshSavingsPage();
    pickRow(sd->savingsTable, row);
}

std::size_t MainBudget::refreshReminderPage()
{
    // As with savings, the reminders are copied under the lock, and the returned count is the
    // number of rows shown.
    const ReminderList shown = lockedCopy(rList, listLock);
    populateReminderTable(shown);
    return shown.size();
}

// ---- Formatters: dates, names, enumerations ----

char* MainBudget::getCharDateForIncome(Date date)
{
    // In plain form, day, month and year are written unpadded and separated by slashes.
    if (LocalFormat::plainFormsOnly()) {
        char* at = cTheDate;
        // end stops one byte short of the buffer, keeping room for the terminator written after
        // the year.
        char* const end = cTheDate + sizeof cTheDate - 1;
        at = std::to_chars(at, end, date.getDay()).ptr;
        *at++ = '/';
        at = std::to_chars(at, end, date.getMonth()).ptr;
        *at++ = '/';
        at = std::to_chars(at, end, date.getYear()).ptr;
        *at = '\0';
        return cTheDate;
    }
    // A desktop that names a locale gets its own date form, copied into the same buffer with
    // copyBounded.
    copyBounded(cTheDate, toModelText(LocalFormat::shownDate(date.getDay(), date.getMonth(), date.getYear())));
    return cTheDate;
}

char* MainBudget::getCharDateForDebt(Date date)
{
    // Debt, expense and reminder dates share cTheDate through this formatter.
    return getCharDateForIncome(date);
}

char* MainBudget::getCharDateForExpenses(Date date)
{
    return getCharDateForIncome(date);
}

char* MainBudget::getCharNameForIncome(const std::string& name)
{
    // Every name column shares cName through this copy.
    return copyBounded(cName, name);
}

char* MainBudget::getCharNameForDebt(const std::string& name)
{
    return getCharNameForIncome(name);
}

char* MainBudget::getCharNameForExpenses(const std::string& name)
{
    return getCharNameForIncome(name);
}

const char* MainBudget::getCharNatureForIncome(Nature nature)
{
    switch (nature) {
    // The words are model words; setWordCell translates them for display.
    case SALARY: cNature = "SALARY"; break;
    case DIVIDEND: cNature = "DIVIDEND"; break;
    case STOCK_SALE: cNature = "STOCK_SALE"; break;
    case IOU: cNature = "IOU"; break;
    case DIP: cNature = "DIP"; break;
    case OTHER: cNature = "OTHER"; break;
    }
    return cNature;   // out of range: the text it held before
}

const char* MainBudget::getCharPriorityLevelForDebt(PriorityLevel pLevel)
{
    switch (pLevel) {
    // Debt and expense priorities share cPriorityLevel.
    case HIGH: cPriorityLevel = "HIGH"; break;
    case MEDIUM: cPriorityLevel = "MEDIUM"; break;
    case LOW: cPriorityLevel = "LOW"; break;
    case NONE: cPriorityLevel = "NONE"; break;
    }
    return cPriorityLevel;   // out of range: the text it held before
}

const char* MainBudget::getCharPriorityLevelForExpenses(PriorityLevel pLevel)
{
    return getCharPriorityLevelForDebt(pLevel);
}

char* MainBudget::getCharNameForSavings(const std::string& name)
{
    return getCharNameForIncome(name);
}

const char* MainBudget::getCharNatureForSavings(SavingsNature nature)
{
    switch (nature) {
    // Savings natures write to the same cNature that income natures use.
    case STOCK: cNature = "STOCK"; break;
    case BANK: cNature = "BANK"; break;
    }
    return cNature;   // out of range: the text it held before
}

char* MainBudget::getCharIDCodeForInventory(const std::string& itemID)
{
    return copyBounded(cItemID, itemID);
}

char* MainBudget::getCharNameForInventory(const std::string& name)
{
    return getCharNameForIncome(name);
}

char* MainBudget::getCharNoOfItemsForInventory(int number)
{
    // An item count is formatted as a whole number in the desktop's format.
    return wholeInto(cNumber, number);
}

char* MainBudget::getCharPriceForInventory(double price)
{
    // A price passes true, so it shows its cents in two digits while keeping the digits it was
    // typed with.
    return typedDigitsInto(cPrice, price, true);
}

char* MainBudget::getCharDateForReminders(Date date)
{
    return getCharDateForIncome(date);
}

char* MainBudget::getCharSubjectForReminders(const std::string& subject)
{
    return copyBounded(cSubject, subject);
}

// ---- Formatters: amounts ----

char* MainBudget::getCharAmountForIncome(double amount)
{
    // Debt, expense and savings double amounts share cAmount through this formatter.
    return amountInto(cAmount, amount);
}

char* MainBudget::getCharAmountForDebt(double amount)
{
    return getCharAmountForIncome(amount);
}

char* MainBudget::getCharAmountForExpenses(double amount)
{
    return getCharAmountForIncome(amount);
}

char* MainBudget::getCharAmountForLIncome(long lAmount)
{
    // The long is widened to long long in wholeInto. No cents are shown.
    return wholeInto(cAmount, lAmount);
}

char* MainBudget::getCharAmountForLDebt(long lAmount)
{
    return getCharAmountForLIncome(lAmount);
}

char* MainBudget::getCharAmountForLExpenses(long lAmount)
{
    return getCharAmountForLIncome(lAmount);
}

char* MainBudget::getCharAmountForSavings(double amount)
{
    return getCharAmountForIncome(amount);
}

char* MainBudget::getCharAmountForLSavings(long lAmount)
{
    return getCharAmountForLIncome(lAmount);
}

char* MainBudget::getCharAPRForSavings(float APR)
{
    return getCharAPRForDebt(APR);
}

char* MainBudget::getCharTaxForIncome(float tax)
{
    // A tax keeps the shortest digits that read back as the stored float.
    return typedDigitsInto(cTax, tax);
}

char* MainBudget::getCharAPRForDebt(float APR)
{
    // Savings APRs also come here, so both kinds of APR share cAPR.
    return typedDigitsInto(cAPR, APR);
}

char* MainBudget::getCharNumberOfMonthsForDebt(int numberOfMonths)
{
    return wholeInto(cNumberOfMonths, numberOfMonths);
}

char* MainBudget::getCharPenaltyForExpenses(double penalty)
{
    // A penalty is money, so it goes through Money to the cent, unlike a tax or an APR.
    return amountInto(cPenalty, penalty);
}

char* MainBudget::getCharNetAmountForIncome(double netAmount)
{
    return amountInto(cNetAmount, netAmount);
}

char* MainBudget::getCharNetAmountForDebt(double netAmount)
{
    return getCharNetAmountForIncome(netAmount);
}

char* MainBudget::getCharNetAmountForExpenses(double netAmount)
{
    return getCharNetAmountForIncome(netAmount);
}

char* MainBudget::getCharNetAmountForLIncome(long netLAmount)
{
    return wholeInto(cNetAmount, netLAmount);
}

char* MainBudget::getCharNetAmountForLDebt(long netLAmount)
{
    return getCharNetAmountForLIncome(netLAmount);
}

char* MainBudget::getCharNetAmountForLExpenses(long netLAmount)
{
    return getCharNetAmountForLIncome(netLAmount);
}

char* MainBudget::getCharIDCodeForIncome(int IDCode)
{
    // The ID codes of all three budget kinds share cIDCode.
    return wholeInto(cIDCode, IDCode);
}

char* MainBudget::getCharIDCodeForDebt(int IDCode)
{
    return getCharIDCodeForIncome(IDCode);
}

char* MainBudget::getCharIDCodeForExpenses(int IDCode)
{
    return getCharIDCodeForIncome(IDCode);
}

// ---- Formatters: monthly totals and balances ----
// A whole-number total formatter clears its kind's flag, so the next
// computation of that total decides its form afresh.

char* MainBudget::getCharAmountForMonthlyIncome(Money amount)
{
    // A monthly total that has a figure shows it to the cent. A total with no figure shows the
    // out-of-range text.
    return moneyInto(cMonthlyIncome, amount);
}

char* MainBudget::getCharAmountForMonthlyLIncome(long long lAmount)
{
    wholeInto(cMonthlyIncome, lAmount);
    // The buffer is written before the flag is cleared. The next income total then chooses between
    // its whole and Money forms afresh.
    containsLongIncome = false;
    return cMonthlyIncome;
}

char* MainBudget::getCharAmountForMonthlyDebt(Money amount)
{
    return moneyInto(cMonthlyDebt, amount);
}

char* MainBudget::getCharAmountForMonthlyLDebt(long long lAmount)
{
    wholeInto(cMonthlyDebt, lAmount);
    // Clearing the flag works the same way for the debt total.
    containsLongDebt = false;
    return cMonthlyDebt;
}

char* MainBudget::getCharAmountForMonthlyExpenses(Money amount)
{
    return moneyInto(cMonthlyExpenses, amount);
}

char* MainBudget::getCharAmountForMonthlyLExpenses(long long lAmount)
{
    wholeInto(cMonthlyExpenses, lAmount);
    // Clearing the flag works the same way for the expenses total.
    containsLongExpense = false;
    return cMonthlyExpenses;
}

char* MainBudget::getCharAmountForCurrentBalance(Money amount)
{
    return moneyInto(cCurrentBalance, amount);
}

char* MainBudget::getCharAmountForCurrentLBalance(long long lAmount)
{
    // The current balance has no flag of its own here. Only the text is written.
    wholeInto(cCurrentBalance, lAmount);
    return cCurrentBalance;
}

char* MainBudget::getCharAmountForSavingsCurrentBalance(Money amount)
{
    return moneyInto(cSavingsCurrentBalance, amount);
}

char* MainBudget::getCharAmountForSavingsCurrentLBalance(long long lAmount)
{
    wholeInto(cSavingsCurrentBalance, lAmount);
    // The savings balance flag is cleared in the same way as the monthly totals' flags.
    containsLongAssSaving = false;
    return cSavingsCurrentBalance;
}
