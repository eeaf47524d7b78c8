// What keeps work safe beside Save, met in one process: a second window that
// finds the document locked, a document another program changed between
// Open and Save, the backup of the previous version, and a recovery file,
// lock or backup that cannot be written.

// First, so its own date texts are the ones it sees.
#include "document_samples.h"
#include "document_window_helpers.h"

#include "test_kinds_probe.h"

#include "document_bound.h"

#include <QLockFile>
#include <QMenuBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWindow>

#include <memory>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

QStringList titlesOf(const QList<PromptRequest>& asked)
{
    QStringList out;
    for (const PromptRequest& r : asked)
        out << r.title;
    return out;
}

// While one lives, this thread and the threads it starts may not pass over
// file permissions, so a read-only folder stops the tests run as root too.
class NoPermissionOverride
{
public:
    NoPermissionOverride() { itsChanged = setOverride(false); }
    ~NoPermissionOverride()
    {
        if (itsChanged)
            setOverride(true);
    }
    NoPermissionOverride(const NoPermissionOverride&) = delete;
    NoPermissionOverride& operator=(const NoPermissionOverride&) = delete;

private:
    static bool setOverride(bool on)
    {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[2]{};
        if (syscall(SYS_capget, &header, data) != 0)
            return false;
        const __u32 bits = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
        if (!(data[0].permitted & bits))
            return false;   // not ours to begin with
        data[0].effective = on ? (data[0].effective | bits) : (data[0].effective & ~bits);
        return syscall(SYS_capset, &header, data) == 0;
    }
    bool itsChanged = false;
};

class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(QString path) : itsPath(std::move(path))
    {
        QDir().mkpath(itsPath);
        QFile::setPermissions(itsPath, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup);
    }
    ~ReadOnlyFolder()
    {
        QFile::setPermissions(itsPath, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                           | QFile::ExeGroup);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    NoPermissionOverride itsNoOverride;
    QString itsPath;
};

// A budget of one income per name, in this month; the last one carries
// the info.
QByteArray budgetOf(const QStringList& incomes, const std::string& lastInfo = std::string())
{
    samples::Contents c;
    for (const QString& name : incomes)
        ::addIncome(name.toStdString(), 100.0, false, 0.0f, Date(2012, 3, 1, 0, 0, 0), SALARY, 0.0f,
                    name == incomes.last() ? lastInfo : std::string(), 0, c.iList);
    return samples::bytesOf(c);
}

QStringList incomeNamesOf(MainBudget* m)
{
    QStringList names;
    for (const Income& e : P::iList(m))
        names << QString::fromStdString(e.getName());
    return names;
}

QString titleFor(const QString& name) { return QStringLiteral("ZeltoQuelm Budget 1.08 - ") + name; }

} // namespace

class TestDocumentsSafeguards : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<MainWin> win;
    MainBudget* mb = nullptr;
    Prompter prompter;

    QString path(const QString& name) const { return folder->filePath(name); }

    void key(MainBudget* m, int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        activate(m);
        QTest::keyClick(m->windowHandle(), Qt::Key(key), modifiers);
    }
    // File > Open of name with Ctrl+O.
    void open(MainBudget* m, const QString& name)
    {
        prompter.names << name;
        key(m, Qt::Key_O);
    }
    static QAction* fileAction(MainBudget* m, const QString& text)
    {
        for (QAction* a : m->menuBar()->actions().first()->menu()->actions()) {
            if (QString(a->text()).remove(QLatin1Char('&')) == text)
                return a;
        }
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        fixToday();
        qApp->setQuitOnLastWindowClosed(false);
    }

    void init()
    {
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
        prompter = Prompter();
        prompter.install();
        win = std::make_unique<MainWin>();
        mb = P::mb(*win);
        mb->show();
    }

    void cleanup()
    {
        win.reset();
        mb = nullptr;
        UserPrompter::useRealDialogs();
        folder.reset();
        if (QFileInfo(MainBudget::recoveryFolder()).isSymLink())
            QFile::remove(MainBudget::recoveryFolder());
    }

    void recoveryIsOfferedAfterACrash_data();
    void recoveryIsOfferedAfterACrash();
    void secondWindowMeetsTheLock();
    void saveAsksWhenAnotherProgramChangedTheFile_data();
    void saveAsksWhenAnotherProgramChangedTheFile();
    void backupKeepsThePreviousVersion();
    void unwritableRecoveryFolderIsToldOnce();
    void unwritableDocumentFolderStillOpens();
    void backupThatCannotBeWrittenLeavesTheSave();
    void foreignLockCanBeTakenOver();
    void saveAsAfterTheDocumentVanished();
    void openMakesNoLockForWhatItRefuses_data();
    void openMakesNoLockForWhatItRefuses();
    void sameSizeRewriteIsSeen();
    void saveDialogStartsWhereBudgetsAreKept();
    void readOnlyBudgetIsRecoveredReadOnly();
    void keptBudgetNamingAnotherFileComesBackUnbound_data();
    void keptBudgetNamingAnotherFileComesBackUnbound();
    void unrecoverableEntriesAreSetAsideWithOneMessage();
    void linkedRecoveryFolderIsNotFollowed();
    void keptBudgetsAreOfferedInOneQuestion();
};

void TestDocumentsSafeguards::recoveryIsOfferedAfterACrash_data()
{
    QTest::addColumn<bool>("restore");
    QTest::newRow("restored") << true;
    QTest::newRow("discarded") << false;
}

// Files left by a session that ended without closing are offered at the
// next start, naming the document; Yes brings the budget back as unsaved
// changes to it, No discards them. A running session's file is never
// offered.
void TestDocumentsSafeguards::recoveryIsOfferedAfterACrash()
{
    QFETCH(bool, restore);
    const QString doc = path("home.zqf");
    writeFile(doc, budgetOf({"Salary"}));
    const QString folderPath = MainBudget::recoveryFolder();
    QVERIFY(QDir().mkpath(folderPath));
    BudgetRecovery::Header header;
    header.document = doc;
    header.changed = QDateTime(QDate(2012, 3, 15), QTime(9, 10));
    header.stamp = BudgetRecovery::FileStamp::of(doc);
    samples::Contents kept;
    for (const char* name : {"Salary", "Unsaved"})
        ::addIncome(name, 100.0, false, 0.0f, Date(2012, 3, 1, 0, 0, 0), SALARY, 0.0f, "", 0, kept.iList);
    const QString ended = folderPath + "/1-1.zqr";
    const QString running = folderPath + "/2-2.zqr";
    QVERIFY(BudgetRecovery::writeFile(ended, header, samples::sourceOf(kept), nullptr));
    QVERIFY(BudgetRecovery::writeFile(running, header, samples::sourceOf(kept), nullptr));
    QLockFile alive(running + ".lock");
    QVERIFY(alive.tryLock(0));
    // Kept budgets are readable by their owner alone.
    QCOMPARE(QFile::permissions(ended) & ~(QFile::ReadUser | QFile::WriteUser),
             QFile::ReadOwner | QFile::WriteOwner);

    prompter.recoveryAnswers = {restore ? RecoveryAnswer{0, {}} : RecoveryAnswer{-1, {0}}};
    MainWin next;
    MainBudget* restarted = P::mb(next);
    QVERIFY(prompter.asked.isEmpty());
    QCOMPARE(prompter.recoveries.size(), 1);
    QCOMPARE(prompter.recoveries[0].kept.size(), 1);
    QCOMPARE(prompter.recoveries[0].kept[0].document, doc);
    QCOMPARE(prompter.recoveries[0].kept[0].changed, header.changed);
    QVERIFY(!prompter.recoveries[0].kept[0].readOnly);
    QVERIFY(QFileInfo::exists(running));
    if (restore) {
        QCOMPARE(incomeNamesOf(restarted), (QStringList{"Salary", "Unsaved"}));
        QCOMPARE(restarted->windowTitle(), titleFor(doc + "[*]"));
        QVERIFY(restarted->isWindowModified());
        // Taken over by this session: saved, nothing is left to offer.
        key(restarted, Qt::Key_S);
        QVERIFY(fileBytes(doc).contains("<name>Unsaved</name>"));
    } else {
        QCOMPARE(restarted->windowTitle(), QStringLiteral("ZeltoQuelm Budget 1.08"));
    }
    QVERIFY(!QFileInfo::exists(ended));
    QTRY_COMPARE(QDir(folderPath).entryList({"*.zqr"}), QStringList{"2-2.zqr"});   // the writer removes its own
    alive.unlock();
    QFile::remove(running);
}

// A document open in one window: a second window is told who holds it and
// may open it read-only or keep what it shows; once the first lets it go,
// it is free.
void TestDocumentsSafeguards::secondWindowMeetsTheLock()
{
    const QString doc = path("home.zqf");
    writeFile(doc, budgetOf({"Salary"}));
    const QByteArray onDisk = fileBytes(doc);
    open(mb, doc);
    QCOMPARE(incomeNamesOf(mb), QStringList{"Salary"});

    MainWin second;
    MainBudget* other = P::mb(second);
    other->show();
    P::newBudget(other);
    IncomeInput mine;
    mine.name = "Mine";
    addIncome(second, mine);

    // Cancel: the second window keeps its own budget.
    prompter.answers = {QMessageBox::No, QMessageBox::Cancel};
    open(other, doc);
    QCOMPARE(prompter.asked.size(), 2);
    const PromptRequest& held = prompter.asked[1];
    QCOMPARE(held.title, QStringLiteral("Open file"));
    QVERIFY2(held.text.startsWith("File " + doc + " is open in "), qPrintable(held.text));
    QVERIFY(held.text.contains(QStringLiteral("process %1 on ").arg(QCoreApplication::applicationPid())));
    QCOMPARE(held.buttons, QMessageBox::Open | QMessageBox::Cancel);
    QCOMPARE(held.defaultButton, QMessageBox::Cancel);
    QCOMPARE(held.buttonTexts.value(0).second, QStringLiteral("Open Read-Only"));
    QCOMPARE(incomeNamesOf(other), QStringList{"Mine"});
    QCOMPARE(other->windowTitle(), titleFor("Untitled.zqf[*]"));
    QVERIFY(other->isWindowModified());

    // Read-only: said in the title; Save asks for a new name and leaves
    // the document alone.
    prompter.asked.clear();
    prompter.answers = {QMessageBox::No, QMessageBox::Open};
    open(other, doc);
    QCOMPARE(incomeNamesOf(other), QStringList{"Salary"});
    QCOMPARE(other->windowTitle(), titleFor(doc + " (read-only)[*]"));
    const int dialogs = prompter.files.size();
    key(other, Qt::Key_S);
    QCOMPARE(prompter.files.size(), dialogs + 1);
    QCOMPARE(prompter.files.last().kind, FileDialogKind::Save);
    QCOMPARE(fileBytes(doc), onDisk);

    // Save As onto the held document is refused, naming the holder.
    prompter.asked.clear();
    prompter.names << doc;
    fileAction(other, "Save as...")->trigger();
    QCOMPARE(prompter.asked.size(), 1);
    QCOMPARE(prompter.asked[0].text, "File " + doc + " could not be saved.");
    QVERIFY(prompter.asked[0].informativeText.startsWith("It is open in "));
    QCOMPARE(fileBytes(doc), onDisk);

    // Closed in the first window (unchanged: no question), it is free: a
    // Save under its name writes it, keeping the version it replaced.
    prompter.asked.clear();
    key(mb, Qt::Key_W);
    QVERIFY(prompter.asked.isEmpty());
    prompter.names << doc;
    key(other, Qt::Key_S);
    QVERIFY(prompter.asked.isEmpty());
    QCOMPARE(other->windowTitle(), titleFor(doc + "[*]"));
    QCOMPARE(fileBytes(doc + "~"), onDisk);

    // And the first window is now the one told.
    prompter.answers = {QMessageBox::Cancel};
    open(mb, doc);
    QCOMPARE(prompter.asked.size(), 1);
    QVERIFY(prompter.asked[0].text.startsWith("File " + doc + " is open in "));
}

void TestDocumentsSafeguards::saveAsksWhenAnotherProgramChangedTheFile_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("Overwrite") << int(QMessageBox::Yes);
    QTest::newRow("Save As...") << int(QMessageBox::No);
    QTest::newRow("Cancel") << int(QMessageBox::Cancel);
}

// Changed on disk between Open and Save: Save asks before it overwrites.
void TestDocumentsSafeguards::saveAsksWhenAnotherProgramChangedTheFile()
{
    QFETCH(int, answer);
    const QString doc = path("home.zqf");
    writeFile(doc, budgetOf({"Salary"}));
    open(mb, doc);
    IncomeInput bonus;
    bonus.name = "Bonus";
    addIncome(*win, bonus);
    const QByteArray theirs = budgetOf({"Salary", "Theirs, from another machine"});
    writeFile(doc, theirs);

    prompter.answers = {QMessageBox::StandardButton(answer)};
    prompter.names << path("mine.zqf");
    key(mb, Qt::Key_S);

    QVERIFY(!prompter.asked.isEmpty());
    const PromptRequest& asked = prompter.asked[0];
    QCOMPARE(asked.title, QStringLiteral("Save file"));
    QCOMPARE(asked.text, "File " + doc + " was changed by another program since it was opened or saved.");
    QCOMPARE(asked.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QCOMPARE(asked.defaultButton, QMessageBox::Cancel);
    QCOMPARE(asked.buttonTexts,
             (QList<QPair<QMessageBox::StandardButton, QString>>{{QMessageBox::Yes, "Overwrite"},
                                                                  {QMessageBox::No, "Save As..."}}));
    QCOMPARE(prompter.asked.size(), 1);

    if (answer == QMessageBox::Yes) {
        QVERIFY(fileBytes(doc).contains("<name>Bonus</name>"));
        QCOMPARE(fileBytes(doc + "~"), theirs);   // what was overwritten is kept
        QVERIFY(!mb->isWindowModified());
        // Written by this window since: the next Save does not ask.
        IncomeInput more;
        more.name = "More";
        addIncome(*win, more);
        key(mb, Qt::Key_S);
        QCOMPARE(prompter.asked.size(), 1);
        QVERIFY(fileBytes(doc).contains("<name>More</name>"));
    } else if (answer == QMessageBox::No) {
        QCOMPARE(prompter.files.last().kind, FileDialogKind::Save);
        QVERIFY(fileBytes(path("mine.zqf")).contains("<name>Bonus</name>"));
        QCOMPARE(fileBytes(doc), theirs);
        QCOMPARE(mb->windowTitle(), titleFor(path("mine.zqf") + "[*]"));
        QVERIFY(!mb->isWindowModified());
    } else {
        QCOMPARE(fileBytes(doc), theirs);
        QVERIFY(!QFileInfo::exists(doc + "~"));
        QVERIFY(mb->isWindowModified());
    }
}

// Each Save over an existing document keeps the version it replaces as
// name.zqf~, one copy; a Save that fails leaves that backup untouched.
void TestDocumentsSafeguards::backupKeepsThePreviousVersion()
{
    const QString doc = path("home.zqf");
    writeFile(doc, budgetOf({"Salary"}));
    const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
    QVERIFY(QFile::setPermissions(doc, ownerOnly));
    const QByteArray first = fileBytes(doc);
    open(mb, doc);
    IncomeInput pay;
    pay.name = "Bonus";
    addIncome(*win, pay);
    key(mb, Qt::Key_S);
    QCOMPARE(fileBytes(doc + "~"), first);
    // No wider than the budget: others may not read it either.
    const QFile::Permissions others = QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther;
    QCOMPARE(QFile::permissions(doc + "~") & (others | ownerOnly), ownerOnly);
    const QByteArray second = fileBytes(doc);

    pay.name = "Gift";
    addIncome(*win, pay);
    key(mb, Qt::Key_S);
    QCOMPARE(fileBytes(doc + "~"), second);
    const QByteArray third = fileBytes(doc);
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files), (QStringList{"home.zqf", "home.zqf~"}));

    // The backup is staged, then the Save fails: room for the old version,
    // not for the new one.
    pay.name = QString(20000, 'w');
    addIncome(*win, pay);
    {
        const samples::FileSizeLimit limit(rlim_t(third.size() + 100));
        key(mb, Qt::Key_S);
    }
    QCOMPARE(titlesOf(prompter.asked), QStringList{"Save file"});
    QCOMPARE(prompter.asked[0].text, "File " + doc + " could not be saved.");
    QCOMPARE(fileBytes(doc), third);
    QCOMPARE(fileBytes(doc + "~"), second);
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files), (QStringList{"home.zqf", "home.zqf~"}));
    QVERIFY(mb->isWindowModified());

    // Getting it back is opening it under its own name.
    QVERIFY(QFile::copy(doc + "~", path("restored.zqf")));
    prompter.answers = {QMessageBox::No};
    open(mb, path("restored.zqf"));
    QCOMPARE(incomeNamesOf(mb), (QStringList{"Salary", "Bonus"}));
}

// No room for recovery files: the work goes on, told once why it is not
// kept for recovery.
void TestDocumentsSafeguards::unwritableRecoveryFolderIsToldOnce()
{
    const QString doc = path("home.zqf");
    writeFile(doc, budgetOf({"Salary"}));
    const ReadOnlyFolder readOnly(MainBudget::recoveryFolder());
    open(mb, doc);
    IncomeInput pay;
    pay.name = "Bonus";
    addIncome(*win, pay);
    QTRY_COMPARE(titlesOf(prompter.asked), QStringList{"Not protected"});
    QCOMPARE(prompter.asked[0].text, QStringLiteral("Unsaved changes are not kept for recovery."));
    QVERIFY2(prompter.asked[0].informativeText.contains(QDir::toNativeSeparators(MainBudget::recoveryFolder())),
             qPrintable(prompter.asked[0].informativeText));

    // The second change is tried for recovery too, and not told again.
    auto* recoveryTimer = mb->findChild<QTimer*>(QStringLiteral("recoveryTimer"));
    QVERIFY(recoveryTimer);
    QSignalSpy tried(recoveryTimer, &QTimer::timeout);
    pay.name = "Gift";
    addIncome(*win, pay);
    QVERIFY(tried.wait(10 * MainBudget::recoveryDelayMs));
    QCOMPARE(prompter.asked.size(), 1);
    key(mb, Qt::Key_S);
    QCOMPARE(prompter.asked.size(), 1);
    QVERIFY(fileBytes(doc).contains("<name>Gift</name>"));
    QVERIFY(!mb->isWindowModified());
}

// A document in a folder that cannot be written opens and takes typing;
// that no lock guards it is told once.
void TestDocumentsSafeguards::unwritableDocumentFolderStillOpens()
{
    const QString shelf = path("shelf");
    QVERIFY(QDir().mkpath(shelf));
    writeFile(shelf + "/a.zqf", budgetOf({"Salary"}));
    writeFile(shelf + "/b.zqf", budgetOf({"Rent back"}));
    const ReadOnlyFolder readOnly(shelf);

    open(mb, shelf + "/a.zqf");
    QCOMPARE(incomeNamesOf(mb), QStringList{"Salary"});
    QCOMPARE(titlesOf(prompter.asked), QStringList{"Not protected"});
    QCOMPARE(prompter.asked[0].text,
             "File " + shelf + "/a.zqf is not protected against a second program writing it.");
    QVERIFY2(prompter.asked[0].informativeText.contains("The folder cannot be written."),
             qPrintable(prompter.asked[0].informativeText));

    IncomeInput pay;
    pay.name = "Bonus";
    addIncome(*win, pay);
    QCOMPARE(incomeNamesOf(mb), (QStringList{"Salary", "Bonus"}));

    prompter.answers = {QMessageBox::No};
    open(mb, shelf + "/b.zqf");
    QCOMPARE(incomeNamesOf(mb), QStringList{"Rent back"});
    QCOMPARE(titlesOf(prompter.asked), (QStringList{"Not protected", "Save file"}));   // not told again
}

// The backup is the old version under a second name: a full disk still
// keeps it, and a backup name that cannot be taken leaves the Save done,
// told once.
void TestDocumentsSafeguards::backupThatCannotBeWrittenLeavesTheSave()
{
    const QString doc = path("home.zqf");
    writeFile(doc, budgetOf({"Salary", "Big"}, std::string(20000, 'i')));
    const QByteArray big = fileBytes(doc);
    open(mb, doc);
    QTableWidget* table = P::page(mb)->incomeTable_2;
    clickTableRow(table, table->findItems("Big", Qt::MatchExactly).value(0)->row());
    key(mb, Qt::Key_X);
    QCOMPARE(incomeNamesOf(mb), QStringList{"Salary"});
    {
        const samples::FileSizeLimit limit(rlim_t(big.size() / 2));
        key(mb, Qt::Key_S);
    }
    QVERIFY(!fileBytes(doc).contains("Big"));
    QCOMPARE(fileBytes(doc + "~"), big);
    QVERIFY(prompter.asked.isEmpty());

    QVERIFY(QFile::remove(doc + "~") && QDir().mkdir(doc + "~"));
    IncomeInput pay;
    pay.name = "Bonus";
    addIncome(*win, pay);
    key(mb, Qt::Key_S);
    QVERIFY(fileBytes(doc).contains("<name>Bonus</name>"));
    QVERIFY(!mb->isWindowModified());
    QCOMPARE(titlesOf(prompter.asked), QStringList{"Not protected"});
    QCOMPARE(prompter.asked[0].text, "No backup of the previous version of " + doc + " is kept.");
    QCOMPARE(prompter.asked[0].informativeText,
             "The backup " + doc + "~ cannot be written (Is a directory). The budget itself is saved.");
    pay.name = "Gift";
    addIncome(*win, pay);
    key(mb, Qt::Key_S);
    QCOMPARE(prompter.asked.size(), 1);   // told once
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files | QDir::Hidden), (QStringList{".home.zqf.lock", "home.zqf"}));
}

// A lock left by a program on another computer: named with its computer
// and age, and this window may open it anyway (taking the lock over),
// read-only, or not at all. Save onto such a document asks the same.
void TestDocumentsSafeguards::foreignLockCanBeTakenOver()
{
    const QString doc = path("home.zqf");
    writeFile(doc, budgetOf({"Salary"}));
    const auto foreignLock = [](const QString& lockPath) {
        writeFile(lockPath, "4242\nzelto_quelm_budget\nlaptop\nforeign-machine-id\nforeign-boot-id\n");
        QFile file(lockPath);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(AppClock::now().addDays(-3), QFileDevice::FileModificationTime));
    };
    foreignLock(path(".home.zqf.lock"));

    prompter.answers = {QMessageBox::Cancel};
    open(mb, doc);
    QCOMPARE(titlesOf(prompter.asked), QStringList{"Open file"});
    const PromptRequest held = prompter.asked[0];
    QCOMPARE(held.text, "File " + doc + " is open in zelto_quelm_budget (process 4242 on laptop), another "
                                        "computer; its lock was taken 3 days ago.");
    QCOMPARE(held.buttons, QMessageBox::Open | QMessageBox::Yes | QMessageBox::Cancel);
    QCOMPARE(held.defaultButton, QMessageBox::Cancel);
    QCOMPARE(mb->windowTitle(), QStringLiteral("ZeltoQuelm Budget 1.08"));

    prompter.answers = {QMessageBox::Yes};
    open(mb, doc);
    QCOMPARE(incomeNamesOf(mb), QStringList{"Salary"});
    QCOMPARE(mb->windowTitle(), titleFor(doc + "[*]"));
    qint64 pid = 0;
    QVERIFY(QLockFile(path(".home.zqf.lock")).getLockInfo(&pid, nullptr, nullptr));
    QCOMPARE(pid, QCoreApplication::applicationPid());

    // Save As onto another such document: asked; Cancel writes nothing,
    // Save Anyway writes it and holds it.
    const QString other = path("other.zqf");
    writeFile(other, budgetOf({"Theirs"}));
    foreignLock(path(".other.zqf.lock"));
    prompter.asked.clear();
    prompter.answers = {QMessageBox::Cancel, QMessageBox::Yes};
    prompter.names = {other, other};
    fileAction(mb, "Save as...")->trigger();
    QCOMPARE(titlesOf(prompter.asked), QStringList{"Save file"});
    QCOMPARE(prompter.asked[0].buttonTexts.value(0).second, QStringLiteral("Save Anyway"));
    QVERIFY(fileBytes(other).contains("Theirs"));
    fileAction(mb, "Save as...")->trigger();
    QVERIFY(fileBytes(other).contains("Salary"));
    QCOMPARE(mb->windowTitle(), titleFor(other + "[*]"));
    QVERIFY(QLockFile(path(".other.zqf.lock")).getLockInfo(&pid, nullptr, nullptr));
    QCOMPARE(pid, QCoreApplication::applicationPid());
    QVERIFY(!QFileInfo::exists(path(".home.zqf.lock")));   // let go with the old name
}

// A document deleted behind the window's back: Save As another name locks
// that name and lets the old lock go; a second window then meets the lock.
void TestDocumentsSafeguards::saveAsAfterTheDocumentVanished()
{
    const QString a = path("a.zqf");
    const QString b = path("b.zqf");
    writeFile(a, budgetOf({"Salary"}));
    open(mb, a);
    QVERIFY(QFile::remove(a));
    prompter.names << b;
    fileAction(mb, "Save as...")->trigger();
    QVERIFY(prompter.asked.isEmpty());
    QVERIFY(fileBytes(b).contains("Salary"));
    QVERIFY(!QFileInfo::exists(path(".a.zqf.lock")));
    qint64 pid = 0;
    QVERIFY(QLockFile(path(".b.zqf.lock")).getLockInfo(&pid, nullptr, nullptr));
    QCOMPARE(pid, QCoreApplication::applicationPid());

    MainWin second;
    MainBudget* other = P::mb(second);
    other->show();
    prompter.answers = {QMessageBox::Cancel};
    open(other, b);
    QCOMPARE(titlesOf(prompter.asked), QStringList{"Open file"});
    QVERIFY(prompter.asked[0].text.startsWith("File " + b + " is open in "));
}

// Open refuses what is no ordinary file before it makes any lock for it.
void TestDocumentsSafeguards::openMakesNoLockForWhatItRefuses_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << "missing.zqf" << "No such file or directory";
    QTest::newRow("folder") << "folder.zqf" << "It is no ordinary file but a folder, a named pipe, a device or the like.";
    QTest::newRow("device") << "/dev/zero" << "It is no ordinary file but a folder, a named pipe, a device or the like.";
}

void TestDocumentsSafeguards::openMakesNoLockForWhatItRefuses()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
    QVERIFY(QDir().mkdir(path("folder.zqf")));
    const QString target = name.startsWith('/') ? name : path(name);
    const QString lockPath = QFileInfo(target).absolutePath() + "/." + QFileInfo(target).fileName() + ".lock";
    const bool lockBefore = QFileInfo::exists(lockPath);
    open(mb, target);
    QCOMPARE(titlesOf(prompter.asked), QStringList{"Open file"});
    QCOMPARE(prompter.asked[0].text, "File " + target + " could not be opened.");
    QCOMPARE(prompter.asked[0].informativeText, reason);
    QCOMPARE(QFileInfo::exists(lockPath), lockBefore);
}

// A rewrite of the same size that keeps the file's time is still seen.
void TestDocumentsSafeguards::sameSizeRewriteIsSeen()
{
    const QString doc = path("home.zqf");
    writeFile(doc, budgetOf({"Salary"}));
    open(mb, doc);
    const QDateTime modified = QFileInfo(doc).lastModified();
    writeFile(doc, budgetOf({"Salarx"}));
    {
        QFile file(doc);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
    }
    IncomeInput bonus;
    bonus.name = "Bonus";
    addIncome(*win, bonus);
    prompter.answers = {QMessageBox::Cancel};
    key(mb, Qt::Key_S);
    QCOMPARE(titlesOf(prompter.asked), QStringList{"Save file"});
    QVERIFY(prompter.asked[0].text.endsWith("was changed by another program since it was opened or saved."));
    QVERIFY(fileBytes(doc).contains("Salarx"));
}

// Save's dialog starts where the budget lives, else in the last folder
// used, else in the documents folder, else at home: the toolkit's dialog
// takes a folder that is not there for the name to save under. A name
// without a suffix is given .zqf, as the toolkit's dialog gives it.
void TestDocumentsSafeguards::saveDialogStartsWhereBudgetsAreKept()
{
    QTemporaryDir home;
    const QByteArray homeBefore = qgetenv("HOME");
    const QByteArray configBefore = qgetenv("XDG_CONFIG_HOME");
    const auto restore = qScopeGuard([&] {
        qputenv("HOME", homeBefore);
        qputenv("XDG_CONFIG_HOME", configBefore);
    });
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));

    P::newBudget(mb);
    IncomeInput pay;
    pay.name = "Pay";
    addIncome(*win, pay);
    key(mb, Qt::Key_S);   // cancelled
    QCOMPARE(prompter.files.size(), 1);
    QCOMPARE(prompter.files[0].directory, home.path());
    QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Documents")));
    prompter.files.clear();

    prompter.names << path("plain");
    key(mb, Qt::Key_S);
    QCOMPARE(prompter.files.size(), 1);
    QCOMPARE(prompter.files[0].directory, home.filePath(QStringLiteral("Documents")));
    QCOMPARE(mb->windowTitle(), titleFor(path("plain.zqf") + "[*]"));
    QVERIFY(fileBytes(path("plain.zqf")).contains("<name>Pay</name>"));
    QVERIFY(!QFileInfo::exists(path("plain")));

    QVERIFY(QDir().mkdir(path("shelf")));
    prompter.names << path("shelf/kept.old");
    fileAction(mb, "Save as...")->trigger();
    QCOMPARE(prompter.files[1].directory, folder->path());
    QCOMPARE(mb->windowTitle(), titleFor(path("shelf/kept.old") + "[*]"));

    // A new budget then starts where the last one went.
    P::newBudget(mb);
    addIncome(*win, pay);
    key(mb, Qt::Key_S);
    QCOMPARE(prompter.files[2].directory, path("shelf"));
}

// A budget opened read-only and kept for recovery comes back read-only:
// Save asks for a new name, and the document is left alone.
void TestDocumentsSafeguards::readOnlyBudgetIsRecoveredReadOnly()
{
    const QString doc = path("home.zqf");
    writeFile(doc, budgetOf({"Salary"}));
    QByteArray digest;
    BudgetDocument::Contents read;
    QVERIFY(BudgetDocument::readFile(doc, read, nullptr, &digest));
    BudgetRecovery::Header header;
    header.document = doc;
    header.changed = QDateTime(QDate(2012, 3, 15), QTime(9, 10));
    header.stamp = BudgetRecovery::FileStamp::of(doc, digest);
    header.readOnly = true;
    samples::Contents kept;
    for (const char* name : {"Salary", "Unsaved"})
        ::addIncome(name, 100.0, false, 0.0f, Date(2012, 3, 1, 0, 0, 0), SALARY, 0.0f, "", 0, kept.iList);
    QVERIFY(QDir().mkpath(MainBudget::recoveryFolder()));
    QVERIFY(BudgetRecovery::writeFile(MainBudget::recoveryFolder() + "/1-1.zqr", header, samples::sourceOf(kept),
                                      nullptr));
    const QByteArray onDisk = fileBytes(doc);

    prompter.recoveryAnswers = {RecoveryAnswer{0, {}}};
    MainWin next;
    MainBudget* restarted = P::mb(next);
    restarted->show();
    QVERIFY(prompter.asked.isEmpty());
    QCOMPARE(prompter.recoveries.size(), 1);
    QVERIFY(prompter.recoveries[0].kept[0].readOnly);
    QCOMPARE(incomeNamesOf(restarted), (QStringList{"Salary", "Unsaved"}));
    QCOMPARE(restarted->windowTitle(), titleFor(doc + " (read-only)[*]"));
    QVERIFY(!QFileInfo::exists(path(".home.zqf.lock")));
    key(restarted, Qt::Key_S);
    QCOMPARE(prompter.files.size(), 1);
    QCOMPARE(prompter.files[0].kind, FileDialogKind::Save);
    QCOMPARE(fileBytes(doc), onDisk);
}

// A kept budget whose header names a file that is no longer the budget it
// was kept for (another file, a rewritten one) comes back unbound; Save
// asks for a name and the file is left alone.
void TestDocumentsSafeguards::keptBudgetNamingAnotherFileComesBackUnbound_data()
{
    QTest::addColumn<QString>("kind");   // what the header's name leads to now
    QTest::newRow("a file that is no budget") << "text";
    QTest::newRow("a budget changed since") << "budget";
    QTest::newRow("a named pipe") << "pipe";
    QTest::newRow("a device") << "device";
    QTest::newRow("a folder") << "folder";
}

// Whatever the name leads to, nothing reads what is no ordinary file: a
// named pipe would never open and a device never end. Restored unbound, the
// budget's kept file says so from then on, for a later start after a kill.
void TestDocumentsSafeguards::keptBudgetNamingAnotherFileComesBackUnbound()
{
    QFETCH(QString, kind);
    const QString named = kind == "device" ? QStringLiteral("/dev/zero")
                          : kind == "budget" ? path("home.zqf")
                                             : path("important.txt");
    if (kind == "text")
        writeFile(named, "important, not a budget\n");
    else if (kind == "budget")
        writeFile(named, budgetOf({"Salary"}));
    else if (kind == "pipe")
        QVERIFY(::mkfifo(QFile::encodeName(named).constData(), 0600) == 0);
    else if (kind == "folder")
        QVERIFY(QDir().mkdir(named));
    BudgetRecovery::Header header;
    header.document = named;
    header.changed = QDateTime(QDate(2012, 3, 15), QTime(9, 10));
    header.stamp = BudgetRecovery::FileStamp::of(named, QByteArray(32, 'd'));
    if (kind == "budget")
        writeFile(named, budgetOf({"Salary", "Changed elsewhere, at length"}));
    samples::Contents kept;
    ::addIncome("Unsaved", 100.0, false, 0.0f, Date(2012, 3, 1, 0, 0, 0), SALARY, 0.0f, "", 0, kept.iList);
    QVERIFY(QDir().mkpath(MainBudget::recoveryFolder()));
    QVERIFY(BudgetRecovery::writeFile(MainBudget::recoveryFolder() + "/1-1.zqr", header, samples::sourceOf(kept),
                                      nullptr));
    const QByteArray onDisk = kind == "text" || kind == "budget" ? fileBytes(named) : QByteArray();

    prompter.recoveryAnswers = {RecoveryAnswer{0, {}}};
    prompter.answers = {QMessageBox::Ok};
    MainWin next;
    MainBudget* restarted = P::mb(next);
    restarted->show();
    QCOMPARE(titlesOf(prompter.asked), QStringList{"Recover unsaved changes"});
    QCOMPARE(prompter.asked[0].text, "File " + named + " is no longer the budget these changes were kept for.");
    QCOMPARE(incomeNamesOf(restarted), QStringList{"Unsaved"});
    QCOMPARE(restarted->windowTitle(), titleFor("Untitled.zqf[*]"));
    // As a kill now would leave it: kept unbound, no longer naming the file.
    const QStringList left = QDir(MainBudget::recoveryFolder()).entryList({"*.zqr"}, QDir::Files);
    QCOMPARE(left.size(), 1);
    BudgetRecovery::Header keptNow;
    QVERIFY(BudgetRecovery::readHeader(MainBudget::recoveryFolder() + '/' + left[0], keptNow));
    QCOMPARE(keptNow.document, QString());
    QCOMPARE(keptNow.changed, header.changed);
    key(restarted, Qt::Key_S);
    QCOMPARE(prompter.files.size(), 1);
    if (!onDisk.isEmpty())
        QCOMPARE(fileBytes(named), onDisk);
}

// What cannot be recovered is set aside with one message at start: what
// was read and found wanting deleted, links left alone; a kept budget
// beside them is still offered.
void TestDocumentsSafeguards::unrecoverableEntriesAreSetAsideWithOneMessage()
{
    const QString folderPath = MainBudget::recoveryFolder();
    QVERIFY(QDir().mkpath(folderPath));
    writeFile(folderPath + "/1-1.zqr", "\x01\x02 random bytes");
    writeFile(path("important.txt"), "important");
    QVERIFY(QFile::link(path("important.txt"), folderPath + "/2-2.zqr"));
    BudgetRecovery::Header header;
    header.changed = QDateTime(QDate(2012, 3, 15), QTime(9, 10));
    samples::Contents kept;
    ::addIncome("Unsaved", 100.0, false, 0.0f, Date(2012, 3, 1, 0, 0, 0), SALARY, 0.0f, "", 0, kept.iList);
    QVERIFY(BudgetRecovery::writeFile(folderPath + "/3-3.zqr", header, samples::sourceOf(kept), nullptr));
    // Checked as the folder is surveyed, never offered: a budget that is
    // garbage after its start, a header whose budget runs past the file's
    // end, and a budget past the size bound.
    writeFile(folderPath + "/4-4.zqr", "{\"changed\":\"2012-03-15T09:00:00.000Z\"}\n<zqf>\x8f\x01\xfe garbage");
    writeFile(folderPath + "/5-5.zqr", "{\"changed\":\"2012-03-15T09:00:00.000Z\",\"base\":999999}\n<zqf>\n</zqf>\n");
    samples::Contents large;
    for (int i = 0; i < 200; ++i)
        ::addIncome("Large", 100.0, false, 0.0f, Date(2012, 3, 1, 0, 0, 0), SALARY, 0.0f, "", 0, large.iList);
    QVERIFY(BudgetRecovery::writeFile(folderPath + "/6-6.zqr", header, samples::sourceOf(large), nullptr));
    QVERIFY(QFileInfo(folderPath + "/3-3.zqr").size() * 4 < QFileInfo(folderPath + "/6-6.zqr").size());
    DocumentBound::lowerTo(QFileInfo(folderPath + "/6-6.zqr").size() / 2);

    prompter.answers = {QMessageBox::Ok};
    prompter.recoveryAnswers = {RecoveryAnswer{-1, {0}}};
    {
        MainWin next;
        DocumentBound::useLargest();
        QCOMPARE(titlesOf(prompter.asked), QStringList{"Recover unsaved changes"});
        QCOMPARE(prompter.asked[0].text,
                 "Some entries of the recovery folder " + folderPath + " cannot be recovered.");
        QCOMPARE(prompter.asked[0].informativeText,
                 QStringLiteral("Deleted, for they hold no kept changes: 1-1.zqr, 4-4.zqr, 5-5.zqr, 6-6.zqr.\n"
                                "Left alone, for they are not files of this program: 2-2.zqr."));
        QCOMPARE(prompter.recoveries.size(), 1);
        QCOMPARE(prompter.recoveries[0].kept.size(), 1);
        QCOMPARE(prompter.recoveries[0].kept[0].document, QStringLiteral("Untitled.zqf"));
    }
    QCOMPARE(QDir(folderPath).entryList(QDir::Files | QDir::System | QDir::Hidden), QStringList{"2-2.zqr"});
    QCOMPARE(fileBytes(path("important.txt")), QByteArray("important"));
    QVERIFY(QFile::remove(folderPath + "/2-2.zqr"));
    QCOMPARE(QFile::permissions(folderPath) & 0x7077, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A link in the recovery folder's place is not followed: nothing is offered
// from or written into what it leads to, and that changes are not kept is
// said once, at start.
void TestDocumentsSafeguards::linkedRecoveryFolderIsNotFollowed()
{
    const QString folderPath = MainBudget::recoveryFolder();
    const QString target = path("elsewhere");
    QVERIFY(QDir().mkpath(target));
    QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                              | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
    BudgetRecovery::Header header;
    header.changed = QDateTime(QDate(2012, 3, 15), QTime(9, 10));
    samples::Contents kept;
    ::addIncome("Unsaved", 100.0, false, 0.0f, Date(2012, 3, 1, 0, 0, 0), SALARY, 0.0f, "", 0, kept.iList);
    QVERIFY(BudgetRecovery::writeFile(target + "/1-1.zqr", header, samples::sourceOf(kept), nullptr));
    QDir(folderPath).removeRecursively();
    QVERIFY(QDir().mkpath(QFileInfo(folderPath).path()));
    QVERIFY(QFile::link(target, folderPath));

    prompter.answers = {QMessageBox::Ok};
    {
        MainWin next;
        MainBudget* restarted = P::mb(next);
        restarted->show();
        QVERIFY(prompter.recoveries.isEmpty());
        QCOMPARE(titlesOf(prompter.asked), QStringList{"Not protected"});
        QCOMPARE(prompter.asked[0].text, QStringLiteral("Unsaved changes are not kept for recovery."));
        QVERIFY2(prompter.asked[0].informativeText.contains(folderPath + " is a symbolic link"),
                 qPrintable(prompter.asked[0].informativeText));
        IncomeInput pay;
        pay.name = "Bonus";
        addIncome(next, pay);
        auto* recoveryTimer = restarted->findChild<QTimer*>(QStringLiteral("recoveryTimer"));
        QVERIFY(recoveryTimer);
        QSignalSpy tried(recoveryTimer, &QTimer::timeout);
        QVERIFY(tried.wait(10 * MainBudget::recoveryDelayMs));
        QCOMPARE(prompter.asked.size(), 1);
    }
    QCOMPARE(QDir(target).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"1-1.zqr"});
    QCOMPARE(QFile::permissions(target) & 0x7077,
             QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                 | QFile::ReadOther | QFile::ExeOther);
}

// Budgets kept by several ended sessions come in one question, newest
// change first, each with its document and time: one is restored in the
// window, those discarded are deleted, the rest are offered again at the
// next start. A restore that fails offers the others again.
void TestDocumentsSafeguards::keptBudgetsAreOfferedInOneQuestion()
{
    const QString folderPath = MainBudget::recoveryFolder();
    QVERIFY(QDir().mkpath(folderPath));
    const QString home = path("home.zqf");
    const QString shop = path("shop.zqf");
    writeFile(home, budgetOf({"Salary"}));
    writeFile(shop, budgetOf({"Till"}));
    struct Kept
    {
        QString file;
        QString document;
        int minute;
        bool readOnly;
        const char* income;
    };
    const Kept kept[] = {{"1-1.zqr", home, 10, false, "Home"},
                         {"2-2.zqr", QString(), 20, false, "Untitled"},
                         {"3-3.zqr", shop, 30, true, "Shop"},
                         {"4-4.zqr", QString(), 5, false, "Oldest"},
                         {"5-5.zqr", shop, 25, false, "Shop again"}};
    for (const Kept& k : kept) {
        BudgetRecovery::Header header;
        header.document = k.document;
        header.changed = QDateTime(QDate(2012, 3, 15), QTime(9, k.minute));
        header.stamp = BudgetRecovery::FileStamp::of(k.document);
        header.readOnly = k.readOnly;
        samples::Contents c;
        ::addIncome(k.income, 100.0, false, 0.0f, Date(2012, 3, 1, 0, 0, 0), SALARY, 0.0f, "", 0, c.iList);
        QVERIFY(BudgetRecovery::writeFile(folderPath + '/' + k.file, header, samples::sourceOf(c), nullptr));
    }
    // Another window holds shop.zqf: restoring its writable budget there is
    // refused (Cancel to opening it read-only) and the question comes again.
    QLockFile held(path(".shop.zqf.lock"));
    QVERIFY(held.tryLock(0));
    const auto names = [](const RecoveryRequest& r) {
        QStringList out;
        for (const KeptBudget& k : r.kept)
            out << QFileInfo(k.document).fileName() + (k.readOnly ? " (read-only)" : "");
        return out;
    };

    // Shop again restored (refused), then Untitled restored, home discarded.
    prompter.recoveryAnswers = {RecoveryAnswer{1, {}}, RecoveryAnswer{1, {2}}};
    prompter.answers = {QMessageBox::Cancel};
    {
        MainWin next;
        MainBudget* restarted = P::mb(next);
        QCOMPARE(prompter.recoveries.size(), 2);
        QCOMPARE(names(prompter.recoveries[0]),
                 (QStringList{"shop.zqf (read-only)", "shop.zqf", "Untitled.zqf", "home.zqf", "Untitled.zqf"}));
        QCOMPARE(prompter.recoveries[0].kept[0].changed, QDateTime(QDate(2012, 3, 15), QTime(9, 30)));
        QCOMPARE(names(prompter.recoveries[1]),
                 (QStringList{"shop.zqf (read-only)", "Untitled.zqf", "home.zqf", "Untitled.zqf"}));
        QCOMPARE(titlesOf(prompter.asked), QStringList{"Open file"});
        QCOMPARE(incomeNamesOf(restarted), QStringList{"Untitled"});
        QCOMPARE(restarted->windowTitle(), titleFor("Untitled.zqf[*]"));
        QVERIFY(restarted->isWindowModified());
        // The restored one is this session's now; the discarded one is gone.
        QStringList left = QDir(folderPath).entryList({"?-?.zqr"}, QDir::Files);
        QCOMPARE(left, (QStringList{"3-3.zqr", "4-4.zqr", "5-5.zqr"}));
    }
    held.unlock();

    // The next start offers the ones kept for later, and nothing chosen
    // keeps them again.
    prompter.recoveries.clear();
    {
        MainWin next;
        QCOMPARE(prompter.recoveries.size(), 1);
        QCOMPARE(names(prompter.recoveries[0]), (QStringList{"shop.zqf (read-only)", "shop.zqf", "Untitled.zqf"}));
        QCOMPARE(incomeNamesOf(P::mb(next)), QStringList());
    }
    QCOMPARE(QDir(folderPath).entryList(QDir::Files), (QStringList{"3-3.zqr", "4-4.zqr", "5-5.zqr"}));

    // The read-only one comes back read-only; the others are discarded.
    prompter.recoveries.clear();
    prompter.recoveryAnswers = {RecoveryAnswer{0, {1, 2}}};
    {
        MainWin next;
        MainBudget* restarted = P::mb(next);
        QCOMPARE(incomeNamesOf(restarted), QStringList{"Shop"});
        QCOMPARE(restarted->windowTitle(), titleFor(shop + " (read-only)[*]"));
        QCOMPARE(QDir(folderPath).entryList({"?-?.zqr"}, QDir::Files), QStringList());
    }
    QCOMPARE(QDir(folderPath).entryList(QDir::Files), QStringList());
}

QTEST_MAIN(TestDocumentsSafeguards)
#include "test_documents_safeguards.moc"
