// The files that keep a document safe, met with real files: names that
// lead to one document or to two, the lock through a link and from another
// computer, the backup as a second name of the old version, and a recovery
// folder holding what the program never made.

#include <QtTest>

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

#include "budget_recovery.h"
#include "document_backup.h"
#include "document_files.h"
#include "document_lock.h"
#include "recovery_folder.h"

namespace {

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

ino_t inodeOf(const QString& path)
{
    struct stat status;
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

// A lock as QLockFile writes one, left by a program on another computer.
void writeForeignLock(const QString& lockPath, const QDateTime& when)
{
    writeBytes(lockPath, "4242\nzelto_quelm_budget\nlaptop\nforeign-machine-id\nforeign-boot-id\n");
    QFile file(lockPath);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(when, QFileDevice::FileModificationTime));
}

} // namespace

class TestSafetyFiles : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir;
    QString path(const QString& name) const { return dir->filePath(name); }

private slots:
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
    }

    // Missing files never pass for one another; a link, "..", and a
    // relative name pass for the file they lead to.
    void namesLeadToOneDocumentOrTwo()
    {
        QVERIFY(QDir().mkpath(path("docs")) && QDir().mkpath(path("sync")));
        writeBytes(path("sync/real.zqf"), "<zqf/>");
        QVERIFY(QFile::link("../sync/real.zqf", path("docs/budget.zqf")));
        QVERIFY(!DocumentFiles::sameDocument(path("a.zqf"), path("b.zqf")));
        QVERIFY(DocumentFiles::sameDocument(path("a.zqf"), path("docs/../a.zqf")));
        QVERIFY(DocumentFiles::sameDocument(path("docs/budget.zqf"), path("sync/real.zqf")));
        QVERIFY(!DocumentFiles::sameDocument(QString(), QString()));
        QCOMPARE(DocumentFiles::lockPathFor(path("docs/budget.zqf")),
                 QDir(path("sync")).canonicalPath() + "/.real.zqf.lock");
        QCOMPARE(DocumentFiles::backupPathFor(path("docs/budget.zqf")),
                 QDir(path("sync")).canonicalPath() + "/real.zqf~");
    }

    // Taken through a link, the lock holds against the real name too.
    void lockThroughALinkHoldsTheRealFile()
    {
        writeBytes(path("real.zqf"), "<zqf/>");
        QVERIFY(QFile::link(path("real.zqf"), path("link.zqf")));
        DocumentLock::Attempt first = DocumentLock::take(path("link.zqf"));
        QCOMPARE(first.outcome, DocumentLock::Outcome::Locked);
        const DocumentLock::Attempt second = DocumentLock::take(path("real.zqf"));
        QCOMPARE(second.outcome, DocumentLock::Outcome::HeldHere);
        QCOMPARE(second.holder.pid, QCoreApplication::applicationPid());
        QVERIFY(!QFileInfo::exists(path(".link.zqf.lock")));
    }

    // The lock by file is met through every hard link of it; when a Save
    // puts a new file in the document's place, it follows to that file.
    void lockByFileFollowsTheDocument()
    {
        writeBytes(path("home.zqf"), "<zqf/>");
        const auto lockOf = [this](const QString& name) {
            struct stat status;
            if (::stat(QFile::encodeName(path(name)).constData(), &status) != 0)
                return QString();
            return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                   + QStringLiteral("/zelto_quelm_budget/locks/%1-%2.lock")
                         .arg(quint64(status.st_dev))
                         .arg(quint64(status.st_ino));
        };
        const QString before = lockOf("home.zqf");
        DocumentLock::Attempt taken = DocumentLock::take(path("home.zqf"));
        QCOMPARE(taken.outcome, DocumentLock::Outcome::Locked);
        QVERIFY(QFileInfo::exists(before));

        writeBytes(path("new.zqf"), "<zqf>new</zqf>");
        QVERIFY(::rename(QFile::encodeName(path("new.zqf")).constData(),
                         QFile::encodeName(path("home.zqf")).constData()) == 0);
        const QString after = lockOf("home.zqf");
        taken.lock->follow(path("home.zqf"));
        QVERIFY(!QFileInfo::exists(before));
        QVERIFY(QFileInfo::exists(after));
        taken.lock.reset();
        QVERIFY(!QFileInfo::exists(after));
        QVERIFY(!QFileInfo::exists(path(".home.zqf.lock")));
    }

    // A lock from another computer is never judged stale by itself; the
    // holder's computer and the lock's time are told, and it can be taken
    // over when the person says so.
    void foreignLockIsToldThenTakenOver()
    {
        writeBytes(path("home.zqf"), "<zqf/>");
        const QDateTime dayAgo = QDateTime::currentDateTime().addDays(-1);
        writeForeignLock(path(".home.zqf.lock"), dayAgo);

        const DocumentLock::Attempt held = DocumentLock::take(path("home.zqf"));
        QCOMPARE(held.outcome, DocumentLock::Outcome::HeldElsewhere);
        QCOMPARE(held.holder.host, QStringLiteral("laptop"));
        QCOMPARE(held.holder.pid, 4242);
        QVERIFY(qAbs(held.holder.since.secsTo(dayAgo)) <= 1);

        DocumentLock::Attempt taken = DocumentLock::takeOver(path("home.zqf"));
        QCOMPARE(taken.outcome, DocumentLock::Outcome::Locked);
        qint64 pid = 0;
        QString host;
        QVERIFY(QLockFile(path(".home.zqf.lock")).getLockInfo(&pid, &host, nullptr));
        QCOMPARE(pid, QCoreApplication::applicationPid());
        QCOMPARE(host, QSysInfo::machineHostName());
        // A live holder on this computer is never taken over.
        QCOMPARE(DocumentLock::takeOver(path("home.zqf")).outcome, DocumentLock::Outcome::HeldHere);
    }

    // A lock that names no program (a crash before its first write, a sync
    // tool's placeholder, a file cut short) holds nothing: told as such,
    // with its age, and taken over when asked.
    void lockNamingNoProgramIsTakenOver_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("garbage") << QByteArrayLiteral("\x8f\x01 not a lock\n\n");
    }

    void lockNamingNoProgramIsTakenOver()
    {
        QFETCH(QByteArray, bytes);
        writeBytes(path("home.zqf"), "<zqf/>");
        writeBytes(path(".home.zqf.lock"), bytes);
        const QDateTime threeDaysAgo = QDateTime::currentDateTime().addDays(-3);
        {
            QFile file(path(".home.zqf.lock"));
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(threeDaysAgo, QFileDevice::FileModificationTime));
        }
        const DocumentLock::Attempt held = DocumentLock::take(path("home.zqf"));
        QCOMPARE(held.outcome, DocumentLock::Outcome::Unreadable);
        QVERIFY(qAbs(held.holder.since.secsTo(threeDaysAgo)) <= 1);
        QCOMPARE(bytesOf(path(".home.zqf.lock")), bytes);   // left as it was until asked

        const DocumentLock::Attempt taken = DocumentLock::takeOver(path("home.zqf"));
        QCOMPARE(taken.outcome, DocumentLock::Outcome::Locked);
        qint64 pid = 0;
        QVERIFY(QLockFile(path(".home.zqf.lock")).getLockInfo(&pid, nullptr, nullptr));
        QCOMPARE(pid, QCoreApplication::applicationPid());
    }

    // The backup is the old version's own file under a second name, with
    // its permissions; nothing else is left in the folder.
    void backupIsASecondNameOfTheOldVersion()
    {
        const QString doc = path("home.zqf");
        writeBytes(doc, "old version");
        QVERIFY(QFile::setPermissions(doc, QFile::ReadOwner | QFile::WriteOwner));
        writeBytes(doc + "~", "older version");
        const ino_t old = inodeOf(doc);
        QCOMPARE(DocumentBackup::keepPrevious(doc), QString());
        QCOMPARE(inodeOf(doc + "~"), old);
        QCOMPARE(bytesOf(doc + "~"), QByteArray("old version"));
        QCOMPARE(QFile::permissions(doc + "~") & 0x7077, QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"home.zqf", "home.zqf~"}));

        // Nothing to keep for a new document; a backup name taken by a
        // folder is told in the system's words and leaves no temporary.
        QCOMPARE(DocumentBackup::keepPrevious(path("new.zqf")), QString());
        QVERIFY(QFile::remove(doc + "~") && QDir().mkdir(doc + "~"));
        QCOMPARE(DocumentBackup::keepPrevious(doc), QStringLiteral("Is a directory"));
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"home.zqf"});

        // A new version killed before its rename (empty, or a budget's
        // start) under the program's own hidden name is swept; a person's
        // files beside the budget are left alone, whatever they begin with.
        writeBytes(path(".home.zqf.saving-aB3xYz"), "<zqf>\n    <fiscalRecord>");
        writeBytes(path(".home.zqf.saving-Q1w2E3"), "");
        writeBytes(path(".home.zqf.saving-notes"), "<zqf>");
        const QStringList persons{"home.zqf.2026Q4", "home.zqf.aB3xYz", "home.zqf.backup", "home.zqf.before"};
        for (const QString& name : persons)
            writeBytes(path(name), "<zqf>\n    <fiscalRecord>");
        DocumentBackup::sweep(doc);
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{".home.zqf.saving-notes", "home.zqf"} + persons));
    }

    // Killed between the backup's staging and the commit, or between the
    // commit and the backup's rename, a Save leaves the document and its
    // backup as two files; the next Open's sweep leaves the old or the new
    // version, the previous one as the backup, and nothing else.
    void killedSaveLeavesTwoFiles_data()
    {
        QTest::addColumn<int>("step");
        QTest::newRow("staged, not committed") << int(DocumentBackup::Step::Staged);
        QTest::newRow("committed, backup not renamed") << int(DocumentBackup::Step::Replaced);
    }

    void killedSaveLeavesTwoFiles()
    {
        QFETCH(int, step);
        const QString doc = path("home.zqf");
        writeBytes(doc, "<zqf>old</zqf>\n");
        writeBytes(doc + "~", "<zqf>older</zqf>\n");
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {"--save-halting", doc, QString::number(step)});
        QVERIFY(child.waitForReadyRead(60000));
        QCOMPARE(child.readLine().trimmed(), QByteArray("halted"));
        child.kill();
        QVERIFY(child.waitForFinished(60000));

        QVERIFY(inodeOf(doc) != inodeOf(doc + "~"));
        const bool committed = step == int(DocumentBackup::Step::Replaced);
        DocumentBackup::sweep(doc);   // as the next Open does
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 (QStringList{"home.zqf", "home.zqf~"}));
        QVERIFY(inodeOf(doc) != inodeOf(doc + "~"));
        QVERIFY(committed ? bytesOf(doc).startsWith("<zqf>\n") : bytesOf(doc) == "<zqf>old</zqf>\n");
        QCOMPARE(bytesOf(doc + "~"), committed ? QByteArray("<zqf>old</zqf>\n") : QByteArray("<zqf>older</zqf>\n"));
    }

    // A backup that is the document's own file under a second name (as an
    // earlier version's kill left it) is made a file of its own by the next
    // Open, and a Save over it leaves nothing behind.
    void backupSharingTheDocumentsFileIsSeparated()
    {
        const QString doc = path("home.zqf");
        writeBytes(doc, "<zqf>old</zqf>\n");
        QVERIFY(::link(QFile::encodeName(doc).constData(), QFile::encodeName(doc + "~").constData()) == 0);
        const BudgetDocument::Contents none;
        QString problem;
        QString backupFault;
        QVERIFY(DocumentBackup::saveKeepingPrevious(
            doc, {none.iList, none.dList, none.eList, none.sList, none.itList, none.rList}, {}, &problem,
            &backupFault));
        QCOMPARE(backupFault, QString());
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 (QStringList{"home.zqf", "home.zqf~"}));
        QCOMPARE(bytesOf(doc + "~"), QByteArray("<zqf>old</zqf>\n"));

        QVERIFY(QFile::remove(doc + "~"));
        QVERIFY(::link(QFile::encodeName(doc).constData(), QFile::encodeName(doc + "~").constData()) == 0);
        DocumentBackup::sweep(doc);
        QVERIFY(inodeOf(doc) != inodeOf(doc + "~"));
        QCOMPARE(bytesOf(doc + "~"), bytesOf(doc));
        writeBytes(doc, "written in place");   // a sync tool, cp
        QVERIFY(bytesOf(doc + "~").startsWith("<zqf>"));
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 (QStringList{"home.zqf", "home.zqf~"}));
    }

    // Only the program's own files are offered; what else the folder holds
    // is named, and only what was read and found wanting is deleted.
    void recoveryFolderOffersOnlyItsOwnFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("make");   // what the entry is
        QTest::addColumn<QString>("becomes");   // kept, notKept, stranger
        QTest::newRow("a kept budget") << "1-1.zqr" << "kept" << "kept";
        QTest::newRow("a link to a file outside") << "2-2.zqr" << "link-outside" << "stranger";
        QTest::newRow("a link to /dev/zero") << "3-3.zqr" << "link-zero" << "stranger";
        QTest::newRow("random bytes") << "4-4.zqr" << "garbage" << "notKept";
        QTest::newRow("a bad header line") << "5-5.zqr" << "bad-header" << "notKept";
        QTest::newRow("a header and no budget") << "6-6.zqr" << "header-only" << "notKept";
        QTest::newRow("a folder named as a file") << "7-7.zqr" << "folder" << "stranger";
        QTest::newRow("a name the program never gives") << "notes.zqr" << "kept" << "stranger";
    }

    void recoveryFolderOffersOnlyItsOwnFiles()
    {
        QFETCH(QString, name);
        QFETCH(QString, make);
        QFETCH(QString, becomes);
        const QString folder = path("recovery");
        QVERIFY(RecoveryFolder::prepare(folder, nullptr));
        QCOMPARE(QFile::permissions(folder) & 0x7077, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString entry = folder + '/' + name;
        const QString outside = path("important.txt");
        writeBytes(outside, "important");

        BudgetRecovery::Header header;
        header.changed = QDateTime(QDate(2012, 3, 15), QTime(9, 0));
        const BudgetDocument::Contents none;
        const BudgetDocument::Source source{none.iList, none.dList, none.eList,
                                            none.sList, none.itList, none.rList};
        if (make == "kept")
            QVERIFY(BudgetRecovery::writeFile(entry, header, source, nullptr));
        else if (make == "link-outside")
            QVERIFY(QFile::link(outside, entry));
        else if (make == "link-zero")
            QVERIFY(QFile::link("/dev/zero", entry));
        else if (make == "garbage")
            writeBytes(entry, QByteArray("\x8f\x01\xfe random", 9));
        else if (make == "bad-header")
            writeBytes(entry, "{\"document\": \n<zqf>\n</zqf>\n");
        else if (make == "header-only")
            writeBytes(entry, "{\"changed\":\"2012-03-15T09:00:00.000Z\"}\nnot a budget\n");
        else if (make == "folder")
            QVERIFY(QDir().mkdir(entry));

        RecoveryFolder::Survey survey = RecoveryFolder::survey(folder);
        QCOMPARE(survey.unlistable, QString());
        QCOMPARE(int(survey.kept.size()), becomes == "kept" ? 1 : 0);
        QCOMPARE(survey.notKept, becomes == "notKept" ? QStringList{name} : QStringList());
        QCOMPARE(survey.strangers, becomes == "stranger" ? QStringList{name} : QStringList());
        QVERIFY(survey.unreadable.isEmpty());
        // Deleted only when read and found wanting; a link and what it
        // leads to are left alone.
        QCOMPARE(QFileInfo(entry).isSymLink() || QFileInfo::exists(entry), becomes != "notKept");
        QCOMPARE(bytesOf(outside), QByteArray("important"));
        if (becomes == "kept")
            QCOMPARE(survey.kept[0].header.changed, header.changed);
    }

    // A recovery file is written as a file of its own, never through a
    // link that stands in its place.
    void recoveryWriteReplacesALink()
    {
        const QString folder = path("recovery");
        QVERIFY(RecoveryFolder::prepare(folder, nullptr));
        const QString outside = path("important.txt");
        writeBytes(outside, "important");
        QVERIFY(QFile::setPermissions(outside, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
        QVERIFY(QFile::link(outside, folder + "/1-1.zqr"));
        BudgetRecovery::Header header;
        header.changed = QDateTime::currentDateTime();
        const BudgetDocument::Contents none;
        QVERIFY(BudgetRecovery::writeFile(folder + "/1-1.zqr", header,
                                          {none.iList, none.dList, none.eList, none.sList, none.itList, none.rList},
                                          nullptr));
        QCOMPARE(bytesOf(outside), QByteArray("important"));
        QVERIFY(QFile::permissions(outside) & QFile::ReadOther);
        QVERIFY(!QFileInfo(folder + "/1-1.zqr").isSymLink());
    }

    // A folder that was made wider is narrowed; one that cannot be listed
    // says why.
    void recoveryFolderIsTheOwnersAlone()
    {
        const QString folder = path("recovery");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                  | QFile::ReadOther | QFile::ExeOther));
        QVERIFY(RecoveryFolder::prepare(folder, nullptr));
        QCOMPARE(QFile::permissions(folder) & 0x7077, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        writeBytes(path("plain"), "x");
        const RecoveryFolder::Survey survey = RecoveryFolder::survey(path("plain"));
        QCOMPARE(survey.unlistable, QStringLiteral("Not a directory"));
        QCOMPARE(RecoveryFolder::survey(path("missing")).unlistable, QString());
    }
};

// The child of killedSaveLeavesTwoFiles: saves an empty budget over path
// and halts at the step given until it is killed.
int saveHalting(const QString& path, int step)
{
    const BudgetDocument::Contents none;
    QString problem;
    QString backupFault;
    DocumentBackup::saveKeepingPrevious(
        path, {none.iList, none.dList, none.eList, none.sList, none.itList, none.rList}, {}, &problem, &backupFault,
        nullptr, [step](DocumentBackup::Step reached) {
            if (int(reached) != step)
                return;
            std::fputs("halted\n", stdout);
            std::fflush(stdout);
            for (;;)
                ::pause();
        });
    return 1;
}

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--save-halting") == 0)
        return saveHalting(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]));
    QCoreApplication app(argc, argv);
    TestSafetyFiles test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_safety_files.moc"
