#ifndef LIST_LOCK_H
#define LIST_LOCK_H

#include <QRecursiveMutex>

// The one lock over the savings and reminder lists, shared by the GUI thread
// and the two workers. Recursive, so a GUI operation that holds it may call
// another that takes it. Use it through QMutexLocker.
class ListLock
{
public:
    ListLock();
    ~ListLock();
    ListLock(const ListLock&) = delete;
    ListLock& operator=(const ListLock&) = delete;

    void lock();
    void unlock();
    bool tryLock(int timeoutMs = 0);

private:
    QRecursiveMutex itsMutex;
};

#endif
