#ifndef TEST_ENTRIES_PROBE_H
#define TEST_ENTRIES_PROBE_H

// What the entry tests reach inside the two windows, and the helpers that
// drive the add and edit dialogs the way a user does.

#include <QtTest>

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolBar>

#include <array>
#include <string>

#include "about_dialog.h"
#include "app_clock.h"
#include "budget_dock.h"
#include "budget_frame.h"
#include "commands.h"
#include "debt_dialog.h"
#include "donate_dialog.h"
#include "edited_debt_dialog.h"
#include "edited_expenses_dialog.h"
#include "edited_income_dialog.h"
#include "edited_savings_dialog.h"
#include "entry_access.h"
#include "expenses_dialog.h"
#include "get_money_dialog.h"
#include "income_dialog.h"
#include "inventory_dock.h"
#include "item_dialog.h"
#include "main_budget.h"
#include "reminder_days.h"
#include "main_window.h"
#include "reminder_dialog.h"
#include "reminders_dock.h"
#include "save_money_dialog.h"
#include "savings_dialog.h"
#include "savings_dock.h"
#include "user_prompter.h"
#include "year_window.h"
#include "zelto_calenderwidget.h"

struct MainBudgetProbe
{
    static MainBudget* mb(MainWin& w) { return w.mb; }
    static IncomeList& iList(MainBudget* m) { return m->budget.storage().iList; }
    static DebtList& dList(MainBudget* m) { return m->budget.storage().dList; }
    static ExpenseList& eList(MainBudget* m) { return m->budget.storage().eList; }
    static QUndoStack& stack(MainBudget* m) { return m->undoStack; }
    // The page shown refilled whole, as a change of month tab does.
    static void refillPage(MainBudget* m) { m->activateCurrentBudgetTab(); }
    // What the three ID code formatters write of a code.
    static QStringList idCodeTexts(MainBudget* m, int code)
    {
        return {QString::fromLatin1(m->getCharIDCodeForIncome(code)),
                QString::fromLatin1(m->getCharIDCodeForDebt(code)),
                QString::fromLatin1(m->getCharIDCodeForExpenses(code))};
    }
    static ZeltoTabWidget& tabs(MainBudget* m) { return m->mainBudgetTab; }
    static BudgetFrame* page(MainBudget* m) { return m->selectedBudgetFrame; }
    static void insertTab(MainBudget* m, QDate d) { m->insertBudgetTab(d); }
    static int& idForIncome(MainBudget* m) { return m->IDForIncomeOnStack; }
    static int& idForDebt(MainBudget* m) { return m->IDForDebtOnStack; }
    static int& idForExpense(MainBudget* m) { return m->IDForExpenseOnStack; }
    static void stopWorkers(MainBudget* m) { m->stopWorkers(); }
    // The year window and the file roads beside it.
    static void showYear(MainBudget* m) { m->showYearWindow(); }
    static QWidget* yearWindow(MainBudget* m) { return m->yearWindow; }
    static void saveAs(MainBudget* m) { m->saveAs(); }
    static void exportEntries(MainBudget* m, int span) { m->exportEntries(span); }

    // Add roads of the controller.
    static void addIncomeClick(MainWin& w) { w.addIncomeClick(); }
    static void addDebtClick(MainWin& w) { w.addDebtClick(); }
    static void addExpenseClick(MainWin& w) { w.addExpenseClick(); }
    static IncomeDialog* iDialog(MainBudget* m) { return m->iDialog; }
    static DebtDialog* dDialog(MainBudget* m) { return m->dDialog; }
    static ExpensesDialog* eDialog(MainBudget* m) { return m->eDialog; }

    // Edit road of the main window.
    static void focus(MainBudget* m, const char* word) { m->tableFocus = word; }
    static void edit(MainBudget* m) { m->editSelectedItem(); }
    static EditedIncomeDialog* eiDialog(MainBudget* m) { return m->eiDialog; }
    static EditedDebtDialog* edDialog(MainBudget* m) { return m->edDialog; }
    static EditedExpensesDialog* eeDialog(MainBudget* m) { return m->eeDialog; }

    // Help dialogs and a fresh budget.
    static void newRecord(MainBudget* m) { m->newFiscalRecord(); }
    static void popAbout(MainBudget* m) { m->popAboutMessageBox(); }
    static void popDonate(MainBudget* m) { m->popDonateMessageBox(); }
    static AboutDialog* about(MainBudget* m) { return m->aDialog; }
    static DonateDialog* donate(MainBudget* m) { return m->donDialog; }

    static QString incomeTotal(MainBudget* m) { return m->bd->totalMonthlyIncomeLineEdit->text(); }
    static QString debtTotal(MainBudget* m) { return m->bd->totalMonthlyDebtLineEdit->text(); }
    static QString expenseTotal(MainBudget* m) { return m->bd->totalMonthlyExpensesLineEdit->text(); }
    static QString balance(MainBudget* m) { return m->bd->currentBalanceLineEdit->text(); }
    static QString statement(MainBudget* m) { return QString::fromLatin1(m->getIncomeStatement().c_str()); }
    // The income and expense tables and the totals, from the lists as they are.
    static void showLists(MainBudget* m)
    {
        m->populateIncomeTable(m->budget.storage().iList);
        m->populateExpensesTable(m->budget.storage().eList);
        m->refreshMonthlyTotals(MainBudget::AllTotals);
    }

    // Savings, inventory and reminders pages.
    static SavingsList& sList(MainBudget* m) { return m->budget.storage().sList; }
    static ItemList& itList(MainBudget* m) { return m->budget.storage().itList; }
    static ReminderList& rList(MainBudget* m) { return m->budget.storage().rList; }
    static ListLock& listLock(MainBudget* m) { return m->listLock; }
    static BudgetDock* bd(MainBudget* m) { return m->bd; }
    static SavingsDock* sd(MainBudget* m) { return m->sd; }
    static InventoryDock* id(MainBudget* m) { return m->id; }
    static RemindersDock* rd(MainBudget* m) { return m->rd; }
    static void newBudget(MainBudget* m) { m->newFiscalRecord(); }
    static SavingsDialog* svDialog(MainBudget* m) { return m->svDialog; }
    static ItemDialog* itDialog(MainBudget* m) { return m->itDialog; }
    static ReminderDialog* rmDialog(MainBudget* m) { return m->rmDialog; }
    static EditedSavingsDialog* esvDialog(MainBudget* m) { return m->esvDialog; }
    static ItemDialog* eitDialog(MainBudget* m) { return m->eitDialog; }
    static ReminderDialog* ermDialog(MainBudget* m) { return m->ermDialog; }
    static SaveMoneyDialog* smDialog(MainBudget* m) { return m->smDialog; }
    static GetMoneyDialog* gmDialog(MainBudget* m) { return m->gmDialog; }
    static int& idForSavings(MainBudget* m) { return m->IDForSavingsOnStack; }
    static int& idForItem(MainBudget* m) { return m->IDForItemOnStack; }
    static int& idForReminder(MainBudget* m) { return m->IDForReminderOnStack; }
    static std::array<ZeltoCalendarWidget*, 4> calendars(MainBudget* m)
    {
        return {m->bd->calendar, m->sd->calendar, m->id->calendar, m->rd->calendar};
    }
    static void editSavings(MainBudget* m) { m->editSelectedSavings(); }
    static void editItem(MainBudget* m) { m->editSelectedInventoryItem(); }
    static void editReminder(MainBudget* m) { m->editSelectedReminder(); }
    static void getMoneyClick(MainBudget* m) { m->getMoneyClick(); }
    static void saveMoneyClick(MainBudget* m) { m->saveMoneyClick(); }
    static QString savingsBalance(MainBudget* m) { return m->sd->currentBalanceLineEdit->text(); }
    static void viewBudget(MainBudget* m) { m->viewBudget(); }
    static void viewSavings(MainBudget* m) { m->viewSavings(); }
    static void viewInventory(MainBudget* m) { m->viewInventory(); }
    static void viewReminders(MainBudget* m) { m->viewReminders(); }
    // The workers start again: their first passes run at once.
    static void restartWorkers(MainBudget* m)
    {
        m->stopWorkers();
        m->startWorkers();
    }

    // The clipboard's tool bar buttons and popup menu entries (Cut, Copy,
    // Paste), and the Edit menu.
    static QList<QAction*> toolBarClipboard(MainBudget* m)
    {
        return {m->clickCut, m->clickCopy, m->clickPaste};
    }
    static QList<QAction*> popupClipboard(MainBudget* m)
    {
        return {m->cutPopupAction, m->copyPopupAction, m->pastePopupAction};
    }
    static QMenu* editMenu(MainBudget* m) { return m->editMenu; }
    static QMenu* popupMenu(MainBudget* m) { return m->popupMenu; }
    static QToolBar* generalToolBar(MainBudget* m) { return m->tbTop; }
    // Shows the page lists as an opened document does: tables, balance and
    // the reminder days.
    static void showPages(MainBudget* m)
    {
        m->refreshSavingsPage();
        m->populateInventoryTable(m->budget.storage().itList);
        m->findChild<ReminderDays*>()->showAll();
        m->refreshReminderPage();
    }
};

using P = MainBudgetProbe;

// Today for every test: 15 March 2012.
inline void fixToday()
{
    AppClock::setNow(QDateTime(QDate(2012, 3, 15), QTime(9, 30)));
}

struct IncomeInput
{
    QString name = QStringLiteral("pay");
    QDate date = QDate(2012, 3, 10);
    int nature = 0;
    QString amount = QStringLiteral("100");
    QString tax = QStringLiteral("0");
    QString info;
};

struct DebtInput
{
    QString name = QStringLiteral("loan");
    QDate date = QDate(2012, 3, 10);
    int priority = 0;
    QString amount = QStringLiteral("1200");
    QString APR = QStringLiteral("0");
    QString months = QStringLiteral("12");
    QString info;
};

struct ExpenseInput
{
    QString name = QStringLiteral("rent");
    QDate date = QDate(2012, 3, 10);
    int priority = 0;
    QString amount = QStringLiteral("50");
    QString penalty = QStringLiteral("0");
    QString info;
};

// Opens the add dialog, types the values and presses OK.
inline void addIncome(MainWin& w, const IncomeInput& in)
{
    P::addIncomeClick(w);
    IncomeDialog* d = P::iDialog(P::mb(w));
    d->nameLineEdit->setText(in.name);
    d->dateEdit->setDate(in.date);
    d->natureComboBox->setCurrentIndex(in.nature);
    d->amountLineEdit->setText(in.amount);
    d->taxLineEdt->setText(in.tax);
    d->additionalInfoTextEdit->setPlainText(in.info);
    d->okButton->click();
}

inline void addDebt(MainWin& w, const DebtInput& in)
{
    P::addDebtClick(w);
    DebtDialog* d = P::dDialog(P::mb(w));
    d->nameLineEdit->setText(in.name);
    d->dueDateEdit->setDate(in.date);
    d->priorityLevelComboBox->setCurrentIndex(in.priority);
    d->amountLineEdit->setText(in.amount);
    d->APRLineEdit->setText(in.APR);
    d->numberOfMonthsLineEdit->setText(in.months);
    d->additionalInfoTextEdit->setPlainText(in.info);
    d->okButton->click();
}

inline void addExpense(MainWin& w, const ExpenseInput& in)
{
    P::addExpenseClick(w);
    ExpensesDialog* d = P::eDialog(P::mb(w));
    d->nameLineEdit->setText(in.name);
    d->dueDateEdit->setDate(in.date);
    d->priorityLevelComboBox->setCurrentIndex(in.priority);
    d->amountLineEdit->setText(in.amount);
    d->penaltyLineEdit->setText(in.penalty);
    d->additionalInfoTextEdit->setPlainText(in.info);
    d->okButton->click();
}

// Answers the warning a refused OK shows (a real box would wait for a
// click) and keeps what each one said.
struct RefusedOk
{
    QStringList warnings;
    RefusedOk()
    {
        UserPrompter::setMessageHandler([this](const PromptRequest& r) {
            warnings << r.text;
            return QMessageBox::Ok;
        });
    }
    ~RefusedOk() { UserPrompter::useRealDialogs(); }
    RefusedOk(const RefusedOk&) = delete;
    RefusedOk& operator=(const RefusedOk&) = delete;

    // OK left the dialog open with one warning, which names the field by
    // its label.
    // The warning names the field as its label reads, without the colon.
    bool named(const QDialog* dialog, QString label) const
    {
        if (label.endsWith(':'))
            label.chop(1);
        return dialog->isVisible() && warnings.size() == 1
               && warnings.front().contains('"' + label + '"');
    }
};

// A click delivered the way the window system does, at the widget's centre.
inline void clickThroughWindow(QWidget* widget)
{
    QWidget* window = widget->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      widget->mapTo(window, widget->rect().center()));
}

// Selects the row of the current page's table whose ID code column reads
// code, clicks the table the way a user does and opens the edit dialog.
inline bool openEditor(MainBudget* m, QTableWidget* table, const char* word, int code)
{
    for (int row = 0; row < table->rowCount(); ++row) {
        if (table->item(row, 6) && table->item(row, 6)->text() == QString::number(code)) {
            table->setCurrentCell(row, 1);
            P::focus(m, word);
            P::edit(m);
            return true;
        }
    }
    return false;
}

inline QStringList tabTitles(MainBudget* m)
{
    QStringList titles;
    for (int i = 0; i < P::tabs(m).count(); ++i)
        titles << P::tabs(m).tabText(i);
    return titles;
}

inline int tabOf(MainBudget* m, const QString& title)
{
    return tabTitles(m).indexOf(title);
}

// The cells of one table, row by row, columns joined with "|".
inline QStringList rows(QTableWidget* table)
{
    QStringList out;
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < table->columnCount(); ++c)
            cells << (table->item(r, c) ? table->item(r, c)->text() : QString());
        out << cells.join('|');
    }
    return out;
}

inline QStringList incomeNames(MainBudget* m)
{
    QStringList names;
    for (const Income& e : P::iList(m))
        names << QString::fromLatin1(e.getName().c_str()) + ':' + QString::number(e.getIDCode());
    return names;
}

#endif
