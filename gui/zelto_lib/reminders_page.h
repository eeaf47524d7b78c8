/*
 * Declares the reminder list operations with C linkage, which gives them plain exported names;
 * their parameters are still C++ types such as std::string and a ReminderList reference.
 */
#ifndef ZELTO_REMINDERS_PAGE_H
#define ZELTO_REMINDERS_PAGE_H

#include "date.h"
#include "priority.h"
#include "reminder.h"
#include "zelto_export.h"

#include <string>

// Operations on the reminder list (ID codes as on the budget lists).
extern "C" {

ZELTO_EXPORT void addReminder(Date dueDate, std::string subject, std::string message,
                              PriorityLevel pLevel, ReminderList& rList);
ZELTO_EXPORT void editReminder(Date dueDate, std::string subject, std::string message,
                               PriorityLevel pLevel, ReminderList& rList, int IDCode);
ZELTO_EXPORT void deleteReminder(ReminderList& rList, int IDCode);
// Puts a reminder back under the given ID code; unlike the others, it takes the list after the
// code.
ZELTO_EXPORT void addReminderAgain(Date dueDate, std::string subject, std::string message,
                                   PriorityLevel pLevel, int IDCode, ReminderList& rList);

}

#endif
