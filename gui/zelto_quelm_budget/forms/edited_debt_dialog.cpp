#include "edited_debt_dialog.h"

#include "number_field.h"

EditedDebtDialog::EditedDebtDialog(QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
    moneyField(amountLineEdit, amountLabel);
    aprField(APRLineEdit, APRLabel);
    monthsField(numberOfMonthsLineEdit, numberOfMonthsLabel);
}
