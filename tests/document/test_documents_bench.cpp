// Open and Save of large budgets against the toolkit's bare parse and bare
// serialisation of the same document, in the same run, and the peak memory
// of reading against that of the bare parse.
//
// CTest measures 10,000 entries; with ZQB_BENCH_LARGE=1 in the environment
// 100,000 entries are measured too. The ratios, of the fastest passes, are
// printed at the end.

#include <QtTest>

#include <QApplication>
#include <QBuffer>
#include <QDomDocument>
#include <QTemporaryDir>

#include <map>
#include <sys/wait.h>
#include <unistd.h>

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
        return m->iList.size() + m->dList.size() + m->eList.size() + m->sList.size() + m->itList.size()
               + m->rList.size();
    }
};

using P = MainBudgetProbe;

namespace {

// Entries of every kind over 120 months, with cents, whole-number amounts
// and texts of everyday length.
samples::Contents generatedBudget(int entries)
{
    samples::Contents c;
    for (int k = 0; k < entries; ++k) {
        const int month = k % 120;
        const Date date(2001 + month / 12, month % 12 + 1, 1 + k % 28, 0, 0, 0);
        const std::string name = "Entry " + std::to_string(k);
        switch (k % 20) {
        case 0: case 1: case 2: case 3: case 4: case 5:
            addIncome(name, 1500.25 + k, false, 0.0f, date, SALARY, 19.99f, "Monthly pay", 0, c.iList);
            break;
        case 6: case 7: case 8: case 9:
            addLDebt(name, 1200000 + k, true, 4.5f, MEDIUM, date, "Mortgage & fees", 240, 0, c.dList);
            break;
        case 10: case 11: case 12: case 13: case 14: case 15:
            addExpense(name, 12.5 + k % 100, LOW, 0.0, date, "", 0, c.eList);
            break;
        case 16:
            addSavings(name, 2500.75 + k, 2.0f, BANK, date, "Rainy day fund", c.sList);
            break;
        case 17: case 18:
            addItem(name, 99.99, 1 + k % 5, "INV-" + std::to_string(k), c.itList);
            break;
        default:
            addReminder(Date(date.getYear(), date.getMonth(), date.getDay(), 9, 30, 0), name,
                        "Pay before noon", HIGH, c.rList);
            break;
        }
    }
    return c;
}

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

// The growth of the resident set while work runs, at its peak, in KiB:
// measured in a child process, whose peak starts at its size when forked.
long peakGrowthKiB(const std::function<void()>& work)
{
    int channel[2];
    if (pipe(channel) != 0)
        return -1;
    const pid_t child = fork();
    if (child == 0) {
        const long before = statusKiB("VmRSS:");
        work();
        const long growth = statusKiB("VmHWM:") - before;
        (void)!write(channel[1], &growth, sizeof growth);
        _exit(0);
    }
    long growth = -1;
    (void)!read(channel[0], &growth, sizeof growth);
    close(channel[0]);
    close(channel[1]);
    waitpid(child, nullptr, 0);
    return growth;
}

} // namespace

class TestDocumentsBench : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir folder;
    std::map<int, samples::Contents> budgets;
    std::map<QString, qint64> fastest;   // row: fastest pass, in nanoseconds
    QStringList memory;

    QList<int> sizes() const
    {
        QList<int> out{10000};
        if (qEnvironmentVariableIntValue("ZQB_BENCH_LARGE") == 1)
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
            budgets[size] = generatedBudget(size);
            QVERIFY(BudgetDocument::saveFile(path(size), samples::sourceOf(budgets[size]), {}, nullptr));
        }
        UserPrompter::setMessageHandler([](const PromptRequest&) { return QMessageBox::No; });
    }

    // First, while the process has no threads of its own to fork with.
    void peakMemory()
    {
        for (int size : sizes()) {
            const QString file = path(size);
            const long bare = peakGrowthKiB([&file] {
                QFile device(file);
                device.open(QIODevice::ReadOnly);
                QDomDocument document;
                document.setContent(&device);
            });
            const long unit = peakGrowthKiB([&file] {
                BudgetDocument::Contents contents;
                BudgetDocument::readFile(file, contents, nullptr);
            });
            QVERIFY(bare > 0 && unit > 0);
            memory << QStringLiteral("%1 entries: peak growth of reading %2 MiB, of the bare parse %3 MiB: %4x")
                          .arg(size).arg(unit / 1024.0, 0, 'f', 1).arg(bare / 1024.0, 0, 'f', 1)
                          .arg(double(unit) / double(bare), 0, 'f', 2);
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
    TestDocumentsBench bench;
    QStringList arguments = app.arguments();
    if (!arguments.contains(QStringLiteral("-iterations")))
        arguments << QStringLiteral("-iterations") << QStringLiteral("1");
    return QTest::qExec(&bench, arguments);
}

#include "test_documents_bench.moc"
