// Unsaved work survives a kill: a child process runs the program's window
// on a budget of 10,000 entries, changes it by key presses and clicks, and
// is killed (SIGKILL) at a random moment or ends cleanly in one of the ways
// a person ends it. Every change older than the recovery interval comes
// back, nothing else changes, and after a clean exit nothing is offered.
//
// The child says each state it reaches as a digest of the whole budget; the
// parent keeps when it heard each one, which is never before the change
// itself, so the interval is measured in the child's favour only by the
// time a line takes through the pipe.
//
// ZQB_RECOVERY_ROUNDS sets how many children are killed (8 by default;
// ZQB_RECOVERY_ROUNDS=50 for a long run); ZQB_RECOVERY_ENTRIES=100000 runs
// them on a budget of that many entries.

#include <QtTest>

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QLocale>
#include <QMutexLocker>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QWindow>

#include <clocale>
#include <cstring>
#include <memory>
#include <random>

#include <unistd.h>

#include "app_clock.h"
#include "budget_dock.h"
#include "budget_document.h"
#include "budget_frame.h"
#include "budget_recovery.h"
#include "income_dialog.h"
#include "large_budget.h"
#include "local_format.h"
#include "main_budget.h"
#include "main_window.h"
#include "user_prompter.h"

struct MainBudgetProbe
{
    static MainBudget* mb(MainWin& w) { return w.mb; }
    static BudgetFrame* page(MainBudget* m) { return m->selectedBudgetFrame; }
    static IncomeDialog* incomeDialog(MainBudget* m) { return m->iDialog; }
    static QPushButton* deleteButton(MainBudget* m) { return m->bd->deleteButton; }
    static QString fileName(MainBudget* m) { return m->fileName; }
    static RecoveryKeeper& keeper(MainBudget* m) { return m->recovery; }
    // Read through the const view: the changing one waits for a copy of
    // the budget under way (after a restore), which waits for the lock.
    static QByteArray digest(MainBudget* m)
    {
        QMutexLocker locker(&m->listLock);
        const BudgetLists& b = std::as_const(m->budget).storage();
        const QByteArray bytes = BudgetDocument::toBytes({b.iList, b.dList, b.eList, b.sList, b.itList, b.rList, nullptr});
        return QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex();
    }
};
using P = MainBudgetProbe;

namespace {

const QDateTime today(QDate(2012, 3, 15), QTime(9, 30));

// How a child ends when it is not killed; the save question's answer
// decides what the next start finds in the document.
enum class Ending { Killed, QuitNo, QuitYes, WindowNo, CloseThenQuit };
const char* const endingNames[] = {"killed", "quit-no", "quit-yes", "window-no", "close-then-quit"};

Ending endingNamed(const char* name)
{
    for (int i = 0; i < 5; ++i)
        if (std::strcmp(name, endingNames[i]) == 0)
            return Ending(i);
    return Ending::Killed;
}

void say(const QByteArray& line)
{
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// ---- The child ----

class Session : public QObject
{
public:
    // A script of changes replaces the random ones: a add, z undo, y redo,
    // d delete, x cut, "." a pause of 1.5 s, k the budget kept now, h a
    // Save that halts once its new version stands, before anything else
    // follows it.
    // saves: the changes are adds, undos and Saves, with pauses that let
    // a Save meet the recovery writer at work; the first waits for a line
    // on the standard input, so that the parent looks at the files first.
    Session(const QString& document, unsigned seed, int changes, Ending ending, bool declines,
            const QByteArray& script, bool saves)
        : itsDocument(document), itsRandom(seed), itsChanges(changes), itsEnding(ending), itsDeclines(declines),
          itsScript(script), itsSaves(saves)
    {
    }

    void begin()
    {
        UserPrompter::setMessageHandler([this](const PromptRequest& r) { return answer(r); });
        UserPrompter::setRecoveryHandler([this](const RecoveryRequest& r) {
            for (const KeptBudget& kept : r.kept)
                say("offered " + kept.document.toUtf8() + ' ' + LocalFormat::shownMoment(kept.changed).toUtf8());
            RecoveryAnswer answer;
            if (itsDeclines) {
                for (int i = 0; i < r.kept.size(); ++i)
                    answer.discard << i;
            } else {
                answer.restore = 0;
            }
            return answer;
        });
        UserPrompter::setFileHandler([this](const FileRequest& r) {
            if (r.kind != FileDialogKind::Open)
                say("unexpected file dialog: " + r.caption.toUtf8());
            return itsDocument;
        });

        itsWindow = std::make_unique<MainWin>();
        mb = P::mb(*itsWindow);
        mb->activateWindow();
        (void)QTest::qWaitForWindowActive(mb);   // a key press tells more than a wait
        if (P::fileName(mb).isEmpty())
            press(Qt::Key_O);
        say("start " + P::digest(mb) + ' ' + (mb->isWindowModified() ? "modified " : "saved ")
            + P::fileName(mb).toUtf8());
        if (itsSaves) {
            char c = 0;
            while (::read(STDIN_FILENO, &c, 1) == 1 && c != '\n') {
            }
        }
        QTimer::singleShot(pause(), this, [this] { change(); });
    }

private:
    QMessageBox::StandardButton answer(const PromptRequest& r)
    {
        if (r.title == QLatin1String("Income item deletion"))
            return QMessageBox::Yes;
        if (itsEnding != Ending::Killed && itsCount == itsChanges && r.title == QLatin1String("Save file")
            && r.text.endsWith(QLatin1String("has been modified..."))) {
            return itsEnding == Ending::QuitYes ? QMessageBox::Yes : QMessageBox::No;
        }
        say("unexpected question: " + r.title.toUtf8() + ": " + r.text.toUtf8());
        return QMessageBox::Cancel;
    }

    int pause() { return std::uniform_int_distribution<int>(50, itsSaves ? 1500 : 250)(itsRandom); }

    void press(int key)
    {
        mb->activateWindow();
        (void)QTest::qWaitForWindowActive(mb);
        QTest::keyClick(mb->windowHandle(), Qt::Key(key), Qt::ControlModifier);
    }

    bool pickFirstIncome()
    {
        QTableWidget* table = P::page(mb)->incomeTable_2;
        if (table->rowCount() == 0)
            return false;
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                          table->visualItemRect(table->item(0, 0)).center());
        return true;
    }

    void end()
    {
        say("ending");
        switch (itsEnding) {
        case Ending::QuitNo:
        case Ending::QuitYes:
            press(Qt::Key_Q);
            break;
        case Ending::WindowNo:
            mb->windowHandle()->close();   // the title bar's close button
            break;
        case Ending::CloseThenQuit:
            press(Qt::Key_W);
            press(Qt::Key_Q);
            break;
        case Ending::Killed:
            break;
        }
    }

    void change()
    {
        if (itsEnding != Ending::Killed && itsCount == itsChanges) {
            end();
            return;
        }
        int kind = 0;
        if (itsSaves) {
            kind = std::uniform_int_distribution<int>(0, 9)(itsRandom);
            if (kind < 3) {
                save();
                return;
            }
            kind = kind == 3 ? 0 : 5;   // an undo, or an add
        } else if (itsScript.isEmpty()) {
            kind = std::uniform_int_distribution<int>(0, 9)(itsRandom);
        } else if (itsStep == itsScript.size()) {
            return;   // done: it waits for its end
        } else {
            const char next = itsScript[itsStep++];
            if (next == '.') {
                QTimer::singleShot(1500, this, [this] { change(); });
                return;
            }
            if (next == 'k') {
                P::keeper(mb).keepNow();
                P::keeper(mb).flush();
                say("kept " + P::keeper(mb).filePath().toUtf8());
                QTimer::singleShot(0, this, [this] { change(); });
                return;
            }
            if (next == 'h') {
                saveThenHalt();
                return;
            }
            kind = QByteArray("zzydx").indexOf(next);
            if (kind < 0)
                kind = 5;
        }
        switch (kind) {
        case 0:
        case 1:
            press(Qt::Key_Z);
            break;
        case 2:
            press(Qt::Key_Y);
            break;
        case 3:
            if (pickFirstIncome())
                QTest::mouseClick(P::deleteButton(mb), Qt::LeftButton);
            break;
        case 4:
            if (pickFirstIncome())
                press(Qt::Key_X);
            break;
        default: {
            QTest::mouseClick(P::page(mb)->addIcomeButtom_2, Qt::LeftButton);
            IncomeDialog* dialog = P::incomeDialog(mb);
            QTest::keyClicks(dialog->nameLineEdit, QStringLiteral("typed %1").arg(itsCount));
            QTest::keyClicks(dialog->amountLineEdit, QString::number(itsCount + 1));
            QTest::mouseClick(dialog->okButton, Qt::LeftButton);
            break;
        }
        }
        ++itsCount;
        say("state " + P::digest(mb));
        QTimer::singleShot(pause(), this, [this] { change(); });
    }

    // Ctrl+S, saying the budget it writes before and after.
    void save()
    {
        const QByteArray saving = P::digest(mb);
        say("saving " + saving);
        press(Qt::Key_S);
        say("saved " + saving);
        QTimer::singleShot(pause(), this, [this] { change(); });
    }

    // The window marks its budget saved once the Save's new version has
    // taken the document's name: halted there, as a kill finds it.
    void saveThenHalt()
    {
        say("saving " + P::digest(mb));
        connect(&mb->undoSteps(), &QUndoStack::cleanChanged, this, [](bool clean) {
            if (!clean)
                return;
            say("halted");
            for (;;)
                ::pause();
        });
        press(Qt::Key_S);
        say("unexpected end of the Save");
    }

    QString itsDocument;
    std::mt19937 itsRandom;
    int itsChanges;
    Ending itsEnding;
    bool itsDeclines;
    QByteArray itsScript;
    bool itsSaves;
    qsizetype itsStep = 0;
    int itsCount = 0;
    std::unique_ptr<MainWin> itsWindow;
    MainBudget* mb = nullptr;
};

int runSession(int argc, char** argv)
{
    QApplication app(argc, argv);
    setlocale(LC_NUMERIC, "C");
    AppClock::setNow(today);
    const int code = [&] {
        Session session(QString::fromLocal8Bit(argv[2]), unsigned(std::atoi(argv[3])), std::atoi(argv[4]),
                        endingNamed(argv[5]), std::strcmp(argv[6], "decline") == 0, argc > 7 ? argv[7] : "",
                        argc > 8 && std::strcmp(argv[8], "saves") == 0);
        session.begin();
        return app.exec();
    }();
    say("ended");   // the window, and its recovery writer, are gone
    return code;
}

// ---- The parent ----

struct Heard
{
    QByteArray digest;
    qint64 at = 0;   // ms on the parent's clock
};

struct Child
{
    QProcess process;
    const QElapsedTimer* clock = nullptr;
    QByteArray startDigest;
    QByteArray startLine;
    QByteArray offer;   // the offer's text, when one came
    QList<QByteArray> unexpected;
    bool ended = false;
    bool halted = false;
    QList<Heard> states;   // the start state first
    // With saves: the budgets its Saves wrote in order, the state the last
    // one written stood at, and the budget of a Save begun and not ended.
    QList<QByteArray> saved;
    int savedState = -1;
    QByteArray saving;
    int savingState = -1;
    int savesBegun = 0;

    bool start(const QString& data, const QString& document, unsigned seed, int changes, Ending ending,
               bool declines, const QString& script = QString(), bool saves = false)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), data);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--kept-session"), document, QString::number(seed), QString::number(changes),
                       QString::fromLatin1(endingNames[int(ending)]),
                       declines ? QStringLiteral("decline") : QStringLiteral("accept"), script,
                       saves ? QStringLiteral("saves") : QString()});
        while (startLine.isEmpty()) {
            if (!readLine(120000))
                return false;
        }
        return true;
    }

    void take(const QByteArray& line)
    {
        if (line.startsWith("offered ")) {
            offer = line.mid(8);
        } else if (line.startsWith("start ")) {
            startLine = line.mid(6);
            startDigest = startLine.left(32);
            states << Heard{startDigest, clock->elapsed()};
        } else if (line.startsWith("state ")) {
            states << Heard{line.mid(6), clock->elapsed()};
        } else if (line.startsWith("saving ")) {
            saving = line.mid(7);
            savingState = int(states.size()) - 1;
            ++savesBegun;
        } else if (line.startsWith("saved ")) {
            saved << line.mid(6);
            savedState = savingState;
            saving.clear();
        } else if (line == "ended") {
            ended = true;
        } else if (line == "halted") {
            halted = true;
        } else if (line.startsWith("unexpected ")) {
            unexpected << line;
        }
    }

    bool readLine(int waitMs)
    {
        while (!process.canReadLine()) {
            if (!process.waitForReadyRead(waitMs))
                return false;
        }
        take(process.readLine().trimmed());
        return true;
    }

    void readFor(int ms)
    {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < ms) {
            if (!readLine(std::max<int>(1, ms - int(waited.elapsed()))))
                break;
        }
    }

    // What the child said before it ended and the parent had not read yet.
    bool finish()
    {
        const bool finished = process.waitForFinished(120000);
        while (process.canReadLine())
            take(process.readLine().trimmed());
        return finished;
    }
};

QStringList keptFiles(const QString& data)
{
    QStringList found;
    QDirIterator kept(data, {QStringLiteral("*.zqr")}, QDir::Files, QDirIterator::Subdirectories);
    while (kept.hasNext())
        found << kept.next();
    return found;
}

// Everything in the recovery folder, locks included.
QStringList recoveryFolderFiles(const QString& data)
{
    QStringList found;
    QDirIterator left(data, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (left.hasNext()) {
        const QString file = left.next();
        if (file.contains(QLatin1String("/recovery/")))
            found << file;
    }
    return found;
}

// How long a whole recovery file of the large budget takes to write on
// this build and machine; -1 when it cannot be written.
qint64 recoveryWriteMs(const QTemporaryDir& dir, int times)
{
    const BudgetDocument::Contents c = largeBudget(times);
    QElapsedTimer timer;
    timer.start();
    if (!BudgetRecovery::writeFile(dir.filePath("timed.zqr"), {},
                                   {c.iList, c.dList, c.eList, c.sList, c.itList, c.rList}, nullptr))
        return -1;
    const qint64 ms = timer.elapsed();
    QFile::remove(dir.filePath("timed.zqr"));
    return ms;
}

// Changes older than this must have been kept: the recovery delay, with
// room for the copy and the write as long as they take on this build and
// machine (a sanitizer's build takes many times longer).
int keptWithinMs(qint64 writeMs)
{
    return MainBudget::recoveryDelayMs + 2000 + int(4 * writeMs);
}

// The budget a document holds, as the child says its states.
QByteArray documentDigest(const QString& path)
{
    BudgetDocument::Contents c;
    if (!BudgetDocument::readFile(path, c))
        return "unreadable";
    const QByteArray bytes = BudgetDocument::toBytes({c.iList, c.dList, c.eList, c.sList, c.itList, c.rList, nullptr});
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex();
}

// What a document's folder holds while a window has it open: the document,
// its lock and, once a Save wrote over it, the backup; nothing else.
QStringList documentFolderWhileOpen(const QString& name, bool backup)
{
    QStringList files{QLatin1Char('.') + name + QStringLiteral(".lock"), name};
    if (backup)
        files << name + QLatin1Char('~');
    return files;
}

QStringList folderFiles(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// The start after a kill that left nothing unsaved: nothing offered or
// asked, the document as it stands (expected) and still its own, and once
// it quits nothing left in the recovery folder.
void nextStartOffersNothing(const QString& data, const QString& document, const QByteArray& expected)
{
    QElapsedTimer clock;
    clock.start();
    Child next;
    next.clock = &clock;
    QVERIFY(next.start(data, document, 2, 0, Ending::QuitNo, false));
    QVERIFY2(next.offer.isEmpty(), next.offer.constData());
    QVERIFY2(next.unexpected.isEmpty(), next.unexpected.join('\n').constData());
    QCOMPARE(next.startDigest, expected);
    QVERIFY2(next.startLine.endsWith(" saved " + document.toUtf8()), next.startLine.constData());
    QVERIFY(next.finish());
    QCOMPARE(next.process.exitCode(), 0);
    QVERIFY2(recoveryFolderFiles(data).isEmpty(), qPrintable(recoveryFolderFiles(data).join(' ')));
}

} // namespace

class TestShellRecovery : public QObject
{
    Q_OBJECT

private slots:
    void killedAtRandomThenOfferedBack();
    void killedBackAtItsSavedStateOffersNothing();
    void killedAfterSavesCommitOffersNothing_data();
    void killedAfterSavesCommitOffersNothing();
    void killedDuringSaveWithUnsavedWork();
};

void TestShellRecovery::killedAtRandomThenOfferedBack()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString data = dir.filePath("data");
    const QString document = dir.filePath("large.zqf");
    const int times = std::max(1, qEnvironmentVariableIntValue("ZQB_RECOVERY_ENTRIES") / 10000);
    QVERIFY(saveContents(document, largeBudget(times)));

    const qint64 writeMs = recoveryWriteMs(dir, times);
    QVERIFY(writeMs >= 0);
    const int bound = keptWithinMs(writeMs);
    const int rounds = qEnvironmentVariableIntValue("ZQB_RECOVERY_ROUNDS") > 0
                           ? qEnvironmentVariableIntValue("ZQB_RECOVERY_ROUNDS")
                           : 8;

    QElapsedTimer clock;
    clock.start();
    // A plan of its own each run; the seed, printed, replays one.
    const unsigned seed = qEnvironmentVariableIsSet("ZQB_RECOVERY_SEED")
                              ? unsigned(qEnvironmentVariableIntValue("ZQB_RECOVERY_SEED"))
                              : unsigned(QDateTime::currentMSecsSinceEpoch());
    qInfo("kill plan seed %u (ZQB_RECOVERY_SEED replays it); a recovery write takes %lld ms here, bound %d ms", seed,
          writeMs, bound);
    std::mt19937 random(seed);
    QByteArray documentDigest;   // the budget the document holds
    QList<Heard> before;         // the states the last killed child said
    QByteArray afterClean;       // the budget a clean exit left, if the last round ended so
    qint64 killedAt = 0;
    int killed = 0;
    int restored = 0;
    int clean = 0;
    int declined = 0;
    int lostRounds = 0;
    qint64 oldestLost = 0;   // ms before its kill, of the oldest change a restore lacked

    // Each round kills a child; about one in five is followed by a clean
    // exit of one of the kinds, and the run ends with one, then a start
    // that only shows what it left.
    QList<Ending> plan;
    for (int i = 0; i < rounds; ++i) {
        plan << Ending::Killed;
        if (std::uniform_int_distribution<int>(0, 4)(random) == 0)
            plan << Ending(std::uniform_int_distribution<int>(1, 4)(random));
    }
    if (plan.last() == Ending::Killed)
        plan << Ending(std::uniform_int_distribution<int>(1, 4)(random));
    plan << Ending::QuitNo;

    for (int round = 0; round < plan.size(); ++round) {
        const Ending ending = plan[round];
        const int changes = round + 1 == plan.size() ? 0 : std::uniform_int_distribution<int>(1, 4)(random);
        // Now and then the offer is turned down, and the work starts afresh.
        const bool declines = std::uniform_int_distribution<int>(0, 5)(random) == 0;

        Child child;
        child.clock = &clock;
        const QString where = QStringLiteral("seed %1, round %2: ").arg(seed).arg(round);
        QVERIFY2(child.start(data, document, unsigned(seed + round), changes, ending, declines),
                 qPrintable(where + "did not start"));
        const QByteArray start = child.startDigest;
        const bool offered = !child.offer.isEmpty();

        if (round == 0) {
            QVERIFY(!offered);
            documentDigest = start;
        } else if (!afterClean.isEmpty()) {
            // A clean exit leaves nothing to offer: the document as the exit
            // left it.
            QVERIFY2(!offered, qPrintable(where + "offered after a clean exit"));
            QCOMPARE(start, afterClean);
        } else if (offered && declines) {
            // No: the kept changes are gone, the document opens as it is.
            ++declined;
            QCOMPARE(start, documentDigest);
            QVERIFY2(child.startLine.endsWith(" saved " + document.toUtf8()), child.startLine.constData());
            QVERIFY2(keptFiles(data).isEmpty(), qPrintable(where + keptFiles(data).join(' ')));
        } else {
            // The state it starts from is one the killed child reached, no
            // older than the last change heard before the bound.
            int oldest = 0;
            for (int i = 0; i < before.size(); ++i)
                if (before[i].at < killedAt - bound)
                    oldest = i;
            int match = -1;
            for (int i = before.size() - 1; i >= oldest && match < 0; --i)
                if (before[i].digest == start)
                    match = i;
            QVERIFY2(match >= 0, qPrintable(where + QStringLiteral("a state %1 changes old, or none the child had")
                                                        .arg(before.size() - 1 - oldest)));
            if (match + 1 < before.size()) {
                ++lostRounds;
                oldestLost = std::max(oldestLost, killedAt - before[match + 1].at);
            }
            if (offered) {
                ++restored;
                // It names the document and when the budget last changed.
                QVERIFY2(child.offer.contains(document.toUtf8()), child.offer.constData());
                QVERIFY2(child.offer.contains(LocalFormat::shownMoment(today).toUtf8()),
                         child.offer.constData());
                QVERIFY2(child.startLine.endsWith(" modified " + document.toUtf8()), child.startLine.constData());
            } else {
                // Nothing kept: the document, unchanged.
                QCOMPARE(start, documentDigest);
                QVERIFY2(child.startLine.endsWith(" saved " + document.toUtf8()), child.startLine.constData());
            }
        }

        if (ending == Ending::Killed) {
            // Half the kills, and every kill while nothing was yet taken
            // back, come once the child has kept a budget: a slow build
            // must still kill after a recovery write.
            if (restored == 0 || std::uniform_int_distribution<int>(0, 1)(random) == 0) {
                QElapsedTimer waited;
                waited.start();
                while (keptFiles(data).isEmpty() && waited.elapsed() < 10 * bound)
                    child.readFor(50);
            }
            const int delay = std::uniform_int_distribution<int>(0, bound + 1500)(random);
            child.readFor(delay);
            child.process.kill();   // SIGKILL
            killedAt = clock.elapsed();
            QVERIFY(child.finish());
            QVERIFY(!child.ended);
            before = child.states;
            afterClean.clear();
            ++killed;
        } else {
            QVERIFY2(child.finish(), qPrintable(where + "did not end"));
            QCOMPARE(child.process.exitStatus(), QProcess::NormalExit);
            QCOMPARE(child.process.exitCode(), 0);
            QVERIFY(child.ended);
            QVERIFY2(keptFiles(data).isEmpty(), qPrintable(where + keptFiles(data).join(' ')));
            if (ending == Ending::QuitYes)
                documentDigest = child.states.last().digest;
            afterClean = documentDigest;
            ++clean;
        }
        QVERIFY2(child.unexpected.isEmpty(), child.unexpected.join('\n').constData());
    }
    // The last start swept up what killed sessions left, and its own
    // clean exit left nothing either.
    QVERIFY2(recoveryFolderFiles(data).isEmpty(), qPrintable(recoveryFolderFiles(data).join(' ')));
    QVERIFY2(restored > 0, "no kept budget was ever taken back");
    qInfo("%d killed, %d offered back and taken, %d turned down, %d with changes lost (the oldest %lld ms "
          "before the kill; the bound %d ms), %d clean exits",
          killed, restored, declined, lostRounds, oldestLost, bound, clean - 1);
}

// A budget that went back to its saved state has nothing to recover: a
// kill then is followed by the document as it is, and the next start
// clears what the killed session left.
void TestShellRecovery::killedBackAtItsSavedStateOffersNothing()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString data = dir.filePath("data");
    const QString document = dir.filePath("large.zqf");
    QVERIFY(saveContents(document, largeBudget()));
    QElapsedTimer clock;
    clock.start();

    // Add, wait until it is kept, undo.
    Child first;
    first.clock = &clock;
    QVERIFY(first.start(data, document, 1, -1, Ending::Killed, false, QStringLiteral("a.z")));
    while (first.states.size() < 3)
        QVERIFY(first.readLine(60000));
    QCOMPARE(first.states[2].digest, first.startDigest);
    QTRY_VERIFY_WITH_TIMEOUT(keptFiles(data).isEmpty(), 10000);
    QDirIterator locks(data, {QStringLiteral("*.zqr.lock")}, QDir::Files, QDirIterator::Subdirectories);
    QVERIFY(locks.hasNext());   // the session's lock, left by the kill
    first.process.kill();
    QVERIFY(first.finish());
    nextStartOffersNothing(data, document, first.startDigest);
}

// Killed once a Save's new version stands and before its kept budget is
// removed: what was kept is saved (or older than what was), so the next
// start offers nothing and opens the document as saved.
void TestShellRecovery::killedAfterSavesCommitOffersNothing_data()
{
    QTest::addColumn<QString>("script");
    QTest::newRow("kept as saved") << QStringLiteral("akh");
    QTest::newRow("kept older than saved") << QStringLiteral("akah");
}

void TestShellRecovery::killedAfterSavesCommitOffersNothing()
{
    QFETCH(QString, script);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString data = dir.filePath("data");
    const QString document = dir.filePath("home.zqf");
    QVERIFY(saveContents(document, largeBudget()));
    QElapsedTimer clock;
    clock.start();

    Child first;
    first.clock = &clock;
    QVERIFY(first.start(data, document, 1, -1, Ending::Killed, false, script));
    while (!first.halted)
        QVERIFY2(first.readLine(120000), first.unexpected.join('\n').constData());
    QCOMPARE(keptFiles(data).size(), 1);
    QCOMPARE(documentDigest(document), first.saving);
    first.process.kill();
    QVERIFY(first.finish());
    nextStartOffersNothing(data, document, first.saving);
}

// Unsaved work met by a kill during Save or while the recovery writer
// writes: a chain of children, each starting where the last was killed,
// changing and saving a budget of 10,000 entries at random. After each
// kill the document is the old or the new version of the Save under way,
// the backup the one before it, and the next start offers exactly what was
// unsaved (no older than the recovery interval allows) or nothing, when
// nothing was; nothing else is left beside the document or in the recovery
// folder.
//
// ZQB_SAVE_KILLS sets how many children are killed (6 by default;
// ZQB_SAVE_KILLS=100 for a long run); ZQB_SAVE_KILL_SEED replays a plan.
void TestShellRecovery::killedDuringSaveWithUnsavedWork()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString data = dir.filePath("data");
    const QString folder = dir.filePath("docs");
    const QString name = QStringLiteral("home.zqf");
    const QString document = folder + QLatin1Char('/') + name;
    QVERIFY(QDir().mkpath(folder));
    qint64 saveMs = 0;
    {
        QElapsedTimer timer;
        timer.start();
        QVERIFY(saveContents(document, largeBudget()));
        saveMs = timer.elapsed();
    }
    const qint64 writeMs = recoveryWriteMs(dir, 1);
    QVERIFY(writeMs >= 0);
    const int bound = keptWithinMs(writeMs);
    const int kills = qEnvironmentVariableIntValue("ZQB_SAVE_KILLS") > 0 ? qEnvironmentVariableIntValue("ZQB_SAVE_KILLS")
                                                                         : 6;
    const unsigned seed = qEnvironmentVariableIsSet("ZQB_SAVE_KILL_SEED")
                              ? unsigned(qEnvironmentVariableIntValue("ZQB_SAVE_KILL_SEED"))
                              : unsigned(QDateTime::currentMSecsSinceEpoch());
    qInfo("kill plan seed %u (ZQB_SAVE_KILL_SEED replays it); a Save takes %lld ms here, a recovery write %lld ms",
          seed, saveMs, writeMs);
    std::mt19937 random(seed);
    QElapsedTimer clock;
    clock.start();

    // What the document held, oldest first, as the window holds it: the
    // first as the first child opened it (the window places the entries on
    // its month tabs), the others as the children saved them.
    const QByteArray firstFile = documentDigest(document);
    QList<QByteArray> versions{firstFile};
    const auto held = [&](const QString& path) {
        const QByteArray digest = documentDigest(path);
        return digest == firstFile ? versions.first() : digest;
    };
    QList<Heard> before;   // what the last child said
    int firstUnsaved = 0;  // its first state not in the document
    qint64 killedAt = 0;
    int inSave = 0, inWrite = 0, committed = 0, offered = 0, unoffered = 0;

    for (int round = 0; round <= kills; ++round) {
        const QString where = QStringLiteral("seed %1, round %2: ").arg(seed).arg(round);
        const QByteArray onDisk = held(document);
        QVERIFY2(onDisk == versions.last(), qPrintable(where + "the document is neither the old nor the new version"));

        Child child;
        child.clock = &clock;
        const bool last = round == kills;
        QVERIFY2(child.start(data, document, seed + unsigned(round), last ? 0 : -1,
                             last ? Ending::QuitNo : Ending::Killed, false, QString(), true),
                 qPrintable(where + QStringLiteral("did not start (exit %1, %2) ")
                                        .arg(child.process.exitCode())
                                        .arg(child.process.exitStatus() == QProcess::CrashExit ? "crashed" : "ended")
                            + child.unexpected.join('\n')));
        const qint64 pid = child.process.processId();
        QVERIFY2(child.unexpected.isEmpty(), qPrintable(where + child.unexpected.join('\n')));
        const QByteArray start = child.startDigest;
        if (round == 0)
            versions.first() = start;

        // Offered: a state the killed child had and had not saved, no older
        // than the recovery interval allows; not offered: nothing of that
        // old was unsaved.
        int lastKept = -1;   // the newest state heard long enough before the kill
        for (int i = 0; i < before.size(); ++i)
            if (before[i].at < killedAt - bound)
                lastKept = i;
        if (!child.offer.isEmpty()) {
            ++offered;
            int match = -1;
            for (int i = int(before.size()) - 1; i >= firstUnsaved && match < 0; --i)
                if (before[i].digest == start)
                    match = i;
            QVERIFY2(match >= 0 && start != onDisk, qPrintable(where + "offered what was not unsaved"));
            QVERIFY2(match >= lastKept, qPrintable(where + "offered an older state than was kept"));
            QVERIFY2(child.startLine.endsWith(" modified " + document.toUtf8()), child.startLine.constData());
        } else if (round > 0) {
            ++unoffered;
            QCOMPARE(start, onDisk);
            // Unless the budget went back to the saved one since (an undo).
            bool backSince = false;
            for (int i = std::max(lastKept, 0); i < before.size(); ++i)
                backSince = backSince || before[i].digest == onDisk;
            QVERIFY2(lastKept < firstUnsaved || backSince,
                     qPrintable(where + "unsaved work kept long enough was not offered"));
            QVERIFY2(child.startLine.endsWith(" saved " + document.toUtf8()), child.startLine.constData());
        }

        // Beside the document: it, its lock and the backup; in the recovery
        // folder only what this child took over.
        QCOMPARE(folderFiles(folder), documentFolderWhileOpen(name, versions.size() > 1 || QFileInfo::exists(document + '~')));
        const QStringList kept = recoveryFolderFiles(data);
        for (const QString& file : kept)
            QVERIFY2(QFileInfo(file).fileName().startsWith(QString::number(pid) + '-'),
                     qPrintable(where + "left in the recovery folder: " + kept.join(' ')));
        QCOMPARE(kept.size(), child.offer.isEmpty() ? 0 : 2);

        child.process.write("\n");   // go on
        if (last) {
            QVERIFY2(child.finish(), qPrintable(where + "did not end"));
            QCOMPARE(child.process.exitCode(), 0);
            QVERIFY(child.ended);
            QVERIFY2(child.unexpected.isEmpty(), qPrintable(where + child.unexpected.join('\n')));
            break;
        }

        // Into a Save, or into the recovery writer's keeping of a change.
        if (std::uniform_int_distribution<int>(0, 1)(random) == 0) {
            ++inSave;
            const int saves = std::uniform_int_distribution<int>(1, 2)(random);
            while (child.savesBegun < saves)
                QVERIFY2(child.readLine(120000), qPrintable(where + "no Save began"));
            child.readFor(std::uniform_int_distribution<int>(0, int(2 * saveMs) + 50)(random));
        } else {
            ++inWrite;
            const int changes = std::uniform_int_distribution<int>(1, 3)(random);
            while (child.states.size() <= changes)
                QVERIFY2(child.readLine(120000), qPrintable(where + "no change came"));
            child.readFor(MainBudget::recoveryDelayMs
                          + std::uniform_int_distribution<int>(0, int(2 * writeMs) + 100)(random));
        }
        child.process.kill();   // SIGKILL
        killedAt = clock.elapsed();
        QVERIFY(child.finish());
        QVERIFY(!child.ended);
        QVERIFY2(child.unexpected.isEmpty(), qPrintable(where + child.unexpected.join('\n')));

        // The versions the document went through, the backup the one
        // before the document's (or, with a Save cut short, the old one
        // itself, linked before the commit).
        const QList<QByteArray> earlier = versions;
        versions << child.saved;
        const QByteArray after = held(document);
        const bool cutShort = !child.saving.isEmpty();
        if (cutShort && after == child.saving && after != versions.last()) {
            versions << child.saving;
            ++committed;
        }
        QVERIFY2(after == versions.last(), qPrintable(where + "the document is neither the old nor the new version"));
        QList<QByteArray> backups;
        if (versions.size() > 1)
            backups << versions[versions.size() - 2];
        if (cutShort)
            backups << versions.last();
        if (QFileInfo::exists(document + '~'))
            QVERIFY2(backups.contains(held(document + '~')), qPrintable(where + "the backup is no earlier version"));
        else
            QVERIFY2(versions.size() == 1, qPrintable(where + "no backup"));

        before = child.states;
        const int savedAt = cutShort && after == child.saving ? child.savingState : child.savedState;
        firstUnsaved = savedAt >= 0 ? savedAt + 1 : child.startLine.contains(" saved ") ? 1 : 0;
    }
    QVERIFY2(recoveryFolderFiles(data).isEmpty(), qPrintable(recoveryFolderFiles(data).join(' ')));
    QCOMPARE(folderFiles(folder).size(), versions.size() > 1 ? 2 : 1);
    qInfo("%d killed: %d during a Save (%d after its commit), %d during a recovery write; %d offered back, %d "
          "with nothing to offer; %lld versions saved",
          kills, inSave, committed, inWrite, offered, unoffered, qint64(versions.size() - 1));
}

int main(int argc, char** argv)
{
    if (argc >= 7 && std::strcmp(argv[1], "--kept-session") == 0)
        return runSession(argc, argv);
    // The long run outlasts Qt Test's watchdog of five minutes a function:
    // about a minute a round on the slowest build.
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT")) {
        const int rounds = std::max({8, qEnvironmentVariableIntValue("ZQB_RECOVERY_ROUNDS"),
                                     qEnvironmentVariableIntValue("ZQB_SAVE_KILLS")});
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(qint64(rounds) * 60000 + 300000));
    }
    QCoreApplication app(argc, argv);
    TestShellRecovery test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_shell_recovery.moc"
