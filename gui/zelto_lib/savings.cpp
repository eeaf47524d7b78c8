/*
 * Builds savings accounts on the Asset base, which holds the balance in a double or a long form
 * along with the rate, and gives access to the account's own fields, including an optional opened
 * date.
 */
#include "savings.h"

#include <utility>

// Passes true to Asset, so every account is made with a rate; the ID code starts at 0 and no
// opened date is set.
Savings::Savings(std::string name, double amount, float APR, SavingsNature nature, Date date,
                 std::string description)
    : Asset(amount, true, APR), itsName(std::move(name)), itsNature(nature), itsIDCode(0),
      itsDescription(std::move(description)), itsDate(date)
{
}

// The whole-number form: the balance goes to Asset as a long, and otherwise it matches the double
// constructor.
Savings::Savings(std::string name, long lAmount, float APR, SavingsNature nature, Date date,
                 std::string description)
    : Asset(lAmount, true, APR), itsName(std::move(name)), itsNature(nature), itsIDCode(0),
      itsDescription(std::move(description)), itsDate(date)
{
}

const std::string& Savings::getName() const { return itsName; }
void Savings::setName(std::string name) { itsName = std::move(name); }
SavingsNature Savings::getNature() const { return itsNature; }
void Savings::setNature(SavingsNature nature) { itsNature = nature; }
const std::string& Savings::getDescription() const { return itsDescription; }
void Savings::setDescription(std::string description) { itsDescription = std::move(description); }
int Savings::getIDCode() const { return itsIDCode; }
void Savings::setIDCode(int IDCode) { itsIDCode = IDCode; }
Date Savings::getDate() const { return itsDate; }
void Savings::setDate(Date date) { itsDate = date; }
const std::optional<Date>& Savings::getOpened() const { return itsOpened; }
// Takes the optional by value and moves it in; an empty optional clears the opened date.
void Savings::setOpened(std::optional<Date> opened) { itsOpened = std::move(opened); }
