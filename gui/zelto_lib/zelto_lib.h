#ifndef ZELTO_LIB_H
#define ZELTO_LIB_H

// Every public header of the budget model library.
#include "zelto_export.h"
#include "whole_number.h"
#include "amount_range.h"
#include "money.h"
#include "date.h"
#include "entry_identity.h"
#include "priority.h"
#include "asset.h"
#include "liability.h"
#include "income.h"
#include "debt.h"
#include "expense.h"
#include "savings.h"
#include "inventory.h"
#include "reminder.h"
#include "balance.h"
#include "indicator.h"
#include "fiscal_year.h"
#include "fiscal_record.h"
#include "budget_page.h"
#include "savings_page.h"
#include "inventory_page.h"
#include "reminders_page.h"
#include "month_figures.h"
#include "menu.h"

#endif
