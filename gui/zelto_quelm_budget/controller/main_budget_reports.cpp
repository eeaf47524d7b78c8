// MainBudget: the income statement, its printing and print preview.
#include "main_budget.h"

#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>

#include "budget_dock.h"
#include "dialog_protocol.h"
#include "entry_fields.h"
#include "income_statement_dialog.h"
#include "text_conversion.h"
#include "user_prompter.h"
#include "zelto_calenderwidget.h"

namespace {

const char* const creditIndent = "\t\t\t\t\t\t";

// One line per entry of the shown month: indent, name, three tabs, amount.
template <typename Entry, typename AmountText>
void appendEntryLines(std::string& text, const std::vector<Entry>& entries, int tabIndex,
                      const char* indent, AmountText amountText)
{
    for (const Entry& entry : entries) {
        if (entry.getTabIndex() != tabIndex)
            continue;
        text += indent;
        text += entry.getName();
        text += "\t\t\t";
        text += amountText(entry);
        text += '\n';
    }
}

// A credit block: its heading, one line per entry, then its total.
template <typename Entry, typename AmountText>
void appendCreditBlock(std::string& text, const std::string& heading, const std::vector<Entry>& entries,
                       int tabIndex, AmountText amountText, const std::string& totalLabel, const char* total)
{
    text += creditIndent;
    text += heading;
    text += '\n';
    appendEntryLines(text, entries, tabIndex, creditIndent, amountText);
    text += '\n';
    text += creditIndent;
    text += totalLabel;
    text += "\t\t\t";
    text += total;
    text += "\n\n";
}

} // namespace

// The last day of the month shown; a month that is no calendar month
// (13/2010) is named as its tab names it.
std::string MainBudget::monthEndText()
{
    const BudgetFrame* page = selectedBudgetFrame;
    if (!page)
        return {};
    const QDate first(page->getYear(), page->getMonth(), 1);
    if (!first.isValid())
        return toModelText(mainBudgetTab.tabText(mainBudgetTab.currentIndex()));
    return getCharDateForIncome(modelDate(first.addDays(first.daysInMonth() - 1)));
}

std::string MainBudget::getIncomeStatement()
{
    const int tabIndex = mainBudgetTab.currentIndex();

    // The statement's words in the person's language; its layout is the same in every one.
    const auto word = [](const char* english) { return toModelText(tr(english)); };
    std::string text = word(QT_TR_NOOP("INCOME STATEMENT")) + " \n\n " + word(QT_TR_NOOP("For the month ended:")) + ' ';
    text += monthEndText();
    text += "\n\n" + word(QT_TR_NOOP("Debit")) + "\t\t\t\t\t\t" + word(QT_TR_NOOP("Credit"));

    const auto netAmount = [this](const auto& entry) { return netAmountChars(entry); };
    text += '\n' + word(QT_TR_NOOP("REVENUE")) + '\n';
    appendEntryLines(text, iList, tabIndex, "", netAmount);
    text += '\n' + word(QT_TR_NOOP("Total Income")) + "\t\t\t";
    text += cMonthlyIncome;
    text += "\n\n";

    appendCreditBlock(text, word(QT_TR_NOOP("DEBTS")), dList, tabIndex, netAmount, word(QT_TR_NOOP("Total Debt")),
                      cMonthlyDebt);
    appendCreditBlock(text, word(QT_TR_NOOP("EXPENSES")), eList, tabIndex, netAmount,
                      word(QT_TR_NOOP("Total Expenses")), cMonthlyExpenses);

    text += "\n\n" + word(QT_TR_NOOP("Net Income")) + "\t\t\t";
    text += cCurrentBalance;
    return text;
}

void MainBudget::showIncomeStatement()
{
    const std::string statement = getIncomeStatement();

    // A top-level window of its own; the one shown before goes.
    IncomeStatementDialog* dialog = replaceDialog(isDialog, nullptr);
    dialog->showStatement(fromModelText(statement));
    showModal(dialog);
    connect(dialog->closeButton, &QPushButton::clicked, this, &MainBudget::closeIncomeStatement);

    // Released once it closes, whichever way it is closed.
    connect(dialog, &QDialog::finished, this, [this, dialog] {
        if (isDialog == dialog)
            isDialog = nullptr;
        dialog->deleteLater();
    });
}

void MainBudget::closeIncomeStatement()
{
    // Hiding it finishes it, and the finished handler releases it.
    closeDialog(isDialog);
}

void MainBudget::filePrint()
{
    if (!workSpaceActive)
        return;

    QPrinter printer(QPrinter::HighResolution);
    const std::string statement = getIncomeStatement();

    PrintRequest request;
    request.printer = &printer;
    request.parent = this;
    request.title = tr("Print Document");
    if (UserPrompter::choosePrinter(request))
        printIncomeStatement(fromModelText(statement), &printer);
}

void MainBudget::filePrintPreview()
{
    if (!workSpaceActive)
        return;

    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer, this);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, &MainBudget::printPreview);
    preview.exec();
}

void MainBudget::printPreview(QPrinter* printer)
{
    printIncomeStatement(fromModelText(getIncomeStatement()), printer);
}
