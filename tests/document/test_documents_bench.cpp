// Open and Save of large budgets against the toolkit's bare parse and bare
// serialisation of the same document.
//
// Warm: the fastest of passes in this process. Cold: the first Open in a
// process of its own, each way in turn, the main thread's CPU time and the
// growth of the resident set at its peak, as ratios to the bare parse of
// the same run, median [min-max]. CTest measures 10,000 entries and one
// cold run of each way; ZQB_BENCH_LARGE=1 adds 100,000 entries and a longer
// text, ZQB_BENCH_COLD_RUNS=n sets the cold runs. The figures are printed
// at the end.

#include <QtTest>

#include <QApplication>
#include <QBuffer>
#include <QDomDocument>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>

#include "bench_budget.h"
#include "budget_document.h"
#include "document_samples.h"
#include "main_budget.h"
#include "main_window.h"
#include "user_prompter.h"

struct MainBudgetProbe
{
    static MainBudget* mb(MainWin& w) { return w.mb; }
    static void open(MainBudget* m) { m->open(); }
    static void closeBudget(MainBudget* m) { m->close(); }
    static std::size_t entries(MainBudget* m)
    {
        return m->budget.storage().iList.size() + m->budget.storage().dList.size() + m->budget.storage().eList.size() + m->budget.storage().sList.size() + m->budget.storage().itList.size()
               + m->budget.storage().rList.size();
    }
};

using P = MainBudgetProbe;

namespace {

long statusKiB(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(std::strlen(field))).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Main-thread CPU time and peak growth of the resident set of one pass,
// and whether it read the budget or refused it.
struct Pass
{
    qint64 nanoseconds = -1;
    long kib = -1;
    bool read = false;
};

qint64 threadCpuNanoseconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// The one pass of a cold run, in the process started for it: prints what
// it cost.
int coldPass(const QString& way, const QString& file)
{
    std::unique_ptr<MainWin> win;
    if (way == QLatin1String("window")) {
        win = std::make_unique<MainWin>();
        UserPrompter::setFileHandler([&file](const FileRequest&) { return file; });
        // A refused file's warning, answered at once.
        UserPrompter::setMessageHandler([](const PromptRequest&) { return QMessageBox::Ok; });
    }
    const long before = statusKiB("VmRSS:");
    const qint64 start = threadCpuNanoseconds();
    bool read = false;
    if (way == QLatin1String("bare")) {
        QFile device(file);
        device.open(QIODevice::ReadOnly);
        QDomDocument document;
        read = document.setContent(&device);
    } else if (way == QLatin1String("unit")) {
        BudgetDocument::Contents contents;
        read = BudgetDocument::readFile(file, contents, nullptr);
    } else if (win) {
        P::open(P::mb(*win));
        read = P::entries(P::mb(*win)) > 0;
    }
    const qint64 spent = threadCpuNanoseconds() - start;
    std::printf("%lld %ld %d\n", qlonglong(spent), statusKiB("VmHWM:") - before, int(read));
    return 0;
}

Pass coldRun(const QString& way, const QString& file)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ZQB_BENCH_COLD_PASS"), way);
    environment.insert(QStringLiteral("ZQB_BENCH_FILE"), file);
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {});
    child.waitForFinished(-1);
    const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
    Pass pass;
    if (figures.size() == 3) {
        pass.nanoseconds = figures[0].toLongLong();
        pass.kib = figures[1].toLong();
        pass.read = figures[2] == "1";
    }
    return pass;
}

// Two decimals, or two significant digits for what is smaller.
QString figure(double value)
{
    return value > 0 && value < 0.01 ? QString::number(value, 'g', 2) : QString::number(value, 'f', 2);
}

QString spread(QList<double> ratios)
{
    if (ratios.isEmpty())
        return QStringLiteral("-");
    std::sort(ratios.begin(), ratios.end());
    return QStringLiteral("%1x [%2-%3]").arg(figure(ratios[ratios.size() / 2]), figure(ratios.first()),
                                             figure(ratios.last()));
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values[values.size() / 2];
}

} // namespace

class TestDocumentsBench : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir folder;
    std::map<int, samples::Contents> budgets;
    std::map<QString, qint64> fastest;   // row: fastest pass, in nanoseconds
    QStringList memory;   // the cold figures

    QList<int> sizes() const
    {
        QList<int> out{10000};
        if (bench::large())
            out << 100000;
        return out;
    }

    QString path(int entries) const { return folder.filePath(QString::number(entries) + ".zqf"); }

    void record(qint64 nanoseconds)
    {
        const QString row = QString::fromLatin1(QTest::currentTestFunction()) + QLatin1Char(' ')
                            + QString::fromLatin1(QTest::currentDataTag());
        auto found = fastest.find(row);
        if (found == fastest.end() || nanoseconds < found->second)
            fastest[row] = nanoseconds;
    }

    void addRows()
    {
        QTest::addColumn<int>("entries");
        QTest::addColumn<QString>("way");
        for (int size : sizes()) {
            for (const char* way : {"bare", "unit", "window"})
                QTest::addRow("%d %s", size, way) << size << QString::fromLatin1(way);
        }
    }

    double ratio(const char* function, int size, const char* of, const char* to) const
    {
        const QString row = QStringLiteral("%1 %2 %3").arg(QLatin1String(function)).arg(size);
        const auto a = fastest.find(row.arg(QLatin1String(of)));
        const auto b = fastest.find(row.arg(QLatin1String(to)));
        if (a == fastest.end() || b == fastest.end() || b->second == 0)
            return -1;
        return double(a->second) / double(b->second);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        for (int size : sizes()) {
            budgets[size] = bench::generatedBudget(size);
            QVERIFY(BudgetDocument::saveFile(path(size), samples::sourceOf(budgets[size]), {}, nullptr));
        }
        UserPrompter::setMessageHandler([](const PromptRequest&) { return QMessageBox::No; });
    }

    // Each way in a process of its own, the order turned round from run to
    // run; a ratio is taken within a run.
    void coldOpen()
    {
        struct File
        {
            QString path;
            QStringList ways;
            bool budget;   // read by every way; otherwise refused by the program
        };
        QList<File> files;
        for (int size : sizes())
            files << File{path(size), {"bare", "unit", "window"}, true};
        const bool large = bench::large();
        // One income whose name is longer than any field shows.
        const int megabytes = large ? 64 : 4;
        const QString longFile = folder.filePath("long.zqf");
        {
            samples::Contents c;
            addIncome(std::string(std::size_t(megabytes) << 20, 'w'), 1.0, false, 0.0f, Date(2011, 1, 1, 0, 0, 0),
                      SALARY, 0.0f, "", 0, c.iList);
            QVERIFY(BudgetDocument::saveFile(longFile, samples::sourceOf(c), {}, nullptr));
        }
        files << File{longFile, {"bare", "unit"}, true};
        // An entity of 4,000 characters used over and over: a gigabyte of
        // text once expanded from 737 KiB (ten megabytes from 7 KiB under
        // CTest), which the toolkit's parse expands and the program refuses.
        const QString entityFile = folder.filePath("entity.zqf");
        {
            QFile file(entityFile);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(samples::entityDocument(4000, large ? 250000 : 2500));
        }
        files << File{entityFile, {"bare", "unit", "window"}, false};

        const int runs = qMax(1, qEnvironmentVariableIntValue("ZQB_BENCH_COLD_RUNS"));
        for (const File& file : files) {
            const QStringList& ways = file.ways;
            std::map<QString, QList<double>> times;
            std::map<QString, QList<double>> peaks;
            std::map<QString, QList<double>> milliseconds;
            std::map<QString, QList<double>> mebibytes;
            QList<double> perMegabyte;
            QStringList refused;
            const double megabytesOfFile = QFileInfo(file.path).size() / 1048576.0;
            for (int run = 0; run < runs; ++run) {
                std::map<QString, Pass> passes;
                for (int i = 0; i < ways.size(); ++i) {
                    const QString& way = ways[(run + i) % ways.size()];
                    passes[way] = coldRun(way, file.path);
                    QVERIFY2(passes[way].nanoseconds > 0, qPrintable(way));
                    if (file.budget)
                        QVERIFY2(passes[way].read, qPrintable(way));
                    if (!passes[way].read && !refused.contains(way))
                        refused << way;
                }
                for (const QString& way : ways) {
                    times[way] << double(passes[way].nanoseconds) / double(passes["bare"].nanoseconds);
                    peaks[way] << double(passes[way].kib) / double(qMax(1L, passes["bare"].kib));
                    milliseconds[way] << passes[way].nanoseconds / 1e6;
                    mebibytes[way] << passes[way].kib / 1024.0;
                }
                perMegabyte << passes["unit"].kib / 1024.0 / megabytesOfFile;
            }
            const auto absolute = [&](const QString& way) {
                return QStringLiteral("%1 ms, %2 MiB").arg(median(milliseconds[way]), 0, 'f', 1)
                                                       .arg(median(mebibytes[way]), 0, 'f', 1);
            };
            QString line = QStringLiteral("%1 (%2 MiB), cold, %3 runs: bare parse %4;")
                               .arg(QFileInfo(file.path).fileName())
                               .arg(megabytesOfFile, 0, 'f', 1)
                               .arg(runs)
                               .arg(absolute("bare"));
            for (const QString& way : ways.mid(1)) {
                line += QStringLiteral(" %1 %2 the bare parse's time, peak memory %3 (%4);")
                            .arg(way, spread(times[way]), spread(peaks[way]), absolute(way));
            }
            line += QStringLiteral(" the read's peak is %1 the file's size").arg(spread(perMegabyte));
            if (!refused.isEmpty())
                line += QStringLiteral("; refused by ") + refused.join(QStringLiteral(", "));
            memory << line;
        }
    }

    // bare: the toolkit's parse of the file, the tree freed untimed; unit:
    // the document read into the six lists; window: Open in the main window
    // into an empty window, tabs, tables, totals and calendars included (the
    // budget is closed again untimed). Each runs once before it is measured.
    void open_data() { addRows(); }

    void open()
    {
        QFETCH(int, entries);
        QFETCH(QString, way);
        const QString file = path(entries);

        if (way == QLatin1String("bare")) {
            const auto pass = [this, &file](bool timed) {
                QElapsedTimer timer;
                timer.start();
                QFile device(file);
                device.open(QIODevice::ReadOnly);
                QDomDocument document;
                const bool parsed = document.setContent(&device);
                if (timed)
                    record(timer.nsecsElapsed());
                return parsed;
            };
            QVERIFY(pass(false));
            QBENCHMARK {
                QVERIFY(pass(true));
            }
        } else if (way == QLatin1String("unit")) {
            const auto pass = [this, &file](bool timed) {
                QElapsedTimer timer;
                timer.start();
                BudgetDocument::Contents contents;
                const bool read = BudgetDocument::readFile(file, contents, nullptr);
                if (timed)
                    record(timer.nsecsElapsed());
                return read && !contents.iList.empty();
            };
            QVERIFY(pass(false));
            QBENCHMARK {
                QVERIFY(pass(true));
            }
        } else {
            MainWin win;
            MainBudget* mb = P::mb(win);
            UserPrompter::setFileHandler([&file](const FileRequest&) { return file; });
            P::open(mb);
            QCOMPARE(P::entries(mb), std::size_t(entries));
            P::closeBudget(mb);
            QBENCHMARK {
                QElapsedTimer timer;
                timer.start();
                P::open(mb);
                record(timer.nsecsElapsed());
                P::closeBudget(mb);
            }
        }
    }

    // bare: the toolkit's serialisation of the parsed document; unit: the
    // writer into memory; window: the whole save to disk, kept safe.
    void save_data() { addRows(); }

    void save()
    {
        QFETCH(int, entries);
        QFETCH(QString, way);
        const samples::Contents& budget = budgets[entries];

        if (way == QLatin1String("bare")) {
            QFile device(path(entries));
            QVERIFY(device.open(QIODevice::ReadOnly));
            QDomDocument document;
            QVERIFY(document.setContent(&device));
            QByteArray bytes = document.toByteArray(4);
            QBENCHMARK {
                QElapsedTimer timer;
                timer.start();
                bytes = document.toByteArray(4);
                record(timer.nsecsElapsed());
            }
            // Reparsed, an empty text leaves no node: <info/> for <info></info>.
            QVERIFY(bytes.size() > samples::bytesOf(budget).size() * 9 / 10);
        } else if (way == QLatin1String("unit")) {
            QVERIFY(!BudgetDocument::toBytes(samples::sourceOf(budget)).isEmpty());
            QBENCHMARK {
                QElapsedTimer timer;
                timer.start();
                const QByteArray bytes = BudgetDocument::toBytes(samples::sourceOf(budget));
                record(timer.nsecsElapsed());
                QVERIFY(!bytes.isEmpty());
            }
        } else {
            const QString file = folder.filePath("saved.zqf");
            QVERIFY(BudgetDocument::saveFile(file, samples::sourceOf(budget), {}, nullptr));
            QBENCHMARK {
                QElapsedTimer timer;
                timer.start();
                QVERIFY(BudgetDocument::saveFile(file, samples::sourceOf(budget), {}, nullptr));
                record(timer.nsecsElapsed());
            }
        }
    }

    void cleanupTestCase()
    {
        UserPrompter::useRealDialogs();
        // A ratio shows only when both of its rows were measured.
        const auto line = [](const char* text, double a, double b) {
            if (a > 0 && b > 0)
                qInfo(text, a, b);
        };
        for (int size : sizes()) {
            qInfo("%d entries over 120 months, %lld bytes:", size, QFileInfo(path(size)).size());
            line("  open: document read %.2fx the bare parse; window Open %.2fx",
                 ratio("open", size, "unit", "bare"), ratio("open", size, "window", "bare"));
            line("  save: writer %.2fx the bare serialisation; save to disk %.2fx",
                 ratio("save", size, "unit", "bare"), ratio("save", size, "window", "bare"));
        }
        for (const QString& text : memory)
            qInfo("  %s", qPrintable(text));
    }
};

// CTest runs few passes so the suite stays fast; a -iterations given on the
// command line wins.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString coldWay = qEnvironmentVariable("ZQB_BENCH_COLD_PASS");
    if (!coldWay.isEmpty())
        return coldPass(coldWay, qEnvironmentVariable("ZQB_BENCH_FILE"));
    TestDocumentsBench bench;
    QStringList arguments = app.arguments();
    if (!arguments.contains(QStringLiteral("-iterations")))
        arguments << QStringLiteral("-iterations") << QStringLiteral("1");
    return QTest::qExec(&bench, arguments);
}

#include "test_documents_bench.moc"
