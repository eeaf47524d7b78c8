#include "document_lock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSysInfo>

#include <map>
#include <mutex>

#include <sys/stat.h>

#include "document_files.h"

namespace DocumentLock {

namespace {

// The lock of a file whatever its names: its device and inode, in the
// user's own folder, the same for every process that opens budgets (the
// window, --import) whatever it calls itself. Empty when the file does not
// exist yet.
QString fileLocksFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
           + QStringLiteral("/zelto_quelm_budget/locks");
}

QString fileLockPathFor(const QString& document)
{
    struct stat status;
    if (::stat(QFile::encodeName(DocumentFiles::realPath(document)).constData(), &status) != 0
        || !S_ISREG(status.st_mode))
        return QString();
    const QString folder = fileLocksFolder();
    QDir().mkpath(folder);
    return QStringLiteral("%1/%2-%3.lock").arg(folder).arg(quint64(status.st_dev)).arg(quint64(status.st_ino));
}

// One lock object per file in this process: a window that reaches its own
// file by another name shares it, and it goes with its last holder.
std::mutex heldFilesMutex;
std::map<QString, std::weak_ptr<QLockFile>> heldFiles;

// Empty and locked: free, or this process's own. Else the lock that is held.
std::shared_ptr<QLockFile> lockFile(const QString& path, std::unique_ptr<QLockFile>* heldElsewhere)
{
    std::lock_guard<std::mutex> guard(heldFilesMutex);
    if (std::shared_ptr<QLockFile> live = heldFiles[path].lock())
        return live;
    auto lock = std::make_shared<QLockFile>(path);
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) {
        qint64 pid = 0;
        if (lock->error() == QLockFile::LockFailedError && !lock->getLockInfo(&pid, nullptr, nullptr)
            && lock->removeStaleLockFile() && lock->tryLock(0)) {
            // Empty or garbage in the program's own folder: no one's.
        } else {
            if (lock->error() == QLockFile::LockFailedError)
                *heldElsewhere = std::make_unique<QLockFile>(path);
            return nullptr;   // none can be made there: the lock by name still guards it
        }
    }
    heldFiles[path] = lock;
    return lock;
}

} // namespace

struct AttemptMaker
{
    // Adds the lock by file to a lock by name just taken; another process's
    // holds the document, as the lock by name would.
    static void addFileLock(Attempt& result, const QString& document)
    {
        const QString path = fileLockPathFor(document);
        if (path.isEmpty())
            return;
        std::unique_ptr<QLockFile> other;
        result.lock->itsByFile = lockFile(path, &other);
        if (!other)
            return;
        result.lock.reset();
        result.outcome = Outcome::HeldHere;
        other->getLockInfo(&result.holder.pid, &result.holder.host, &result.holder.program);
        result.holder.since = QFileInfo(path).lastModified();
    }
};

void Held::follow(const QString& document)
{
    const QString path = fileLockPathFor(document);
    if (path.isEmpty() || (itsByFile && itsByFile->fileName() == path))
        return;
    std::unique_ptr<QLockFile> other;
    itsByFile = lockFile(path, &other);   // a new file: no one else's
}

namespace {

Attempt attempt(const QString& document)
{
    Attempt result;
    result.lockPath = DocumentFiles::lockPathFor(document);
    auto lock = std::make_unique<QLockFile>(result.lockPath);
    lock->setStaleLockTime(0);   // a live holder keeps it however long
    if (lock->tryLock(0)) {
        result.outcome = Outcome::Locked;
        result.lock = std::make_unique<Held>(std::move(lock));
        AttemptMaker::addFileLock(result, document);
        return result;
    }
    result.error = lock->error();
    if (result.error != QLockFile::LockFailedError) {
        result.outcome = Outcome::Unprotected;
        return result;
    }
    result.holder.since = QFileInfo(result.lockPath).lastModified();
    if (!lock->getLockInfo(&result.holder.pid, &result.holder.host, &result.holder.program)) {
        // Empty or garbage (a crash before its first write, a sync tool's
        // placeholder, a full disk): no process to wait for.
        result.outcome = Outcome::Unreadable;
        return result;
    }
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
    Attempt first = attempt(document);
    // Released while it was read: the holder ended just then.
    if (first.outcome == Outcome::Unreadable && !QFileInfo::exists(first.lockPath))
        return attempt(document);
    return first;
}

void sweepEnded()
{
    static const QRegularExpression named(QStringLiteral("\\A[0-9]{1,20}-[0-9]{1,20}\\.lock\\z"));
    const QDir folder(fileLocksFolder());
    for (const QFileInfo& entry : folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (entry.isSymLink() || !named.match(entry.fileName()).hasMatch())
            continue;
        // Taken only when its holder is gone from this computer; one that
        // names no program may be being written just now, and is left to
        // the next Open of its file.
        QLockFile lock(entry.absoluteFilePath());
        lock.setStaleLockTime(0);
        if (lock.tryLock(0))
            lock.unlock();
    }
}

Attempt takeOver(const QString& document)
{
    Attempt first = take(document);
    if (first.outcome != Outcome::HeldElsewhere && first.outcome != Outcome::Unreadable)
        return first;
    QLockFile stale(first.lockPath);
    stale.removeStaleLockFile();
    return attempt(document);
}

} // namespace DocumentLock
