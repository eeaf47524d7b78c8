// The month tabs: the first tab, their order, inserting and the pages they hold.
#include <QtTest>

#include <QLineEdit>
#include <QMutexLocker>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QSignalSpy>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>

#include "app_clock.h"
#include "budget_document.h"
#include "budget_dock.h"
#include "budget_frame.h"
#include "income_dialog.h"
#include "main_budget.h"
#include "main_window.h"
#include "merge_sort_budget.h"
#include "reminders_dock.h"
#include "savings_dock.h"
#include "user_prompter.h"

// Static accessors that reach MainBudget's members and methods directly, so each test can read or
// change the lists, tabs, docks, flags and formatters without going through the window's menus and
// dialogs.
struct MainBudgetProbe
{
    static MainBudget* mb(MainWin& w) { return w.mb; }
    static ZeltoTabWidget& tabs(MainBudget* m) { return m->mainBudgetTab; }
    static BudgetFrame* selectedPage(MainBudget* m) { return m->selectedBudgetFrame; }
    static BudgetFrame* page(MainBudget* m, int i)
    {
        // Assumes that every tab's widget is a BudgetFrame. The tests pass only indexes below the
        // tab count.
        return static_cast<BudgetFrame*>(m->mainBudgetTab.widget(i));
    }
    static IncomeList& iList(MainBudget* m) { return m->budget.storage().iList; }
    static DebtList& dList(MainBudget* m) { return m->budget.storage().dList; }
    static ExpenseList& eList(MainBudget* m) { return m->budget.storage().eList; }
    static SavingsList& sList(MainBudget* m) { return m->budget.storage().sList; }
    static ReminderList& rList(MainBudget* m) { return m->budget.storage().rList; }
    static ListLock& lock(MainBudget* m) { return m->listLock; }
    // The list of tab items. It stays empty until the first insertion and then holds one item per
    // tab, counting the first tab too.
    static std::vector<BudgetTabItem>& btl(MainBudget* m) { return m->btl; }
    // Gives the sorter that maps a month and year to its tab's position, for example 1/2012 to 0
    // once the three-month setup has run.
    static MergeSortBudget* sorter(MainBudget* m) { return m->msBudget; }
    static std::string& tableFocus(MainBudget* m) { return m->tableFocus; }

    static void insertTab(MainBudget* m, QDate d) { m->insertBudgetTab(d); }
    static BudgetFrame* firstPage(MainBudget* m) { return &m->bf; }
    // Sets each income, debt and expense's tab index to the position of its month's tab, whatever
    // index it held before.
    static void reassign(MainBudget* m) { m->reassignTabIndexes(); }
    static void refresh(MainBudget* m) { m->refreshMonthlyTotals(MainBudget::AllTotals); }
    static void refreshSavings(MainBudget* m)
    {
        // The savings balance is read under the same lock the tests take when they change the
        // savings list, so the list cannot change while it is summed.
        QMutexLocker locker(&m->listLock);
        m->refreshSavingsBalance();
    }
    // Refills the income, debt and expense tables of the selected page from the lists. show()
    // calls it after changing tabs, because the tests change the lists in place and no view is
    // told.
    static void fillTables(MainBudget* m)
    {
        m->populateIncomeTable(m->budget.storage().iList);
        m->populateDebtTable(m->budget.storage().dList);
        m->populateExpensesTable(m->budget.storage().eList);
    }

    static QString incomeTotal(MainBudget* m) { return m->bd->totalMonthlyIncomeLineEdit->text(); }
    static QString debtTotal(MainBudget* m) { return m->bd->totalMonthlyDebtLineEdit->text(); }
    static QString expenseTotal(MainBudget* m) { return m->bd->totalMonthlyExpensesLineEdit->text(); }
    static QString balance(MainBudget* m) { return m->bd->currentBalanceLineEdit->text(); }
    static QString savingsBalance(MainBudget* m) { return m->sd->currentBalanceLineEdit->text(); }

    static BudgetDock* bd(MainBudget* m) { return m->bd; }
    static IncomeDialog* iDialog(MainBudget* m) { return m->iDialog; }
    // Counts the distinct months across the income, debt and expense lists.
    // addRefusesMoreMonthsThanABudgetHolds compares it with largestMonthCount.
    static std::size_t monthCount(MainBudget* m) { return m->monthCount(m->budget.storage().iList, m->budget.storage().dList, m->budget.storage().eList); }
    static SavingsDock* sd(MainBudget* m) { return m->sd; }
    static RemindersDock* rd(MainBudget* m) { return m->rd; }
    static void savingsClicked(MainBudget* m) { m->setSavingsTableFocus(); }
    // These four flags are returned as references so that a test can set them beforehand and then
    // see which formatters clear them.
    static bool& longIncome(MainBudget* m) { return m->containsLongIncome; }
    static bool& longDebt(MainBudget* m) { return m->containsLongDebt; }
    static bool& longExpense(MainBudget* m) { return m->containsLongExpense; }
    static bool& longSaving(MainBudget* m) { return m->containsLongAssSaving; }

    static QString tabBarDate(MainBudget* m, QDate d) { return m->getTabBarDate(d); }
    static std::string toStd(MainBudget* m, const QString& s) { return m->convertQStringToString(s); }
    static QString toQ(MainBudget* m, const std::string& s) { return m->convertStringToQString(s); }
    // The pointer returned is read at once. The conversions test expects the text cut to 999
    // characters.
    static char* toChar(MainBudget* m, const std::string& s) { return m->convertStringToChar(s); }

    // One formatter case: its label, the text the formatter produced, and the text expected.
    struct Formatted { const char* name; QString got; const char* expected; };

    // Each text is copied as soon as its formatter returns, as callers do.
    static std::vector<Formatted> formatted(MainBudget* m)
    {
        // Each call's result is turned into a QString at once. The formatters share one buffer, as
        // buffersShared shows, so the next call would overwrite a pointer that was kept.
        const auto text = [](const char* t) { return QString::fromLatin1(t); };
        // Rounding is to the cent: 1.005 must give "1.01" even though the double nearest 1.005
        // lies just below it, and 0.004 gives "0". The two "out of range" rows use the comma
        // operator: a valid call first writes "IOU" or "MEDIUM" into the shared buffer, and the
        // call with an undefined enum value is expected to leave that text unchanged.
        return {
            {"1500", text(m->getCharAmountForIncome(1500)), "1500"},
            {"1500.5", text(m->getCharAmountForIncome(1500.5)), "1500.50"},
            // Money to the cent, as the totals count it, never in exponent notation.
            {"to the cent", text(m->getCharAmountForIncome(12.3456789)), "12.35"},
            {"half a cent", text(m->getCharAmountForIncome(1.005)), "1.01"},
            {"below a cent", text(m->getCharAmountForIncome(0.004)), "0"},
            {"a third", text(m->getCharNetAmountForDebt(1000.0 / 3)), "333.33"},
            {"smallest", text(m->getCharAmountForIncome(4.9e-324)), "0"},
            {"0.1", text(m->getCharAmountForIncome(0.1)), "0.10"},
            {"zero", text(m->getCharAmountForIncome(0)), "0"},
            {"negative", text(m->getCharAmountForDebt(-20)), "-20"},
            // Money shows every whole digit and the cents.
            {"cents past a million", text(m->getCharAmountForIncome(1234567.89)), "1234567.89"},
            {"no carry", text(m->getCharAmountForDebt(999999.5)), "999999.50"},
            {"cents past ten thousand", text(m->getCharAmountForSavings(12345.678)), "12345.68"},
            {"largest amount", text(m->getCharAmountForExpenses(999999999999.99)), "999999999999.99"},
            {"most negative amount", text(m->getCharAmountForIncome(-999999999999.99)), "-999999999999.99"},
            // Beyond the range, every digit while it can be counted to the
            // cent; past that, no figure.
            {"past the range", text(m->getCharAmountForIncome(1234567890123.45)), "1234567890123.45"},
            {"far past the range", text(m->getCharAmountForDebt(1e15 + 0.5)), "1000000000000000.50"},
            {"huge", text(m->getCharAmountForSavings(1e308)), "out of range"},
            // A price keeps the digits it was typed with.
            {"price", text(m->getCharPriceForInventory(0.125)), "0.125"},
            {"small price", text(m->getCharPriceForInventory(0.00001)), "0.00001"},
            {"widest price", text(m->getCharPriceForInventory(-1.7976931348623157e308)), "-1.7976931348623157e+308"},
            {"infinite net", text(m->getCharNetAmountForExpenses(HUGE_VAL)), "out of range"},
            {"not a number", text(m->getCharPenaltyForExpenses(std::nan(""))), "out of range"},
            // Totals and balances: the exact sum in cents.
            {"total", text(m->getCharAmountForMonthlyIncome(Money::fromCents(323976339))), "3239763.39"},
            {"total of tenths", text(m->getCharAmountForMonthlyDebt(Money::fromCents(200000120))), "2000001.20"},
            {"negative cents", text(m->getCharAmountForMonthlyExpenses(Money::fromCents(-5))), "-0.05"},
            {"widest total", text(m->getCharAmountForCurrentBalance(Money::fromCents(INT64_MIN))),
             "-92233720368547758.08"},
            {"total without a figure", text(m->getCharAmountForMonthlyIncome(Money::noFigure())), "out of range"},
            {"widest whole total", text(m->getCharAmountForMonthlyLDebt(INT64_MIN)), "-9223372036854775808"},
            {"small net", text(m->getCharNetAmountForExpenses(0.0001)), "0"},
            {"small penalty", text(m->getCharPenaltyForExpenses(0.00001)), "0"},
            {"tax", text(m->getCharTaxForIncome(12.5f)), "12.5"},
            // Rates with the digits they were typed with, never cut.
            {"tax of 11 characters", text(m->getCharTaxForIncome(0.000123457f)), "0.000123457"},
            {"APR of 12 characters", text(m->getCharAPRForDebt(-0.000123457f)), "-0.000123457"},
            {"tax of a tenth", text(m->getCharTaxForIncome(0.1f)), "0.1"},
            {"largest tax", text(m->getCharTaxForIncome(FLT_MAX)), "3.4028235e+38"},
            {"widest APR", text(m->getCharAPRForSavings(-FLT_MIN)), "-1.1754944e-38"},
            {"whole minimum", text(m->getCharAmountForLIncome(-2147483647L - 1)), "-2147483648"},
            {"months", text(m->getCharNumberOfMonthsForDebt(12)), "12"},
            {"ID code", text(m->getCharIDCodeForExpenses(307)), "307"},
            {"long net", text(m->getCharNetAmountForLDebt(2000000)), "2000000"},
            {"balance", text(m->getCharAmountForCurrentBalance(Money::fromCents(-1225))), "-12.25"},
            {"whole balance", text(m->getCharAmountForCurrentLBalance(1200000)), "1200000"},
            {"savings", text(m->getCharAmountForSavingsCurrentBalance(Money())), "0"},
            {"savings whole", text(m->getCharAmountForSavingsCurrentLBalance(3000000)), "3000000"},
            {"longest date", text(m->getCharDateForIncome(Date(2011, 12, 31, 23, 59, 59))), "31/12/2011"},
            {"short date", text(m->getCharDateForExpenses(Date(2011, 1, 1, 0, 0, 0))), "1/1/2011"},
            {"five-digit year", text(m->getCharDateForDebt(Date(20111, 12, 31, 0, 0, 0))), "31/12/20111"},
            {"largest year", text(m->getCharDateForReminders(Date(2147483647, 1, 1, 0, 0, 0))), "1/1/2147483647"},
            {"widest date", text(m->getCharDateForIncome(Date(INT_MIN, INT_MIN, INT_MIN, 0, 0, 0))),
             "-2147483648/-2147483648/-2147483648"},
            {"nature", text(m->getCharNatureForIncome(DIP)), "DIP"},
            {"priority", text(m->getCharPriorityLevelForDebt(LOW)), "LOW"},
            {"priority expenses", text(m->getCharPriorityLevelForExpenses(NONE)), "NONE"},
            {"long name", text(m->getCharNameForDebt(std::string(150, 'n'))),
             "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn"},
            {"nature out of range", (m->getCharNatureForIncome(IOU),
                                     text(m->getCharNatureForIncome(static_cast<Nature>(9)))), "IOU"},
            {"priority out of range", (m->getCharPriorityLevelForDebt(MEDIUM),
                                       text(m->getCharPriorityLevelForExpenses(static_cast<PriorityLevel>(7)))),
             "MEDIUM"},
        };
    }

    // Two income calls and a whole-number debt call all return the same pointer, and that pointer
    // holds "5", the text of the last call. So one buffer serves formatters of different kinds,
    // and every call overwrites it.
    static bool buffersShared(MainBudget* m)
    {
        char* first = m->getCharAmountForIncome(1);
        char* second = m->getCharAmountForIncome(2);
        char* third = m->getCharAmountForLDebt(5);
        return first == second && second == third && QByteArray(first) == "5";
    }

    // Which formatter pairs clear which flag.
    static void showTotals(MainBudget* m, bool whole)
    {
        if (whole) {
            m->getCharAmountForMonthlyLIncome(1);
            m->getCharAmountForMonthlyLDebt(1);
            m->getCharAmountForMonthlyLExpenses(1);
            m->getCharAmountForSavingsCurrentLBalance(1);
        } else {
            m->getCharAmountForMonthlyIncome(Money::fromCents(100));
            m->getCharAmountForMonthlyDebt(Money::fromCents(100));
            m->getCharAmountForMonthlyExpenses(Money::fromCents(100));
            m->getCharAmountForSavingsCurrentBalance(Money::fromCents(100));
            m->getCharAmountForCurrentBalance(Money::fromCents(100));
            // The whole-number current-balance formatter sits in the branch that
            // onlyWholeNumberTotalFormattersClearFlags expects to leave all four flags set.
            m->getCharAmountForCurrentLBalance(1);
        }
    }
    static void remindersClicked(MainBudget* m) { m->setRemindersTableFocus(); }
};

namespace {

using P = MainBudgetProbe;

// Takes day, month, year in the order they are written, and reorders them for Date, which takes
// the year first.
Date day(int d, int m, int y)
{
    return Date(y, m, d, 0, 0, 0);
}

// Adds a salary income with no tax. The tab index is stored as given; only reassign or a tab
// insertion corrects it.
void income(MainBudget* m, const std::string& name, double amount, Date date, int tab = 0)
{
    addIncome(name, amount, false, 0.0f, date, SALARY, 0.0f, "", tab, P::iList(m));
}

// Same as income(), but the amount is kept in whole-number form.
void lIncome(MainBudget* m, const std::string& name, long amount, Date date, int tab = 0)
{
    addLIncome(name, amount, false, 0.0f, date, SALARY, 0.0f, "", tab, P::iList(m));
}

void expense(MainBudget* m, const std::string& name, double amount, Date date, int tab = 0)
{
    addExpense(name, amount, LOW, 0.0, date, "", tab, P::eList(m));
}

void lExpense(MainBudget* m, const std::string& name, long amount, Date date, int tab = 0)
{
    addLExpense(name, amount, LOW, 0.0, date, "", tab, P::eList(m));
}

// Gives the tab titles in bar order, newest month first, for comparison with whole lists.
QStringList titles(MainBudget* m)
{
    QStringList result;
    for (int i = 0; i < P::tabs(m).count(); ++i)
        result << P::tabs(m).tabText(i);
    return result;
}

// Draws as the window's style does and notes each tab drawn as under the
// pointer.
class PointerMarkStyle : public QProxyStyle
{
public:
    // Mutable because drawControl is const. It collects, in drawing order, the title of each tab
    // drawn in the mouse-over state.
    mutable QStringList underPointer;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option);
        // Only tab shapes count; any other control, or a tab drawn without the mouse-over state,
        // is ignored.
        if (element == CE_TabBarTab && tab && (tab->state & State_MouseOver))
            underPointer << tab->text;
        // Always passes the drawing on, so the bar looks the same as it would under the window's
        // own style.
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

// Gives the month and year that each tab's page holds. Comparing this with titles() shows that
// each tab's page belongs to its title.
QStringList pageMonths(MainBudget* m)
{
    QStringList result;
    for (int i = 0; i < P::tabs(m).count(); ++i)
        result << QString("%1/%2").arg(P::page(m, i)->getMonth()).arg(P::page(m, i)->getYear());
    return result;
}

QStringList column(QTableWidget* table, int col)
{
    QStringList result;
    for (int row = 0; row < table->rowCount(); ++row)
        result << (table->item(row, col) ? table->item(row, col)->text() : QString("<none>"));
    return result;
}

// Month k of the centuries from January 1000 on.
Date centuryMonth(int k)
{
    // Example: k = 13 gives Date(1001, 2, 10), which is February 1001. Consecutive k values are
    // consecutive months, and every date falls on the 10th.
    return Date(1000 + k / 12, k % 12 + 1, 10, 0, 0, 0);
}

// A budget of one income in each of its months, "pay k" in month k.
BudgetDocument::Contents monthsOfOneIncome(int months)
{
    // Month k's only income is 100 + k, so a month's income total names its month, for example 100
    // for January 1000. Every entry starts on tab 0; Open re-tags them.
    BudgetDocument::Contents c;
    for (int k = 0; k < months; ++k)
        addIncome("pay " + std::to_string(k), 100 + k, false, 0.0f, centuryMonth(k), SALARY, 0.0f, "", 0, c.iList);
    return c;
}

// Writes day/month/year from the stored numbers without checking them, so impossible months such
// as 101 or -99 read back exactly as they were stored.
QString dateText(const Date& d)
{
    return QString("%1/%2/%3").arg(d.getDay()).arg(d.getMonth()).arg(d.getYear());
}

QStringList row(QTableWidget* table, int r)
{
    QStringList result;
    for (int col = 0; col < table->columnCount(); ++col)
        result << (table->item(r, col) ? table->item(r, col)->text() : QString("<none>"));
    return result;
}

} // namespace

// init builds a new window for every test and cleanup destroys it, so tabs, lists, docks and flags
// never carry over from one test to the next.
class TestTabsMain : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWin> win;
    // Points into the window that init builds. It is cleared in cleanup once that window is
    // destroyed.
    MainBudget* mb = nullptr;

    // Makes the tabs 1/2012, 12/2011, 3/2011 (3/2011 is today's first tab).
    void threeMonths()
    {
        // The day of the month plays no part: 15 January makes the 1/2012 tab. The order of these
        // two inserts does not matter, because tabs are sorted by month.
        P::insertTab(mb, QDate(2011, 12, 1));
        P::insertTab(mb, QDate(2012, 1, 15));
    }

    // The lists are filled in place here, which no view hears of: the page
    // shown is filled afresh, as a page the window keeps would not be.
    void show(int tab)
    {
        // If the tab was already current, Qt emits no currentChanged, so the explicit refill below
        // is what keeps the page's tables up to date.
        P::tabs(mb).setCurrentIndex(tab);
        P::fillTables(mb);
    }

    // Menu titles and entries are compared with their '&' shortcut markers removed. When nothing
    // matches, the result is nullptr.
    QAction* menuEntry(const QString& menu, const QString& entry)
    {
        for (QAction* title : mb->menuBar()->actions()) {
            if (QString(title->text()).remove(QLatin1Char('&')) != menu)
                continue;
            for (QAction* action : title->menu()->actions()) {
                if (QString(action->text()).remove(QLatin1Char('&')) == entry)
                    return action;
            }
        }
        return nullptr;
    }

    // Writes c into folder under name and opens it through File, Open...;
    // the file's path.
    QString openDocument(const QTemporaryDir& folder, const QString& name, const BudgetDocument::Contents& c)
    {
        // The contents are written straight with BudgetDocument, so the file matches what a save
        // of those lists would give before the window opens it.
        const QString file = folder.filePath(name);
        if (!BudgetDocument::saveFile(file, {c.iList, c.dList, c.eList, c.sList, c.itList, c.rList, nullptr}, {},
                                      nullptr))
            return {};
        // Open's file request is answered with this path. The handler stays set until a test puts
        // the real dialogs back.
        UserPrompter::setFileHandler([file](const FileRequest&) { return file; });
        menuEntry("File", "Open...")->trigger();
        return file;
    }

private slots:
    void initTestCase()
    {
        // With the clock fixed at 15 March 2011, every new window starts on a single 3/2011 tab.
        AppClock::setNow(QDateTime(QDate(2011, 3, 15), QTime(10, 0)));
    }

    void init()
    {
        // A new MainWin per test, so each test starts with today's single tab and empty lists.
        win = std::make_unique<MainWin>();
        mb = P::mb(*win);
    }

    void cleanup()
    {
        // Destroys the window before the next init builds another one.
        win.reset();
        mb = nullptr;
    }

    // ---- Month tabs ----

    void firstTabIsToday()
    {
        // A new window has only today's tab, and the tab list stays empty until the first
        // insertion.
        QCOMPARE(titles(mb), QStringList{"3/2011"});
        QCOMPARE(pageMonths(mb), QStringList{"3/2011"});
        QVERIFY(P::btl(mb).empty());
    }

    void insertOrdersNewestFirst()
    {
        // The first page is kept so the test can show that the same widget is now found at index
        // 2.
        BudgetFrame* firstPage = P::page(mb, 0);
        threeMonths();

        QCOMPARE(titles(mb), (QStringList{"1/2012", "12/2011", "3/2011"}));
        QCOMPARE(pageMonths(mb), titles(mb));
        // Inserting a month makes the last (oldest) tab current. Here that is still 3/2011, which
        // has moved from index 0 to index 2.
        QCOMPARE(P::tabs(mb).currentIndex(), 2);
        QCOMPARE(P::selectedPage(mb), P::page(mb, 2));
        QCOMPARE(P::page(mb, 2), firstPage);   // pages never move

        QCOMPARE(int(P::btl(mb).size()), 3);
        QVERIFY(P::sorter(mb));
        // The sorter gives 0 for the newest month and 2 for 3/2011, matching the bar.
        QCOMPARE(P::sorter(mb)->getSortedTabIndex(1, 2012), 0);
        QCOMPARE(P::sorter(mb)->getSortedTabIndex(3, 2011), 2);
    }

    void insertBeforeAfterAndBetween()
    {
        threeMonths();

        // A month older than every tab goes to the end, and the current index follows it there
        // because it is now the last tab.
        P::insertTab(mb, QDate(2010, 1, 31));   // older than every tab
        QCOMPARE(titles(mb), (QStringList{"1/2012", "12/2011", "3/2011", "1/2010"}));
        QCOMPARE(P::tabs(mb).currentIndex(), 3);
        QCOMPARE(P::selectedPage(mb)->getMonth(), 1);
        QCOMPARE(P::selectedPage(mb)->getYear(), 2010);

        P::insertTab(mb, QDate(2011, 10, 2));   // between, and 10 after 9
        P::insertTab(mb, QDate(2011, 9, 2));
        P::insertTab(mb, QDate(2013, 2, 2));    // newest
        QCOMPARE(titles(mb),
                 (QStringList{"2/2013", "1/2012", "12/2011", "10/2011", "9/2011", "3/2011", "1/2010"}));
        QCOMPARE(pageMonths(mb), titles(mb));
        // After four more inserts the last tab, 1/2010, is still current.
        QCOMPARE(P::tabs(mb).currentIndex(), 6);
    }

    void insertExistingMonthChangesNothing()
    {
        threeMonths();
        // Tab 0 is made current first, so an unwanted switch to the last tab would show up in the
        // spy.
        show(0);
        QSignalSpy changes(&P::tabs(mb), &QTabWidget::currentChanged);

        // 31 December falls in the existing 12/2011 tab, so no tab is added, nothing is sorted
        // again, and no signal is sent.
        P::insertTab(mb, QDate(2011, 12, 31));

        QCOMPARE(titles(mb), (QStringList{"1/2012", "12/2011", "3/2011"}));
        QCOMPARE(P::tabs(mb).currentIndex(), 0);
        QCOMPARE(changes.count(), 0);
    }

    void insertRunsTheTabHandlersOnce()
    {
        threeMonths();
        // The tab indexes match the three-month bar: 3/2011 at 2 and 1/2012 at 0.
        income(mb, "old month", 40.0, day(2, 3, 2011), 2);
        income(mb, "new month", 7.0, day(2, 1, 2012), 0);
        show(0);
        QSignalSpy changes(&P::tabs(mb), &QTabWidget::currentChanged);

        // 6/2012 goes in at index 0 and pushes every tab along, so 3/2011 moves to index 3.
        P::insertTab(mb, QDate(2012, 6, 1));

        QCOMPARE(changes.count(), 1);
        // A single currentChanged signal, carrying the last tab's index.
        QCOMPARE(changes.at(0).at(0).toInt(), 3);
        // The handler ran for the final tab, its page and refreshed view,
        // with the entries already placed on the tabs as they are now.
        QCOMPARE(P::selectedPage(mb), P::page(mb, 3));
        QCOMPARE(P::selectedPage(mb)->getMonth(), 3);
        QCOMPARE(P::incomeTotal(mb), QString("40"));
        QCOMPARE(P::iList(mb)[0].getTabIndex(), 3);
        QCOMPARE(column(P::selectedPage(mb)->incomeTable_2, 1), QStringList{"old month"});
        QCOMPARE(P::incomeTotal(mb), QString("40"));
    }

    // ---- Re-tagging ----

    void retagBeforeFirstInsertion()
    {
        // A stale index from a document: the only tab is position 0.
        income(mb, "march", 10.0, day(5, 3, 2011), 4);
        expense(mb, "march", 3.0, day(6, 3, 2011), 2);
        addDebt("march", 100.0, true, 0.0f, LOW, day(7, 3, 2011), "", 10, 9, P::dList(mb));

        // With only today's tab, every March entry must end up at position 0, whatever index it
        // held.
        P::reassign(mb);

        QCOMPARE(P::iList(mb)[0].getTabIndex(), 0);
        QCOMPARE(P::eList(mb)[0].getTabIndex(), 0);
        QCOMPARE(P::dList(mb)[0].getTabIndex(), 0);
    }

    void retagAfterInsertion()
    {
        // These entries are added before their months have tabs, so every entry is tagged 0.
        income(mb, "march", 1.0, day(5, 3, 2011), 0);
        addDebt("dec", 100.0, true, 0.0f, LOW, day(7, 12, 2011), "", 10, 0, P::dList(mb));
        expense(mb, "jan", 3.0, day(6, 1, 2012), 0);
        income(mb, "jan", 2.0, day(9, 1, 2012), 0);
        threeMonths();

        P::reassign(mb);

        // After re-tagging: March is at 2, December at 1, and both January entries at 0.
        QCOMPARE(P::iList(mb)[0].getTabIndex(), 2);
        QCOMPARE(P::dList(mb)[0].getTabIndex(), 1);
        QCOMPARE(P::eList(mb)[0].getTabIndex(), 0);
        QCOMPARE(P::iList(mb)[1].getTabIndex(), 0);

        // An older month shifts nobody; a newer one shifts every tab.
        P::insertTab(mb, QDate(2010, 5, 1));
        P::reassign(mb);
        // 5/2010 goes after 3/2011, so the indexes of the existing tabs stay the same.
        QCOMPARE(P::iList(mb)[0].getTabIndex(), 2);
        QCOMPARE(P::iList(mb)[1].getTabIndex(), 0);
        P::insertTab(mb, QDate(2012, 2, 1));
        P::reassign(mb);
        // 2/2012 goes in at 0, so each entry's index grows by one.
        QCOMPARE(P::iList(mb)[0].getTabIndex(), 3);
        QCOMPARE(P::dList(mb)[0].getTabIndex(), 2);
        QCOMPARE(P::iList(mb)[1].getTabIndex(), 1);
    }

    // ---- Totals and balance ----

    void floatingTotalIgnoresTheWholeNumberSum()
    {
        // 10.7 + 10.7 is shown as 21.40, summed to the cent. With no income, the balance is the
        // negated total.
        expense(mb, "a", 10.7, day(1, 3, 2011));
        expense(mb, "b", 10.7, day(2, 3, 2011));
        P::refresh(mb);
        QCOMPARE(P::expenseTotal(mb), QString("21.40"));
        QCOMPARE(P::balance(mb), QString("-21.40"));
    }

    // A total is the exact sum to the cent, wherever a whole-number entry
    // stands; the whole-number form only where that sum is whole.
    void totalKeepsTheCents_data()
    {
        QTest::addColumn<QStringList>("expenses");   // "L<n>" is whole-number form
        QTest::addColumn<QString>("total");
        QTest::newRow("long first") << QStringList{"L2000000", "10.70"} << "2000010.70";
        QTest::newRow("long last") << QStringList{"10.70", "L2000000"} << "2000010.70";
        // 875 + 99.95 + 1000000 = 1000974.95.
        QTest::newRow("three fractions") << QStringList{"875", "99.95", "L1000000"} << "1000974.95";
        QStringList hundred(100, QStringLiteral("9.99"));
        // One hundred times 9.99 is 999.00, so the whole sum 1000999 is shown with no cents.
        QTest::newRow("a hundred of 9.99") << (hundred << "L1000000") << "1000999";
        QTest::newRow("negative fraction") << QStringList{"L1000000", "-0.50"} << "999999.50";
        // 0.25 + 0.75 make a whole 1, so the total 2000001 is shown without cents.
        QTest::newRow("fractions making a whole") << QStringList{"0.25", "L2000000", "0.75"} << "2000001";
        QTest::newRow("past 32 bits, in full")
            << QStringList{"L2000000000", "L2000000000", "0.50"} << "4000000000.50";
    }

    void totalKeepsTheCents()
    {
        QFETCH(QStringList, expenses);
        // An 'L' prefix makes a whole-number expense from the digits after it; anything else is
        // read as a double.
        for (const QString& a : expenses) {
            if (a.startsWith('L'))
                lExpense(mb, "big", a.mid(1).toLong(), day(1, 3, 2011));
            else
                expense(mb, "small", a.toDouble(), day(2, 3, 2011));
        }
        P::refresh(mb);
        // Compares against the data row's "total" column.
        QTEST(P::expenseTotal(mb), "total");
    }

    void wholeNumberFormatterClearsTheFlag()
    {
        // 2000000 + 10.7 = 2000010.70 has cents, so the floating form is used and the whole-number
        // flag stays false.
        lIncome(mb, "big", 2000000, day(1, 3, 2011));
        income(mb, "small", 10.7, day(2, 3, 2011));
        P::refresh(mb);
        QCOMPARE(P::incomeTotal(mb), QString("2000010.70"));
        QCOMPARE(P::balance(mb), QString("2000010.70"));
        QVERIFY(!P::longIncome(mb));   // the form follows the exact sum
        // 2000010.70 + 0.3 makes the sum whole, 2000011, so it is shown without cents.
        income(mb, "third", 0.3, day(3, 3, 2011));
        P::refresh(mb);
        QCOMPARE(P::incomeTotal(mb), QString("2000011"));
        QVERIFY(!P::longIncome(mb));   // the whole-number formatter cleared it
        // Removing the whole-number entry leaves 10.7 + 0.3, shown as 11.
        P::iList(mb).erase(P::iList(mb).begin());
        P::refresh(mb);
        QCOMPARE(P::incomeTotal(mb), QString("11"));
    }

    void switchingMonthsResetsTheForm()
    {
        // The new 4/2011 tab is index 0 and March is index 1, so the indexes given to the two
        // expenses below are correct.
        P::insertTab(mb, QDate(2011, 4, 1));   // tabs 4/2011, 3/2011
        lExpense(mb, "car", 1500000, day(1, 4, 2011), 0);
        expense(mb, "food", 12.5, day(1, 3, 2011), 1);

        // Each month's form follows its own sum: April's whole 1500000 and then March's 12.50,
        // with nothing carried over from the month shown before.
        show(0);
        QCOMPARE(P::expenseTotal(mb), QString("1500000"));
        QCOMPARE(P::balance(mb), QString("-1500000"));
        show(1);
        QCOMPARE(P::expenseTotal(mb), QString("12.50"));
        QCOMPARE(P::balance(mb), QString("-12.50"));
    }

    void balanceForms_data()
    {
        QTest::addColumn<QString>("income");   // "L<n>" is whole-number form
        QTest::addColumn<QString>("debt");
        QTest::addColumn<QString>("expenses");
        QTest::addColumn<QString>("incomeText");
        QTest::addColumn<QString>("balanceText");

        // The balance is income minus debt minus expenses. For example, "plain floating" gives
        // 1000.50 − 200.25 − 100 = 700.25, and "whole total, fractional balance" gives 2000000 −
        // 0.25 = 1999999.75.
        QTest::newRow("all empty") << "" << "" << "" << "0" << "0";
        QTest::newRow("whole-number income alone") << "L2000000" << "" << "" << "2000000" << "2000000";
        QTest::newRow("big debt forces whole numbers") << "500" << "L2000000" << "" << "500" << "-1999500";
        QTest::newRow("fractions past a million kept")
            << "600000.25,600000.25" << "" << "" << "1200000.50" << "1200000.50";
        QTest::newRow("plain floating") << "1000.50" << "200.25" << "100" << "1000.50" << "700.25";
        QTest::newRow("floating expense above the limit")
            << "" << "" << "1000000.50" << "0" << "-1000000.50";
        QTest::newRow("whole total, fractional balance")
            << "L2000000" << "" << "0.25" << "2000000" << "1999999.75";
        // Totals and balances past 32 bits show in floating form, in full.
        QTest::newRow("whole-number incomes past 32 bits")
            << "L2000000000,L2000000000" << "" << "" << "4000000000" << "4000000000";
        QTest::newRow("whole-number debts past 32 bits")
            << "500" << "L2000000000,L2000000000" << "" << "500" << "-3999999500";
        QTest::newRow("floating income past 32 bits") << "5000000000" << "" << "" << "5000000000" << "5000000000";
        QTest::newRow("a total past the amount range, exact")
            << "999999999999.99,999999999999.99" << "" << "0.01" << "1999999999999.98" << "1999999999999.97";
        // A total that 64-bit cents cannot hold has no figure, and neither
        // has the balance made from it.
        QTest::newRow("income of 1e308") << "1e308" << "" << "" << "out of range" << "out of range";
        // Two incomes of 5e16 make 1e17, which is 1e19 cents. That is more than the largest 64-bit
        // value (about 9.22e18), so neither the total nor the balance has a figure.
        QTest::newRow("income past 64-bit cents")
            << "50000000000000000,50000000000000000" << "" << "" << "out of range" << "out of range";
    }

    void balanceForms()
    {
        QFETCH(QString, income);
        QFETCH(QString, debt);
        QFETCH(QString, expenses);
        QFETCH(QString, incomeText);
        QFETCH(QString, balanceText);

        // SkipEmptyParts turns an empty column into no entries at all, as the "all empty" row
        // needs.
        const auto amounts = [](const QString& commaList) {
            return commaList.split(',', Qt::SkipEmptyParts);
        };
        for (const QString& a : amounts(income)) {
            if (a.startsWith('L'))
                lIncome(mb, "i", a.mid(1).toLong(), day(1, 3, 2011));
            else
                ::income(mb, "i", a.toDouble(), day(1, 3, 2011));
        }
        for (const QString& a : amounts(debt)) {
            // One month, no rate: the instalment is the amount.
            if (a.startsWith('L'))
                addLDebt("d", a.mid(1).toLong(), true, 0.0f, LOW, day(1, 3, 2011), "", 1, 0, P::dList(mb));
            else
                addDebt("d", a.toDouble(), true, 0.0f, LOW, day(1, 3, 2011), "", 1, 0, P::dList(mb));
        }
        for (const QString& a : amounts(expenses))
            expense(mb, "e", a.toDouble(), day(1, 3, 2011));

        P::refresh(mb);

        QCOMPARE(P::incomeTotal(mb), incomeText);
        QCOMPARE(P::balance(mb), balanceText);
    }

    void savingsBalanceForm()
    {
        // The savings list is only changed while the list lock is held.
        const Date today = day(15, 3, 2011);
        {
            QMutexLocker locker(&P::lock(mb));
            addSavings("a", 100.5, 0.0f, BANK, today, "", P::sList(mb));
            addLSavings("b", 2000000, 0.0f, BANK, today, "", P::sList(mb));
            addSavings("c", 10.7, 0.0f, BANK, today, "", P::sList(mb));
        }
        P::refreshSavings(mb);
        // 100.5 + 2000000 + 10.7 = 2000111.20. The cents are kept even with a whole-number account
        // in the sum.
        QCOMPARE(P::savingsBalance(mb), QString("2000111.20"));   // exact, cents kept

        {
            QMutexLocker locker(&P::lock(mb));
            // Removes account "b", the whole 2000000, which leaves 100.5 + 10.7 = 111.20.
            P::sList(mb).erase(P::sList(mb).begin() + 1);
        }
        P::refreshSavings(mb);
        QCOMPARE(P::savingsBalance(mb), QString("111.20"));

        // The whole-number sum goes past 32 bits.
        {
            QMutexLocker locker(&P::lock(mb));
            addLSavings("d", 2000000000, 0.0f, BANK, today, "", P::sList(mb));
            addLSavings("e", 2000000000, 0.0f, BANK, today, "", P::sList(mb));
        }
        P::refreshSavings(mb);
        // Two whole-number accounts of 2000000000 go past 32 bits. Added to 111.20, they make
        // 4000000111.20.
        QCOMPARE(P::savingsBalance(mb), QString("4000000111.20"));   // floating, in full
    }

    // ---- Tables ----

    void tablesFollowListOrderAndCurrentMonth()
    {
        P::insertTab(mb, QDate(2011, 4, 1));   // tabs 4/2011, 3/2011
        income(mb, "april", 5.0, day(3, 4, 2011), 0);
        income(mb, "B", 1234.5678, day(20, 3, 2011), 1);
        lIncome(mb, "A", 3000000, day(2, 3, 2011), 1);
        addDebt("loan", 1200.0, true, 12.0f, MEDIUM, day(31, 12, 2011), "", 12, 1, P::dList(mb));
        expense(mb, "fee", 50.0, day(1, 3, 2011), 1);
        P::eList(mb).back().setPenalty(2.5);
        P::eList(mb).back().recalculateValues();

        // Going to tab 0 first makes the move to tab 1 a real tab change.
        show(0);
        show(1);
        QTableWidget* incomes = P::selectedPage(mb)->incomeTable_2;
        QCOMPARE(incomes->rowCount(), 2);
        // Rows come in list order, so B comes before A although A's date is earlier. Dates are
        // unpadded, and 1234.5678 is shown to the cent as 1234.57.
        QCOMPARE(row(incomes, 0), (QStringList{"20/3/2011", "B", "SALARY", "1234.57", "0", "1234.57", "2"}));
        QCOMPARE(row(incomes, 1), (QStringList{"2/3/2011", "A", "SALARY", "3000000", "0", "3000000", "3"}));
        QCOMPARE(row(P::selectedPage(mb)->debtTable_2, 0),
                 (QStringList{"31/12/2011", "loan", "MEDIUM", "1200", "12", "112", "1"}));
        // The penalty set and recalculated above shows as 2.50, and the sixth column as 52.50.
        QCOMPARE(row(P::selectedPage(mb)->expensesTable_2, 0),
                 (QStringList{"1/3/2011", "fee", "LOW", "50", "2.50", "52.50", "1"}));

        show(0);
        QCOMPARE(column(P::selectedPage(mb)->incomeTable_2, 1), QStringList{"april"});
        QCOMPARE(P::selectedPage(mb)->debtTable_2->rowCount(), 0);
        QCOMPARE(P::selectedPage(mb)->expensesTable_2->rowCount(), 0);

        // Refilling keeps no old rows.
        P::iList(mb).erase(P::iList(mb).begin());
        P::fillTables(mb);
        QCOMPARE(P::selectedPage(mb)->incomeTable_2->rowCount(), 0);
    }

    void tableSettingsOnEveryShownPage()
    {
        P::insertTab(mb, QDate(2011, 4, 1));
        show(0);
        for (QTableWidget* table : {P::selectedPage(mb)->incomeTable_2, P::selectedPage(mb)->debtTable_2,
                                    P::selectedPage(mb)->expensesTable_2}) {
            // Every table on the page is read-only and selects one whole row at a time.
            QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
            QCOMPARE(table->selectionBehavior(), QAbstractItemView::SelectRows);
            QCOMPARE(table->selectionMode(), QAbstractItemView::SingleSelection);
        }
        // The page's tables report their clicks.
        P::selectedPage(mb)->debtTable_2->setRowCount(1);
        auto* cell = new QTableWidgetItem("x");
        P::selectedPage(mb)->debtTable_2->setItem(0, 0, cell);
        emit P::selectedPage(mb)->debtTable_2->itemClicked(cell);
        QCOMPARE(QString::fromStdString(P::tableFocus(mb)), QString("debt"));
    }

    // Inserting while the tabs are on screen: every tab shows again, laid
    // out in order, and the bar keeps its place, grown for the new titles.
    void insertWhileShown()
    {
        // Opening a new record puts the window and tab bar on screen before any tab is inserted.
        menuEntry("File", "New Fiscal Record")->trigger();
        QTabBar* bar = P::tabs(mb).tabBar();
        QVERIFY(QTest::qWaitForWindowExposed(mb));
        QVERIFY(bar->isVisible());
        const QRect barPlace = bar->geometry();

        threeMonths();
        P::insertTab(mb, QDate(2011, 6, 1));

        QVERIFY(bar->isVisible());
        // The bar keeps its place and height and only grows wider. Each tab's left edge is the
        // previous tab's right edge plus one, so the tabs leave no gaps and do not overlap.
        QCOMPARE(bar->pos(), barPlace.topLeft());
        QCOMPARE(bar->height(), barPlace.height());
        QVERIFY(bar->width() > barPlace.width());   // room for the new titles
        QCOMPARE(titles(mb), (QStringList{"1/2012", "12/2011", "6/2011", "3/2011"}));
        for (int i = 0; i < bar->count(); ++i) {
            QVERIFY(bar->isTabVisible(i));
            QVERIFY(!bar->tabRect(i).isEmpty());
            if (i > 0)
                QCOMPARE(bar->tabRect(i).left(), bar->tabRect(i - 1).right() + 1);
        }
    }

    // With the pointer away from the bar, the tabs inserted for new months
    // show none of them as under the pointer.
    void insertLightsNoTab()
    {
        menuEntry("File", "New Fiscal Record")->trigger();
        QTabBar* bar = P::tabs(mb).tabBar();
        QVERIFY(QTest::qWaitForWindowExposed(mb));
        // The style lives on the stack, so it is removed from the bar before the function returns
        // and the bar never keeps a style that has been destroyed.
        PointerMarkStyle style;
        bar->setStyle(&style);

        P::insertTab(mb, QDate(2011, 4, 1));
        P::insertTab(mb, QDate(2011, 6, 1));
        // repaint paints straight away, so the style records the drawing before the check.
        bar->repaint();

        bar->setStyle(nullptr);
        QCOMPARE(titles(mb), (QStringList{"6/2011", "4/2011", "3/2011"}));
        QCOMPARE(style.underPointer, QStringList());
    }

    // A document of as many months as a budget holds, each in a tab of its
    // own: Open shows them newest first with the latest month that has
    // entries current (today's has none) and its tables; the oldest and a tab
    // clicked show their own months; only the pages shown build their tables.
    void openManyMonths()
    {
        constexpr int months = MainBudget::largestMonthCount;
        BudgetDocument::Contents c = monthsOfOneIncome(months);
        // Month 0 gets a debt and an expense, and month 1 gets a second income: 101 + 7 makes
        // month 1's income total 108.
        addDebt("loan", 1200, true, 0.0f, LOW, centuryMonth(0), "", 12, 0, c.dList);
        addExpense("rent", 20, LOW, 0.0, centuryMonth(0), "", 0, c.eList);
        addIncome("bonus", 7, false, 0.0f, centuryMonth(1), SALARY, 0.0f, "", 0, c.iList);
        // Any question asked while opening or closing is answered No.
        UserPrompter::setMessageHandler([](const PromptRequest&) { return QMessageBox::No; });
        QTemporaryDir folder;
        QVERIFY(!openDocument(folder, "centuries.zqf", c).isEmpty());

        // Today's month, then the document's from the newest on.
        QCOMPARE(P::tabs(mb).count(), months + 1);
        const QStringList shown = titles(mb);
        QCOMPARE(shown.mid(0, 3), (QStringList{"3/2011", "12/1199", "11/1199"}));
        QCOMPARE(shown.last(), QString("1/1000"));
        QCOMPARE(pageMonths(mb), shown);
        // Today's tab is empty, so the current tab is index 1, the newest month with entries.
        QCOMPARE(P::tabs(mb).currentIndex(), 1);
        QCOMPARE(column(P::selectedPage(mb)->incomeTable_2, 1), QStringList{QString("pay %1").arg(months - 1)});
        // The last tab is the oldest month, 1/1000, and its page is the window's own page.
        P::tabs(mb).setCurrentIndex(months);
        QCOMPARE(P::selectedPage(mb), P::firstPage(mb));
        for (const Income& e : P::iList(mb)) {
            // Month number k is worked out from each income's date. Its tab index must be months −
            // k: k = 0 goes last, and the newest month goes to 1.
            const int k = (e.getReceivedDate().getYear() - 1000) * 12 + e.getReceivedDate().getMonth() - 1;
            QCOMPARE(e.getTabIndex(), months - k);
        }
        QCOMPARE(column(P::selectedPage(mb)->incomeTable_2, 1), QStringList{"pay 0"});
        QCOMPARE(column(P::selectedPage(mb)->debtTable_2, 1), QStringList{"loan"});
        QCOMPARE(column(P::selectedPage(mb)->expensesTable_2, 1), QStringList{"rent"});
        QCOMPARE(P::incomeTotal(mb), QString("100"));
        // Only the two tabs shown so far, 1 and the last, may have built their forms.
        int built = 0;
        for (int i = 0; i < P::tabs(mb).count(); ++i)
            built += P::page(mb, i)->isFormBuilt();
        QCOMPARE(built, 2);

        // The next month, clicked on the tab bar, builds its page and shows
        // its own entries.
        QTabBar* bar = P::tabs(mb).tabBar();
        // The tab before the last is k = 1. Checking that its centre lies inside the bar first
        // ensures the click lands on it.
        const QRect next = bar->tabRect(months - 1);
        QVERIFY(bar->rect().contains(next.center()));
        QTest::mouseClick(bar, Qt::LeftButton, {}, next.center());
        QCOMPARE(P::tabs(mb).currentIndex(), months - 1);
        BudgetFrame* page = P::selectedPage(mb);
        QVERIFY(page->isFormBuilt() && page->isVisible());
        // The page lists month 1's incomes in list order, pay 1 then bonus, and the total is 101 +
        // 7 = 108.
        QCOMPARE(column(page->incomeTable_2, 1), (QStringList{"pay 1", "bonus"}));
        QCOMPARE(page->debtTable_2->rowCount(), 0);
        QCOMPARE(P::incomeTotal(mb), QString("108"));

        // Closing leaves the window's own page, titled for today.
        menuEntry("File", "Close")->trigger();
        QCOMPARE(titles(mb), QStringList{"3/2011"});
        QCOMPARE(P::page(mb, 0), P::firstPage(mb));
        // Puts back the real dialogs that openDocument and the message handler replaced.
        UserPrompter::useRealDialogs();
    }

    // One month more than a budget holds: Open refuses the document with a
    // warning that names the bound, and leaves an empty, untitled budget
    // with the window's own tab.
    void openRefusesMoreMonthsThanABudgetHolds()
    {
        constexpr int months = MainBudget::largestMonthCount + 1;
        BudgetDocument::Contents c = monthsOfOneIncome(months);
        // Month 7 already has an income, so this extra entry adds no month.
        addIncome("again", 5, false, 0.0f, centuryMonth(7), SALARY, 0.0f, "", 0, c.iList);   // no new month
        QList<PromptRequest> asked;
        // Records every message and answers Ok, so the test can check that exactly one warning was
        // shown.
        UserPrompter::setMessageHandler([&asked](const PromptRequest& r) {
            asked << r;
            return QMessageBox::Ok;
        });
        QTemporaryDir folder;
        const QString file = openDocument(folder, "too many.zqf", c);
        QVERIFY(!file.isEmpty());

        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].title, QString("Open file"));
        QCOMPARE(asked[0].icon, QMessageBox::Warning);
        QCOMPARE(asked[0].text, QString("File %1 could not be opened.").arg(file));
        // Where the first month too many stands: the last month's entry.
        QFile stored(file);
        QVERIFY(stored.open(QIODevice::ReadOnly));
        const QByteArray bytes = stored.readAll();
        // Finds the text "pay 2400", steps back to the "<incomeItem>" that opens it, and counts
        // the newlines before that point plus one. The result is the line where that element
        // begins, which the warning must give.
        const qsizetype line = bytes.left(bytes.lastIndexOf("<incomeItem>", bytes.indexOf("pay 2400"))).count('\n') + 1;
        QCOMPARE(asked[0].informativeText,
                 QString("Line %1: Its entries fall in more than %2 months, each shown on a tab of its own; "
                         "a budget holds at most %2 months.").arg(line).arg(MainBudget::largestMonthCount));
        // A refused document loads nothing. Only today's tab is left and the income list is empty.
        QCOMPARE(titles(mb), QStringList{"3/2011"});
        QVERIFY(P::iList(mb).empty());
        // Refused, it leaves the window as it was: no budget open.
        QCOMPARE(mb->windowTitle(), QString("ZeltoQuelm Budget 1.08"));
        UserPrompter::useRealDialogs();
    }

    // A budget of as many months as it holds refuses an income in one month
    // more where it is typed, with the words Save would use; the dialog
    // stays open, nothing is added, and Save writes the budget as it was.
    void addRefusesMoreMonthsThanABudgetHolds()
    {
        QList<PromptRequest> asked;
        UserPrompter::setMessageHandler([&asked](const PromptRequest& r) {
            asked << r;
            return QMessageBox::Ok;
        });
        QTemporaryDir folder;
        // A document at exactly the bound opens without a warning.
        const QString file = openDocument(folder, "full.zqf", monthsOfOneIncome(MainBudget::largestMonthCount));
        QVERIFY(asked.isEmpty());
        QFile stored(file);

        // Today's month, the window's own tab, would get its first entry.
        QTest::mouseClick(P::firstPage(mb)->addIcomeButtom_2, Qt::LeftButton);
        IncomeDialog* dialog = P::iDialog(mb);
        QVERIFY(dialog && dialog->isVisible());
        QTest::keyClicks(dialog->nameLineEdit, "pay today");
        QTest::keyClicks(dialog->amountLineEdit, "12.5");
        QTest::mouseClick(dialog->okButton, Qt::LeftButton);
        QCOMPARE(asked.size(), 1);
        // The warning is titled like the dialog it was raised from.
        QCOMPARE(asked[0].title, dialog->windowTitle());
        QCOMPARE(asked[0].icon, QMessageBox::Warning);
        QCOMPARE(asked[0].informativeText,
                 QString("Its entries fall in more than %1 months, each shown on a tab of its own; "
                         "a budget holds at most %1 months.").arg(MainBudget::largestMonthCount));
        // The dialog stays open with its text. Neither the month count nor the income list grows.
        QVERIFY(dialog->isVisible());
        QCOMPARE(P::monthCount(mb), std::size_t(MainBudget::largestMonthCount));
        QCOMPARE(P::iList(mb).size(), std::size_t(MainBudget::largestMonthCount));

        QTest::mouseClick(dialog->cancelButton, Qt::LeftButton);

        // Save raises no further message and writes exactly as many incomes as were opened.
        menuEntry("File", "Save")->trigger();
        QCOMPARE(asked.size(), 1);
        QVERIFY(stored.open(QIODevice::ReadOnly));
        QCOMPARE(int(stored.readAll().count("<incomeItem>")), MainBudget::largestMonthCount);
        // Any question asked on Close is answered No.
        UserPrompter::setMessageHandler([](const PromptRequest&) { return QMessageBox::No; });
        menuEntry("File", "Close")->trigger();
        UserPrompter::useRealDialogs();
    }

    // An entry whose stored month is no month of the year (0, 13, 101, -99)
    // shows on a tab of its own, titled as stored and placed by its numbers,
    // and counts in no real month's totals; it can be deleted, and Save
    // writes every date back as it was read.
    void impossibleMonthsShowOnTabsOfTheirOwn()
    {
        BudgetDocument::Contents c;
        // Each income is stored with its day, month and year exactly as given, whether or not the
        // month exists.
        const auto pay = [&c](const char* name, double amount, int day, int month, int year) {
            addIncome(name, amount, false, 0.0f, Date(year, month, day, 0, 0, 0), SALARY, 0.0f, "", 0, c.iList);
        };
        pay("jan 2011", 100, 15, 1, 2011);
        pay("month 101", 1, 1, 101, 2010);
        pay("dec 2010", 200, 15, 12, 2010);
        pay("month -99", 2, 1, -99, 2011);
        pay("jan 2010", 300, 15, 1, 2010);
        pay("month 13", 4, 1, 13, 2010);
        pay("month 0", 8, 1, 0, 2010);
        addExpense("rent 101", 16, LOW, 0.0, Date(2010, 101, 3, 0, 0, 0), "", 0, c.eList);
        // Any question asked while opening is answered Yes.
        UserPrompter::setMessageHandler([](const PromptRequest&) { return QMessageBox::Yes; });
        QTemporaryDir folder;
        const QString file = openDocument(folder, "odd months.zqf", c);
        QVERIFY(!file.isEmpty());

        struct Shown { const char* title; QStringList incomes; const char* income; const char* expenses; };
        // Tabs are sorted by year and then by month number, newest first: 2011 gives 3, 1 and −99,
        // and 2010 gives 101, 13, 12, 1 and 0. Only 101/2010 holds the expense of 16.
        const Shown tabs[] = {
            {"3/2011", {}, "0", "0"},
            {"1/2011", {"jan 2011"}, "100", "0"},
            {"-99/2011", {"month -99"}, "2", "0"},
            {"101/2010", {"month 101"}, "1", "16"},
            {"13/2010", {"month 13"}, "4", "0"},
            {"12/2010", {"dec 2010"}, "200", "0"},
            {"1/2010", {"jan 2010"}, "300", "0"},
            {"0/2010", {"month 0"}, "8", "0"},
        };
        QCOMPARE(titles(mb).size(), int(std::size(tabs)));
        for (int i = 0; i < int(std::size(tabs)); ++i) {
            // Each tab is shown before it is read, so its own month's tables and totals are
            // checked.
            show(i);
            QCOMPARE(P::tabs(mb).tabText(i), QString(tabs[i].title));
            QCOMPARE(column(P::selectedPage(mb)->incomeTable_2, 1), tabs[i].incomes);
            QCOMPARE(P::incomeTotal(mb), QString(tabs[i].income));
            QCOMPARE(P::expenseTotal(mb), QString(tabs[i].expenses));
        }

        // Deleted from its own page, through the Budget dock.
        show(3);
        QTableWidget* table = P::selectedPage(mb)->incomeTable_2;
        // Selecting the row and emitting itemClicked gives the income table the focus that the
        // dock's delete button acts on.
        table->selectRow(0);
        emit table->itemClicked(table->item(0, 0));
        P::bd(mb)->deleteButton->click();
        QCOMPARE(table->rowCount(), 0);
        QCOMPARE(P::incomeTotal(mb), QString("0"));
        // Only the income goes. The month's expense of 16 stays.
        QCOMPARE(P::expenseTotal(mb), QString("16"));

        // Saved and read back: every other date as it was.
        menuEntry("File", "Save")->trigger();
        BudgetDocument::Contents read;
        QVERIFY(BudgetDocument::readFile(file, read, nullptr));
        QStringList dates;
        for (const Income& e : read.iList)
            dates << dateText(e.getReceivedDate());
        for (const Expense& e : read.eList)
            dates << dateText(e.getDueDate());
        // Incomes come first in list order, without the deleted "month 101", followed by the
        // expense. Every impossible month is read back as stored.
        QCOMPARE(dates, (QStringList{"15/1/2011", "15/12/2010", "1/-99/2011", "15/1/2010", "1/13/2010",
                                     "1/0/2010", "3/101/2010"}));

        UserPrompter::useRealDialogs();
    }

    // ---- Conversions ----

    void conversions()
    {
        // The month and year are written without padding; the day is left out.
        QCOMPARE(P::tabBarDate(mb, QDate(2011, 3, 5)), QString("3/2011"));
        QCOMPARE(P::tabBarDate(mb, QDate(2011, 12, 31)), QString("12/2011"));

        // Texts cross whole as UTF-8, whatever their script.
        const QString outside = QString("ab") + QChar(0x20AC) + "d";
        QCOMPARE(P::toStd(mb, outside), std::string("ab\xe2\x82\xac" "d"));
        QCOMPARE(P::toStd(mb, QString::fromUtf8("\xc3\xa9t\xc3\xa9")), std::string("\xc3\xa9t\xc3\xa9"));

        // The eight-character input comes back as its first seven characters, and an embedded NUL
        // ends the text.
        QCOMPARE(P::toQ(mb, "12/20110"), QString("12/2011"));
        QCOMPARE(P::toQ(mb, std::string("1/2\0xx", 6)), QString("1/2"));
        QCOMPARE(P::toQ(mb, "\xc3\xa9"), QString::fromUtf8("\xc3\xa9"));
        QCOMPARE(P::toQ(mb, "\xe9"), QString::fromUtf8("\xc3\xa9"));   // a Latin-1 byte held from before

        // A 1200-character text comes back cut to 999 characters, while a short one comes back
        // whole.
        QCOMPARE(std::string(P::toChar(mb, std::string(1200, 'x'))), std::string(999, 'x'));
        QCOMPARE(std::string(P::toChar(mb, "short")), std::string("short"));
    }

    // ---- Formatters ----

    void formatters()
    {
        // A failing case reports its label and the text it got.
        for (const P::Formatted& f : P::formatted(mb))
            QVERIFY2(f.got == QString::fromLatin1(f.expected),
                     qPrintable(QString("%1: got \"%2\"").arg(QString::fromLatin1(f.name), f.got)));
        // Runs after the cases, because it overwrites the shared buffer.
        QVERIFY(P::buffersShared(mb));
    }

    void onlyWholeNumberTotalFormattersClearFlags()
    {
        // All four flags are set first, so that only a formatter clearing them can change them.
        bool* flags[] = {&P::longIncome(mb), &P::longDebt(mb), &P::longExpense(mb), &P::longSaving(mb)};
        for (bool* flag : flags)
            *flag = true;
        P::showTotals(mb, false);
        for (bool* flag : flags)
            QVERIFY(*flag);
        P::showTotals(mb, true);
        for (bool* flag : flags)
            QVERIFY(!*flag);
    }

    // ---- Focus and the dock text boxes ----

    void savingsAndReminderClicksShowTheirText()
    {
        {
            QMutexLocker locker(&P::lock(mb));
            // The note's markup must come back as plain characters. If it were rendered as rich
            // text, toPlainText would lose the tags.
            addSavings("a", 1.0, 0.0f, BANK, day(15, 3, 2011), "first <b>plain</b>", P::sList(mb));
            addSavings("b", 2.0, 0.0f, STOCK, day(15, 3, 2011), "second", P::sList(mb));
            addReminder(Date(2030, 1, 1, 9, 0, 0), "subject", "call the bank", HIGH, P::rList(mb));
        }
        QTableWidget* savings = P::sd(mb)->savingsTable;
        // Row 2 has no account behind it. Picking it must clear the text box instead of keeping
        // the first account's note.
        savings->setRowCount(3);   // a row beyond the list picks no account
        savings->setCurrentCell(0, 0);
        P::savingsClicked(mb);
        QCOMPARE(QString::fromStdString(P::tableFocus(mb)), QString("savings"));
        QCOMPARE(P::sd(mb)->textBrowser->toPlainText(), QString("first <b>plain</b>"));
        savings->setCurrentCell(2, 0);
        P::savingsClicked(mb);
        QCOMPARE(P::sd(mb)->textBrowser->toPlainText(), QString());

        QTableWidget* reminders = P::rd(mb)->remindersTable;
        // A single row, which picks the one reminder and shows its text.
        reminders->setRowCount(1);
        reminders->setCurrentCell(0, 0);
        P::remindersClicked(mb);
        QCOMPARE(QString::fromStdString(P::tableFocus(mb)), QString("reminders"));
        QCOMPARE(P::rd(mb)->textBrowser->toPlainText(), QString("call the bank"));
    }
};

QTEST_MAIN(TestTabsMain)
#include "test_tabs_main.moc"
