#ifndef APP_PATHS_H
#define APP_PATHS_H

#include <QStandardPaths>
#include <QString>

#include <initializer_list>

// Where the program finds the files it reads (its images, the manual and
// its translations)
// and where it writes the chart data file.
//
// The build's program reads the files beside its executable, by paths
// relative to the working directory when it is started there, as it always
// did; a program with no files beside it (a test) reads those of the
// folder it is started in. Installed (the program in <prefix>/bin, its files in
// <prefix>/share/zelto_quelm_budget), it reads them there wherever it is
// started from, and writes the chart data into the user's data folder.
class AppPaths
{
public:
    // The paths of a program whose executable sits in programDir.
    explicit AppPaths(const QString& programDir);

    // The paths of the running program (worked out once).
    static const AppPaths& current();

    bool installed() const { return itsInstalled; }
    QString image(const QString& fileName) const;   // a picture of images/
    QString programIcon() const;
    QString manual() const;
    QString translations() const;   // the folder of the program's .qm files
    QString chartData() const;

private:
    QString filePath(const QString& relative) const;

    bool itsInstalled = false;
    QString itsFilesDir;   // empty: the working directory
};

// The first of the person's own folders (documents, downloads) that is
// there, else their home folder: a file dialog takes a folder that does not
// exist for the name of a file to save.
QString existingUserFolder(std::initializer_list<QStandardPaths::StandardLocation> wanted);

#endif
