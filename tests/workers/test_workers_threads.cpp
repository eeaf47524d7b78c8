// Both workers against the GUI thread over the shared lists.
#include "test_pages_probe.h"
#include "test_workers_probe.h"

#include <QElapsedTimer>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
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

// The window's workers pass once a second and once in five seconds, too
// seldom to meet every step of the GUI thread while the checker watches.
// These run the same passes over the window's lists, under its lock, one
// after another on a thread of their own. Reminders are taken at a time at
// which none falls due, so every box is still the window's worker's.
class ExtraPasses
{
public:
    explicit ExtraPasses(MainBudget* m)
        : itsSavings(&W::sList(m), &W::lock(m)), itsReminders(&W::rList(m), &W::lock(m)),
          itsThread([this, m] {
              while (!itsStop) {
                  itsSavings.checkAndDealWithSavingsAndAPR(W::sList(m));
                  W::takeDueReminders(itsReminders, W::rList(m), now.addDays(1));
                  ++itsPasses;
                  std::this_thread::sleep_for(std::chrono::milliseconds(1));
              }
          })
    {
    }
    ~ExtraPasses() { finish(); }

    int finish()
    {
        itsStop = true;
        if (itsThread.joinable())
            itsThread.join();
        return itsPasses;
    }

private:
    SavingsAPR itsSavings;
    CheckReminders itsReminders;
    std::atomic<bool> itsStop{false};
    int itsPasses = 0;
    std::thread itsThread;
};

// What the GUI thread has done so far, for the steps and the final checks.
struct Session
{
    MainWin& w;
    MainBudget* m;
    int round = 0;
    int remindersDueAdded = 0;
    std::size_t savings = listSize;     // the entries there should be
    std::size_t reminders = listSize;

    int row() const { return 1 + round % 50; }
};

// One thing the GUI thread does, through the road a user takes.
struct GuiStep
{
    const char* name;
    std::function<void(Session&)> run;
};

// Undo or redo of the command on top of the stack, which adds one entry of
// the kind counted in count.
GuiStep stackStep(const char* name, std::size_t Session::*count, bool redo)
{
    return {name, [count, redo](Session& s) {
                if (redo) {
                    P::stack(s.m).redo();
                    ++(s.*count);
                } else {
                    P::stack(s.m).undo();
                    --(s.*count);
                }
            }};
}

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
        {"undo adding the expense", [](Session& s) { P::stack(s.m).undo(); }},
        {"add savings", [](Session& s) {
             addSavings(s.w, savings("new", "50"));
             ++s.savings;
         }},
        stackStep("undo adding the savings", &Session::savings, false),
        stackStep("redo adding the savings", &Session::savings, true),
        {"edit savings", [](Session& s) {
             clickRow(P::sd(s.m)->savingsTable, s.row());
             P::editSavings(s.m);
             EditedSavingsDialog* d = P::esvDialog(s.m);
             QVERIFY(d && d->isVisible());
             type(d->nameLineEdit, "edited");
             d->natureComboBox->setCurrentIndex(0);
             type(d->amountLineEdit, "75");
             type(d->APRLineEdit, "4");
             d->dueDateEdit->setDate(QDate(2012, 2, 15));   // earns again
             click(d->okButton);
         }},
        {"save money", [](Session& s) {
             click(P::page(s.m)->saveMoneyButton);
             SaveMoneyDialog* d = P::smDialog(s.m);
             d->selectSavingsComboBox->setCurrentIndex(s.row());
             type(d->amountLineEdit, "25");
             click(d->okButton);
         }},
        {"get money", [](Session& s) {
             clickRow(P::sd(s.m)->savingsTable, s.row() + 1);
             click(P::sd(s.m)->pushButton);
             type(P::gmDialog(s.m)->amountLineEdit, "10");
             click(P::gmDialog(s.m)->okButton);
         }},
        {"delete savings", [](Session& s) {
             clickRow(P::sd(s.m)->savingsTable, 1);
             click(P::sd(s.m)->deleteButton);
             --s.savings;
         }},
        {"add a reminder due now", [](Session& s) {
             ReminderInput in;
             in.subject = "added " + QString::number(s.remindersDueAdded++);
             in.due = now;
             addReminder(s.w, in);
             ++s.reminders;
         }},
        // Not due: undone and redone, a due one would pop up a second time.
        {"add a reminder for tomorrow", [](Session& s) {
             addReminder(s.w, reminder("tomorrow", now.date().addDays(1)));
             ++s.reminders;
         }},
        stackStep("undo adding the reminder", &Session::reminders, false),
        stackStep("redo adding the reminder", &Session::reminders, true),
        {"edit a reminder", [](Session& s) {
             clickRow(P::rd(s.m)->remindersTable, s.row());
             P::editReminder(s.m);
             ReminderDialog* d = P::ermDialog(s.m);
             QVERIFY(d && d->isVisible());
             type(d->subjectLineEdit, "moved");
             d->dateTimeEdit->setDateTime(now.addSecs(30 * 60));
             d->messageTextEdit->setPlainText("later");
             click(d->okButton);
         }},
        {"delete a reminder", [](Session& s) {
             clickRow(P::rd(s.m)->remindersTable, 1);
             click(P::rd(s.m)->deleteButton);
             --s.reminders;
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
        Session s{w, openBudget(w)};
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
        ExtraPasses extra(m);
        // Every step at least once, however slow the build.
        while (busy.elapsed() < busyForMs || s.round < static_cast<int>(steps.size())) {
            steps[static_cast<std::size_t>(s.round) % steps.size()].run(s);
            ++s.round;
            QCoreApplication::processEvents();
        }
        QVERIFY(extra.finish() > 0);

        // No change lost or made twice, and the pages show the lists.
        {
            QMutexLocker locker(&W::lock(m));
            QCOMPARE(W::sList(m).size(), s.savings);
            QCOMPARE(W::rList(m).size(), s.reminders);
        }
        QCOMPARE(std::size_t(P::sd(m)->savingsTable->rowCount()), s.savings);
        QCOMPARE(std::size_t(P::rd(m)->remindersTable->rowCount()), s.reminders);

        // Every due reminder, also those added meanwhile, pops up once.
        const int expected = dueAtStart + s.remindersDueAdded;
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
