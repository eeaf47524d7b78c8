#include "edited_income_dialog.h"

#include "number_field.h"

EditedIncomeDialog::EditedIncomeDialog(QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
    moneyField(amountLineEdit, amountLabel);
    taxField(taxLineEdt, taxLabel);
}
