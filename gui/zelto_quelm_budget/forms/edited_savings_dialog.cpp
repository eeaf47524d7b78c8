#include "edited_savings_dialog.h"

#include "number_field.h"

EditedSavingsDialog::EditedSavingsDialog(QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
    moneyField(amountLineEdit, amountLabel);
    aprField(APRLineEdit, APRLabel);
}
