#include "document_layout.h"


#include "text_conversion.h"

namespace BudgetDocument {

namespace {

int wholeValue(const std::string& text)
{
    return countFromModelText(text);
}

float rateOf(const std::string& text)
{
    return narrowToFloat(decimalFromModelText(text));
}

struct Amount
{
    bool whole = false;
    long lAmount = 0;
    double amount = 0.0;
};

// The document keeps no amount form. Whole values above 999999 that fit 32
// bits take the whole-number form; every other value keeps its full
// floating value, so a floating amount reads back as it was written.
Amount amountOf(const std::string& text)
{
    Amount amount;
    const long double extended = extendedDecimalFromModelText(text);
    if (takesWholeForm(extended)) {
        amount.whole = true;
        amount.lAmount = static_cast<long>(extended);
    } else {
        amount.amount = decimalFromModelText(text);
    }
    return amount;
}

// Names that match no enumerator read as the enumeration's catch-all.
Nature natureOf(const std::string& text)
{
    static const char* const natures[] = {"SALARY", "DIVIDEND", "STOCK_SALE", "IOU", "DIP", "OTHER"};
    for (int i = 0; i < 6; ++i) {
        if (text == natures[i])
            return static_cast<Nature>(i);
    }
    return OTHER;
}

PriorityLevel priorityOf(const std::string& text)
{
    static const char* const levels[] = {"HIGH", "MEDIUM", "LOW", "NONE"};
    for (int i = 0; i < 4; ++i) {
        if (text == levels[i])
            return static_cast<PriorityLevel>(i);
    }
    return NONE;
}

SavingsNature savingsNatureOf(const std::string& text)
{
    return text == "STOCK" ? STOCK : BANK;
}

// The instalment divides by the months: fewer than one reads as a year.
int debtMonths(int months)
{
    return months < 1 ? 12 : months;
}

// Texts are handed on, never copied: a long one is held once.
std::string take(Values& values, Slot slot)
{
    return std::move(values[slot]);
}

} // namespace

Date dateOf(Values& values)
{
    return Date(wholeValue(values[Slot::Year]), wholeValue(values[Slot::Month]), wholeValue(values[Slot::Day]),
                wholeValue(values[Slot::Hour]), wholeValue(values[Slot::Minute]), wholeValue(values[Slot::Second]));
}

void Kind<Income>::add(Values& v, IncomeList& list)
{
    const Amount amount = amountOf(v[Slot::Amount]);
    const Date received = dateOf(v);
    const Nature nature = natureOf(v[Slot::Nature]);
    const float tax = rateOf(v[Slot::Tax]);
    const int tabIndex = wholeValue(v[Slot::TabIndex]);
    if (amount.whole)
        addLIncome(take(v, Slot::Name), amount.lAmount, false, 0.0f, received, nature, tax,
                   take(v, Slot::AdditionalInfo), tabIndex, list);
    else
        addIncome(take(v, Slot::Name), amount.amount, false, 0.0f, received, nature, tax,
                  take(v, Slot::AdditionalInfo), tabIndex, list);
}

void Kind<Debt>::add(Values& v, DebtList& list)
{
    const Amount amount = amountOf(v[Slot::Amount]);
    const Date due = dateOf(v);
    const PriorityLevel pLevel = priorityOf(v[Slot::PriorityLevel]);
    const float APR = rateOf(v[Slot::APR]);
    const int months = debtMonths(wholeValue(v[Slot::NumberOfMonths]));
    const int tabIndex = wholeValue(v[Slot::TabIndex]);
    if (amount.whole)
        addLDebt(take(v, Slot::Name), amount.lAmount, true, APR, pLevel, due, take(v, Slot::AdditionalInfo), months,
                 tabIndex, list);
    else
        addDebt(take(v, Slot::Name), amount.amount, true, APR, pLevel, due, take(v, Slot::AdditionalInfo), months,
                tabIndex, list);
}

void Kind<Expense>::add(Values& v, ExpenseList& list)
{
    const Amount amount = amountOf(v[Slot::Amount]);
    const Date due = dateOf(v);
    const PriorityLevel pLevel = priorityOf(v[Slot::PriorityLevel]);
    const double penalty = decimalFromModelText(v[Slot::Penalty]);
    const int tabIndex = wholeValue(v[Slot::TabIndex]);
    if (amount.whole)
        addLExpense(take(v, Slot::Name), amount.lAmount, pLevel, penalty, due, take(v, Slot::AdditionalInfo), tabIndex,
                    list);
    else
        addExpense(take(v, Slot::Name), amount.amount, pLevel, penalty, due, take(v, Slot::AdditionalInfo), tabIndex,
                   list);
}

void Kind<Savings>::add(Values& v, SavingsList& list)
{
    const Amount amount = amountOf(v[Slot::Amount]);
    const SavingsNature nature = savingsNatureOf(v[Slot::Nature]);
    const float APR = rateOf(v[Slot::APR]);
    const Date opened = dateOf(v);
    if (amount.whole)
        addLSavings(take(v, Slot::Name), amount.lAmount, APR, nature, opened, take(v, Slot::Description), list);
    else
        addSavings(take(v, Slot::Name), amount.amount, APR, nature, opened, take(v, Slot::Description), list);
}

void Kind<Items>::add(Values& v, ItemList& list)
{
    const int number = wholeValue(v[Slot::Number]);
    const double price = decimalFromModelText(v[Slot::Price]);
    addItem(take(v, Slot::Name), price, number, take(v, Slot::ItemID), list);
}

void Kind<Reminder>::add(Values& v, ReminderList& list)
{
    addReminder(dateOf(v), take(v, Slot::Subject), take(v, Slot::Message), HIGH, list);
}

} // namespace BudgetDocument
