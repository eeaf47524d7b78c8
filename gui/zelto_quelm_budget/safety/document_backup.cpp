#include "document_backup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "document_files.h"

namespace DocumentBackup {

namespace {

QString hiddenTemporaryFor(const QString& real)
{
    const QFileInfo info(real);
    return info.absoluteDir().filePath(QLatin1Char('.') + info.fileName() + QStringLiteral("~.part"));
}

QString systemWords(int error)
{
    return qt_error_string(error);
}

// Copies what the link could not share; the target is made with the
// source's permissions, never readable by more even for a moment.
QString copyInto(const QByteArray& from, const QByteArray& to)
{
    const int source = ::open(from.constData(), O_RDONLY | O_CLOEXEC);
    if (source < 0)
        return systemWords(errno);
    struct stat status;
    if (::fstat(source, &status) != 0) {
        const int error = errno;
        ::close(source);
        return systemWords(error);
    }
    const int target = ::open(to.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, status.st_mode & 07777);
    if (target < 0) {
        const int error = errno;
        ::close(source);
        return systemWords(error);
    }
    QString problem;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(source, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            problem = systemWords(errno);
            break;
        }
        if (got == 0)
            break;
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::write(target, buffer + done, size_t(got - done));
            if (put < 0 && errno == EINTR)
                continue;
            if (put <= 0) {
                problem = systemWords(put < 0 ? errno : ENOSPC);
                break;
            }
            done += put;
        }
        if (!problem.isEmpty())
            break;
    }
    ::close(source);
    if (problem.isEmpty() && ::fsync(target) != 0)
        problem = systemWords(errno);
    if (::close(target) != 0 && problem.isEmpty())
        problem = systemWords(errno);
    return problem;
}

} // namespace

QString keepPrevious(const QString& document)
{
    const QString real = DocumentFiles::realPath(document);
    if (!QFileInfo(real).isFile())
        return QString();   // a new document: nothing to keep
    const QByteArray from = QFile::encodeName(real);
    const QByteArray staged = QFile::encodeName(hiddenTemporaryFor(real));
    const QByteArray backup = QFile::encodeName(DocumentFiles::backupPathFor(real));
    ::unlink(staged.constData());
    if (::link(from.constData(), staged.constData()) == 0) {
        // The old version's bytes are flushed before they take the
        // backup's place.
        const int fd = ::open(staged.constData(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0) {
            ::fsync(fd);
            ::close(fd);
        }
    } else if (const QString problem = copyInto(from, staged); !problem.isEmpty()) {
        ::unlink(staged.constData());
        return problem;
    }
    if (::rename(staged.constData(), backup.constData()) != 0) {
        const int error = errno;
        ::unlink(staged.constData());
        return systemWords(error);
    }
    return QString();
}

bool saveKeepingPrevious(const QString& document, const BudgetDocument::Source& source,
                         const BudgetDocument::SectionDone& sectionDone, QString* problem, QString* backupFault,
                         QByteArray* digest)
{
    QString fault;
    const bool saved = BudgetDocument::saveFile(
        document, source, sectionDone, problem, [&document, &fault] { fault = keepPrevious(document); }, digest);
    if (backupFault)
        *backupFault = saved ? fault : QString();
    return saved;
}

void sweep(const QString& document)
{
    const QString real = DocumentFiles::realPath(document);
    const QString staged = hiddenTemporaryFor(real);
    ::unlink(QFile::encodeName(staged).constData());

    // Where the file system gives no unnamed temporary, the new version is
    // written as name.zqf.XXXXXX before it takes the name: a kill there
    // leaves it. Only a regular file of that shape holding nothing or the
    // start of a budget as this program writes it is ours to remove.
    const QFileInfo info(real);
    const QRegularExpression shape(QStringLiteral("\\A") + QRegularExpression::escape(info.fileName())
                                   + QStringLiteral("\\.[A-Za-z0-9]{6}\\z"));
    const QDir folder = info.absoluteDir();
    for (const QFileInfo& left : folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (left.isSymLink() || !left.isFile() || !shape.match(left.fileName()).hasMatch())
            continue;
        QFile file(left.absoluteFilePath());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray start = file.read(5);
        file.close();
        if (start.isEmpty() || start == "<zqf>")
            QFile::remove(left.absoluteFilePath());
    }
}

} // namespace DocumentBackup
