/*
 * Declares the Inventory page's dock, which records its width when built and a base width for each
 * item-table column, so that every resize spreads the width change over those columns.
 */
#ifndef INVENTORY_DOCK_H
#define INVENTORY_DOCK_H

#include <QDockWidget>

#include "ui_inventory_dock.h"

class QResizeEvent;

// The Inventory page: the item table.
class InventoryDock : public QDockWidget, public Ui::InventoryDock
{
    Q_OBJECT

public:
    explicit InventoryDock(QWidget* parent = nullptr);
    ~InventoryDock() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Width at construction less one: resizeEvent measures the change from it.
    int originalWidth;
    int originalHeight;
    int inventoryIDCodeColumnWidth;
    int inventoryNameColumnWidth;
    int inventoryNumberOfItemsColumnWidth;
    int inventoryPriceColumnWidth;
};

#endif // INVENTORY_DOCK_H
