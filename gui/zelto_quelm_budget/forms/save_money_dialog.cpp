/*
 * Builds the form and passes the amount field and its label to numberField as Money.
 */
#include "save_money_dialog.h"

#include "number_field.h"

SaveMoneyDialog::SaveMoneyDialog(QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
    numberField(amountLineEdit, amountLabel, NumberKind::Money);
}
