/*
 * One worker pass reads the clock once and, under the shared list lock, marks every reminder due
 * in that minute as dealt with and copies out its subject and message. Outside the lock it raises
 * one notification per copy, each time waiting until boxClosed() reports the box closed before
 * raising the next. pause() ends the loop and cuts a sleep or a wait short; run() repeats passes
 * until then.
 */
#include "check_reminders.h"

#include <QMutexLocker>

#include "app_clock.h"
#include "race_checker.h"
#include "text_conversion.h"

namespace {
// A pass about every second lands at least once in each minute; the dealt-with flag keeps later
// passes in that minute from raising the reminder again.
const unsigned long passPeriodMs = 1000;

// Due in the minute of its due date (seconds play no part), once.
bool isDue(const Reminder& reminder, const QDate& today, const QTime& time)
{
    const Date due = reminder.getDueDate();
    return due.getYear() == today.year() && due.getMonth() == today.month()
           && due.getDay() == today.day() && due.getHour() == time.hour()
           && due.getMinute() == time.minute() && !reminder.getIsReminderDealtWith();
}
}

std::string CheckReminders::subject;
std::string CheckReminders::message;

CheckReminders::CheckReminders(ReminderList* list, ListLock* listLock)
    : QThread(nullptr), itsReminderList(list), itsListLock(listLock)
{
}

CheckReminders::~CheckReminders()
{
}

std::vector<CheckReminders::Texts> CheckReminders::takeDueReminders(ReminderList& list,
                                                                     const QDateTime& now)
{
    const QDate today = now.date();
    const QTime time = now.time();
    std::vector<Texts> due;
    // Marking happens before the lock is released, so a pass that starts while boxes are still
    // open does not take the same reminders twice.
    QMutexLocker locker(itsListLock);
    for (std::size_t i = 0; i < list.size(); ++i) {
        Reminder& reminder = list[i];
        if (isDue(reminder, today, time)) {
            reminder.setIsReminderDealtWith(true);
            due.emplace_back(reminder.getSubject(), reminder.getMessage());
        }
    }
    return due;
}

void CheckReminders::checkAndDealWithReminders(ReminderList& list)
{
    const std::vector<Texts> due = takeDueReminders(list, AppClock::now());

    // No lock from here on: each box waits for the user.
    for (const Texts& texts : due) {
        if (paused.requested())
            return;
        subject = texts.first;
        message = texts.second;

        paused.expectAnswer();
        emit notifyMessageBox(QByteArray::fromStdString(texts.first),
                              QByteArray::fromStdString(texts.second));
        // When the wait ends without an answer, the pass stops; the reminders still listed in due
        // stay marked dealt with but are not shown.
        if (!paused.waitForAnswer())
            return;
    }
}

void CheckReminders::pause()
{
    paused.request();
}

void CheckReminders::boxClosed()
{
    paused.answered();
}

char* CheckReminders::convertStringToChar(std::string s)
{
    return copyBounded(convertedChar, s);
}

void CheckReminders::run()
{
    while (!paused.requested()) {
        checkAndDealWithReminders(*itsReminderList);
        paused.sleepFor(passPeriodMs);
    }
    RaceChecker::handOver(this);   // to the owner, whose wait() orders it
}
