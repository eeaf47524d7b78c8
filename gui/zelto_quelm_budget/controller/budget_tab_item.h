/*
 * Plain value class: the constructor sets every field, no value is checked, and only the tab index
 * has a setter.
 */
#ifndef BUDGET_TAB_ITEM_H
#define BUDGET_TAB_ITEM_H

#include <string>

// One month tab: its title, month, year and position.
class BudgetTabItem
{
public:
    BudgetTabItem(std::string tabTitle, int month, int year, int tabIndex);

    // Returns the title by value, a fresh copy on each call.
    std::string getTabTitle() const { return itsTabTitle; }
    int getMonth() const { return itsMonth; }
    int getYear() const { return itsYear; }
    int getTabIndex() const { return itsTabIndex; }
    void setTabIndex(int tabIndex) { itsTabIndex = tabIndex; }

private:
    std::string itsTabTitle;
    int itsMonth;
    int itsYear;
    int itsTabIndex;
};

#endif
