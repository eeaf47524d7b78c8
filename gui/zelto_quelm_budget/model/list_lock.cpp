#include "list_lock.h"

#include "race_checker.h"

// The toolkit's recursive mutex locks inside its own library, out of the race
// checker's sight: every lock and unlock is told to it here.

ListLock::ListLock()
{
    RaceChecker::mutexCreated(this);
}

ListLock::~ListLock()
{
    RaceChecker::mutexDestroyed(this);
}

void ListLock::lock()
{
    RaceChecker::beforeLock(this, false);
    itsMutex.lock();
    RaceChecker::afterLock(this, false, true);
}

void ListLock::unlock()
{
    RaceChecker::beforeUnlock(this);
    itsMutex.unlock();
    RaceChecker::afterUnlock(this);
}

bool ListLock::tryLock(int timeoutMs)
{
    RaceChecker::beforeLock(this, true);
    const bool acquired = itsMutex.tryLock(timeoutMs);
    RaceChecker::afterLock(this, true, acquired);
    return acquired;
}
