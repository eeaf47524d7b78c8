/*
 * Builds the savings form for editing, with the name required and the amount and APR checked as
 * numbers.
 */
#include "edited_savings_dialog.h"

#include "field_check.h"
#include "number_field.h"

EditedSavingsDialog::EditedSavingsDialog(QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
    requiredName(nameLineEdit, nameLabel);
    numberField(amountLineEdit, amountLabel, NumberKind::Money);
    numberField(APRLineEdit, APRLabel, NumberKind::APR);
}
