#ifndef APP_PATHS_H
#define APP_PATHS_H

#include <QString>

// Where the program finds the files it reads (its images and the manual)
// and where it writes the chart data file.
//
// Started from a folder laid out like its own (the build's run folder, or
// any copy of it), every path is relative to the working directory, as it
// always was; started from any other folder, it reads the files beside the
// executable. Installed (the program in <prefix>/bin, its files in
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
    QString chartData() const;

private:
    QString filePath(const QString& relative) const;

    bool itsInstalled = false;
    QString itsFilesDir;   // empty: the working directory
};

#endif
