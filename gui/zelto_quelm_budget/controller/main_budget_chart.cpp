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

// The slices' colours, in turn across the month's debts and expenses.
const char* const pieColors[] = {"#854313", "#00f47a", "#89b489", "#c7e3e4"};
const int pieColorCount = 4;

// One chart line per entry of the shown month, in the entry's own amount
// form; the colour moves on only for the entries written.
template <typename Entry, typename AmountText>
void addSpendingRows(QList<QStringList>& rows, const std::vector<Entry>& entries, int tabIndex,
                     int& colorPosition, TextBuffer<99>& nameBuffer, AmountText amountText)
{
    for (const Entry& entry : entries) {
        if (entry.getTabIndex() != tabIndex)
            continue;
        rows << QStringList{fromModelText(copyBounded(nameBuffer, entry.getName())), fromModelText(amountText(entry)),
                            QString::fromLatin1(pieColors[colorPosition])};
        colorPosition = (colorPosition + 1) % pieColorCount;
    }
}

} // namespace

bool MainBudget::writeSpendingToFile(QString* error)
{
    const int tabIndex = mainBudgetTab.currentIndex();
    QList<QStringList> rows;
    int colorPosition = 0;
    const auto netAmount = [this](const auto& entry) { return netAmountChars(entry); };
    addSpendingRows(rows, dList, tabIndex, colorPosition, cPieName, netAmount);
    addSpendingRows(rows, eList, tabIndex, colorPosition, cPieName, netAmount);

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
