#ifndef GET_MONEY_DIALOG_H
#define GET_MONEY_DIALOG_H

#include <QDialog>

#include "ui_get_money_dialog.h"

// Moves money out of the savings account selected on the Savings page.
class GetMoneyDialog : public QDialog, public Ui::getMoneyDialog
{
    Q_OBJECT

public:
    explicit GetMoneyDialog(QWidget* parent = nullptr);
};

#endif // GET_MONEY_DIALOG_H
