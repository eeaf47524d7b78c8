#include "debt_dialog.h"

#include "number_field.h"

DebtDialog::DebtDialog(QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
    moneyField(amountLineEdit, amountLabel);
    aprField(APRLineEdit, APRLabel);
    monthsField(numberOfMonthsLineEdit, numberOfMonthsLabel);
}
