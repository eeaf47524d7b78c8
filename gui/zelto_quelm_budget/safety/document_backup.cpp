#include "document_backup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "document_files.h"
#include "saving_file.h"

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

namespace {

// A complete copy, flushed, then renamed to staged: a kill during the copy
// leaves only the hidden copy, never a partial staged one.
QString copyToStaged(const QByteArray& from, const QByteArray& staged)
{
    const QByteArray copy = staged + ".copy";
    ::unlink(copy.constData());
    if (const QString problem = copyInto(from, copy); !problem.isEmpty()) {
        ::unlink(copy.constData());
        return problem;
    }
    if (::rename(copy.constData(), staged.constData()) != 0) {
        const int error = errno;
        ::unlink(copy.constData());
        return systemWords(error);
    }
    return QString();
}

struct Names
{
    QByteArray document;
    QByteArray staged;
    QByteArray backup;
};

Names namesFor(const QString& document)
{
    const QString real = DocumentFiles::realPath(document);
    return {QFile::encodeName(real), QFile::encodeName(hiddenTemporaryFor(real)),
            QFile::encodeName(DocumentFiles::backupPathFor(real))};
}

// The old version under the hidden staged name: a second name where the
// file system gives one, else a copy.
QString stage(const Names& names)
{
    ::unlink(names.staged.constData());
    if (::link(names.document.constData(), names.staged.constData()) == 0) {
        // The old version's bytes are flushed before they take the
        // backup's place.
        const int fd = ::open(names.staged.constData(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0) {
            ::fsync(fd);
            ::close(fd);
        }
        return QString();
    }
    return copyToStaged(names.document, names.staged);
}

// The staged old version takes the backup's name. Once the new version
// stands under the document's name, the two are two files.
QString promote(const Names& names)
{
    const int renamed = ::rename(names.staged.constData(), names.backup.constData());
    const int error = errno;
    // A rename onto a second name of the same file does nothing at all.
    ::unlink(names.staged.constData());
    return renamed == 0 ? QString() : systemWords(error);
}

bool sameFile(const QByteArray& a, const QByteArray& b)
{
    struct stat first;
    struct stat second;
    return ::stat(a.constData(), &first) == 0 && ::stat(b.constData(), &second) == 0
           && first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

bool sameBytes(const QByteArray& a, const QByteArray& b)
{
    QFile first(QFile::decodeName(a));
    QFile second(QFile::decodeName(b));
    if (!first.open(QIODevice::ReadOnly) || !second.open(QIODevice::ReadOnly) || first.size() != second.size())
        return false;
    while (!first.atEnd()) {
        if (first.read(1 << 16) != second.read(1 << 16))
            return false;
    }
    return true;
}

} // namespace

QString keepPrevious(const QString& document)
{
    if (!QFileInfo(DocumentFiles::realPath(document)).isFile())
        return QString();   // a new document: nothing to keep
    const Names names = namesFor(document);
    if (const QString problem = stage(names); !problem.isEmpty()) {
        ::unlink(names.staged.constData());
        return problem;
    }
    return promote(names);
}

bool saveKeepingPrevious(const QString& document, const BudgetDocument::Source& source,
                         const BudgetDocument::SectionDone& sectionDone, QString* problem, QString* backupFault,
                         QByteArray* digest, const std::function<void(Step)>& reached)
{
    // The old version is staged before the new one takes the name and
    // becomes the backup only after: the document and its backup never
    // stand as one file, whenever a kill comes.
    const Names names = namesFor(document);
    const bool previous = QFileInfo(DocumentFiles::realPath(document)).isFile();
    QString fault;
    BudgetDocument::Replacing replacing;
    replacing.before = [&] {
        if (previous)
            fault = stage(names);
        if (!fault.isEmpty())
            ::unlink(names.staged.constData());
        if (reached)
            reached(Step::Staged);
    };
    replacing.after = [&] {
        if (reached)
            reached(Step::Replaced);
        if (previous && fault.isEmpty())
            fault = promote(names);
    };
    const bool saved = BudgetDocument::saveFile(document, source, sectionDone, problem, replacing, digest);
    if (!saved)
        ::unlink(names.staged.constData());
    if (backupFault)
        *backupFault = saved ? fault : QString();
    return saved;
}

void sweep(const QString& document)
{
    const Names names = namesFor(document);
    ::unlink((names.staged + ".copy").constData());
    // Staged and still the document (or a copy of it): the Save was killed
    // before its commit, and the backup is as it was. Otherwise the new
    // version stands and the staged file is the old one: the backup.
    if (QFileInfo::exists(QFile::decodeName(names.staged))) {
        if (sameFile(names.staged, names.document) || sameBytes(names.staged, names.document))
            ::unlink(names.staged.constData());
        else
            promote(names);
    }
    // One file under both names (left so by an earlier version): the
    // backup becomes a copy of its own, lest a write into the document
    // change it too.
    if (sameFile(names.document, names.backup)) {
        if (copyToStaged(names.document, names.staged).isEmpty())
            promote(names);
        ::unlink(names.staged.constData());
    }

    // Only the program's own hidden temporaries of a new version are
    // removed. Files named name.zqf.XXXXXX, which earlier versions left
    // through the toolkit, may as well be a person's own: left alone.
    const QFileInfo info(QFile::decodeName(names.document));
    const QDir folder = info.absoluteDir();
    for (const QFileInfo& left : folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (left.isSymLink() || !left.isFile() || !SavingFile::isLeftover(info.fileName(), left.fileName()))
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
