/*
 * Builds the add-debt form, with its name required and its amount, APR and months checked as
 * numbers.
 */
#include "debt_dialog.h"

#include "field_check.h"
#include "number_field.h"

DebtDialog::DebtDialog(QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
    requiredName(nameLineEdit, nameLabel);
    numberField(amountLineEdit, amountLabel, NumberKind::Money);
    numberField(APRLineEdit, APRLabel, NumberKind::APR);
    numberField(numberOfMonthsLineEdit, numberOfMonthsLabel, NumberKind::Months);
}
