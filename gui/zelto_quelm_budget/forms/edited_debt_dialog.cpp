#include "edited_debt_dialog.h"

#include "number_field.h"

EditedDebtDialog::EditedDebtDialog(QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
    decimalField(amountLineEdit, amountLabel);
    decimalField(APRLineEdit, APRLabel);
    countField(numberOfMonthsLineEdit, numberOfMonthsLabel);
}
