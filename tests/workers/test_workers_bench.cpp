// Benchmarks of the interest and reminder passes.
#include "test_workers_probe.h"

#include <QApplication>

// One pass of each worker over 100,000 entries. The savings pass holds the
// list lock from its first entry to its last, so its time is the time the
// GUI thread may have to wait for the lock; a reminder pass holds the lock
// only while it finds the due reminders, which is timed on its own.

using W = WorkerProbe;

namespace {

const int entries = 100000;
const QDateTime start(QDate(2012, 3, 15), QTime(14, 5, 10));

SavingsList savingsDated(const QDate& date)
{
    SavingsList list;
    for (int i = 0; i < entries; ++i) {
        const Date d(date.year(), date.month(), date.day(), 0, 0, 0);
        if (i % 2)
            addLSavings("account", 1000000L + i, 4.5f, BANK, d, "savings", list);
        else
            addSavings("account", 1000.0 + i, 4.5f, STOCK, d, "savings", list);
    }
    return list;
}

// All in the current hour; due ones in the current minute.
ReminderList reminders(bool due)
{
    ReminderList list;
    for (int i = 0; i < entries; ++i) {
        const int minute = due ? start.time().minute() : (start.time().minute() + 1 + i % 50) % 60;
        addReminder(Date(2012, 3, 15, 14, minute, 0), "subject of the reminder", "its message", HIGH, list);
    }
    return list;
}

}

class TestWorkersBench : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { AppClock::useSystemTime(); }

    void interestPass_data()
    {
        QTest::addColumn<bool>("earning");
        QTest::addColumn<bool>("systemClock");
        QTest::newRow("every entry earns, fixed clock") << true << false;
        QTest::newRow("no entry earns, fixed clock") << false << false;
        QTest::newRow("no entry earns, system clock") << false << true;
    }

    void interestPass()
    {
        QFETCH(bool, earning);
        QFETCH(bool, systemClock);
        QDateTime now = start;
        if (systemClock)
            AppClock::useSystemTime();
        else
            AppClock::setNow(now);
        // Earning entries are dated a month back; each run moves the clock on
        // a month, so every run credits every entry again.
        SavingsList list = savingsDated(earning ? now.date().addMonths(-1) : AppClock::today());
        ListLock lock;
        SavingsAPR worker(&list, &lock);

        QBENCHMARK {
            if (earning) {
                now = now.addMonths(1);
                AppClock::setNow(now);
            }
            worker.checkAndDealWithSavingsAndAPR(list);
        }
        const Date d = list.back().getDate();
        QCOMPARE(QDate(d.getYear(), d.getMonth(), d.getDay()), AppClock::today());
    }

    void reminderPassNoneDue()
    {
        AppClock::setNow(start);
        BoxRecorder boxes;
        ReminderBench bench;
        bench.list = reminders(false);
        QBENCHMARK {
            bench.worker.checkAndDealWithReminders(bench.list);
        }
        QVERIFY(bench.raised.isEmpty());
    }

    // The locked part of a pass that finds every entry due: each is marked
    // and its texts copied. The flags are cleared again in each run.
    void reminderPassLockedPartAllDue()
    {
        ReminderBench bench;
        bench.list = reminders(true);
        std::size_t found = 0;
        QBENCHMARK {
            for (Reminder& r : bench.list)
                r.setIsReminderDealtWith(false);
            found = W::takeDueReminders(bench.worker, bench.list, start).size();
        }
        QCOMPARE(found, std::size_t(entries));
    }
};

// CTest runs few passes so the suite stays fast; a -iterations given on the
// command line wins.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TestWorkersBench bench;
    QStringList arguments = app.arguments();
    if (!arguments.contains(QStringLiteral("-iterations")))
        arguments << QStringLiteral("-iterations") << QStringLiteral("3");
    return QTest::qExec(&bench, arguments);
}

#include "test_workers_bench.moc"
