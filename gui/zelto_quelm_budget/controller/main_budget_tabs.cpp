// MainBudget: the month tabs.
#include "main_budget.h"

#include <QLineEdit>
#include <QMutexLocker>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>

#include <cstdint>
#include <unordered_set>

#include "budget_document.h"
#include "budget_dock.h"
#include "entry_fields.h"
#include "local_format.h"
#include "merge_sort_budget.h"
#include "month_key.h"
#include "savings_dock.h"
#include "text_conversion.h"

namespace {

// A tab's title from the month and year it shows, impossible ones as stored.
QString monthTitle(int month, int year)
{
    return LocalFormat::shownMonth(month, year);
}

// The dates that place income, debt and expense entries on month tabs.
template <typename Visit>
void forEachEntryDate(const IncomeList& iList, const DebtList& dList, const ExpenseList& eList,
                      Visit visit)
{
    for (const Income& income : iList)
        visit(income.getReceivedDate());
    for (const Debt& debt : dList)
        visit(debt.getDueDate());
    for (const Expense& expense : eList)
        visit(expense.getDueDate());
}

} // namespace

void MainBudget::activateCurrentBudgetTab()
{
    auto* page = qobject_cast<BudgetFrame*>(mainBudgetTab.currentWidget());
    selectedBudgetFrame = page;
    if (!page)
        return;   // no tab left (the tab widget is being torn down)

    // Unique connections: each exists exactly once however often the page
    // becomes current.
    applyPageTableSettings(page->incomeTable_2);
    connect(page->incomeTable_2, &QTableWidget::itemClicked,
            this, &MainBudget::setIncomeTableFocus, Qt::UniqueConnection);
    connect(page->incomeTable_2, &QTableWidget::itemDoubleClicked,
            this, &MainBudget::editSelectedItem, Qt::UniqueConnection);

    applyPageTableSettings(page->debtTable_2);
    connect(page->debtTable_2, &QTableWidget::itemClicked,
            this, &MainBudget::setDebtTableFocus, Qt::UniqueConnection);
    connect(page->debtTable_2, &QTableWidget::itemDoubleClicked,
            this, &MainBudget::editSelectedItem, Qt::UniqueConnection);

    applyPageTableSettings(page->expensesTable_2);
    connect(page->expensesTable_2, &QTableWidget::itemClicked,
            this, &MainBudget::setExpensesTableFocus, Qt::UniqueConnection);
    connect(page->expensesTable_2, &QTableWidget::itemDoubleClicked,
            this, &MainBudget::editSelectedItem, Qt::UniqueConnection);
    connect(page->saveMoneyButton, &QPushButton::clicked,
            this, &MainBudget::saveMoneyClick, Qt::UniqueConnection);

    fillShownPage();

    refreshMonthlyTotals(AllTotals);
}

void MainBudget::showCurrentMonth()
{
    // A month shown before, unchanged since but for its ID codes, fills
    // nothing: a switch costs what the rows on screen cost.
    auto* page = qobject_cast<BudgetFrame*>(mainBudgetTab.currentWidget());
    if (page && showKeptPage(page)) {
        selectedBudgetFrame = page;
        refreshMonthlyTotals(AllTotals);
        return;
    }
    activateCurrentBudgetTab();
}

QString MainBudget::getTabBarDate(QDate date)
{
    return monthTitle(date.month(), date.year());
}

bool MainBudget::tabTitleExists(QDate subjectDate)
{
    const QString title = getTabBarDate(subjectDate);
    for (int i = 0; i < mainBudgetTab.count(); ++i) {
        if (mainBudgetTab.tabText(i) == title)
            return true;
    }
    return false;
}

std::string MainBudget::convertQStringToString(QString qString)
{
    return toModelText(qString);
}

QString MainBudget::convertStringToQString(const std::string& actualString)
{
    copyBounded(cTabTitle, actualString);
    return fromModelText(cTabTitle);
}

char* MainBudget::convertStringToChar(const std::string& s)
{
    return copyBounded(convertedChar, s);
}

void MainBudget::insertBudgetTab(QDate date)
{
    if (date.isValid())
        insertBudgetTabs({Date(date.year(), date.month(), date.day(), 0, 0, 0)});
}

void MainBudget::insertEntryMonthTabs()
{
    std::vector<Date> dates;
    dates.reserve(iList.size() + dList.size() + eList.size());
    forEachEntryDate(iList, dList, eList, [&dates](const Date& date) { dates.push_back(date); });
    insertBudgetTabs(dates);
}

void MainBudget::insertBudgetTabs(const std::vector<Date>& dates)
{
    {
        // The pages are relabelled in place; the current-tab handlers run
        // once for the final tab below instead of at every step.
        const QSignalBlocker blocker(&mainBudgetTab);

        // Months are told apart by their numbers: the title of a month
        // outside 1 to 12 is its own ("101/2010"), never a real month's.
        std::unordered_set<std::uint64_t> seen;
        for (int i = 0; i < mainBudgetTab.count(); ++i) {
            auto* tabPage = static_cast<BudgetFrame*>(mainBudgetTab.widget(i));
            seen.insert(monthKey(tabPage->getMonth(), tabPage->getYear()));
        }
        QList<QWidget*> pages;
        QStringList pageTitles;
        for (const Date& date : dates) {
            if (!seen.insert(monthKey(date.getMonth(), date.getYear())).second)
                continue;
            // Most months of a long budget are never looked at: a page
            // builds its tables when it is first shown.
            auto* page = new BudgetFrame(nullptr, BudgetFrame::FormBuild::WhenShown);
            page->setMonth(date.getMonth());
            page->setYear(date.getYear());
            pages << page;
            pageTitles << monthTitle(date.getMonth(), date.getYear());
        }
        if (pages.isEmpty())
            return;
        // Each in front of the others: pages never move once inserted.
        mainBudgetTab.insertTabsAtFront(pages, pageTitles);
        keptPages.clear();   // pages take other months below

        btl.clear();
        const int count = mainBudgetTab.count();
        btl.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            auto* tabPage = static_cast<BudgetFrame*>(mainBudgetTab.widget(i));
            btl.emplace_back(convertQStringToString(mainBudgetTab.tabText(i)),
                             tabPage->getMonth(), tabPage->getYear(), i);
        }

        delete msBudget;
        msBudget = new MergeSortBudget(btl);
        msBudget->sort();

        QStringList sortedTitles;
        sortedTitles.reserve(count);
        for (int i = 0; i < count; ++i) {
            const BudgetTabItem& item = msBudget->data[static_cast<std::size_t>(i)];
            auto* tabPage = static_cast<BudgetFrame*>(mainBudgetTab.widget(i));
            // Whole titles: a five-digit year must still find its own tab.
            sortedTitles << fromModelText(item.getTabTitle());
            tabPage->setMonth(item.getMonth());
            tabPage->setYear(item.getYear());
        }
        mainBudgetTab.setTabTexts(sortedTitles);
        // The entries take their months' new places before any view hears.
        reassignTabIndexes();

        mainBudgetTab.setCurrentIndex(count - 1);
        selectedBudgetFrame = static_cast<BudgetFrame*>(mainBudgetTab.currentWidget());
    }

    // What a change of the current tab runs: this window's refresh and the
    // controller's re-connection of the page's add buttons.
    emit mainBudgetTab.currentChanged(mainBudgetTab.currentIndex());
}

std::size_t MainBudget::monthCount(const IncomeList& iList, const DebtList& dList, const ExpenseList& eList)
{
    std::unordered_set<std::uint64_t> months;
    forEachEntryDate(iList, dList, eList,
                     [&months](const Date& date) { months.insert(monthKey(date.getMonth(), date.getYear())); });
    return months.size();
}

// An entry is refused where it is made when it would open a month past the
// bound, with the words Save would have used; moving an entry out of a month
// it had to itself opens none.
QString MainBudget::newMonthRefusal(const Date& date, const Date* from) const
{
    if (from && sameMonth(*from, date))
        return {};
    // Every month an entry is in has its tab, so while the tabs leave room
    // for one more month no entry can pass the bound: no need to count.
    if (mainBudgetTab.count() < BudgetDocument::largestMonthCount)
        return {};
    std::size_t inNewMonth = 0;
    std::size_t inOldMonth = 0;
    forEachEntryDate(iList, dList, eList, [&](const Date& entryDate) {
        inNewMonth += sameMonth(entryDate, date);
        inOldMonth += from && sameMonth(entryDate, *from);
    });
    if (inNewMonth > 0)
        return {};
    std::size_t months = monthCount(iList, dList, eList) + 1;
    if (from && inOldMonth == 1)
        --months;
    return BudgetDocument::tooManyMonths(months);
}

bool MainBudget::refuseNewMonth(QWidget* dialog, const Date& date, const Date* from)
{
    const QString refusal = newMonthRefusal(date, from);
    if (refusal.isEmpty())
        return false;
    showWarning(dialog ? dialog->windowTitle() : tr("Paste"), tr("The entry was not made."), refusal);
    return true;
}

bool MainBudget::makeMonthFor(QWidget* dialog, const QDate& calendar)
{
    if (refuseNewMonth(dialog, modelDate(calendar)))
        return false;
    if (!tabTitleExists(calendar))
        insertBudgetTab(calendar);
    return true;
}

void MainBudget::reassignTabIndexes()
{
    // Every page knows its month: the budget learns where each month's tab
    // stands and places every entry in one pass, tabs + entries rather than
    // tabs x entries. From then on each door places the entries it adds or
    // moves itself. Called wherever the tabs move, never while the budget
    // is telling of a change.
    MonthTabs tabs;
    tabs.reserve(static_cast<std::size_t>(mainBudgetTab.count()));
    for (int position = 0; position < mainBudgetTab.count(); ++position) {
        auto* page = static_cast<BudgetFrame*>(mainBudgetTab.widget(position));
        tabs[monthKey(page->getMonth(), page->getYear())] = position;
    }
    budget.placeInMonths(tabs);
}
