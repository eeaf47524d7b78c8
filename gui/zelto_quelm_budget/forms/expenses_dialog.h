#ifndef EXPENSES_DIALOG_H
#define EXPENSES_DIALOG_H

#include <QDialog>

#include "ui_expenses_dialog.h"

// Adds an expense; the controller presets, connects and reads the fields.
class ExpensesDialog : public QDialog, public Ui::expensesDialog
{
    Q_OBJECT

public:
    explicit ExpensesDialog(QWidget* parent = nullptr);
};

#endif // EXPENSES_DIALOG_H
