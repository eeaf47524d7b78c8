#ifndef RECOVERY_KEEPER_H
#define RECOVERY_KEEPER_H

#include <QDateTime>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

#include "budget_document.h"
#include "budget_recovery.h"
#include "change_journal.h"
#include "recovery_folder.h"

class BudgetModel;
class KeepingNotices;
class KeepingQuestions;

// One window's unsaved changes kept on disk: shortly after a change what
// changed is handed to the writer, which keeps it on a thread of its own; a
// budget with no unsaved changes has no file. At start, what ended sessions
// kept is offered back.
class RecoveryKeeper : public QObject
{
    Q_OBJECT

public:
    // How the window's budget stands, as its recovery file says it: asked
    // at each keeping.
    struct Standing
    {
        bool unsaved = false;
        QString document;   // empty: not bound to one
        BudgetRecovery::FileStamp stamp;
        bool readOnly = false;
    };

    // questions: where it asks and warns; parent: this one's.
    RecoveryKeeper(BudgetModel& budget, KeepingNotices& notices, std::function<Standing()> standing,
                   KeepingQuestions& questions, QObject* parent);
    // A session that ends without a crash leaves nothing to recover.
    ~RecoveryKeeper() override;

    // How long after a change its budget is kept at the latest (the write
    // itself follows on the writer's thread).
    static constexpr int delayMs = 1000;
    // The user's data folder's recovery folder.
    static QString folder();

    // A change was made: from the first change on, not from the last, so
    // typing without a pause is still kept every interval.
    void schedule();
    // Saved, closed, quit or given up: nothing is left to keep.
    void discard();
    // Keeps the budget now, as the timer does a while after a change.
    void keepNow();
    // This session's recovery file (empty before its first keeping), and a
    // wait until everything asked of its writer is done.
    QString filePath() const;
    void flush();
    // A Save is about to commit the version whose fingerprint is digest to
    // document: what is kept says so, lest a kill before the discard that
    // follows offer a budget that was saved.
    void noteSaving(const QString& document, const QByteArray& digest);

    // At start: every kept budget in one question. restore is the window's
    // road for one (false when it did not come back); the ones kept for
    // later wait for the next start.
    void offer(const std::function<bool(const QString& path)>& restore);

    // A kept budget read back: nothing when it cannot come back now (told;
    // deleted when it never can). Its document is cleared when that file is
    // no longer the budget the changes were kept for.
    struct Kept
    {
        BudgetDocument::Contents contents;
        BudgetRecovery::Header header;
    };
    std::optional<Kept> read(const QString& path);
    // The kept budget at path came back as header says (last changed at
    // header.changed): this session's recovery file takes over from the
    // ended one's, its header written again.
    void takeOver(const QString& path, const BudgetRecovery::Header& header);

private:
    bool startSession();
    // Says once at start what the folder holds that cannot be offered, and
    // what became of it.
    void tellSetAside(const QString& folder, const RecoveryFolder::Survey& survey);

    KeepingQuestions& itsQuestions;
    KeepingNotices& itsNotices;
    std::function<Standing()> itsStanding;
    ChangeJournal itsJournal;
    QTimer itsTimer;
    QDateTime itsLastChange;
    std::unique_ptr<QLockFile> itsSessionLock;
    std::unique_ptr<BudgetRecovery::Writer> itsWriter;
    // An ended session's file restored here but not taken over: kept until
    // this budget is saved, closed or quit.
    QString itsInherited;
};

#endif
