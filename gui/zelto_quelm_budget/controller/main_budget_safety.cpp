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
#include "document_files.h"
#include "system_fault.h"
#include "user_prompter.h"

namespace {

using DocumentFiles::backupPathFor;
using DocumentFiles::lockPathFor;
using DocumentFiles::replaceFile;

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
    if (!QDir().mkpath(folder) || !lock->tryLock(0)) {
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
        });
    return true;
}

void MainBudget::keepForRecovery()
{
    if (!isBudgetChanged()) {
        discardRecovery();
        return;
    }
    if (!startRecoverySession())
        return;
    // A copy of the lists, cheap next to writing them, is all the window
    // waits for.
    auto snapshot = std::make_shared<BudgetRecovery::Snapshot>();
    snapshot->iList = iList;
    snapshot->dList = dList;
    snapshot->eList = eList;
    snapshot->itList = itList;
    snapshot->ledger = importLedger;
    {
        QMutexLocker locker(&listLock);
        snapshot->sList = sList;
        snapshot->rList = rList;
    }
    BudgetRecovery::Header header;
    header.document = savedAlready ? fileName : QString();
    header.changed = lastChange.isValid() ? lastChange : AppClock::now();
    header.stamp = knownStamp;
    recoveryWriter->write(header, std::move(snapshot));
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
    struct Found
    {
        QString path;
        BudgetRecovery::Header header;
    };
    QList<Found> found;
    const QDir folder(recoveryFolder());
    // The locks of ended sessions that kept nothing would pile up: they go.
    for (const QFileInfo& file : folder.entryInfoList({QStringLiteral("*.zqr.lock")}, QDir::Files)) {
        if (QFileInfo::exists(file.absoluteFilePath().chopped(5)))
            continue;
        QLockFile lock(file.absoluteFilePath());
        lock.setStaleLockTime(0);
        if (lock.tryLock(0))
            lock.unlock();
    }
    for (const QFileInfo& file : folder.entryInfoList({QStringLiteral("*.zqr")}, QDir::Files)) {
        Found one{file.absoluteFilePath(), {}};
        if (!BudgetRecovery::readHeader(one.path, one.header))
            one.header.changed = file.lastModified();
        found << one;
    }
    std::sort(found.begin(), found.end(),
              [](const Found& a, const Found& b) { return a.header.changed > b.header.changed; });

    for (const Found& one : found) {
        // A live session holds its file's lock: only an ended one is offered.
        QLockFile lock(one.path + QStringLiteral(".lock"));
        lock.setStaleLockTime(0);
        if (!lock.tryLock(0))
            continue;

        const QString name = one.header.document.isEmpty() ? QStringLiteral("Untitled.zqf") : one.header.document;
        PromptRequest request;
        request.parent = this;
        request.title = tr("Recover unsaved changes");
        request.text = tr("ZeltoQuelm Budget was not closed properly. Unsaved changes to %1, last changed on %2, "
                          "were kept.")
                           .arg(name, QLocale().toString(one.header.changed.toLocalTime(), QLocale::LongFormat));
        request.informativeText = tr("Do you want them back? Yes opens them as unsaved changes to %1; "
                                     "No discards them.").arg(name);
        request.textFormat = Qt::PlainText;
        request.icon = QMessageBox::Question;
        request.windowIconPath = AppPaths::current().programIcon();
        request.buttons = QMessageBox::Yes | QMessageBox::No;
        request.defaultButton = QMessageBox::Yes;
        if (UserPrompter::ask(request) == QMessageBox::Yes) {
            if (restoreRecovered(one.path)) {
                lock.unlock();
                return;   // the others wait for the next start
            }
            continue;
        }
        QFile::remove(one.path);
        lock.unlock();
    }
}

// The kept budget comes back as unsaved changes to its document, and this
// session's recovery file takes over from the ended one's.
bool MainBudget::restoreRecovered(const QString& path)
{
    BudgetDocument::Contents contents;
    BudgetRecovery::Header header;
    QString problem;
    if (!BudgetRecovery::readFile(path, header, contents, &problem)) {
        warnAboutDocument(tr("Recover unsaved changes"), tr("The kept changes could not be read."), problem);
        QFile::remove(path);
        return false;
    }

    std::unique_ptr<QLockFile> lock;
    bool asReadOnly = false;
    QString unprotected;
    if (!header.document.isEmpty()) {
        QString holder;
        switch (lockDocument(header.document, lock, &holder)) {
        case LockResult::Held:
            if (!openReadOnlyInstead(header.document, holder))
                return false;   // kept for the next start
            asReadOnly = true;
            break;
        case LockResult::Unprotected:
            unprotected = holder;
            break;
        case LockResult::Locked:
            break;
        }
    }

    resetBudget();
    workSpaceActive = true;
    savedAlready = !header.document.isEmpty();
    fileName = saveFileName = header.document;
    documentLock = std::move(lock);
    readOnly = asReadOnly;
    knownStamp = header.stamp;
    showBudgetDocument(std::move(contents));
    undoStack.clear();
    markBudgetUnchanged();
    showDocumentTitle();   // first, so the title has the place for the mark
    noteBudgetChanged();   // unsaved, and kept again by this session
    lastChange = header.changed;   // still the time the person last changed it

    if (startRecoverySession() && replaceFile(path, recoveryWriter->path()).isEmpty())
        recoveryTimer.stop();   // the file already holds this budget
    else
        inheritedRecovery = path;   // the only copy on disk until this session's own is written
    if (!unprotected.isEmpty())
        tellUnprotected(header.document, unprotected);
    return true;
}

// ---- The document's lock ----

MainBudget::LockResult MainBudget::lockDocument(const QString& name, std::unique_ptr<QLockFile>& lock,
                                                QString* holder)
{
    auto candidate = std::make_unique<QLockFile>(lockPathFor(name));
    candidate->setStaleLockTime(0);   // a live holder keeps it however long
    if (candidate->tryLock(0)) {
        lock = std::move(candidate);
        return LockResult::Locked;
    }
    if (candidate->error() == QLockFile::LockFailedError) {
        qint64 pid = 0;
        QString host;
        QString program;
        candidate->getLockInfo(&pid, &host, &program);
        if (holder)
            *holder = tr("%1 (process %2 on %3)")
                          .arg(program.isEmpty() ? tr("Another program") : program, QString::number(pid), host);
        return LockResult::Held;
    }
    if (holder)
        *holder = tr("Its lock file %1 cannot be made. %2")
                      .arg(QDir::toNativeSeparators(lockPathFor(name)), lockProblem(candidate->error()));
    return LockResult::Unprotected;
}

void MainBudget::tellUnprotected(const QString& name, const QString& reason)
{
    tellFaultOnce(LockFault, tr("File %1 is not protected against a second program writing it.").arg(name),
                  reason);
}

bool MainBudget::openReadOnlyInstead(const QString& name, const QString& holder)
{
    PromptRequest request;
    request.parent = this;
    request.title = tr("Open file");
    request.text = tr("File %1 is open in %2.").arg(name, holder);
    request.informativeText = tr("Open it read-only? Save then asks for a new name.");
    request.textFormat = Qt::PlainText;
    request.icon = QMessageBox::Warning;
    request.windowIconPath = AppPaths::current().programIcon();
    request.buttons = QMessageBox::Open | QMessageBox::Cancel;
    request.defaultButton = QMessageBox::Cancel;
    request.buttonTexts = {{QMessageBox::Open, tr("Open Read-Only")}};
    return UserPrompter::ask(request) == QMessageBox::Open;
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

QString MainBudget::stageBackup(const QString& name, QString* fault)
{
    return DocumentFiles::stageBackup(name, fault);
}

QString MainBudget::finishBackup(const QString& name, const QString& staged, const QString& fault, bool saved)
{
    return DocumentFiles::finishBackup(name, staged, fault, saved);
}

void MainBudget::tellNoBackup(const QString& name, const QString& reason)
{
    tellFaultOnce(BackupFault, tr("No backup of the previous version of %1 is kept.").arg(name),
                  tr("The backup %1 cannot be written (%2). The budget itself is saved.")
                      .arg(QDir::toNativeSeparators(backupPathFor(name)), reason));
}
