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

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int originalWidth;
    int originalHeight;
    int remindersDateColumnWidth;
    int remindersSubjectColumnWidth;
};

#endif // REMINDERS_DOCK_H
