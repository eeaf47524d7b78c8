// MainBudget: what keeps work safe beside Save: the recovery file, the
// document's lock, the check for changes by another program and the backup.
#include "main_budget.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMutexLocker>
#include <QStandardPaths>

#include <algorithm>

#include "app_clock.h"
#include "app_paths.h"
#include "document_backup.h"
#include "document_files.h"
#include "local_file_name.h"
#include "user_prompter.h"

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

QString lockProblem(QLockFile::LockError error)
{
    switch (error) {
    case QLockFile::PermissionError:
        return QCoreApplication::translate("MainBudget", "The folder cannot be written.");
    case QLockFile::UnknownError:
        return QCoreApplication::translate("MainBudget", "The lock file cannot be made.");
    default:
        return QString();
    }
}

// How long ago a lock was written, in the largest whole unit.
QString ageText(const QDateTime& since)
{
    const qint64 seconds = std::max<qint64>(0, since.secsTo(AppClock::now()));
    // Counted before the calls: the translation scanner stalls on a division
    // inside them.
    const int days = int(seconds / 86400);
    const int hours = int(seconds / 3600);
    const int minutes = int(seconds / 60);
    if (days >= 2)
        return QCoreApplication::translate("MainBudget", "%n days", nullptr, days);
    if (hours >= 2)
        return QCoreApplication::translate("MainBudget", "%n hours", nullptr, hours);
    return QCoreApplication::translate("MainBudget", "%n minutes", nullptr, minutes);
}

} // namespace

void MainBudget::tellFaultOnce(Fault fault, const QString& text, const QString& reason)
{
    if (toldFaults & fault)
        return;
    toldFaults |= fault;
    showWarning(tr("Not protected"), text, reason);
}

// ---- Recovery ----

QString MainBudget::recoveryFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/recovery");
}

void MainBudget::scheduleRecovery()
{
    lastChange = AppClock::now();
    // From the first change on, not from the last: typing without a pause
    // is still kept every interval.
    if (!recoveryTimer.isActive())
        recoveryTimer.start(recoveryDelayMs);
}

// This session's recovery file and the lock that tells other sessions it is
// alive; made at the first change that needs them.
bool MainBudget::startRecoverySession()
{
    if (recoveryWriter)
        return true;
    const QString folder = recoveryFolder();
    const QString base = QDir(folder).filePath(
        QStringLiteral("%1-%2").arg(QCoreApplication::applicationPid()).arg(QDateTime::currentMSecsSinceEpoch()));
    auto lock = std::make_unique<QLockFile>(base + QStringLiteral(".zqr.lock"));
    lock->setStaleLockTime(0);   // held for the session: stale only once its process is gone
    if (!RecoveryFolder::prepare(folder, nullptr) || !lock->tryLock(0)) {
        tellFaultOnce(RecoveryFault, tr("Unsaved changes are not kept for recovery."),
                      tr("The folder %1 cannot be written. Save often.").arg(QDir::toNativeSeparators(folder)));
        return false;
    }
    sessionLock = std::move(lock);
    recoveryWriter = std::make_unique<BudgetRecovery::Writer>(
        base + QStringLiteral(".zqr"),
        [this](const QString& problem) {
            QMetaObject::invokeMethod(this, [this, problem] {
                tellFaultOnce(RecoveryFault, tr("Unsaved changes are not kept for recovery."),
                              tr("The recovery file %1 cannot be written (%2). Save often.")
                                  .arg(QDir::toNativeSeparators(recoveryWriter->path()), problem));
            }, Qt::QueuedConnection);
        },
        [this] {
            QMetaObject::invokeMethod(this, [this] {
                recoveryJournal.renew();
                if (isBudgetChanged() && !recoveryTimer.isActive())
                    recoveryTimer.start(recoveryDelayMs);
            }, Qt::QueuedConnection);
        });
    return true;
}

void MainBudget::keepForRecovery()
{
    if (recoveryWriter)
        recoveryJournal.handTo(*recoveryWriter);   // its copy follows the budget, kept or not
    if (!isBudgetChanged()) {
        discardRecovery();
        return;
    }
    if (!startRecoverySession())
        return;
    // Only what changed is copied here; the writer's thread carries it out
    // on its own copy of the budget and writes it.
    recoveryJournal.handTo(*recoveryWriter);
    BudgetRecovery::Header header;
    header.document = savedAlready ? fileName : QString();
    header.changed = lastChange.isValid() ? lastChange : AppClock::now();
    header.stamp = knownStamp;
    header.readOnly = readOnly;
    recoveryWriter->write(header);
}

void MainBudget::discardRecovery()
{
    recoveryTimer.stop();
    if (recoveryWriter)
        recoveryWriter->discard();
    if (!inheritedRecovery.isEmpty()) {
        QFile::remove(inheritedRecovery);
        inheritedRecovery.clear();
    }
}

void MainBudget::offerRecovery()
{
    const QString folder = recoveryFolder();
    if (QFileInfo::exists(folder))
        RecoveryFolder::prepare(folder, nullptr);   // a folder made wider by an earlier version is narrowed
    RecoveryFolder::Survey survey = RecoveryFolder::survey(folder);
    tellSetAside(folder, survey);

    // Every kept budget in one question. One window holds one budget: a
    // restore that fails offers the rest again, as its single question did.
    std::vector<const RecoveryFolder::Kept*> offered;
    for (const RecoveryFolder::Kept& one : survey.kept)
        offered.push_back(&one);
    while (!offered.empty()) {
        RecoveryRequest request;
        request.parent = this;
        for (const RecoveryFolder::Kept* one : offered) {
            const BudgetRecovery::Header& header = one->header;
            request.kept << KeptBudget{header.document.isEmpty() ? tr("Untitled.zqf") : header.document,
                                       header.changed, header.readOnly && !header.document.isEmpty()};
        }
        const RecoveryAnswer answer = UserPrompter::chooseRecovery(request);
        std::vector<const RecoveryFolder::Kept*> left;
        for (int i = 0; i < int(offered.size()); ++i) {
            if (answer.discard.contains(i))
                QFile::remove(offered[std::size_t(i)]->path);
            else if (i != answer.restore)
                left.push_back(offered[std::size_t(i)]);
        }
        if (answer.restore < 0 || answer.restore >= int(offered.size())
            || restoreRecovered(offered[std::size_t(answer.restore)]->path))
            return;   // the ones kept for later wait for the next start
        offered = std::move(left);
    }
}

void MainBudget::tellSetAside(const QString& folder, const RecoveryFolder::Survey& survey)
{
    const QString where = QDir::toNativeSeparators(folder);
    if (!survey.unlistable.isEmpty()) {
        showWarning(tr("Recover unsaved changes"),
                    tr("The recovery folder %1 cannot be read, so unsaved changes kept there cannot be offered.")
                        .arg(where),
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
    showWarning(tr("Recover unsaved changes"),
                tr("Some entries of the recovery folder %1 cannot be recovered.").arg(where), lines.join(u'\n'));
}

// The kept budget comes back as unsaved changes to its document, and this
// session's recovery file takes over from the ended one's.
bool MainBudget::restoreRecovered(const QString& path)
{
    BudgetDocument::Contents contents;
    BudgetRecovery::Header header;
    QString problem;
    switch (BudgetRecovery::readFile(path, header, contents, &problem)) {
    case BudgetRecovery::ReadOutcome::Read:
        break;
    case BudgetRecovery::ReadOutcome::NotKept:
        // Read whole and found wanting: it can never be recovered.
        QFile::remove(path);
        warnAboutDocument(tr("Recover unsaved changes"), tr("The kept changes could not be read, and are deleted."),
                          problem);
        return false;
    case BudgetRecovery::ReadOutcome::Unreadable:
        warnAboutDocument(tr("Recover unsaved changes"),
                          tr("The kept changes could not be read now; they are offered again at the next start."),
                          problem);
        return false;
    }

    // Bound again only to the very document they were kept for: a file
    // that changed since, or is no budget, is never written over unasked.
    QString document = header.document;
    if (!document.isEmpty() && QFileInfo::exists(document)) {
        BudgetDocument::Contents onDisk;
        if (!header.stamp.describes(document) || !BudgetDocument::readFile(document, onDisk)) {
            showWarning(tr("Recover unsaved changes"),
                        tr("File %1 is no longer the budget these changes were kept for.").arg(document),
                        tr("They come back as a new budget; Save asks for a name."));
            document.clear();
        }
    }

    DocumentHold hold;
    hold.readOnly = header.readOnly && !document.isEmpty();
    if (!document.isEmpty() && !hold.readOnly && !holdDocument(document, hold))
        return false;   // kept for the next start

    adoptReadBudget(std::move(contents), document, std::move(hold), header.stamp);
    noteBudgetChanged();   // unsaved, and kept again by this session
    lastChange = header.changed;   // still the time the person last changed it

    if (startRecoverySession() && replaceFile(path, recoveryWriter->path()).isEmpty())
        recoveryTimer.stop();   // the file already holds this budget
    else
        inheritedRecovery = path;   // the only copy on disk until this session's own is written
    return true;
}

// ---- The document's lock ----

bool MainBudget::holdDocument(const QString& name, DocumentHold& hold)
{
    if (documentLock && DocumentFiles::sameDocument(name, fileName)) {
        hold.ownLock = true;   // this window's own document, again
        return true;
    }
    // The toolkit writes no file by a name that is not UTF-8: such a
    // budget is read as any other, and its Save asks for a new name.
    if (!LocalFileName::crossesWhole(name)) {
        hold.readOnly = true;
        return true;
    }
    DocumentLock::Attempt attempt = DocumentLock::take(name);
    switch (attempt.outcome) {
    case DocumentLock::Outcome::Locked:
        break;
    case DocumentLock::Outcome::Unprotected:
        hold.unprotected = lockNotMade(attempt);
        return true;
    case DocumentLock::Outcome::HeldHere:
    case DocumentLock::Outcome::HeldElsewhere:
        switch (askHeldDocument(name, attempt)) {
        case QMessageBox::Open:
            hold.readOnly = true;
            return true;
        case QMessageBox::Yes:
            attempt = DocumentLock::takeOver(name);
            if (attempt.outcome == DocumentLock::Outcome::Locked)
                break;
            hold.unprotected = lockNotMade(attempt);
            return true;
        default:
            return false;
        }
        break;
    }
    hold.lock = std::move(attempt.lock);
    DocumentBackup::sweep(name);   // what a Save killed halfway left
    return true;
}

QString MainBudget::lockNotMade(const DocumentLock::Attempt& attempt) const
{
    return tr("Its lock file %1 cannot be made. %2")
        .arg(QDir::toNativeSeparators(attempt.lockPath), lockProblem(attempt.error));
}

QString MainBudget::holderText(const DocumentLock::Attempt& attempt) const
{
    const DocumentLock::Holder& holder = attempt.holder;
    return tr("%1 (process %2 on %3)")
        .arg(holder.program.isEmpty() ? tr("Another program") : holder.program, QString::number(holder.pid),
             holder.host);
}

void MainBudget::tellUnprotected(const QString& name, const QString& reason)
{
    tellFaultOnce(LockFault, tr("File %1 is not protected against a second program writing it.").arg(name),
                  reason);
}

QString MainBudget::foreignLockText(const QString& name, const DocumentLock::Attempt& attempt) const
{
    return tr("File %1 is open in %2, another computer; its lock was taken %3 ago.")
        .arg(name, holderText(attempt), ageText(attempt.holder.since));
}

QMessageBox::StandardButton MainBudget::askHeldDocument(const QString& name, const DocumentLock::Attempt& attempt)
{
    PromptRequest request;
    request.parent = this;
    request.title = tr("Open file");
    request.textFormat = Qt::PlainText;
    request.icon = QMessageBox::Warning;
    request.windowIconPath = AppPaths::current().programIcon();
    request.buttons = QMessageBox::Open | QMessageBox::Cancel;
    request.defaultButton = QMessageBox::Cancel;
    request.buttonTexts = {{QMessageBox::Open, tr("Open Read-Only")}};
    if (attempt.outcome == DocumentLock::Outcome::HeldElsewhere) {
        // This computer cannot see whether that program still runs: the
        // person may know it does not.
        request.text = foreignLockText(name, attempt);
        request.informativeText = tr("If that program no longer runs there, open it anyway and take its lock "
                                     "over. Otherwise open it read-only: Save then asks for a new name.");
        request.buttons |= QMessageBox::Yes;
        request.buttonTexts << qMakePair(QMessageBox::Yes, tr("Open Anyway"));
    } else {
        request.text = tr("File %1 is open in %2.").arg(name, holderText(attempt));
        request.informativeText = tr("Open it read-only? Save then asks for a new name.");
    }
    return UserPrompter::ask(request);
}

bool MainBudget::askSaveOverForeignLock(const QString& name, const DocumentLock::Attempt& attempt)
{
    PromptRequest request;
    request.parent = this;
    request.title = tr("Save file");
    request.text = foreignLockText(name, attempt);
    request.informativeText = tr("If that program no longer runs there, save anyway and take its lock over.");
    request.textFormat = Qt::PlainText;
    request.icon = QMessageBox::Warning;
    request.windowIconPath = AppPaths::current().programIcon();
    request.buttons = QMessageBox::Yes | QMessageBox::Cancel;
    request.defaultButton = QMessageBox::Cancel;
    request.buttonTexts = {{QMessageBox::Yes, tr("Save Anyway")}};
    return UserPrompter::ask(request) == QMessageBox::Yes;
}

// ---- Save over a changed document ----

MainBudget::OverwriteAnswer MainBudget::askOverwriteChanged(const QString& name)
{
    PromptRequest request;
    request.parent = this;
    request.title = tr("Save file");
    request.text = tr("File %1 was changed by another program since it was opened or saved.").arg(name);
    request.informativeText = tr("Overwrite it with this budget, save this budget under a new name, or cancel?");
    request.textFormat = Qt::PlainText;
    request.icon = QMessageBox::Warning;
    request.windowIconPath = AppPaths::current().programIcon();
    request.buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    request.defaultButton = QMessageBox::Cancel;
    request.buttonTexts = {{QMessageBox::Yes, tr("Overwrite")}, {QMessageBox::No, tr("Save As...")}};
    switch (UserPrompter::ask(request)) {
    case QMessageBox::Yes:
        return OverwriteAnswer::Overwrite;
    case QMessageBox::No:
        return OverwriteAnswer::SaveAs;
    default:
        return OverwriteAnswer::Cancel;
    }
}

// ---- Backup ----

void MainBudget::tellNoBackup(const QString& name, const QString& reason)
{
    tellFaultOnce(BackupFault, tr("No backup of the previous version of %1 is kept.").arg(name),
                  tr("The backup %1 cannot be written (%2). The budget itself is saved.")
                      .arg(QDir::toNativeSeparators(DocumentFiles::backupPathFor(name)), reason));
}
