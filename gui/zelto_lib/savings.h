#ifndef ZELTO_SAVINGS_H
#define ZELTO_SAVINGS_H

#include "asset.h"
#include "date.h"
#include "entry_identity.h"
#include "zelto_export.h"

#include <optional>
#include <string>
#include <vector>

enum SavingsNature { STOCK = 0, BANK = 1 };

// A savings account: its balance is the Asset amount; it always carries a rate.
class ZELTO_EXPORT Savings : public Asset, public EntryIdentity
{
public:
    Savings(std::string name, double amount, float APR, SavingsNature nature, Date date,
            std::string description);
    Savings(std::string name, long lAmount, float APR, SavingsNature nature, Date date,
            std::string description);

    const std::string& getName() const;
    void setName(std::string name);
    SavingsNature getNature() const;
    void setNature(SavingsNature nature);
    const std::string& getDescription() const;
    void setDescription(std::string description);
    int getIDCode() const;
    void setIDCode(int IDCode);
    Date getDate() const;
    void setDate(Date date);
    // The day the account came into the budget. The interest worker moves
    // the account's date, never this one; an account read from a budget
    // that did not keep it has none.
    const std::optional<Date>& getOpened() const;
    void setOpened(std::optional<Date> opened);

private:
    std::string itsName;
    SavingsNature itsNature;
    int itsIDCode;
    std::string itsDescription;
    Date itsDate;
    std::optional<Date> itsOpened;
};

typedef std::vector<Savings> SavingsList;

#endif
