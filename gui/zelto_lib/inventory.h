#ifndef ZELTO_INVENTORY_H
#define ZELTO_INVENTORY_H

#include "entry_identity.h"
#include "zelto_export.h"

#include <string>
#include <utility>
#include <vector>

// Items is defined whole here so that each side compiles the members it
// uses; the library still carries (and exports) its own copies of the
// constructor, the setters and getIDCode.
#ifdef ZELTO_LIB_BUILDING
#define ZELTO_ITEMS_EXPORT __attribute__((visibility("default"), used))
#else
#define ZELTO_ITEMS_EXPORT
#endif

class ZELTO_EXPORT Items : public EntryIdentity
{
public:
    ZELTO_ITEMS_EXPORT Items(std::string name, double price, int number, std::string itemID)
        : itsName(std::move(name)), itsPrice(price), itsNumber(number),
          itsItemID(std::move(itemID)), itsIDCode(0)
    {
    }

    const std::string& getName() const { return itsName; }
    ZELTO_ITEMS_EXPORT void setName(std::string name) { itsName = std::move(name); }
    double getPrice() const { return itsPrice; }
    ZELTO_ITEMS_EXPORT void setPrice(double price) { itsPrice = price; }
    int getNumber() const { return itsNumber; }
    ZELTO_ITEMS_EXPORT void setNumber(int number) { itsNumber = number; }
    // The user's own reference text; unrelated to the ID code.
    const std::string& getItemID() const { return itsItemID; }
    ZELTO_ITEMS_EXPORT void setItemID(std::string itemID) { itsItemID = std::move(itemID); }
    ZELTO_ITEMS_EXPORT int getIDCode() const { return itsIDCode; }
    ZELTO_ITEMS_EXPORT void setIDCode(int IDCode) { itsIDCode = IDCode; }

private:
    std::string itsName;
    double itsPrice;
    int itsNumber;
    std::string itsItemID;
    int itsIDCode;
};

#undef ZELTO_ITEMS_EXPORT

typedef std::vector<Items> ItemList;

#endif
