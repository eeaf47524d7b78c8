#include "expenses_dialog.h"

ExpensesDialog::ExpensesDialog(QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
}
