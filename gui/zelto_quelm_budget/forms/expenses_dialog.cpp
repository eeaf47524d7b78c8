/*
 * Builds the expense form, then attaches checks: a required name, a money amount and a penalty.
 */
#include "expenses_dialog.h"

#include "field_check.h"
#include "number_field.h"

ExpensesDialog::ExpensesDialog(QWidget* parent)
    : QDialog(parent)
{
    // setupUi must come first, because the checks attach to the widgets it creates.
    setupUi(this);
    requiredName(nameLineEdit, nameLabel);
    numberField(amountLineEdit, amountLabel, NumberKind::Money);
    numberField(penaltyLineEdit, penaltyLabel, NumberKind::Penalty);
}
