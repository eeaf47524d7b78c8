#ifndef TEST_WORKERS_PROBE_H
#define TEST_WORKERS_PROBE_H

// What the worker tests reach inside the main window and the workers.

#include <QtTest>

#include <QMutexLocker>
#include <QTableWidget>

#include <string>
#include <utility>
#include <vector>

#include "app_clock.h"
#include "check_reminders.h"
#include "list_lock.h"
#include "main_budget.h"
#include "main_window.h"
#include "savings_apr.h"
#include "savings_dock.h"
#include "user_prompter.h"

struct WorkerProbe
{
    static MainBudget* mb(MainWin& w) { return w.mb; }
    // The lists as the workers hold them, also from the tests' own threads:
    // not through the changing view, whose wait for a copy and mark of the
    // totals belong to the GUI thread.
    static SavingsList& sList(MainBudget* m)
    {
        return const_cast<SavingsList&>(std::as_const(m->budget).storage().sList);
    }
    static ReminderList& rList(MainBudget* m)
    {
        return const_cast<ReminderList&>(std::as_const(m->budget).storage().rList);
    }
    static ListLock& lock(MainBudget* m) { return m->listLock; }
    static CheckReminders* reminderWorker(MainBudget* m) { return m->cr; }
    static SavingsAPR* savingsWorker(MainBudget* m) { return m->sA; }
    // The amount the Savings table shows in row, once refilled.
    static QString savingsShown(MainBudget* m, int row)
    {
        const QTableWidgetItem* cell = m->sd->savingsTable->item(row, 3);
        return cell ? cell->text() : QString();
    }

    // The pages shown again from their lists, as after a change; each
    // takes the lock for its copy.

    // Fills the lists while no worker runs; new workers then make their
    // first passes over them at once instead of after the next sleep.
    template <typename Fill>
    static void fillAndRestartWorkers(MainBudget* m, Fill fill)
    {
        m->stopWorkers();
        {
            QMutexLocker locker(&m->listLock);
            fill(m->budget.storage().sList, m->budget.storage().rList);
        }
        m->startWorkers();
    }

    // The part of a reminder pass that holds the list lock.
    static std::vector<std::pair<std::string, std::string>>
    takeDueReminders(CheckReminders& worker, ReminderList& list, const QDateTime& now)
    {
        return worker.takeDueReminders(list, now);
    }
};

// A reminder worker that is never started: its passes run on the calling
// thread, and each notification is answered at once.
struct ReminderBench
{
    ListLock lock;
    ReminderList list;
    CheckReminders worker{&list, &lock};
    QStringList raised;   // "subject/message", in the order raised

    ReminderBench()
    {
        QObject::connect(&worker, &CheckReminders::notifyMessageBox, &worker,
                         [this](const QByteArray& subject, const QByteArray& message) {
                             raised << QString::fromLatin1(subject + "/" + message);
                             worker.boxClosed();
                         },
                         Qt::DirectConnection);
    }
};

// Every message box goes to a list instead of the screen; each is answered
// OK. A test may look in on the open box through onShow.
struct BoxRecorder
{
    QList<PromptRequest> shown;
    std::function<void(const PromptRequest&)> onShow;

    BoxRecorder()
    {
        UserPrompter::setMessageHandler([this](const PromptRequest& r) {
            // Deletions are confirmed; only the reminders are recorded.
            if (r.buttons & QMessageBox::Yes)
                return QMessageBox::Yes;
            shown << r;
            if (onShow)
                onShow(r);
            return QMessageBox::Ok;
        });
    }
    ~BoxRecorder() { UserPrompter::useRealDialogs(); }

    QStringList texts() const
    {
        QStringList out;
        for (const PromptRequest& r : shown)
            out << r.text + "/" + r.informativeText;
        return out;
    }
};

#endif
