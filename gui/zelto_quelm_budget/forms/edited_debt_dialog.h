#ifndef EDITED_DEBT_DIALOG_H
#define EDITED_DEBT_DIALOG_H

#include <QDialog>

#include "ui_debt_dialog.h"

// Edits a debt through the add dialog's form.
class EditedDebtDialog : public QDialog, public Ui::debtDialog
{
    Q_OBJECT

public:
    explicit EditedDebtDialog(QWidget* parent = nullptr);
};

#endif // EDITED_DEBT_DIALOG_H
