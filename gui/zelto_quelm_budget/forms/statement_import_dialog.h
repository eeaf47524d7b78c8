#ifndef STATEMENT_IMPORT_DIALOG_H
#define STATEMENT_IMPORT_DIALOG_H

#include <QDialog>

#include "ui_statement_import_dialog.h"

class QAbstractItemModel;

// The preview of a bank statement before it is imported: every row as
// read and the entry it becomes, ticked to go in or not and why, the rows
// that could not be read, and how the file is read. Nothing in the budget
// changes here; the controller imports the ticked rows on Import.
class StatementImportDialog : public QDialog, public Ui::statementImportDialog
{
    Q_OBJECT

public:
    enum DateOrderChoice { DayMonthYear, MonthDayYear, YearMonthDay };
    // The columns of a CSV file the person may say by hand, when the
    // reading took the wrong ones.
    enum ColumnRole {
        DateColumn,
        AmountColumn,
        DebitColumn,
        CreditColumn,
        PayeeColumn,
        IdColumn,
        MarkColumn,
        ColumnRoles
    };

    explicit StatementImportDialog(QWidget* parent = nullptr);

    void setRows(QAbstractItemModel* rows);
    void setFaults(const QStringList& faults);   // "Line 7: why"
    // CSV and QIF files have choices; OFX and CAMT.053 say it all.
    void showReadingChoices(bool dateAndDecimal, bool csv);
    // What reads two ways is asked, never guessed: its choice starts empty
    // and Import waits for it.
    void askDateOrder(bool ask);
    void askDecimalSeparator(bool ask);
    void setImportable(int ticked);
    // Beside the card option: nothing in the file says which way its
    // amounts run, and most are above zero.
    void noteMostAboveZero(bool note);
    // The file's columns by their headings, and the one each role reads
    // (-1: none).
    void setColumns(const QStringList& headings, const QList<int>& chosen);
    int chosenColumn(ColumnRole role) const;

    int dateOrder() const { return dateOrderComboBox->currentIndex(); }
    bool decimalComma() const { return decimalComboBox->currentIndex() == 1; }
    QList<int> selectedRows() const;
    // What the picked rows become (-1: none of that kind picked, or they
    // differ): the boxes never show a choice the rows do not have.
    void showChoices(int nature, int priority);

    // The size the preview opens at on a screen of that free room: wide
    // enough for its columns and tall enough for a screenful of rows, never
    // smaller than its own.
    QSize openingSize(const QRect& available);
    static constexpr int rowsWanted = 20;

signals:
    // The person changed how the file is read: it is read again.
    void readingChanged();
    void natureChosen(const QList<int>& rows, int nature);
    void priorityChosen(const QList<int>& rows, int priority);
    // The person picked other rows.
    void rowsPicked(const QList<int>& rows);

protected:
    void showEvent(QShowEvent* event) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showQuestion();
    QComboBox* columnBox(ColumnRole role) const;
    QLabel* columnLabel(ColumnRole role) const;
    int itsTicked = 0;
    bool itsSized = false;
};

#endif
