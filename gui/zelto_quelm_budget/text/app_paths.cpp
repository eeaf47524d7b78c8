#include "app_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
const char* const installedFolder = "zelto_quelm_budget";
const char* const manualName = "ZeltoQuelm Budget Manual.pdf";
}

AppPaths::AppPaths(const QString& programDir)
{
    // Installed exactly when the program's share folder holds its images:
    // a build folder has none, so it keeps the working-directory layout.
    const QDir share(QDir(programDir).filePath(QStringLiteral("../share/") + QLatin1String(installedFolder)));
    const QString images = QStringLiteral("images");
    if (QFileInfo(share.filePath(images)).isDir()) {
        itsInstalled = true;
        itsFilesDir = share.canonicalPath();
    } else if (QFileInfo(QDir(programDir).filePath(images)).isDir()
               && QDir(programDir).canonicalPath() != QDir::current().canonicalPath()) {
        // The build's program started from elsewhere, even from a folder
        // with images of its own (the source tree): its files sit beside it.
        itsFilesDir = QDir(programDir).canonicalPath();
    }
}

QString AppPaths::filePath(const QString& relative) const
{
    return itsFilesDir.isEmpty() ? relative : QDir(itsFilesDir).filePath(relative);
}

const AppPaths& AppPaths::current()
{
    static const AppPaths paths(QCoreApplication::applicationDirPath());
    return paths;
}

QString AppPaths::image(const QString& fileName) const
{
    return filePath(QStringLiteral("images/") + fileName);
}

QString AppPaths::programIcon() const
{
    return image(QStringLiteral("zelto_quelm_icon.png"));
}

QString AppPaths::manual() const
{
    return filePath(QString::fromLatin1(manualName));
}

QString AppPaths::translations() const
{
    return filePath(QStringLiteral("translations"));
}

QString AppPaths::chartData() const
{
    // An installed program's folders are not the user's to write.
    if (installed()) {
        const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        if (!data.isEmpty())
            return QDir(data).filePath(QStringLiteral("pie_data.cht"));
    }
    return filePath(QStringLiteral("data/pie_data.cht"));
}

QString existingUserFolder(std::initializer_list<QStandardPaths::StandardLocation> wanted)
{
    for (QStandardPaths::StandardLocation location : wanted) {
        const QString folder = QStandardPaths::writableLocation(location);
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    }
    return QDir::homePath();
}
