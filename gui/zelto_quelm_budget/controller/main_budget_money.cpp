// MainBudget: Save Money and Get Money, between the budget and the savings.
#include "main_budget.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMutexLocker>
#include <QPushButton>
#include <QTableWidget>

#include <memory>

#include "budget_dock.h"
#include "commands.h"
#include "dialog_protocol.h"
#include "entry_access.h"
#include "entry_fields.h"
#include "get_money_dialog.h"
#include "save_money_dialog.h"
#include "savings_dock.h"
#include "text_conversion.h"
#include "user_prompter.h"
#include "zelto_calenderwidget.h"

// The two money moves between the budget and the savings: Save Money puts an
// amount into an account and records it as an expense, Get Money takes it
// out of the selected account and records it as an income. Both are dated by
// the Budget calendar's selected day and filed under that day's month. Each
// is a step on the undo stack: the account keeps its identity, the recorded
// entry gets a new one.

namespace {

// What an account holds, to the cent, as its row shows it.
Money holdings(const Savings& account)
{
    return Money::fromAmount(account.getAmount()) + Money::fromAmount(account.getLAmount());
}

Money moved(const AmountReading& amount)
{
    return amount.whole ? Money::fromCents(100LL * amount.lAmount) : Money::fromAmount(amount.amount);
}

} // namespace

// Why a move of amount with this account is not made; empty when it is. A
// move takes a sum from 0 up, Get Money no more than the account holds, and
// neither takes the account past the amounts the budget holds.
QString MainBudget::moneyMoveRefusal(const Savings& account, const AmountReading& amount, bool out) const
{
    const QString name = fromModelText(account.getName());
    const Money held = holdings(account);
    const QString heldText = held.hasFigure() ? shownMoney(held) : fromModelText(noFigureText());
    const Money sum = moved(amount);
    if (sum.cents() < 0)
        return tr("The account \"%1\" holds %2. A move takes a sum from 0 up, never a negative one.")
            .arg(name, heldText);
    if (out && (!held.hasFigure() || sum.cents() > held.cents()))
        return tr("The account \"%1\" holds %2: no more can be taken out of it.").arg(name, heldText);
    if (!savingsMoveFits(sList, account.getIDCode(), out ? -amount.amount : amount.amount))
        return tr("The account \"%1\" holds %2 and would then hold more than %3 or less than %4, "
                  "beyond the amounts the budget holds to the cent.")
            .arg(name, heldText, largestShownAmount(), largestShownAmount(-1));
    return {};
}

// ---- Save Money ----

void MainBudget::saveMoneyClick()
{
    // With no account to choose the dialog could only close again.
    if (lockedSize(sList, listLock) == 0) {
        showWarning(tr("Save Money"), tr("There is no savings account to put money into."),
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
    const AmountReading amount = readAmountField(dialog->amountLineEdit);
    const QDate day = bd->calendar->selectedDate();
    if (refuseNewMonth(dialog, modelDate(day)))
        return;

    std::optional<Savings> account;
    QString refusal;
    {
        QMutexLocker locker(&listLock);
        account = entryAtRow(sList, index);
        if (account)
            refusal = moneyMoveRefusal(*account, amount, false);
    }
    if (!refusal.isEmpty()) {
        showWarning(tr("Save Money"), tr("The amount was not moved."), refusal);
        return;
    }
    closeDialog(dialog);
    if (!account)
        return;   // no account to move into
    const std::string additionalInfo = account->getNature() == STOCK ? "Stock/Share Buy" : "Rudimentary Saving";
    ensureMonthTab(day);
    undoStack.push(new MoneyMoveCommand<Expense>(
        &budget, AccountMove<Expense>::ask(*account, {amount.amount, amount.lAmount, amount.whole, modelDate(day),
                                                      additionalInfo, mainBudgetTab.currentIndex()})));
    // A move leaves the savings page as a refill does: nothing picked.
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
    if (rowPickedInFocus(table, "savings"))
        account = lockedEntryAtRow(sList, table->currentRow(), listLock);
    if (!account) {
        closeDialog(dialog);
        return;
    }
    const AmountReading amount = readAmountField(dialog->amountLineEdit);
    const QDate day = bd->calendar->selectedDate();
    if (refuseNewMonth(dialog, modelDate(day)))
        return;

    QString refusal;
    {
        // The interest worker keeps an entry's place and code, so the code
        // read above still names the same account.
        QMutexLocker locker(&listLock);
        const std::optional<Savings> now = firstWithCode(sList, account->getIDCode());
        refusal = now ? moneyMoveRefusal(*now, amount, true) : QString();
    }
    if (!refusal.isEmpty()) {
        showWarning(tr("Get Money"), tr("The amount was not moved."), refusal);
        return;
    }
    closeDialog(dialog);
    ensureMonthTab(day);
    undoStack.push(new MoneyMoveCommand<Income>(
        &budget, AccountMove<Income>::ask(*account, {amount.amount, amount.lAmount, amount.whole, modelDate(day),
                                                     {}, -1})));
    // A move leaves the savings page as a refill does: nothing picked.
    refreshSavingsPage();
}

void MainBudget::closeGetMoneyDialog()
{
    closeDialog(gmDialog);
}

// ---- Interest ----

void MainBudget::takeInterestCredits(const SavingsChanges& credits)
{
    // A pass over a budget since closed or replaced finds none of its accounts.
    auto step = std::make_unique<InterestCommand>(&budget, InterestCredit{credits});
    if (!step->undoFindsEntry())
        return;
    budget.noteSavingsCredited();
    undoStack.push(step.release());
}

void MainBudget::tellInterestOutOfRange(const QList<qulonglong>& identities, const QStringList& names)
{
    QStringList untold;
    for (qsizetype i = 0; i < identities.size() && i < names.size(); ++i) {
        if (!interestOutOfRangeTold.contains(identities[i])) {
            interestOutOfRangeTold.insert(identities[i]);
            untold << QStringLiteral("\"%1\"").arg(names[i]);
        }
    }
    if (untold.isEmpty())
        return;
    showWarning(tr("Savings interest"),
                       tr("No interest was credited to the account %1.", nullptr, int(untold.size()))
                           .arg(untold.join(QStringLiteral(", "))),
                       tr("Its interest would take it past %1 or %2, beyond the amounts the budget holds "
                          "to the cent. It stays as it is until its amount is changed.")
                           .arg(largestShownAmount(), largestShownAmount(-1)));
}
