#ifndef BUDGET_RECOVERY_H
#define BUDGET_RECOVERY_H

#include <QDateTime>
#include <QString>

#include <condition_variable>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "budget_document.h"
#include "recovery_journal.h"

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
    // The length of the budget document after the header; the changes since
    // it follow it (recovery_journal.h). 0: the document runs to the end of
    // the file, as in files written before changes were kept apart.
    qint64 base = 0;
    // A Save under way: the version it is about to commit (its fingerprint)
    // and where, when not the document above. Once that file holds that
    // version, everything kept here is saved.
    QByteArray savingDigest;
    QString savingTo;
    // The file a Save under way writes; empty when none.
    QString savingFile() const { return savingDigest.isEmpty() ? QString() : savingTo.isEmpty() ? document : savingTo; }
};

// A recovery file is one line of header, then the budget exactly as Save
// writes it, then the changes made since. The header line is padded with
// spaces, so that the time of the last change can be written again in
// place as changes are added. The file is written whole beside its name and
// renamed over it, like a Save; *written, when given, says how long its
// header line and its budget are.
struct Layout
{
    qint64 headerWidth = 0;
    qint64 base = 0;
};
bool writeFile(const QString& path, const Header& header, const BudgetDocument::Source& source,
               QString* problem, Layout* written = nullptr);
bool readHeader(const QString& path, Header& header);
// Writes the header line again in place, in the room the file gives it,
// keeping the figures of what follows it; false when it does not fit or
// the file holds no header.
bool rewriteHeader(const QString& path, const Header& header);
// Read: the kept budget. NotKept: read, and found to hold no kept budget
// (no header, not a budget document). Unreadable: not read at all (no
// such file, no memory, no descriptor), so it may still hold one.
enum class ReadOutcome { Read, NotKept, Unreadable };
ReadOutcome readFile(const QString& path, Header& header, BudgetDocument::Contents& contents, QString* problem);
// Whether a file looks as the writer leaves one: a header, then a budget
// document that begins and ends as written, within the size bound and the
// file. Cheap: the rest is read only when the budget is restored.
ReadOutcome looksKept(const QString& path, Header& header, QString* problem);

// Whether the Save a header names as under way stands: its file holds the
// version it was writing, so nothing kept with that header is unsaved. A
// file past the size bound or no ordinary file is never read for it.
bool saveCommitted(const Header& header);

// Writes recovery files on a thread of its own, so typing never waits for
// one. The writer keeps its own copy of the budget, given whole once
// (reset) and then kept up to date by the changes made since (record), so
// the window never copies more than it changed. A write adds the changes
// since the last one to the file; the whole budget is written again only
// for the first write, after a discard or a new header, and once the changes
// kept outgrow the budget written. A discard after a write removes the file
// whatever the write left.
class Writer
{
public:
    // failed runs on the writer's thread with the reason of a write that
    // did not succeed; outOfStep when a change did not fit the writer's
    // copy, which then writes nothing until it is given the budget whole.
    explicit Writer(QString path, std::function<void(const QString&)> failed = {},
                    std::function<void()> outOfStep = {});
    ~Writer();   // finishes what was asked, then ends the thread

    const QString& path() const { return itsPath; }
    // The whole budget as it now stands, the changes recorded before it
    // forgotten.
    void reset(std::shared_ptr<BudgetDocument::Contents> budget);
    // The same, for a copy still being made: the writer's thread waits for it.
    void reset(std::future<std::shared_ptr<BudgetDocument::Contents>> coming);
    // Changes made to the budget since the last reset or record.
    void record(std::vector<RecoveryJournal::Change> changes);
    // Keeps the budget as it stands after every reset and record so far.
    void write(const Header& header);
    void discard();
    // Returns once every request made so far is done.
    void flush();

private:
    void run();
    void keep(const Header& header);
    bool rewrite(const Header& header, QString* problem);
    bool append(const Header& header, QString* problem);

    QString itsPath;
    std::function<void(const QString&)> itsFailed;
    std::function<void()> itsOutOfStep;

    std::mutex itsMutex;
    std::condition_variable itsWake;
    std::condition_variable itsIdle;
    bool itsPending = false;   // a request waits
    bool itsBusy = false;      // a request is being carried out
    bool itsStop = false;
    // What the window asked for since the thread last looked.
    std::shared_ptr<BudgetDocument::Contents> itsNewBudget;
    std::future<std::shared_ptr<BudgetDocument::Contents>> itsComingBudget;
    std::vector<RecoveryJournal::Change> itsNewChanges;
    bool itsDiscard = false;
    bool itsWrite = false;
    Header itsHeader;

    // The writer thread's own.
    BudgetDocument::Contents itsBudget;
    bool itsInStep = false;   // itsBudget is the window's budget
    std::vector<RecoveryJournal::Change> itsUnwritten;   // carried out, not yet in the file
    bool itsFileCurrent = false;   // the file holds the budget but for itsUnwritten
    Header itsWrittenHeader;
    Layout itsLayout;
    qint64 itsJournalBytes = 0;
    std::thread itsThread;
};

} // namespace BudgetRecovery

#endif
