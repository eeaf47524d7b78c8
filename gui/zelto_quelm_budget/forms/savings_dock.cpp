#include "savings_dock.h"

#include <QResizeEvent>

#include "page_layout.h"

SavingsDock::SavingsDock(QWidget* parent)
    : QDockWidget(parent)
{
    setupUi(this);
    PageLayout::setDockButtonImages(*this);
    // The scroll area only frames the page: Tab goes to what is in it.
    scrollArea->setFocusPolicy(Qt::NoFocus);
    // Column widths of the form (a .ui cannot carry per-column widths).
    PageLayout::setColumnWidths(savingsTable, {278, 100, 100, 100});

    originalWidth = width() - 1;
    originalHeight = height() + 1;

    // "Nature" is narrower than the form shows it; the first resize
    // brings it down to its base.
    savingsNameColumnWidth = savingsTable->columnWidth(0);
    savingsNatureColumnWidth = 60;
    savingsAPRColumnWidth = savingsTable->columnWidth(2);
    savingsAmountColumnWidth = savingsTable->columnWidth(3);
}

SavingsDock::~SavingsDock() = default;

void SavingsDock::resizeEvent(QResizeEvent* event)
{
    QDockWidget::resizeEvent(event);

    // The form's layout places the widgets; the columns share the width.
    const int dx = width() - originalWidth;
    PageLayout::spreadColumns(savingsTable, dx, {savingsNameColumnWidth, savingsNatureColumnWidth,
                                                 savingsAPRColumnWidth, savingsAmountColumnWidth});
}
