#include "item_dialog.h"

#include "number_field.h"

ItemDialog::ItemDialog(QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
    numberField(priceLineEdit, priceLabel, NumberKind::Price);
    numberField(amountLineEdit, amountLabel, NumberKind::ItemCount);
}
