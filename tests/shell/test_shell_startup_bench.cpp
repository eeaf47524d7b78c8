// Start-up of the program to its first mapped window against a bare
// 925 x 675 main window, each start a fresh process of this executable,
// the two kinds alternating. Run it under one X server (for instance
// xvfb-run with QT_QPA_PLATFORM=xcb) for the figures; CTest runs it off
// screen with few passes. ZQB_BENCH_PASSES sets the number of pairs.

#include <QtTest>

#include <QApplication>
#include <QMainWindow>
#include <QProcess>
#include <QWindow>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <ctime>
#include <memory>
#include <unistd.h>

#include "app_setup.h"
#include "main_window.h"

namespace {

const char* const childFlag = "--start-child";

qint64 nowNanoseconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Ends the child at the first window the server shows, with when that was
// and the CPU time the process had spent by then.
class FirstExpose : public QObject
{
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = qobject_cast<QWindow*>(watched);
        if (event->type() == QEvent::Expose && window && window->isExposed()) {
            std::printf("%lld %lld\n", nowNanoseconds(CLOCK_MONOTONIC),
                        nowNanoseconds(CLOCK_PROCESS_CPUTIME_ID));
            std::fflush(stdout);
            _exit(0);
        }
        return false;
    }
};

// The program's own start (main), or the bare window.
int runChild(int argc, char** argv, bool program)
{
    QApplication app(argc, argv);
    FirstExpose watch;
    app.installEventFilter(&watch);
    std::unique_ptr<QObject> shown;
    if (program) {
        setlocale(LC_NUMERIC, "C");
        applyApplicationFont();
        applyApplicationStyle();
        shown = std::make_unique<MainWin>();
    } else {
        auto window = std::make_unique<QMainWindow>();
        window->resize(925, 675);
        window->show();
        shown = std::move(window);
    }
    return app.exec();
}

struct Start
{
    double wallMs = -1;
    double cpuMs = -1;
};

Start startChild(const QString& kind)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const qint64 started = nowNanoseconds(CLOCK_MONOTONIC);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(childFlag), kind});
    if (!child.waitForFinished(60000))
        return {};
    const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
    if (fields.size() != 2)
        return {};
    return {double(fields[0].toLongLong() - started) / 1e6, double(fields[1].toLongLong()) / 1e6};
}

QString spread(QList<double> values)
{
    if (values.isEmpty())
        return QStringLiteral("-");
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return QStringLiteral("%1 [%2-%3]").arg(median, 0, 'f', 2).arg(values.first(), 0, 'f', 2)
        .arg(values.last(), 0, 'f', 2);
}

} // namespace

class TestShellStartupBench : public QObject
{
    Q_OBJECT

private slots:
    void startAgainstBareWindow()
    {
        const int pairs = std::max(1, qEnvironmentVariableIntValue("ZQB_BENCH_PASSES"));
        QList<double> bareWall, programWall, wallRatio, cpuRatio;
        for (int pair = 0; pair < pairs; ++pair) {
            Start bare, program;
            if (pair % 2 == 0) {
                bare = startChild(QStringLiteral("bare"));
                program = startChild(QStringLiteral("program"));
            } else {
                program = startChild(QStringLiteral("program"));
                bare = startChild(QStringLiteral("bare"));
            }
            QVERIFY2(bare.wallMs > 0 && program.wallMs > 0, "a start showed no window");
            bareWall << bare.wallMs;
            programWall << program.wallMs;
            wallRatio << program.wallMs / bare.wallMs;
            cpuRatio << program.cpuMs / bare.cpuMs;
        }
        qInfo("Start-up to the first mapped window on %s, %d pairs:",
              qPrintable(QGuiApplication::platformName()), pairs);
        qInfo("  program %s ms, bare window %s ms: %sx the bare window (CPU time %sx)",
              qPrintable(spread(programWall)), qPrintable(spread(bareWall)), qPrintable(spread(wallRatio)),
              qPrintable(spread(cpuRatio)));
    }
};

int main(int argc, char** argv)
{
    if (argc == 3 && qstrcmp(argv[1], childFlag) == 0)
        return runChild(argc, argv, qstrcmp(argv[2], "program") == 0);
    QApplication app(argc, argv);
    TestShellStartupBench bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "test_shell_startup_bench.moc"
