/*
 * Adapts the YearTable to Qt's item views. rebuild resets the model around a new table, while put
 * (in the header) and setSavings report only the cells they touched, and every change ends in
 * figuresChanged. The table asks for its month totals through BudgetTotals, which reads the budget
 * given to readTotalsOf and answers empty while none is given. data and headerData turn each cell
 * and row into display text, screen-reader text, tool tips, right-aligned figures and bold type
 * for every row that is not an entry.
 */
#include "year_table_model.h"

#include <QFont>
#include <QLocale>

#include "local_format.h"
#include "text_conversion.h"

YearTableModel::YearTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void YearTableModel::readTotalsOf(const BudgetModel& budget)
{
    // Only the pointer is kept, so the budget has to outlive this model; the table made by the
    // next rebuild reads through it.
    itsTotals.budget = &budget;
}

Money YearTableModel::BudgetTotals::total(YearTable::Group group, int year, int month) const
{
    // With no budget given yet, every month total is an empty Money rather than a read through a
    // null pointer.
    if (!budget)
        return Money();
    // Expenses is the starting value, so the Expenses case needs no assignment.
    EntryKind kind = EntryKind::Expense;
    switch (group) {
    case YearTable::Group::Income: kind = EntryKind::Income; break;
    case YearTable::Group::Debt: kind = EntryKind::Debt; break;
    case YearTable::Group::Expenses: break;
    }
    return budget->monthTotal(kind, month, year).sum;
}

std::vector<std::pair<int, int>> YearTableModel::BudgetTotals::months() const
{
    std::vector<std::pair<int, int>> yearMonths;
    if (!budget)
        return yearMonths;
    // The budget lists (month, year) pairs; the table wants (year, month), so each pair is swapped
    // as it is copied.
    for (const auto& [month, year] : budget->months())
        yearMonths.emplace_back(year, month);
    return yearMonths;
}

void YearTableModel::rebuild(int firstYear, int firstMonth, const IncomeList& iList, const DebtList& dList,
                             const ExpenseList& eList, const SavingsList& sList)
{
    // The reset brackets the rebuild, so views drop every index and row count they held for the
    // old table.
    beginResetModel();
    itsTable = YearTable(firstYear, firstMonth, &itsTotals);
    itsTable.build(iList, dList, eList, sList);
    endResetModel();
    // Every column heading is reported changed too, since a new first year or month renames each
    // month column.
    headerDataChanged(Qt::Horizontal, 0, YearTable::columnCount - 1);
    emit figuresChanged();
}

void YearTableModel::setSavings(const SavingsList& sList)
{
    itsTable.setSavings(sList);
    std::vector<std::pair<int, int>> cells;
    // Only the month columns of the savings balance row are reported; Total and Average are not.
    for (int column = 0; column < YearTable::monthColumns; ++column)
        cells.emplace_back(itsTable.savingsBalanceRow(), column);
    cellsChanged(cells);
}

void YearTableModel::rowsChanged()
{
    // An empty reset: the table already holds its new rows, and the reset only makes the views ask
    // for every row and cell again.
    beginResetModel();
    endResetModel();
    emit figuresChanged();
}

// Each cell said alone: a view repaints the cell's own rectangle for it,
// where a range would repaint the whole of what it shows.
void YearTableModel::cellsChanged(const std::vector<std::pair<int, int>>& cells)
{
    // These are the three roles whose text carries the figure; alignment and font do not change
    // with it.
    const QList<int> roles{Qt::DisplayRole, Qt::ToolTipRole, Qt::AccessibleTextRole};
    for (const auto& [row, column] : cells) {
        const QModelIndex cell = index(row, column);
        emit dataChanged(cell, cell, roles);
    }
    emit figuresChanged();
}

QString YearTableModel::figureText(const Money& figure)
{
    // A Money without a figure reads as "out of range" instead of a number.
    return figure.hasFigure()
               ? LocalFormat::shownAmount(QString::fromStdString(figure.text()), LocalFormat::Grouping::Grouped)
               : tr("out of range");
}

int YearTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : itsTable.rowCount();
}

int YearTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : YearTable::columnCount;
}

QString YearTableModel::columnName(int column) const
{
    if (column == YearTable::totalColumn)
        return tr("Total");
    if (column == YearTable::averageColumn)
        return tr("Average");
    // A month column reads as the short month name in the desktop's language, followed by its
    // year.
    return QStringLiteral("%1 %2")
        .arg(QLocale().monthName(itsTable.monthOf(column), QLocale::ShortFormat))
        .arg(itsTable.yearOf(column));
}

bool YearTableModel::savingsUnknown(int row, int column) const
{
    // Only the month columns of the savings balance row can be unknown, never Total or Average.
    return row == itsTable.savingsBalanceRow() && column < YearTable::monthColumns && !itsTable.savingsKnown(column);
}

QString YearTableModel::rowLabel(int row) const
{
    return itsTable.label(row).simplified();
}

QVariant YearTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const int row = index.row();
    const int column = index.column();
    const YearTable::RowKind kind = itsTable.row(row).kind;
    switch (role) {
    case Qt::DisplayRole:
        // A cell the table has no figure for shows empty text, not zero.
        return itsTable.hasFigure(row, column) ? figureText(itsTable.figure(row, column)) : QString();
    case Qt::AccessibleTextRole:
        // A screen reader says what the figure is, not only the figure.
        if (itsTable.hasFigure(row, column))
            return tr("%1, %2: %3").arg(rowLabel(row), columnName(column), figureText(itsTable.figure(row, column)));
        if (savingsUnknown(row, column))
            return tr("%1, %2: not known").arg(rowLabel(row), columnName(column));
        return tr("%1, %2: none").arg(rowLabel(row), columnName(column));
    case Qt::ToolTipRole:
        if (itsTable.hasFigure(row, column) && !itsTable.figure(row, column).hasFigure())
            return tr("An entry of this month holds a figure that cannot be counted to the cent.");
        if (savingsUnknown(row, column))
            return YearTable::savingsUnknownNote();
        return {};
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::FontRole:
        // Subtotal, balance and every other non-entry row are bold, as their row headers are.
        if (kind != YearTable::RowKind::Entry) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    default:
        return {};
    }
}

QVariant YearTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal) {
        if (role == Qt::DisplayRole && section >= 0 && section < YearTable::columnCount)
            return columnName(section);
        return {};
    }
    // Vertical sections outside the table's rows answer nothing for any role.
    if (section < 0 || section >= itsTable.rowCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return rowLabel(section);
    case Qt::FontRole:
        if (itsTable.row(section).kind != YearTable::RowKind::Entry) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}
