#include "budget_dock.h"

#include <QResizeEvent>

#include "page_layout.h"

BudgetDock::BudgetDock(QWidget* parent)
    : QDockWidget(parent)
{
    setupUi(this);
    PageLayout::setDockButtonImages(*this);
    // The scroll area only frames the page: Tab goes to what is in it.
    scrollArea->setFocusPolicy(Qt::NoFocus);

    // The reference is deliberately one narrower and one taller than the
    // form, so the first layout at form size moves everything by (1, -1).
    originalWidth = width() - 1;
    originalHeight = height() + 1;
}

BudgetDock::~BudgetDock() = default;

void BudgetDock::resizeEvent(QResizeEvent* event)
{
    // The form's layout gives the scroll area, and through it the month
    // page, the room the dock gains.
    QDockWidget::resizeEvent(event);
}
