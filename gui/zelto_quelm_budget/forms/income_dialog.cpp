#include "income_dialog.h"

IncomeDialog::IncomeDialog(QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
}
