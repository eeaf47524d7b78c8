#ifndef BUDGET_FRAME_H
#define BUDGET_FRAME_H

#include <QFrame>

#include "ui_budget_frame.h"

class QResizeEvent;

// One month of the budget: the income, debt and expense tables of the month
// with their add buttons and "Save Money". Laid out by hand, no layouts.
class BudgetFrame : public QFrame, public Ui::BudgetFrame
{
    Q_OBJECT

public:
    explicit BudgetFrame(QWidget* parent = nullptr);
    ~BudgetFrame() override;

    // Month (1 to 12) and four-digit year of the page, written by whoever
    // inserts the page into the month tabs.
    int getMonth() const;
    int getYear() const;
    void setMonth(int month);
    void setYear(int year);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int originalWidth;
    int originalHeight;
    int incomeDateColumnWidth;
    int incomeNameColumnWidth;
    int incomeNatureColumnWidth;
    int incomeAmountColumnWidth;
    int incomeTaxColumnWidth;
    int incomeNetAmountColumnWidth;
    int incomeIDCodeColumnWidth;
    int debtDateColumnWidth;
    int debtNameColumnWidth;
    int debtPriorityLevelColumnWidth;
    int debtAmountColumnWidth;
    int debtAPRColumnWidth;
    int debtNetAmountColumnWidth;
    int debtIDCodeColumnWidth;
    int expensesDateColumnWidth;
    int expensesNameColumnWidth;
    int expensesPriorityLevelColumnWidth;
    int expensesAmountColumnWidth;
    int expensesAPRColumnWidth; // column 4 holds the penalty
    int expensesNetAmountColumnWidth;
    int expensesIDCodeColumnWidth;

    int itsMonth = 0;
    int itsYear = 0;
};

#endif // BUDGET_FRAME_H
