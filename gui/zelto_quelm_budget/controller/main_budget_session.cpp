// MainBudget: New, Close and Quit, and asking to save first.
#include "main_budget.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMutexLocker>
#include <QSignalBlocker>
#include <QTextBrowser>

#include "app_clock.h"
#include "app_paths.h"
#include "budget_dock.h"
#include "inventory_dock.h"
#include "reminders_dock.h"
#include "savings_dock.h"
#include "text_conversion.h"
#include "user_prompter.h"

// The one question every road that ends work on a budget asks when the
// budget has unsaved changes. Yes saves at once; a Yes whose save wrote nothing (a
// cancelled name, a failed write) is a Cancel, so the road stops and nothing
// is lost.
MainBudget::SaveAnswer MainBudget::askToSave()
{
    PromptRequest request;
    request.parent = nullptr;
    request.title = tr("Save file");
    const QString shownName = fileName.isEmpty() ? tr("Untitled.zqf") : fileName;
    request.text = tr("File %1 has been modified...").arg(shownName);
    request.informativeText = tr("Do you want to save the changes?");
    request.textFormat = Qt::PlainText;   // a file name is never markup
    request.icon = QMessageBox::NoIcon;
    request.windowIconPath = AppPaths::current().programIcon();
    request.buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    request.defaultButton = QMessageBox::Yes;

    switch (UserPrompter::ask(request)) {
    case QMessageBox::Yes:
        return saveBeforeClosing() ? SaveAnswer::Save : SaveAnswer::Cancel;
    case QMessageBox::No:
        return SaveAnswer::Discard;
    default:
        return SaveAnswer::Cancel;   // also a box closed with Escape
    }
}

bool MainBudget::closeBeforeReplacing()
{
    openCanceled = false;
    if (workSpaceActive)
        close();   // asks only when the budget has unsaved changes
    if (openCanceled) {
        openCanceled = false;
        return false;
    }
    return true;
}

void MainBudget::newFiscalRecord()
{
    if (!closeBeforeReplacing())
        return;

    workSpaceActive = true;
    emptyProgressBars();
    markBudgetUnchanged();
    bd->setVisible(true);
    focusShownPage();   // the keyboard starts on the page shown
    showDocumentTitle();
}

void MainBudget::close()
{
    // Nothing unsaved, nothing to ask: a question asked every time teaches
    // a person to answer No.
    if (isBudgetChanged() && askToSave() == SaveAnswer::Cancel) {
        openCanceled = true;
        return;
    }
    resetBudget();
}

void MainBudget::resetBudget()
{
    budget.replaceBudget({});
    btl.clear();

    workSpaceActive = false;
    savedAlready = false;
    saveFileName.clear();
    documentLock.reset();
    readOnly = false;
    knownStamp = {};

    bd->setVisible(false);
    sd->setVisible(false);
    id->setVisible(false);
    rd->setVisible(false);

    showDocumentTitle();

    refillTables();

    // Keep only the last tab, the page built with the window; the pages of
    // the others go with their tabs. The first tab is made current while
    // the others go, so that no removal moves the current index (the tab
    // bar would lay out every tab each time); the current-tab handling runs
    // once, for the page that stays.
    const int last = mainBudgetTab.count() - 1;
    if (last > 0) {
        QList<QWidget*> removedPages;
        for (int i = 0; i < last; ++i)
            removedPages << mainBudgetTab.widget(i);
        {
            const QSignalBlocker blocker(&mainBudgetTab);
            mainBudgetTab.setCurrentIndex(0);
            mainBudgetTab.removeTabs(1, last - 1);
            mainBudgetTab.removeTab(0);
        }
        for (QWidget* page : removedPages) {
            if (page != &bf)
                delete page;
        }
        keptPages.clear();
        emit mainBudgetTab.currentChanged(0);
    }

    const QDate today = AppClock::today();
    mainBudgetTab.setCurrentIndex(0);
    if (auto* page = qobject_cast<BudgetFrame*>(mainBudgetTab.widget(0))) {
        page->setMonth(today.month());
        page->setYear(today.year());
    }
    mainBudgetTab.setTabText(0, getTabBarDate(today));
    reassignTabIndexes();
    keptPages.clear();   // the pages gone, the one left in another month

    fileName.clear();

    savingsBalance = Money();
    savingsLBalance = 0;
    currentBalance = Money();
    currentLBalance = 0;
    monthlyIncome = Money();
    monthlyLIncome = 0;
    monthlyDebt = Money();
    monthlyLDebt = 0;
    monthlyExpenses = Money();
    monthlyLExpenses = 0;

    bd->currentBalanceLineEdit->setText(fromModelText(getCharAmountForCurrentBalance(Money())));
    bd->totalMonthlyDebtLineEdit->setText(fromModelText(getCharAmountForMonthlyDebt(Money())));
    bd->totalMonthlyExpensesLineEdit->setText(fromModelText(getCharAmountForMonthlyExpenses(Money())));
    bd->totalMonthlyIncomeLineEdit->setText(fromModelText(getCharAmountForMonthlyIncome(Money())));
    sd->currentBalanceLineEdit->setText(fromModelText(getCharAmountForSavingsCurrentBalance(Money())));
    sd->textBrowser->clear();
    rd->textBrowser->clear();

    // No command of the closed budget may act on the lists of the next one.
    undoStack.clear();
    markBudgetUnchanged();
}

void MainBudget::quit()
{
    if (isBudgetChanged() && askToSave() == SaveAnswer::Cancel) {
        openCanceled = true;
        return;
    }
    // Saved or given up: nothing is left to recover.
    recovery.discard();
    // Ends the event loop without closing the windows one by one, so the
    // close handler does not ask again.
    QCoreApplication::exit(0);
}

void MainBudget::closeEvent(QCloseEvent* e)
{
    if (!isBudgetChanged()) {
        e->accept();
        return;
    }

    if (askToSave() == SaveAnswer::Cancel) {
        openCanceled = true;
        e->ignore();
        return;
    }
    recovery.discard();
    e->accept();
}
