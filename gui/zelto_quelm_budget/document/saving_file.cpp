/*
 * Replaces a document on disk without a moment where it is half written. open makes a hidden
 * temporary file beside the target with an exclusive create, then gives it the target's permission
 * bits. The caller writes through device(). commit flushes, syncs to disk and renames over the
 * target, while cancel, also run by the destructor, closes and deletes the temporary. isLeftover
 * recognises the names open makes, so such files can be swept later.
 */
#include "saving_file.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString infix = QStringLiteral(".saving-");

QString randomLetters()
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString text;
    for (int i = 0; i < 6; ++i)
        text += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))]);
    return text;
}

// The process's file mask, read without changing it (umask() would, for a
// moment, for every thread).
mode_t fileMask()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
            if (line.startsWith("Umask:")) {
                bool ok = false;
                // The field is octal text such as "0022", read here as 022.
                const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
                if (ok)
                    return mode_t(mask & 0777);
            }
        }
    }
    // When the status file cannot be read or has no Umask line, the common mask 022 is assumed.
    return 022;
}

} // namespace

SavingFile::SavingFile(const QString& target) : itsTarget(target)
{
    // The toolkit wrote a link's file, not the link: so does this.
    QFileInfo info(target);
    // Each link is followed to its target, at most 32 times, so a cycle of links ends the loop and
    // leaves the last name reached as the target.
    for (int depth = 0; info.isSymLink() && depth < 32; ++depth) {
        itsTarget = info.symLinkTarget();
        info.setFile(itsTarget);
    }
}

SavingFile::~SavingFile()
{
    cancel();
}

bool SavingFile::open(QString* problem)
{
    const auto failed = [problem](int error) {
        if (problem)
            *problem = qt_error_string(error);
        return false;
    };
    const QByteArray target = QFile::encodeName(itsTarget);
    struct stat status;
    // The target need not exist; a new document is written the same way.
    const bool exists = ::stat(target.constData(), &status) == 0;
    // A directory cannot be replaced by a file, so it is refused before any temporary is made.
    if (exists && S_ISDIR(status.st_mode))
        return failed(EISDIR);
    // An existing target the user may not write is refused with the reason access gave, before any
    // temporary is made.
    if (exists && ::access(target.constData(), W_OK) != 0)
        return failed(errno);
    const QFileInfo info(itsTarget);
    // For /home/u/a.zqf the stem is /home/u/.a.zqf.saving-. The temporary lies in the target's own
    // folder, so the final rename stays within one file system.
    const QString stem = info.absoluteDir().filePath(QLatin1Char('.') + info.fileName() + infix);
    int handle = -1;
    // Up to 100 random names are tried, and only a name that already exists causes another try.
    for (int tries = 0; handle < 0 && tries < 100; ++tries) {
        itsTemporary = stem + randomLetters();
        // Owner-only until it has the document's own mode.
        handle = ::open(QFile::encodeName(itsTemporary).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        // Any other error, such as a folder without write permission, stops the tries at once.
        if (handle < 0 && errno != EEXIST)
            break;
    }
    if (handle < 0) {
        const int error = errno;
        itsTemporary.clear();
        return failed(error);
    }
    // An existing document keeps all its mode bits, special ones included. A new one gets 0666
    // less the mask, so a mask of 022 gives 0644.
    const mode_t mode = exists ? status.st_mode & 07777 : 0666 & ~fileMask();
    if (::fchmod(handle, mode) != 0 || !itsFile.open(handle, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        const int error = errno;
        ::close(handle);
        cancel();
        // When the failing step set no errno, EIO stands in for it so the message is never empty.
        return failed(error ? error : EIO);
    }
    return true;
}

bool SavingFile::commit(QString* problem)
{
    int error = 0;
    // Buffered data goes out first, then fsync puts it on the disk, so the rename can only expose
    // complete contents.
    if (!itsFile.flush())
        error = errno ? errno : EIO;
    else if (::fsync(itsFile.handle()) != 0)
        error = errno;
    // The file is closed whether or not the data reached the disk, before the rename or the
    // cleanup.
    itsFile.close();
    if (error == 0
        && ::rename(QFile::encodeName(itsTemporary).constData(), QFile::encodeName(itsTarget).constData()) != 0)
        error = errno;
    // Any failure deletes the temporary and leaves the target as it was.
    if (error != 0) {
        cancel();
        if (problem)
            *problem = qt_error_string(error);
        return false;
    }
    // After a successful rename the temporary's name is the document, so it is forgotten here to
    // keep the destructor's cancel from unlinking it.
    itsTemporary.clear();
    return true;
}

void SavingFile::cancel()
{
    itsFile.close();
    // A cleared name means nothing to delete, so calling cancel again is harmless.
    if (!itsTemporary.isEmpty())
        ::unlink(QFile::encodeName(itsTemporary).constData());
    itsTemporary.clear();
}

bool SavingFile::isLeftover(const QString& documentName, const QString& fileName)
{
    const QString start = QLatin1Char('.') + documentName + infix;
    // Exactly six letters or digits must follow the prefix, anchored at both ends, as
    // randomLetters writes them.
    static const QRegularExpression letters(QStringLiteral("\\A[A-Za-z0-9]{6}\\z"));
    return fileName.startsWith(start) && letters.match(fileName.mid(start.size())).hasMatch();
}
