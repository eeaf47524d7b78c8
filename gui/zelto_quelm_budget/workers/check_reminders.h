#ifndef CHECK_REMINDERS_H
#define CHECK_REMINDERS_H

#include <QByteArray>
#include <QDateTime>
#include <QThread>

#include <string>
#include <utility>
#include <vector>

#include "list_lock.h"
#include "text_conversion.h"
#include "worker_stop.h"
#include "zelto_lib.h"

// Worker that passes over the reminder list about once a second and raises
// notifyMessageBox() for every reminder that falls due, one at a time: it
// goes on only once the GUI thread has closed that reminder's box (or a stop
// is requested). It shares the list with the GUI thread under the main
// window's list lock, which it never holds while it waits or sleeps.
class CheckReminders : public QThread
{
    Q_OBJECT

    friend struct WorkerProbe;   // tests time the locked part of a pass

public:
    CheckReminders(ReminderList* list, ListLock* listLock);
    ~CheckReminders() override;

    // One pass over the list; run() is its only caller.
    void checkAndDealWithReminders(ReminderList& list);

    // Ends the loop after the current pass, cutting a sleep or a wait for a
    // box short.
    void pause();

    // The GUI thread closed the box of the latest notification.
    void boxClosed();

    // Copies the text into convertedChar, cut at 999 characters.
    char* convertStringToChar(std::string s);

    // Subject and message of the reminder whose notification was raised
    // last; written by the worker only. Each notification carries its own
    // copies, which are what the box shows.
    static std::string subject;
    static std::string message;

signals:
    // The reminder's subject and message travel with the notification, as
    // the model's UTF-8 texts they are.
    void notifyMessageBox(const QByteArray& subject, const QByteArray& message);

protected:
    void run() override;

private:
    using Texts = std::pair<std::string, std::string>;

    // Steps under the list lock: marks every reminder due at now dealt with
    // and returns their subjects and messages in list order.
    std::vector<Texts> takeDueReminders(ReminderList& list, const QDateTime& now);

    ReminderList* itsReminderList;
    ListLock* itsListLock;
    TextBuffer<999> convertedChar;
    WorkerStop paused;
};

#endif
