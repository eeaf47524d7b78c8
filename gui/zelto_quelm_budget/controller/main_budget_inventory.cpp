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
#include "text_conversion.h"

// The inventory page: the undo and redo bodies of its commands and editing
// an item. itList is the GUI thread's alone.

// ---- Undo and redo bodies ----

void MainBudget::reAddItem(Items* e)
{
    addItem(e->getName(), e->getPrice(), e->getNumber(), e->getItemID(), itList);
    recordPageStackView(InventoryPage);
    closeDialog(itDialog);
    populateInventoryTable(itList);
    IDForItemOnStack = static_cast<int>(itList.size());
}

void MainBudget::undoAddItem()
{
    const int code = lastCode(itList);
    if (holdsCode(itList, code))
        deleteItem(itList, code);
    recordPageStackView(InventoryPage);
    populateInventoryTable(itList);
    IDForItemOnStack = static_cast<int>(itList.size());
}

void MainBudget::reDeleteItem(Items* e)
{
    if (holdsCode(itList, e->getIDCode()))
        deleteItem(itList, e->getIDCode());
    recordPageStackView(InventoryPage);
    populateInventoryTable(itList);
}

void MainBudget::undoDeleteItem(Items* e)
{
    addItemAgain(e->getName(), e->getPrice(), e->getNumber(), e->getItemID(),
                 insertionCode(itList, e->getIDCode()), itList);
    recordPageStackView(InventoryPage);
    populateInventoryTable(itList);
    IDForItemOnStack = static_cast<int>(itList.size());
}

// ---- Editing ----

void MainBudget::editSelectedInventoryItem()
{
    QTableWidget* table = id->inventoryTable;
    if (!aimedAt(table, "items"))
        return;
    const std::optional<Items> item = entryAtRow(itList, table->currentRow());
    if (!item)
        return;

    ItemDialog* dialog = replaceDialog(eitDialog, this);
    fillText(dialog->nameLineEdit, item->getName());
    fillText(dialog->IDCodeLineEdit, item->getItemID());
    dialog->amountLineEdit->setText(QString::number(item->getNumber()));
    dialog->priceLineEdit->setText(roundTripText(item->getPrice()));
    showModal(dialog);
    IDCode = item->getIDCode();
    connect(dialog->okButton, &QPushButton::clicked, this,
            &MainBudget::insertEditedItemDialogValues);
    connect(dialog->cancelButton, &QPushButton::clicked, this,
            &MainBudget::closeEditedItemDialog);
}

void MainBudget::insertEditedItemDialogValues()
{
    ItemDialog* dialog = eitDialog;
    if (!dialog)
        return;

    pageStackEpoch(InventoryPage);
    if (const std::optional<Items> stored = firstWithCode(itList, IDCode)) {
        const QString priceText = dialog->priceLineEdit->text();
        const double price = priceText == roundTripText(stored->getPrice())
                                 ? stored->getPrice()
                                 : parseDecimal(priceText);
        editItem(editedText(dialog->nameLineEdit->text(), stored->getName(), stored->getName()),
                 price, parseCount(dialog->amountLineEdit->text()),
                 editedText(dialog->IDCodeLineEdit->text(), stored->getItemID(),
                            stored->getItemID()),
                 itList, IDCode);
    }
    recordPageStackView(InventoryPage);

    closeDialog(dialog);
    populateInventoryTable(itList);
}

void MainBudget::closeEditedItemDialog()
{
    closeDialog(eitDialog);
}
