#include "item_dialog.h"

#include "number_field.h"

ItemDialog::ItemDialog(QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
    priceField(priceLineEdit, priceLabel);
    itemCountField(amountLineEdit, amountLabel);
}
