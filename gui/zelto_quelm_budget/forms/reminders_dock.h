#ifndef REMINDERS_DOCK_H
#define REMINDERS_DOCK_H

#include <QDockWidget>

#include "ui_reminders_dock.h"

class QResizeEvent;

// The Reminders page: the reminder table and the message.
class RemindersDock : public QDockWidget, public Ui::RemindersDock
{
    Q_OBJECT

public:
    explicit RemindersDock(QWidget* parent = nullptr);
    ~RemindersDock() override;

    // The "Date" column by the resize rule, or as wide as its widest text in
    // view needs when the rule leaves it narrower; run after every refill.
    void fitDateColumn();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int originalWidth;
    int originalHeight;
    int remindersDateColumnWidth;
    int remindersSubjectColumnWidth;
};

#endif // REMINDERS_DOCK_H
