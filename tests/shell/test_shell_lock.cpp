// One writer per document, between real processes: the program itself holds
// a document, and a second process, a child of this test running the
// window, opens it. It is told which program holds it, and may open it
// read-only (Save then asks for a new name) or not at all. The lock of a
// holder killed with SIGKILL is taken over without a word.
//
// The child takes one command a line on its standard input, does it with
// key presses and clicks, and answers with what it was asked and where the
// window stands.

#include <QtTest>

#include <QElapsedTimer>
#include <QLockFile>
#include <QProcess>
#include <QPushButton>
#include <QSocketNotifier>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QWindow>

#include <clocale>
#include <cstring>
#include <memory>
#include <random>

#include <unistd.h>

#include "app_clock.h"
#include "budget_document.h"
#include "budget_frame.h"
#include "income_dialog.h"
#include "large_budget.h"
#include "main_budget.h"
#include "main_window.h"
#include "user_prompter.h"

struct MainBudgetProbe
{
    static MainBudget* mb(MainWin& w) { return w.mb; }
    static BudgetFrame* page(MainBudget* m) { return m->selectedBudgetFrame; }
    static IncomeDialog* incomeDialog(MainBudget* m) { return m->iDialog; }
};
using P = MainBudgetProbe;

namespace {

void say(const QByteArray& line)
{
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

QByteArray oneLine(const QString& text)
{
    return text.toUtf8().replace('\n', ' ');
}

// ---- The child ----

// Commands: "open-answer Open|Cancel", "open PATH", "add", "save PATH"
// (the name a file dialog gets, should one come), "quit". Each ends with
// "done TITLE".
class Window : public QObject
{
public:
    void begin()
    {
        UserPrompter::setMessageHandler([this](const PromptRequest& r) {
            say("prompt " + oneLine(r.title) + '|' + oneLine(r.text) + '|' + oneLine(r.informativeText));
            if (r.title == QLatin1String("Open file") && r.buttons.testFlag(QMessageBox::Open))
                return r.buttons.testFlag(itsOpenAnswer) ? itsOpenAnswer : QMessageBox::Cancel;
            return r.buttons.testFlag(QMessageBox::No) ? QMessageBox::No : QMessageBox::Ok;
        });
        UserPrompter::setFileHandler([this](const FileRequest& r) {
            say("file " + oneLine(r.caption));
            return itsFileAnswer;
        });
        itsWindow = std::make_unique<MainWin>();
        mb = P::mb(*itsWindow);
        itsInput = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
        connect(itsInput, &QSocketNotifier::activated, this, [this] { command(); });
        say("ready " + QByteArray::number(QCoreApplication::applicationPid()));
    }

private:
    void press(int key)
    {
        mb->activateWindow();
        (void)QTest::qWaitForWindowActive(mb);   // a key press tells more than a wait
        QTest::keyClick(mb->windowHandle(), Qt::Key(key), Qt::ControlModifier);
    }

    void command()
    {
        char buffer[4096];
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got <= 0) {
            itsInput->setEnabled(false);
            QCoreApplication::exit(1);   // the parent is gone
            return;
        }
        itsPending.append(buffer, got);
        for (qsizetype end = itsPending.indexOf('\n'); end >= 0; end = itsPending.indexOf('\n')) {
            const QByteArray line = itsPending.left(end);
            itsPending.remove(0, end + 1);
            run(line);
        }
    }

    void run(const QByteArray& line)
    {
        const qsizetype space = line.indexOf(' ');
        const QByteArray verb = space < 0 ? line : line.left(space);
        const QString argument = space < 0 ? QString() : QString::fromUtf8(line.mid(space + 1));
        if (verb == "open-answer") {
            itsOpenAnswer = argument == QLatin1String("Open")     ? QMessageBox::Open
                            : argument == QLatin1String("Anyway") ? QMessageBox::Yes
                                                                  : QMessageBox::Cancel;
        } else if (verb == "open") {
            itsFileAnswer = argument;
            press(Qt::Key_O);
        } else if (verb == "add") {
            QTest::mouseClick(P::page(mb)->addIcomeButtom_2, Qt::LeftButton);
            IncomeDialog* dialog = P::incomeDialog(mb);
            QTest::keyClicks(dialog->nameLineEdit, QStringLiteral("second window"));
            QTest::keyClicks(dialog->amountLineEdit, QStringLiteral("25"));
            QTest::mouseClick(dialog->okButton, Qt::LeftButton);
        } else if (verb == "save") {
            itsFileAnswer = argument;
            press(Qt::Key_S);
        } else if (verb == "quit") {
            press(Qt::Key_Q);
        } else if (verb == "save-forever") {
            say("done " + oneLine(mb->windowTitle()));
            saveAgain();
            return;
        }
        say("done " + oneLine(mb->windowTitle()));
    }

    // Changes the budget and saves it, again and again, saying when each
    // Save begins, until the process is killed.
    void saveAgain()
    {
        run("add");
        say("saving");
        press(Qt::Key_S);
        QTimer::singleShot(0, this, [this] { saveAgain(); });
    }

    QMessageBox::StandardButton itsOpenAnswer = QMessageBox::Cancel;
    QString itsFileAnswer;
    QSocketNotifier* itsInput = nullptr;
    QByteArray itsPending;
    std::unique_ptr<MainWin> itsWindow;
    MainBudget* mb = nullptr;
};

int runWindow(int argc, char** argv)
{
    QApplication app(argc, argv);
    setlocale(LC_NUMERIC, "C");
    AppClock::setNow(QDateTime(QDate(2011, 3, 15), QTime(10, 0)));
    Window window;
    window.begin();
    return app.exec();
}

// ---- The parent ----

QProcessEnvironment environment(const QTemporaryDir& dir)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath("data"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath("config"));
    return env;
}

struct Second
{
    QProcess process;
    qint64 pid = 0;

    bool start(const QTemporaryDir& dir)
    {
        process.setProcessEnvironment(environment(dir));
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--second-window")});
        const QByteArrayList lines = readUntil("ready ");
        if (lines.isEmpty())
            return false;
        pid = lines.last().mid(6).toLongLong();
        return true;
    }

    QByteArrayList readUntil(const QByteArray& last)
    {
        QByteArrayList lines;
        for (;;) {
            while (!process.canReadLine()) {
                if (!process.waitForReadyRead(60000))
                    return {};
            }
            lines << process.readLine().trimmed();
            if (lines.last().startsWith(last))
                return lines;
        }
    }

    // What the command asked, then "done" with the window's title.
    QByteArrayList run(const QByteArray& command)
    {
        process.write(command + '\n');
        return readUntil("done ");
    }

    bool quit()
    {
        run("quit");
        return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit
               && process.exitCode() == 0;
    }
};

qint64 lockHolder(const QString& document)
{
    const QFileInfo info(document);
    QLockFile lock(info.absoluteDir().filePath(QLatin1Char('.') + info.fileName() + QStringLiteral(".lock")));
    qint64 pid = 0;
    return lock.getLockInfo(&pid, nullptr, nullptr) ? pid : 0;
}

// The locks by file (device and inode) in the user's own folder.
QStringList fileLocks(const QTemporaryDir& dir)
{
    return QDir(dir.filePath("data/zelto_quelm_budget/locks")).entryList(QDir::Files | QDir::Hidden);
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArrayList linesStarting(const QByteArrayList& lines, const QByteArray& start)
{
    QByteArrayList found;
    for (const QByteArray& line : lines)
        if (line.startsWith(start))
            found << line;
    return found;
}

} // namespace

class TestShellLock : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void heldDocumentOpensReadOnlyOrNotAtAll();
    void killedHoldersLockIsTakenOver();
    void documentReachedThroughALinkHasOneWriter();
    void hardLinksOfOneFileHaveOneWriter();
    void foreignComputersLockIsTakenOverWhenAsked();
    void lockNamingNoProgramIsTakenOverWhenAsked();
    void killsDuringSaveLeaveNoPartialFile();

private:
    // The program itself, holding the document.
    void startHolder();

    std::unique_ptr<QTemporaryDir> dir;
    QString document;
    QByteArray original;
    QProcess holder;
};

void TestShellLock::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    document = dir->filePath("home.zqf");
    BudgetDocument::Contents budget;
    addIncome("pay", 100, false, 0.0f, Date(2011, 3, 1, 0, 0, 0), SALARY, 0.0f, "", 0, budget.iList);
    QVERIFY(saveContents(document, budget));
    original = contents(document);
}

void TestShellLock::cleanup()
{
    if (holder.state() != QProcess::NotRunning) {
        holder.kill();
        holder.waitForFinished(60000);
    }
    dir.reset();
}

void TestShellLock::startHolder()
{
    holder.setProcessEnvironment(environment(*dir));
    holder.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    holder.start(QStringLiteral(ZQB_PROGRAM_PATH), {document});
    QVERIFY(holder.waitForStarted(60000));
    QTRY_COMPARE_WITH_TIMEOUT(lockHolder(document), holder.processId(), 60000);
}

void TestShellLock::heldDocumentOpensReadOnlyOrNotAtAll()
{
    startHolder();
    const QByteArray holderNamed = "zelto_quelm_budget (process " + QByteArray::number(holder.processId()) + " on "
                                   + QSysInfo::machineHostName().toUtf8() + ")";

    QTRY_COMPARE_WITH_TIMEOUT(fileLocks(*dir).size(), 1, 60000);
    Second second;
    QVERIFY(second.start(*dir));
    QCOMPARE(fileLocks(*dir).size(), 1);   // a live holder's stays at another start

    // Cancel: told who holds it, and nothing opens.
    QByteArrayList lines = second.run("open " + document.toUtf8());
    QByteArrayList prompts = linesStarting(lines, "prompt ");
    QCOMPARE(prompts.size(), 1);
    QVERIFY2(prompts[0].startsWith("prompt Open file|File " + document.toUtf8() + " is open in " + holderNamed),
             prompts[0].constData());
    QVERIFY2(prompts[0].contains("Save then asks for a new name"), prompts[0].constData());
    QCOMPARE(lines.last(), QByteArray("done ZeltoQuelm Budget 1.08"));

    // Read-only: open, and said so in the title.
    second.run("open-answer Open");
    lines = second.run("open " + document.toUtf8());
    QCOMPARE(linesStarting(lines, "prompt Open file|").size(), 1);
    QVERIFY2(lines.last().startsWith("done ZeltoQuelm Budget 1.08 - " + document.toUtf8() + " (read-only)"),
             lines.last().constData());

    // Save asks for a name; the held document itself is refused, naming
    // its holder; another name is written and becomes this window's.
    second.run("add");
    lines = second.run("save " + document.toUtf8());
    QCOMPARE(linesStarting(lines, "file ").size(), 1);
    prompts = linesStarting(lines, "prompt Save file|");
    QCOMPARE(prompts.size(), 1);
    QVERIFY2(prompts[0].contains("It is open in " + holderNamed), prompts[0].constData());
    QCOMPARE(contents(document), original);

    const QString other = dir->filePath("copy.zqf");
    lines = second.run("save " + other.toUtf8());
    QCOMPARE(linesStarting(lines, "file ").size(), 1);
    QVERIFY2(linesStarting(lines, "prompt ").isEmpty(), lines.join('\n').constData());
    QVERIFY2(lines.last() == "done ZeltoQuelm Budget 1.08 - " + other.toUtf8() + "[*]", lines.last().constData());
    QVERIFY2(contents(other).contains("second window"), contents(other).constData());
    QCOMPARE(contents(document), original);
    QCOMPARE(lockHolder(document), holder.processId());
    QCOMPARE(lockHolder(other), second.pid);

    QVERIFY(second.quit());
    QCOMPARE(holder.state(), QProcess::Running);
}

void TestShellLock::killedHoldersLockIsTakenOver()
{
    startHolder();
    QTRY_COMPARE_WITH_TIMEOUT(fileLocks(*dir).size(), 1, 60000);
    const qint64 killed = holder.processId();
    holder.kill();   // SIGKILL: its locks stay behind
    QVERIFY(holder.waitForFinished(60000));
    QCOMPARE(lockHolder(document), killed);
    QCOMPARE(fileLocks(*dir).size(), 1);

    // The next start removes the lock by file at once, before the file is
    // opened again; a lock that names no program is left to that Open.
    QFile garbage(dir->filePath("data/zelto_quelm_budget/locks/1-2.lock"));
    QVERIFY(garbage.open(QIODevice::WriteOnly));
    garbage.close();
    Second second;
    QVERIFY(second.start(*dir));
    QCOMPARE(fileLocks(*dir), QStringList{"1-2.lock"});
    QByteArrayList lines = second.run("open " + document.toUtf8());
    QVERIFY2(linesStarting(lines, "prompt ").isEmpty(), lines.join('\n').constData());
    QVERIFY2(lines.last() == "done ZeltoQuelm Budget 1.08 - " + document.toUtf8() + "[*]", lines.last().constData());
    QCOMPARE(lockHolder(document), second.pid);

    // Its own now: Save writes it without asking for a name.
    second.run("add");
    lines = second.run("save " + dir->filePath("unused.zqf").toUtf8());
    QVERIFY2(linesStarting(lines, "file ").isEmpty() && linesStarting(lines, "prompt ").isEmpty(),
             lines.join('\n').constData());
    QVERIFY(contents(document).contains("second window"));
    QVERIFY(second.quit());
}

// One document reached by two names, a link and its file: the second
// program is told who holds it, as for one name.
void TestShellLock::documentReachedThroughALinkHasOneWriter()
{
    QVERIFY(QDir().mkpath(dir->filePath("sync")) && QDir().mkpath(dir->filePath("docs")));
    const QString real = dir->filePath("sync/real.zqf");
    QVERIFY(QFile::rename(document, real));
    QVERIFY(QFile::link("../sync/real.zqf", dir->filePath("docs/budget.zqf")));
    document = dir->filePath("docs/budget.zqf");
    holder.setProcessEnvironment(environment(*dir));
    holder.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    holder.start(QStringLiteral(ZQB_PROGRAM_PATH), {document});
    QVERIFY(holder.waitForStarted(60000));
    QTRY_COMPARE_WITH_TIMEOUT(lockHolder(real), holder.processId(), 60000);
    QVERIFY(!QFileInfo::exists(dir->filePath("docs/.budget.zqf.lock")));

    Second second;
    QVERIFY(second.start(*dir));
    QByteArrayList lines = second.run("open " + real.toUtf8());
    QByteArrayList prompts = linesStarting(lines, "prompt ");
    QCOMPARE(prompts.size(), 1);
    QVERIFY2(prompts[0].startsWith("prompt Open file|File " + real.toUtf8() + " is open in zelto_quelm_budget (process "
                                   + QByteArray::number(holder.processId())),
             prompts[0].constData());
    QCOMPARE(lines.last(), QByteArray("done ZeltoQuelm Budget 1.08"));
    QCOMPARE(lockHolder(real), holder.processId());
    QVERIFY(second.quit());
}

// Two hard links of one file, in two folders: the second program is told
// who holds the file, as for a symbolic link, and keeps no lock of its own.
void TestShellLock::hardLinksOfOneFileHaveOneWriter()
{
    QVERIFY(QDir().mkpath(dir->filePath("sync")) && QDir().mkpath(dir->filePath("docs")));
    const QString real = dir->filePath("sync/real.zqf");
    QVERIFY(QFile::rename(document, real));
    document = dir->filePath("docs/hard.zqf");
    QVERIFY(::link(QFile::encodeName(real).constData(), QFile::encodeName(document).constData()) == 0);
    startHolder();

    Second second;
    QVERIFY(second.start(*dir));
    QByteArrayList lines = second.run("open " + real.toUtf8());
    QByteArrayList prompts = linesStarting(lines, "prompt ");
    QCOMPARE(prompts.size(), 1);
    QVERIFY2(prompts[0].startsWith("prompt Open file|File " + real.toUtf8() + " is open in zelto_quelm_budget (process "
                                   + QByteArray::number(holder.processId())),
             prompts[0].constData());
    QCOMPARE(lines.last(), QByteArray("done ZeltoQuelm Budget 1.08"));
    QVERIFY(!QFileInfo::exists(dir->filePath("sync/.real.zqf.lock")));
    QVERIFY(second.quit());
}

// A lock left on another computer (a synced folder): the program says
// which computer and how old the lock is, and opens it anyway when asked,
// holding it from then on.
void TestShellLock::foreignComputersLockIsTakenOverWhenAsked()
{
    const QString lockPath = dir->filePath(".home.zqf.lock");
    {
        QFile lock(lockPath);
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.write("4242\nzelto_quelm_budget\nlaptop\nforeign-machine-id\nforeign-boot-id\n");
        lock.close();
        QVERIFY(lock.open(QIODevice::ReadWrite));
        // The child's clock stands at 15 March 2011, 10:00.
        QVERIFY(lock.setFileTime(QDateTime(QDate(2011, 3, 14), QTime(8, 0)), QFileDevice::FileModificationTime));
    }
    Second second;
    QVERIFY(second.start(*dir));
    second.run("open-answer Anyway");
    QByteArrayList lines = second.run("open " + document.toUtf8());
    QByteArrayList prompts = linesStarting(lines, "prompt ");
    QCOMPARE(prompts.size(), 1);
    QVERIFY2(prompts[0].contains("is open in zelto_quelm_budget (process 4242 on laptop), another computer; its lock "
                                 "was taken 26 hours ago."),
             prompts[0].constData());
    QVERIFY2(lines.last() == "done ZeltoQuelm Budget 1.08 - " + document.toUtf8() + "[*]", lines.last().constData());
    QCOMPARE(lockHolder(document), second.pid);
    second.run("add");
    lines = second.run("save " + dir->filePath("unused.zqf").toUtf8());
    QVERIFY2(linesStarting(lines, "file ").isEmpty() && linesStarting(lines, "prompt ").isEmpty(),
             lines.join('\n').constData());
    QVERIFY(contents(document).contains("second window"));
    QVERIFY(second.quit());
    QVERIFY(!QFileInfo::exists(lockPath));
}

// An empty lock left three days ago (a crash before its first write) names
// no program: the question says so and its age, and Open Anyway takes it
// over.
void TestShellLock::lockNamingNoProgramIsTakenOverWhenAsked()
{
    const QString lockPath = dir->filePath(".home.zqf.lock");
    {
        QFile lock(lockPath);
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.close();
        QVERIFY(lock.open(QIODevice::ReadWrite));
        QVERIFY(lock.setFileTime(QDateTime(QDate(2011, 3, 12), QTime(9, 0)), QFileDevice::FileModificationTime));
    }
    Second second;
    QVERIFY(second.start(*dir));
    second.run("open-answer Anyway");
    QByteArrayList lines = second.run("open " + document.toUtf8());
    QByteArrayList prompts = linesStarting(lines, "prompt ");
    QCOMPARE(prompts.size(), 1);
    QVERIFY2(prompts[0].contains("File " + document.toUtf8() + " has a lock file that names no program: "
                                 + lockPath.toUtf8() + " is empty or unreadable, written 3 days ago."),
             prompts[0].constData());
    QVERIFY2(!prompts[0].contains("process 0"), prompts[0].constData());
    QVERIFY2(lines.last() == "done ZeltoQuelm Budget 1.08 - " + document.toUtf8() + "[*]", lines.last().constData());
    QCOMPARE(lockHolder(document), second.pid);
    QVERIFY(second.quit());
    QVERIFY(!QFileInfo::exists(lockPath));
}

// Killed at random moments of the Save of a budget of 10,000 entries, the
// program leaves the document whole, its backup and its lock, and no
// partial file beside them.
void TestShellLock::killsDuringSaveLeaveNoPartialFile()
{
    QVERIFY(saveContents(document, largeBudget()));
    const unsigned seed = qEnvironmentVariableIsSet("ZQB_KILL_SEED") ? qEnvironmentVariableIntValue("ZQB_KILL_SEED")
                                                                     : unsigned(QDateTime::currentMSecsSinceEpoch());
    qInfo("kill plan seed %u (ZQB_KILL_SEED replays it)", seed);
    std::mt19937 random(seed);
    const QStringList left{".home.zqf.lock", "home.zqf", "home.zqf~"};
    // A kill between the backup's two steps may leave its hidden
    // temporary: the next Open sweeps it, so it is looked for after that.
    // The backup is made just before a Save's commit, so kills early in
    // every Save so far (likely on a busy machine) leave none yet; once
    // there, it stays.
    bool backupMade = false;
    for (int round = 0; round <= 20; ++round) {
        Second saver;
        QVERIFY(saver.start(*dir));
        saver.run("open " + document.toUtf8());
        const QStringList found = QDir(dir->path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
        QVERIFY2(found == left || (!backupMade && found == left.mid(0, 2)),
                 qPrintable(QStringLiteral("round %1, seed %2: %3").arg(round).arg(seed).arg(found.join(' '))));
        backupMade = found == left;
        if (round == 20) {
            QVERIFY(saver.quit());
            break;
        }
        saver.process.write("save-forever\n");
        // Into the first, second or third Save, at a moment within it.
        QVERIFY(!saver.readUntil("saving").isEmpty());
        const int saves = std::uniform_int_distribution<int>(0, 2)(random);
        for (int i = 0; i < saves; ++i)
            QVERIFY(!saver.readUntil("saving").isEmpty());
        QElapsedTimer waited;
        waited.start();
        const int delayMs = std::uniform_int_distribution<int>(0, 400)(random);
        while (waited.elapsed() < delayMs)
            saver.process.waitForReadyRead(int(delayMs - waited.elapsed()) + 1);
        saver.process.kill();
        QVERIFY(saver.process.waitForFinished(60000));
        BudgetDocument::Contents read;
        QString problem;
        QVERIFY2(BudgetDocument::readFile(document, read, &problem), qPrintable(problem));
        QVERIFY(read.iList.size() >= 4000);
    }
}

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--second-window") == 0)
        return runWindow(argc, argv);
    // Twenty kills during the Save of a large budget, each after an Open of
    // it, outlast Qt Test's watchdog of five minutes a function on a
    // sanitizer's build.
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(20 * 60000));
    QCoreApplication app(argc, argv);
    TestShellLock test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_shell_lock.moc"
