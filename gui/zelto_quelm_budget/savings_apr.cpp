#include "savings_apr.h"

#include <QMutexLocker>

namespace {
const unsigned long passPeriodMs = 5000;
}

SavingsAPR::SavingsAPR(SavingsList* list, QRecursiveMutex* listLock)
    : QThread(nullptr), itsSavingsList(list), itsListLock(listLock)
{
}

SavingsAPR::~SavingsAPR()
{
}

void SavingsAPR::checkAndDealWithSavingsAndAPR(SavingsList&)
{
    QMutexLocker<QRecursiveMutex> locker(itsListLock);
}

void SavingsAPR::requestStop()
{
    QMutexLocker locker(&itsSleepMutex);
    itsStopRequested = true;
    itsWakeUp.wakeAll();
}

void SavingsAPR::run()
{
    while (!itsStopRequested) {
        checkAndDealWithSavingsAndAPR(*itsSavingsList);

        QMutexLocker locker(&itsSleepMutex);
        if (!itsStopRequested)
            itsWakeUp.wait(&itsSleepMutex, passPeriodMs);
    }
}
