#ifndef DOCUMENT_BACKUP_H
#define DOCUMENT_BACKUP_H

#include <QString>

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

// Removes the hidden temporary that a Save killed halfway through a backup
// left behind.
void sweep(const QString& document);

} // namespace DocumentBackup

#endif
