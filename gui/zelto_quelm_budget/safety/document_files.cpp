/*
 * Turns any name of a document into its own file's path, and derives the lock and backup names
 * from that path, so every name of one document reaches the same companions.
 */
#include "document_files.h"

#include <QDir>
#include <QFileInfo>

namespace DocumentFiles {

QString realPath(const QString& name)
{
    if (name.isEmpty())
        return QString();
    const QFileInfo info(name);
    const QString canonical = info.canonicalFilePath();
    // Qt's canonical path is empty when no file stands there, so a missing document falls through.
    if (!canonical.isEmpty())
        return canonical;
    // Missing (or a link to nothing): its folder's real path and its name.
    const QString folder = info.absoluteDir().canonicalPath();
    if (!folder.isEmpty())
        return QDir(folder).filePath(info.fileName());
    // No folder either: the absolute name with "." and ".." folded, links unresolved.
    return QDir::cleanPath(info.absoluteFilePath());
}

bool sameDocument(const QString& a, const QString& b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    return realPath(a) == realPath(b);
}

QString lockPathFor(const QString& document)
{
    const QFileInfo real(realPath(document));
    return real.absoluteDir().filePath(QLatin1Char('.') + real.fileName() + QStringLiteral(".lock"));
}

QString backupPathFor(const QString& document)
{
    return realPath(document) + QLatin1Char('~');
}

} // namespace DocumentFiles
