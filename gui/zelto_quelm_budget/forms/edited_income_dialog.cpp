#include "edited_income_dialog.h"

#include "number_field.h"

EditedIncomeDialog::EditedIncomeDialog(QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
    acceptDecimal(amountLineEdit);
    acceptDecimal(taxLineEdt);
}
