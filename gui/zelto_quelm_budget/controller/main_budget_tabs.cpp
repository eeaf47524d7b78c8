// MainBudget: the month tabs.
#include "main_budget.h"

#include <QLineEdit>
#include <QMutexLocker>
#include <QPushButton>
#include <QSet>
#include <QSignalBlocker>
#include <QTableWidget>

#include <unordered_map>
#include <unordered_set>

#include "budget_dock.h"
#include "merge_sort_budget.h"
#include "savings_dock.h"
#include "text_conversion.h"

namespace {

long long monthKey(int month, int year)
{
    return static_cast<long long>(year) * 100 + month;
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
    populateIncomeTable(iList);

    applyPageTableSettings(page->debtTable_2);
    connect(page->debtTable_2, &QTableWidget::itemClicked,
            this, &MainBudget::setDebtTableFocus, Qt::UniqueConnection);
    connect(page->debtTable_2, &QTableWidget::itemDoubleClicked,
            this, &MainBudget::editSelectedItem, Qt::UniqueConnection);
    populateDebtTable(dList);

    applyPageTableSettings(page->expensesTable_2);
    connect(page->expensesTable_2, &QTableWidget::itemClicked,
            this, &MainBudget::setExpensesTableFocus, Qt::UniqueConnection);
    connect(page->expensesTable_2, &QTableWidget::itemDoubleClicked,
            this, &MainBudget::editSelectedItem, Qt::UniqueConnection);
    connect(page->saveMoneyButton, &QPushButton::clicked,
            this, &MainBudget::saveMoneyClick, Qt::UniqueConnection);
    populateExpensesTable(eList);

    refreshMonthlyTotals(AllTotals);
}

QString MainBudget::getTabBarDate(QDate date)
{
    return QString::number(date.month()) + QLatin1Char('/') + QString::number(date.year());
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

QString MainBudget::convertStringToQString(std::string actualString)
{
    copyBounded(cTabTitle, actualString);
    return fromModelText(cTabTitle);
}

char* MainBudget::convertStringToChar(std::string s)
{
    return copyBounded(convertedChar, s);
}

void MainBudget::insertBudgetTab(QDate date)
{
    insertBudgetTabs({date});
}

void MainBudget::insertBudgetTabs(const std::vector<QDate>& dates)
{
    {
        // The pages are relabelled in place; the current-tab handlers run
        // once for the final tab below instead of at every step.
        const QSignalBlocker blocker(&mainBudgetTab);

        QSet<QString> titles;
        for (int i = 0; i < mainBudgetTab.count(); ++i)
            titles.insert(mainBudgetTab.tabText(i));
        std::unordered_set<long long> seen;
        QList<QWidget*> pages;
        QStringList pageTitles;
        for (const QDate& date : dates) {
            if (!date.isValid() || !seen.insert(monthKey(date.month(), date.year())).second)
                continue;
            const QString title = getTabBarDate(date);
            if (titles.contains(title))
                continue;
            titles.insert(title);
            // Most months of a long budget are never looked at: a page
            // builds its tables when it is first shown.
            auto* page = new BudgetFrame(nullptr, BudgetFrame::FormBuild::WhenShown);
            page->setMonth(date.month());
            page->setYear(date.year());
            pages << page;
            pageTitles << title;
        }
        if (pages.isEmpty())
            return;
        // Each in front of the others: pages never move once inserted.
        mainBudgetTab.insertTabsAtFront(pages, pageTitles);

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

        mainBudgetTab.setCurrentIndex(count - 1);
        selectedBudgetFrame = static_cast<BudgetFrame*>(mainBudgetTab.currentWidget());
    }

    // What a change of the current tab runs: this window's refresh and the
    // controller's re-connection of the page's add buttons.
    emit mainBudgetTab.currentChanged(mainBudgetTab.currentIndex());
}

void MainBudget::reassignTabIndexes()
{
    // Every page knows its month, so the entries follow the tabs as they are
    // now, also before any tab was inserted. One pass over each list keeps
    // the cost at tabs + entries rather than tabs x entries.
    std::unordered_map<long long, int> positionOfMonth;
    for (int position = 0; position < mainBudgetTab.count(); ++position) {
        auto* page = static_cast<BudgetFrame*>(mainBudgetTab.widget(position));
        positionOfMonth[monthKey(page->getMonth(), page->getYear())] = position;
    }
    const auto retag = [&positionOfMonth](auto& list, auto dateOf) {
        for (auto& entry : list) {
            const Date date = dateOf(entry);
            const auto found = positionOfMonth.find(monthKey(date.getMonth(), date.getYear()));
            // A month that can have no tab (a document's impossible date)
            // shows on none, rather than under whatever index it carried.
            entry.setTabIndex(found != positionOfMonth.end() ? found->second : -1);
        }
    };
    retag(iList, [](const Income& entry) { return entry.getReceivedDate(); });
    retag(dList, [](const Debt& entry) { return entry.getDueDate(); });
    retag(eList, [](const Expense& entry) { return entry.getDueDate(); });
}
