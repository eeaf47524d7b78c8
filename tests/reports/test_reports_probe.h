#ifndef TEST_REPORTS_PROBE_H
#define TEST_REPORTS_PROBE_H

// What the report tests reach inside the main window, and a month of
// entries filed the way the add road files them.

#include <QtTest>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

#include <string>

#include "app_clock.h"
#include "budget_dock.h"
#include "income_statement_dialog.h"
#include "main_budget.h"
#include "main_window.h"
#include "mainwindow.h"
#include "zelto_calenderwidget.h"

struct MainBudgetProbe
{
    static MainBudget* mb(MainWin& w) { return w.mb; }
    static IncomeList& iList(MainBudget* m) { return m->budget.storage().iList; }
    static DebtList& dList(MainBudget* m) { return m->budget.storage().dList; }
    static ExpenseList& eList(MainBudget* m) { return m->budget.storage().eList; }
    static ZeltoTabWidget& tabs(MainBudget* m) { return m->mainBudgetTab; }
    static ZeltoCalendarWidget* calendar(MainBudget* m) { return m->bd->calendar; }
    static QString expensesTotal(MainBudget* m) { return m->bd->totalMonthlyExpensesLineEdit->text(); }
    static std::string statement(MainBudget* m) { return m->getIncomeStatement(); }
    static IncomeStatementDialog* statementDialog(MainBudget* m) { return m->isDialog; }
    static MainWindow* chartWindow(MainBudget* m) { return m->window; }
    static void newRecord(MainBudget* m) { m->newFiscalRecord(); }

    // After an entry went into a list: its month gets a tab, every entry its
    // month's tab index, and the Budget dock its totals.
    static void settle(MainBudget* m, const QDate& month)
    {
        if (!m->tabTitleExists(month))
            m->insertBudgetTab(month);
        m->reassignTabIndexes();
        m->refreshMonthlyTotals(MainBudget::AllTotals);
    }

    static int tabOf(MainBudget* m, const QDate& month)
    {
        for (int i = 0; i < m->mainBudgetTab.count(); ++i)
            if (m->mainBudgetTab.tabText(i) == m->getTabBarDate(month))
                return i;
        return -1;
    }
};

using P = MainBudgetProbe;

// Amounts take the form they take when typed.
inline void addIncomeEntry(MainBudget* m, const std::string& name, double amount, const QDate& day)
{
    const Date date(day.year(), day.month(), day.day(), 0, 0, 0);
    if (takesWholeForm(amount))
        ::addLIncome(name, static_cast<long>(amount), false, 0.0f, date, SALARY, 0.0f, "", 0, P::iList(m));
    else
        ::addIncome(name, amount, false, 0.0f, date, SALARY, 0.0f, "", 0, P::iList(m));
    P::settle(m, day);
}

// One month to pay, no interest: the net amount is the amount.
inline void addDebtEntry(MainBudget* m, const std::string& name, double amount, const QDate& day)
{
    const Date date(day.year(), day.month(), day.day(), 0, 0, 0);
    if (takesWholeForm(amount))
        ::addLDebt(name, static_cast<long>(amount), true, 0.0f, LOW, date, "", 1, 0, P::dList(m));
    else
        ::addDebt(name, amount, true, 0.0f, LOW, date, "", 1, 0, P::dList(m));
    P::settle(m, day);
}

inline void addExpenseEntry(MainBudget* m, const std::string& name, double amount, const QDate& day)
{
    const Date date(day.year(), day.month(), day.day(), 0, 0, 0);
    if (takesWholeForm(amount))
        ::addLExpense(name, static_cast<long>(amount), LOW, 0.0, date, "", 0, P::eList(m));
    else
        ::addExpense(name, amount, LOW, 0.0, date, "", 0, P::eList(m));
    P::settle(m, day);
}

// A menu entry of a window's menu bar, by its text as shown (without the
// mnemonic's "&") or as set.
inline QAction* menuEntry(QMainWindow* window, const QString& text)
{
    for (QAction* menuAction : window->menuBar()->actions()) {
        if (!menuAction->menu())
            continue;
        for (QAction* action : menuAction->menu()->actions())
            if (action->text() == text || QString(action->text()).remove(QLatin1Char('&')) == text)
                return action;
    }
    return nullptr;
}

#endif
