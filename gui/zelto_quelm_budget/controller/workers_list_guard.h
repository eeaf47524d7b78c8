#ifndef WORKERS_LIST_GUARD_H
#define WORKERS_LIST_GUARD_H

#include "budget_document.h"
#include "list_lock.h"

// A writer of the budget's lists holds the workers' lock while it walks
// theirs.
class WorkersListGuard final : public BudgetDocument::ListGuard
{
public:
    explicit WorkersListGuard(ListLock& lock) : itsLock(lock) {}
    void lock() override { itsLock.lock(); }
    void unlock() override { itsLock.unlock(); }

private:
    ListLock& itsLock;
};

#endif
