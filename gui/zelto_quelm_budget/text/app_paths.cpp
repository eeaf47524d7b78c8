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
    if (QFileInfo(share.filePath(QStringLiteral("images"))).isDir())
        itsShareDir = share.canonicalPath();
}

const AppPaths& AppPaths::current()
{
    static const AppPaths paths(QCoreApplication::applicationDirPath());
    return paths;
}

QString AppPaths::image(const QString& fileName) const
{
    const QString relative = QStringLiteral("images/") + fileName;
    return installed() ? QDir(itsShareDir).filePath(relative) : relative;
}

QString AppPaths::programIcon() const
{
    return image(QStringLiteral("zelto_quelm_icon.png"));
}

QString AppPaths::manual() const
{
    const QString name = QString::fromLatin1(manualName);
    return installed() ? QDir(itsShareDir).filePath(name) : name;
}

QString AppPaths::translations() const
{
    const QString folder = QStringLiteral("translations");
    return installed() ? QDir(itsShareDir).filePath(folder) : folder;
}

QString AppPaths::chartData() const
{
    // An installed program's folders are not the user's to write.
    if (installed()) {
        const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        if (!data.isEmpty())
            return QDir(data).filePath(QStringLiteral("pie_data.cht"));
    }
    return QStringLiteral("data/pie_data.cht");
}
