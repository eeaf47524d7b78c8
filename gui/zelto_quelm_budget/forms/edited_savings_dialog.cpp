#include "edited_savings_dialog.h"

#include "number_field.h"

EditedSavingsDialog::EditedSavingsDialog(QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
    decimalField(amountLineEdit, amountLabel);
    decimalField(APRLineEdit, APRLabel);
}
