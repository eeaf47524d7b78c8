#include "expenses_dialog.h"

#include "number_field.h"

ExpensesDialog::ExpensesDialog(QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
    numberField(amountLineEdit, amountLabel, NumberKind::Money);
    numberField(penaltyLineEdit, penaltyLabel, NumberKind::Penalty);
}
