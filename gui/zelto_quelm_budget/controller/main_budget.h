#ifndef MAIN_BUDGET_H
#define MAIN_BUDGET_H

#include <QByteArray>
#include <QSet>
#include <QDate>
#include <QLockFile>
#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <QUndoStack>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "budget_document.h"
#include "budget_model.h"
#include "budget_frame.h"
#include "budget_recovery.h"
#include "budget_tab_item.h"
#include "commands.h"
#include "document_holding.h"
#include "keeping_notices.h"
#include "list_lock.h"
#include "prompter_questions.h"
#include "recovery_keeper.h"
#include "workers_list_guard.h"
#include "text_conversion.h"
#include "zelto_lib.h"
#include "zelto_tab_widget.h"

class QAction;
class QCloseEvent;
class QDateEdit;
class QContextMenuEvent;
class QEvent;
class QMenu;
class QPoint;
class QPrinter;
class QTableWidget;
class QToolBar;
class QUndoCommand;

class AboutDialog;
class BudgetDock;
class CheckReminders;
class DebtDialog;
class DonateDialog;
class EditedDebtDialog;
class EditedExpensesDialog;
class EditedIncomeDialog;
class EditedSavingsDialog;
class ExpensesDialog;
class GetMoneyDialog;
class IncomeDialog;
class IncomeStatementDialog;
class InventoryDock;
class ItemDialog;
class MainWindow;
class MergeSortBudget;
class ReminderDialog;
class RemindersDock;
class SaveMoneyDialog;
class SavingsAPR;
class SavingsDialog;
class SavingsDock;
class SessionMemory;
class WindowMemory;
class YearWindow;
class ZeltoCalendarWidget;

struct AmountReading;

// The visible main window and, at once, the open budget document: it owns the
// six entry lists, the month tabs, the docks, the undo stack and the workers.
class MainBudget : public QMainWindow
{
    Q_OBJECT

    friend struct MainBudgetProbe;   // tests reach the state through this
    friend struct WorkerProbe;       // and the workers' share of it

public:
    // A bank statement through its preview, as one undo step; the file
    // asked for, or the one given (a file dropped on the window).
    void importStatement();
    void importStatementFile(const QString& path);
    explicit MainBudget(QWidget* parent = nullptr);
    ~MainBudget() override;

    // Which monthly totals a refresh recomputes.
    enum TotalsKind { IncomeTotals, DebtTotals, ExpenseTotals, AllTotals };

    // The most months a budget holds, each on a tab of its own: two
    // centuries, room for a lifetime and for stray years. The tab bar walks
    // every tab at each insertion and removal, so Open and Close grow with
    // the square of the months: up to this many, Open costs per month what
    // a small budget does; past it the wait grows, for tabs nobody can look
    // through.
    static constexpr int largestMonthCount = BudgetDocument::largestMonthCount;

    // What a money figure shows when it has none the budget can count to the
    // cent (only a document can give one), as model text; and what that
    // means, for its tool tip.
    static const char* noFigureText();
    static QString noFigureMeaning();

    // Undo command bodies: income, debt and expense. Each finds its entry
    // by the identity of the command's copy e; undoing an add and redoing a
    // delete first copy the entry, as it then is, into e.
    void reAddIncome(Income* e);
    void reAddExpense(Expense* e);
    void reAddDebt(Debt* e);
    void undoAddIncome(Income* e);
    void undoAddExpense(Expense* e);
    void undoAddDebt(Debt* e);
    void reDeleteIncome(Income* e);
    void reDeleteExpense(Expense* e);
    void reDeleteDebt(Debt* e);
    void undoDeleteIncome(Income* e);
    void undoDeleteExpense(Expense* e);
    void undoDeleteDebt(Debt* e);

    // Undo command bodies: savings, items and reminders, alike.
    void reAddSavings(Savings* e);
    void reAddItem(Items* e);
    void reAddReminder(Reminder* e);
    void undoAddSavings(Savings* e);
    void undoAddItem(Items* e);
    void undoAddReminder(Reminder* e);
    void reDeleteSavings(Savings* e);
    void reDeleteItem(Items* e);
    void reDeleteReminder(Reminder* e);
    void undoDeleteSavings(Savings* e);
    void undoDeleteItem(Items* e);
    void undoDeleteReminder(Reminder* e);

    // Entry identity (entry_identity.h): a new one for an entry that joins
    // a list.
    unsigned long long newEntryIdentity();

    // The open budget: every road that changes it goes through its doors
    // (budget_model.h), and the window follows what it says changed.
    BudgetModel& model() { return budget; }
    const BudgetModel& model() const { return budget; }

    // From now on the window keeps its recent budgets and its places in
    // memory: it takes its last size, position and maximized state back
    // (so call this before showing it), its docks and tool bars their
    // places once built, offers File > Recent Budgets, and keeps its places
    // again when the program ends.
    void rememberWith(SessionMemory* memory);

    // Opens the budget in the file as File > Open does with that file
    // chosen: the open budget is closed first, the same refusals and
    // warnings. An empty name asks for the file.
    void openBudget(const QString& name);
    // Whether the budget differs from the one made, opened or last saved:
    // the undo stack stands away from its clean step, or something that is
    // not on the stack changed it since. Undo back to the saved step is no
    // change.
    bool isBudgetChanged() const;
    // Every change of the lists that is not a step on the undo stack (lists
    // filled in place, a budget recovered) is told here; steps on the stack
    // count by themselves.
    void noteBudgetChanged();
    // Whether two states of one entry are written alike by Save: an edit
    // confirmed without a difference changed nothing.
    template <typename Entry>
    static bool writtenAlike(const Entry& before, const Entry& after);
    // An edit confirmed: one step on the undo stack that makes the entry
    // before into after; an edit without a difference pushes nothing.
    template <typename Entry>
    void changeEntry(const Entry& before, const Entry& after);

    // At start-up: offers back the unsaved budget of a session that ended
    // without closing (a crash, a kill, a power loss), newest first.
    void offerRecovery();
    // How long after a change its budget is kept for recovery at the latest,
    // and where (recovery_keeper.h).
    static constexpr int recoveryDelayMs = RecoveryKeeper::delayMs;
    static QString recoveryFolder() { return RecoveryKeeper::folder(); }

    // ---- What the controller window (MainWin) works with ----
    // It wires the docks' and the month pages' Add and Delete buttons and
    // Undo and Redo, opens the add dialogs and pushes the steps they and the
    // deletions make.

    // The hidden docks with the month tabs, and the workers started; called
    // once, when the window has been painted.
    void buildPages();
    BudgetDock* budgetDock() const { return bd; }
    SavingsDock* savingsDock() const { return sd; }
    InventoryDock* inventoryDock() const { return id; }
    RemindersDock* remindersDock() const { return rd; }
    ZeltoTabWidget& monthTabWidget() { return mainBudgetTab; }
    // The month page shown: re-pointed by this window's own handler of a
    // new current tab, which runs before the controller's.
    BudgetFrame* currentPage() const { return selectedBudgetFrame; }
    QUndoStack& undoSteps() { return undoStack; }
    // The stack's Undo and Redo in the Edit menu, set apart by separators,
    // and on the top tool bar.
    void showUndoAndRedo(QAction* undo, QAction* redo);
    // The add dialogs, held here as every dialog of the window is, so that
    // a new one replaces the last.
    IncomeDialog*& incomeAddDialog() { return iDialog; }
    DebtDialog*& debtAddDialog() { return dDialog; }
    ExpensesDialog*& expensesAddDialog() { return eDialog; }
    SavingsDialog*& savingsAddDialog() { return svDialog; }
    ItemDialog*& itemAddDialog() { return itDialog; }
    ReminderDialog*& reminderAddDialog() { return rmDialog; }
    // An entry dated calendar gets its month: false, having warned with the
    // dialog's title, when that month would be one too many; otherwise the
    // month has its tab.
    bool makeMonthFor(QWidget* dialog, const QDate& calendar);
    // Whether table shows its current row picked and is the table clicked
    // last (word is its tableFocus word): the one a command acts on.
    bool rowPickedInFocus(const QTableWidget* table, const char* word) const;
    // The ID code a budget table shows in its current row (column 6); 0 when
    // the cell holds none.
    static int budgetRowCode(const QTableWidget* table);
    void refreshSavingsBalance();   // takes listLock for its pass

signals:
    // The budget changed by any road: a step done, undone or redone, or a
    // change told to noteBudgetChanged. Raised after the change.
    void budgetChanged();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void closeEvent(QCloseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Enter or F2 edits the row picked in a page table, Delete deletes it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    // Documents (File menu).
    void newFiscalRecord();
    void open();
    void save();
    void saveAs();
    void filePrint();
    void filePrintPreview();
    void close();            // File "Close"; hides QWidget::close on purpose
    void quit();

    // Entry clipboard.
    void cutEntry();
    void copyEntry();
    void pasteEntry();

    // Pages.
    void viewBudget();
    void viewSavings();
    void viewInventory();
    void viewReminders();
    void showContextMenu(const QPoint& pos);
    void editEntry();
    void deleteEntry();   // the Delete button of the row's page
    // The page of the current tab refilled whole from the lists.
    void activateCurrentBudgetTab();
    // A change of the current tab: a page whose tables are kept shows them,
    // any other is refilled.
    void showCurrentMonth();

    // The year window (View > Year) and the CSV exports (File > Export).
    void showYearWindow();
    void showAskedMonth(int group, const QByteArray& name, int year, int month);
    void exportEntries(int span);

    // Tools and Help.
    void showIncomeStatement();
    void loadPieChart();
    void closeIncomeStatement();
    void printPreview(QPrinter* printer);
    void openManual();
    void popAboutMessageBox();
    void closeAboutDialog();
    void popDonateMessageBox();
    void runDonate();
    void closeDonateDialog();
    void popZeltoMessageBox(const QByteArray& subject, const QByteArray& message);

    // Table focus and editing: income, debt and expenses.
    void setIncomeTableFocus();
    void setDebtTableFocus();
    void setExpensesTableFocus();
    void editSelectedItem();
    void insertEditedIncomeDialogValues();
    void closeEditedIncomeDialog();
    void insertEditedDebtDialogValues();
    void closeEditedDebtDialog();
    void insertEditedExpensesDialogValues();
    void closeEditedExpensesDialog();

    // Table focus and editing: savings, items and reminders.
    void setSavingsTableFocus();
    void setInventoryTableFocus();
    void setRemindersTableFocus();
    void editSelectedSavings();
    void insertEditedSavingsDialogValues();
    void closeEditedSavingsDialog();
    void editSelectedInventoryItem();
    void insertEditedItemDialogValues();
    void closeEditedItemDialog();
    void editSelectedReminder();
    void insertEditedReminderDialogValues();
    void closeEditedReminderDialog();

    // Money moves.
    void saveMoneyClick();
    void insertSaveMoneyValues();
    void closeSaveMoneyDialog();
    void getMoneyClick();
    void insertGetMoneyValues();
    void closeGetMoneyDialog();

    // Reminder calendars.
    void selectClickedReminderBudget();
    void selectClickedReminderSavings();
    void selectClickedReminderInventory();
    void selectClickedReminderReminders();

    // Interest a pass of the worker credited in place: the views follow,
    // and the credit is a step of its own on the undo stack.
    void takeInterestCredits(const SavingsChanges& credits);
    // Interest that an account could not take: told once for each account.
    void tellInterestOutOfRange(const QList<qulonglong>& identities, const QStringList& names);

private:
    // Construction helpers. The constructor builds what the first window
    // shows; buildPages() the rest.
    void buildMenus();
    void buildToolBars();
    void buildDocks();
    // Read-only, whole rows, one at a time; every change of what it shows
    // picked runs pageTableSelectionChanged.
    void applyPageTableSettings(QTableWidget* table);
    // The entries both popup menus offer: Edit, Cut, Copy, Paste; returns
    // the Cut, Copy and Paste actions.
    QList<QAction*> addEntryMenuEntries(QMenu* menu);
    void startWorkers();
    void stopWorkers();

    // Month tabs.
    QString getTabBarDate(QDate date);
    bool tabTitleExists(QDate subjectDate);
    std::string convertQStringToString(QString qString);
    QString convertStringToQString(const std::string& actualString);
    char* convertStringToChar(const std::string& s);
    void insertBudgetTab(QDate date);
    // A tab for every month among dates (month and year as stored, an
    // impossible month too) that has none yet, all sorted at once.
    void insertBudgetTabs(const std::vector<Date>& dates);
    // Tabs for the months of the income, debt and expense entries that have
    // none.
    void insertEntryMonthTabs();
    void reassignTabIndexes();
    // The months the entries fall in, each a tab; past largestMonthCount,
    // BudgetDocument::tooManyMonths says why the budget cannot be held.
    // An entry dated date (moved from the date from, on an edit) would give
    // the budget a month too many: why, or empty. refuseNewMonth warns, the
    // dialog's title heading the warning, and gives true then.
    QString newMonthRefusal(const Date& date, const Date* from = nullptr) const;
    bool refuseNewMonth(QWidget* dialog, const Date& date, const Date* from = nullptr);
    static std::size_t monthCount(const IncomeList& iList, const DebtList& dList, const ExpenseList& eList);

    // Documents. saveBudget is Save (or Save As): true once the budget
    // stands in a file under the name it is then bound to.
    bool saveBudget(bool askForName, bool saveAs);
    // The save question of the closing roads, and the save its Yes runs:
    // false when that save would leave the budget lost.
    enum class SaveAnswer { Save, Discard, Cancel };
    SaveAnswer askToSave();
    bool saveBeforeClosing();
    // New and Open begin alike: the open budget is closed, with the save
    // question; false when that was cancelled (nothing has changed then).
    bool closeBeforeReplacing();
    // What Close does after its question: the window back to no budget.
    void resetBudget();
    void showBudgetDocument(BudgetDocument::Contents contents);
    void showBudgetDock();
    // Every warning of the window: its title, what was not done and why.
    void showWarning(const QString& title, const QString& text, const QString& reason);
    QString moneyMoveRefusal(const Savings& account, const AmountReading& amount, bool out) const;

    // Totals and balances, from the month totals the budget keeps: never
    // from the texts shown.
    void refreshMonthlyTotals(TotalsKind kinds);
    void showMonthlyTotal(TotalsKind kind);
    void setCurrentBalance();

    // The table aimed at (its word is tableFocus), and whether its page is
    // the one shown.
    QTableWidget* aimedTable() const;
    bool aimedTableShown() const;
    // The keyboard goes to the page just shown.
    void focusShownPage();
    // The tables a person picks rows in: the month page shown, then the
    // savings, inventory and reminders pages.
    std::array<QTableWidget*, 6> pageTables() const;
    // A table's tableFocus word; null for a table of a month page not shown.
    const char* tableWord(const QTableWidget* table) const;
    // A table picked by any road (a click, the keys, a calendar day) is the
    // one acted on, and the only one that shows a row picked; the texts and
    // buttons that depend on the pick follow it.
    void pageTableSelectionChanged();
    // The Budget dock's Add and the Savings dock's Get Money act on what is
    // picked: with nothing to act on they are off and say what to pick.
    void showWhatPickedButtonsDo();
    // The row a table shows selected, which is also its current row; -1 when
    // it shows none.
    static int pickedRow(const QTableWidget* table);
    // Selects row again after a refill, when the table still has it.
    static void pickRow(QTableWidget* table, int row);

    // The entry clipboard, one kind at a time: capture the entry aimed at
    // into its kind's record and, on a cut, push its deletion; paste pushes
    // the addition of a held record as a new entry.
    void clipEntries(bool cut);
    // Income, debt and expenses, one road: the kind's table, word, totals
    // and the record's members that every kind has, then the kind's own.
    struct ClipPlace
    {
        QTableWidget* table;
        const char* word;
        TotalsKind totals;
        int& code;
        bool& held;
        int& year;
        int& month;
        int& day;
        std::string& name;
    };
    template <typename Entry>
    ClipPlace clipPlace();
    template <typename Entry>
    void keepRecord(const Entry& e);
    // The add command of the kind's record, dated date.
    template <typename Entry>
    QUndoCommand* recordAddition(const Date& date);
    template <typename Entry>
    void clipBudgetEntry(bool cut);
    template <typename Entry>
    void pasteBudgetEntry();
    void clipSavings(bool cut);
    void clipItem(bool cut);
    void clipReminder(bool cut);
    // A pasted budget entry is shown where it went (its month, its row) and
    // told in the status bar.
    void showPasted(TotalsKind kind, const Date& date, const std::string& name);
    void pasteSavings();
    void pasteItem();
    void pasteReminder();

    // Budget tables.
    // Each refill reads its list where it is.
    void populateIncomeTable(const IncomeList& iList);
    void populateDebtTable(const DebtList& dList);
    void populateExpensesTable(const ExpenseList& eList);
    void insertIncomeValues(int i, const Income* income);
    void insertDebtValues(int i, const Debt* debt);
    void insertExpenseValues(int i, const Expense* expense);

    // Reports: the current month's income statement as model text, and its
    // spending written as the chart data file (false, and why in error,
    // when the file cannot be written).
    std::string getIncomeStatement();
    std::string monthEndText();
    bool writeSpendingToFile(QString* error);

    // All six tables from the lists (savings and reminders copied under
    // listLock).
    void refillTables();

    // Savings, inventory and reminder tables.
    void populateSavingsTable(const SavingsList& sList);
    void populateInventoryTable(const ItemList& itList);
    void populateReminderTable(const ReminderList& rList);
    void insertSavingsValues(int i, const Savings* savings);
    void insertInventoryValues(int i, const Items* item);
    void insertReminderValues(int i, const Reminder* reminder);
    // Refill the page from a copy of its list taken under listLock (savings
    // also the balance); each returns the number of entries shown.
    std::size_t refreshSavingsPage();
    std::size_t refreshReminderPage();
    // The savings page again after accounts changed in place (an edit,
    // interest): each keeps its row, so the picked one stays picked.
    void refreshSavingsInPlace();
    // The message view shows the reminder the table shows selected, the
    // description view the account; nothing when none is.
    void showPickedReminderMessage();
    void showPickedSavingsDescription();


    // Display formatters: income, debt and expenses.
    char* getCharDateForIncome(Date date);
    char* getCharDateForDebt(Date date);
    char* getCharDateForExpenses(Date date);
    char* getCharNameForIncome(const std::string& name);
    char* getCharNameForDebt(const std::string& name);
    char* getCharNameForExpenses(const std::string& name);
    const char* getCharNatureForIncome(Nature nature);
    const char* getCharPriorityLevelForDebt(PriorityLevel pLevel);
    const char* getCharPriorityLevelForExpenses(PriorityLevel pLevel);
    char* getCharAmountForIncome(double amount);
    char* getCharAmountForDebt(double amount);
    char* getCharAmountForExpenses(double amount);
    char* getCharAmountForLIncome(long lAmount);
    char* getCharAmountForLDebt(long lAmount);
    char* getCharAmountForLExpenses(long lAmount);
    char* getCharTaxForIncome(float tax);
    char* getCharAPRForDebt(float APR);
    char* getCharNumberOfMonthsForDebt(int numberOfMonths);
    char* getCharPenaltyForExpenses(double penalty);
    char* getCharNetAmountForIncome(double netAmount);
    char* getCharNetAmountForDebt(double netAmount);
    char* getCharNetAmountForExpenses(double netAmount);
    char* getCharNetAmountForLIncome(long netLAmount);
    // An entry's net amount as display text, to the cent: in whole-number
    // form where a whole-number entry's net is whole and fits 32 bits, else
    // in full with its cents.
    template <typename Entry>
    const char* netAmountChars(const Entry& entry)
    {
        if (entry.getAmountType() != "long")
            return getCharNetAmountForIncome(entry.getNetAmount());
        const double netLAmount = entry.getNetLAmount();
        const Money net = Money::fromAmount(netLAmount);
        return net.isWhole() && fitsWhole32(netLAmount) ? getCharNetAmountForLIncome(static_cast<long>(net.wholePart()))
                                                        : getCharNetAmountForIncome(netLAmount);
    }
    char* getCharNetAmountForLDebt(long netLAmount);
    char* getCharNetAmountForLExpenses(long netLAmount);
    char* getCharIDCodeForIncome(int IDCode);
    char* getCharIDCodeForDebt(int IDCode);
    char* getCharIDCodeForExpenses(int IDCode);
    // Totals and balances are exact sums in cents; a sum without a figure
    // shows as such.
    char* getCharAmountForMonthlyIncome(Money amount);
    char* getCharAmountForMonthlyLIncome(long long lAmount);
    char* getCharAmountForMonthlyDebt(Money amount);
    char* getCharAmountForMonthlyLDebt(long long lAmount);
    char* getCharAmountForMonthlyExpenses(Money amount);
    char* getCharAmountForMonthlyLExpenses(long long lAmount);
    char* getCharAmountForCurrentBalance(Money amount);
    char* getCharAmountForCurrentLBalance(long long lAmount);

    // Display formatters: savings, inventory and reminders.
    char* getCharNameForSavings(const std::string& name);
    const char* getCharNatureForSavings(SavingsNature nature);
    char* getCharAmountForSavings(double amount);
    char* getCharAmountForLSavings(long lAmount);
    char* getCharAPRForSavings(float APR);
    char* getCharIDCodeForInventory(const std::string& itemID);
    char* getCharNameForInventory(const std::string& name);
    char* getCharNoOfItemsForInventory(int number);
    char* getCharPriceForInventory(double price);
    char* getCharDateForReminders(Date date);
    char* getCharSubjectForReminders(const std::string& subject);
    char* getCharAmountForSavingsCurrentBalance(Money amount);
    char* getCharAmountForSavingsCurrentLBalance(long long lAmount);

    // ---- Members, in declaration order ----
    BudgetDock* bd = nullptr;
    SavingsDock* sd = nullptr;
    InventoryDock* id = nullptr;
    RemindersDock* rd = nullptr;
    QToolBar* tbSide = nullptr;
    QToolBar* tbTop = nullptr;

    IncomeDialog* iDialog = nullptr;
    EditedIncomeDialog* eiDialog = nullptr;
    DebtDialog* dDialog = nullptr;
    EditedDebtDialog* edDialog = nullptr;
    ExpensesDialog* eDialog = nullptr;
    EditedExpensesDialog* eeDialog = nullptr;
    SaveMoneyDialog* smDialog = nullptr;
    SavingsDialog* svDialog = nullptr;
    EditedSavingsDialog* esvDialog = nullptr;
    ItemDialog* itDialog = nullptr;
    ItemDialog* eitDialog = nullptr;
    ReminderDialog* rmDialog = nullptr;
    ReminderDialog* ermDialog = nullptr;
    GetMoneyDialog* gmDialog = nullptr;
    IncomeStatementDialog* isDialog = nullptr;
    AboutDialog* aDialog = nullptr;
    DonateDialog* donDialog = nullptr;

    ZeltoTabWidget mainBudgetTab;
    // Built as the first tab, when it is shown.
    BudgetFrame bf{nullptr, BudgetFrame::FormBuild::WhenShown};
    BudgetFrame* selectedBudgetFrame = nullptr;

    // The budget itself; every change of it goes through its doors, and the
    // window follows what it says changed (followInserted and its sisters).
    BudgetModel budget;
    // Its lists under the window's names, for reading: only the budget's
    // doors change them.
    const IncomeList& iList = budget.incomes();
    const DebtList& dList = budget.debts();
    const ExpenseList& eList = budget.expenses();
    const SavingsList& sList = budget.savings();
    const ItemList& itList = budget.items();
    const ReminderList& rList = budget.reminders();
    // The rows taken in from bank statements, saved with the budget.
    const ImportLedger& importLedger = std::as_const(budget).storage().ledger;

    // Display buffers: each holds at most its size minus one bytes, a
    // TextBuffer its count of characters of any script. A number buffer has
    // room for the widest text its formatters make, in the plain form and
    // in any locale's marks and digits (up to three bytes each in UTF-8, a
    // group mark every two digits), so no figure is ever cut into another.
    // A buffer for n plain characters is n * shownBytes + markBytes long.
    static constexpr std::size_t shownBytes = 6;
    static constexpr std::size_t markBytes = 8;
    static constexpr std::size_t amountRoom = 24 * shownBytes + markBytes;   // -1.7976931348623157e+308 (a price)
    static constexpr std::size_t rateRoom = 15 * shownBytes + markBytes;     // -1.1754944e-38
    static constexpr std::size_t dateRoom = 35 * shownBytes + markBytes;     // -2147483648/-2147483648/-2147483648
    static constexpr std::size_t totalRoom = Money::widestText * shownBytes + markBytes;
    static constexpr std::size_t countRoom = 15 * shownBytes + markBytes;    // -2147483648
    TextBuffer<99> cName;
    char cTheDate[dateRoom] = {};
    const char* cNature = "";
    const char* cPriorityLevel = "";
    char cAmount[amountRoom] = {};
    char cNumber[countRoom] = {};
    char cPrice[amountRoom] = {};
    char cTax[rateRoom] = {};
    char cAPR[rateRoom] = {};
    char cNumberOfMonths[countRoom] = {};
    char cNetAmount[amountRoom] = {};
    char cIDCode[countRoom] = {};
    char cAdditionalInfo[1000] = {};
    char cPenalty[amountRoom] = {};
    char cMonthlyIncome[totalRoom] = {};
    char cMonthlyDebt[totalRoom] = {};
    char cMonthlyExpenses[totalRoom] = {};
    char cCurrentBalance[totalRoom] = {};
    char cSavingsCurrentBalance[totalRoom] = {};
    char cDescription[1000] = {};
    TextBuffer<99> cSelectedSaving;
    TextBuffer<199> cSubject;
    char cMessage[1000] = {};
    char cTabTitle[8] = {};

    int IDCode = 0;
    TextBuffer<99> cItemID;
    std::string tableFocus;

    // The totals and balances, exact to the cent, and their whole parts.
    Money monthlyIncome;
    Money monthlyDebt;
    Money monthlyExpenses;
    Money currentBalance;
    Money savingsBalance;
    long long monthlyLIncome = 0;
    long long monthlyLDebt = 0;
    long long monthlyLExpenses = 0;
    long long currentLBalance = 0;
    long long savingsLBalance = 0;

    MainWindow* window = nullptr;
    int reminderIndex = 0;
    CheckReminders* cr = nullptr;
    std::vector<BudgetTabItem> btl;
    MergeSortBudget* msBudget = nullptr;
    bool workSpaceActive = false;
    bool savedAlready = false;
    QString saveFileName;
    QString fileName;
    SavingsAPR* sA = nullptr;
    bool openCanceled = false;
    TextBuffer<999> convertedChar;
    bool containsLongIncome = false;
    bool containsLongDebt = false;
    bool containsLongExpense = false;
    bool containsLongAssSaving = false;

    // The entry clipboard: the one entry last cut or copied, and its kind word.
    // The records hold their texts whole, so a paste gives back every
    // character.
    std::string entryType;
    std::string cIncomeEntryName;
    int incomeEntryLocalIDCode = 0;
    int incomeEntryYear = 0;
    int incomeEntryMonth = 0;
    int incomeEntryDay = 0;
    Nature incomeEntryNature = SALARY;
    double dIncomeEntryAmount = 0;
    long lIncomeEntryAmount = 0;
    float incomeEntryTax = 0;
    std::string cIncomeEntryAdditionalInfo;
    int debtEntryLocalIDCode = 0;
    std::string cDebtEntryName;
    int debtEntryYear = 0;
    int debtEntryMonth = 0;
    int debtEntryDay = 0;
    PriorityLevel debtEntryPLevel = HIGH;
    double dDebtEntryAmount = 0;
    long lDebtEntryAmount = 0;
    float debtEntryAPR = 0;
    std::string cDebtEntryAdditionalInfo;
    int debtEntryNumberOfMonths = 0;
    int expensesEntryLocalIDCode = 0;
    std::string cExpensesEntryName;
    int expensesEntryYear = 0;
    int expensesEntryMonth = 0;
    int expensesEntryDay = 0;
    PriorityLevel expensesEntryPLevel = HIGH;
    double dExpensesEntryAmount = 0;
    long lExpensesEntryAmount = 0;
    double expensesEntryPenalty = 0;
    std::string cExpensesEntryAdditionalInfo;
    std::string cSavingsEntryName;
    SavingsNature savingsEntryNature = STOCK;
    double dSavingsEntryAmount = 0;
    long lSavingsEntryAmount = 0;
    float savingsEntryAPR = 0;
    int savingsEntryYear = 0;
    int savingsEntryMonth = 0;
    int savingsEntryDay = 0;
    std::string cSavingsEntryDescription;
    std::string cItemEntryName;
    std::string cItemEntryItemID;
    int itemEntryNumber = 0;
    double itemEntryPrice = 0;
    std::string cRemindersEntrySubject;
    int remindersEntryYear = 0;
    int remindersEntryMonth = 0;
    int remindersEntryDay = 0;
    int remindersEntryHour = 0;
    int remindersEntryMinute = 0;
    int remindersEntrySecond = 0;
    std::string cRemidersEntryMessage;
    // A record is held once an entry of its kind was captured; until then a
    // paste of that kind adds nothing.
    bool incomeEntryHeld = false;
    bool debtEntryHeld = false;
    bool expensesEntryHeld = false;
    bool savingsEntryHeld = false;
    bool itemEntryHeld = false;
    bool remindersEntryHeld = false;

    QMenu* popupMenu = nullptr;
    QMenu* editMenu = nullptr;
    // Never offers a step whose entry is gone (commands.h).
    EntryUndoStack undoStack;
    int IDForIncomeOnStack = 0;
    QAction* clickCut = nullptr;
    QAction* clickCopy = nullptr;
    QAction* clickPaste = nullptr;
    QAction* cutPopupAction = nullptr;
    QAction* copyPopupAction = nullptr;
    QAction* pastePopupAction = nullptr;
    int IDForExpenseOnStack = 0;
    int IDForDebtOnStack = 0;
    int IDForSavingsOnStack = 0;
    int IDForItemOnStack = 0;
    int IDForReminderOnStack = 0;

    // Guards sList and rList against the two worker threads.
    ListLock& listLock = budget.listLock();

    // The views follow what the budget says changed: the entry's row and
    // its month's totals, the kind's page.
    void followInserted(EntryKind kind, int code);
    void followRemoved(EntryKind kind, int code, const EntryTotal& former);
    void followChanged(EntryKind kind, int code, const EntryTotal& former);
    void followEntries(EntryKind kind);
    void followEntry(EntryKind kind, bool inPlace, const std::function<void(TotalsKind)>& budgetRows);
    // The row the month page shown gives the budget entry of code; -1 when
    // it shows none.
    int budgetRowOf(TotalsKind kind, int code) const;

    // Unsaved changes: the stack's clean step, and a count of the changes
    // made beside the stack since the budget was made, opened or saved.
    void markBudgetUnchanged();
    void budgetStackMoved();
    // The title for the document state, marked while the budget is changed.
    void showDocumentTitle();
    int unstackedChanges = 0;

    // ---- What keeps work safe beside Save (keeping/) ----
    // Its questions, put by the prompter over this window; faults of the
    // keeping told once; the recovery file of unsaved changes.
    PrompterQuestions keepingQuestions{this};
    KeepingNotices keepingNotices{keepingQuestions};
    RecoveryKeeper recovery{budget, keepingNotices,
                            [this] {
                                return RecoveryKeeper::Standing{isBudgetChanged(),
                                                                savedAlready ? fileName : QString(), knownStamp,
                                                                readOnly};
                            },
                            keepingQuestions, this};
    // A kept budget brought back as unsaved changes to its document.
    bool restoreRecovered(const QString& path);
    // The one road of a budget newly read (Open, restore): it replaces the
    // budget shown, bound to document (empty: a new budget) as hold says.
    void adoptReadBudget(BudgetDocument::Contents contents, const QString& document, DocumentHold hold,
                         const BudgetRecovery::FileStamp& stamp);
    // The window's lock on the document it is bound to, whether that is
    // open read-only, and the document as this window last read or wrote it.
    std::unique_ptr<DocumentLock::Held> documentLock;
    bool readOnly = false;
    bool monthPageFitted = false;   // the window grown once for the month page
    BudgetRecovery::FileStamp knownStamp;
    // The folder a budget was last opened from or saved to: where Save
    // asks first for a new budget.
    QString lastBudgetFolder;

    // After an edit, a money move, a paste or an undo body: the page of the
    // entry's month (given a tab when it has none), the kind's table or all
    // three, totals.
    void refreshBudgetPage(TotalsKind kind, bool monthChanged, QDate date, bool allTables = false);
    // What the three edit dialogs share when confirmed: the entry of IDCode
    // in list, its shared fields read back from the dialog (dated by
    // dateEdit), the month checked, then the copy makeEdited builds as one
    // step, shown and picked in the page's table (a BudgetFrame member).
    template <typename Dialog, typename List, typename DateOf, typename MakeEdited>
    void confirmBudgetEdit(Dialog* dialog, QDateEdit* dateEdit, const List& list, TotalsKind kind,
                           QTableWidget* BudgetFrame::*table, DateOf dateOf, MakeEdited makeEdited);

    // One entry of the income, debt or expense list (kind) changed at
    // position: inserted there, removed from there or changed in place (it
    // was former then). The budget has put the entry on its month's tab;
    // its row and the ID codes behind it follow, then the kind's total: a
    // step costs the same however many entries the month holds. Returns
    // the entry's row, -1 when it shows on none.
    enum class RowChange { Inserted, Removed, Changed };
    int showBudgetEntryChange(TotalsKind kind, RowChange change, std::size_t position,
                              const EntryTotal& former = {});
    template <typename List, typename WriteRow>
    void showRowChange(QTableWidget* table, const List& list, RowChange change, std::size_t position,
                       int formerTab, WriteRow writeRow);
    template <typename List>
    void refillBudgetTable(const List& list);
    // The entry of code (0: none was) taken out of kind's list; it was former.
    void showTakenOut(TotalsKind kind, int code, const EntryTotal& former);
    // A tab for date's month when it has none.
    void ensureMonthTab(QDate date);
    // The tab of a month, as the budget places entries by; -1 when it has
    // none.
    int tabOfMonth(const Date& date) const;

    // Month pages whose three tables show their month as the budget holds
    // it, each with the count of code shifts its ID code cells follow: a
    // switch into one fills nothing. The page shown is always one of them.
    // A change followed row by row drops the other pages it concerns; any
    // other refill drops them all, and so does a move of the tabs, which
    // gives pages other months.
    std::unordered_map<const BudgetFrame*, std::uint64_t> keptPages;
    // Insertions and removals inside a list: each moves the ID codes of the
    // entries behind it, on every month's page.
    std::uint64_t codeShifts = 0;
    void keepOnlyShownPage();
    void dropKeptPage(int tab);
    // The page's tables as a refill would leave them, when they are kept:
    // nothing picked, at the top, the ID codes brought up to date.
    bool showKeptPage(BudgetFrame* page);
    void fillShownPage();
    template <typename List>
    void renumberRows(QTableWidget* table, const List& list, int tab, int firstRow, std::size_t from);
    void fillIncomeRows(const IncomeList& list);
    void fillDebtRows(const DebtList& list);
    void fillExpenseRows(const ExpenseList& list);

    // The month page an opened budget shows first.
    void showOpeningMonth();
    // The docks' save progress, empty: nothing has been saved yet.
    void emptyProgressBars();

    // The savings entry as its edit dialog was filled: a field left as
    // filled keeps the entry's value at OK (interest may have come in).
    std::optional<Savings> savingsAsFilled;

    // What is kept between runs: nothing until rememberWith.
    WindowMemory* windowMemory = nullptr;

    // The year window, made at its first showing; from then on it follows
    // the budget model itself.
    YearWindow* yearWindow = nullptr;
    // The month of the page shown; null when none is.
    QDate shownMonth() const;
    BudgetDocument::Source budgetSource();
    WorkersListGuard workersGuard{listLock};

    // The accounts already told that their interest would leave the range.
    QSet<qulonglong> interestOutOfRangeTold;
};

#endif
