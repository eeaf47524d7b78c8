// Unsaved work survives a kill: a child process runs the program's window
// on a budget of 10,000 entries, changes it by key presses and clicks, and
// is killed (SIGKILL) at random moments; the next child is offered the kept
// budget back. Every change older than the recovery interval comes back,
// nothing else changes, and after a clean exit nothing is offered.
//
// The child says each state it reaches as a digest of the whole budget; the
// parent keeps when it heard each one, so a slow machine makes the test
// longer, never wrong.

#include <QtTest>

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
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

#include "app_clock.h"
#include "budget_dock.h"
#include "budget_document.h"
#include "budget_frame.h"
#include "income_dialog.h"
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
    static QByteArray digest(MainBudget* m)
    {
        QMutexLocker locker(&m->listLock);
        const QByteArray bytes =
            BudgetDocument::toBytes({m->iList, m->dList, m->eList, m->sList, m->itList, m->rList, nullptr});
        return QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex();
    }
};
using P = MainBudgetProbe;

namespace {

const QDateTime today(QDate(2012, 3, 15), QTime(9, 30));

void say(const QByteArray& line)
{
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// 10,000 entries over ten years; savings dated this month earn nothing and
// reminders lie far ahead, so only the child's own input changes the budget.
BudgetDocument::Contents largeBudget()
{
    BudgetDocument::Contents c;
    for (int i = 0; i < 4000; ++i)
        addIncome("pay " + std::to_string(i), 100 + i % 50, false, 0.0f,
                  Date(2002 + i % 10, 1 + i % 12, 1 + i % 28, 0, 0, 0), SALARY, 0.0f, "", 0, c.iList);
    for (int i = 0; i < 2000; ++i)
        addDebt("loan " + std::to_string(i), 1000 + i, true, 5.0f, HIGH,
                Date(2002 + i % 10, 1 + i % 12, 1 + i % 28, 0, 0, 0), "", 12, 0, c.dList);
    for (int i = 0; i < 2000; ++i)
        addExpense("rent " + std::to_string(i), 50 + i % 7, LOW, 0.0,
                   Date(2002 + i % 10, 1 + i % 12, 1 + i % 28, 0, 0, 0), "", 0, c.eList);
    for (int i = 0; i < 500; ++i)
        addSavings("bank " + std::to_string(i), 500, 2.0f, BANK, Date(2012, 3, 1, 0, 0, 0), "", c.sList);
    for (int i = 0; i < 1000; ++i)
        addItem("chair " + std::to_string(i), 20.0, 2, "C-" + std::to_string(i), c.itList);
    for (int i = 0; i < 500; ++i)
        addReminder(Date(2040, 1 + i % 12, 1, 9, 0, 0), "pay " + std::to_string(i), "rent", HIGH, c.rList);
    return c;
}

// ---- The child ----

class Session : public QObject
{
public:
    Session(const QString& document, unsigned seed, int quitAfter)
        : itsDocument(document), itsRandom(seed), itsQuitAfter(quitAfter)
    {
    }

    void begin()
    {
        UserPrompter::setMessageHandler([this](const PromptRequest& r) {
            if (r.title == QLatin1String("Recover unsaved changes")) {
                say("offered");
                return QMessageBox::Yes;
            }
            // The save question of a clean exit gives the changes up.
            return r.title == QLatin1String("Save file") ? QMessageBox::No : QMessageBox::Yes;
        });
        UserPrompter::setFileHandler([this](const FileRequest&) { return itsDocument; });

        itsWindow = std::make_unique<MainWin>();
        mb = P::mb(*itsWindow);
        mb->activateWindow();
        (void)QTest::qWaitForWindowActive(mb);   // a key press tells more than a wait
        if (P::fileName(mb).isEmpty())
            press(Qt::Key_O);
        say("start " + P::digest(mb) + ' ' + (mb->isWindowModified() ? "modified " : "saved ")
            + P::fileName(mb).toUtf8());
        QTimer::singleShot(pause(), this, [this] { change(); });
    }

private:
    int pause() { return std::uniform_int_distribution<int>(50, 250)(itsRandom); }

    void press(int key)
    {
        mb->activateWindow();
        (void)QTest::qWaitForWindowActive(mb);   // a key press tells more than a wait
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

    void change()
    {
        if (itsQuitAfter >= 0 && itsCount == itsQuitAfter) {
            press(Qt::Key_Q);   // a clean exit
            return;
        }
        switch (std::uniform_int_distribution<int>(0, 9)(itsRandom)) {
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

    QString itsDocument;
    std::mt19937 itsRandom;
    int itsQuitAfter;
    int itsCount = 0;
    std::unique_ptr<MainWin> itsWindow;
    MainBudget* mb = nullptr;
};

int runSession(int argc, char** argv)
{
    QApplication app(argc, argv);
    setlocale(LC_NUMERIC, "C");
    AppClock::setNow(today);
    Session session(QString::fromLocal8Bit(argv[2]), unsigned(std::atoi(argv[3])), std::atoi(argv[4]));
    session.begin();
    return app.exec();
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
    QElapsedTimer* clock = nullptr;
    QByteArray startLine;
    bool offered = false;
    QList<Heard> states;   // the start state first

    bool start(const QString& folder, const QString& document, unsigned seed, int quitAfter)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), folder);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--kept-session"), document, QString::number(seed), QString::number(quitAfter)});
        return readUntilStarted();
    }

    bool readLine(int waitMs)
    {
        while (!process.canReadLine()) {
            if (!process.waitForReadyRead(waitMs))
                return false;
        }
        const QByteArray line = process.readLine().trimmed();
        if (line == "offered") {
            offered = true;
        } else if (line.startsWith("start ")) {
            startLine = line.mid(6);
            states << Heard{startLine.left(32), clock->elapsed()};
        } else if (line.startsWith("state ")) {
            states << Heard{line.mid(6), clock->elapsed()};
        }
        return true;
    }

    bool readUntilStarted()
    {
        while (startLine.isEmpty()) {
            if (!readLine(120000))
                return false;
        }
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
};

} // namespace

class TestShellRecovery : public QObject
{
    Q_OBJECT

private slots:
    void killedAtRandomThenOfferedBack();

private:
    QTemporaryDir dir;
};

void TestShellRecovery::killedAtRandomThenOfferedBack()
{
    QVERIFY(dir.isValid());
    const QString data = dir.filePath("data");
    const QString document = dir.filePath("large.zqf");
    const BudgetDocument::Contents budget = largeBudget();
    QVERIFY(BudgetDocument::saveFile(document,
                                     {budget.iList, budget.dList, budget.eList, budget.sList, budget.itList,
                                      budget.rList, nullptr},
                                     {}, nullptr));

    // Changes older than this must have been kept: the recovery delay, with
    // room for the copy and the write on a loaded machine.
    const int bound = MainBudget::recoveryDelayMs + 2000;
    const int rounds = qEnvironmentVariableIntValue("ZQB_RECOVERY_ROUNDS") > 0
                           ? qEnvironmentVariableIntValue("ZQB_RECOVERY_ROUNDS")
                           : 50;

    QElapsedTimer clock;
    clock.start();
    std::mt19937 random(20120315);
    QList<Heard> before;        // the states the last killed child said
    qint64 killedAt = 0;
    int restored = 0;
    for (int round = 0; round <= rounds; ++round) {
        Child child;
        child.clock = &clock;
        QVERIFY2(child.start(data, document, 1000 + round, round == rounds ? 3 : -1),
                 qPrintable(QStringLiteral("round %1 did not start").arg(round)));
        const QByteArray start = child.states.first().digest;

        if (round > 0) {
            // The state it starts from is one the killed child reached, no
            // older than the last change heard before the bound.
            int oldest = 0;
            for (int i = 0; i < before.size(); ++i)
                if (before[i].at < killedAt - bound)
                    oldest = i;
            bool found = false;
            for (int i = oldest; i < before.size() && !found; ++i)
                found = before[i].digest == start;
            QVERIFY2(found, qPrintable(QStringLiteral("round %1: a state %2 changes old, or none the child had")
                                           .arg(round).arg(before.size() - 1 - oldest)));
            if (child.offered) {
                ++restored;
                QVERIFY(child.startLine.contains(" modified " + document.toUtf8()));
            }
        }

        if (round == rounds) {
            // Three changes, then Quit answered No: a clean exit.
            QVERIFY(child.process.waitForFinished(120000));
            QCOMPARE(child.process.exitStatus(), QProcess::NormalExit);
            QCOMPARE(child.process.exitCode(), 0);
            break;
        }

        const int delay = std::uniform_int_distribution<int>(0, bound + 1500)(random);
        child.readFor(delay);
        child.process.kill();   // SIGKILL
        killedAt = clock.elapsed();
        QVERIFY(child.process.waitForFinished(120000));
        child.readFor(0);
        before = child.states;
    }
    QVERIFY2(restored >= rounds / 4, qPrintable(QStringLiteral("only %1 restored").arg(restored)));

    // After the clean exit: no file kept, nothing offered.
    QDirIterator kept(data, {QStringLiteral("*.zqr")}, QDir::Files, QDirIterator::Subdirectories);
    QVERIFY(!kept.hasNext());
    Child after;
    after.clock = &clock;
    QVERIFY(after.start(data, document, 1, 0));
    QVERIFY(!after.offered);
    QVERIFY(after.process.waitForFinished(120000));
}

int main(int argc, char** argv)
{
    if (argc == 5 && std::strcmp(argv[1], "--kept-session") == 0)
        return runSession(argc, argv);
    QCoreApplication app(argc, argv);
    TestShellRecovery test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_shell_recovery.moc"
