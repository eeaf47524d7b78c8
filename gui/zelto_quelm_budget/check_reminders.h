#ifndef CHECK_REMINDERS_H
#define CHECK_REMINDERS_H

#include <QRecursiveMutex>
#include <QThread>

#include <deque>
#include <string>
#include <utility>

#include "worker_stop.h"
#include "zelto_lib.h"

// Worker that passes over the reminder list about once a second and raises
// notifyMessageBox() for every reminder that falls due. It shares the list
// with the GUI thread under the main window's list lock.
class CheckReminders : public QThread
{
    Q_OBJECT

public:
    CheckReminders(ReminderList* list, QRecursiveMutex* listLock);
    ~CheckReminders() override;

    // One pass over the list; run() is its only caller.
    void checkAndDealWithReminders(ReminderList& list);

    // Ends the loop after the current pass, cutting a sleep short.
    void pause();

    // Records the texts of a reminder that fell due and raises the signal.
    // Each notification keeps its own texts: they wait in a queue, under the
    // list lock, until the GUI thread takes them in the order raised.
    void announce(const std::string& subject, const std::string& message);

    // Takes the texts of the oldest notification not yet shown; false when
    // none waits. The caller holds the list lock.
    bool takeAnnouncement(std::string& subject, std::string& message);

    // Subject and message of the reminder that fell due last.
    static std::string subject;
    static std::string message;

signals:
    void notifyMessageBox();

protected:
    void run() override;

private:
    ReminderList* itsReminderList;
    QRecursiveMutex* itsListLock;
    std::deque<std::pair<std::string, std::string>> itsPendingTexts;

    WorkerStop paused;
};

#endif
