#ifndef DEBT_DIALOG_H
#define DEBT_DIALOG_H

#include <QDialog>

#include "ui_debt_dialog.h"

// Adds a debt; the controller presets, connects and reads the fields.
class DebtDialog : public QDialog, public Ui::debtDialog
{
    Q_OBJECT

public:
    explicit DebtDialog(QWidget* parent = nullptr);
};

#endif // DEBT_DIALOG_H
