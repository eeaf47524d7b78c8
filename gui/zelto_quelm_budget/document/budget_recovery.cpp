#include "budget_recovery.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include "document_digest.h"
#include "system_fault.h"

namespace BudgetRecovery {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("BudgetRecovery", text);
}

bool failed(QString* problem, const QString& why)
{
    if (problem)
        *problem = why;
    return false;
}

QByteArray headerLine(const Header& header)
{
    QJsonObject object;
    object[QStringLiteral("document")] = header.document;
    object[QStringLiteral("changed")] = header.changed.toUTC().toString(Qt::ISODateWithMs);
    object[QStringLiteral("exists")] = header.stamp.exists;
    object[QStringLiteral("size")] = header.stamp.size;
    object[QStringLiteral("modified")] = header.stamp.modifiedMs;
    if (!header.stamp.digest.isEmpty())
        object[QStringLiteral("digest")] = QString::fromLatin1(header.stamp.digest.toHex());
    if (header.readOnly)
        object[QStringLiteral("readOnly")] = true;
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

bool parseHeader(const QByteArray& line, Header& header)
{
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(line, &error);
    if (error.error != QJsonParseError::NoError || !json.isObject())
        return false;
    const QJsonObject object = json.object();
    header.document = object.value(QStringLiteral("document")).toString();
    header.changed = QDateTime::fromString(object.value(QStringLiteral("changed")).toString(), Qt::ISODateWithMs);
    header.stamp.exists = object.value(QStringLiteral("exists")).toBool();
    header.stamp.size = object.value(QStringLiteral("size")).toInteger();
    header.stamp.modifiedMs = object.value(QStringLiteral("modified")).toInteger();
    header.stamp.digest = QByteArray::fromHex(object.value(QStringLiteral("digest")).toString().toLatin1());
    header.readOnly = object.value(QStringLiteral("readOnly")).toBool();
    return header.changed.isValid();
}

} // namespace

FileStamp FileStamp::of(const QString& path, const QByteArray& digest)
{
    FileStamp stamp;
    const QFileInfo info(path);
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
    return !exists || digest.isEmpty() || BudgetDocument::fileDigest(path) == digest;
}

bool writeFile(const QString& path, const Header& header, const BudgetDocument::Source& source,
               QString* problem)
{
    // Written only as a file of its own: a link in its place would lead
    // the budget (and the owner-only mode) to whatever it points at.
    const QFileInfo existing(path);
    if (existing.isSymLink() || (existing.exists() && !existing.isFile()))
        QFile::remove(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failed(problem, systemFault(file));
    // The unsaved budget is the person's money: theirs alone to read,
    // whatever the folder or the document allow.
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        file.cancelWriting();
        return failed(problem, systemFault(file));
    }
    const QByteArray line = headerLine(header);
    if (file.write(line) != line.size()) {
        file.cancelWriting();
        return failed(problem, systemFault(file));
    }
    if (!BudgetDocument::write(file, source, {}, problem)) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit())
        return failed(problem, systemFault(file));
    return true;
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
    if (info.isSymLink() || !info.isFile()) {
        failed(problem, tr("It is no file of this program."));
        return ReadOutcome::NotKept;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        failed(problem, systemFault(file));
        return ReadOutcome::Unreadable;
    }
    const QByteArray line = file.readLine(64 * 1024);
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
    if (BudgetDocument::read(file, contents, problem, &outOfMemory))
        return ReadOutcome::Read;
    return outOfMemory || file.error() != QFileDevice::NoError ? ReadOutcome::Unreadable : ReadOutcome::NotKept;
}

ReadOutcome looksKept(const QString& path, Header& header, QString* problem)
{
    QFile file(path);
    if (const ReadOutcome opened = openKept(file, header, problem); opened != ReadOutcome::Read)
        return opened;
    // The writer's document always begins so.
    const QByteArray begins = file.read(5);
    if (file.error() != QFileDevice::NoError) {
        failed(problem, systemFault(file));
        return ReadOutcome::Unreadable;
    }
    if (begins != "<zqf>") {
        failed(problem, tr("It holds no budget after its header."));
        return ReadOutcome::NotKept;
    }
    return ReadOutcome::Read;
}

Writer::Writer(QString path, std::function<void(const QString&)> failed)
    : itsPath(std::move(path)), itsFailed(std::move(failed))
{
    itsThread = std::thread([this] { run(); });
}

Writer::~Writer()
{
    {
        std::lock_guard<std::mutex> lock(itsMutex);
        itsStop = true;
    }
    itsWake.notify_one();
    itsThread.join();
}

void Writer::write(const Header& header, std::shared_ptr<const Snapshot> snapshot)
{
    {
        std::lock_guard<std::mutex> lock(itsMutex);
        itsHeader = header;
        itsSnapshot = std::move(snapshot);
        itsPending = true;
    }
    itsWake.notify_one();
}

void Writer::discard()
{
    {
        std::lock_guard<std::mutex> lock(itsMutex);
        itsSnapshot.reset();
        itsPending = true;
    }
    itsWake.notify_one();
}

void Writer::flush()
{
    std::unique_lock<std::mutex> lock(itsMutex);
    itsIdle.wait(lock, [this] { return !itsPending && !itsBusy; });
}

void Writer::run()
{
    std::unique_lock<std::mutex> lock(itsMutex);
    for (;;) {
        // Asked to stop, the thread still carries out the last request, so
        // a discard at the end of a session is never lost.
        itsWake.wait(lock, [this] { return itsPending || itsStop; });
        if (!itsPending)
            break;
        itsPending = false;
        itsBusy = true;
        const Header header = itsHeader;
        const std::shared_ptr<const Snapshot> snapshot = std::move(itsSnapshot);
        lock.unlock();

        if (snapshot) {
            // The copy is the writer's alone: no lock to take.
            const BudgetDocument::Source source{snapshot->iList,  snapshot->dList,  snapshot->eList,
                                                snapshot->sList,  snapshot->itList, snapshot->rList,
                                                nullptr,          &snapshot->ledger};
            QString problem;
            if (!writeFile(itsPath, header, source, &problem) && itsFailed)
                itsFailed(problem);
        } else {
            QFile::remove(itsPath);
        }

        lock.lock();
        itsBusy = false;
        if (!itsPending)
            itsIdle.notify_all();
    }
    itsBusy = false;
    itsIdle.notify_all();
}

} // namespace BudgetRecovery
