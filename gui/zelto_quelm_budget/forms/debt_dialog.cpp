#include "debt_dialog.h"

#include "number_field.h"

DebtDialog::DebtDialog(QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
    numberField(amountLineEdit, amountLabel, NumberKind::Money);
    numberField(APRLineEdit, APRLabel, NumberKind::APR);
    numberField(numberOfMonthsLineEdit, numberOfMonthsLabel, NumberKind::Months);
}
