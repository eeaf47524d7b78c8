#ifndef YEAR_TABLE_H
#define YEAR_TABLE_H

#include <QString>

#include <array>
#include <cstdint>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "zelto_lib.h"

// Twelve months side by side from a first one (a calendar year, or the last
// twelve months): every income, debt and expense by name, one row per name
// however many months it appears in, each group with its subtotal; then the
// month's balance, the running balance and the savings balance. A Total and
// an Average column follow the months. Every figure is counted as the month
// pages count theirs (month_figures.h), to the cent.
//
// A month's totals, and so its balance, are read where the month pages read
// theirs (MonthTotals, the budget's kept totals), never summed here. The
// running balance adds up the balances of every month of the budget up to
// the column's, those before the first column too. The savings balance of
// this month and those after counts the accounts at their amounts now, each
// from the month it was opened (or, not knowing that, from its date). An
// account keeps no history (interest, money moves and edits change it in
// place), so a past month is known only where every account was opened after
// it and so held nothing then; any other past month has no figure.
//
// The name rows are kept by entry: a change of one entry changes the cells
// it touches, never a pass over the budget.
class YearTable
{
public:
    enum class Group { Income, Debt, Expenses };
    enum class RowKind { Heading, Entry, Subtotal, Balance, RunningBalance, SavingsBalance };

    static constexpr int monthColumns = 12;
    static constexpr int totalColumn = 12;
    static constexpr int averageColumn = 13;
    static constexpr int columnCount = 14;

    struct Row
    {
        RowKind kind;
        Group group;        // of a heading, an entry or a subtotal
        std::string name;   // of an entry row, model text
    };

    // What one income, debt or expense adds to the table.
    struct EntryFigure
    {
        std::string name;
        int year = 0;
        int month = 0;
        Money net;
    };
    template <typename Entry>
    static EntryFigure figureOf(const Entry& entry);

    // Where a month's totals are read: the budget keeps them as each change
    // makes them. Without one every month totals nothing.
    class MonthTotals
    {
    public:
        virtual ~MonthTotals() = default;
        // The group's total in that month; no figure when an entry of it has none.
        virtual Money total(Group group, int year, int month) const = 0;
        // Every month an income, debt or expense falls in, as year and
        // month, in calendar order.
        virtual std::vector<std::pair<int, int>> months() const = 0;
    };

    // Twelve months from firstMonth of firstYear, nothing in them yet; the
    // months' totals read from totals, which outlives the table.
    YearTable(int firstYear = 2000, int firstMonth = 1, const MonthTotals* totals = nullptr);

    // Every entry of the lists, afresh; the totals as they stand now.
    void build(const IncomeList& iList, const DebtList& dList, const ExpenseList& eList, const SavingsList& sList);

    int firstYear() const { return itsFirstYear; }
    int firstMonth() const { return itsFirstMonth; }
    // The year and month a month column shows, and the month column of a
    // year and month (-1 outside).
    int yearOf(int column) const;
    int monthOf(int column) const;
    int columnOf(int year, int month) const;

    int rowCount() const { return static_cast<int>(itsRows.size()); }
    const Row& row(int index) const { return itsRows[static_cast<std::size_t>(index)]; }
    // The row of a name in a group; -1 when it has none.
    int rowOf(Group group, const std::string& name) const;
    // The rows of the subtotals and balances.
    int subtotalRow(Group group) const;
    int balanceRow() const { return rowCount() - 3; }

    // Whether a cell shows a figure: a heading shows none, nor does an entry
    // row in a month without an entry of its name, nor the running and the
    // savings balance in Total and Average.
    bool hasFigure(int row, int column) const;
    Money figure(int row, int column) const;

    // The row's label as a person reads it: the name, or the subtotal's or
    // balance's own words.
    QString label(int row) const;
    static QString groupName(Group group);

    // One income, debt or expense changed: its former figure leaves the
    // table and its figure now joins it (either may be absent). True when
    // the rows changed, a name being new or gone; otherwise only the
    // figures of the names' rows, their group's subtotal and the balances
    // may have. The totals read must already count the change.
    bool change(Group group, const EntryFigure* former, const EntryFigure* now);
    // The same by identity: the entry known by identity (EntryIdentity) is
    // now as given, or gone when now is null; what it gave the table
    // before, as build() or an earlier put() saw it, leaves it first.
    template <typename Entry>
    bool put(Group group, unsigned long long identity, const Entry* now);
    // What the entry known by identity gave the table as build() or put()
    // last saw it; null for none.
    const EntryFigure* keptFigure(Group group, unsigned long long identity) const;
    // The cells (row, column) that a change from former to now (either may
    // be absent) touched, the rows staying as they were: the names' rows,
    // their group's subtotal and the balance in the months concerned and in
    // Total and Average, and the running balance from the first of them on.
    std::vector<std::pair<int, int>> touchedCells(Group group, const EntryFigure* former,
                                                  const EntryFigure* now) const;
    int runningBalanceRow() const { return rowCount() - 2; }
    int savingsBalanceRow() const { return rowCount() - 1; }
    // The savings balance row afresh (a small list), past and present
    // months told apart by the clock.
    void setSavings(const SavingsList& sList);
    // Whether a month column's savings balance is known, and whether any
    // month's is not; why, in a person's words.
    bool savingsKnown(int column) const;
    bool savingsPartlyUnknown() const;
    static QString savingsUnknownNote();

    // The table as a spreadsheet reads it (RFC 4180, UTF-8, "." as the
    // decimal mark): a header of the months in ISO form, then the rows as
    // shown, each with its group.
    QByteArray toCsv() const;

private:
    // A sum of entries that knows how many it holds and how many of them
    // have no figure, so that taking one away is exact.
    struct Cell
    {
        Money sum;
        int entries = 0;
        int noFigure = 0;
        void add(const Money& net, int sign);
        Money value() const { return noFigure > 0 ? Money::noFigure() : sum; }
    };
    using Months = std::array<Cell, monthColumns>;
    struct GroupCells
    {
        std::unordered_map<std::string, Months> names;
    };

    void add(Group group, const EntryFigure& figure, int sign);
    void layRows();
    void sumRunning();
    Money subtotalIn(Group group, int column) const;
    Money balanceIn(int column) const;
    Money monthBalanceOf(int year, int month) const;
    Money rowTotal(int row) const;
    const Months* monthsOf(int row) const;

    int itsFirstYear;
    int itsFirstMonth;
    const MonthTotals* itsTotals;
    std::array<GroupCells, 3> itsGroups;
    std::array<Money, monthColumns> itsRunning;
    std::array<Money, monthColumns> itsSavings;
    std::array<bool, monthColumns> itsSavingsKnown{};
    // What each entry with an identity gave, by group.
    std::array<std::unordered_map<unsigned long long, EntryFigure>, 3> itsEntries;
    template <typename List>
    void keep(Group group, const List& list);
    bool putFigure(Group group, unsigned long long identity, const EntryFigure* now);
    std::vector<Row> itsRows;
    std::array<int, 3> itsSubtotalRows{};
};

template <typename Entry>
YearTable::EntryFigure YearTable::figureOf(const Entry& entry)
{
    Date date(0, 0, 0, 0, 0, 0);
    if constexpr (std::is_same_v<Entry, Income>)
        date = entry.getReceivedDate();
    else
        date = entry.getDueDate();
    return {entry.getName(), date.getYear(), date.getMonth(), entryNet(entry)};
}

template <typename List>
void YearTable::keep(Group group, const List& list)
{
    auto& entries = itsEntries[static_cast<std::size_t>(group)];
    entries.clear();
    entries.reserve(list.size());
    for (const auto& entry : list) {
        EntryFigure figure = figureOf(entry);
        add(group, figure, 1);
        if (entry.getIdentity() != 0)
            entries.insert_or_assign(entry.getIdentity(), std::move(figure));
    }
}

template <typename Entry>
bool YearTable::put(Group group, unsigned long long identity, const Entry* now)
{
    if (!now)
        return putFigure(group, identity, nullptr);
    const EntryFigure figure = figureOf(*now);
    return putFigure(group, identity, &figure);
}

#endif
