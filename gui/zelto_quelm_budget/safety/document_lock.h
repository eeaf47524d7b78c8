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
    Unreadable,      // a lock file that names no program (empty, cut short, garbage)
    Unprotected      // no lock can be made (a folder that cannot be written)
};

struct Holder
{
    QString program;
    qint64 pid = 0;
    QString host;
    QDateTime since;   // when the lock file was last written
};

// What holds a document: the lock beside its real file, and one by the
// file itself (its device and inode) in the user's own folder, which every
// hard link of it meets too.
class Held
{
public:
    explicit Held(std::unique_ptr<QLockFile> byName) : itsByName(std::move(byName)) {}
    // A Save puts a new file in the document's place: the lock by file
    // follows it, the old one let go.
    void follow(const QString& document);

private:
    friend struct AttemptMaker;
    std::unique_ptr<QLockFile> itsByName;
    std::shared_ptr<QLockFile> itsByFile;   // shared by this process's holders of one file
};

struct Attempt
{
    Outcome outcome = Outcome::Unprotected;
    std::unique_ptr<Held> lock;   // Locked only
    Holder holder;                     // HeldHere and HeldElsewhere; since for Unreadable
    QString lockPath;
    QLockFile::LockError error = QLockFile::NoError;
};

// Takes the document's lock, and the lock by its file. A lock left by a
// program that no longer runs on this computer is taken over; one from
// another computer, or one naming no program, is not judged, for its
// program may run there still, or be writing it just now.
Attempt take(const QString& document);

// At start: the locks by file that programs ended without letting go
// (killed, crashed) left in the user's folder are removed; a live
// holder's, another computer's and one that names no program stay.
void sweepEnded();

// Takes over a lock another computer's program left, or one that names no
// program, as the person chose: it is removed and this program's made in
// its place. A live holder on this computer is never taken over.
Attempt takeOver(const QString& document);

} // namespace DocumentLock

#endif
