#ifndef EDITED_SAVINGS_DIALOG_H
#define EDITED_SAVINGS_DIALOG_H

#include <QDialog>

#include "ui_savings_dialog.h"

// Edits a savings account through the add dialog's form.
class EditedSavingsDialog : public QDialog, public Ui::savingsDialog
{
    Q_OBJECT

public:
    explicit EditedSavingsDialog(QWidget* parent = nullptr);
};

#endif // EDITED_SAVINGS_DIALOG_H
