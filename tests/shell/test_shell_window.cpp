#include "test_kinds_probe.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollArea>
#include <QStyle>

#include "app_setup.h"

// The main window as a user sizes it: its smallest size fits common
// screens, no widget of a page covers another, a larger window shows more
// table rows, and the page tables show their texts whole.

namespace {

// What of a page's widgets covers another, or lies outside the page.
QStringList overlaps(QDockWidget* dock)
{
    QStringList found;
    QWidget* contents = dock->widget();
    const QList<QWidget*> children = contents->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (int i = 0; i < children.size(); ++i) {
        const QWidget* a = children[i];
        if (!a->isVisible())
            continue;
        if (!contents->rect().contains(a->geometry()))
            found << a->objectName() + " out of the page";
        for (int j = i + 1; j < children.size(); ++j) {
            const QWidget* b = children[j];
            if (b->isVisible() && a->geometry().intersects(b->geometry()))
                found << a->objectName() + " covers " + b->objectName();
        }
    }
    return found;
}

// The buttons of the month page shown that its scroll area cuts off.
QStringList cutOffButtons(MainBudget* m)
{
    QStringList found;
    const QWidget* viewport = P::bd(m)->scrollArea->viewport();
    for (const QPushButton* button : P::page(m)->findChildren<QPushButton*>()) {
        const QRect shown(button->mapTo(viewport, QPoint(0, 0)), button->size());
        if (!viewport->rect().contains(shown))
            found << button->text();
    }
    return found;
}

// How many rows of the table the eye sees whole.
int rowsShown(const QTableWidget* table)
{
    const QRect viewport = table->viewport()->rect();
    int shown = 0;
    for (int row = 0; row < table->rowCount(); ++row)
        if (viewport.contains(table->visualItemRect(table->item(row, 0))))
            ++shown;
    return shown;
}

void fillRows(QTableWidget* table, int rows)
{
    table->setRowCount(rows);
    for (int row = 0; row < rows; ++row)
        table->setItem(row, 0, new QTableWidgetItem(QString::number(row)));
}

} // namespace

class TestShellWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { applyApplicationFont(); }
    void init() { fixToday(); }
    void cleanupTestCase() { AppClock::useSystemTime(); }

    void smallestWindowFitsCommonScreens();
    void largerWindowShowsMoreRows();
    void reminderDatesShowWhole();
};

// The window tells the window manager its smallest size: on every page it
// fits a 1366 x 768 screen, and a 1920 x 1080 one at a scale of 1.5 (1280 x
// 720 of the program's pixels), with room for a title bar and a panel.
// There nothing covers anything else; at the designed size the month page
// shows all its buttons.
void TestShellWindow::smallestWindowFitsCommonScreens()
{
    MainWin w;
    MainBudget* m = openActiveBudget(w);
    const std::array<void (*)(MainBudget*), 4> show = {P::viewBudget, P::viewSavings,
                                                      P::viewInventory, P::viewReminders};
    const std::array<QDockWidget*, 4> docks = {P::bd(m), P::sd(m), P::id(m), P::rd(m)};
    for (std::size_t i = 0; i < docks.size(); ++i) {
        show[i](m);
        QCoreApplication::processEvents();
        const QSize smallest = m->windowHandle()->minimumSize();
        QVERIFY2(smallest.width() <= 1280 - 40 && smallest.height() <= 720 - 80,
                 qPrintable(QString("%1: %2 x %3").arg(docks[i]->objectName()).arg(smallest.width())
                                .arg(smallest.height())));
        m->resize(smallest);
        QCoreApplication::processEvents();
        QCOMPARE(overlaps(docks[i]), QStringList());
    }
    m->resize(925, 675);
    P::viewBudget(m);
    QCoreApplication::processEvents();
    QCOMPARE(cutOffButtons(m), QStringList());
}

// Each table of the page shown gains rows as the window grows from its
// designed size to a full 1920 x 1080 screen: the month page's three
// tables share 405 more pixels of height, a dock's table has them alone.
void TestShellWindow::largerWindowShowsMoreRows()
{
    MainWin w;
    MainBudget* m = openActiveBudget(w);
    const QList<QPair<void (*)(MainBudget*), QTableWidget*>> pages = {
        {P::viewBudget, P::page(m)->incomeTable_2},  {P::viewBudget, P::page(m)->debtTable_2},
        {P::viewBudget, P::page(m)->expensesTable_2}, {P::viewSavings, P::sd(m)->savingsTable},
        {P::viewInventory, P::id(m)->inventoryTable}, {P::viewReminders, P::rd(m)->remindersTable},
    };
    for (const auto& [view, table] : pages) {
        view(m);   // the budget page refills its tables: rows after it
        fillRows(table, 80);
        m->resize(925, 675);
        QCoreApplication::processEvents();
        const int designed = rowsShown(table);
        m->resize(1920, 1080);
        QCoreApplication::processEvents();
        const int large = rowsShown(table);
        const int gain = table->objectName().endsWith("_2") ? 4 : 12;
        QVERIFY2(designed >= 3 && large >= designed + gain,
                 qPrintable(QString("%1: %2 rows, then %3").arg(table->objectName()).arg(designed).arg(large)));
    }
}

// A date of two-digit day and month shows whole in the "Date" column.
void TestShellWindow::reminderDatesShowWhole()
{
    MainWin w;
    MainBudget* m = openActiveBudget(w);
    addReminder(w, ReminderInput{"call", QDateTime(QDate(2012, 12, 14), QTime(9, 0)), "bank"});
    addReminder(w, ReminderInput{"pay", QDateTime(QDate(2012, 12, 28), QTime(9, 0)), "rent"});
    P::viewReminders(m);
    QCoreApplication::processEvents();

    QTableWidget* table = P::rd(m)->remindersTable;
    // The cell's text has the style's margin on either side and the grid
    // line after it.
    const int margin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QString text = table->item(row, 0)->text();
        const int needed = table->fontMetrics().horizontalAdvance(text) + 2 * margin + 1;
        QVERIFY2(needed <= table->columnWidth(0),
                 qPrintable(QString("%1 needs %2 px, has %3").arg(text).arg(needed).arg(table->columnWidth(0))));
    }
}

QTEST_MAIN(TestShellWindow)
#include "test_shell_window.moc"
