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
#include "colour_contrast.h"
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

// The hue furthest from every hue already used: the middle of the widest
// gap between them.
double freeHue(const QList<double>& hues)
{
    QList<double> sorted = hues;
    std::sort(sorted.begin(), sorted.end());
    double best = 0.0;
    double widest = -1.0;
    for (qsizetype i = 0; i < sorted.size(); ++i) {
        const double from = sorted[i];
        const double to = i + 1 < sorted.size() ? sorted[i + 1] : sorted.front() + 360.0;
        if (to - from > widest) {
            widest = to - from;
            best = std::fmod((from + to) / 2.0, 360.0);
        }
    }
    return best;
}

// The colours of the slices, in order, and one more for rows after the
// last. The four of the table come first; each further slice takes the hue
// furthest from those used, as light or as dark as sets it furthest in
// lightness from the slices it meets: the one before, and for the last
// slice the first too, round the pie. Neighbours then differ in lightness
// as well as in hue.
QStringList sliceColours(int slices)
{
    QStringList colours;
    QList<double> hues;
    for (int position = 0; position <= slices; ++position) {
        if (position < pieColorCount) {
            const QColor fixed = QColor::fromString(QLatin1String(pieColors[position]));
            colours << QString::fromLatin1(pieColors[position]);
            hues << fixed.hslHueF() * 360.0;
            continue;
        }
        QList<QColor> neighbours{QColor::fromString(colours.back())};
        if (position == slices - 1)
            neighbours << QColor::fromString(colours.front());
        const double hue = freeHue(hues);
        QString best;
        double bestRatio = -1.0;
        for (int step = 0; step <= 13; ++step) {
            const QString name = QColor::fromHslF(static_cast<float>(hue / 360.0), 0.65f, 0.2f + 0.05f * step).name();
            if (colours.contains(name))
                continue;
            double ratio = 21.0;
            for (const QColor& next : std::as_const(neighbours))
                ratio = std::min(ratio, contrastRatio(QColor::fromString(name), next));
            if (ratio > bestRatio) {
                bestRatio = ratio;
                best = name;
            }
        }
        colours << best;
        hues << hue;
    }
    return colours;
}

// Every slice has a colour of its own, so the legend tells each from the
// others. A row without a slice takes the colour the next slice will have.
void colourSlices(QList<QStringList>& rows)
{
    const auto slices = std::count_if(rows.cbegin(), rows.cend(), [](const QStringList& row) { return row[1].toDouble() > 0; });
    const QStringList colours = sliceColours(static_cast<int>(slices));
    int position = 0;
    for (QStringList& row : rows) {
        row[2] = colours[position];
        if (row[1].toDouble() > 0)
            ++position;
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
