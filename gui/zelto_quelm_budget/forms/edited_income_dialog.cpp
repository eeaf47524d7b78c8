#include "edited_income_dialog.h"

EditedIncomeDialog::EditedIncomeDialog(QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
}
