#include "budget_dock.h"

#include <QResizeEvent>

BudgetDock::BudgetDock(QWidget* parent)
    : QDockWidget(parent)
{
    setupUi(this);

    // The reference is deliberately one narrower and one taller than the
    // form, so the first layout at form size moves everything by (1, -1).
    originalWidth = width() - 1;
    originalHeight = height() + 1;
}

BudgetDock::~BudgetDock() = default;

void BudgetDock::resizeEvent(QResizeEvent* event)
{
    QDockWidget::resizeEvent(event);

    const int dx = width() - originalWidth;
    const int dy = height() - originalHeight;

    progressBar->setGeometry(640 + dx, 10, 118, 23);
    addButton->setGeometry(650 + dx, 50, 75, 23);
    editButton->setGeometry(650 + dx, 90, 75, 23);
    deleteButton->setGeometry(650 + dx, 130, 75, 23);
    calendar->setGeometry(600 + dx, 440 + dy, 221, 151);
    // Growing the scroll area reaches the month tab widget it holds and,
    // through it, the current month page.
    scrollArea->setGeometry(0, 0, 600 + dx, 600 + dy);
    totalsBox->setGeometry(610 + dx, 170 + dy / 2, 201, 171);
    balanceBox->setGeometry(610 + dx, 350 + dy / 2, 201, 71);
}
