#include "edited_savings_dialog.h"

#include "number_field.h"

EditedSavingsDialog::EditedSavingsDialog(QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
    numberField(amountLineEdit, amountLabel, NumberKind::Money);
    numberField(APRLineEdit, APRLabel, NumberKind::APR);
}
