/*
 * Builds a table of rows by months: income, debt and expense names, each group with a heading and
 * a subtotal, then balance, running balance and savings balance rows, over monthColumns
 * consecutive months from a first year and month, plus total and average columns. Name cells are
 * kept per name and month; build fills them, and putFigure keeps them current with one figure per
 * identity, so a change can subtract what it replaces. Subtotals and balances are read from the
 * MonthTotals given, which may be null, running balances are summed from it, and savings come from
 * setSavings. layRows must follow any change to the set of names, and sumRunning any change to the
 * totals, before figures are read.
 */
#include "year_table.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>

#include "app_clock.h"
#include "csv_fields.h"
#include "text_conversion.h"

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("YearTable", text);
}

// Flipping each sign bit turns signed order into unsigned order: year -1 gives 0x7FFFFFFF and year
// 0 gives 0x80000000 in the high half, so keys compare as months do.
std::uint64_t keyOf(int year, int month)
{
    // Ordered as the calendar is, negative years first.
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(year) ^ 0x80000000u) << 32)
           | (static_cast<std::uint32_t>(month) ^ 0x80000000u);
}

std::size_t indexOf(YearTable::Group group)
{
    return static_cast<std::size_t>(group);
}

// A month's share of a total: to the cent, halves away from zero.
Money averageOf(const Money& total)
{
    if (!total.hasFigure())
        return total;
    const long long cents = total.cents();
    const long long half = cents < 0 ? -6 : 6;
    return Money::fromCents((cents + half) / YearTable::monthColumns);
}

// Names as a person looks them up: letters alike whatever their case, then
// as written.
bool nameBefore(const std::string& a, const std::string& b)
{
    const QString left = fromModelText(a);
    const QString right = fromModelText(b);
    const int folded = left.compare(right, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : a < b;
}

} // namespace

// sign is +1 to count an entry in and -1 to take it out; an entry without a figure moves the
// entries and noFigure counts but not sum.
void YearTable::Cell::add(const Money& net, int sign)
{
    entries += sign;
    if (!net.hasFigure()) {
        noFigure += sign;
        return;
    }
    if (sign > 0)
        sum += net;
    else
        sum -= net;
}

// Every savings month starts known, and rows are laid and running balances summed at once, so the
// table can be read before build.
YearTable::YearTable(int firstYear, int firstMonth, const MonthTotals* totals)
    : itsFirstYear(firstYear), itsFirstMonth(firstMonth), itsTotals(totals)
{
    itsSavingsKnown.fill(true);
    layRows();
    sumRunning();
}

// Columns count on from firstMonth, so the year advances each time firstMonth - 1 + column passes
// a multiple of monthColumns.
int YearTable::yearOf(int column) const
{
    return itsFirstYear + (itsFirstMonth - 1 + column) / monthColumns;
}

int YearTable::monthOf(int column) const
{
    return (itsFirstMonth - 1 + column) % monthColumns + 1;
}

// Months outside 1..monthColumns, and months before the first column or past the last one, give
// -1; the long long keeps the year difference from overflowing int.
int YearTable::columnOf(int year, int month) const
{
    if (month < 1 || month > monthColumns)
        return -1;
    const long long column = (static_cast<long long>(year) - itsFirstYear) * monthColumns + (month - itsFirstMonth);
    return column >= 0 && column < monthColumns ? static_cast<int>(column) : -1;
}

// Clears the name cells and fills them again, then lays the rows before summing, so rowOf and the
// running balances match the new lists; savings come last.
void YearTable::build(const IncomeList& iList, const DebtList& dList, const ExpenseList& eList,
                      const SavingsList& sList)
{
    for (GroupCells& group : itsGroups)
        group = GroupCells();
    keep(Group::Income, iList);
    keep(Group::Debt, dList);
    keep(Group::Expenses, eList);
    layRows();
    sumRunning();
    setSavings(sList);
}

void YearTable::add(Group group, const EntryFigure& figure, int sign)
{
    // A month outside the table is dropped before the name lookup, so it makes no name entry and
    // adds no row.
    const int column = columnOf(figure.year, figure.month);
    if (column >= 0) {
        Months& months = itsGroups[indexOf(group)].names[figure.name];
        months[static_cast<std::size_t>(column)].add(figure.net, sign);
    }
}

// Returns whether the rows were laid again, since row numbers may then have moved. The former
// figure is taken out first, so a name left with no entry in any month loses its row even when now
// brings the same name back.
bool YearTable::change(Group group, const EntryFigure* former, const EntryFigure* now)
{
    GroupCells& cells = itsGroups[indexOf(group)];
    const std::size_t namesBefore = cells.names.size();
    bool rowsChanged = false;
    if (former) {
        add(group, *former, -1);
        const auto found = cells.names.find(former->name);
        if (found != cells.names.end()) {
            bool empty = true;
            for (const Cell& cell : found->second)
                empty = empty && cell.entries == 0;
            if (empty) {
                cells.names.erase(found);
                rowsChanged = true;
            }
        }
    }
    if (now)
        add(group, *now, 1);
    // A name gone and another come keep the count but not the rows.
    rowsChanged = rowsChanged || cells.names.size() != namesBefore;
    if (rowsChanged)
        layRows();
    sumRunning();
    return rowsChanged;
}

// Keeps one figure per identity so that a later change or removal subtracts exactly what was
// added; a null now removes the entry.
bool YearTable::putFigure(Group group, unsigned long long identity, const EntryFigure* now)
{
    auto& entries = itsEntries[indexOf(group)];
    const auto found = entries.find(identity);
    bool changed = false;
    if (found != entries.end()) {
        changed = change(group, &found->second, now);
        if (now)
            found->second = *now;
        else
            entries.erase(found);
    } else {
        changed = change(group, nullptr, now);
        if (now)
            entries.emplace(identity, *now);
    }
    return changed;
}

const YearTable::EntryFigure* YearTable::keptFigure(Group group, unsigned long long identity) const
{
    const auto& entries = itsEntries[indexOf(group)];
    const auto found = entries.find(identity);
    return found == entries.end() ? nullptr : &found->second;
}

// Lists the (row, column) cells whose figures a change moves: the name, subtotal and balance rows
// in the month's column and in the total and average columns, and the running balance from the
// earliest touched month on. Rows are looked up in the current layout, and the list comes back
// sorted without repeats.
std::vector<std::pair<int, int>> YearTable::touchedCells(Group group, const EntryFigure* former,
                                                         const EntryFigure* now) const
{
    std::vector<std::pair<int, int>> cells;
    // Starting past the last column means a change in a month after the table touches no running
    // balance.
    int runningFrom = monthColumns;
    for (const EntryFigure* figure : {former, now}) {
        if (!figure)
            continue;
        const int column = columnOf(figure->year, figure->month);
        if (column >= 0) {
            for (const int row : {rowOf(group, figure->name), subtotalRow(group), balanceRow()}) {
                if (row < 0)
                    continue;
                for (const int at : {column, int(totalColumn), int(averageColumn)})
                    cells.emplace_back(row, at);
            }
            runningFrom = std::min(runningFrom, column);
        } else if (keyOf(figure->year, figure->month) < keyOf(itsFirstYear, itsFirstMonth)) {
            // A month before the first column moves every running balance.
            runningFrom = 0;
        }
    }
    for (int column = runningFrom; column < monthColumns; ++column)
        cells.emplace_back(runningBalanceRow(), column);
    std::sort(cells.begin(), cells.end());
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    return cells;
}

// Only the current month and later months get a sum, made from each account's share once it was
// opened, or once it is dated when no opening day is kept. A past month stays known only if every
// account has an opening day after it. With today in March 2026, an account opened in November
// 2025 marks January 2026 unknown and adds its share to May 2026.
void YearTable::setSavings(const SavingsList& sList)
{
    const QDate today = AppClock::today();
    const std::uint64_t thisMonth = keyOf(today.year(), today.month());
    itsSavings.fill(Money());
    itsSavingsKnown.fill(true);
    for (const Savings& account : sList) {
        const std::optional<Date>& opened = account.getOpened();
        const Date since = opened ? *opened : account.getDate();
        const std::uint64_t from = keyOf(since.getYear(), since.getMonth());
        const Money share = savingsShare(account);
        for (int column = 0; column < monthColumns; ++column) {
            const auto c = static_cast<std::size_t>(column);
            const std::uint64_t month = keyOf(yearOf(column), monthOf(column));
            if (month >= thisMonth) {
                if (from <= month)
                    itsSavings[c] += share;
            } else if (!opened || from <= month) {
                // Open then, or maybe: what it held then is kept nowhere.
                itsSavingsKnown[c] = false;
            }
        }
    }
}

bool YearTable::savingsKnown(int column) const
{
    // The total and average columns lie past monthColumns, so savings never show there.
    return column >= 0 && column < monthColumns && itsSavingsKnown[static_cast<std::size_t>(column)];
}

bool YearTable::savingsPartlyUnknown() const
{
    return std::find(itsSavingsKnown.begin(), itsSavingsKnown.end(), false) != itsSavingsKnown.end();
}

QString YearTable::savingsUnknownNote()
{
    return tr("A past month shows no savings balance where an account was open then: the budget keeps what "
              "each account holds now, not what it held at the end of each month.");
}

// Each group is a heading, its names in nameBefore order and a subtotal; itsSubtotalRows records
// each subtotal's row, which rowOf uses to find a group's names. The three balance rows come last
// and carry Group::Income, which label and figure do not read for them.
void YearTable::layRows()
{
    itsRows.clear();
    for (const Group group : {Group::Income, Group::Debt, Group::Expenses}) {
        const GroupCells& cells = itsGroups[indexOf(group)];
        itsRows.push_back({RowKind::Heading, group, {}});
        std::vector<std::string> names;
        names.reserve(cells.names.size());
        for (const auto& [name, months] : cells.names)
            names.push_back(name);
        std::sort(names.begin(), names.end(), nameBefore);
        for (std::string& name : names)
            itsRows.push_back({RowKind::Entry, group, std::move(name)});
        itsSubtotalRows[indexOf(group)] = rowCount();
        itsRows.push_back({RowKind::Subtotal, group, {}});
    }
    itsRows.push_back({RowKind::Balance, Group::Income, {}});
    itsRows.push_back({RowKind::RunningBalance, Group::Income, {}});
    itsRows.push_back({RowKind::SavingsBalance, Group::Income, {}});
}

// The single forward pass over months() takes them to be in calendar order. Months before the
// first column count too, so each column holds the balance of every month up to and including its
// own.
void YearTable::sumRunning()
{
    Money running;
    const std::vector<std::pair<int, int>> months =
        itsTotals ? itsTotals->months() : std::vector<std::pair<int, int>>();
    auto month = months.begin();
    for (int column = 0; column < monthColumns; ++column) {
        const std::uint64_t last = keyOf(yearOf(column), monthOf(column));
        for (; month != months.end() && keyOf(month->first, month->second) <= last; ++month)
            running += monthBalanceOf(month->first, month->second);
        itsRunning[static_cast<std::size_t>(column)] = running;
    }
}

int YearTable::rowOf(Group group, const std::string& name) const
{
    // Income names start right after the heading on row 0; another group's names start two past
    // the previous subtotal, after that subtotal and their own heading. The binary search needs
    // the rows in nameBefore order, as layRows leaves them, and the equality check turns a near
    // match into -1.
    const int first = group == Group::Income ? 1 : itsSubtotalRows[indexOf(group) - 1] + 2;
    const int end = itsSubtotalRows[indexOf(group)];
    const auto begin = itsRows.begin() + first;
    const auto found = std::lower_bound(begin, itsRows.begin() + end, name,
                                        [](const Row& row, const std::string& n) { return nameBefore(row.name, n); });
    if (found != itsRows.begin() + end && found->name == name)
        return static_cast<int>(found - itsRows.begin());
    return -1;
}

int YearTable::subtotalRow(Group group) const
{
    return itsSubtotalRows[indexOf(group)];
}

const YearTable::Months* YearTable::monthsOf(int row) const
{
    // Null for rows other than names, and for a name whose cells have been erased.
    const Row& r = itsRows[static_cast<std::size_t>(row)];
    if (r.kind != RowKind::Entry)
        return nullptr;
    const GroupCells& cells = itsGroups[indexOf(r.group)];
    const auto found = cells.names.find(r.name);
    return found == cells.names.end() ? nullptr : &found->second;
}

Money YearTable::subtotalIn(Group group, int column) const
{
    // Subtotals come from MonthTotals, not from the name cells; with no totals there is no figure.
    return itsTotals ? itsTotals->total(group, yearOf(column), monthOf(column)) : Money();
}

Money YearTable::monthBalanceOf(int year, int month) const
{
    if (!itsTotals)
        return Money();
    return monthBalance(itsTotals->total(Group::Income, year, month), itsTotals->total(Group::Debt, year, month),
                        itsTotals->total(Group::Expenses, year, month));
}

Money YearTable::balanceIn(int column) const
{
    return monthBalanceOf(yearOf(column), monthOf(column));
}

Money YearTable::rowTotal(int row) const
{
    Money total;
    for (int column = 0; column < monthColumns; ++column)
        total += figure(row, column);
    return total;
}

bool YearTable::hasFigure(int row, int column) const
{
    // Name rows show a total and an average even when every month is empty, while the running
    // balance shows none in those two columns.
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount)
        return false;
    const Row& r = itsRows[static_cast<std::size_t>(row)];
    switch (r.kind) {
    case RowKind::Heading:
        return false;
    case RowKind::Entry:
        if (column >= monthColumns)
            return true;
        if (const Months* months = monthsOf(row))
            return (*months)[static_cast<std::size_t>(column)].entries > 0;
        return false;
    case RowKind::Subtotal:
    case RowKind::Balance:
        return true;
    case RowKind::RunningBalance:
        return column < monthColumns;
    case RowKind::SavingsBalance:
        return savingsKnown(column);
    }
    return false;
}

Money YearTable::figure(int row, int column) const
{
    if (!hasFigure(row, column))
        return Money();
    // Total and average are worked out from the row's month figures, read through figure.
    if (column == totalColumn)
        return rowTotal(row);
    if (column == averageColumn)
        return averageOf(rowTotal(row));
    const auto c = static_cast<std::size_t>(column);
    const Row& r = itsRows[static_cast<std::size_t>(row)];
    switch (r.kind) {
    case RowKind::Entry:
        return (*monthsOf(row))[c].value();
    case RowKind::Subtotal:
        return subtotalIn(r.group, column);
    case RowKind::Balance:
        return balanceIn(column);
    case RowKind::RunningBalance:
        return itsRunning[c];
    case RowKind::SavingsBalance:
        return itsSavings[c];
    case RowKind::Heading:
        break;
    }
    return Money();
}

QString YearTable::groupName(Group group)
{
    switch (group) {
    case Group::Income: return tr("Income");
    case Group::Debt: return tr("Debt");
    case Group::Expenses: break;
    }
    return tr("Expenses");
}

QString YearTable::label(int row) const
{
    const Row& r = itsRows[static_cast<std::size_t>(row)];
    switch (r.kind) {
    case RowKind::Heading:
        return groupName(r.group);
    case RowKind::Entry:
        return fromModelText(r.name);
    case RowKind::Subtotal:
        switch (r.group) {
        case Group::Income: return tr("Total income");
        case Group::Debt: return tr("Total debt");
        case Group::Expenses: return tr("Total expenses");
        }
        break;
    case RowKind::Balance:
        return tr("Balance");
    case RowKind::RunningBalance:
        return tr("Running balance");
    case RowKind::SavingsBalance:
        return tr("Savings balance");
    }
    return {};
}

// The header is Group, Name, one YYYY-MM heading per month column, then Total and Average. Heading
// rows are skipped, and only name and subtotal rows fill the Group field. Labels go through
// appendText, so a name starting with = or - reads back as text.
QByteArray YearTable::toCsv() const
{
    QByteArray out(CsvFields::byteOrderMark);
    CsvFields::append(out, tr("Group").toUtf8());
    out.append(',');
    CsvFields::append(out, tr("Name").toUtf8());
    for (int column = 0; column < monthColumns; ++column) {
        out.append(',');
        out.append(QStringLiteral("%1-%2")
                       .arg(yearOf(column), 4, 10, QLatin1Char('0'))
                       .arg(monthOf(column), 2, 10, QLatin1Char('0'))
                       .toLatin1());
    }
    out.append(',');
    CsvFields::append(out, tr("Total").toUtf8());
    out.append(',');
    CsvFields::append(out, tr("Average").toUtf8());
    CsvFields::endRecord(out);
    for (int row = 0; row < rowCount(); ++row) {
        const Row& r = itsRows[static_cast<std::size_t>(row)];
        if (r.kind == RowKind::Heading)
            continue;
        const bool grouped = r.kind == RowKind::Entry || r.kind == RowKind::Subtotal;
        if (grouped)
            CsvFields::append(out, groupName(r.group).toUtf8());
        out.append(',');
        CsvFields::appendText(out, label(row).toUtf8());
        for (int column = 0; column < columnCount; ++column) {
            out.append(',');
            // Cells with no figure are left as empty fields, not zeros.
            if (hasFigure(row, column))
                out.append(figure(row, column).text());
        }
        CsvFields::endRecord(out);
    }
    if (savingsPartlyUnknown()) {
        // The note as a row of its own, as many fields as the others.
        out.append(',');
        CsvFields::appendText(out, savingsUnknownNote().toUtf8());
        out.append(QByteArray(columnCount, ','));
        CsvFields::endRecord(out);
    }
    return out;
}
