#ifndef DOCUMENT_BACKUP_H
#define DOCUMENT_BACKUP_H

#include <QByteArray>
#include <QString>

#include "budget_document.h"

// The previous version of a document, kept beside it as name.zqf~ by each
// Save. It is made just before the new version takes the document's name,
// never as a partial file a person could see: a second name for the old
// file (a hard link), or where the file system has none a copy in a hidden
// temporary, flushed before it takes the backup's name. Either way it has
// the document's own permissions.
namespace DocumentBackup {

// Keeps the file the document's name now leads to as its backup. Empty
// when kept, or when there is nothing to keep; else the system's reason.
QString keepPrevious(const QString& document);

// Saves the document (BudgetDocument::saveFile) and keeps the version it
// replaces as the backup, made once the new one is complete: a failed Save
// leaves the backup as it was. *backupFault says why no backup is kept
// when the Save succeeded without one; *digest, when given, takes the
// fingerprint of what was written. Every road that saves a document over
// its old version takes this one.
bool saveKeepingPrevious(const QString& document, const BudgetDocument::Source& source,
                         const BudgetDocument::SectionDone& sectionDone, QString* problem, QString* backupFault,
                         QByteArray* digest = nullptr);

// Removes what a Save killed halfway left beside the document: the hidden
// temporary of a backup, and the new version not yet renamed into place.
void sweep(const QString& document);

} // namespace DocumentBackup

#endif
