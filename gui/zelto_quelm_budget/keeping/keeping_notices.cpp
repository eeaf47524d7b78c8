/*
 * Warns about each kind of protection fault at most once per KeepingNotices object, keeping one
 * bit per Fault in itsTold; the two tell methods only supply the texts.
 */
#include "keeping_notices.h"

#include <QDir>

#include "document_files.h"
#include "keeping_questions.h"

void KeepingNotices::tellOnce(Fault fault, const QString& text, const QString& reason)
{
    // The faults are distinct bits, so after LockFault (itsTold 2) a BackupFault (4) is still
    // told.
    if (itsTold & fault)
        return;
    itsTold |= fault;
    itsQuestions.warn(tr("Not protected"), text, reason);
}

void KeepingNotices::tellUnprotected(const QString& name, const QString& reason)
{
    tellOnce(LockFault, tr("File %1 is not protected against a second program writing it.").arg(name), reason);
}

void KeepingNotices::tellNoBackup(const QString& name, const QString& reason)
{
    // The reason appears inside the second line, after the backup's path.
    tellOnce(BackupFault, tr("No backup of the previous version of %1 is kept.").arg(name),
             tr("The backup %1 cannot be written (%2). The budget itself is saved.")
                 .arg(QDir::toNativeSeparators(DocumentFiles::backupPathFor(name)), reason));
}
