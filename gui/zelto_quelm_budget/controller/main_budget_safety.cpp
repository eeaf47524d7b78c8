// MainBudget: the recovery offer at start and a kept budget brought back;
// the keeping itself is in keeping/.
#include "main_budget.h"

#include "document_files.h"
#include "document_lock.h"

void MainBudget::offerRecovery()
{
    DocumentLock::sweepEnded();
    recovery.offer([this](const QString& path) { return restoreRecovered(path); });
}

// The kept budget comes back as unsaved changes to its document, and this
// session's recovery file takes over from the ended one's.
bool MainBudget::restoreRecovered(const QString& path)
{
    std::optional<RecoveryKeeper::Kept> kept = recovery.read(path);
    if (!kept)
        return false;
    const QString document = kept->header.document;
    DocumentHold hold;
    hold.readOnly = kept->header.readOnly && !document.isEmpty();
    if (!document.isEmpty() && !hold.readOnly
        && !DocumentHolding::holdToRead(keepingQuestions, document,
                                        documentLock && DocumentFiles::sameDocument(document, fileName), hold))
        return false;   // kept for the next start

    adoptReadBudget(std::move(kept->contents), document, std::move(hold), kept->header.stamp);
    noteBudgetChanged();   // unsaved, and kept again by this session
    recovery.takeOver(path, kept->header);
    return true;
}
