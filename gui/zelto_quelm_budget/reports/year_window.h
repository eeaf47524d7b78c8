#ifndef YEAR_WINDOW_H
#define YEAR_WINDOW_H

#include <QDate>
#include <QMainWindow>

#include <functional>
#include <utility>

#include "budget_document.h"
#include "budget_model.h"
#include "ui_year_window.h"
#include "year_table_model.h"

class QBarSet;
class QIcon;
class QChart;
class QChartView;
class QLineSeries;
class QPagedPaintDevice;
class QShowEvent;
class QValueAxis;

// The year at a glance: the year table, and under it a chart of each
// month's income and spending as bars and its balance as a line. A cell
// asks for its month page; File exports the table or the budget's entries
// as CSV, prints the year or saves it as PDF.
class YearWindow : public QMainWindow, private Ui::YearWindow
{
    Q_OBJECT

    friend struct YearWindowProbe;   // tests reach the views through this

public:
    // What the window reads of the budget it shows.
    struct Budget
    {
        std::function<BudgetDocument::Source()> source;   // the lists as they are now
        std::function<QDate()> shownMonth;                 // the month page shown; null for none
        std::function<bool(int year, int month)> hasPage;  // whether the budget has that month's page
    };

    // The window follows followed (follow below) from the start.
    YearWindow(Budget budget, const BudgetModel& followed, QWidget* parent = nullptr);

    YearTableModel& model() { return itsModel; }

    // A calendar year, or the twelve months up to today's.
    void showYear(int year);
    void showLastTwelveMonths();
    // Every entry of the budget afresh: a budget opened or closed.
    void rebuild();
    // One income, debt or expense changed, known by its identity: now as
    // given, or gone (now null).
    template <typename Entry>
    void put(YearTable::Group group, unsigned long long identity, const Entry* now)
    {
        itsModel.put(group, identity, now);
        if (now)
            offerYear(YearTable::figureOf(*now).year);
    }
    // The savings balance row afresh.
    void savingsChanged();
    // The table afresh, its months' totals read from budget's kept ones;
    // from now on every change budget tells is followed: the cells an
    // entry touches as it changes, the whole table afresh when the budget
    // is replaced or many entries leave at once (laid out at the next
    // showing while the window is hidden).
    void follow(const BudgetModel& budget);

signals:
    // A cell asked for its month page: the month of year, with the first
    // entry named name of group's table picked (group -1: none).
    void monthAsked(int group, const QByteArray& name, int year, int month);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The entry of kind at code now (0: gone, known by its identity then).
    void followEntry(EntryKind kind, int code, unsigned long long goneIdentity);
    void followWholeBudget();
    void buildChart();
    // The columns fitted to every figure and heading, the rows one line high.
    void fitSections();
    // The columns of a changed range widened where a figure needs more.
    void widenFor(const QModelIndex& from, const QModelIndex& to);
    int cellWidth(const QModelIndex& cell) const;
    void paintChart();
    void showChartFigures();
    void fillSpanBox();
    void offerYear(int year);
    void spanPicked(int index);
    void showSpan();
    void cellActivated(const QModelIndex& index);
    void exportTable();
    // The budget's entries of the month shown, the year shown or all (a
    // BudgetCsv::Scope::Span).
    void exportEntries(int span);
    void printYear();
    void saveYearAsPdf();
    QString spanTitle() const;
    // The file to write, asked with a name offered; empty for none.
    QString askFile(const QString& caption, const QString& name, const QString& filter);
    void tellFault(const QString& text, const QString& reason);

    Budget itsBudget;
    const BudgetModel* itsFollowed = nullptr;
    bool itsStale = false;   // the budget was replaced while hidden
    bool itsSized = false;   // opened at a size that shows every column
    YearTableModel itsModel;
    bool itsLastTwelve = false;
    int itsYear = 0;
    QList<int> itsYears;

    QChart* itsChart = nullptr;
    QChartView* itsChartView = nullptr;
    QBarSet* itsIncome = nullptr;
    QBarSet* itsSpending = nullptr;
    QLineSeries* itsBalance = nullptr;
    QValueAxis* itsValues = nullptr;
    std::pair<double, double> itsValueRange{0.0, 0.0};   // as last set, before nice numbers
};

// The tool bar's picture of the year: bars of months under a line.
QIcon yearIcon();

// Asks where to write the budget's entries of scope as a CSV table, with
// name offered, and writes them there; a write that fails is told, parent
// heading the warning. False when nothing was written.
bool exportBudgetEntries(QWidget* parent, const BudgetDocument::Source& source, int span, int year, int month,
                         const QString& name);

// Prints the year table on one landscape page: the names cut short with
// "…" where the page is too narrow for them, the figures always whole; a
// table with too many rows for the smallest print goes on over further
// pages.
void printYearTable(const YearTableModel& model, const QString& title, QPagedPaintDevice* device);

#endif
