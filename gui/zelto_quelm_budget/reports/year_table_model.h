#ifndef YEAR_TABLE_MODEL_H
#define YEAR_TABLE_MODEL_H

#include <QAbstractTableModel>

#include "year_table.h"

// The year table for the item views: the months, Total and Average across,
// every row's label as its row header. A change of one entry changes the
// cells it touches; only a name new or gone lays the rows out again.
class YearTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit YearTableModel(QObject* parent = nullptr);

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

signals:
    // The figures changed (the rows may have too): the chart follows.
    void figuresChanged();

private:
    void changed(bool rowsChanged);

    YearTable itsTable;
};

template <typename Entry>
void YearTableModel::put(YearTable::Group group, unsigned long long identity, const Entry* now)
{
    changed(itsTable.put(group, identity, now));
}

#endif
