#ifndef SAVINGS_DIALOG_H
#define SAVINGS_DIALOG_H

#include <QDialog>

#include "ui_savings_dialog.h"

// Adds a savings account; the controller presets, connects and reads the fields.
class SavingsDialog : public QDialog, public Ui::savingsDialog
{
    Q_OBJECT

public:
    explicit SavingsDialog(QWidget* parent = nullptr);
};

#endif // SAVINGS_DIALOG_H
