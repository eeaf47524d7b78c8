#include "edited_debt_dialog.h"

EditedDebtDialog::EditedDebtDialog(QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
}
