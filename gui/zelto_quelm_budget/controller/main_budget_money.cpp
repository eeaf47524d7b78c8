// MainBudget: Save Money and Get Money, between the budget and the savings.
#include "main_budget.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMutexLocker>
#include <QPushButton>
#include <QTableWidget>

#include "budget_dock.h"
#include "dialog_protocol.h"
#include "entry_access.h"
#include "entry_fields.h"
#include "get_money_dialog.h"
#include "save_money_dialog.h"
#include "savings_dock.h"
#include "text_conversion.h"
#include "zelto_calenderwidget.h"

// The two money moves between the budget and the savings: Save Money puts an
// amount into an account and records it as an expense, Get Money takes it
// out of the selected account and records it as an income. Both are dated by
// the Budget calendar's selected day and filed under that day's month. They
// change the lists outside the undo stack: the account keeps its identity,
// the recorded entry gets a new one.

// A move that would take the account past the amounts the budget holds is
// not made: the user is told, and the dialog stays open for another amount.
void MainBudget::warnAboutMoneyMove(const QString& title)
{
    const QString bound = QString::fromLatin1(largestAmountText);
    warnAboutDocument(title, tr("The amount was not moved."),
                      tr("The account would then hold more than %1 or less than -%1, "
                         "beyond the amounts the budget holds to the cent.").arg(bound));
}

// ---- Save Money ----

void MainBudget::saveMoneyClick()
{
    // With no account to choose the dialog could only close again.
    if (lockedSize(sList, listLock) == 0) {
        warnAboutDocument(tr("Save Money"), tr("There is no savings account to put money into."),
                          tr("Add an account on the Savings page first."));
        return;
    }
    SaveMoneyDialog* dialog = replaceDialog(smDialog, this);
    // Item i stands for position i of the list, whatever the names.
    for (const Savings& savings : lockedCopy(sList, listLock))
        dialog->selectSavingsComboBox->addItem(fromModelText(copyBounded(cSelectedSaving, savings.getName())));
    showModal(dialog);
    connectOk(dialog, this, &MainBudget::insertSaveMoneyValues);
    connect(dialog->cancelButton, &QPushButton::clicked, this, &MainBudget::closeSaveMoneyDialog);
}

void MainBudget::insertSaveMoneyValues()
{
    SaveMoneyDialog* dialog = smDialog;
    if (!dialog)
        return;
    const int index = dialog->selectSavingsComboBox->currentIndex();
    const AmountReading amount = readAmountField(dialog->amountLineEdit->text());
    const QDate day = bd->calendar->selectedDate();

    bool moved = false;
    bool fits = true;
    {
        QMutexLocker locker(&listLock);
        const std::optional<Savings> account = entryAtRow(sList, index);
        fits = !account || savingsMoveFits(sList, account->getIDCode(), amount.amount);
        if (account && fits) {
            const std::string additionalInfo =
                account->getNature() == STOCK ? "Stock/Share Buy" : "Rudimentary Saving";
            const int tabIndex = mainBudgetTab.currentIndex();
            if (amount.whole)
                saveLMoney(eList, sList, account->getIDCode(), amount.lAmount, LOW, modelDate(day),
                           additionalInfo, tabIndex);
            else
                saveMoney(eList, sList, account->getIDCode(), amount.amount, LOW, modelDate(day),
                          additionalInfo, tabIndex);
            moved = true;
        }
    }
    if (!fits) {
        warnAboutMoneyMove(tr("Save Money"));
        return;
    }
    closeDialog(dialog);
    if (!moved)
        return;   // no account to move into
    identifyNewEntries();
    noteBudgetChanged();
    refreshBudgetPage(ExpenseTotals, true, day);
    refreshSavingsPage();
}

void MainBudget::closeSaveMoneyDialog()
{
    closeDialog(smDialog);
}

// ---- Get Money ----

void MainBudget::getMoneyClick()
{
    GetMoneyDialog* dialog = replaceDialog(gmDialog, this);
    showModal(dialog);
    connectOk(dialog, this, &MainBudget::insertGetMoneyValues);
    connect(dialog->cancelButton, &QPushButton::clicked, this, &MainBudget::closeGetMoneyDialog);
}

void MainBudget::insertGetMoneyValues()
{
    GetMoneyDialog* dialog = gmDialog;
    if (!dialog)
        return;
    // The account is the Savings table's picked row, if that table was
    // clicked last.
    QTableWidget* table = sd->savingsTable;
    std::optional<Savings> account;
    if (aimedAt(table, "savings"))
        account = lockedEntryAtRow(sList, table->currentRow(), listLock);
    if (!account) {
        closeDialog(dialog);
        return;
    }
    const AmountReading amount = readAmountField(dialog->amountLineEdit->text());
    const QDate day = bd->calendar->selectedDate();

    {
        // The interest worker keeps an entry's place and code, so the code
        // read above still names the same account.
        QMutexLocker locker(&listLock);
        if (!savingsMoveFits(sList, account->getIDCode(), -amount.amount)) {
            locker.unlock();
            warnAboutMoneyMove(tr("Get Money"));
            return;
        }
        if (amount.whole)
            getLMoney(sList, iList, account->getIDCode(), amount.lAmount, modelDate(day));
        else
            getMoney(sList, iList, account->getIDCode(), amount.amount, modelDate(day));
    }
    identifyNewEntries();
    noteBudgetChanged();
    closeDialog(dialog);
    refreshBudgetPage(IncomeTotals, true, day);
    refreshSavingsPage();
}

void MainBudget::closeGetMoneyDialog()
{
    closeDialog(gmDialog);
}
