// The year table: one row per name across months, the groups' subtotals,
// the balances, Total and Average, each to the cent as the month pages
// count; a table kept by entry equal to one built afresh; the table as CSV.
#include <QtTest>

#include <random>
#include <set>

#include "app_clock.h"
#include "year_table.h"

namespace {

Date on(int year, int month, int day = 1)
{
    return Date(year, month, day, 0, 0, 0);
}

struct Lists;

// The months' totals the budget would keep, summed here from the lists as
// they stand.
class ListTotals : public YearTable::MonthTotals
{
public:
    explicit ListTotals(const Lists& lists) : lists(lists) {}
    Money total(YearTable::Group group, int year, int month) const override;
    std::vector<std::pair<int, int>> months() const override;

private:
    template <typename List>
    static Money sum(const List& list, int year, int month)
    {
        Money total;
        for (const auto& entry : list) {
            const YearTable::EntryFigure figure = YearTable::figureOf(entry);
            if (figure.year != year || figure.month != month)
                continue;
            if (!figure.net.hasFigure())
                return Money::noFigure();
            total += figure.net;
        }
        return total;
    }
    const Lists& lists;
};

struct Lists
{
    IncomeList iList;
    DebtList dList;
    ExpenseList eList;
    SavingsList sList;
    ListTotals totals{*this};

    Lists() = default;
    Lists(const Lists&) = delete;
    Lists& operator=(const Lists&) = delete;
};

Money ListTotals::total(YearTable::Group group, int year, int month) const
{
    switch (group) {
    case YearTable::Group::Income: return sum(lists.iList, year, month);
    case YearTable::Group::Debt: return sum(lists.dList, year, month);
    case YearTable::Group::Expenses: break;
    }
    return sum(lists.eList, year, month);
}

std::vector<std::pair<int, int>> ListTotals::months() const
{
    std::set<std::pair<int, int>> months;
    const auto collect = [&months](const auto& list) {
        for (const auto& entry : list) {
            const YearTable::EntryFigure figure = YearTable::figureOf(entry);
            months.insert({figure.year, figure.month});
        }
    };
    collect(lists.iList);
    collect(lists.dList);
    collect(lists.eList);
    return {months.begin(), months.end()};
}

YearTable built(const Lists& l, int year, int month = 1)
{
    YearTable table(year, month, &l.totals);
    table.build(l.iList, l.dList, l.eList, l.sList);
    return table;
}

QString cell(const YearTable& t, int row, int column)
{
    return t.hasFigure(row, column) ? QString::fromStdString(t.figure(row, column).text()) : QStringLiteral("-");
}

// A row as "label: the twelve months | Total | Average".
QString rowText(const YearTable& t, int row)
{
    QStringList months;
    for (int column = 0; column < YearTable::monthColumns; ++column)
        months << cell(t, row, column);
    return t.label(row) + QStringLiteral(": ") + months.join(u' ') + QStringLiteral(" | ")
           + cell(t, row, YearTable::totalColumn) + QStringLiteral(" | ") + cell(t, row, YearTable::averageColumn);
}

QStringList tableText(const YearTable& t)
{
    QStringList rows;
    for (int row = 0; row < t.rowCount(); ++row)
        rows << rowText(t, row);
    return rows;
}

} // namespace

class TestExchangeYear : public QObject
{
    Q_OBJECT

private slots:
    // The year shown is this one's, no month of it past yet.
    void initTestCase() { AppClock::setNow(QDateTime(QDate(2026, 1, 5), QTime(9, 0))); }
    void cleanupTestCase() { AppClock::useSystemTime(); }

    // A small budget read whole: names sorted as a person looks them up,
    // two entries of a name in a month summed, a month without one blank,
    // a whole-number entry with cents beside it, the running balance
    // starting from the months before the year, savings by their date, and
    // an average rounded to the cent, halves away from zero.
    void showsEveryMonthSideBySide()
    {
        Lists l;
        addIncome("salary", 1000, false, 0, on(2026, 1), SALARY, 0, "", 0, l.iList);
        addIncome("Salary", 1000, false, 0, on(2026, 2), SALARY, 0, "", 0, l.iList);
        addIncome("salary", 1000.01, false, 0, on(2026, 2, 20), SALARY, 0, "", 0, l.iList);
        addLIncome("Bonus", 2000000, false, 0, on(2026, 3), DIVIDEND, 0, "", 0, l.iList);
        addIncome("Bonus", 10.7, false, 0, on(2026, 3), DIVIDEND, 0, "", 0, l.iList);
        addIncome("Old", 50, false, 0, on(2025, 12), OTHER, 0, "", 0, l.iList);   // before the year
        addIncome("Next", 70, false, 0, on(2027, 1), OTHER, 0, "", 0, l.iList);   // after it
        addExpense("Food", 0.05, LOW, 0, on(2026, 12), "", 0, l.eList);
        addExpense("Food", 100, LOW, 0.5, on(2026, 1), "", 0, l.eList);
        addSavings("Nest", 300, 0, BANK, on(2026, 2, 14), "", l.sList);
        addSavings("Old nest", 20, 0, BANK, on(2020, 5), "", l.sList);
        const YearTable t = built(l, 2026);

        QCOMPARE(tableText(t), QStringList({
            "Income: - - - - - - - - - - - - | - | -",
            "Bonus: - - 2000010.7 - - - - - - - - - | 2000010.7 | 166667.56",
            "Salary: - 1000 - - - - - - - - - - | 1000 | 83.33",
            "salary: 1000 1000.01 - - - - - - - - - - | 2000.01 | 166.67",
            "Total income: 1000 2000.01 2000010.7 0 0 0 0 0 0 0 0 0 | 2003010.71 | 166917.56",
            "Debt: - - - - - - - - - - - - | - | -",
            "Total debt: 0 0 0 0 0 0 0 0 0 0 0 0 | 0 | 0",
            "Expenses: - - - - - - - - - - - - | - | -",
            "Food: 100.5 - - - - - - - - - - 0.05 | 100.55 | 8.38",
            "Total expenses: 100.5 0 0 0 0 0 0 0 0 0 0 0.05 | 100.55 | 8.38",
            "Balance: 899.5 2000.01 2000010.7 0 0 0 0 0 0 0 0 -0.05 | 2002910.16 | 166909.18",
            "Running balance: 949.5 2949.51 2002960.21 2002960.21 2002960.21 2002960.21 2002960.21 2002960.21 "
            "2002960.21 2002960.21 2002960.21 2002960.16 | - | -",
            "Savings balance: 20 320 320 320 320 320 320 320 320 320 320 320 | - | -",
        }));
        QCOMPARE(t.rowOf(YearTable::Group::Income, "Salary"), 2);
        QCOMPARE(t.rowOf(YearTable::Group::Income, "salary"), 3);
        QCOMPARE(t.rowOf(YearTable::Group::Expenses, "Food"), 8);
        QCOMPARE(t.rowOf(YearTable::Group::Debt, "Food"), -1);
        QCOMPARE(t.subtotalRow(YearTable::Group::Debt), 6);
        QCOMPARE(t.balanceRow(), 10);
    }

    // The last twelve months cross the turn of the year.
    void spansTheLastTwelveMonths()
    {
        Lists l;
        addExpense("Rent", 700, HIGH, 0, on(2026, 5), "", 0, l.eList);
        addExpense("Rent", 710, HIGH, 0, on(2027, 4), "", 0, l.eList);
        addExpense("Rent", 720, HIGH, 0, on(2027, 5), "", 0, l.eList);
        const YearTable t = built(l, 2026, 5);
        QCOMPARE(t.yearOf(0), 2026);
        QCOMPARE(t.monthOf(0), 5);
        QCOMPARE(t.yearOf(7), 2026);
        QCOMPARE(t.monthOf(7), 12);
        QCOMPARE(t.yearOf(8), 2027);
        QCOMPARE(t.monthOf(11), 4);
        const int rent = t.rowOf(YearTable::Group::Expenses, "Rent");
        QCOMPARE(cell(t, rent, 0), QStringLiteral("700"));
        QCOMPARE(cell(t, rent, 11), QStringLiteral("710"));
        QCOMPARE(cell(t, rent, YearTable::totalColumn), QStringLiteral("1410"));
    }

    // Kept by entry through random adds, deletes and edits (a new name, a
    // name gone, another month, another year), each told by the entry's
    // identity alone, the table is at every step the one built afresh.
    void keptByEntryEqualsBuiltAfresh()
    {
        std::mt19937 gen(7);
        const auto pick = [&gen](int low, int high) { return std::uniform_int_distribution<int>(low, high)(gen); };
        const char* const names[] = {"Rent", "Food", "Pay", "Car", "Zoo", "été"};
        Lists l;
        unsigned long long lastIdentity = 0;
        for (int i = 0; i < 30; ++i) {
            addExpense(names[pick(0, 5)], pick(0, 100000) / 100.0, LOW, 0, on(pick(2025, 2027), pick(1, 12)), "", 0,
                       l.eList);
            l.eList.back().setIdentity(++lastIdentity);
        }
        YearTable kept(2026, 1, &l.totals);
        kept.build(l.iList, l.dList, l.eList, l.sList);
        for (int step = 0; step < 400; ++step) {
            const bool remove = !l.eList.empty() && pick(0, 2) == 0;
            const bool edit = !remove && !l.eList.empty() && pick(0, 1) == 0;
            if (remove) {
                const std::size_t at = std::size_t(pick(0, int(l.eList.size()) - 1));
                const unsigned long long identity = l.eList[at].getIdentity();
                l.eList.erase(l.eList.begin() + std::ptrdiff_t(at));
                kept.put<Expense>(YearTable::Group::Expenses, identity, nullptr);
            } else if (edit) {
                Expense& e = l.eList[std::size_t(pick(0, int(l.eList.size()) - 1))];
                e.setName(names[pick(0, 5)]);
                e.setDueDate(on(pick(2025, 2027), pick(1, 12)));
                e.setAmount(pick(0, 100000) / 100.0);
                e.recalculateValues();
                kept.put(YearTable::Group::Expenses, e.getIdentity(), &e);
            } else {
                addExpense(names[pick(0, 5)], pick(0, 100000) / 100.0, LOW, 0, on(pick(2025, 2027), pick(1, 12)),
                           "", 0, l.eList);
                l.eList.back().setIdentity(++lastIdentity);
                kept.put(YearTable::Group::Expenses, lastIdentity, &l.eList.back());
            }
            if (step % 20 == 0 || step == 399)
                QCOMPARE(tableText(kept), tableText(built(l, 2026)));
        }
    }

    // A past month's savings balance only where the budget knows it: 0
    // before every account was opened, no figure once one was open (what
    // it held then is kept nowhere, and crediting interest moved its date),
    // the amount now from this month on. An account without its opening
    // day, as an older budget holds it, leaves every past month unknown.
    // The exported table ends with a note saying why.
    void pastSavingsOnlyWhereKnown()
    {
        AppClock::setNow(QDateTime(QDate(2026, 6, 20), QTime(9, 0)));
        const auto back = qScopeGuard([] { AppClock::setNow(QDateTime(QDate(2026, 1, 5), QTime(9, 0))); });
        Lists l;
        addSavings("Nest", 300, 6, BANK, on(2026, 6, 20), "", l.sList);   // credited today
        l.sList.back().setOpened(on(2026, 3, 10));
        const int row = built(l, 2026).savingsBalanceRow();
        QCOMPARE(rowText(built(l, 2026), row), "Savings balance: 0 0 - - - 300 300 300 300 300 300 300 | - | -");
        QCOMPARE(rowText(built(l, 2025), row), "Savings balance: 0 0 0 0 0 0 0 0 0 0 0 0 | - | -");
        QVERIFY(!built(l, 2025).savingsPartlyUnknown());
        QVERIFY(!built(l, 2025).toCsv().contains(YearTable::savingsUnknownNote().toUtf8()));
        const QList<QByteArray> lines = built(l, 2026).toCsv().split('\n');
        QCOMPARE(lines[lines.size() - 3], QByteArray(",Savings balance,0,0,,,,300,300,300,300,300,300,300,,\r"));
        QCOMPARE(lines[lines.size() - 2],
                 ",\"" + YearTable::savingsUnknownNote().toUtf8() + "\"" + QByteArray(YearTable::columnCount, ',') + "\r");

        addSavings("Old", 20, 0, BANK, on(2026, 1, 5), "", l.sList);
        QCOMPARE(rowText(built(l, 2026), row), "Savings balance: - - - - - 320 320 320 320 320 320 320 | - | -");
        QCOMPARE(rowText(built(l, 2025), row), "Savings balance: - - - - - - - - - - - - | - | -");
        // The last twelve months: the months after this one count as it does.
        QCOMPARE(rowText(built(l, 2025, 8), row), "Savings balance: - - - - - - - - - - 320 320 | - | -");
    }

    // As a spreadsheet reads it: the months in ISO form, a row per name
    // with its group, blanks where the table shows none.
    void exportsAsShown()
    {
        Lists l;
        addIncome("Pay, net", 1234.5, false, 0, on(2026, 2), SALARY, 0, "", 0, l.iList);
        addIncome("=1+2", 1, false, 0, on(2026, 3), SALARY, 0, "", 0, l.iList);
        const QByteArray csv = built(l, 2026).toCsv();
        const QList<QByteArray> lines = csv.split('\n');
        QCOMPARE(lines[0], QByteArray("\xEF\xBB\xBFGroup,Name,2026-01,2026-02,2026-03,2026-04,2026-05,2026-06,"
                                      "2026-07,2026-08,2026-09,2026-10,2026-11,2026-12,Total,Average\r"));
        // A name a spreadsheet would run as a formula shows as text.
        QCOMPARE(lines[1], QByteArray("Income,'=1+2,,,1,,,,,,,,,,1,0.08\r"));
        QCOMPARE(lines[2], QByteArray("Income,\"Pay, net\",,1234.5,,,,,,,,,,,1234.5,102.88\r"));
        QCOMPARE(lines[3], QByteArray("Income,Total income,0,1234.5,1,0,0,0,0,0,0,0,0,0,1235.5,102.96\r"));
        QCOMPARE(lines[7], QByteArray(",Running balance,0,1234.5,1235.5,1235.5,1235.5,1235.5,1235.5,1235.5,"
                                      "1235.5,1235.5,1235.5,1235.5,,\r"));
    }
};

QTEST_GUILESS_MAIN(TestExchangeYear)
#include "test_exchange_year.moc"
