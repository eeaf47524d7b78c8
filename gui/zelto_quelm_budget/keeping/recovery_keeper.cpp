#include "recovery_keeper.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <filesystem>
#include <system_error>
#include <vector>

#include "app_clock.h"
#include "budget_model.h"
#include "keeping_notices.h"
#include "keeping_questions.h"

namespace {

std::filesystem::path localPath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

// Gives the system's reason when it fails, and nothing when it succeeds.
QString replaceFile(const QString& from, const QString& to)
{
    std::error_code error;
    std::filesystem::rename(localPath(from), localPath(to), error);
    return error ? qt_error_string(error.value()) : QString();
}

} // namespace

RecoveryKeeper::RecoveryKeeper(BudgetModel& budget, KeepingNotices& notices, std::function<Standing()> standing,
                               KeepingQuestions& questions, QObject* parent)
    : QObject(parent)
    , itsQuestions(questions)
    , itsNotices(notices)
    , itsStanding(std::move(standing))
    , itsJournal(budget)
{
    itsTimer.setSingleShot(true);
    itsTimer.setParent(this);
    itsTimer.setObjectName(QStringLiteral("recoveryTimer"));   // found by the tests that wait on it
    connect(&itsTimer, &QTimer::timeout, this, &RecoveryKeeper::keepNow);
    connect(&budget, &BudgetModel::changed, this, &RecoveryKeeper::schedule);
}

RecoveryKeeper::~RecoveryKeeper()
{
    discard();
    itsWriter.reset();   // ends its thread, whose reports come here
    itsSessionLock.reset();
}

QString RecoveryKeeper::folder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/recovery");
}

void RecoveryKeeper::schedule()
{
    itsLastChange = AppClock::now();
    if (!itsTimer.isActive())
        itsTimer.start(delayMs);
}

// This session's recovery file and the lock that tells other sessions it is
// alive; made at the first change that needs them.
bool RecoveryKeeper::startSession()
{
    if (itsWriter)
        return true;
    const QString where = folder();
    const QString base = QDir(where).filePath(
        QStringLiteral("%1-%2").arg(QCoreApplication::applicationPid()).arg(QDateTime::currentMSecsSinceEpoch()));
    auto lock = std::make_unique<QLockFile>(base + QStringLiteral(".zqr.lock"));
    lock->setStaleLockTime(0);   // held for the session: stale only once its process is gone
    if (!RecoveryFolder::prepare(where, nullptr) || !lock->tryLock(0)) {
        itsNotices.tellOnce(KeepingNotices::RecoveryFault, tr("Unsaved changes are not kept for recovery."),
                            tr("The folder %1 cannot be written. Save often.").arg(QDir::toNativeSeparators(where)));
        return false;
    }
    itsSessionLock = std::move(lock);
    itsWriter = std::make_unique<BudgetRecovery::Writer>(
        base + QStringLiteral(".zqr"),
        [this](const QString& problem) {
            QMetaObject::invokeMethod(this, [this, problem] {
                itsNotices.tellOnce(KeepingNotices::RecoveryFault, tr("Unsaved changes are not kept for recovery."),
                                    tr("The recovery file %1 cannot be written (%2). Save often.")
                                        .arg(QDir::toNativeSeparators(itsWriter->path()), problem));
            }, Qt::QueuedConnection);
        },
        [this] {
            QMetaObject::invokeMethod(this, [this] {
                itsJournal.renew();
                if (itsStanding().unsaved && !itsTimer.isActive())
                    itsTimer.start(delayMs);
            }, Qt::QueuedConnection);
        });
    return true;
}

void RecoveryKeeper::keepNow()
{
    if (itsWriter)
        itsJournal.handTo(*itsWriter);   // its copy follows the budget, kept or not
    const Standing standing = itsStanding();
    if (!standing.unsaved) {
        discard();
        return;
    }
    if (!startSession())
        return;
    // Only what changed is copied here; the writer's thread carries it out
    // on its own copy of the budget and writes it.
    itsJournal.handTo(*itsWriter);
    BudgetRecovery::Header header;
    header.document = standing.document;
    header.changed = itsLastChange.isValid() ? itsLastChange : AppClock::now();
    header.stamp = standing.stamp;
    header.readOnly = standing.readOnly;
    itsWriter->write(header);
}

QString RecoveryKeeper::filePath() const
{
    return itsWriter ? itsWriter->path() : QString();
}

void RecoveryKeeper::flush()
{
    if (itsWriter)
        itsWriter->flush();
}

void RecoveryKeeper::noteSaving(const QString& document, const QByteArray& digest)
{
    if (digest.isEmpty())
        return;
    flush();   // the writer is idle until the discard that follows the Save
    for (const QString& path : {filePath(), itsInherited}) {
        BudgetRecovery::Header header;
        if (path.isEmpty() || !BudgetRecovery::readHeader(path, header))
            continue;   // nothing kept
        header.savingDigest = digest;
        header.savingTo = document == header.document ? QString() : document;
        if (!BudgetRecovery::rewriteHeader(path, header) && path == filePath()) {
            // No room for the name in place: written whole.
            itsWriter->write(header);
            itsWriter->flush();
        }
    }
}

void RecoveryKeeper::discard()
{
    itsTimer.stop();
    if (itsWriter)
        itsWriter->discard();
    if (!itsInherited.isEmpty()) {
        QFile::remove(itsInherited);
        itsInherited.clear();
    }
}

void RecoveryKeeper::offer(const std::function<bool(const QString& path)>& restore)
{
    const QString where = folder();
    if (QFileInfo::exists(where))
        RecoveryFolder::prepare(where, nullptr);   // a folder made wider by an earlier version is narrowed
    RecoveryFolder::Survey survey = RecoveryFolder::survey(where);
    tellSetAside(where, survey);

    // One window holds one budget: a restore that fails offers the rest
    // again, as its single question did.
    std::vector<const RecoveryFolder::Kept*> offered;
    for (const RecoveryFolder::Kept& one : survey.kept)
        offered.push_back(&one);
    while (!offered.empty()) {
        QList<KeepingQuestions::Kept> kept;
        for (const RecoveryFolder::Kept* one : offered) {
            const BudgetRecovery::Header& header = one->header;
            kept << KeepingQuestions::Kept{header.document.isEmpty() ? tr("Untitled.zqf") : header.document,
                                           header.changed, header.readOnly && !header.document.isEmpty()};
        }
        const KeepingQuestions::Choice answer = itsQuestions.chooseRecovery(kept);
        std::vector<const RecoveryFolder::Kept*> left;
        for (int i = 0; i < int(offered.size()); ++i) {
            if (answer.discard.contains(i))
                QFile::remove(offered[std::size_t(i)]->path);
            else if (i != answer.restore)
                left.push_back(offered[std::size_t(i)]);
        }
        if (answer.restore < 0 || answer.restore >= int(offered.size())
            || restore(offered[std::size_t(answer.restore)]->path))
            return;
        offered = std::move(left);
    }
}

void RecoveryKeeper::tellSetAside(const QString& folder, const RecoveryFolder::Survey& survey)
{
    const QString where = QDir::toNativeSeparators(folder);
    if (survey.linked) {
        // Told once: a change later finds the folder as unwritable and
        // says nothing more.
        itsNotices.tellOnce(KeepingNotices::RecoveryFault, tr("Unsaved changes are not kept for recovery."),
                            tr("The recovery folder %1 is a symbolic link, which is not followed. Save often.")
                                .arg(where));
        return;
    }
    if (!survey.unlistable.isEmpty()) {
        itsQuestions.warn(
            tr("Recover unsaved changes"),
            tr("The recovery folder %1 cannot be read, so unsaved changes kept there cannot be offered.").arg(where),
            survey.unlistable);
        return;
    }
    QStringList lines;
    if (!survey.notKept.isEmpty())
        lines << tr("Deleted, for they hold no kept changes: %1.").arg(survey.notKept.join(QStringLiteral(", ")));
    if (!survey.strangers.isEmpty())
        lines << tr("Left alone, for they are not files of this program: %1.")
                     .arg(survey.strangers.join(QStringLiteral(", ")));
    if (!survey.unreadable.isEmpty())
        lines << tr("Kept for a later start, for they cannot be read now: %1.")
                     .arg(survey.unreadable.join(QStringLiteral("; ")));
    if (lines.isEmpty())
        return;
    itsQuestions.warn(tr("Recover unsaved changes"),
                      tr("Some entries of the recovery folder %1 cannot be recovered.").arg(where),
                      lines.join(u'\n'));
}

std::optional<RecoveryKeeper::Kept> RecoveryKeeper::read(const QString& path)
{
    Kept kept;
    QString problem;
    switch (BudgetRecovery::readFile(path, kept.header, kept.contents, &problem)) {
    case BudgetRecovery::ReadOutcome::Read:
        break;
    case BudgetRecovery::ReadOutcome::NotKept:
        // Read whole and found wanting: it can never be recovered.
        QFile::remove(path);
        itsQuestions.warn(tr("Recover unsaved changes"), tr("The kept changes could not be read, and are deleted."),
                          problem);
        return std::nullopt;
    case BudgetRecovery::ReadOutcome::Unreadable:
        itsQuestions.warn(tr("Recover unsaved changes"),
                          tr("The kept changes could not be read now; they are offered again at the next start."),
                          problem);
        return std::nullopt;
    }

    // Bound again only to the very document they were kept for: a file
    // that changed since, or is no budget, is never written over unasked.
    // A named pipe, a device or a folder is refused before anything reads
    // it, as Open refuses one: it may never open, or never end.
    const QString& document = kept.header.document;
    if (!document.isEmpty() && QFileInfo::exists(document)) {
        BudgetDocument::Contents onDisk;
        if (!BudgetDocument::notOrdinaryFile(document).isEmpty() || !kept.header.stamp.describes(document)
            || !BudgetDocument::readFile(document, onDisk)) {
            itsQuestions.warn(tr("Recover unsaved changes"),
                              tr("File %1 is no longer the budget these changes were kept for.").arg(document),
                              tr("They come back as a new budget; Save asks for a name."));
            kept.header.document.clear();
        }
    }
    return kept;
}

void RecoveryKeeper::takeOver(const QString& path, const BudgetRecovery::Header& header)
{
    schedule();   // unsaved, and kept again by this session
    itsLastChange = header.changed;   // still the time the person last changed it
    BudgetRecovery::Header taken = header;
    taken.savingDigest.clear();   // a Save that never committed
    taken.savingTo.clear();
    const QString kept = startSession() && replaceFile(path, itsWriter->path()).isEmpty() ? itsWriter->path() : path;
    // Its header says what the budget came back as (unbound, when the file
    // it named is no longer its document), lest a later start offer it
    // bound again.
    if (BudgetRecovery::rewriteHeader(kept, taken) && kept != path)
        itsTimer.stop();   // the file already holds this budget
    if (kept == path)
        itsInherited = path;   // the only copy on disk until this session's own is written
}
