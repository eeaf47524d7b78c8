#include "edited_expenses_dialog.h"

EditedExpensesDialog::EditedExpensesDialog(QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
}
