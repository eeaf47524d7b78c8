#include "savings_dock.h"

#include <QResizeEvent>

#include "page_layout.h"

SavingsDock::SavingsDock(QWidget* parent)
    : QDockWidget(parent)
{
    setupUi(this);
    PageLayout::setDockButtonImages(*this);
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

    const int dx = width() - originalWidth;
    const int dy = height() - originalHeight;

    PageLayout::placeDockControls(*this, dx, dy);
    pushButton->setGeometry(650 + dx, 170, 75, 23);
    balanceBox->setGeometry(610 + dx, 350 + dy / 2, 201, 71);
    savingsTable->setGeometry(10, 40, 581 + dx, 311 + dy);
    descriptionBox->setGeometry(10, 380 + dy, 571 + dx, 201);
    textBrowser->setGeometry(40, 40, 491 + dx, 131);
    PageLayout::spreadColumns(savingsTable, dx, {savingsNameColumnWidth, savingsNatureColumnWidth,
                                                 savingsAPRColumnWidth, savingsAmountColumnWidth});
}
