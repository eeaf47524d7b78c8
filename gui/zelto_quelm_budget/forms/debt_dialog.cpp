#include "debt_dialog.h"

#include "number_field.h"

DebtDialog::DebtDialog(QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
    decimalField(amountLineEdit, amountLabel);
    decimalField(APRLineEdit, APRLabel);
    countField(numberOfMonthsLineEdit, numberOfMonthsLabel);
}
