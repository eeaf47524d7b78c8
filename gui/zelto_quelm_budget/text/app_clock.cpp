#include "app_clock.h"

#include <QMutex>
#include <QMutexLocker>

namespace {
QMutex clockMutex;            // the workers read the clock from their threads
QDateTime fixedNow;           // invalid while the real clock is in use
}

QDateTime AppClock::now()
{
    QMutexLocker locker(&clockMutex);
    return fixedNow.isValid() ? fixedNow : QDateTime::currentDateTime();
}

QDate AppClock::today()
{
    return now().date();
}

void AppClock::setNow(const QDateTime& fixed)
{
    QMutexLocker locker(&clockMutex);
    fixedNow = fixed;
}

void AppClock::useSystemTime()
{
    QMutexLocker locker(&clockMutex);
    fixedNow = QDateTime();
}
