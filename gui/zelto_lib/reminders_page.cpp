/*
 * Implements the reminder list operations by handing each one to the generic entry-list helpers,
 * passing the list and, where given, the ID code straight through.
 */
#include "reminders_page.h"

#include "entry_list.h"

#include <utility>

using namespace zelto_detail;

void addReminder(Date dueDate, std::string subject, std::string message, PriorityLevel pLevel,
                 ReminderList& rList)
{
    appendEntry(rList, Reminder(dueDate, std::move(subject), std::move(message), pLevel));
}

// Keeps the dealt-with flag: an announced reminder is not announced again.
void editReminder(Date dueDate, std::string subject, std::string message, PriorityLevel pLevel,
                  ReminderList& rList, int IDCode)
{
    // The lambda sets only the due date, subject, message and priority, so the ID code stays as it
    // was.
    editEntry(rList, IDCode, [&](Reminder& reminder) {
        reminder.setDueDate(dueDate);
        reminder.setSubject(std::move(subject));
        reminder.setMessage(std::move(message));
        reminder.setPriority(pLevel);
    });
}

void deleteReminder(ReminderList& rList, int IDCode) { deleteEntry(rList, IDCode); }

void addReminderAgain(Date dueDate, std::string subject, std::string message,
                      PriorityLevel pLevel, int IDCode, ReminderList& rList)
{
    // Builds a fresh Reminder from the fields and hands it to reinsertEntry with the given code,
    // so the reinserted reminder starts not dealt with.
    reinsertEntry(rList, Reminder(dueDate, std::move(subject), std::move(message), pLevel),
                  IDCode);
}
