#ifndef INCOME_STATEMENT_DIALOG_H
#define INCOME_STATEMENT_DIALOG_H

#include <QDialog>

#include "ui_income_statement_dialog.h"

// The month's income statement as plain text; the main window wires Close.
class IncomeStatementDialog : public QDialog, public Ui::incomeStatementDialog
{
    Q_OBJECT

public:
    explicit IncomeStatementDialog(QWidget* parent = nullptr);
};

#endif // INCOME_STATEMENT_DIALOG_H
