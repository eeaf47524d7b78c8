/*
 * Builds the dialog's form and makes its amount field a money number field, named by its label.
 */
#include "get_money_dialog.h"

#include "number_field.h"

GetMoneyDialog::GetMoneyDialog(QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
    numberField(amountLineEdit, amountLabel, NumberKind::Money);
}
