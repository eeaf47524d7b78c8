#include "expenses_dialog.h"

#include "number_field.h"

ExpensesDialog::ExpensesDialog(QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
    moneyField(amountLineEdit, amountLabel);
    penaltyField(penaltyLineEdit, penaltyLabel);
}
