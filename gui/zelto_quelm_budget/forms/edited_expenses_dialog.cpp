#include "edited_expenses_dialog.h"

#include "number_field.h"

EditedExpensesDialog::EditedExpensesDialog(QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
    moneyField(amountLineEdit, amountLabel);
    penaltyField(penaltyLineEdit, penaltyLabel);
}
