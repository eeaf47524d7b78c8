#ifndef REMINDER_DIALOG_H
#define REMINDER_DIALOG_H

#include <QDialog>

#include "ui_reminder_dialog.h"

// Adds or edits a reminder; the opener presets, connects and reads the fields.
class ReminderDialog : public QDialog, public Ui::reminderDialog
{
    Q_OBJECT

public:
    explicit ReminderDialog(QWidget* parent = nullptr);
};

#endif // REMINDER_DIALOG_H
