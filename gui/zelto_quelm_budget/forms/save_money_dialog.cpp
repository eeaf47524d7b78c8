#include "save_money_dialog.h"

SaveMoneyDialog::SaveMoneyDialog(QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
}
