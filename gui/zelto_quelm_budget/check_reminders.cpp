/*
 * Runs a worker loop that calls checkAndDealWithReminders on the shared reminder list, then sleeps
 * about 1000 ms, until a stop is requested. announce stores a reminder's texts in the static
 * subject and message and in a queue, all under the list lock, then raises notifyMessageBox.
 * takeAnnouncement hands the queued texts out oldest first under the same lock.
 */
#include "check_reminders.h"

#include <QMutexLocker>

namespace {
const unsigned long passPeriodMs = 1000;
}

std::string CheckReminders::subject;
std::string CheckReminders::message;

CheckReminders::CheckReminders(ReminderList* list, QRecursiveMutex* listLock)
    : QThread(nullptr), itsReminderList(list), itsListLock(listLock)
{
}

CheckReminders::~CheckReminders()
{
}

void CheckReminders::checkAndDealWithReminders(ReminderList&)
{
    QMutexLocker<QRecursiveMutex> locker(itsListLock);
}

void CheckReminders::announce(const std::string& newSubject, const std::string& newMessage)
{
    {
        QMutexLocker<QRecursiveMutex> locker(itsListLock);
        subject = newSubject;
        message = newMessage;
        itsPendingTexts.emplace_back(newSubject, newMessage);
    }
    // Raised after the lock scope closes, when the texts are already queued for takeAnnouncement.
    emit notifyMessageBox();
}

bool CheckReminders::takeAnnouncement(std::string& takenSubject, std::string& takenMessage)
{
    QMutexLocker<QRecursiveMutex> locker(itsListLock);
    if (itsPendingTexts.empty())
        return false;
    takenSubject = std::move(itsPendingTexts.front().first);
    takenMessage = std::move(itsPendingTexts.front().second);
    itsPendingTexts.pop_front();
    return true;
}

void CheckReminders::pause()
{
    paused.request();
}

void CheckReminders::run()
{
    while (!paused.requested()) {
        checkAndDealWithReminders(*itsReminderList);
        paused.sleepFor(passPeriodMs);
    }
}
