#include "inventory_dock.h"

#include <QResizeEvent>

#include "page_layout.h"

InventoryDock::InventoryDock(QWidget* parent)
    : QDockWidget(parent)
{
    setupUi(this);
    PageLayout::setDockButtonImages(*this);
    // The scroll area only frames the page: Tab goes to what is in it.
    scrollArea->setFocusPolicy(Qt::NoFocus);
    // Column widths of the form (a .ui cannot carry per-column widths).
    PageLayout::setColumnWidths(inventoryTable, {120, 218, 120, 120});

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

    // The form's layout places the widgets; the columns share the width.
    const int dx = width() - originalWidth;
    PageLayout::spreadColumns(inventoryTable, dx,
                              {inventoryIDCodeColumnWidth, inventoryNameColumnWidth,
                               inventoryNumberOfItemsColumnWidth, inventoryPriceColumnWidth});
}
