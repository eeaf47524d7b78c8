#ifndef DOCUMENT_LOCK_H
#define DOCUMENT_LOCK_H

#include <QDateTime>
#include <QLockFile>
#include <QString>

#include <memory>

// One writer per document: a lock file beside the document's real file
// (document_files.h), so every name of one document meets the same lock.
namespace DocumentLock {

enum class Outcome {
    Locked,          // this window's now
    HeldHere,        // by a program that runs on this computer
    HeldElsewhere,   // by a program on another computer, which this one cannot see
    Unprotected      // no lock can be made (a folder that cannot be written)
};

struct Holder
{
    QString program;
    qint64 pid = 0;
    QString host;
    QDateTime since;   // when the lock file was last written
};

struct Attempt
{
    Outcome outcome = Outcome::Unprotected;
    std::unique_ptr<QLockFile> lock;   // Locked only
    Holder holder;                     // HeldHere and HeldElsewhere
    QString lockPath;
    QLockFile::LockError error = QLockFile::NoError;
};

// Takes the document's lock. A lock left by a program that no longer runs
// on this computer is taken over; one from another computer is not judged,
// for its program may run there still.
Attempt take(const QString& document);

// Takes over a lock another computer's program left, as the person chose:
// it is removed and this program's made in its place.
Attempt takeOver(const QString& document);

} // namespace DocumentLock

#endif
