#ifndef IMPORT_ROWS_MODEL_H
#define IMPORT_ROWS_MODEL_H

#include <QAbstractTableModel>

#include <optional>

#include "import_plan.h"
#include "statement.h"

// The preview's rows: each row of a statement as read, the entry it
// becomes and whether it is ticked to go in, with why not. Every cell is
// made when it is shown, so a statement of 100,000 rows opens at once.
namespace Statement {

class ImportRowsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Ticked, DateRead, AmountRead, NameRead, Becomes, Note, ColumnCount };

    explicit ImportRowsModel(QObject* parent = nullptr);

    void show(Statement statement, Plan plan);
    const Plan& plan() const { return itsPlan; }
    const Statement& statement() const { return itsStatement; }
    int tickedCount() const { return itsTicked; }

    // The nature of the incomes, or the priority of the expenses, among
    // these rows.
    void setNature(const QList<int>& rows, Nature nature);
    void setPriority(const QList<int>& rows, PriorityLevel priority);
    // What the incomes, or the expenses, among these rows all become; none
    // when there are none among them or they differ.
    std::optional<Nature> sharedNature(const QList<int>& rows) const;
    std::optional<PriorityLevel> sharedPriority(const QList<int>& rows) const;

    // Until the person says in which order the file writes its dates, the
    // rows show no reading of them: the next show() takes it.
    void setDatesOpen(bool open) { itsDatesOpen = open; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    static QString natureName(Nature nature);
    static QString priorityName(PriorityLevel priority);

signals:
    void tickedChanged(int ticked);

private:
    Statement itsStatement;
    Plan itsPlan;
    int itsTicked = 0;
    bool itsDatesOpen = false;
};

} // namespace Statement

#endif
