/*
 * Serves a plan's rows to a Qt table view of six columns: the statement's row as read, the entry
 * it becomes and its verdict, each cell made in data() only when the view asks for it. show()
 * swaps in statement and plan inside a model reset and counts the ticked rows once; after that
 * setData() keeps the count in step one tick at a time and signals it, so tickedCount() never
 * walks the rows. setNature and setPriority change a row's choice and repaint only its Becomes
 * cell; sharedNature and sharedPriority read the same choices back for a selection.
 */
#include "import_rows_model.h"

#include "entry_words.h"
#include "local_format.h"

namespace Statement {

namespace {

// Shown the local way, both in the Date column and, through verdictText, as the date a row was
// imported on in the Note column.
QString dayText(QDate date)
{
    return LocalFormat::shownDate(date.day(), date.month(), date.year());
}

// A date not yet read one way or the other.
const QString openDate = QStringLiteral("?");

// The kinds whose entry carries a priority. Incomes take a nature instead, and savings and items
// take neither, so setPriority and sharedPriority pass those rows by.
bool hasPriority(RowKind kind)
{
    return kind == RowKind::Expense || kind == RowKind::Debt || kind == RowKind::Reminder;
}

// While dates are open, the month and a reminder's day show as "?", because the date read may
// become another once the order is said. Savings and items name only their kind. Expense and any
// kind not named fall to the default.
QString becomesText(const PlannedRow& planned, bool datesOpen)
{
    const QString month = datesOpen ? openDate : LocalFormat::shownMonth(planned.date.month(), planned.date.year());
    const QString priority = ImportRowsModel::priorityName(planned.choice.priority);
    switch (planned.kind) {
    case RowKind::Income: return ImportRowsModel::tr("Income in %1, %2").arg(month, ImportRowsModel::natureName(planned.choice.nature));
    case RowKind::Debt: return ImportRowsModel::tr("Debt in %1, %2").arg(month, priority);
    case RowKind::Savings: return ImportRowsModel::tr("Savings account");
    case RowKind::Item: return ImportRowsModel::tr("Inventory item");
    case RowKind::Reminder:
        return ImportRowsModel::tr("Reminder on %1, %2").arg(datesOpen ? openDate : dayText(planned.date), priority);
    default: return ImportRowsModel::tr("Expense in %1, %2").arg(month, priority);
    }
}

} // namespace

ImportRowsModel::ImportRowsModel(QObject* parent) : QAbstractTableModel(parent) {}

void ImportRowsModel::show(Statement statement, Plan plan)
{
    beginResetModel();
    itsStatement = std::move(statement);
    itsPlan = std::move(plan);
    // The only full count; from here on only setData moves itsTicked.
    itsTicked = int(std::count_if(itsPlan.rows.begin(), itsPlan.rows.end(),
                                  [](const PlannedRow& row) { return row.ticked; }));
    endResetModel();
    // The places are named the format's way.
    emit headerDataChanged(Qt::Horizontal, Ticked, Ticked);
    // Sent after the reset, so a listener that reads tickedCount() gets the new plan's count.
    emit tickedChanged(itsTicked);
}

// Indexes the array by the enum's value, so the names must keep the enum's order from SALARY to
// OTHER. A value outside that range gives an empty text instead of reading past the array.
QString ImportRowsModel::natureName(Nature nature)
{
    static const char* const names[] = {"SALARY", "DIVIDEND", "STOCK_SALE", "IOU", "DIP", "OTHER"};
    return nature >= SALARY && nature <= OTHER ? shownEntryWord(names[nature]) : QString();
}

QString ImportRowsModel::priorityName(PriorityLevel priority)
{
    static const char* const names[] = {"HIGH", "MEDIUM", "LOW", "NONE"};
    return priority >= HIGH && priority <= NONE ? shownEntryWord(names[priority]) : QString();
}

// Rows out of range, or rows that are not incomes, are passed by quietly, so a selection that
// mixes kinds changes only its incomes. Each change repaints only that row's Becomes cell and
// leaves the tick count alone.
void ImportRowsModel::setNature(const QList<int>& rows, Nature nature)
{
    for (const int row : rows) {
        if (row >= 0 && row < rowCount() && itsPlan.rows[row].income) {
            itsPlan.rows[row].choice.nature = nature;
            emit dataChanged(index(row, Becomes), index(row, Becomes));
        }
    }
}

void ImportRowsModel::setPriority(const QList<int>& rows, PriorityLevel priority)
{
    for (const int row : rows) {
        if (row >= 0 && row < rowCount() && hasPriority(itsPlan.rows[row].kind)) {
            itsPlan.rows[row].choice.priority = priority;
            emit dataChanged(index(row, Becomes), index(row, Becomes));
        }
    }
}

// Only the incomes count: the first sets the answer, and any later one that differs ends with
// none. Example: SALARY, SALARY gives SALARY; SALARY, OTHER gives none; a selection of expenses
// alone gives none as well.
std::optional<Nature> ImportRowsModel::sharedNature(const QList<int>& rows) const
{
    std::optional<Nature> shared;
    for (const int row : rows) {
        if (row < 0 || row >= rowCount() || !itsPlan.rows[row].income)
            continue;
        const Nature nature = itsPlan.rows[row].choice.nature;
        if (shared && *shared != nature)
            return std::nullopt;
        shared = nature;
    }
    return shared;
}

std::optional<PriorityLevel> ImportRowsModel::sharedPriority(const QList<int>& rows) const
{
    std::optional<PriorityLevel> shared;
    for (const int row : rows) {
        if (row < 0 || row >= rowCount() || !hasPriority(itsPlan.rows[row].kind))
            continue;
        const PriorityLevel priority = itsPlan.rows[row].choice.priority;
        if (shared && *shared != priority)
            return std::nullopt;
        shared = priority;
    }
    return shared;
}

int ImportRowsModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: no index has children.
    return parent.isValid() ? 0 : int(itsPlan.rows.size());
}

int ImportRowsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ImportRowsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    const PlannedRow& planned = itsPlan.rows[std::size_t(index.row())];
    // planned.row leads back to the statement's row, so Date, Amount and Name show what the file
    // holds, while Becomes and Note come from the plan.
    const Row& read = itsStatement.rows[planned.row];
    if (role == Qt::CheckStateRole && index.column() == Ticked)
        return planned.ticked ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::TextAlignmentRole && index.column() == AmountRead)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role == Qt::ToolTipRole && index.column() == NameRead && !read.memo.isEmpty())
        return read.memo;
    // The Ticked column's tooltip is the row's place in the file, titled the way the statement's
    // format names places.
    if (role == Qt::ToolTipRole && index.column() == Ticked)
        return placeTitle(itsStatement.format, read.line);
    if (role != Qt::DisplayRole)
        return QVariant();
    switch (index.column()) {
    // Beside its check box, the Ticked cell shows the row's place in the file.
    case Ticked: return read.line;
    case DateRead: return itsDatesOpen ? openDate : dayText(read.date);
    case AmountRead:
        // Reminders show no amount.
        return planned.kind == RowKind::Reminder
                   ? QString()
                   : LocalFormat::shownFigure(QString::number(read.amount, 'f', 2), LocalFormat::Grouping::Grouped);
    case NameRead: return read.payee;
    case Becomes: return becomesText(planned, itsDatesOpen);
    case Note: return verdictText(planned, dayText);
    default: return QVariant();
    }
}

QVariant ImportRowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Ticked: return placeHeading(itsStatement.format);
    case DateRead: return tr("Date");
    case AmountRead: return tr("Amount");
    case NameRead: return tr("Name");
    case Becomes: return tr("Becomes");
    case Note: return tr("Note");
    default: return QVariant();
    }
}

Qt::ItemFlags ImportRowsModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // Only the Ticked column is checkable; every other cell keeps the base flags and cannot be
    // edited.
    if (index.column() == Ticked)
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

// Takes only check-state changes in the Ticked column. Setting the state a row already has returns
// true with no signal, so a row is never counted twice: with 5 ticked, unticking a row gives 4,
// and unticking it again still leaves 4.
bool ImportRowsModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::CheckStateRole || index.column() != Ticked || index.row() >= rowCount())
        return false;
    PlannedRow& planned = itsPlan.rows[std::size_t(index.row())];
    const bool ticked = value.toInt() == Qt::Checked;
    if (planned.ticked == ticked)
        return true;
    planned.ticked = ticked;
    itsTicked += ticked ? 1 : -1;
    emit dataChanged(index, index, {Qt::CheckStateRole});
    emit tickedChanged(itsTicked);
    return true;
}

} // namespace Statement
