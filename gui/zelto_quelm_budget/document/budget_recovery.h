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

// A document as it stood on disk: size and time of its last change, and
// the fingerprint of the bytes the window read or wrote (document_digest.h).
struct FileStamp
{
    bool exists = false;
    qint64 size = 0;
    qint64 modifiedMs = 0;
    QByteArray digest;   // empty: not taken

    static FileStamp of(const QString& path, const QByteArray& digest = QByteArray());
    // Whether the file at path still holds what this stamp was taken of:
    // the same size and time and, where a fingerprint was taken, the same
    // bytes, for a rewrite of the same size may keep the time.
    bool describes(const QString& path) const;
};

// What a recovery file says besides the budget.
struct Header
{
    QString document;        // the file the changes belong to; empty: never saved
    QDateTime changed;       // the budget's last change
    FileStamp stamp;         // the document as last opened or saved
    bool readOnly = false;   // opened read-only: Save asks for a new name
};

// A recovery file is one line of header, then the budget exactly as Save
// writes it. Written beside its name and renamed over it, like a Save.
bool writeFile(const QString& path, const Header& header, const BudgetDocument::Source& source,
               QString* problem);
bool readHeader(const QString& path, Header& header);
// Read: the kept budget. NotKept: read, and found to hold no kept budget
// (no header, not a budget document). Unreadable: not read at all (no
// such file, no memory, no descriptor), so it may still hold one.
enum class ReadOutcome { Read, NotKept, Unreadable };
ReadOutcome readFile(const QString& path, Header& header, BudgetDocument::Contents& contents, QString* problem);
// Whether a file begins as the writer begins one: a header, then a budget
// document. Cheap: the rest is read only when the budget is restored.
ReadOutcome looksKept(const QString& path, Header& header, QString* problem);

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
