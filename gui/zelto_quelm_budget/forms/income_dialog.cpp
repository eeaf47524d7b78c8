#include "income_dialog.h"

#include "number_field.h"

IncomeDialog::IncomeDialog(QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
    moneyField(amountLineEdit, amountLabel);
    taxField(taxLineEdt, taxLabel);
}
