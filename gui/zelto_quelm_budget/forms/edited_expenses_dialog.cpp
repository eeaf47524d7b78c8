/*
 * Builds the expense form for editing, with the name required and the amount and penalty checked
 * as numbers.
 */
#include "edited_expenses_dialog.h"

#include "field_check.h"
#include "number_field.h"

EditedExpensesDialog::EditedExpensesDialog(QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
    requiredName(nameLineEdit, nameLabel);
    numberField(amountLineEdit, amountLabel, NumberKind::Money);
    numberField(penaltyLineEdit, penaltyLabel, NumberKind::Penalty);
}
