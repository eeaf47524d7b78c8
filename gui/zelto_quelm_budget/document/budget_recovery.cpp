/*
 * Writes and reads recovery files. Each one is a space-padded JSON header line, then the budget
 * document as Save writes it, then the encoded changes made since. writeFile lays the file out
 * through a QSaveFile: it writes a blank header first, then the real one once the budget's length
 * (base) is known. rewriteHeader and Writer::append later write the header again in place, within
 * that same width. readFile reads exactly base bytes of budget through BoundedRead and replays the
 * changes after them, while looksKept checks only the header, the budget's first and last bytes
 * and the sizes. Writer runs a thread that holds its own copy of the budget; it takes the window's
 * requests under a mutex and works on the file with the lock released.
 */
#include "budget_recovery.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <algorithm>
#include <limits>

#include "document_bound.h"
#include "document_digest.h"
#include "system_fault.h"

namespace BudgetRecovery {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("BudgetRecovery", text);
}

// Always returns false, so a caller can fail with one statement.
bool failed(QString* problem, const QString& why)
{
    if (problem)
        *problem = why;
    return false;
}

// The header as one line of width bytes, padded with spaces (width 0: as
// long as it is); empty when it does not fit.
QByteArray headerLine(const Header& header, qint64 width = 0)
{
    QJsonObject object;
    object[QStringLiteral("document")] = header.document;
    object[QStringLiteral("changed")] = header.changed.toUTC().toString(Qt::ISODateWithMs);
    object[QStringLiteral("exists")] = header.stamp.exists;
    object[QStringLiteral("size")] = header.stamp.size;
    object[QStringLiteral("modified")] = header.stamp.modifiedMs;
    // A digest is written only when one was taken; parseHeader reads a missing key as an empty
    // value.
    if (!header.stamp.digest.isEmpty())
        object[QStringLiteral("digest")] = QString::fromLatin1(header.stamp.digest.toHex());
    if (header.readOnly)
        object[QStringLiteral("readOnly")] = true;
    if (header.base > 0)
        object[QStringLiteral("base")] = header.base;
    if (!header.savingDigest.isEmpty()) {
        object[QStringLiteral("saving")] = QString::fromLatin1(header.savingDigest.toHex());
        // savingTo goes with a saving digest only; without it, savingFile falls back to the
        // document itself.
        if (!header.savingTo.isEmpty())
            object[QStringLiteral("savingTo")] = header.savingTo;
    }
    QByteArray line = QJsonDocument(object).toJson(QJsonDocument::Compact);
    if (width > 0) {
        // The width counts the newline. Width 512 and a 300-byte line get 211 spaces, then '\n':
        // 512 bytes in all.
        if (line.size() + 1 > width)
            return QByteArray();
        line.append(width - 1 - line.size(), ' ');
    }
    return line + '\n';
}

// Room for the header to be written again in place with a later time and
// a larger base.
qint64 paddedWidth(const Header& header)
{
    // The largest base and a saving digest of full hash length make the widest line this header
    // can grow to, so a later rewrite with a real base still fits.
    Header widest = header;
    widest.base = std::numeric_limits<qint64>::max();
    if (widest.savingDigest.isEmpty())
        widest.savingDigest = QByteArray(QCryptographicHash::hashLength(BudgetDocument::digestAlgorithm), '\xff');
    // 64 bytes of slack, then rounded up to a multiple of 512. A widest line of 301 bytes gives
    // (301 + 64 + 511) / 512 * 512 = 512.
    return (headerLine(widest).size() + 64 + 511) / 512 * 512;
}

// The first `limit` bytes from where a file stands: the budget before the
// changes kept after it.
class BoundedRead : public QIODevice
{
public:
    // Opened in the constructor so that the reader can read at once; itsLeft is the number of
    // budget bytes still to hand out.
    BoundedRead(QIODevice& from, qint64 limit) : itsFrom(from), itsLeft(limit) { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override
    {
        // The device's own buffer, plus what the file has, but never more than is left before the
        // changes begin.
        return QIODevice::bytesAvailable() + std::min(itsLeft, itsFrom.bytesAvailable());
    }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        if (itsLeft <= 0)
            return -1;   // the end of the budget
        // Never asks the file for more than is left, so the reader never sees the change records
        // that follow the budget.
        const qint64 got = itsFrom.read(data, std::min(maxSize, itsLeft));
        if (got > 0)
            itsLeft -= got;
        // A file that runs dry before the limit is reported as the end (-1) rather than as 0
        // bytes, so the reader stops instead of waiting.
        return got == 0 && itsLeft > 0 ? -1 : got;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QIODevice& itsFrom;
    qint64 itsLeft;
};

bool parseHeader(const QByteArray& line, Header& header)
{
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(line, &error);
    if (error.error != QJsonParseError::NoError || !json.isObject())
        return false;
    const QJsonObject object = json.object();
    header.document = object.value(QStringLiteral("document")).toString();
    // Missing keys read as empty, false or 0; only an unreadable change time makes the header
    // invalid.
    header.changed = QDateTime::fromString(object.value(QStringLiteral("changed")).toString(), Qt::ISODateWithMs);
    header.stamp.exists = object.value(QStringLiteral("exists")).toBool();
    header.stamp.size = object.value(QStringLiteral("size")).toInteger();
    header.stamp.modifiedMs = object.value(QStringLiteral("modified")).toInteger();
    header.stamp.digest = QByteArray::fromHex(object.value(QStringLiteral("digest")).toString().toLatin1());
    header.readOnly = object.value(QStringLiteral("readOnly")).toBool();
    // A negative base is taken as 0, the old layout where the budget runs to the end of the file.
    header.base = std::max<qint64>(0, object.value(QStringLiteral("base")).toInteger());
    header.savingDigest = QByteArray::fromHex(object.value(QStringLiteral("saving")).toString().toLatin1());
    header.savingTo = object.value(QStringLiteral("savingTo")).toString();
    return header.changed.isValid();
}

} // namespace

FileStamp FileStamp::of(const QString& path, const QByteArray& digest)
{
    FileStamp stamp;
    const QFileInfo info(path);
    // A missing file gives the default stamp: exists false, size and time 0.
    if (!info.exists())
        return stamp;
    stamp.exists = true;
    stamp.size = info.size();
    stamp.modifiedMs = info.lastModified().toMSecsSinceEpoch();
    stamp.digest = digest;
    return stamp;
}

bool FileStamp::describes(const QString& path) const
{
    const FileStamp now = of(path);
    if (now.exists != exists || now.size != size || now.modifiedMs != modifiedMs)
        return false;
    // The file's bytes are fingerprinted only after the cheaper size and time checks agree, and
    // only when a digest was taken.
    return !exists || digest.isEmpty() || BudgetDocument::fileDigest(path) == digest;
}

bool writeFile(const QString& path, const Header& header, const BudgetDocument::Source& source,
               QString* problem, Layout* written)
{
    // Written only as a file of its own: a link in its place would lead
    // the budget (and the owner-only mode) to whatever it points at.
    const QFileInfo existing(path);
    // A link or a non-regular entry is removed, so the save below creates a plain file of its own.
    if (existing.isSymLink() || (existing.exists() && !existing.isFile()))
        QFile::remove(path);
    // QSaveFile writes beside the name and renames on commit, so a failed write never touches the
    // old recovery file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failed(problem, systemFault(file));
    // The unsaved budget is the person's money: theirs alone to read,
    // whatever the folder or the document allow.
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        // cancelWriting keeps commit from happening, so the old file stays as it was.
        file.cancelWriting();
        return failed(problem, systemFault(file));
    }
    // The header is written twice: first to hold the place, then with the
    // length of the budget written after it.
    Layout layout;
    layout.headerWidth = paddedWidth(header);
    // headerWidth bytes including the newline, matching the width headerLine pads to later.
    const QByteArray placeholder(layout.headerWidth - 1, ' ');
    if (file.write(placeholder + '\n') != layout.headerWidth) {
        file.cancelWriting();
        return failed(problem, systemFault(file));
    }
    // No lock is passed in Source by the writer's own callers; the problem text is set by the
    // document writer.
    if (!BudgetDocument::write(file, source, {}, problem)) {
        file.cancelWriting();
        return false;
    }
    // The position after the budget, less the header, is the budget's length. Position 10512 with
    // a 512-byte header gives base 10000.
    layout.base = file.pos() - layout.headerWidth;
    Header final = header;
    final.base = layout.base;
    // Empty when the final header does not fit the width, which fails the whole write.
    const QByteArray line = headerLine(final, layout.headerWidth);
    if (line.isEmpty() || !file.seek(0) || file.write(line) != line.size()) {
        file.cancelWriting();
        return failed(problem, systemFault(file));
    }
    // Only the rename puts the new file in place; before it, nothing replaced the old one.
    if (!file.commit())
        return failed(problem, systemFault(file));
    if (written)
        *written = layout;
    return true;
}

bool rewriteHeader(const QString& path, const Header& header)
{
    const QFileInfo info(path);
    // Only a regular file is rewritten in place; a link is never followed.
    if (info.isSymLink() || !info.isFile())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    // A line without a newline was cut by the 64 KiB limit or the end of the file, so it is no
    // whole header.
    const QByteArray line = file.readLine(64 * 1024);
    Header onDisk;
    if (!line.endsWith('\n') || !parseHeader(line, onDisk))
        return false;
    Header final = header;
    // Only the header fields change; the budget's length from the file is kept, since the bytes
    // after the header stay as they are.
    final.base = onDisk.base;   // the budget and changes after it stay as they are
    // Padded to the old line's own width, so the file keeps its length; empty when the new header
    // does not fit.
    const QByteArray replaced = headerLine(final, line.size());
    return !replaced.isEmpty() && file.seek(0) && file.write(replaced) == replaced.size() && file.flush();
}

bool readHeader(const QString& path, Header& header)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return parseHeader(file.readLine(64 * 1024), header);
}

namespace {

// Opens a kept file and reads its header, leaving the file at the budget.
ReadOutcome openKept(QFile& file, Header& header, QString* problem)
{
    const QFileInfo info(file.fileName());
    // A link or non-file is reported as NotKept, not Unreadable: it can hold no kept budget.
    if (info.isSymLink() || !info.isFile()) {
        failed(problem, tr("It is no file of this program."));
        return ReadOutcome::NotKept;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        failed(problem, systemFault(file));
        return ReadOutcome::Unreadable;
    }
    const QByteArray line = file.readLine(64 * 1024);
    // A read failure is Unreadable (the file may still hold a budget), unlike a line that parses
    // as no header.
    if (file.error() != QFileDevice::NoError) {
        failed(problem, systemFault(file));
        return ReadOutcome::Unreadable;
    }
    if (!parseHeader(line, header)) {
        failed(problem, tr("It begins with no header of kept changes."));
        return ReadOutcome::NotKept;
    }
    return ReadOutcome::Read;
}

} // namespace

ReadOutcome readFile(const QString& path, Header& header, BudgetDocument::Contents& contents, QString* problem)
{
    QFile file(path);
    if (const ReadOutcome opened = openKept(file, header, problem); opened != ReadOutcome::Read)
        return opened;
    bool outOfMemory = false;
    // Memory or device trouble makes the result Unreadable, so the file is kept for another try; a
    // faulty document makes it NotKept.
    const auto notRead = [&] {
        return outOfMemory || file.error() != QFileDevice::NoError ? ReadOutcome::Unreadable : ReadOutcome::NotKept;
    };
    // Base 0: the budget runs to the end and no changes follow it.
    if (header.base == 0)
        return BudgetDocument::read(file, contents, problem, &outOfMemory) ? ReadOutcome::Read : notRead();
    const qint64 budgetAt = file.pos();
    // A budget longer than what follows the header cannot be there. Size 10512, header 512 and
    // base 12000 fail here, since 12000 > 10000.
    if (header.base > file.size() - budgetAt) {
        failed(problem, tr("It ends before the budget it holds."));
        return ReadOutcome::NotKept;
    }
    {
        // The reader sees exactly base bytes; the scope ends the bounded device before the file is
        // moved.
        BoundedRead budget(file, header.base);
        if (!BudgetDocument::read(budget, contents, problem, &outOfMemory))
            return notRead();
    }
    // The reader may stop short of base bytes, so the file is set exactly at the first change.
    if (!file.seek(budgetAt + header.base)) {   // the changes kept after the budget
        failed(problem, systemFault(file));
        return ReadOutcome::Unreadable;
    }
    QByteArray changes;
    // readAll may throw on allocation failure; that counts as Unreadable, not as a faulty file.
    try {
        changes = file.readAll();
    } catch (const std::bad_alloc&) {
        outOfMemory = true;
    }
    if (outOfMemory || file.error() != QFileDevice::NoError) {
        failed(problem, outOfMemory ? tr("There is not enough memory to read it.") : systemFault(file));
        return ReadOutcome::Unreadable;
    }
    // Changes that do not replay onto the budget make the file NotKept.
    return RecoveryJournal::replay(changes, contents, problem) ? ReadOutcome::Read : ReadOutcome::NotKept;
}

ReadOutcome looksKept(const QString& path, Header& header, QString* problem)
{
    QFile file(path);
    if (const ReadOutcome opened = openKept(file, header, problem); opened != ReadOutcome::Read)
        return opened;
    // The writer's document always begins and ends so; its length and the
    // header's figures are checked against the file without reading it.
    const qint64 budgetAt = file.pos();
    // Base 0 leaves the budget running to the end of the file.
    const qint64 length = header.base > 0 ? header.base : file.size() - budgetAt;
    const QByteArray begins = file.read(5);
    QByteArray ends;
    // "</zqf>\n" is 7 bytes, so these are the budget's last bytes. Budget at 512 and length 10000
    // reads bytes 10505 to 10511.
    if (length >= 5 && length <= file.size() - budgetAt && file.seek(budgetAt + length - 7))
        ends = file.read(7);
    if (file.error() != QFileDevice::NoError) {
        failed(problem, systemFault(file));
        return ReadOutcome::Unreadable;
    }
    if (header.base > file.size() - budgetAt) {
        failed(problem, tr("It ends before the budget it holds."));
        return ReadOutcome::NotKept;
    }
    // The budget may not pass the size bound, nor the budget and its changes together twice that
    // bound.
    if (length > DocumentBound::bytes() || file.size() - budgetAt > 2 * DocumentBound::bytes()) {
        failed(problem, tr("It holds more than a budget document may hold."));
        return ReadOutcome::NotKept;
    }
    if (begins != "<zqf>" || !ends.endsWith("</zqf>\n")) {
        failed(problem, tr("It holds no budget after its header."));
        return ReadOutcome::NotKept;
    }
    return ReadOutcome::Read;
}

bool saveCommitted(const Header& header)
{
    const QString file = header.savingFile();
    // An empty name means no Save was under way, so none stands.
    if (file.isEmpty())
        return false;
    const QFileInfo info(file);
    // Only a regular file within the bound is fingerprinted.
    if (!info.isFile() || info.size() > DocumentBound::bytes())
        return false;
    return BudgetDocument::fileDigest(file) == header.savingDigest;
}

Writer::Writer(QString path, std::function<void(const QString&)> failed, std::function<void()> outOfStep)
    : itsPath(std::move(path)), itsFailed(std::move(failed)), itsOutOfStep(std::move(outOfStep))
{
    // Started in the body, so every member is constructed before run touches it.
    itsThread = std::thread([this] { run(); });
}

Writer::~Writer()
{
    {
        std::lock_guard<std::mutex> lock(itsMutex);
        // Set under the lock so that run's wait sees it; run still carries out a pending request
        // before it ends.
        itsStop = true;
    }
    itsWake.notify_one();
    itsThread.join();
}

void Writer::reset(std::shared_ptr<BudgetDocument::Contents> budget)
{
    std::lock_guard<std::mutex> lock(itsMutex);
    // A whole budget already holds every change recorded before it, so those changes and any
    // budget still coming are dropped.
    itsNewBudget = std::move(budget);
    itsComingBudget = {};
    itsNewChanges.clear();
}

void Writer::reset(std::future<std::shared_ptr<BudgetDocument::Contents>> coming)
{
    std::lock_guard<std::mutex> lock(itsMutex);
    itsNewBudget.reset();
    itsComingBudget = std::move(coming);
    itsNewChanges.clear();
}

void Writer::record(std::vector<RecoveryJournal::Change> changes)
{
    if (changes.empty())
        return;
    std::lock_guard<std::mutex> lock(itsMutex);
    // Moved when nothing waits, to avoid copying the changes.
    if (itsNewChanges.empty())
        itsNewChanges = std::move(changes);
    else
        itsNewChanges.insert(itsNewChanges.end(), std::make_move_iterator(changes.begin()),
                             std::make_move_iterator(changes.end()));
}

void Writer::write(const Header& header)
{
    {
        std::lock_guard<std::mutex> lock(itsMutex);
        // Only the latest header is kept; several writes before the thread looks make one write.
        itsHeader = header;
        itsWrite = true;
        itsPending = true;
    }
    itsWake.notify_one();
}

void Writer::discard()
{
    {
        std::lock_guard<std::mutex> lock(itsMutex);
        itsDiscard = true;
        // A write asked before the discard and not yet done is dropped. A write asked after it
        // runs after the removal, since run discards before it writes.
        itsWrite = false;
        itsPending = true;
    }
    itsWake.notify_one();
}

void Writer::flush()
{
    std::unique_lock<std::mutex> lock(itsMutex);
    // Waits until no request is queued and none is being carried out.
    itsIdle.wait(lock, [this] { return !itsPending && !itsBusy; });
}

void Writer::run()
{
    std::unique_lock<std::mutex> lock(itsMutex);
    for (;;) {
        // Asked to stop, the thread still carries out the last request, so
        // a discard at the end of a session is never lost.
        itsWake.wait(lock, [this] { return itsPending || itsStop; });
        // Woken with nothing pending means stop.
        if (!itsPending)
            break;
        itsPending = false;
        itsBusy = true;
        // Everything asked for is taken under the lock and the fields are emptied, so the window
        // can queue more while the file work runs unlocked.
        std::shared_ptr<BudgetDocument::Contents> budget = std::move(itsNewBudget);
        std::future<std::shared_ptr<BudgetDocument::Contents>> coming = std::move(itsComingBudget);
        std::vector<RecoveryJournal::Change> changes = std::move(itsNewChanges);
        itsNewBudget.reset();
        itsComingBudget = {};
        itsNewChanges.clear();
        const bool discarding = std::exchange(itsDiscard, false);
        const bool writing = std::exchange(itsWrite, false);
        const Header header = itsHeader;
        lock.unlock();

        if (coming.valid()) {
            try {
                // get waits on this thread, never the window's, for the copy still being made.
                budget = coming.get();
            } catch (const std::exception& e) {
                // No copy to follow the changes from: nothing is written
                // until the budget is given whole again.
                itsInStep = false;
                itsFileCurrent = false;
                itsUnwritten.clear();
                if (itsFailed)
                    itsFailed(QString::fromUtf8(e.what()));
                if (itsOutOfStep)
                    itsOutOfStep();
            }
        }

        if (budget) {
            // Given whole: what the file holds no longer leads to it.
            itsBudget = budget.use_count() == 1 ? std::move(*budget) : *budget;
            budget.reset();
            itsUnwritten.clear();
            itsFileCurrent = false;
            itsInStep = true;
        }
        for (RecoveryJournal::Change& change : changes) {
            // Once out of step, the remaining changes are dropped; only a whole budget brings the
            // copy back.
            if (!itsInStep)
                break;
            // Applied to a copy because apply gives the entries away; the original is kept for the
            // journal.
            RecoveryJournal::Change kept = change;   // the copy carried out gives its entries away
            if (!RecoveryJournal::apply(itsBudget, kept)) {
                // Whatever the file holds stays as it is: better the budget
                // a moment older than one that never was.
                itsInStep = false;
                itsFileCurrent = false;
                itsUnwritten.clear();
                if (itsOutOfStep)
                    itsOutOfStep();
                break;
            }
            // Kept for appending only while the file matches the copy; otherwise the next write
            // rewrites the file whole anyway.
            if (itsFileCurrent)
                itsUnwritten.push_back(std::move(change));
        }
        changes.clear();
        if (discarding) {
            // Removed after the changes are applied, so the copy stays current; the next write
            // then writes the whole budget again.
            QFile::remove(itsPath);
            itsFileCurrent = false;
            itsUnwritten.clear();
        }
        if (writing && itsInStep)
            keep(header);

        lock.lock();
        itsBusy = false;
        // Waiters are told only when nothing new was queued meanwhile; flush's own check covers
        // the rest.
        if (!itsPending)
            itsIdle.notify_all();
    }
    // The wait returned with the lock held, so flush waiters are released under it.
    itsBusy = false;
    itsIdle.notify_all();
}

void Writer::keep(const Header& header)
{
    // The change time, base and saving fields are left out: they may differ and the file is still
    // appended to, with only the header rewritten.
    const bool sameDocument = itsWrittenHeader.document == header.document && itsWrittenHeader.readOnly == header.readOnly
                              && itsWrittenHeader.stamp.exists == header.stamp.exists
                              && itsWrittenHeader.stamp.size == header.stamp.size
                              && itsWrittenHeader.stamp.modifiedMs == header.stamp.modifiedMs
                              && itsWrittenHeader.stamp.digest == header.stamp.digest;
    // Changes kept beyond half the budget's size cost a recovery more than
    // writing the budget whole once.
    const bool outgrown = itsJournalBytes > itsLayout.base / 2 + (qint64(1) << 20);
    QString problem;
    bool done = false;
    if (itsFileCurrent && sameDocument && !outgrown)
        done = append(header, &problem);
    // Any failed append falls back to writing the whole budget.
    if (!done)
        done = rewrite(header, &problem);
    if (!done && itsFailed)
        itsFailed(problem);
}

bool Writer::rewrite(const Header& header, QString* problem)
{
    // Marked stale first, so a failed rewrite leaves the next write rewriting again.
    itsFileCurrent = false;
    itsUnwritten.clear();
    // No list lock: itsBudget belongs to this thread alone.
    const BudgetDocument::Source source{itsBudget.iList, itsBudget.dList,  itsBudget.eList,
                                        itsBudget.sList, itsBudget.itList, itsBudget.rList,
                                        nullptr,         &itsBudget.ledger};
    if (!writeFile(itsPath, header, source, problem, &itsLayout))
        return false;
    itsWrittenHeader = header;
    itsJournalBytes = 0;
    itsFileCurrent = true;
    return true;
}

bool Writer::append(const Header& header, QString* problem)
{
    QByteArray records;
    for (const RecoveryJournal::Change& change : itsUnwritten) {
        const QByteArray one = RecoveryJournal::encode(change);
        // A change that does not encode makes keep write the whole budget instead.
        if (one.isEmpty())
            return false;
        records += one;
    }
    Header now = header;
    // The budget's length stays as the last whole write set it.
    now.base = itsLayout.base;
    const QByteArray line = headerLine(now, itsLayout.headerWidth);
    if (line.isEmpty())
        return false;
    QFile file(itsPath);
    const QFileInfo info(itsPath);
    // The file must be exactly header, budget and the changes written so far: 512 + 10000 + 300 is
    // 10812 bytes.
    if (info.isSymLink() || !info.isFile() || info.size() != itsLayout.headerWidth + itsLayout.base + itsJournalBytes)
        return false;   // not the file this writer left: written whole
    if (!file.open(QIODevice::ReadWrite))
        return false;
    // The changes first, then the time of the last one: a kill between the
    // two leaves the time a little old, never a change lost.
    if (!file.seek(file.size()) || file.write(records) != records.size() || !file.flush() || !file.seek(0)
        || file.write(line) != line.size() || !file.flush()) {
        *problem = systemFault(file);
        return false;
    }
    // Counted so the next append's size check and the outgrown test stay exact.
    itsJournalBytes += records.size();
    itsUnwritten.clear();
    itsWrittenHeader = header;
    return true;
}

} // namespace BudgetRecovery
