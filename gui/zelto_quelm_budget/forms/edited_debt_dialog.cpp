/*
 * Builds the debt form for editing, with the amount, APR and months checked as numbers.
 */
#include "edited_debt_dialog.h"

#include "number_field.h"

EditedDebtDialog::EditedDebtDialog(QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
    numberField(amountLineEdit, amountLabel, NumberKind::Money);
    numberField(APRLineEdit, APRLabel, NumberKind::APR);
    numberField(numberOfMonthsLineEdit, numberOfMonthsLabel, NumberKind::Months);
}
