#ifndef WORKER_STOP_H
#define WORKER_STOP_H

#include <QMutex>
#include <QMutexLocker>
#include <QWaitCondition>

#include <atomic>

// A worker's stop request that also cuts its sleep between passes short, so
// the owner can end the worker and wait for it without delay.
class WorkerStop
{
public:
    void request()
    {
        QMutexLocker locker(&itsMutex);
        itsRequested = true;
        itsWakeUp.wakeAll();
    }

    bool requested() const { return itsRequested; }

    // Sleeps for the period unless a stop is (or becomes) requested.
    void sleepFor(unsigned long milliseconds)
    {
        QMutexLocker locker(&itsMutex);
        if (!itsRequested)
            itsWakeUp.wait(&itsMutex, milliseconds);
    }

private:
    std::atomic<bool> itsRequested{false};
    QMutex itsMutex;
    QWaitCondition itsWakeUp;
};

#endif
