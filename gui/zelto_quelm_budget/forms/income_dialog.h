#ifndef INCOME_DIALOG_H
#define INCOME_DIALOG_H

#include <QDialog>

#include "ui_income_dialog.h"

// Adds an income; the controller presets, connects and reads the fields.
class IncomeDialog : public QDialog, public Ui::incomeDialog
{
    Q_OBJECT

public:
    explicit IncomeDialog(QWidget* parent = nullptr);
};

#endif // INCOME_DIALOG_H
