#include "savings_dialog.h"

SavingsDialog::SavingsDialog(QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
}
