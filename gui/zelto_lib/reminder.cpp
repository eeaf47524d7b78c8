/*
 * Implements Reminder's accessors over its due date, subject, message, ID code and dealt-with
 * flag; its priority lives in the Priority base.
 */
#include "reminder.h"

#include <utility>

// A new reminder starts with ID code 0 and not dealt with; the strings are taken by value and
// moved into place.
Reminder::Reminder(Date dueDate, std::string subject, std::string message, PriorityLevel pLevel)
    : Priority(pLevel), itsDueDate(dueDate), itsMessage(std::move(message)),
      itsSubject(std::move(subject)), itsIDCode(0), itsIsReminderDealtWith(false)
{
}

Date Reminder::getDueDate() const { return itsDueDate; }
void Reminder::setDueDate(Date dueDate) { itsDueDate = dueDate; }
const std::string& Reminder::getMessage() const { return itsMessage; }
void Reminder::setMessage(std::string message) { itsMessage = std::move(message); }
const std::string& Reminder::getSubject() const { return itsSubject; }
void Reminder::setSubject(std::string subject) { itsSubject = std::move(subject); }
int Reminder::getIDCode() const { return itsIDCode; }
void Reminder::setIDCode(int IDCode) { itsIDCode = IDCode; }
bool Reminder::getIsReminderDealtWith() const { return itsIsReminderDealtWith; }
void Reminder::setIsReminderDealtWith(bool isReminderDealtWith)
{
    itsIsReminderDealtWith = isReminderDealtWith;
}
