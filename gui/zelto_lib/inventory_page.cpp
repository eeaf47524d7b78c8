/*
 * Implements the item-list operations by handing each one to the shared list helpers appendEntry,
 * editEntry, deleteEntry and reinsertEntry. Each function builds or changes Items values, and
 * lookups are by the IDCode argument.
 */
#include "inventory_page.h"

#include "entry_list.h"

#include <utility>

using namespace zelto_detail;

void addItem(std::string name, double price, int number, std::string itemID, ItemList& iList)
{
    appendEntry(iList, Items(std::move(name), price, number, std::move(itemID)));
}

void editItem(std::string name, double price, int number, std::string itemID, ItemList& iList,
              int IDCode)
{
    // The lambda captures by reference and moves name and itemID out of this call's parameters, so
    // those strings hold their values only the first time it runs.
    editEntry(iList, IDCode, [&](Items& item) {
        item.setName(std::move(name));
        item.setPrice(price);
        item.setNumber(number);
        item.setItemID(std::move(itemID));
    });
}

void deleteItem(ItemList& iList, int IDCode) { deleteEntry(iList, IDCode); }

void addItemAgain(std::string name, double price, int number, std::string itemID, int IDCode,
                  ItemList& iList)
{
    // The item is built fresh with an ID code of 0; the wanted IDCode is passed separately to
    // reinsertEntry.
    reinsertEntry(iList, Items(std::move(name), price, number, std::move(itemID)), IDCode);
}
