#include "recovery_folder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

namespace RecoveryFolder {

namespace {

const QString lockSuffix = QStringLiteral(".lock");

bool isSessionLockName(const QString& name)
{
    return name.endsWith(lockSuffix) && isSessionFileName(name.chopped(lockSuffix.size()));
}

// A regular file of this user, reached by its own name and no link.
bool isOwnFile(const QByteArray& path)
{
    struct stat status;
    return ::lstat(path.constData(), &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == ::geteuid();
}

} // namespace

bool prepare(const QString& folder, QString* problem)
{
    const QByteArray path = QFile::encodeName(folder);
    std::error_code error;
    std::filesystem::create_directories(path.constData(), error);
    struct stat status;
    if (::lstat(path.constData(), &status) != 0) {
        if (problem)
            *problem = qt_error_string(error ? error.value() : errno);
        return false;
    }
    if (!S_ISDIR(status.st_mode)) {
        if (problem)
            *problem = qt_error_string(ENOTDIR);
        return false;
    }
    // Other local users may not even list what is kept.
    if ((status.st_mode & 077) != 0 && ::chmod(path.constData(), status.st_mode & 0700) != 0) {
        if (problem)
            *problem = qt_error_string(errno);
        return false;
    }
    return true;
}

bool isSessionFileName(const QString& name)
{
    static const QRegularExpression session(QStringLiteral("\\A[0-9]{1,10}-[0-9]{1,20}\\.zqr\\z"));
    return session.match(name).hasMatch();
}

Survey survey(const QString& folder)
{
    Survey result;
    const QByteArray where = QFile::encodeName(folder);
    struct stat status;
    if (::lstat(where.constData(), &status) != 0 && errno == ENOENT)
        return result;   // nothing was ever kept
    if (S_ISLNK(status.st_mode)) {
        // Not followed, as the links inside it are not: what it leads to
        // is no folder of this program's making.
        result.linked = true;
        return result;
    }
    std::error_code error;
    std::filesystem::directory_iterator entries(where.constData(), error);
    if (error) {
        result.unlistable = qt_error_string(error.value());
        return result;
    }
    QStringList sessionFiles;
    QStringList sessionLocks;
    for (const std::filesystem::directory_entry& entry : entries) {
        const QString name = QFile::decodeName(QByteArray::fromStdString(entry.path().filename().string()));
        const bool ownFile = isOwnFile(QByteArray::fromStdString(entry.path().string()));
        if (ownFile && isSessionFileName(name))
            sessionFiles << name;
        else if (ownFile && isSessionLockName(name))
            sessionLocks << name;
        else
            result.strangers << name;
    }
    const QDir dir(folder);

    // The locks of ended sessions that kept nothing would pile up: they go.
    for (const QString& name : std::as_const(sessionLocks)) {
        if (sessionFiles.contains(name.chopped(lockSuffix.size())))
            continue;
        QLockFile lock(dir.filePath(name));
        lock.setStaleLockTime(0);
        if (lock.tryLock(0))
            lock.unlock();
    }

    for (const QString& name : std::as_const(sessionFiles)) {
        const QString path = dir.filePath(name);
        // A live session holds its file's lock: only an ended one's is looked at.
        auto lock = std::make_shared<QLockFile>(path + lockSuffix);
        lock->setStaleLockTime(0);
        if (!lock->tryLock(0))
            continue;
        Kept one{path, {}, lock};
        QString problem;
        switch (BudgetRecovery::looksKept(path, one.header, &problem)) {
        case BudgetRecovery::ReadOutcome::Read:
            // Killed between a Save's commit and the removal that follows
            // it: nothing it kept is unsaved.
            if (BudgetRecovery::saveCommitted(one.header))
                QFile::remove(path);
            else
                result.kept.push_back(std::move(one));
            break;
        case BudgetRecovery::ReadOutcome::NotKept:
            QFile::remove(path);
            result.notKept << name;
            break;
        case BudgetRecovery::ReadOutcome::Unreadable:
            result.unreadable << name + QStringLiteral(": ") + problem;
            break;
        }
    }
    std::sort(result.kept.begin(), result.kept.end(),
              [](const Kept& a, const Kept& b) { return a.header.changed > b.header.changed; });
    result.strangers.sort();
    result.notKept.sort();
    result.unreadable.sort();
    return result;
}

} // namespace RecoveryFolder
