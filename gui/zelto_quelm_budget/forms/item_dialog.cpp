#include "item_dialog.h"

ItemDialog::ItemDialog(QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
}
