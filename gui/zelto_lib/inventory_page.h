/*
 * Declares the exported item-list functions with C linkage. Each one changes the list passed by
 * reference in place. Their parameters are C++ types, so only C++ callers can use them.
 */
#ifndef ZELTO_INVENTORY_PAGE_H
#define ZELTO_INVENTORY_PAGE_H

#include "inventory.h"
#include "zelto_export.h"

#include <string>

// Operations on the item list (ID codes as on the budget lists).
extern "C" {

ZELTO_EXPORT void addItem(std::string name, double price, int number, std::string itemID,
                          ItemList& iList);
ZELTO_EXPORT void editItem(std::string name, double price, int number, std::string itemID,
                           ItemList& iList, int IDCode);
ZELTO_EXPORT void deleteItem(ItemList& iList, int IDCode);
// Unlike editItem, this takes IDCode before the list.
ZELTO_EXPORT void addItemAgain(std::string name, double price, int number, std::string itemID,
                               int IDCode, ItemList& iList);

}

#endif
