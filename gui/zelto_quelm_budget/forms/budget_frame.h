#ifndef BUDGET_FRAME_H
#define BUDGET_FRAME_H

#include <QFrame>

#include "ui_budget_frame.h"

class QResizeEvent;

// One month of the budget: the income, debt and expense tables of the month
// with their add buttons and "Save Money". Laid out by hand, no layouts.
//
// A document can hold thousands of months, most never looked at, so a page
// may put off building its form (tables, labels, buttons) until it is first
// shown or asked for (buildForm). Until then its form members are null. The
// page of the current tab has always been shown, so every road through the
// page shown finds its form built.
class BudgetFrame : public QFrame, public Ui::BudgetFrame
{
    Q_OBJECT

public:
    enum class FormBuild { Now, WhenShown };

    explicit BudgetFrame(QWidget* parent = nullptr, FormBuild build = FormBuild::Now);
    ~BudgetFrame() override;

    // Builds the form unless it is built already.
    void buildForm();
    bool isFormBuilt() const;

    void setVisible(bool visible) override;

    // Month (1 to 12) and four-digit year of the page, written by whoever
    // inserts the page into the month tabs.
    int getMonth() const;
    int getYear() const;
    void setMonth(int month);
    void setYear(int year);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The tables' columns shared out again: at a resize, and once after
    // their cells change (a longer date or name in a larger font).
    void spreadTables();
    void spreadTablesSoon();
    bool spreadPending = false;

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
    bool formBuilt = false;
};

#endif // BUDGET_FRAME_H
