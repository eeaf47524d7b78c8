/*
 * Turns what DocumentLock::take or takeOver reports into a DocumentHold, asking the person through
 * KeepingQuestions when another program or an unreadable lock stands in the way. Open and restore
 * go through holdToRead, which may fall back to read-only; Save goes through holdToSave, which may
 * take over a stale lock after asking, and otherwise warns and refuses. The helpers above only
 * build the texts and questions the two paths share. A successful holdToRead sets exactly one of
 * lock, ownLock, readOnly or unprotected; holdToSave sets lock or unprotected; a false result
 * leaves the hold untouched.
 */
#include "document_holding.h"

#include <QDateTime>
#include <QDir>

#include <algorithm>

#include "app_clock.h"
#include "document_backup.h"
#include "document_lock.h"
#include "keeping_questions.h"
#include "local_file_name.h"

namespace {

QString lockProblem(QLockFile::LockError error)
{
    // Only these two errors carry a reason; for any other error the %2 stays empty, so the message
    // ends after its first sentence.
    switch (error) {
    case QLockFile::PermissionError:
        return DocumentHolding::tr("The folder cannot be written.");
    case QLockFile::UnknownError:
        return DocumentHolding::tr("The lock file cannot be made.");
    default:
        return QString();
    }
}

// Used for every Unprotected outcome, including a takeOver that still could not make the lock.
QString lockNotMade(const DocumentLock::Attempt& attempt)
{
    return DocumentHolding::tr("Its lock file %1 cannot be made. %2")
        .arg(QDir::toNativeSeparators(attempt.lockPath), lockProblem(attempt.error));
}

// Who holds a document, as the questions name it.
QString holderText(const DocumentLock::Attempt& attempt)
{
    const DocumentLock::Holder& holder = attempt.holder;
    return DocumentHolding::tr("%1 (process %2 on %3)")
        .arg(holder.program.isEmpty() ? DocumentHolding::tr("Another program") : holder.program,
             QString::number(holder.pid), holder.host);
}

// How long ago a lock was written, in the largest whole unit.
QString ageText(const QDateTime& since)
{
    // A lock written by a clock running ahead of this one gives a negative span, clamped to zero.
    const qint64 seconds = std::max<qint64>(0, since.secsTo(AppClock::now()));
    // Counted before the calls: the translation scanner stalls on a division
    // inside them.
    const int days = int(seconds / 86400);
    // Each unit is counted whole from the same seconds: 7,200 seconds gives "2 hours", but 7,199
    // gives hours 1 and falls through to "119 minutes", and a day and a half shows as "36 hours".
    const int hours = int(seconds / 3600);
    const int minutes = int(seconds / 60);
    if (days >= 2)
        return DocumentHolding::tr("%n days", nullptr, days);
    if (hours >= 2)
        return DocumentHolding::tr("%n hours", nullptr, hours);
    return DocumentHolding::tr("%n minutes", nullptr, minutes);
}

// A lock that may be taken over: another computer's, or one naming no program.
QString staleLockText(const QString& name, const DocumentLock::Attempt& attempt)
{
    // An unreadable lock has no holder to name, so its path stands in the text instead.
    if (attempt.outcome == DocumentLock::Outcome::Unreadable)
        return DocumentHolding::tr("File %1 has a lock file that names no program: %2 is empty or unreadable, "
                                   "written %3 ago.")
            .arg(name, QDir::toNativeSeparators(attempt.lockPath), ageText(attempt.holder.since));
    return DocumentHolding::tr("File %1 is open in %2, another computer; its lock was taken %3 ago.")
        .arg(name, holderText(attempt), ageText(attempt.holder.since));
}

// HeldHere is left out: a lock held by another program on this computer is never taken over, only
// read-only is offered.
bool mayTakeOver(const DocumentLock::Attempt& attempt)
{
    return attempt.outcome == DocumentLock::Outcome::HeldElsewhere
           || attempt.outcome == DocumentLock::Outcome::Unreadable;
}

// Asked when another program holds the document: read-only, take over a
// lock from another computer, or cancel.
KeepingQuestions::Answer askHeldDocument(KeepingQuestions& questions, const QString& name,
                                         const DocumentLock::Attempt& attempt)
{
    // Cancel is not listed: KeepingQuestions offers it with every question, as the default.
    KeepingQuestions::Question question{DocumentHolding::tr("Open file"), QString(), QString(),
                                        {{KeepingQuestions::Answer::ReadOnly, DocumentHolding::tr("Open Read-Only")}}};
    if (mayTakeOver(attempt)) {
        // This computer cannot see whether that program still runs, nor
        // who left a lock naming no one: the person may know.
        question.text = staleLockText(name, attempt);
        question.informativeText =
            attempt.outcome == DocumentLock::Outcome::Unreadable
                ? DocumentHolding::tr("If no other program is opening it just now, open it anyway and take the "
                                      "lock over. Otherwise open it read-only: Save then asks for a new name.")
                : DocumentHolding::tr("If that program no longer runs there, open it anyway and take its lock "
                                      "over. Otherwise open it read-only: Save then asks for a new name.");
        // Open Anyway is offered only when the lock may be taken over.
        question.answers << qMakePair(KeepingQuestions::Answer::Proceed, DocumentHolding::tr("Open Anyway"));
    } else {
        question.text = DocumentHolding::tr("File %1 is open in %2.").arg(name, holderText(attempt));
        question.informativeText = DocumentHolding::tr("Open it read-only? Save then asks for a new name.");
    }
    return questions.ask(question);
}

// Asked when Save meets a lock left on another computer, or one naming no
// program: true to take it over.
bool askSaveOverStaleLock(KeepingQuestions& questions, const QString& name, const DocumentLock::Attempt& attempt)
{
    const KeepingQuestions::Question question{
        DocumentHolding::tr("Save file"), staleLockText(name, attempt),
        attempt.outcome == DocumentLock::Outcome::Unreadable
            ? DocumentHolding::tr("If no other program is opening it just now, save anyway and take the lock over.")
            : DocumentHolding::tr("If that program no longer runs there, save anyway and take its lock over."),
        {{KeepingQuestions::Answer::Proceed, DocumentHolding::tr("Save Anyway")}}};
    // Any answer but Proceed, Cancel included, leaves the lock alone and stops the Save.
    return questions.ask(question) == KeepingQuestions::Answer::Proceed;
}

} // namespace

bool DocumentHolding::holdToRead(KeepingQuestions& questions, const QString& name, bool heldHere, DocumentHold& hold)
{
    // No lock is taken and hold.lock stays empty; ownLock tells the caller to keep the lock it
    // already has.
    if (heldHere) {
        hold.ownLock = true;   // the window's own document, again
        return true;
    }
    // The toolkit writes no file by a name that is not UTF-8: such a
    // budget is read as any other, and its Save asks for a new name.
    if (!LocalFileName::crossesWhole(name)) {
        // No lock is taken and no backups are swept for such a name.
        hold.readOnly = true;
        return true;
    }
    DocumentLock::Attempt attempt = DocumentLock::take(name);
    switch (attempt.outcome) {
    case DocumentLock::Outcome::Locked:
        break;
    case DocumentLock::Outcome::Unprotected:
        // The document opens writable without a lock; the reason is kept for the notice, and no
        // backups are swept.
        hold.unprotected = lockNotMade(attempt);
        return true;
    case DocumentLock::Outcome::HeldHere:
    case DocumentLock::Outcome::HeldElsewhere:
    case DocumentLock::Outcome::Unreadable:
        switch (askHeldDocument(questions, name, attempt)) {
        case KeepingQuestions::Answer::ReadOnly:
            hold.readOnly = true;
            return true;
        case KeepingQuestions::Answer::Proceed:
            // The takeover can still fail; any outcome but Locked leaves the document writable and
            // unprotected.
            attempt = DocumentLock::takeOver(name);
            if (attempt.outcome == DocumentLock::Outcome::Locked)
                break;
            hold.unprotected = lockNotMade(attempt);
            return true;
        default:
            // Cancel returns false with the hold unchanged.
            return false;
        }
        // Reached only after a successful takeover; the outer break leads to keeping the lock.
        break;
    }
    // Reached only with a Locked outcome, so leftover backups are swept only while this window
    // holds the lock.
    hold.lock = std::move(attempt.lock);
    DocumentBackup::sweep(name);   // what a Save killed halfway left
    return true;
}

bool DocumentHolding::holdToSave(KeepingQuestions& questions, const QString& name, DocumentHold& hold)
{
    // No heldHere here: it is called only for a name the window does not already hold.
    DocumentLock::Attempt attempt = DocumentLock::take(name);
    // After a takeover, the new outcome is judged again by the switch below.
    if (mayTakeOver(attempt)) {
        if (!askSaveOverStaleLock(questions, name, attempt))
            return false;
        attempt = DocumentLock::takeOver(name);
    }
    switch (attempt.outcome) {
    // Held here, or still held after a takeover, ends in a warning and false; nothing is written.
    case DocumentLock::Outcome::HeldHere:
    case DocumentLock::Outcome::HeldElsewhere:
    case DocumentLock::Outcome::Unreadable:
        questions.warn(tr("Save file"), tr("File %1 could not be saved.").arg(name),
                       tr("It is open in %1.").arg(holderText(attempt)));
        return false;
    case DocumentLock::Outcome::Unprotected:
        // The Save goes ahead unlocked; the reason is kept for the notice.
        hold.unprotected = lockNotMade(attempt);
        break;
    case DocumentLock::Outcome::Locked:
        hold.lock = std::move(attempt.lock);
        break;
    }
    return true;
}

DocumentHolding::OverwriteAnswer DocumentHolding::askOverwriteChanged(KeepingQuestions& questions,
                                                                      const QString& name)
{
    const KeepingQuestions::Question question{
        tr("Save file"), tr("File %1 was changed by another program since it was opened or saved.").arg(name),
        tr("Overwrite it with this budget, save this budget under a new name, or cancel?"),
        {{KeepingQuestions::Answer::Proceed, tr("Overwrite")}, {KeepingQuestions::Answer::SaveAs, tr("Save As...")}}};
    switch (questions.ask(question)) {
    case KeepingQuestions::Answer::Proceed:
        return OverwriteAnswer::Overwrite;
    case KeepingQuestions::Answer::SaveAs:
        return OverwriteAnswer::SaveAs;
    // Cancel, or any answer this question did not offer, cancels.
    default:
        return OverwriteAnswer::Cancel;
    }
}
