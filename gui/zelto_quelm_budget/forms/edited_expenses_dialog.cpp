#include "edited_expenses_dialog.h"

#include "number_field.h"

EditedExpensesDialog::EditedExpensesDialog(QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
    numberField(amountLineEdit, amountLabel, NumberKind::Money);
    numberField(penaltyLineEdit, penaltyLabel, NumberKind::Penalty);
}
