#ifndef EDITED_EXPENSES_DIALOG_H
#define EDITED_EXPENSES_DIALOG_H

#include <QDialog>

#include "ui_expenses_dialog.h"

// Edits an expense through the add dialog's form.
class EditedExpensesDialog : public QDialog, public Ui::expensesDialog
{
    Q_OBJECT

public:
    explicit EditedExpensesDialog(QWidget* parent = nullptr);
};

#endif // EDITED_EXPENSES_DIALOG_H
