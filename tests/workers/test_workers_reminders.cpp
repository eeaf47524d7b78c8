// The reminder worker: which reminders are due and how it raises them.
#include "test_workers_probe.h"

#include <cstring>
#include <iostream>
#include <sstream>
#include <memory>

// The reminder worker's pass: the due rule, the dealt-with flag, and the
// boxes it raises one after another through the main window.

using W = WorkerProbe;

namespace {

// Copies a QDateTime field by field into the model's Date, down to the second.
Date modelDateTime(const QDateTime& t)
{
    return Date(t.date().year(), t.date().month(), t.date().day(), t.time().hour(), t.time().minute(),
                t.time().second());
}

QDateTime at(int year, int month, int day, int hour, int minute, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
}

}

class TestWorkersReminders : public QObject
{
    Q_OBJECT

private slots:
    // Puts the real clock back so one test's fixed time never reaches the next.
    void cleanup() { AppClock::useSystemTime(); }

    void dueRule_data()
    {
        QTest::addColumn<Date>("due");
        QTest::addColumn<bool>("dealtWith");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<bool>("raised");

        // Due at 14:05:40. The rows show that any second of the minute 14:05 raises the reminder,
        // and that year, month, day and hour must all match as well.
        const Date due(2012, 3, 15, 14, 5, 40);
        QTest::newRow("early in the due minute") << due << false << at(2012, 3, 15, 14, 5, 0) << true;
        QTest::newRow("late in the due minute") << due << false << at(2012, 3, 15, 14, 5, 59) << true;
        QTest::newRow("the minute before") << due << false << at(2012, 3, 15, 14, 4, 59) << false;
        QTest::newRow("the minute after") << due << false << at(2012, 3, 15, 14, 6, 0) << false;
        QTest::newRow("another hour") << due << false << at(2012, 3, 15, 15, 5, 40) << false;
        QTest::newRow("the next day") << due << false << at(2012, 3, 16, 14, 5, 40) << false;
        QTest::newRow("another month") << due << false << at(2012, 4, 15, 14, 5, 40) << false;
        QTest::newRow("another year") << due << false << at(2013, 3, 15, 14, 5, 40) << false;
        QTest::newRow("already dealt with") << due << true << at(2012, 3, 15, 14, 5, 40) << false;
        // Hour 25 is not carried into 01:05 on the next day, so the reminder is never raised.
        QTest::newRow("no such hour") << Date(2012, 3, 15, 25, 5, 0) << false << at(2012, 3, 16, 1, 5)
                                      << false;
    }

    void dueRule()
    {
        QFETCH(Date, due);
        QFETCH(bool, dealtWith);
        QFETCH(QDateTime, now);
        QFETCH(bool, raised);

        // The clock is fixed before the pass, which reads "now" through AppClock.
        AppClock::setNow(now);
        ReminderBench bench;
        addReminder(due, "dentist", "at two", HIGH, bench.list);
        bench.list[0].setIsReminderDealtWith(dealtWith);

        bench.worker.checkAndDealWithReminders(bench.list);
        QCOMPARE(bench.raised, raised ? QStringList{"dentist/at two"} : QStringList{});
        // The flag is set exactly when the reminder was raised, and an existing flag is kept.
        QCOMPARE(bench.list[0].getIsReminderDealtWith(), raised || dealtWith);

        // Once dealt with, never again.
        bench.worker.checkAndDealWithReminders(bench.list);
        QCOMPARE(bench.raised.size(), raised ? 1 : 0);
    }

    void severalDueInOnePassInListOrder()
    {
        const QDateTime now = at(2012, 3, 15, 14, 5, 10);
        AppClock::setNow(now);
        ReminderBench bench;
        addReminder(modelDateTime(now), "a", "first", HIGH, bench.list);
        addReminder(modelDateTime(now.addSecs(60)), "b", "later", HIGH, bench.list);
        addReminder(modelDateTime(now.addSecs(30)), "c", "second", LOW, bench.list);
        addReminder(modelDateTime(now), "d", "done", HIGH, bench.list);
        bench.list[3].setIsReminderDealtWith(true);
        // At 14:05:10: "b" falls in the next minute and "d" is already dealt with. "c" (14:05:40)
        // and "e" (14:05:00) are due.
        addReminder(modelDateTime(now.addSecs(-10)), "e", "third", NONE, bench.list);

        // The boxes are the whole of it: nothing on standard output.
        std::ostringstream printed;
        std::streambuf* const out = std::cout.rdbuf(printed.rdbuf());
        bench.worker.checkAndDealWithReminders(bench.list);
        // Restored before comparing, so a failure is still printed to the console.
        std::cout.rdbuf(out);
        QCOMPARE(printed.str(), std::string());
        // Boxes come in list order, not time order: "e", the earliest, comes last.
        QCOMPARE(bench.raised, (QStringList{"a/first", "c/second", "e/third"}));
        // These statics hold the texts of the last box raised.
        QCOMPARE(CheckReminders::subject, std::string("e"));
        QCOMPARE(CheckReminders::message, std::string("third"));
        QList<bool> flags;
        for (const Reminder& r : bench.list)
            flags << r.getIsReminderDealtWith();
        QCOMPARE(flags, (QList<bool>{true, false, true, true, true}));
        // Due reminders are only marked; none is removed.
        QCOMPARE(bench.list.size(), std::size_t(5));
    }

    void convertStringToCharCutsLongTexts()
    {
        ReminderBench bench;
        // A text of 1200 characters comes back as 999; a short text comes back whole.
        QCOMPARE(std::strlen(bench.worker.convertStringToChar(std::string(1200, 'x'))), std::size_t(999));
        QCOMPARE(std::string(bench.worker.convertStringToChar("short")), std::string("short"));
    }

    // In the running program: each due reminder gets its own box, the next
    // only once the previous is closed; the worker holds no lock meanwhile,
    // and a reminder added while a box is open pops up after it.
    void boxesComeOneAfterAnother()
    {
        const QDateTime now = at(2012, 3, 15, 14, 5, 10);
        AppClock::setNow(now);
        // Set up before the window, so the workers' boxes go to the list.
        BoxRecorder boxes;
        MainWin w;
        MainBudget* m = W::mb(w);

        bool lockWasFree = false;
        int boxesDuringFirst = -1;
        boxes.onShow = [&](const PromptRequest&) {
            // Only the first box is used, so adding "added" does not set off the same steps again.
            if (boxes.shown.size() != 1)
                return;
            // Succeeds only if the worker does not hold the list lock while its box is open.
            lockWasFree = W::lock(m).tryLock(1000);
            if (lockWasFree) {
                addReminder(modelDateTime(now), "added", "while open", HIGH, W::rList(m));
                W::lock(m).unlock();
            }
            QTest::qWait(300);   // the box's own event loop, as it waits for the user
            // Still 1 after the wait shows that the second box waited for the first to close.
            boxesDuringFirst = static_cast<int>(boxes.shown.size());
        };
        {
            // The lock keeps the running worker from reading the list while it is half filled.
            QMutexLocker locker(&W::lock(m));
            addReminder(modelDateTime(now), "one", "first", HIGH, W::rList(m));
            // An hour ahead, so it is never due during the test.
            addReminder(modelDateTime(now.addSecs(3600)), "later", "not yet", HIGH, W::rList(m));
            addReminder(modelDateTime(now.addSecs(20)), "two", "second", HIGH, W::rList(m));
        }

        // QTRY_COMPARE polls until the boxes match. "added" comes after "two" even though it was
        // added while the first box was open.
        QTRY_COMPARE(boxes.texts(), (QStringList{"one/first", "two/second", "added/while open"}));
        QVERIFY(lockWasFree);
        QCOMPARE(boxesDuringFirst, 1);
        for (const PromptRequest& r : boxes.shown)
            QCOMPARE(r.title, QStringLiteral("Reminder"));
    }
};

QTEST_MAIN(TestWorkersReminders)
#include "test_workers_reminders.moc"
