#include "reminder_dialog.h"

ReminderDialog::ReminderDialog(QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
}
