#include "test_entries_probe.h"
#include "test_workers_probe.h"

#include <QElapsedTimer>

#include <functional>
#include <vector>

// Both workers pass over large lists while the GUI thread changes entries
// the way a user does. Built with -DZQB_TSAN=ON this runs under
// ThreadSanitizer, which must find nothing; in the ordinary build it checks
// that nothing is lost or shown twice.

using W = WorkerProbe;

namespace {

const int listSize = 10000;
const int dueAtStart = 20;
const qint64 busyForMs = 2000;
const QDateTime now(QDate(2012, 3, 15), QTime(14, 5, 10));

Date nowDate(int minuteOffset = 0)
{
    const QDateTime t = now.addSecs(60 * minuteOffset);
    return Date(t.date().year(), t.date().month(), t.date().day(), t.time().hour(), t.time().minute(), 0);
}

// What the GUI thread has done so far, for the steps and the final checks.
struct Session
{
    MainWin& w;
    MainBudget* m;
    int round = 0;
    int remindersAdded = 0;
};

// One thing the GUI thread does. The savings and reminder pages have no
// dialogs of their own yet: their steps change the lists the way those
// roads do, under the list lock. Add a step here as each road is built.
struct GuiStep
{
    const char* name;
    std::function<void(Session&)> run;
};

std::vector<GuiStep> guiSteps()
{
    return {
        {"add income", [](Session& s) {
             IncomeInput in;
             in.amount = QString::number(100 + s.round);
             addIncome(s.w, in);
         }},
        {"edit income", [](Session& s) {
             if (openEditor(s.m, P::page(s.m)->incomeTable_2, "income", 1)) {
                 P::eiDialog(s.m)->amountLineEdit->setText(QString::number(s.round));
                 P::eiDialog(s.m)->okButton->click();
             }
         }},
        {"add debt", [](Session& s) { addDebt(s.w, DebtInput()); }},
        {"add expense", [](Session& s) { addExpense(s.w, ExpenseInput()); }},
        {"delete the entry added last (undo)", [](Session& s) { P::stack(s.m).undo(); }},
        {"add savings", [](Session& s) {
             QMutexLocker locker(&W::lock(s.m));
             addSavings("new", 50.0, 3.0f, BANK, nowDate(), "", W::sList(s.m));
             W::populateSavings(s.m);
         }},
        {"edit savings", [](Session& s) {
             QMutexLocker locker(&W::lock(s.m));
             editSavings("edited", 75.0, 4.0f, STOCK, Date(2012, 2, 15, 0, 0, 0), "changed", W::sList(s.m),
                         1 + s.round % 50);
             W::refreshSavingsBalance(s.m);
         }},
        {"delete savings", [](Session& s) {
             QMutexLocker locker(&W::lock(s.m));
             deleteSavings(W::sList(s.m), 1);
             W::refreshSavingsBalance(s.m);
         }},
        {"add a reminder due now", [](Session& s) {
             QMutexLocker locker(&W::lock(s.m));
             addReminder(nowDate(), "added " + std::to_string(s.remindersAdded++), "", HIGH, W::rList(s.m));
             W::populateReminders(s.m);
         }},
        {"edit a reminder", [](Session& s) {
             QMutexLocker locker(&W::lock(s.m));
             editReminder(nowDate(30), "moved", "later", LOW, W::rList(s.m), 1 + s.round % 50);
         }},
        {"delete a reminder", [](Session& s) {
             QMutexLocker locker(&W::lock(s.m));
             deleteReminder(W::rList(s.m), 1);
         }},
    };
}

}

class TestWorkersThreads : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { AppClock::useSystemTime(); }

    void workersAndGuiShareTheLists()
    {
        AppClock::setNow(now);
        BoxRecorder boxes;
        MainWin w;
        Session s{w, P::mb(w)};
        MainBudget* m = s.m;

        // Savings that all earn a month's interest, and reminders of which
        // the last few fall due in this minute; the others are due later
        // in the same hour, so every test of the due rule runs.
        W::fillAndRestartWorkers(m, [](SavingsList& savings, ReminderList& reminders) {
            for (int i = 0; i < listSize; ++i) {
                if (i % 2)
                    addLSavings("s", 2000000L + i, 6.0f, STOCK, Date(2012, 2, 15, 0, 0, 0), "", savings);
                else
                    addSavings("s", 1000.0 + i, 6.0f, BANK, Date(2012, 2, 15, 0, 0, 0), "", savings);
                const bool due = i >= listSize - dueAtStart;
                addReminder(nowDate(due ? 0 : 1 + i % 50), due ? "due " + std::to_string(i) : "later", "", LOW,
                            reminders);
            }
        });

        const std::vector<GuiStep> steps = guiSteps();
        QElapsedTimer busy;
        busy.start();
        while (busy.elapsed() < busyForMs) {
            steps[static_cast<std::size_t>(s.round) % steps.size()].run(s);
            ++s.round;
            QCoreApplication::processEvents();
        }
        QVERIFY(s.round >= static_cast<int>(steps.size()));

        // Every due reminder, also those added meanwhile, pops up once.
        const int expected = dueAtStart + s.remindersAdded;
        QTRY_COMPARE_WITH_TIMEOUT(static_cast<int>(boxes.shown.size()), expected, 10000);
        QSet<QString> subjects;
        for (const PromptRequest& r : boxes.shown)
            subjects << r.text;
        QCOMPARE(static_cast<int>(subjects.size()), expected);

        // The first pass credited the savings the GUI thread left alone.
        int credited = 0;
        {
            QMutexLocker locker(&W::lock(m));
            for (const Savings& e : W::sList(m))
                credited += e.getName() == "s" && e.getDate().getMonth() == 3;
        }
        QVERIFY2(credited > listSize - s.round, qPrintable(QString::number(credited)));
    }
};

QTEST_MAIN(TestWorkersThreads)
#include "test_workers_threads.moc"
