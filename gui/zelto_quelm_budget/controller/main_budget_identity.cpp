#include "main_budget.h"

// Entry identity. Every entry carries an identity from the moment it joins a
// list; the commands find their entries by it, so look-alike entries are
// never confused and nothing done to a list meanwhile (an edit, a money
// move, an interest pass) misleads them. The undo stack drops a step whose
// entry is gone (commands.h).

unsigned long long MainBudget::newEntryIdentity()
{
    return budget.newIdentity();
}
