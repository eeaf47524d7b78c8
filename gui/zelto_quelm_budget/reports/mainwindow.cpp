/*
 * Builds the spending chart window: one two-column model (name, amount) is shared by a table and a
 * pie view, which also share one selection model. The File menu opens and saves chart files
 * through a user prompt. Every data change that touches the amount column runs through
 * amountsChanged, which re-marks cells holding no number with a tool tip and colours; inserted
 * rows are marked the same way. The views need the model, so setupModel runs before setupViews,
 * and the first file is read only after both.
 */
#include "mainwindow.h"

#include <QAction>
#include <QColor>
#include <QIcon>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTableView>

#include "app_paths.h"
#include "chart_file.h"
#include "local_format.h"
#include "pieview.h"
#include "swatch_delegate.h"
#include "user_prompter.h"

#include <cmath>

namespace {
const int statusMessageTime = 2000;   // ms
const char* const chartFilter = "*.cht";

// An amount the pie reads as no number (and so draws no slice for): a text
// that is neither empty nor a finite number, as the pie reads numbers.
bool notANumber(const QVariant& amount)
{
    // Blank or whitespace-only cells count as numbers here, so an empty row is left unmarked.
    // "12.5" parses and passes, "abc" fails the parse, and a text that parses to an infinity is
    // marked as well.
    const QString text = amount.toString();
    if (text.trimmed().isEmpty())
        return false;
    bool ok = false;
    const double value = amount.toDouble(&ok);
    return !ok || !std::isfinite(value);
}

// The hint names the desktop's decimal point, since the amount editor takes figures in the
// desktop's format and converts them back.
QString notANumberText()
{
    return MainWindow::tr("Not a number, so this row draws no slice: type digits with \"%1\" as the "
                          "decimal point.")
        .arg(QLocale().decimalPoint());
}

// The amounts are held in the plain form, as the chart file keeps them, and
// shown and typed in the desktop's format.
class AmountCells : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The locale Qt passes in is ignored; the stored plain text goes through LocalFormat with
    // grouping for display.
    QString displayText(const QVariant& value, const QLocale&) const override
    {
        return LocalFormat::shownAmount(value.toString(), LocalFormat::Grouping::Grouped);
    }

    // A line-edit editor gets the figure without grouping, so the text being edited carries no
    // group separators; any other editor falls back to the default behaviour.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            line->setText(LocalFormat::shownFigure(index.data(Qt::EditRole).toString(),
                                                   LocalFormat::Grouping::Ungrouped));
        else
            QStyledItemDelegate::setEditorData(editor, index);
    }

    // The typed text goes back through plainFigure and is trimmed before it is stored under
    // EditRole. That store emits dataChanged, which drives amountsChanged and the marks.
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            model->setData(index, LocalFormat::plainFigure(line->text()).trimmed(), Qt::EditRole);
        else
            QStyledItemDelegate::setModelData(editor, model, index);
    }
};
}

MainWindow::MainWindow(const QString& fileName)
    : QMainWindow(nullptr)
{
    setWindowIcon(QIcon(AppPaths::current().programIcon()));

    QMenu* fileMenu = new QMenu(tr("&File"), this);
    QAction* openAction = fileMenu->addAction(tr("&Open..."));
    openAction->setShortcut(QKeySequence(tr("Ctrl+O")));
    QAction* saveAction = fileMenu->addAction(tr("&Save As..."));
    saveAction->setShortcut(QKeySequence(tr("Ctrl+S")));
    QAction* quitAction = fileMenu->addAction(tr("E&xit"));
    quitAction->setShortcut(QKeySequence(tr("Ctrl+Q")));

    // setupViews hands the model to both views, so setupModel must run first.
    setupModel();
    setupViews();

    // A lambda, so openFile gets its default null path and asks for a file; triggered's bool
    // argument is no path.
    connect(openAction, &QAction::triggered, this, [this] { openFile(); });
    connect(saveAction, &QAction::triggered, this, &MainWindow::saveFile);
    connect(quitAction, &QAction::triggered, this, &MainWindow::quitChart);
    menuBar()->addMenu(fileMenu);

    // Calling statusBar() creates the bar here, before openFile may write a message to it.
    statusBar();
    // A null fileName prompts for a file at start-up, while an empty one opens nothing.
    openFile(fileName);

    setWindowTitle(tr("Spending Chart"));
    resize(900, 480);
}

void MainWindow::setupModel()
{
    // Starts with eight empty rows: column 0 holds the names, and column 1 holds the amounts that
    // the pie and the marks read.
    model = new QStandardItemModel(8, 2, this);
    model->setHeaderData(0, Qt::Horizontal, tr("Name"));
    model->setHeaderData(1, Qt::Horizontal, tr("Amount"));
}

void MainWindow::setupViews()
{
    QSplitter* splitter = new QSplitter;
    QTableView* table = new QTableView;
    pieChart = new PieView;
    splitter->addWidget(table);
    splitter->addWidget(pieChart);
    // The table keeps its width and the pie takes any extra space.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);

    table->setModel(model);
    // A delegate set for a column outranks the view's general delegate set below, so column 1
    // keeps AmountCells while the other columns get the SwatchDelegate.
    table->setItemDelegateForColumn(1, new AmountCells(table));
    pieChart->setModel(model);

    // Tab leaves the table for the pie, whose slices are read one by one;
    // both are named for a screen reader, and their swatches outlined.
    table->setTabKeyNavigation(false);
    table->setAccessibleName(tr("Spending rows"));
    pieChart->setAccessibleName(tr("Spending pie"));
    table->setItemDelegate(new SwatchDelegate(table));
    pieChart->setItemDelegate(new SwatchDelegate(pieChart));

    // Both views share one selection model, so a row picked in the table is picked in the pie, and
    // the other way round.
    selectionModel = new QItemSelectionModel(model);
    table->setSelectionModel(selectionModel);
    pieChart->setSelectionModel(selectionModel);

    setCentralWidget(splitter);

    // Edits reach the marks through dataChanged, and rows the model adds are marked as they
    // arrive.
    connect(model, &QAbstractItemModel::dataChanged, this, &MainWindow::amountsChanged);
    connect(model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { markAmounts(first, last); });
}

// Like a number field, an amount cell that holds no number is framed in red
// and its tool tip says why; typing one also says so in the status bar.
void MainWindow::markAmounts(int first, int last)
{
    // Only the amount cell, column 1, of each row in the range is checked.
    for (int row = first; row <= last; ++row) {
        const QModelIndex amount = model->index(row, 1);
        const bool wrong = notANumber(amount.data());
        const QVariant tip = wrong ? QVariant(notANumberText()) : QVariant();
        // Skipping rows whose tip already matches avoids re-setting the three roles, since each
        // set emits dataChanged again; an unchanged cell costs no signals.
        if (amount.data(Qt::ToolTipRole) == tip)
            continue;
        model->setData(amount, tip, Qt::ToolTipRole);
        // A valid amount gets null colours and a null tip, which returns the cell to the view's
        // defaults.
        model->setData(amount, wrong ? QVariant(QColor(0xff, 0xd6, 0xd6)) : QVariant(),
                       Qt::BackgroundRole);
        model->setData(amount, wrong ? QVariant(QColor(0x7a, 0x00, 0x00)) : QVariant(),
                       Qt::ForegroundRole);
    }
}

void MainWindow::amountsChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                const QList<int>& roles)
{
    // The marks' own changes come back here with their roles only.
    if (!roles.isEmpty() && !roles.contains(Qt::DisplayRole) && !roles.contains(Qt::EditRole))
        return;
    // Only ranges that include column 1 matter; an edit of a name in column 0 alone ends here.
    if (topLeft.column() > 1 || bottomRight.column() < 1)
        return;
    markAmounts(topLeft.row(), bottomRight.row());
    // The status message is only for a single-row change, such as one typed cell; a multi-row
    // change gets the marks alone. Rows are counted from 1 for the user, so model row 0 reads "Row
    // 1", and the message has no timeout.
    if (topLeft.row() == bottomRight.row() && notANumber(model->index(topLeft.row(), 1).data()))
        statusBar()->showMessage(tr("Row %1: %2").arg(topLeft.row() + 1).arg(notANumberText()));
}

void MainWindow::openFile(const QString& path)
{
    QString fileName = path;
    // A null path means the caller gave none; a cancelled dialog returns an empty name, which
    // stops at the next check.
    if (fileName.isNull()) {
        FileRequest request;
        request.kind = FileDialogKind::Open;
        request.parent = this;
        request.caption = tr("Choose a data file");
        request.filter = QString::fromLatin1(chartFilter);
        fileName = UserPrompter::chooseFile(request);
    }
    if (fileName.isEmpty())
        return;

    QString error;
    // A failed read leaves its message in the status bar until something replaces it, while
    // success shows only for statusMessageTime.
    if (!readChartFile(fileName, model, &error)) {
        statusBar()->showMessage(tr("Could not read %1: %2").arg(fileName, error));
        return;
    }
    statusBar()->showMessage(tr("Loaded %1").arg(fileName), statusMessageTime);
}

void MainWindow::saveFile()
{
    FileRequest request;
    request.kind = FileDialogKind::Save;
    request.parent = this;
    request.caption = tr("Save file as");
    request.filter = QString::fromLatin1(chartFilter);
    const QString fileName = UserPrompter::chooseFile(request);
    if (fileName.isEmpty())
        return;

    QString error;
    // A failed write keeps its message in the status bar, as a failed read does.
    if (!writeChartFile(fileName, chartRows(model), &error)) {
        statusBar()->showMessage(tr("Could not write %1: %2").arg(fileName, error));
        return;
    }
    statusBar()->showMessage(tr("Saved %1").arg(fileName), statusMessageTime);
}

void MainWindow::quitChart()
{
    close();
}
