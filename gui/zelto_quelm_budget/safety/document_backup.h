#ifndef DOCUMENT_BACKUP_H
#define DOCUMENT_BACKUP_H

#include <QByteArray>
#include <QString>

#include <functional>

#include "budget_document.h"

// The previous version of a document, kept beside it as name.zqf~ by each
// Save, a file of its own. It is staged under a hidden name just before the
// new version takes the document's name, and takes the backup's name just
// after, never as a partial file a person could see: a second name for the
// old file (a hard link), or where the file system has none a copy, flushed
// before it is staged. Either way it has the document's own permissions.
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
// reached, when given, is told each step as it is passed; at Staged,
// *digest already holds the fingerprint of the version about to stand.
enum class Step { Staged, Replaced };
bool saveKeepingPrevious(const QString& document, const BudgetDocument::Source& source,
                         const BudgetDocument::SectionDone& sectionDone, QString* problem, QString* backupFault,
                         QByteArray* digest = nullptr, const std::function<void(Step)>& reached = {});

// Mends what a Save killed halfway left beside the document: the staged old
// version becomes the backup when the new one stands, and is removed when
// it does not; a backup that is the document's own file under a second
// name becomes a copy; the new version's hidden temporary is removed.
void sweep(const QString& document);

} // namespace DocumentBackup

#endif
