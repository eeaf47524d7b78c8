#ifndef YEAR_TABLE_MODEL_H
#define YEAR_TABLE_MODEL_H

#include <QAbstractTableModel>

#include <optional>

#include "budget_model.h"
#include "year_table.h"

// The year table for the item views: the months, Total and Average across,
// every row's label as its row header, each month's totals the budget's own. A change of one entry says only the
// cells it touched changed, so a view repaints those alone; only a name new
// or gone lays the rows out again.
class YearTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit YearTableModel(QObject* parent = nullptr);

    // The budget whose kept month totals the table reads from the next
    // rebuild on.
    void readTotalsOf(const BudgetModel& budget);

    const YearTable& table() const { return itsTable; }

    // Twelve months from a first one, every entry of the lists afresh.
    void rebuild(int firstYear, int firstMonth, const IncomeList& iList, const DebtList& dList,
                 const ExpenseList& eList, const SavingsList& sList);
    // One entry, by identity, now as given or gone (now null).
    template <typename Entry>
    void put(YearTable::Group group, unsigned long long identity, const Entry* now);
    void setSavings(const SavingsList& sList);

    // A figure as the month pages show it.
    static QString figureText(const Money& figure);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The column's heading: the month and year, Total or Average.
    QString columnName(int column) const;
    // A row's label on one line, as the table, its print and a screen
    // reader give it: a name typed over lines reads as one.
    QString rowLabel(int row) const;
    // A past month's savings balance that the budget does not know.
    bool savingsUnknown(int row, int column) const;

signals:
    // The figures changed (the rows may have too): the chart follows.
    void figuresChanged();

private:
    // The rows laid out afresh (a name came or went), or only the cells
    // touched said to have changed; then the chart follows.
    void rowsChanged();
    void cellsChanged(const std::vector<std::pair<int, int>>& cells);

    // The budget's month totals as the table asks for them.
    class BudgetTotals : public YearTable::MonthTotals
    {
    public:
        const BudgetModel* budget = nullptr;
        Money total(YearTable::Group group, int year, int month) const override;
        std::vector<std::pair<int, int>> months() const override;
    };

    BudgetTotals itsTotals;
    YearTable itsTable;
};

template <typename Entry>
void YearTableModel::put(YearTable::Group group, unsigned long long identity, const Entry* now)
{
    std::optional<YearTable::EntryFigure> former;
    if (const YearTable::EntryFigure* kept = itsTable.keptFigure(group, identity))
        former = *kept;
    std::optional<YearTable::EntryFigure> figure;
    if (now)
        figure = YearTable::figureOf(*now);
    if (itsTable.put(group, identity, now))
        rowsChanged();
    else
        cellsChanged(itsTable.touchedCells(group, former ? &*former : nullptr, figure ? &*figure : nullptr));
}

#endif
