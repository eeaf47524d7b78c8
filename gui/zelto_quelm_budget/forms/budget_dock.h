#ifndef BUDGET_DOCK_H
#define BUDGET_DOCK_H

#include <QDockWidget>

#include "ui_budget_dock.h"

class QResizeEvent;

// The Budget page: the month tabs, the totals and the budget balance.
class BudgetDock : public QDockWidget, public Ui::BudgetDock
{
    Q_OBJECT

public:
    explicit BudgetDock(QWidget* parent = nullptr);
    ~BudgetDock() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int originalWidth;
    int originalHeight;
};

#endif // BUDGET_DOCK_H
