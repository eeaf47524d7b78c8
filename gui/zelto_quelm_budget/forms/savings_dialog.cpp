/*
 * Builds the savings form: numberField takes the amount as Money and the APR field as APR.
 */
#include "savings_dialog.h"

#include "number_field.h"

SavingsDialog::SavingsDialog(QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
    numberField(amountLineEdit, amountLabel, NumberKind::Money);
    numberField(APRLineEdit, APRLabel, NumberKind::APR);
}
