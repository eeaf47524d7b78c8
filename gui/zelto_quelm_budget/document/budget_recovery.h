#ifndef BUDGET_RECOVERY_H
#define BUDGET_RECOVERY_H

#include <QDateTime>
#include <QString>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "budget_document.h"

// Keeping unsaved work safe beside the document: the recovery file that
// outlives a crash, and what tells whether a document on disk is still the
// one the window read or wrote.
namespace BudgetRecovery {

// A document as it stood on disk: size and time of its last change.
struct FileStamp
{
    bool exists = false;
    qint64 size = 0;
    qint64 modifiedMs = 0;

    static FileStamp of(const QString& path);
    bool operator==(const FileStamp& other) const
    {
        return exists == other.exists && size == other.size && modifiedMs == other.modifiedMs;
    }
    bool operator!=(const FileStamp& other) const { return !(*this == other); }
};

// What a recovery file says besides the budget.
struct Header
{
    QString document;    // the file the changes belong to; empty: never saved
    QDateTime changed;   // the budget's last change
    FileStamp stamp;     // the document as last opened or saved
};

// A recovery file is one line of header, then the budget exactly as Save
// writes it. Written beside its name and renamed over it, like a Save.
bool writeFile(const QString& path, const Header& header, const BudgetDocument::Source& source,
               QString* problem);
bool readHeader(const QString& path, Header& header);
bool readFile(const QString& path, Header& header, BudgetDocument::Contents& contents,
              QString* problem);

// The lists of a budget, copied at one moment for a writer on another
// thread.
using Snapshot = BudgetDocument::Contents;

// Writes recovery files on a thread of its own, so typing never waits for
// one. Only the latest request counts: a budget changed again before its
// last copy was written is written once, as it now is; a discard after a
// write removes the file whatever the write left.
class Writer
{
public:
    // failed runs on the writer's thread with the reason of a write that
    // did not succeed.
    explicit Writer(QString path, std::function<void(const QString&)> failed = {});
    ~Writer();   // finishes what was asked, then ends the thread

    const QString& path() const { return itsPath; }
    void write(const Header& header, std::shared_ptr<const Snapshot> snapshot);
    void discard();
    // Returns once every request made so far is done.
    void flush();

private:
    void run();

    QString itsPath;
    std::function<void(const QString&)> itsFailed;

    std::mutex itsMutex;
    std::condition_variable itsWake;
    std::condition_variable itsIdle;
    bool itsPending = false;   // a request waits
    bool itsBusy = false;      // a request is being carried out
    bool itsStop = false;
    Header itsHeader;
    std::shared_ptr<const Snapshot> itsSnapshot;   // null: discard
    std::thread itsThread;
};

} // namespace BudgetRecovery

#endif
