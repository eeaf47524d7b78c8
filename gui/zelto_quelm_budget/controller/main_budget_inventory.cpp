// MainBudget: the undo bodies and the edit dialog of inventory items.
#include "main_budget.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "dialog_protocol.h"
#include "entry_access.h"
#include "entry_fields.h"
#include "inventory_dock.h"
#include "item_dialog.h"
#include "local_format.h"
#include "number_field.h"
#include "text_conversion.h"

// The inventory page: the undo and redo bodies of its commands and editing
// an item. itList is the GUI thread's alone.

// ---- Editing ----

void MainBudget::editSelectedInventoryItem()
{
    QTableWidget* table = id->inventoryTable;
    if (!rowPickedInFocus(table, "items"))
        return;
    const std::optional<Items> item = entryAtRow(itList, table->currentRow());
    if (!item)
        return;

    ItemDialog* dialog = replaceDialog(eitDialog, this);
    fillText(dialog->nameLineEdit, item->getName());
    fillText(dialog->IDCodeLineEdit, item->getItemID());
    fillNumberField(dialog->amountLineEdit, countFieldText(item->getNumber()));
    fillNumberField(dialog->priceLineEdit, roundTripText(item->getPrice()));
    showModal(dialog);
    IDCode = item->getIDCode();
    connectOk(dialog, this, &MainBudget::insertEditedItemDialogValues);
    connect(dialog->cancelButton, &QPushButton::clicked, this,
            &MainBudget::closeEditedItemDialog);
}

void MainBudget::insertEditedItemDialogValues()
{
    ItemDialog* dialog = eitDialog;
    if (!dialog)
        return;

    const std::optional<Items> stored = firstWithCode(itList, IDCode);
    closeDialog(dialog);
    if (!stored) {
        // Gone meanwhile: the page shows the list as it is.
        populateInventoryTable(itList);
        return;
    }
    const double price = dialog->priceLineEdit->text() == roundTripText(stored->getPrice())
                             ? stored->getPrice()
                             : fieldFigure(dialog->priceLineEdit).decimal;
    const Items edited = editedCopy(*stored, [&](ItemList& list, int code) {
        editItem(editedText(dialog->nameLineEdit->text(), stored->getName(), stored->getName()), price,
                 fieldFigure(dialog->amountLineEdit).count,
                 editedText(dialog->IDCodeLineEdit->text(), stored->getItemID(), stored->getItemID()), list, code);
    });
    changeEntry(*stored, edited);
}

void MainBudget::closeEditedItemDialog()
{
    closeDialog(eitDialog);
}
