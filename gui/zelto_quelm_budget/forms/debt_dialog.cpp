#include "debt_dialog.h"

#include "number_field.h"

DebtDialog::DebtDialog(QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
    acceptDecimal(amountLineEdit);
    acceptDecimal(APRLineEdit);
    acceptCount(numberOfMonthsLineEdit);
}
