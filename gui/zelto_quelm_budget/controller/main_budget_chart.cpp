// MainBudget: the month's spending written to the chart file and shown as a pie chart.
#include "main_budget.h"

#include <QDir>
#include <QFileInfo>
#include <QApplication>
#include <QColor>
#include <QStatusBar>
#include <QStyle>

#include <algorithm>
#include <cmath>

#include "app_paths.h"
#include "chart_file.h"
#include "local_format.h"
#include "mainwindow.h"
#include "text_conversion.h"
#include "window_place.h"

namespace {

// The slices' colours: these four first, then as many more as the month
// has slices.
const char* const pieColors[] = {"#854313", "#00f47a", "#89b489", "#c7e3e4"};
const int pieColorCount = 4;

// One chart line per entry of the shown month, in the entry's own amount
// form, its name whole. The amount is the page's text read back in the plain
// form the chart file keeps and its reader takes ("1.875" on a German page is
// 1875 there, never 1.875).
template <typename Entry, typename AmountText>
void addSpendingRows(QList<QStringList>& rows, const std::vector<Entry>& entries, int tabIndex,
                     AmountText amountText)
{
    for (const Entry& entry : entries) {
        if (entry.getTabIndex() != tabIndex)
            continue;
        // The page writes the cents in two digits; the file keeps the sum's
        // own plain text (1875.5), as it always has.
        QString plain = LocalFormat::readFigure(fromModelText(amountText(entry))).plain;
        bool figure = false;
        const Money sum = Money::fromAmount(plain.toDouble(&figure));
        if (figure && sum.hasFigure())
            plain = QString::fromStdString(sum.text());
        rows << QStringList{fromModelText(entry.getName()), plain, QString()};
    }
}

// The colour of the slice at a position, never one an earlier position
// has: hues a golden angle apart, in three lightnesses, so neighbours
// differ the most.
QString sliceColour(int position, QStringList& used)
{
    QString name = position < pieColorCount ? QString::fromLatin1(pieColors[position]) : QString();
    for (int step = position - pieColorCount; name.isEmpty() || used.contains(name); ++step) {
        const int hue = static_cast<int>(std::lround(20 + step * 137.508)) % 360;
        const int tone = step % 3;
        name = QColor::fromHsv(hue, 150 + 40 * tone, 230 - 45 * tone).name();
    }
    used << name;
    return name;
}

// Every slice has a colour of its own, so the legend tells each from the
// others. A row without a slice takes the colour the next slice will have.
void colourSlices(QList<QStringList>& rows)
{
    QStringList used;
    QString next = sliceColour(0, used);
    int position = 0;
    for (QStringList& row : rows) {
        row[2] = next;
        if (row[1].toDouble() > 0)
            next = sliceColour(++position, used);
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
    // Over the main window, each further chart window offset from the one
    // before, as windows cascade.
    int open = 0;
    for (QWidget* other : QApplication::topLevelWidgets())
        open += other != window && qobject_cast<MainWindow*>(other) && other->isVisible() ? 1 : 0;
    centreOver(window, this);
    const int step = std::max(style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this), 16);
    window->move(window->pos() + QPoint(open * step, open * step));
    window->show();
}
