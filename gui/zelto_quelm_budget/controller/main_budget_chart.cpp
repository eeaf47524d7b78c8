// MainBudget: the month's spending written to the chart file and shown as a pie chart.
#include "main_budget.h"

#include <QDir>
#include <QFileInfo>
#include <QStatusBar>

#include "app_paths.h"
#include "chart_file.h"
#include "mainwindow.h"
#include "text_conversion.h"

namespace {

// The slices' colours.
const char* const pieColors[] = {"#854313", "#00f47a", "#89b489", "#c7e3e4"};
const int pieColorCount = 4;

// One chart line per entry of the shown month, in the entry's own amount
// form, its name whole.
template <typename Entry, typename AmountText>
void addSpendingRows(QList<QStringList>& rows, const std::vector<Entry>& entries, int tabIndex,
                     AmountText amountText)
{
    for (const Entry& entry : entries) {
        if (entry.getTabIndex() != tabIndex)
            continue;
        rows << QStringList{fromModelText(entry.getName()), fromModelText(amountText(entry)),
                            QString()};
    }
}

// The colours go in turn over the rows that draw a slice (an amount above
// 0), so slices that meet never share one: nor do the last and the first,
// which meet too. A row without a slice takes the colour the next slice
// will have.
void colourSlices(QList<QStringList>& rows)
{
    int slices = 0;
    for (const QStringList& row : rows)
        slices += row[1].toDouble() > 0 ? 1 : 0;
    int position = 0;
    int slice = 0;
    for (QStringList& row : rows) {
        const bool isSlice = row[1].toDouble() > 0;
        int colour = position;
        if (isSlice && slice == slices - 1 && slices > 1 && colour == 0)
            colour = 1;   // after a 3, before the first's 0
        row[2] = QString::fromLatin1(pieColors[colour]);
        if (isSlice) {
            ++slice;
            position = (position + 1) % pieColorCount;
        }
    }
}

} // namespace

bool MainBudget::writeSpendingToFile(QString* error)
{
    const int tabIndex = mainBudgetTab.currentIndex();
    QList<QStringList> rows;
    const auto netAmount = [this](const auto& entry) { return netAmountChars(entry); };
    addSpendingRows(rows, dList, tabIndex, netAmount);
    addSpendingRows(rows, eList, tabIndex, netAmount);
    colourSlices(rows);

    // Where the main window hands the current month to a new chart window.
    const QString path = AppPaths::current().chartData();
    if (!QDir().mkpath(QFileInfo(path).path())) {
        if (error)
            *error = tr("cannot make the folder %1").arg(QFileInfo(path).path());
        return false;
    }
    return writeChartFile(path, rows, error);
}

void MainBudget::loadPieChart()
{
    QString error;
    const QString path = AppPaths::current().chartData();
    if (writeSpendingToFile(&error)) {
        window = new MainWindow(path);
    } else {
        // Never the chart of an earlier month: an empty window that says why.
        window = new MainWindow(QStringLiteral(""));
        window->statusBar()->showMessage(
            tr("Could not write %1: %2").arg(path, error));
    }
    window->show();
}
