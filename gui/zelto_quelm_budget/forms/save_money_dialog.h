#ifndef SAVE_MONEY_DIALOG_H
#define SAVE_MONEY_DIALOG_H

#include <QDialog>

#include "ui_save_money_dialog.h"

// Moves money from the budget into a savings account chosen by position.
class SaveMoneyDialog : public QDialog, public Ui::saveMoneyDialog
{
    Q_OBJECT

public:
    explicit SaveMoneyDialog(QWidget* parent = nullptr);
};

#endif // SAVE_MONEY_DIALOG_H
