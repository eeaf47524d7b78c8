#include "savings_dialog.h"

#include "number_field.h"

SavingsDialog::SavingsDialog(QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
    moneyField(amountLineEdit, amountLabel);
    aprField(APRLineEdit, APRLabel);
}
