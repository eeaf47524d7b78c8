#include "document_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

#include "system_fault.h"

namespace DocumentFiles {

namespace {

std::filesystem::path localPath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

} // namespace

// A document's lock and backup sit beside it: the lock hidden, the backup
// named as desktop programs here name theirs.
QString lockPathFor(const QString& document)
{
    const QFileInfo info(document);
    return info.absoluteDir().filePath(QLatin1Char('.') + info.fileName() + QStringLiteral(".lock"));
}

QString backupPathFor(const QString& document)
{
    return document + QLatin1Char('~');
}

QString replaceFile(const QString& from, const QString& to)
{
    std::error_code error;
    std::filesystem::rename(localPath(from), localPath(to), error);
    return error ? qt_error_string(error.value()) : QString();
}

// QFile::copy keeps only its own words for a failed write ("Failure to
// write block"); a full disk should be named as Save names it.
QString copyFile(const QString& from, const QString& to)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return systemFault(source);
    // Made with the document's permissions, never readable by more even for
    // a moment: a budget only its owner may read keeps such a backup.
    QFile::remove(to);
    QFile target(to);
    if (!target.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered, source.permissions()))
        return systemFault(target);
    while (!source.atEnd()) {
        const QByteArray piece = source.read(1 << 20);
        if (piece.isEmpty())
            return systemFault(source);
        if (target.write(piece) != piece.size())
            return systemFault(target);
    }
    return QString();
}

QString stageBackup(const QString& document, QString* fault)
{
    if (!QFileInfo(document).isFile())
        return QString();
    const QString staged = backupPathFor(document) + QStringLiteral(".part");
    *fault = copyFile(document, staged);
    if (!fault->isEmpty()) {
        QFile::remove(staged);
        return QString();
    }
    return staged;
}

QString finishBackup(const QString& document, const QString& staged, const QString& fault, bool saved)
{
    // A failed save leaves the backup as it was, and its own warning says
    // enough: a backup that failed for the same cause is not told twice.
    if (!saved) {
        if (!staged.isEmpty())
            QFile::remove(staged);
        return QString();
    }
    if (staged.isEmpty())
        return fault;
    const QString problem = replaceFile(staged, backupPathFor(document));
    if (!problem.isEmpty())
        QFile::remove(staged);
    return problem;
}

} // namespace DocumentFiles
