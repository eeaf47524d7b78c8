#ifndef DOCUMENT_FILES_H
#define DOCUMENT_FILES_H

#include <QString>

// The files beside a budget document: its hidden lock and the backup of
// its previous version, shared by the window's Save and the import run
// without a window.
namespace DocumentFiles {

QString lockPathFor(const QString& document);     // .name.zqf.lock beside it
QString backupPathFor(const QString& document);   // name.zqf~

// Both give the system's reason when they fail, and nothing when they
// succeed. The copy is made with the source's permissions, never readable
// by more even for a moment.
QString replaceFile(const QString& from, const QString& to);
QString copyFile(const QString& from, const QString& to);

// The backup is made in two steps around a save: the present document is
// copied aside first, and put in the backup's place only once the save
// succeeded. stageBackup gives the staged copy (empty when there is no
// document yet, or the copy failed: *fault then says why); finishBackup
// gives why no backup is kept, or nothing.
QString stageBackup(const QString& document, QString* fault);
QString finishBackup(const QString& document, const QString& staged, const QString& fault, bool saved);

} // namespace DocumentFiles

#endif
