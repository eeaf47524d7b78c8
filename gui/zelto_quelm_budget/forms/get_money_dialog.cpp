#include "get_money_dialog.h"

GetMoneyDialog::GetMoneyDialog(QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
}
