#ifndef WORKER_STOP_H
#define WORKER_STOP_H

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

// A worker's stop request that also cuts its sleep between passes, and its
// wait for an answer from the GUI thread, short: the owner can end the
// worker and wait for it without delay. The standard primitives keep every
// hand-over visible to a race checker.
class WorkerStop
{
public:
    void request()
    {
        {
            std::lock_guard<std::mutex> locker(itsMutex);
            itsRequested = true;
        }
        itsWakeUp.notify_all();
    }

    bool requested() const { return itsRequested; }

    // Sleeps for the period unless a stop is (or becomes) requested.
    void sleepFor(unsigned long milliseconds)
    {
        std::unique_lock<std::mutex> locker(itsMutex);
        itsWakeUp.wait_for(locker, std::chrono::milliseconds(milliseconds),
                           [this] { return itsRequested.load(); });
    }

    // The worker is about to ask the GUI thread something: a later
    // answered() ends the wait that follows, an earlier one does not count.
    void expectAnswer()
    {
        std::lock_guard<std::mutex> locker(itsMutex);
        itsAnswered = false;
    }

    void answered()
    {
        {
            std::lock_guard<std::mutex> locker(itsMutex);
            itsAnswered = true;
        }
        itsWakeUp.notify_all();
    }

    // Waits for answered() or a stop request; false when the stop came.
    bool waitForAnswer()
    {
        std::unique_lock<std::mutex> locker(itsMutex);
        itsWakeUp.wait(locker, [this] { return itsAnswered || itsRequested.load(); });
        return !itsRequested;
    }

private:
    std::atomic<bool> itsRequested{false};
    bool itsAnswered = false;
    std::mutex itsMutex;
    std::condition_variable itsWakeUp;
};

#endif
