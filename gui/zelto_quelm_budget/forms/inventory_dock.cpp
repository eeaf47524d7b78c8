#include "inventory_dock.h"

#include <QResizeEvent>

InventoryDock::InventoryDock(QWidget* parent)
    : QDockWidget(parent)
{
    setupUi(this);
    // Column widths of the form (a .ui cannot carry per-column widths).
    inventoryTable->setColumnWidth(0, 120);
    inventoryTable->setColumnWidth(1, 218);
    inventoryTable->setColumnWidth(2, 120);
    inventoryTable->setColumnWidth(3, 120);

    originalWidth = width() - 1;
    originalHeight = height() + 1;

    // "No. Items" and "Price" are narrower than the form shows them; the
    // first resize brings them down to their base.
    inventoryIDCodeColumnWidth = inventoryTable->columnWidth(0);
    inventoryNameColumnWidth = inventoryTable->columnWidth(1);
    inventoryNumberOfItemsColumnWidth = 101;
    inventoryPriceColumnWidth = 101;
}

InventoryDock::~InventoryDock() = default;

void InventoryDock::resizeEvent(QResizeEvent* event)
{
    QDockWidget::resizeEvent(event);

    const int dx = width() - originalWidth;
    const int dy = height() - originalHeight;

    progressBar->setGeometry(640 + dx, 10, 118, 23);
    addButton->setGeometry(650 + dx, 50, 75, 23);
    editButton->setGeometry(650 + dx, 90, 75, 23);
    deleteButton->setGeometry(650 + dx, 130, 75, 23);
    calendar->setGeometry(600 + dx, 440 + dy, 221, 151);
    scrollArea->setGeometry(0, 0, 600 + dx, 600 + dy);
    inventoryTable->setGeometry(10, 40, 581 + dx, 541 + dy);

    const int step = dx / 4;
    inventoryTable->setColumnWidth(0, step + inventoryIDCodeColumnWidth);
    inventoryTable->setColumnWidth(1, step + inventoryNameColumnWidth);
    inventoryTable->setColumnWidth(2, step + inventoryNumberOfItemsColumnWidth);
    inventoryTable->setColumnWidth(3, step + inventoryPriceColumnWidth);
}
