/*
 * A background thread that, until requestStop is called, runs checkAndDealWithSavingsAndAPR on the
 * shared savings list under its recursive lock, then waits passPeriodMs (5000 ms) before the next
 * pass.
 */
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
    itsStop.request();
}

void SavingsAPR::run()
{
    while (!itsStop.requested()) {
        checkAndDealWithSavingsAndAPR(*itsSavingsList);
        itsStop.sleepFor(passPeriodMs);
    }
}
