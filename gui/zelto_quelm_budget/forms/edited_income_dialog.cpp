/*
 * Builds the income edit form, with the name required and the amount and tax checked as numbers.
 */
#include "edited_income_dialog.h"

#include "field_check.h"
#include "number_field.h"

EditedIncomeDialog::EditedIncomeDialog(QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
    requiredName(nameLineEdit, nameLabel);
    numberField(amountLineEdit, amountLabel, NumberKind::Money);
    numberField(taxLineEdt, taxLabel, NumberKind::Tax);
}
