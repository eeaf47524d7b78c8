/*
 * Shows a year of the budget as a table and a chart. The span is either twelve months from a
 * chosen year's January or the last twelve months up to today, read through YearTableModel. The
 * window follows a BudgetModel's signals: it puts single entries into the table while the table is
 * current, and when a whole budget changes while the window is hidden it marks the table stale, so
 * the next showing rebuilds it. Each change of figures refreshes the bar and line chart, handing
 * it only values that differ. The window also exports the table or entries as CSV, and prints the
 * year or saves it as PDF through printYearTable, which picks a type size that fits a landscape
 * page.
 */
#include "year_window.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QIcon>
#include <QPixmap>
#include <QLineSeries>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>
#include <type_traits>

#include "app_clock.h"
#include "budget_csv.h"
#include "colour_contrast.h"
#include "local_format.h"
#include "text_conversion.h"
#include "user_prompter.h"
#include "window_place.h"

namespace {

// The bars' colours, made darker or lighter where a page needs it.
const QColor incomeColour(0x2e, 0x9e, 0x5b);
const QColor spendingColour(0xe0, 0x7b, 0x39);

double valueOf(const Money& figure)
{
    // Cents become a double for the chart; a Money without a figure counts as 0, so a month that
    // is out of range draws no bar.
    return figure.hasFigure() ? static_cast<double>(figure.cents()) / 100.0 : 0.0;
}

bool darkPalette(const QPalette& palette)
{
    // A window colour with lightness under 128 out of 255 counts as a dark desktop.
    return palette.color(QPalette::Window).lightness() < 128;
}

} // namespace

YearWindow::YearWindow(Budget budget, const BudgetModel& followed, QWidget* parent)
    : QMainWindow(parent), itsBudget(std::move(budget))
{
    setupUi(this);
    // The window survives being closed so it can be shown again; followWholeBudget relies on this
    // by marking a hidden window stale instead of rebuilding it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    yearTable->setModel(&itsModel);
    // The window sizes the sections: a header that sizes itself to its
    // contents measures every row again at each changed cell. Rows are one
    // line each; a column is fitted to every figure when the table is laid
    // out, and widened when a changed figure needs more.
    yearTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    yearTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Every reset (a rebuild or a new row layout) refits all sections, while a single changed cell
    // only widens its own column through widenFor.
    connect(&itsModel, &QAbstractItemModel::modelReset, this, &YearWindow::fitSections);
    connect(&itsModel, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& from, const QModelIndex& to) { widenFor(from, to); });
    // The chart must exist before follow runs its first rebuild, because figuresChanged fills the
    // chart.
    buildChart();

    connect(&itsModel, &YearTableModel::figuresChanged, this, &YearWindow::showChartFigures);
    connect(yearTable, &QTableView::activated, this, &YearWindow::cellActivated);
    connect(spanBox, &QComboBox::activated, this, &YearWindow::spanPicked);
    connect(previousButton, &QToolButton::clicked, previousAction, &QAction::trigger);
    connect(nextButton, &QToolButton::clicked, nextAction, &QAction::trigger);
    // In year mode these step a whole year. In last-twelve mode, yearOf(0) and yearOf(11) are the
    // years of the first and last shown months, so Previous opens the year the span starts in and
    // Next the year it ends in, with no further step.
    connect(previousAction, &QAction::triggered, this, [this] { showYear(itsModel.table().yearOf(0) - (itsLastTwelve ? 0 : 1)); });
    connect(nextAction, &QAction::triggered, this, [this] { showYear(itsModel.table().yearOf(11) + (itsLastTwelve ? 0 : 1)); });
    connect(lastTwelveAction, &QAction::triggered, this, &YearWindow::showLastTwelveMonths);
    connect(exportTableAction, &QAction::triggered, this, &YearWindow::exportTable);
    connect(exportMonthAction, &QAction::triggered, this, [this] { exportEntries(BudgetCsv::Scope::Month); });
    connect(exportYearAction, &QAction::triggered, this, [this] { exportEntries(BudgetCsv::Scope::Year); });
    connect(exportBudgetAction, &QAction::triggered, this, [this] { exportEntries(BudgetCsv::Scope::WholeBudget); });
    connect(printAction, &QAction::triggered, this, &YearWindow::printYear);
    connect(pdfAction, &QAction::triggered, this, &YearWindow::saveYearAsPdf);
    connect(closeAction, &QAction::triggered, this, &QWidget::close);

    // Set before follow, because its rebuild reads itsYear to choose which year to show first.
    itsYear = AppClock::today().year();
    follow(followed);
}

void YearWindow::buildChart()
{
    itsIncome = new QBarSet(tr("Income"));
    itsSpending = new QBarSet(tr("Spending"));
    // Twelve zeros are added so showChartFigures can replace each month's bar by index; the
    // balance line starts empty and gets its points appended there.
    for (int column = 0; column < YearTable::monthColumns; ++column) {
        itsIncome->append(0.0);
        itsSpending->append(0.0);
    }
    auto* bars = new QBarSeries;
    bars->append(itsIncome);
    bars->append(itsSpending);
    itsBalance = new QLineSeries;
    itsBalance->setName(tr("Balance"));
    itsChart = new QChart;
    // The value axis in the desktop's digits and marks, as the table.
    if (!LocalFormat::plainFormsOnly()) {
        itsChart->setLocale(QLocale());
        itsChart->setLocalizeNumbers(true);
    }
    itsChart->addSeries(bars);
    itsChart->addSeries(itsBalance);
    auto* months = new QBarCategoryAxis;
    itsValues = new QValueAxis;
    itsChart->addAxis(months, Qt::AlignBottom);
    itsChart->addAxis(itsValues, Qt::AlignLeft);
    // Both axes are attached to every series, bars and line alike, so all of them share one month
    // scale and one value scale.
    for (QAbstractSeries* series : itsChart->series()) {
        series->attachAxis(months);
        series->attachAxis(itsValues);
    }
    itsChart->legend()->setAlignment(Qt::AlignBottom);
    itsChartView = new QChartView(itsChart, chartHolder);
    itsChartView->setRenderHint(QPainter::Antialiasing);
    itsChartView->setMinimumHeight(200);
    itsChartView->setAccessibleName(tr("Income, spending and balance by month"));
    chartLayout->addWidget(itsChartView);
    // Colours follow the current palette from the start; changeEvent repaints them on later
    // palette changes.
    paintChart();
}

// The chart in the window's palette: dark on a dark desktop, light on a
// light one, its bars in colours that read on both and the balance line in
// the text's own colour.
void YearWindow::paintChart()
{
    const QPalette& colours = palette();
    itsChart->setTheme(darkPalette(colours) ? QChart::ChartThemeDark : QChart::ChartThemeLight);
    itsChart->setBackgroundBrush(colours.base());
    itsChart->setBackgroundRoundness(0);
    const QBrush text = colours.text();
    for (QAbstractAxis* axis : itsChart->axes()) {
        axis->setLabelsBrush(text);
        axis->setLinePenColor(colours.color(QPalette::Mid));
        axis->setGridLineColor(colours.color(QPalette::Mid));
    }
    itsChart->legend()->setLabelBrush(text);
    // Each bar at 3:1 against the page at least, as any shape that carries
    // a figure: the colours kept where they reach it, else darkened or
    // lightened away from the page.
    const QColor page = colours.color(QPalette::Base);
    const QColor income = keepContrast(incomeColour, {page}, 3.0);
    const QColor spending = keepContrast(spendingColour, {page}, 3.0);
    itsIncome->setColor(income);
    itsIncome->setBorderColor(income);
    itsSpending->setColor(spending);
    itsSpending->setBorderColor(spending);
    QPen line(keepContrast(colours.color(QPalette::Text), {page}, 4.5));
    line.setWidth(3);
    itsBalance->setPen(line);
}

void YearWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // The chart is repainted only once buildChart has made it.
    if (event->type() == QEvent::PaletteChange && itsChart)
        paintChart();
    // A new font changes row heights and text widths, so every section is fitted again.
    if (event->type() == QEvent::FontChange)
        fitSections();
}

int YearWindow::cellWidth(const QModelIndex& cell) const
{
    const QString text = cell.data().toString();
    // An empty cell asks for no width, so its column keeps at least the header's size.
    if (text.isEmpty())
        return 0;
    QFont font = yearTable->font();
    // Non-entry rows are drawn bold through the model's FontRole, so they are measured bold here.
    if (itsModel.table().row(cell.row()).kind != YearTable::RowKind::Entry)
        font.setBold(true);
    // The item's text margins, as the style lays an item out.
    const int margin = 2 * (yearTable->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, yearTable) + 1);
    // The text's advance, plus the focus-frame margin and one pixel on each side, plus two further
    // pixels of slack.
    return QFontMetrics(font).horizontalAdvance(text) + margin + 2;
}

void YearWindow::fitSections()
{
    QFont bold = yearTable->font();
    bold.setBold(true);
    // Every row is fixed at the taller of the bold and plain line heights plus 8 pixels, so bold
    // subtotal rows fit as well as entries do.
    yearTable->verticalHeader()->setDefaultSectionSize(
        std::max(QFontMetrics(bold).height(), yearTable->fontMetrics().height()) + 8);
    QHeaderView* columns = yearTable->horizontalHeader();
    for (int column = 0; column < YearTable::columnCount; ++column) {
        // Starting from the header's own hint keeps a column at least as wide as its heading.
        int widest = columns->sectionSizeHint(column);
        for (int row = 0; row < itsModel.rowCount(); ++row)
            widest = std::max(widest, cellWidth(itsModel.index(row, column)));
        yearTable->setColumnWidth(column, widest);
    }
}

void YearWindow::widenFor(const QModelIndex& from, const QModelIndex& to)
{
    for (int column = from.column(); column <= to.column(); ++column) {
        // This starts from the current width, so a column only ever grows here; a narrower figure
        // waits for the next fitSections.
        int widest = yearTable->columnWidth(column);
        for (int row = from.row(); row <= to.row(); ++row)
            widest = std::max(widest, cellWidth(itsModel.index(row, column)));
        if (widest > yearTable->columnWidth(column))
            yearTable->setColumnWidth(column, widest);
    }
}

void YearWindow::showChartFigures()
{
    const YearTable& table = itsModel.table();
    // Why some past months show no savings balance, said under the table.
    savingsNoteLabel->setText(YearTable::savingsUnknownNote());
    savingsNoteLabel->setVisible(table.savingsPartlyUnknown());
    const int income = table.subtotalRow(YearTable::Group::Income);
    const int debt = table.subtotalRow(YearTable::Group::Debt);
    const int expenses = table.subtotalRow(YearTable::Group::Expenses);
    const int balance = table.balanceRow();
    QStringList categories;
    QStringList said;
    double low = 0.0;
    double high = 0.0;
    // Only what changed is handed to the chart: each value handed over
    // lays the chart out again, and one entry moves one month's figures.
    for (int column = 0; column < YearTable::monthColumns; ++column) {
        // Spending on the chart is the month's Debt subtotal plus its Expenses subtotal.
        const Money spent = table.figure(debt, column) + table.figure(expenses, column);
        const double in = valueOf(table.figure(income, column));
        const double out = valueOf(spent);
        const double left = valueOf(table.figure(balance, column));
        if (itsIncome->at(column) != in)
            itsIncome->replace(column, in);
        if (itsSpending->at(column) != out)
            itsSpending->replace(column, out);
        // One point moved, not the line drawn afresh.
        const QPointF point(column, left);
        // The first pass appends the twelve points; later passes replace only the points that
        // moved.
        if (itsBalance->count() <= column)
            itsBalance->append(point);
        else if (itsBalance->at(column) != point)
            itsBalance->replace(column, point);
        // low and high start at 0, so the value axis always includes zero.
        low = std::min({low, in, out, left});
        high = std::max({high, in, out, left});
        categories << QLocale().monthName(table.monthOf(column), QLocale::ShortFormat);
        said << tr("%1: income %2, spending %3, balance %4")
                    .arg(itsModel.columnName(column), YearTableModel::figureText(table.figure(income, column)),
                         YearTableModel::figureText(spent), YearTableModel::figureText(table.figure(balance, column)));
    }
    if (auto* months = qobject_cast<QBarCategoryAxis*>(itsChart->axes(Qt::Horizontal).value(0))) {
        if (months->categories() != categories) {
            months->clear();
            months->append(categories);
        }
    }
    // When every value is the same, the range is widened by one; for example, with low 0 and high
    // 0 it becomes 0 to 1, so the axis never has zero span.
    const std::pair<double, double> range{low, high > low ? high : low + 1.0};
    // The range is set only when it changes, since setting it and applyNiceNumbers lay the chart
    // out again.
    if (range != itsValueRange) {
        itsValueRange = range;
        itsValues->setRange(range.first, range.second);
        itsValues->applyNiceNumbers();
    }
    // The chart says in words what it draws.
    const QString description = said.join(QLatin1String("; "));
    if (itsChartView->accessibleDescription() != description)
        itsChartView->setAccessibleDescription(description);
    setWindowTitle(tr("Year %1").arg(spanTitle()));
    // The entries export names the year of the last shown month, the same year exportEntries uses.
    exportYearAction->setText(tr("Entries of %1...").arg(table.yearOf(YearTable::monthColumns - 1)));
}

QString YearWindow::spanTitle() const
{
    const YearTable& table = itsModel.table();
    // A calendar year is titled by its number; the last twelve months are titled by the names of
    // their first and last columns.
    if (!itsLastTwelve)
        return QString::number(table.yearOf(0));
    return tr("%1 to %2").arg(itsModel.columnName(0), itsModel.columnName(YearTable::monthColumns - 1));
}

void YearWindow::showYear(int year)
{
    itsLastTwelve = false;
    itsYear = year;
    // A year reached by Previous or Next may hold no entries; offering it keeps it listed in the
    // span box.
    offerYear(year);
    showSpan();
}

void YearWindow::showLastTwelveMonths()
{
    itsLastTwelve = true;
    showSpan();
}

void YearWindow::rebuild()
{
    itsStale = false;
    // Cleared so that showSpan gathers the years afresh from the current entries.
    itsYears.clear();
    showSpan();
}

void YearWindow::showSpan()
{
    const BudgetDocument::Source source = itsBudget.source();
    // Years are gathered only when the list is empty: from each income's received date, each
    // debt's and expense's due date, and today's year, so the box always lists the current year.
    if (itsYears.isEmpty()) {
        for (const Income& e : source.iList)
            offerYear(e.getReceivedDate().getYear());
        for (const Debt& e : source.dList)
            offerYear(e.getDueDate().getYear());
        for (const Expense& e : source.eList)
            offerYear(e.getDueDate().getYear());
        offerYear(AppClock::today().year());
    }
    int firstYear = itsYear;
    int firstMonth = 1;
    if (itsLastTwelve) {
        const QDate today = AppClock::today();
        // The last twelve months end with the current month. In March of year Y the span starts in
        // April of Y-1; in December it starts in January of Y, since 12 % 12 + 1 is 1.
        firstYear = today.month() == 12 ? today.year() : today.year() - 1;
        firstMonth = today.month() % 12 + 1;
    }
    // When the source has a lock, it is held only for the rebuild that reads the lists.
    if (source.listLock)
        source.listLock->lock();
    itsModel.rebuild(firstYear, firstMonth, source.iList, source.dList, source.eList, source.sList);
    if (source.listLock)
        source.listLock->unlock();
    fillSpanBox();
}

void YearWindow::follow(const BudgetModel& budget)
{
    // Signals from a budget followed before are disconnected first, so its changes no longer reach
    // this window.
    if (itsFollowed)
        disconnect(itsFollowed, nullptr, this, nullptr);
    itsFollowed = &budget;
    itsModel.readTotalsOf(budget);
    // The table is rebuilt before connecting, so the first layout comes from the budget as it
    // stands.
    rebuild();
    connect(&budget, &BudgetModel::entryInserted, this,
            [this](EntryKind kind, int code) { followEntry(kind, code, 0); });
    connect(&budget, &BudgetModel::entryChanged, this,
            [this](EntryKind kind, int code, const EntryTotal&) { followEntry(kind, code, 0); });
    connect(&budget, &BudgetModel::entryRemoved, this,
            [this](EntryKind kind, int, const EntryTotal& former) { followEntry(kind, 0, former.identity); });
    connect(&budget, &BudgetModel::entriesAdded, this, [this](EntryKind kind, int first, int count) {
        for (int code = first; code < first + count; ++code)
            followEntry(kind, code, 0);
    });
    // Many taken at once (an import undone) say not which.
    connect(&budget, &BudgetModel::entriesTaken, this, &YearWindow::followWholeBudget);
    connect(&budget, &BudgetModel::savingsCredited, this, &YearWindow::savingsChanged);
    connect(&budget, &BudgetModel::budgetReplaced, this, &YearWindow::followWholeBudget);
}

void YearWindow::followEntry(EntryKind kind, int code, unsigned long long goneIdentity)
{
    // A stale table is laid out whole at the next showing anyway.
    if (itsStale)
        return;
    const auto putEntry = [this, code, goneIdentity](YearTable::Group group, const auto& list) {
        using Entry = typename std::decay_t<decltype(list)>::value_type;
        // Codes count from 1 into the budget's list. A code past the list's end is ignored, and
        // code 0 means the entry with goneIdentity is gone.
        if (code > 0 && static_cast<std::size_t>(code) <= list.size()) {
            const Entry& entry = list[static_cast<std::size_t>(code - 1)];
            put(group, entry.getIdentity(), &entry);
        } else if (code == 0) {
            put<Entry>(group, goneIdentity, nullptr);
        }
    };
    switch (kind) {
    case EntryKind::Income: putEntry(YearTable::Group::Income, itsFollowed->incomes()); break;
    case EntryKind::Debt: putEntry(YearTable::Group::Debt, itsFollowed->debts()); break;
    case EntryKind::Expense: putEntry(YearTable::Group::Expenses, itsFollowed->expenses()); break;
    // A savings change only moves the savings balance row, which setSavings refreshes in full.
    case EntryKind::Savings: savingsChanged(); break;
    // Items and reminders carry no figure that the year table shows.
    case EntryKind::Item:
    case EntryKind::Reminder: break;
    }
}

// Laid out afresh at once while shown; a hidden window waits for its next
// showing, so a budget opened with the year closed costs nothing here.
void YearWindow::followWholeBudget()
{
    if (isVisible())
        rebuild();
    else
        itsStale = true;
}

void YearWindow::showEvent(QShowEvent* event)
{
    // A table made stale while the window was hidden is laid out now, before the window appears.
    if (itsStale) {
        itsStale = false;
        rebuild();
    }
    // The first showing opens wide enough for every month, Total and
    // Average, in any language and font, as far as the screen allows.
    if (!itsSized) {
        itsSized = true;
        // The window is sized to the table only once; later showings keep whatever size the window
        // has been given.
        if (const QScreen* shown = screen())
            resize(sizeShowingTable(this, yearTable, 0, shown->availableGeometry()));
    }
    QMainWindow::showEvent(event);
}

void YearWindow::savingsChanged()
{
    const BudgetDocument::Source source = itsBudget.source();
    if (source.listLock)
        source.listLock->lock();
    itsModel.setSavings(source.sList);
    if (source.listLock)
        source.listLock->unlock();
}

void YearWindow::offerYear(int year)
{
    // itsYears stays sorted and free of duplicates: lower_bound finds where the year belongs, and
    // a year already present is left alone.
    const auto at = std::lower_bound(itsYears.begin(), itsYears.end(), year);
    if (at != itsYears.end() && *at == year)
        return;
    itsYears.insert(at, year);
    // The box is refilled at each new year, so its items always match itsYears.
    fillSpanBox();
}

void YearWindow::fillSpanBox()
{
    // The blocker keeps the box from emitting signals while it is cleared and refilled; spans are
    // picked only through activated, which follows a user's choice.
    const QSignalBlocker quiet(spanBox);
    spanBox->clear();
    for (const int year : itsYears)
        spanBox->addItem(QString::number(year), year);
    // The last item carries no data, which is how spanPicked tells it apart from a year.
    spanBox->addItem(tr("Last twelve months"), QVariant());
    // In year mode the item whose data is itsYear is chosen; findData gives -1 when that year is
    // missing, leaving the box with no current item.
    spanBox->setCurrentIndex(itsLastTwelve ? spanBox->count() - 1 : spanBox->findData(itsYear));
}

void YearWindow::spanPicked(int index)
{
    const QVariant year = spanBox->itemData(index);
    if (year.isValid())
        showYear(year.toInt());
    else
        showLastTwelveMonths();
}

void YearWindow::cellActivated(const QModelIndex& index)
{
    const YearTable& table = itsModel.table();
    // Total and Average belong to no month, so activating them, or an invalid index, does nothing.
    if (!index.isValid() || index.column() >= YearTable::monthColumns)
        return;
    const YearTable::Row& row = table.row(index.row());
    const int year = table.yearOf(index.column());
    const int month = table.monthOf(index.column());
    // A month the budget has no page for is said here, where the person is:
    // the main window would only come to the front on another page.
    if (itsBudget.hasPage && !itsBudget.hasPage(year, month)) {
        statusBar()->showMessage(tr("%1 has no month page in this budget.").arg(LocalFormat::shownMonth(month, year)));
        return;
    }
    statusBar()->clearMessage();
    // An entry row sends its group and name so the month page can find the entry; other rows send
    // -1 and an empty name.
    if (row.kind == YearTable::RowKind::Entry)
        emit monthAsked(static_cast<int>(row.group), QByteArray::fromStdString(row.name), year, month);
    else
        emit monthAsked(-1, QByteArray(), year, month);
}

QString YearWindow::askFile(const QString& caption, const QString& name, const QString& filter)
{
    FileRequest request;
    request.kind = FileDialogKind::Save;
    request.parent = this;
    request.caption = caption;
    request.directory = name;
    request.filter = filter;
    return UserPrompter::chooseFile(request);
}

void YearWindow::tellFault(const QString& text, const QString& reason)
{
    PromptRequest request;
    request.parent = this;
    request.title = windowTitle();
    request.text = text;
    request.informativeText = reason;
    request.icon = QMessageBox::Warning;
    UserPrompter::ask(request);
}

void YearWindow::exportTable()
{
    const QString path = askFile(tr("Export the Year Table"),
                                 tr("year %1.csv").arg(spanTitle()), tr("CSV tables (*.csv)"));
    if (path.isEmpty())
        return;
    QSaveFile file(path);
    const QByteArray table = itsModel.table().toCsv();
    // QSaveFile replaces the target only on commit, so a failed open, a short write or a failed
    // commit leaves any earlier file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(table) != table.size() || !file.commit())
        tellFault(tr("The year table was not written to %1.").arg(QFileInfo(path).fileName()), file.errorString());
}

void YearWindow::exportEntries(int span)
{
    // Year and whole-budget exports use the year of the last shown month; month stays 0 unless
    // this is a month export.
    int year = itsModel.table().yearOf(YearTable::monthColumns - 1);
    int month = 0;
    QString name = tr("budget.csv");
    if (span == BudgetCsv::Scope::Month) {
        // A month export uses the month page the main window shows, not a month of the year table.
        const QDate shown = itsBudget.shownMonth ? itsBudget.shownMonth() : QDate();
        if (!shown.isValid()) {
            tellFault(tr("No month page is shown."), tr("Show the month page to export in the main window first."));
            return;
        }
        year = shown.year();
        month = shown.month();
        // The month is padded to two digits, so month 3 of year Y gives "budget Y-03.csv".
        name = tr("budget %1-%2.csv").arg(year).arg(month, 2, 10, QLatin1Char('0'));
    } else if (span == BudgetCsv::Scope::Year) {
        name = tr("budget %1.csv").arg(year);
    }
    exportBudgetEntries(this, itsBudget.source(), span, year, month, name);
}

bool exportBudgetEntries(QWidget* parent, const BudgetDocument::Source& source, int span, int year, int month,
                         const QString& name)
{
    FileRequest request;
    request.kind = FileDialogKind::Save;
    request.parent = parent;
    request.caption = YearWindow::tr("Export Entries");
    request.directory = name;
    request.filter = YearWindow::tr("CSV tables (*.csv)");
    const QString path = UserPrompter::chooseFile(request);
    if (path.isEmpty())
        return false;
    // Only the Month and Year spans set a bounded scope; any other span keeps the Scope its
    // default constructor made.
    BudgetCsv::Scope scope;
    if (span == BudgetCsv::Scope::Month)
        scope = BudgetCsv::Scope::ofMonth(year, month);
    else if (span == BudgetCsv::Scope::Year)
        scope = BudgetCsv::Scope::ofYear(year);
    QSaveFile file(path);
    QString problem;
    // The file is committed only when the writer succeeded, so a failed write leaves the target
    // file untouched.
    if (file.open(QIODevice::WriteOnly) && BudgetCsv::write(file, source, scope, &problem) && file.commit())
        return true;
    PromptRequest warning;
    warning.parent = parent;
    warning.title = request.caption;
    warning.text = YearWindow::tr("The entries were not written to %1.").arg(QFileInfo(path).fileName());
    // The writer's own problem text is shown first; the file's error text is used only when the
    // writer gave none.
    warning.informativeText = problem.isEmpty() ? file.errorString() : problem;
    warning.icon = QMessageBox::Warning;
    UserPrompter::ask(warning);
    return false;
}

QIcon yearIcon()
{
    QPixmap picture(48, 48);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const int heights[] = {18, 26, 14, 30, 22, 34};
    // Six bars, each 5 pixels wide and 7 apart, stand on y = 44 in alternating income and spending
    // colours, and a dark line is drawn over them.
    for (int i = 0; i < 6; ++i) {
        painter.fillRect(QRectF(4 + i * 7, 44 - heights[i], 5, heights[i]), i % 2 ? spendingColour : incomeColour);
    }
    QPen line(QColor(0x2b, 0x3a, 0x4a));
    line.setWidth(3);
    painter.setPen(line);
    painter.drawPolyline(QPolygonF({QPointF(5, 30), QPointF(17, 22), QPointF(29, 26), QPointF(43, 10)}));
    return QIcon(picture);
}

void YearWindow::printYear()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    PrintRequest request;
    request.printer = &printer;
    request.parent = this;
    request.title = tr("Print the Year");
    // The table is printed only when a printer was chosen; cancelling prints nothing.
    if (UserPrompter::choosePrinter(request))
        printYearTable(itsModel, windowTitle(), &printer);
}

void YearWindow::saveYearAsPdf()
{
    const QString path = askFile(tr("Save the Year as PDF"), tr("year %1.pdf").arg(spanTitle()),
                                 tr("PDF documents (*.pdf)"));
    if (path.isEmpty())
        return;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        tellFault(tr("The year was not written to %1.").arg(QFileInfo(path).fileName()), file.errorString());
        return;
    }
    {
        QPdfWriter pdf(&file);
        pdf.setTitle(windowTitle());
        pdf.setResolution(300);
        printYearTable(itsModel, windowTitle(), &pdf);
    }
    if (!file.commit())
        tellFault(tr("The year was not written to %1.").arg(QFileInfo(path).fileName()), file.errorString());
}

// ---- The printed year ----

namespace {

// Holds the sizes for one type size, as worked out by layoutAt: labelRoom is the width given to
// row labels, figureWidths the widest heading or figure of each column, and gap the space before
// each figure column.
struct PrintLayout
{
    QFont font;
    QFont bold;
    qreal labelRoom = 0;
    QList<qreal> figureWidths;   // per column
    qreal rowHeight = 0;
    qreal gap = 0;
};

} // namespace

void printYearTable(const YearTableModel& model, const QString& title, QPagedPaintDevice* device)
{
    device->setPageOrientation(QPageLayout::Landscape);
    QPainter painter(device);
    const qreal width = device->width();
    const qreal height = device->height();
    const YearTable& table = model.table();
    const int rows = table.rowCount();

    // The largest print, from 9 points down to 5, at which the figures, the
    // page's own labels and every name of a usual length fit across whole
    // and every row fits down the page; failing that, the largest at which
    // the figures and enough of the names fit. A name longer than the room
    // left is cut with "…".
    constexpr int usualName = 40;
    const auto layoutAt = [&](qreal points) {
        PrintLayout at;
        at.font = QFont(painter.font());
        at.font.setPointSizeF(points);
        at.bold = at.font;
        at.bold.setBold(true);
        const QFontMetricsF plain(at.font, device);
        const QFontMetricsF strong(at.bold, device);
        at.gap = plain.horizontalAdvance(QStringLiteral("MM"));
        // Each row is a quarter taller than a bold line.
        at.rowHeight = strong.height() * 1.25;
        qreal figures = 0;
        for (int column = 0; column < YearTable::columnCount; ++column) {
            qreal widest = strong.horizontalAdvance(model.columnName(column));
            for (int row = 0; row < rows; ++row) {
                if (table.hasFigure(row, column))
                    widest = std::max(widest, strong.horizontalAdvance(
                                                  YearTableModel::figureText(table.figure(row, column))));
            }
            at.figureWidths << widest;
            // Each column costs its widest figure or heading plus the gap before it, so figures is
            // the whole width the figure columns need.
            figures += widest + at.gap;
        }
        qreal widestLabel = 0;
        qreal widestUsual = 0;
        for (int row = 0; row < rows; ++row) {
            const QString label = model.rowLabel(row);
            const bool own = table.row(row).kind != YearTable::RowKind::Entry;
            const qreal advance = (own ? strong : plain).horizontalAdvance(label);
            widestLabel = std::max(widestLabel, advance);
            // Subtotal and balance labels always count toward the usual width; an entry name over
            // 40 characters does not, and may be cut.
            if (own || label.size() <= usualName)
                widestUsual = std::max(widestUsual, advance);
        }
        // A hair more than the widest label: measured to the exact width,
        // the eliding would cut it by the rounding of its own advance.
        at.labelRoom = std::min(std::ceil(widestLabel) + 2, width - figures);
        // down means the rows, plus three rows' worth of room for the title and heading, fit
        // within one page height.
        const bool down = (rows + 3) * at.rowHeight <= height;
        const bool whole = at.labelRoom >= widestUsual;
        // across means labels keep at least the width of ten M characters.
        const bool across = at.labelRoom >= plain.horizontalAdvance(QStringLiteral("MMMMMMMMMM"));
        return std::make_tuple(at, down && whole, down && across);
    };
    PrintLayout layout;
    std::optional<PrintLayout> enough;
    // There are nine sizes, 9 to 5 points in half-point steps. The first size that fits whole and
    // down wins; otherwise the largest that fits down and across; otherwise the 5-point layout
    // stays.
    for (qreal points = 9.0; points >= 5.0; points -= 0.5) {
        const auto [at, whole, acrossAndDown] = layoutAt(points);
        layout = at;
        if (whole)
            break;
        if (acrossAndDown && !enough)
            enough = at;
        // At the last size, 5 points, a remembered "enough" layout replaces the 5-point one.
        if (points - 0.5 < 5.0 && enough)
            layout = *enough;
    }
    layout.labelRoom = std::max<qreal>(layout.labelRoom, 0);

    qreal y = 0;
    const auto line = [&](const QString& label, const QStringList& figures, bool bold) {
        // A row that would cross the page bottom starts a new page at the top; the heading line is
        // not repeated there.
        if (y + layout.rowHeight > height) {
            device->newPage();
            y = 0;
        }
        painter.setFont(bold ? layout.bold : layout.font);
        const QFontMetricsF metrics(painter.font(), device);
        const QRectF labelRect(0, y, layout.labelRoom, layout.rowHeight);
        // Labels are cut with an ellipsis at labelRoom; each figure stands right-aligned in its
        // own column after a gap.
        painter.drawText(labelRect, Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(label, Qt::ElideRight, layout.labelRoom));
        qreal x = layout.labelRoom;
        for (int column = 0; column < figures.size(); ++column) {
            x += layout.gap;
            const qreal w = layout.figureWidths[column];
            painter.drawText(QRectF(x, y, w, layout.rowHeight), Qt::AlignRight | Qt::AlignVCenter, figures[column]);
            x += w;
        }
        y += layout.rowHeight;
    };

    painter.setFont(layout.bold);
    painter.drawText(QRectF(0, 0, width, layout.rowHeight * 1.5), Qt::AlignLeft | Qt::AlignVCenter, title);
    // The title band is one and a half rows tall, and the heading line follows directly below it.
    y = layout.rowHeight * 1.5;
    QStringList headings;
    for (int column = 0; column < YearTable::columnCount; ++column)
        headings << model.columnName(column);
    line(QString(), headings, true);
    for (int row = 0; row < rows; ++row) {
        QStringList figures;
        for (int column = 0; column < YearTable::columnCount; ++column)
            figures << (table.hasFigure(row, column) ? YearTableModel::figureText(table.figure(row, column))
                                                     : QString());
        const YearTable::RowKind kind = table.row(row).kind;
        // Subtotal and balance rows get a rule across the page above them.
        if (kind == YearTable::RowKind::Subtotal || kind == YearTable::RowKind::Balance)
            painter.drawLine(QPointF(0, y), QPointF(width, y));
        line(model.rowLabel(row), figures, kind != YearTable::RowKind::Entry);
    }
    if (table.savingsPartlyUnknown()) {
        // Under the table, wrapped to the page's width.
        painter.setFont(layout.font);
        const QRectF room(0, y + layout.rowHeight * 0.5, width, height);
        const QRectF needed = painter.boundingRect(room, Qt::AlignLeft | Qt::TextWordWrap,
                                                   YearTable::savingsUnknownNote());
        // The note moves to a new page when its wrapped text would reach past the page bottom.
        if (needed.bottom() > height) {
            device->newPage();
            y = 0;
        }
        painter.drawText(QRectF(0, y + layout.rowHeight * 0.5, width, height), Qt::AlignLeft | Qt::TextWordWrap,
                         YearTable::savingsUnknownNote());
    }
}
