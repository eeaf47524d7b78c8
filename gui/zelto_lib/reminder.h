#ifndef ZELTO_REMINDER_H
#define ZELTO_REMINDER_H

#include "date.h"
#include "entry_identity.h"
#include "priority.h"
#include "zelto_export.h"

#include <string>
#include <vector>

// A dated message; its priority is the Priority base.
class ZELTO_EXPORT Reminder : public Priority, public EntryIdentity
{
public:
    Reminder(Date dueDate, std::string subject, std::string message, PriorityLevel pLevel);

    Date getDueDate() const;
    void setDueDate(Date dueDate);
    const std::string& getMessage() const;
    void setMessage(std::string message);
    const std::string& getSubject() const;
    void setSubject(std::string subject);
    int getIDCode() const;
    void setIDCode(int IDCode);
    // Set once the reminder has been announced, so it is announced once.
    bool getIsReminderDealtWith() const;
    void setIsReminderDealtWith(bool isReminderDealtWith);

private:
    Date itsDueDate;
    std::string itsMessage;
    std::string itsSubject;
    int itsIDCode;
    bool itsIsReminderDealtWith;
};

typedef std::vector<Reminder> ReminderList;

#endif
