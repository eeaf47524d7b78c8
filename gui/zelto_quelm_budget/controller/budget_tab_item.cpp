/*
 * Constructor only: the fields take the given values, unchecked, and the title is moved in.
 */
#include "budget_tab_item.h"

#include <utility>

BudgetTabItem::BudgetTabItem(std::string tabTitle, int month, int year, int tabIndex)
    : itsTabTitle(std::move(tabTitle)), itsMonth(month), itsYear(year), itsTabIndex(tabIndex)
{
}
