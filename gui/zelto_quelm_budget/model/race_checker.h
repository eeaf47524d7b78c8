#ifndef RACE_CHECKER_H
#define RACE_CHECKER_H

// ThreadSanitizer sees only the synchronisation it instruments. The toolkit's
// library is built without it, so an ordering the toolkit provides (its
// recursive mutex, a thread's end as QThread::wait() reports it) is told to
// the checker here. In any other build these do nothing.

#if defined(__SANITIZE_THREAD__)
#define ZQB_RACE_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define ZQB_RACE_CHECKED 1
#endif
#endif

#ifdef ZQB_RACE_CHECKED
#include <sanitizer/tsan_interface.h>
#endif

namespace RaceChecker {

#ifdef ZQB_RACE_CHECKED
// Everything written before handOver(token) is seen by whoever calls
// takeOver(token) after it.
inline void handOver(const void* token) { __tsan_release(const_cast<void*>(token)); }
inline void takeOver(const void* token) { __tsan_acquire(const_cast<void*>(token)); }

// A recursive mutex whose locking the checker cannot see.
inline void mutexCreated(void* m) { __tsan_mutex_create(m, __tsan_mutex_write_reentrant); }
inline void mutexDestroyed(void* m) { __tsan_mutex_destroy(m, __tsan_mutex_write_reentrant); }
inline void beforeLock(void* m, bool attempt)
{
    __tsan_mutex_pre_lock(m, attempt ? __tsan_mutex_try_lock : 0u);
}
inline void afterLock(void* m, bool attempt, bool acquired)
{
    unsigned flags = attempt ? __tsan_mutex_try_lock : 0u;
    if (!acquired)
        flags |= __tsan_mutex_try_lock_failed;
    __tsan_mutex_post_lock(m, flags, 0);
}
inline void beforeUnlock(void* m) { __tsan_mutex_pre_unlock(m, 0u); }
inline void afterUnlock(void* m) { __tsan_mutex_post_unlock(m, 0u); }
#else
inline void handOver(const void*) {}
inline void takeOver(const void*) {}
inline void mutexCreated(void*) {}
inline void mutexDestroyed(void*) {}
inline void beforeLock(void*, bool) {}
inline void afterLock(void*, bool, bool) {}
inline void beforeUnlock(void*) {}
inline void afterUnlock(void*) {}
#endif

}

#endif
