#include "edited_savings_dialog.h"

EditedSavingsDialog::EditedSavingsDialog(QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
}
