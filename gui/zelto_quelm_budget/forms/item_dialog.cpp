/*
 * Builds the item form with a required name, a price field and an item-count field.
 */
#include "item_dialog.h"

#include "field_check.h"
#include "number_field.h"

ItemDialog::ItemDialog(QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
    requiredName(nameLineEdit, nameLabel);
    numberField(priceLineEdit, priceLabel, NumberKind::Price);
    numberField(amountLineEdit, amountLabel, NumberKind::ItemCount);
}
