// The year window over a real budget: its figures are the month pages'
// own, it follows a delete and its undo, a cell leads to its month page
// with the entry picked, the chart and the table are seen (pixels) and
// heard (QAccessible), and the year prints on one landscape page.
#include <QtTest>

#include <QAccessible>
#include <QApplication>
#include <QBarSet>
#include <QChartView>
#include <QLegend>
#include <QLineSeries>
#include <QSignalSpy>
#include <QStatusBar>
#include <QLabel>
#include <QLineEdit>
#include <QPdfWriter>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>

#include <memory>

#include "app_clock.h"
#include "app_language.h"
#include "budget_document.h"
#include "budget_dock.h"
#include "budget_frame.h"
#include "colour_contrast.h"
#include "commands.h"
#include "list_lock.h"
#include "local_format.h"
#include "main_budget.h"
#include "main_window.h"
#include "savings_apr.h"
#include "user_prompter.h"
#include "year_window.h"

struct MainBudgetProbe
{
    static MainBudget* mb(MainWin& w) { return w.mb; }
    static YearWindow* year(MainBudget* m) { return m->yearWindow; }
    static void showYear(MainBudget* m) { m->showYearWindow(); }
    static ZeltoTabWidget& tabs(MainBudget* m) { return m->mainBudgetTab; }
    static BudgetFrame* page(MainBudget* m) { return m->selectedBudgetFrame; }
    static QUndoStack& stack(MainBudget* m) { return m->undoStack; }
    static QStringList totals(MainBudget* m)
    {
        return {m->bd->totalMonthlyIncomeLineEdit->text(), m->bd->totalMonthlyDebtLineEdit->text(),
                m->bd->totalMonthlyExpensesLineEdit->text(), m->bd->currentBalanceLineEdit->text()};
    }
    static QPushButton* deleteButton(MainBudget* m) { return m->bd->deleteButton; }
};

struct YearWindowProbe
{
    static QTableView* table(YearWindow* w) { return w->yearTable; }
    static QChartView* chart(YearWindow* w) { return w->itsChartView; }
    static QLineSeries* balance(YearWindow* w) { return w->itsBalance; }
    static QBarSet* income(YearWindow* w) { return w->itsIncome; }
    static QBarSet* spending(YearWindow* w) { return w->itsSpending; }
    static QLabel* savingsNote(YearWindow* w) { return w->savingsNoteLabel; }
};

using P = MainBudgetProbe;

namespace {

const QDate today(2026, 12, 10);
const std::string longName = "Subscription to the quarterly journal of " + std::string(40, 'x') + " and more "
                             + std::string(200, 'y');

Date on(int year, int month, int day = 3)
{
    return Date(year, month, day, 0, 0, 0);
}

// Fourteen months of every kind: whole-number amounts beside cents, a
// name in several months, two entries of one name in a month, a debt
// whose instalment has cents.
BudgetDocument::Contents fourteenMonths()
{
    BudgetDocument::Contents c;
    for (int i = 0; i < 14; ++i) {
        const int year = i < 2 ? 2025 : 2026;
        const int month = i < 2 ? 11 + i : i - 1;
        addIncome("Salary", 2500 + i * 10.25, false, 0, on(year, month), SALARY, 12.5f, "", 0, c.iList);
        addExpense("Food", 300.1 + i, LOW, 0, on(year, month), "", 0, c.eList);
        addExpense("Food", 20.05, LOW, 0.5, on(year, month, 20), "", 0, c.eList);
        if (i % 3 == 0)
            addDebt("Car loan", 12000, true, 4.5f, MEDIUM, on(year, month), "", 48, 0, c.dList);
        if (i % 4 == 1)
            addLIncome("Bonus", 2000000, false, 0, on(year, month), DIVIDEND, 0, "", 0, c.iList);
    }
    addLExpense("Roof", 1500000, HIGH, 0, on(2026, 7), "", 0, c.eList);
    addExpense(longName, 5, LOW, 0, on(2026, 8), "", 0, c.eList);
    addSavings("Nest", 1000.5, 1.5f, BANK, on(2026, 2), "", c.sList);
    return c;
}

// Money read back from the text a field shows.
Money moneyOf(const QString& text)
{
    return Money::fromAmount(text.toDouble());
}

// The style's own light palette, or a dark desktop's.
QPalette chartPalette(bool dark)
{
    QPalette palette = QApplication::style()->standardPalette();
    if (dark) {
        palette.setColor(QPalette::Window, QColor(0x2d, 0x2d, 0x2d));
        palette.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
        palette.setColor(QPalette::AlternateBase, QColor(0x26, 0x26, 0x26));
        palette.setColor(QPalette::Text, QColor(0xe8, 0xe8, 0xe8));
        palette.setColor(QPalette::WindowText, QColor(0xe8, 0xe8, 0xe8));
        palette.setColor(QPalette::Mid, QColor(0x50, 0x50, 0x50));
        palette.setColor(QPalette::Dark, QColor(0x10, 0x10, 0x10));
    }
    return palette;
}

} // namespace

class TestReportsYear : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        AppClock::setNow(QDateTime(today, QTime(9, 0)));
        qApp->setQuitOnLastWindowClosed(false);
        UserPrompter::setMessageHandler([](const PromptRequest&) { return QMessageBox::Yes; });
    }
    void cleanupTestCase()
    {
        UserPrompter::useRealDialogs();
        AppClock::useSystemTime();
    }
    void init()
    {
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("year.zqf"));
        const BudgetDocument::Contents c = fourteenMonths();
        QVERIFY(BudgetDocument::saveFile(path, {c.iList, c.dList, c.eList, c.sList, c.itList, c.rList, nullptr},
                                         {}, nullptr));
        win = std::make_unique<MainWin>();
        mb = P::mb(*win);
        mb->openBudget(path);
        P::showYear(mb);
        year = P::year(mb);
        QVERIFY(year);
        year->showYear(2026);
    }
    void cleanup()
    {
        win.reset();
    }

    // Every month page's totals and balance are the year table's figures
    // for that month, and the pages summed are its Total.
    void showsTheMonthPagesFigures()
    {
        const YearTable& table = year->model().table();
        const int rows[] = {table.subtotalRow(YearTable::Group::Income), table.subtotalRow(YearTable::Group::Debt),
                            table.subtotalRow(YearTable::Group::Expenses), table.balanceRow()};
        std::array<Money, 4> sums;
        int pages = 0;
        for (int tab = 0; tab < P::tabs(mb).count(); ++tab) {
            P::tabs(mb).setCurrentIndex(tab);
            const BudgetFrame* page = P::page(mb);
            if (page->getYear() != 2026)
                continue;
            ++pages;
            const QStringList shown = P::totals(mb);
            for (int i = 0; i < 4; ++i) {
                const QModelIndex cell = year->model().index(rows[i], page->getMonth() - 1);
                QCOMPARE(cell.data().toString(), shown[i]);
                sums[std::size_t(i)] += moneyOf(shown[i]);
            }
        }
        QCOMPARE(pages, 12);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(moneyOf(year->model().index(rows[i], YearTable::totalColumn).data().toString()).cents(),
                     sums[std::size_t(i)].cents());
    }

    // The budget opened here was written before accounts kept their
    // opening day: every past month of the year shows no savings balance,
    // never 0, and says why in its tool tip, to a screen reader and under
    // the table; this month shows the amount. An account added now is
    // opened on its date, and keeps it through an undo and redo.
    void pastSavingsOfAnOlderBudget()
    {
        year->show();
        const int row = year->model().table().savingsBalanceRow();
        for (int column = 0; column < 11; ++column) {
            const QModelIndex cell = year->model().index(row, column);
            QCOMPARE(cell.data().toString(), QString());
            QCOMPARE(cell.data(Qt::ToolTipRole).toString(), YearTable::savingsUnknownNote());
            QVERIFY2(cell.data(Qt::AccessibleTextRole).toString().endsWith(QStringLiteral(": not known")),
                     qPrintable(cell.data(Qt::AccessibleTextRole).toString()));
        }
        QVERIFY(!year->model().index(row, 11).data().toString().isEmpty());
        QVERIFY(!year->model().index(row, 11).data(Qt::ToolTipRole).isValid());
        QVERIFY(YearWindowProbe::savingsNote(year)->isVisible());
        QCOMPARE(YearWindowProbe::savingsNote(year)->text(), YearTable::savingsUnknownNote());

        mb->undoSteps().push(new AddSavingsCommand(mb, std::string("Fresh"), 50.0, 0L, 0.0f, BANK, on(2026, 6, 1),
                                                   std::string(), int(mb->model().savings().size())));
        P::stack(mb).undo();
        P::stack(mb).redo();
        const std::optional<Date> opened = mb->model().savings().back().getOpened();
        QVERIFY(opened);
        QCOMPARE(QDate(opened->getYear(), opened->getMonth(), opened->getDay()), QDate(2026, 6, 1));
    }

    // An account opened in March that has earned once since (its date is
    // today's now) shows 0 before March and no figure from March to last
    // month, as printed too; a year wholly before it shows 0s and no note.
    void pastSavingsOfAnAccountThatEarned()
    {
        SavingsList accounts;
        addSavings("Nest", 1000, 6.0f, BANK, on(2026, 3, 5), "", accounts);
        accounts.back().setOpened(on(2026, 3, 5));
        ListLock lock;
        SavingsAPR pass(&accounts, &lock);
        QVERIFY(pass.checkAndDealWithSavingsAndAPR(accounts));
        QCOMPARE(accounts.back().getDate().getMonth(), today.month());
        YearTableModel model;
        model.rebuild(2026, 1, {}, {}, {}, accounts);
        const int row = model.table().savingsBalanceRow();
        QStringList shown;
        for (int column = 0; column < YearTable::monthColumns; ++column)
            shown << model.index(row, column).data().toString();
        const QString zero = YearTableModel::figureText(Money());
        const QString now = YearTableModel::figureText(savingsShare(accounts.back()));
        QCOMPARE(shown, QStringList({zero, zero, "", "", "", "", "", "", "", "", "", now}));

        const QString pdf = dir.filePath(QStringLiteral("savings.pdf"));
        {
            QPdfWriter writer(pdf);
            writer.setPageSize(QPageSize(QPageSize::A4));
            writer.setResolution(300);
            printYearTable(model, QStringLiteral("2026"), &writer);
        }
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(30000));
        const QString printed = QString::fromUtf8(text.readAllStandardOutput()).simplified();
        QVERIFY2(printed.contains(YearTable::savingsUnknownNote()), qPrintable(printed));

        model.rebuild(2025, 1, {}, {}, {}, accounts);
        QVERIFY(!model.table().savingsPartlyUnknown());
        QCOMPARE(model.index(row, 5).data().toString(), zero);
    }

    // A delete shows at once, and so does its undo.
    void followsADeleteAndItsUndo()
    {
        const YearTable& table = year->model().table();
        const int income = table.subtotalRow(YearTable::Group::Income);
        const QString before = year->model().index(income, 2).data().toString();
        P::tabs(mb).setCurrentIndex(P::tabs(mb).count() - 1 - (2 + 2));   // March 2026, newest first
        QCOMPARE(P::page(mb)->getMonth(), 3);
        P::page(mb)->incomeTable_2->selectRow(0);
        P::deleteButton(mb)->click();
        QTRY_VERIFY(year->model().index(income, 2).data().toString() != before);
        P::stack(mb).undo();
        QTRY_COMPARE(year->model().index(year->model().table().subtotalRow(YearTable::Group::Income), 2)
                         .data().toString(),
                     before);
    }

    // Each month's subtotals and balance in the table are the budget's kept
    // month totals, through an add of an entry without a figure, a delete
    // and its undo; among them a month whose two incomes pass what a sum
    // can hold, and hold it again once one of them is gone.
    void monthTotalsAreTheBudgetsOwn()
    {
        const YearTable& table = year->model().table();
        const auto sameAsBudget = [&table, this] {
            const BudgetModel& budget = mb->model();
            for (int column = 0; column < YearTable::monthColumns; ++column) {
                const int y = table.yearOf(column);
                const int m = table.monthOf(column);
                const Money income = budget.monthTotal(EntryKind::Income, m, y).sum;
                const Money debt = budget.monthTotal(EntryKind::Debt, m, y).sum;
                const Money expenses = budget.monthTotal(EntryKind::Expense, m, y).sum;
                const std::pair<int, Money> expected[] = {
                    {table.subtotalRow(YearTable::Group::Income), income},
                    {table.subtotalRow(YearTable::Group::Debt), debt},
                    {table.subtotalRow(YearTable::Group::Expenses), expenses},
                    {table.balanceRow(), monthBalance(income, debt, expenses)}};
                for (const auto& [row, figure] : expected) {
                    const Money shown = table.figure(row, column);
                    if (shown.hasFigure() != figure.hasFigure() || shown.cents() != figure.cents()) {
                        qWarning("row %d, %d/%d: %s, the budget %s", row, m, y, shown.text().c_str(),
                                 figure.text().c_str());
                        return false;
                    }
                }
            }
            return true;
        };
        QVERIFY(sameAsBudget());

        // May 2026: every kind, an expense without a figure and two incomes
        // past a sum's reach.
        BudgetModel& budget = mb->model();
        budget.add(Expense("Beyond", 1e300, LOW, 0.0, on(2026, 5, 9), "", 0));
        budget.add(Income("Huge", 5e16, false, 0, on(2026, 6), SALARY, 0, "", 0));
        budget.add(Income("Huger", 5e16, false, 0, on(2026, 6, 4), SALARY, 0, "", 0));
        const int may = table.subtotalRow(YearTable::Group::Expenses);
        QVERIFY(!table.figure(may, 4).hasFigure());
        QVERIFY(!table.figure(table.subtotalRow(YearTable::Group::Income), 5).hasFigure());
        QVERIFY(sameAsBudget());

        const auto deleteLastIncomeOf = [this](int month) {
            for (int tab = 0; tab < P::tabs(mb).count(); ++tab) {
                P::tabs(mb).setCurrentIndex(tab);
                if (P::page(mb)->getYear() == 2026 && P::page(mb)->getMonth() == month)
                    break;
            }
            QCOMPARE(P::page(mb)->getMonth(), month);
            P::page(mb)->incomeTable_2->selectRow(P::page(mb)->incomeTable_2->rowCount() - 1);
            P::deleteButton(mb)->click();
        };
        deleteLastIncomeOf(6);
        QVERIFY(table.figure(table.subtotalRow(YearTable::Group::Income), 5).hasFigure());
        QVERIFY(sameAsBudget());
        P::stack(mb).undo();
        QVERIFY(sameAsBudget());
        deleteLastIncomeOf(5);
        QVERIFY(sameAsBudget());
        P::stack(mb).undo();
        QVERIFY(sameAsBudget());
    }

    // A budget opened while the window is hidden is laid out once, when it
    // is shown again, with an entry added meanwhile; one opened while it is
    // shown, at once.
    void followsABudgetOpenedWhileHidden()
    {
        const QString first = dir.filePath(QStringLiteral("year.zqf"));
        const QString other = dir.filePath(QStringLiteral("other.zqf"));
        BudgetDocument::Contents c;
        addIncome("Pension", 700, false, 0, on(2026, 5), SALARY, 0, "", 0, c.iList);
        QVERIFY(BudgetDocument::saveFile(other, {c.iList, c.dList, c.eList, c.sList, c.itList, c.rList, nullptr},
                                         {}, nullptr));
        const YearTable& table = year->model().table();
        QSignalSpy reset(&year->model(), &QAbstractItemModel::modelReset);

        year->close();
        mb->openBudget(other);
        mb->model().add(Expense("Tea", 4.5, LOW, 0.0, on(2026, 5, 9), "", 0));
        QCOMPARE(reset.count(), 0);
        P::showYear(mb);
        QCOMPARE(P::year(mb), year);
        QCOMPARE(reset.count(), 1);
        QCOMPARE(table.rowOf(YearTable::Group::Debt, "Car loan"), -1);
        const int pension = table.rowOf(YearTable::Group::Income, "Pension");
        const int tea = table.rowOf(YearTable::Group::Expenses, "Tea");
        QVERIFY(pension >= 0 && tea >= 0);
        QCOMPARE(year->model().index(pension, 4).data().toString(),
                 YearTableModel::figureText(Money::fromAmount(700)));
        QCOMPARE(year->model().index(tea, 4).data().toString(), YearTableModel::figureText(Money::fromAmount(4.5)));

        mb->openBudget(first);
        QVERIFY(reset.count() > 1);
        QVERIFY(table.rowOf(YearTable::Group::Debt, "Car loan") >= 0);
        QCOMPARE(table.rowOf(YearTable::Group::Income, "Pension"), -1);
        // Shown again without a change since: nothing laid out.
        const int laidOut = reset.count();
        year->close();
        P::showYear(mb);
        QCOMPARE(reset.count(), laidOut);
    }

    // Enter on a cell shows its month page with the entry picked.
    void aCellLeadsToItsMonth()
    {
        QTableView* view = YearWindowProbe::table(year);
        const int food = year->model().table().rowOf(YearTable::Group::Expenses, "Food");
        view->setFocus();
        view->setCurrentIndex(year->model().index(food, 6));
        QTest::keyClick(view, Qt::Key_Return);
        QCOMPARE(P::page(mb)->getMonth(), 7);
        QCOMPARE(P::page(mb)->getYear(), 2026);
        QTableWidget* expenses = P::page(mb)->expensesTable_2;
        const QList<QTableWidgetItem*> picked = expenses->selectedItems();
        QVERIFY(!picked.isEmpty());
        QCOMPARE(expenses->item(picked.first()->row(), 1)->text(), QStringLiteral("Food"));
    }

    // Return on a month the budget has no page for says so in the year
    // window and leaves the keyboard there; the main window stays behind.
    void aMonthWithoutAPageSaysSo()
    {
        year->showYear(2025);
        year->show();
        year->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(year));
        QTableView* view = YearWindowProbe::table(year);
        view->setFocus();
        const int food = year->model().table().rowOf(YearTable::Group::Expenses, "Food");
        view->setCurrentIndex(year->model().index(food, 0));   // January 2025
        const QString shownBefore = P::tabs(mb).tabText(P::tabs(mb).currentIndex());
        QTest::keyClick(view, Qt::Key_Return);
        QCOMPARE(QApplication::activeWindow(), static_cast<QWidget*>(year));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(view));
        QCOMPARE(P::tabs(mb).tabText(P::tabs(mb).currentIndex()), shownBefore);
        auto* status = year->findChild<QStatusBar*>();
        QVERIFY(status);
        QVERIFY2(status->currentMessage().contains(LocalFormat::shownMonth(1, 2025)),
                 qPrintable(status->currentMessage()));

        // A month with a page goes there, and the note goes.
        view->setCurrentIndex(year->model().index(food, 11));   // December 2025
        QTest::keyClick(view, Qt::Key_Return);
        QCOMPARE(P::page(mb)->getMonth(), 12);
        QCOMPARE(P::page(mb)->getYear(), 2025);
        QVERIFY(status->currentMessage().isEmpty());
    }

    // The table is a table to a screen reader, named, its cells saying
    // what they hold; the chart says its figures in words.
    void isHeardByAScreenReader()
    {
        year->show();
        QVERIFY(QTest::qWaitForWindowExposed(year));
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(YearWindowProbe::table(year));
        QVERIFY(table);
        QCOMPARE(table->role(), QAccessible::Table);
        QCOMPARE(table->text(QAccessible::Name), QStringLiteral("Year table"));
        QAccessibleTableInterface* cells = table->tableInterface();
        QVERIFY(cells);
        QCOMPARE(cells->columnCount(), YearTable::columnCount);
        const int income = year->model().table().subtotalRow(YearTable::Group::Income);
        QAccessibleInterface* cell = cells->cellAt(income, 0);
        QVERIFY(cell);
        QVERIFY2(cell->text(QAccessible::Name).contains(year->model().index(income, 0).data().toString()),
                 qPrintable(cell->text(QAccessible::Name)));
        QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(YearWindowProbe::chart(year));
        QVERIFY(chart);
        QCOMPARE(chart->text(QAccessible::Name), QStringLiteral("Income, spending and balance by month"));
        QVERIFY(chart->text(QAccessible::Description)
                    .contains(QStringLiteral("income %1").arg(year->model().index(income, 0).data().toString())));
    }

    // The bars in their colours (their hues kept where a page needs them
    // darker) on a light page and on a dark one, the page taking the
    // palette's darkness.
    void chartReadsOnLightAndDark()
    {
        year->resize(1000, 700);
        year->show();
        QVERIFY(QTest::qWaitForWindowExposed(year));
        for (const bool dark : {false, true}) {
            year->setPalette(chartPalette(dark));
            QCoreApplication::processEvents();
            const QImage shot = YearWindowProbe::chart(year)->grab().toImage();
            const QColor incomeBars = YearWindowProbe::income(year)->color();
            const QColor spendingBars = YearWindowProbe::spending(year)->color();
            QCOMPARE(incomeBars.hue(), QColor(0x2e, 0x9e, 0x5b).hue());
            QVERIFY(std::abs(spendingBars.hue() - QColor(0xe0, 0x7b, 0x39).hue()) <= 2);
            int income = 0;
            int spending = 0;
            for (int y = 0; y < shot.height(); y += 2) {
                for (int x = 0; x < shot.width(); x += 2) {
                    const QColor c = shot.pixelColor(x, y);
                    income += c == incomeBars;
                    spending += c == spendingBars;
                }
            }
            QVERIFY2(income > 50 && spending > 50, qPrintable(QStringLiteral("%1 %2").arg(income).arg(spending)));
            const int pageLightness = shot.pixelColor(3, 3).lightness();
            QVERIFY2(dark ? pageLightness < 100 : pageLightness > 155, qPrintable(QString::number(pageLightness)));
        }
    }

    // One add says only the cells it changed, the rows and the chart's line
    // staying as they are: every other cell reads as before, and the table
    // is the one a fresh build gives.
    void anAddRepaintsOnlyItsCells()
    {
        YearTableModel& model = year->model();
        const auto cells = [&model] {
            QStringList shown;
            for (int row = 0; row < model.rowCount(); ++row)
                for (int column = 0; column < model.columnCount(); ++column)
                    shown << model.index(row, column).data().toString();
            return shown;
        };
        const QStringList before = cells();
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        QSignalSpy told(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy redrawn(YearWindowProbe::balance(year), &QXYSeries::pointsReplaced);
        QSignalSpy moved(YearWindowProbe::balance(year), &QXYSeries::pointReplaced);
        mb->model().add(Expense("Food", 12.34, LOW, 0.0, on(2026, 3, 9), "", 0));
        QCOMPARE(reset.count(), 0);
        QCOMPARE(redrawn.count(), 0);
        QCOMPARE(moved.count(), 1);   // March's balance

        QSet<int> said;
        for (const QList<QVariant>& signal : told) {
            const QModelIndex from = signal.at(0).toModelIndex();
            const QModelIndex to = signal.at(1).toModelIndex();
            for (int row = from.row(); row <= to.row(); ++row)
                for (int column = from.column(); column <= to.column(); ++column)
                    said << row * YearTable::columnCount + column;
        }
        const QStringList after = cells();
        int differ = 0;
        for (int i = 0; i < after.size(); ++i) {
            if (after[i] != before[i]) {
                ++differ;
                QVERIFY2(said.contains(i), qPrintable(QStringLiteral("row %1, column %2")
                                                          .arg(i / YearTable::columnCount)
                                                          .arg(i % YearTable::columnCount)));
            }
        }
        QVERIFY(differ > 0);
        // The food row, the expenses' total and the balance in March, Total
        // and Average; the running balance from March on.
        QCOMPARE(said.size(), 3 * 3 + 10);
        year->rebuild();
        QCOMPARE(cells(), after);
    }

    // On a light and on a dark palette every part of the chart stands out
    // from its page: the bars and the balance line at 3:1 or more, the
    // axes' labels and the legend's words at 4.5:1, each drawn.
    void chartPartsStandOut_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void chartPartsStandOut()
    {
        QFETCH(bool, dark);
        year->resize(1000, 700);
        year->show();
        QVERIFY(QTest::qWaitForWindowExposed(year));
        year->setPalette(chartPalette(dark));
        QCoreApplication::processEvents();
        QChartView* view = YearWindowProbe::chart(year);
        const QImage shot = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QChart* chart = view->chart();
        const QRect plot = view->mapFromScene(chart->plotArea()).boundingRect();
        // The page the parts are drawn on: the plot's most common colour.
        QHash<QRgb, int> colours;
        for (int y = plot.top(); y <= plot.bottom(); ++y)
            for (int x = plot.left(); x <= plot.right(); ++x)
                ++colours[shot.pixel(x, y)];
        QRgb most = 0;
        for (auto c = colours.cbegin(); c != colours.cend(); ++c)
            if (c.value() > colours.value(most))
                most = c.key();
        const QColor page(most);
        const QRect legend = view->mapFromScene(chart->legend()->geometry()).boundingRect();

        // The pixels of a region drawn within a little of a colour.
        const auto drawn = [&shot](const QRect& region, const QColor& colour) {
            int count = 0;
            const QRect inside = region.intersected(shot.rect());
            for (int y = inside.top(); y <= inside.bottom(); ++y)
                for (int x = inside.left(); x <= inside.right(); ++x) {
                    const QColor c = shot.pixelColor(x, y);
                    count += std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green())
                                 + std::abs(c.blue() - colour.blue())
                             <= 24;
                }
            return count;
        };
        const auto standsOut = [&](const char* what, const QColor& colour, double ratio, const QRect& region,
                                   int pixels) {
            const double contrast = contrastRatio(colour, page);
            QVERIFY2(contrast >= ratio, qPrintable(QStringLiteral("%1 %2 on %3: %4:1")
                                                       .arg(QLatin1String(what), colour.name(), page.name())
                                                       .arg(contrast, 0, 'f', 2)));
            QVERIFY2(drawn(region, colour) >= pixels, what);
        };
        standsOut("income bars", YearWindowProbe::income(year)->color(), 3.0, plot, 50);
        standsOut("spending bars", YearWindowProbe::spending(year)->color(), 3.0, plot, 50);
        standsOut("balance line", YearWindowProbe::balance(year)->pen().color(), 3.0, plot, 20);
        for (QAbstractAxis* axis : chart->axes()) {
            const QRect labels = axis->orientation() == Qt::Horizontal
                                     ? QRect(plot.left(), plot.bottom() + 1, plot.width(), legend.top() - plot.bottom())
                                     : QRect(0, plot.top() - 10, plot.left(), plot.height() + 20);
            standsOut("axis labels", axis->labelsBrush().color(), 4.5, labels, 10);
        }
        standsOut("legend words", chart->legend()->labelColor(), 4.5, legend, 10);
    }

    // One landscape page: the names cut with "…" where the paper is too
    // narrow, every figure whole.
    void printsOnOneLandscapePage()
    {
        const QString pdf = dir.filePath(QStringLiteral("year.pdf"));
        {
            QPdfWriter writer(pdf);
            writer.setPageSize(QPageSize(QPageSize::A4));
            printYearTable(year->model(), QStringLiteral("Year 2026"), &writer);
        }
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY(info.waitForFinished(30000));
        const QString said = QString::fromLatin1(info.readAllStandardOutput());
        QVERIFY2(said.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(said));
        const QRegularExpressionMatch size =
            QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)")).match(said);
        QVERIFY(size.hasMatch());
        QVERIFY(size.captured(1).toDouble() > size.captured(2).toDouble());
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(30000));
        const QString printed = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY2(printed.contains(QStringLiteral("Subscription to")), qPrintable(printed.left(3000)));
        QVERIFY(printed.contains(QChar(0x2026)));
        QVERIFY(!printed.contains(QString::fromStdString(std::string(200, 'y'))));
        const YearTable& table = year->model().table();
        for (int row = 0; row < table.rowCount(); ++row)
            for (int column = 0; column < YearTable::columnCount; ++column)
                if (table.hasFigure(row, column))
                    QVERIFY2(printed.contains(year->model().index(row, column).data().toString()),
                             qPrintable(year->model().index(row, column).data().toString()));
    }

    // Every label of the page printed whole where the page has room, a
    // name typed over two lines on one, in each language.
    void printsEveryLabelWhole_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "en";
        QTest::newRow("German") << "de";
        QTest::newRow("French") << "fr";
    }

    void printsEveryLabelWhole()
    {
        QFETCH(QString, language);
        useLanguageOf(QLocale(language));
        const auto english = qScopeGuard([] { useLanguageOf(QLocale::c()); });
        IncomeList iList;
        DebtList dList;
        ExpenseList eList;
        SavingsList sList;
        addIncome("Salary", 2500, false, 0, on(2026, 3), SALARY, 0, "", 0, iList);
        addDebt("Car loan", 12000, true, 4.5f, MEDIUM, on(2026, 3), "", 48, 0, dList);
        addExpense("Water\nand power", 80.5, LOW, 0, on(2026, 3), "", 0, eList);
        addExpense("Rent", 850, HIGH, 0, on(2026, 4), "", 0, eList);
        addSavings("Nest", 1000.5, 1.5f, BANK, on(2026, 2), "", sList);
        YearTableModel model;
        model.rebuild(2026, 1, iList, dList, eList, sList);

        const QString pdf = dir.filePath(QStringLiteral("labels-%1.pdf").arg(language));
        {
            QPdfWriter writer(pdf);
            writer.setPageSize(QPageSize(QPageSize::A4));
            writer.setResolution(300);
            printYearTable(model, QStringLiteral("2026"), &writer);
        }
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(30000));
        const QString printed = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY2(!printed.contains(QChar(0x2026)), qPrintable(printed));
        const QStringList lines = printed.split(QLatin1Char('\n'));
        for (int row = 0; row < model.rowCount(); ++row) {
            const QString label = model.rowLabel(row);
            QVERIFY2(std::any_of(lines.begin(), lines.end(),
                                 [&label](const QString& line) { return line.trimmed().startsWith(label); }),
                     qPrintable(label + QStringLiteral(" in:\n") + printed));
        }
        QStringList labels;
        for (int row = 0; row < model.rowCount(); ++row)
            labels << model.rowLabel(row);
        QVERIFY2(labels.contains(QStringLiteral("Water and power")), qPrintable(labels.join(u'|')));
    }

    // A figure with cents shows both digits, in the desktop's format, on the
    // month pages' totals, in the year table and on its paper: no "2520.5".
    void centsShowBothDigits_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("income");   // the year's, 6027057.2
        QTest::newRow("C") << "C" << "6027057.20";
        QTest::newRow("en_US") << "en_US" << "6,027,057.20";
        QTest::newRow("de_DE") << "de_DE" << "6.027.057,20";
        QTest::newRow("fr_FR") << "fr_FR" << QString("6\u202F027\u202F057,20");
    }

    void centsShowBothDigits()
    {
        QFETCH(QString, locale);
        QFETCH(QString, income);
        QLocale::setDefault(QLocale(locale));
        const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::system()); });
        const QRegularExpression tenthsAlone(QStringLiteral("\\d[.,]\\d(?!\\d)"));

        mb->openBudget(dir.filePath(QStringLiteral("year.zqf")));   // the pages written afresh
        year->showYear(2026);
        for (int tab = 0; tab < P::tabs(mb).count(); ++tab) {
            P::tabs(mb).setCurrentIndex(tab);
            for (const QString& total : P::totals(mb))
                QVERIFY2(!total.contains(tenthsAlone), qPrintable(total));
            const QTableWidget* incomes = P::page(mb)->incomeTable_2;
            for (int row = 0; row < incomes->rowCount(); ++row)
                for (int column : {3, 5})
                    QVERIFY2(!incomes->item(row, column)->text().contains(tenthsAlone),
                             qPrintable(incomes->item(row, column)->text()));
        }
        bool shownInTable = false;
        for (int row = 0; row < year->model().rowCount(); ++row)
            for (int column = 0; column < YearTable::columnCount; ++column)
                shownInTable = shownInTable || year->model().index(row, column).data().toString() == income;
        QVERIFY(shownInTable);

        const QString pdf = dir.filePath(QStringLiteral("cents.pdf"));
        {
            QPdfWriter writer(pdf);
            writer.setPageSize(QPageSize(QPageSize::A4));
            printYearTable(year->model(), QStringLiteral("Year 2026"), &writer);
        }
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(30000));
        const QString printed = QString::fromUtf8(text.readAllStandardOutput());
        // pdftotext writes the narrow space of French groups as a plain one.
        QVERIFY2(printed.contains(QString(income).replace(QChar(0x202F), u' ')), qPrintable(printed.left(3000)));
        const QRegularExpressionMatch lone = tenthsAlone.match(printed);
        QVERIFY2(!lone.hasMatch(), qPrintable(printed.mid(qMax(0, int(lone.capturedStart()) - 40), 80)));
    }

private:
    QTemporaryDir dir;
    std::unique_ptr<MainWin> win;
    MainBudget* mb = nullptr;
    YearWindow* year = nullptr;
};

QTEST_MAIN(TestReportsYear)
#include "test_reports_year.moc"
