#ifndef SAVINGS_DOCK_H
#define SAVINGS_DOCK_H

#include <QDockWidget>

#include "ui_savings_dock.h"

class QResizeEvent;

// The Savings page: the savings table, the description, the balance and Get Money.
class SavingsDock : public QDockWidget, public Ui::SavingsDock
{
    Q_OBJECT

public:
    explicit SavingsDock(QWidget* parent = nullptr);
    ~SavingsDock() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int originalWidth;
    int originalHeight;
    int savingsNameColumnWidth;
    int savingsNatureColumnWidth;
    int savingsAPRColumnWidth;
    int savingsAmountColumnWidth;
};

#endif // SAVINGS_DOCK_H
