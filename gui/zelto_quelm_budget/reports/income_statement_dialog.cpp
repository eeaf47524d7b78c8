#include "income_statement_dialog.h"

IncomeStatementDialog::IncomeStatementDialog(QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
}
