/*
 * Builds the reminder form and hands the subject field, with its label, to requiredName.
 */
#include "reminder_dialog.h"

#include "field_check.h"

ReminderDialog::ReminderDialog(QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
    requiredName(subjectLineEdit, subjectLabel);
}
