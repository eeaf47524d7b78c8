#include "edited_debt_dialog.h"

#include "number_field.h"

EditedDebtDialog::EditedDebtDialog(QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
    acceptDecimal(amountLineEdit);
    acceptDecimal(APRLineEdit);
    acceptCount(numberOfMonthsLineEdit);
}
