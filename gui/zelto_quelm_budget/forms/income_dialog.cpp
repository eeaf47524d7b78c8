/*
 * Builds the income form, checking the amount as money and the tax as a rate.
 */
#include "income_dialog.h"

#include "number_field.h"

IncomeDialog::IncomeDialog(QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
    numberField(amountLineEdit, amountLabel, NumberKind::Money);
    numberField(taxLineEdt, taxLabel, NumberKind::Tax);
}
