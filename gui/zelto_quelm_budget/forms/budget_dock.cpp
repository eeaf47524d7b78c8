#include "budget_dock.h"

#include <QResizeEvent>

#include "page_layout.h"

BudgetDock::BudgetDock(QWidget* parent)
    : QDockWidget(parent)
{
    setupUi(this);
    PageLayout::setDockButtonImages(*this);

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

    // Growing the scroll area reaches the month tab widget it holds and,
    // through it, the current month page.
    PageLayout::placeDockControls(*this, dx, dy);
    totalsBox->setGeometry(610 + dx, 170 + dy / 2, 201, 171);
    balanceBox->setGeometry(610 + dx, 350 + dy / 2, 201, 71);
}
