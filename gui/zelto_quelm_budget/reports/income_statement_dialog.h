#ifndef INCOME_STATEMENT_DIALOG_H
#define INCOME_STATEMENT_DIALOG_H

#include <QDialog>

#include "ui_income_statement_dialog.h"

class QPagedPaintDevice;

// The month's income statement as plain text; the main window wires Close.
class IncomeStatementDialog : public QDialog, public Ui::incomeStatementDialog
{
    Q_OBJECT

public:
    explicit IncomeStatementDialog(QWidget* parent = nullptr);

    // Shows the statement with each column's texts under one another.
    void showStatement(const QString& statement);
};

// Prints the statement on the printer's pages, one printed line per line of
// the statement, each column's texts under one another whatever the lengths
// of the names; a statement too wide for the paper prints smaller, and names
// still too long at the smallest size are cut short within their columns.
void printIncomeStatement(const QString& statement, QPagedPaintDevice* printer);

#endif // INCOME_STATEMENT_DIALOG_H
