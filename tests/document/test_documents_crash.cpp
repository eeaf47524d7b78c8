// A save killed at any moment leaves the old document or the new one,
// byte for byte, never a mixture or a stump.
//
// The child saves two budgets over each other and tells the parent when
// each save begins; asked to, it halts at one point of one save, says so
// and waits there to be killed. The parent waits for what the child says,
// never for time, so a slow or loaded machine changes nothing but the
// test's length.

#include <QtTest>

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstring>
#include <functional>
#include <random>
#include <thread>

#include "budget_document.h"
#include "document_samples.h"

namespace {

// Two budgets of about a megabyte each, the same in both processes.
samples::Contents budget(unsigned seed)
{
    return samples::RandomBudget(seed).budget(500);
}

// Where the child halts: before its save, or once a section is laid out
// (some of the document is then in the file beside the target).
constexpr int beforeTheSave = -1;

void say(const char* line)
{
    std::fputs(line, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

[[noreturn]] void haltHere()
{
    say("halted");
    for (;;)
        std::this_thread::sleep_for(std::chrono::hours(1));
}

// The child: saves 1, 3, 5 ... write the second budget, saves 2, 4 ... the
// first, until it is killed. Halts at the point of the save given, if any.
int saveForever(const QString& path, int haltSave, int haltPoint)
{
    const samples::Contents first = budget(1);
    const samples::Contents second = budget(2);
    for (int save = 1;; ++save) {
        const bool halts = save == haltSave;
        if (halts && haltPoint == beforeTheSave)
            haltHere();
        say("began");
        QString problem;
        const samples::Contents& c = save % 2 ? second : first;
        const auto sectionDone = [halts, haltPoint](BudgetDocument::Section section) {
            if (halts && section == haltPoint)
                haltHere();
        };
        if (!BudgetDocument::saveFile(path, samples::sourceOf(c), sectionDone, &problem)) {
            std::fprintf(stderr, "%s\n", qPrintable(problem));
            return 1;
        }
    }
}

// Reads the child's lines until the given one has come `count` times.
bool waitForLine(QProcess& child, const QByteArray& line, int count = 1)
{
    while (count > 0) {
        while (!child.canReadLine()) {
            // Only a child that has died or hangs stops this, never a slow one.
            if (!child.waitForReadyRead(120000))
                return false;
        }
        if (child.readLine().trimmed() == line)
            --count;
    }
    return true;
}

} // namespace

class TestDocumentsCrash : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;
    QString path;
    QByteArray first;
    QByteArray second;

    QByteArray onDisk() const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // Starts a child saving, does what must come before the kill, kills it.
    bool killChild(const QStringList& arguments, const std::function<bool(QProcess&)>& untilKill)
    {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), QStringList{"--save-forever", path} + arguments);
        if (!untilKill(child))
            return false;
        child.kill();
        return child.waitForFinished(120000) && child.exitStatus() == QProcess::CrashExit;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        path = dir.filePath("budget.zqf");
        first = samples::bytesOf(budget(1));
        second = samples::bytesOf(budget(2));
        QVERIFY(first.size() > 500000 && second.size() > 500000 && first != second);
    }

    // Killed before a save, or inside it at every section: the file holds
    // exactly what the last finished save wrote.
    void killedInsideASave_data()
    {
        QTest::addColumn<int>("save");
        QTest::addColumn<int>("point");
        for (int save = 1; save <= 3; ++save) {
            QTest::addRow("save %d, before it", save) << save << beforeTheSave;
            for (int section = BudgetDocument::IncomeSection; section <= BudgetDocument::RemindersSection; ++section)
                QTest::addRow("save %d, section %d laid out", save, section) << save << section;
        }
    }

    void killedInsideASave()
    {
        QFETCH(int, save);
        QFETCH(int, point);
        QVERIFY(BudgetDocument::saveFile(path, samples::sourceOf(budget(1)), {}, nullptr));
        QVERIFY(killChild({QString::number(save), QString::number(point)},
                          [](QProcess& child) { return waitForLine(child, "halted"); }));
        // Save 1 writes the second budget over the first, save 2 the first
        // again, and so on.
        const QByteArray& expected = save % 2 ? first : second;
        const QByteArray bytes = onDisk();
        QCOMPARE(bytes.size(), expected.size());
        QVERIFY(bytes == expected);
    }

    // Killed at any moment of a save, on whatever machine: one of the two
    // documents whole.
    void killedAtRandom()
    {
        qint64 saveMs = 1;
        {
            QElapsedTimer timer;
            timer.start();
            QVERIFY(BudgetDocument::saveFile(path, samples::sourceOf(budget(2)), {}, nullptr));
            saveMs = std::max<qint64>(1, timer.elapsed());
        }
        std::mt19937 random(20110325);
        for (int round = 0; round < 16; ++round) {
            // Once a save has begun, a moment within about two saves.
            const int saves = std::uniform_int_distribution<int>(1, 3)(random);
            const int delayMs = std::uniform_int_distribution<int>(0, int(2 * saveMs))(random);
            QVERIFY(killChild({}, [saves, delayMs](QProcess& child) {
                if (!waitForLine(child, "began", saves))
                    return false;
                QTest::qSleep(delayMs);
                return true;
            }));
            const QByteArray bytes = onDisk();
            QVERIFY2(bytes == first || bytes == second,
                     qPrintable(QStringLiteral("round %1: %2 bytes of neither").arg(round).arg(bytes.size())));
        }
    }
};

int main(int argc, char** argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "--save-forever") == 0) {
        const int haltSave = argc == 5 ? std::atoi(argv[3]) : 0;
        const int haltPoint = argc == 5 ? std::atoi(argv[4]) : 0;
        return saveForever(QString::fromLocal8Bit(argv[2]), haltSave, haltPoint);
    }
    QCoreApplication app(argc, argv);
    TestDocumentsCrash test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_documents_crash.moc"
