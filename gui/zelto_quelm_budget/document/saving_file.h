#ifndef SAVING_FILE_H
#define SAVING_FILE_H

#include <QFile>
#include <QString>

// A document's new version, written under a hidden name of the program's
// own beside the document and renamed over it once complete and flushed:
// .name.zqf.saving-XXXXXX. A kill leaves the old document whole and at most
// a file of that shape, which no person names a file, so the next Open may
// sweep it without asking.
class SavingFile
{
public:
    // target: the document's name; a link is followed to its file.
    explicit SavingFile(const QString& target);
    ~SavingFile();   // cancels what was not committed
    SavingFile(const SavingFile&) = delete;
    SavingFile& operator=(const SavingFile&) = delete;

    // Makes the hidden file, with the document's permissions (a new one's
    // as the user's mask allows); false with the system's reason.
    bool open(QString* problem);
    QFile& device() { return itsFile; }
    // Flushes the new version to the disk and renames it over the document.
    bool commit(QString* problem);
    void cancel();

    const QString& target() const { return itsTarget; }

    // Whether fileName, in the document's folder, is the shape this writes
    // for documentName.
    static bool isLeftover(const QString& documentName, const QString& fileName);

private:
    QString itsTarget;
    QString itsTemporary;
    QFile itsFile;
};

#endif
