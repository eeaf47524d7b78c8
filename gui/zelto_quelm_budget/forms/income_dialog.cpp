#include "income_dialog.h"

#include "number_field.h"

IncomeDialog::IncomeDialog(QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
    decimalField(amountLineEdit, amountLabel);
    decimalField(taxLineEdt, taxLabel);
}
