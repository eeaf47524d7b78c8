#include "document_lock.h"

#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include "document_files.h"

namespace DocumentLock {

namespace {

Attempt attempt(const QString& document)
{
    Attempt result;
    result.lockPath = DocumentFiles::lockPathFor(document);
    auto lock = std::make_unique<QLockFile>(result.lockPath);
    lock->setStaleLockTime(0);   // a live holder keeps it however long
    if (lock->tryLock(0)) {
        result.outcome = Outcome::Locked;
        result.lock = std::move(lock);
        return result;
    }
    result.error = lock->error();
    if (result.error != QLockFile::LockFailedError) {
        result.outcome = Outcome::Unprotected;
        return result;
    }
    lock->getLockInfo(&result.holder.pid, &result.holder.host, &result.holder.program);
    result.holder.since = QFileInfo(result.lockPath).lastModified();
    // The toolkit judges a holder by its process on this computer only;
    // which computer is told as the toolkit tells it, by the machine's id
    // where the lock names one, else by the host name.
    bool here = result.holder.host.isEmpty() || result.holder.host == QSysInfo::machineHostName();
    QFile file(result.lockPath);
    if (file.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> lines = file.read(4096).split('\n');
        const QByteArray ours = QSysInfo::machineUniqueId();
        if (lines.size() > 3 && !lines[3].isEmpty() && !ours.isEmpty())
            here = lines[3] == ours;
    }
    result.outcome = here ? Outcome::HeldHere : Outcome::HeldElsewhere;
    return result;
}

} // namespace

Attempt take(const QString& document)
{
    return attempt(document);
}

Attempt takeOver(const QString& document)
{
    Attempt first = attempt(document);
    if (first.outcome != Outcome::HeldElsewhere)
        return first;
    QLockFile stale(first.lockPath);
    stale.removeStaleLockFile();
    return attempt(document);
}

} // namespace DocumentLock
