// A save killed at any moment leaves the old document or the new one,
// byte for byte, never a mixture or a stump.

#include <QtTest>

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstring>
#include <random>

#include "budget_document.h"
#include "document_samples.h"

namespace {

// Two budgets of about a megabyte each, the same in both processes.
samples::Contents budget(unsigned seed)
{
    return samples::RandomBudget(seed).budget(500);
}

// The child: saves the two budgets over each other until it is killed,
// with a dot after each save, so it is inside a save nearly all the time.
int saveForever(const QString& path)
{
    const samples::Contents first = budget(1);
    const samples::Contents second = budget(2);
    std::fputs("saving\n", stdout);
    std::fflush(stdout);
    for (;;) {
        for (const samples::Contents* c : {&second, &first}) {
            QString problem;
            if (!BudgetDocument::saveFile(path, samples::sourceOf(*c), {}, &problem)) {
                std::fprintf(stderr, "%s\n", qPrintable(problem));
                return 1;
            }
            std::fputc('.', stdout);
            std::fflush(stdout);
        }
    }
}

} // namespace

class TestDocumentsCrash : public QObject
{
    Q_OBJECT

private slots:
    void killedSaveLeavesAWholeDocument()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("budget.zqf");
        const QByteArray first = samples::bytesOf(budget(1));
        const QByteArray second = samples::bytesOf(budget(2));
        QVERIFY(first.size() > 500000 && second.size() > 500000 && first != second);
        QVERIFY(BudgetDocument::saveFile(path, samples::sourceOf(budget(1)), {}, nullptr));

        // Kills are spread over about four saves, however fast this build
        // and machine save, so they land before, inside and after each one.
        qint64 saveMs = 1;
        {
            const samples::Contents timed = budget(2);
            QElapsedTimer timer;
            timer.start();
            QVERIFY(BudgetDocument::saveFile(dir.filePath("timed.zqf"), samples::sourceOf(timed), {}, nullptr));
            saveMs = std::max<qint64>(1, timer.elapsed());
        }
        std::uniform_int_distribution<int> delayMs(0, int(4 * saveMs));

        std::mt19937 random(20110325);
        int found[2] = {0, 0};
        QList<int> savesBeforeKill;
        for (int round = 0; round < 40; ++round) {
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--save-forever"), path});
            QVERIFY(child.waitForReadyRead(10000));
            QTest::qSleep(delayMs(random));
            child.kill();
            QVERIFY(child.waitForFinished(10000));
            QCOMPARE(child.exitStatus(), QProcess::CrashExit);

            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            QVERIFY2(bytes == first || bytes == second,
                     qPrintable(QStringLiteral("round %1: %2 bytes of neither").arg(round).arg(bytes.size())));
            ++found[bytes == second ? 1 : 0];
            savesBeforeKill << int(child.readAllStandardOutput().count('.'));
        }
        QStringList counts;
        for (int n : savesBeforeKill)
            counts << QString::number(n);
        qInfo("saves finished before each kill: %s; first budget found %d times, second %d times",
              qPrintable(counts.join(' ')), found[0], found[1]);
        // Kills fell into the saves of both budgets.
        QVERIFY(found[0] > 0 && found[1] > 0);
    }
};

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--save-forever") == 0)
        return saveForever(QString::fromLocal8Bit(argv[2]));
    QCoreApplication app(argc, argv);
    TestDocumentsCrash test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_documents_crash.moc"
