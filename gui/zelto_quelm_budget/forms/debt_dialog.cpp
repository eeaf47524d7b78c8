#include "debt_dialog.h"

DebtDialog::DebtDialog(QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
}
