#ifndef ZELTO_ENTRY_BASICS_H
#define ZELTO_ENTRY_BASICS_H

#include <string>
#include <utility>

// What an income, a debt and an expense each carry beside their money: a
// name, a note, the code the tables show, and the month tab it sits on.
class EntryBasics
{
public:
    const std::string& getName() const { return itsName; }
    void setName(std::string name) { itsName = std::move(name); }
    const std::string& getAdditionalInfo() const { return itsAdditionalInfo; }
    void setAdditionalInfo(std::string additionalInfo) { itsAdditionalInfo = std::move(additionalInfo); }
    int getIDCode() const { return itsIDCode; }
    void setIDCode(int IDCode) { itsIDCode = IDCode; }
    int getTabIndex() const { return itsTabIndex; }
    void setTabIndex(int tabIndex) { itsTabIndex = tabIndex; }

protected:
    EntryBasics(std::string name, std::string additionalInfo, int tabIndex)
        : itsName(std::move(name)), itsAdditionalInfo(std::move(additionalInfo)),
          itsTabIndex(tabIndex)
    {
    }

private:
    std::string itsName;
    std::string itsAdditionalInfo;
    int itsIDCode = 0;
    int itsTabIndex;
};

#endif
