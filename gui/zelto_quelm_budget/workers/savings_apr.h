#ifndef SAVINGS_APR_H
#define SAVINGS_APR_H

#include <QList>
#include <QStringList>
#include <QThread>

#include "list_lock.h"
#include "savings_change.h"
#include "worker_stop.h"
#include "zelto_lib.h"

// Worker that credits interest to the savings accounts every five seconds.
// It shares the savings list with the GUI thread under the main window's
// list lock, which it holds for one pass and never while it sleeps.
class SavingsAPR : public QThread
{
    Q_OBJECT

public:
    SavingsAPR(SavingsList* list, ListLock* listLock);
    ~SavingsAPR() override;

    // One pass over the list; run() is its only caller. True when it
    // credited an account.
    bool checkAndDealWithSavingsAndAPR(SavingsList& list);

    // Ends the loop, cutting a sleep short; the owner then waits for the
    // thread before the list goes away.
    void requestStop();

signals:
    // A pass credited interest to these accounts; raised after the pass let
    // go of the lock.
    void savingsCredited(const SavingsChanges& credits);
    // A pass left these accounts uncredited: their interest would take them
    // past the amounts the budget holds. Raised after every such pass.
    void savingsOutOfRange(const QList<qulonglong>& identities, const QStringList& names);

protected:
    void run() override;

private:
    SavingsList* itsSavingsList;
    ListLock* itsListLock;

    WorkerStop itsStop;

    // The accounts the last pass credited, and those it could not, told by
    // run().
    SavingsChanges itsCredits;
    QList<qulonglong> itsOutOfRangeIdentities;
    QStringList itsOutOfRangeNames;
};

#endif
