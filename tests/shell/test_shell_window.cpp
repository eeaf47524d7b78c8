#include "test_kinds_probe.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollArea>
#include <QStyle>

#include "app_setup.h"

// The main window as a user sizes it: it stops at its designed size, where
// no widget of a page covers another, and the page tables show their texts
// whole at the application font.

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

} // namespace

class TestShellWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { applyApplicationFont(); }
    void init() { fixToday(); }
    void cleanupTestCase() { AppClock::useSystemTime(); }

    void shrinkStopsAtTheDesignedSize();
    void reminderDatesShowWhole();
};

// The window tells the window manager its smallest size; asked to shrink to
// 800 x 570 it stays at 925 x 675, and on every page nothing covers anything
// else.
void TestShellWindow::shrinkStopsAtTheDesignedSize()
{
    MainWin w;
    MainBudget* m = openActiveBudget(w);
    QCOMPARE(m->windowHandle()->minimumSize(), QSize(925, 675));
    m->resize(800, 570);
    QCOMPARE(m->size(), QSize(925, 675));

    const std::array<void (*)(MainBudget*), 4> show = {P::viewBudget, P::viewSavings,
                                                      P::viewInventory, P::viewReminders};
    const std::array<QDockWidget*, 4> docks = {P::bd(m), P::sd(m), P::id(m), P::rd(m)};
    for (std::size_t i = 0; i < docks.size(); ++i) {
        show[i](m);
        QCoreApplication::processEvents();
        QCOMPARE(overlaps(docks[i]), QStringList());
    }
    P::viewBudget(m);
    QCoreApplication::processEvents();
    QCOMPARE(cutOffButtons(m), QStringList());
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
