#include "test_kinds_probe.h"

#include <QTableView>

// The pages follow their lists: an interest pass shows on the savings page
// at once, and the reminders page's message box shows the reminder picked,
// however it was picked.

namespace {

// A left click on a day of a dock calendar, delivered through the window.
void clickCalendarDay(ZeltoCalendarWidget* calendar, QDate day)
{
    calendar->setCurrentPage(day.year(), day.month());
    auto* view = calendar->findChild<QTableView*>();
    QVERIFY(view);
    // Days 15 to 21 show once on any month's page.
    QVERIFY(day.day() >= 15 && day.day() <= 21);
    QAbstractItemModel* model = view->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            if (model->data(index).toString() != QString::number(day.day()))
                continue;
            QWidget* window = calendar->window();
            activate(window);
            QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                              view->viewport()->mapTo(window, view->visualRect(index).center()));
            return;
        }
    }
    QFAIL("the day is not on the calendar");
}

} // namespace

class TestPagesViews : public QObject
{
    Q_OBJECT

private slots:
    void init() { fixToday(); }
    void cleanupTestCase() { AppClock::useSystemTime(); }

    void interestPassShowsAtOnce();
    void messageFollowsThePickedReminder_data();
    void messageFollowsThePickedReminder();
};

// The worker credits both accounts a month on: within a second the table
// and the balance show the new amounts, the row picked stays picked, and
// the list lock is free while the table is refilled.
void TestPagesViews::interestPassShowsAtOnce()
{
    MainWin w;
    MainBudget* m = openActiveBudget(w);
    addSavings(w, SavingsInput{"bank", 1, "1000", "6", QDate(2012, 3, 15), ""});
    addSavings(w, SavingsInput{"box", 1, "500", "0", QDate(2012, 3, 15), ""});
    P::viewSavings(m);
    QTableWidget* table = P::sd(m)->savingsTable;
    clickTableRow(table, 1);
    QCOMPARE(P::savingsBalance(m), QString("1500"));

    Boxes lockWatch;
    lockWatch.watch(P::listLock(m));
    QList<bool> lockFree;
    connect(table->model(), &QAbstractItemModel::rowsInserted, this,
            [&] { lockFree << lockWatch.lockTakenElsewhere(); });

    AppClock::setNow(QDateTime(QDate(2012, 4, 15), QTime(8, 0)));
    P::restartWorkers(m);
    QTRY_COMPARE_WITH_TIMEOUT(table->item(0, 3)->text(), QString("1005"), 1000);
    QCOMPARE(P::savingsBalance(m), QString("1505"));
    QCOMPARE(table->currentRow(), 1);
    QCOMPARE(table->selectionModel()->selectedRows().size(), 1);
    QVERIFY(!lockFree.isEmpty());
    QVERIFY(!lockFree.contains(false));
}

void TestPagesViews::messageFollowsThePickedReminder_data()
{
    QTest::addColumn<QString>("road");
    QTest::newRow("table click") << "table click";
    QTest::newRow("down key") << "down key";
    QTest::newRow("budget calendar") << "budget calendar";
    QTest::newRow("savings calendar") << "savings calendar";
    QTest::newRow("inventory calendar") << "inventory calendar";
    QTest::newRow("reminders calendar") << "reminders calendar";
}

// Row 0 picked shows its message; picking the second reminder by any road
// shows the second message.
void TestPagesViews::messageFollowsThePickedReminder()
{
    QFETCH(QString, road);
    MainWin w;
    MainBudget* m = openActiveBudget(w);
    const QDate second(2012, 3, 20);
    addReminder(w, ReminderInput{"first", QDateTime(QDate(2012, 3, 16), QTime(9, 0)), "one"});
    addReminder(w, ReminderInput{"second", QDateTime(second, QTime(9, 0)), "two"});
    P::viewReminders(m);
    QTableWidget* table = P::rd(m)->remindersTable;
    clickTableRow(table, 0);
    QCOMPARE(P::rd(m)->textBrowser->toPlainText(), QString("one"));

    if (road == "table click") {
        clickTableRow(table, 1);
    } else if (road == "down key") {
        QTest::keyClick(m->windowHandle(), Qt::Key_Down);
    } else {
        const int which = QStringList({"budget", "savings", "inventory", "reminders"})
                              .indexOf(road.section(' ', 0, 0));
        const std::array<void (*)(MainBudget*), 4> show = {P::viewBudget, P::viewSavings,
                                                          P::viewInventory, P::viewReminders};
        show[std::size_t(which)](m);
        clickCalendarDay(P::calendars(m)[std::size_t(which)], second);
        QVERIFY(P::rd(m)->isVisible());
    }
    QCOMPARE(table->currentRow(), 1);
    QCOMPARE(P::rd(m)->textBrowser->toPlainText(), QString("two"));
}

QTEST_MAIN(TestPagesViews)
#include "test_pages_views.moc"
