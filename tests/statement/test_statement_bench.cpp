// What an import costs, as ratios to a bare baseline in the same run:
// reading a 100,000-row CSV file against a bare read and split of it (the
// least processor time of the passes); matching
// 10,000 rows against a budget of 100,000 entries against an empty one;
// the preview of 100,000 rows opened and scrolled against a bare table of
// the same rows. Each other figure is the fastest of its passes
// (ZQB_BENCH_PASSES, 1 under CTest). With ZQB_BENCH_INSTRUCTIONS=1 under
// callgrind the reading and its baseline are counted in instructions too.
#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <set>

#include <sys/wait.h>
#include <unistd.h>

#include "../document/bench_budget.h"
#include "import_plan.h"
#include "import_rows_model.h"
#include "statement_import_dialog.h"
#include "statement_reader.h"

using namespace Statement;

namespace {

int passes()
{
    return std::max(1, qEnvironmentVariableIntValue("ZQB_BENCH_PASSES"));
}

qint64 fastest(const std::function<void()>& work)
{
    return bench::fastest(passes(), work);
}

// A German bank's export of `rows` card payments over a year.
QByteArray germanCsv(int rows)
{
    QByteArray bytes = "\"Buchungstag\";\"Valuta\";\"Auftraggeber/Empfänger\";\"Verwendungszweck\";\"Betrag\";\"Währung\"\n";
    bytes.reserve(rows * 90);
    const QDate first(2026, 1, 1);
    for (int i = 0; i < rows; ++i) {
        const QByteArray day = first.addDays(i % 365).toString(QStringLiteral("dd.MM.yyyy")).toLatin1();
        bytes += '"' + day + "\";\"" + day + "\";\"Händler " + QByteArray::number(i % 997) + "\";\"Kartenzahlung "
                 + QByteArray::number(i) + "\";\"-" + QByteArray::number(1 + i % 300) + ',' + QByteArray::number(10 + i % 90)
                 + "\";\"EUR\"\n";
    }
    return bytes;
}

// Prints the figures against the goal, a ratio (none: printed only). Times
// on a shared or debug build say little, so the goal is held only when
// ZQB_BENCH_CHECK=1 asks for it.
void report(const char* what, qint64 measured, qint64 baseline, double goal = 0)
{
    const double ratio = double(measured) / double(baseline);
    const bool met = goal <= 0 || ratio <= goal;
    qInfo("%s: %.1f ms against %.1f ms, %.2fx (goal %.1fx)%s", what, measured / 1e6, baseline / 1e6, ratio, goal,
          met ? "" : " MISSED");
    if (qEnvironmentVariableIntValue("ZQB_BENCH_CHECK") == 1)
        QVERIFY2(met, what);
}

} // namespace

class TestStatementBench : public QObject
{
    Q_OBJECT

private slots:
    void readAgainstBareSplit();
    void matchGrowsWithTheRows();
    void matchOfRowsThatShareEverything();
    void previewOfManyRows();
};

void TestStatementBench::readAgainstBareSplit()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("german.csv"));
    {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QVERIFY(out.write(germanCsv(100000)) > 0);
    }
    // The bare baseline: the file's bytes read, decoded and cut into lines
    // and cells with quotes respected, each cell kept as a view; no more
    // than any reader of the file must do.
    std::size_t cells = 0;
    const auto bareSplit = [&] {
        QFile in(path);
        QVERIFY(in.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(in.readAll());
        std::vector<QStringView> split;
        bool quoted = false;
        qsizetype start = 0;
        const QChar* data = text.constData();
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar ch = data[i];
            if (ch == u'"')
                quoted = !quoted;
            else if (!quoted && (ch == u';' || ch == u'\n')) {
                split.emplace_back(data + start, i - start);
                start = i + 1;
            }
        }
        cells = split.size();
    };
    // Processor time: the figure a shared machine leaves steady.
    const qint64 bare = bench::leastCpu(passes(), bareSplit);
    // Each reading kept until the end: what it read is no part of its cost
    // when the next one starts.
    std::vector<StatementFile> files;
    const auto read = [&] { QVERIFY(readStatementFile(path, nullptr, files.emplace_back())); };
    files.reserve(std::size_t(passes()) + 1);
    const qint64 reading = bench::leastCpu(passes(), read);
    QCOMPARE(files.back().statement.rows.size(), std::size_t(100000));
    QCOMPARE(cells, std::size_t(100001 * 6));
    report("read 100,000 CSV rows against a bare read and split (processor time)", reading, bare, 2.0);
    bench::counted("bare read and split", bareSplit);
    files.clear();
    bench::counted("read of 100,000 CSV rows", read);
}

// The import figure: the plan of 10,000 rows matched against the budget,
// and the entries it adds built into an empty copy (the budget itself is
// not changed), into a budget of 100,000 entries against an empty one. Each
// import is the only one of a process of its own, forked once the inputs are
// made, the two budgets taking turns going first; the figures are the
// medians of the runs (ZQB_BENCH_PASSES, at least three), processor time and,
// where the system lets a process count its own, instructions beside it.
// With ZQB_BENCH_INSTRUCTIONS=1 under callgrind each run is counted too,
// dumped as "import into ..." (valgrind --tool=callgrind
// --collect-atstart=no --trace-children=yes).
void TestStatementBench::matchGrowsWithTheRows()
{
    StatementFile file;
    QVERIFY(readStatementBytes(germanCsv(10000), nullptr, file));

    BudgetDocument::Contents empty;
    BudgetDocument::Contents large;
    for (int i = 0; i < 100000; ++i) {
        const QDate day = QDate(2016, 1, 1).addDays(i % 3650);
        large.eList.push_back(Expense("Laden", 1.0 + (i % 500) + 0.37, MEDIUM, 0.0,
                                      Date(day.year(), day.month(), day.day(), 0, 0, 0), "", 0));
    }
    const auto importInto = [&file](const BudgetDocument::Contents& budget) {
        BudgetDocument::Contents copy;   // the lists stay as they are; only the additions are counted
        const Plan plan = planImport(file.statement, QStringLiteral("bench.csv"),
                                     {budget.iList, budget.dList, budget.eList, budget.ledger});
        int added = 0;
        return applyToContents(plan, copy, QDate(2026, 12, 3), &added) ? added : -1;
    };

    struct Run
    {
        double ms = -1;
        long long instructions = -1;
        int added = -1;
    };
    // One import in a child process of its own.
    const auto freshRun = [&importInto](const BudgetDocument::Contents& budget, const char* name) {
        int channel[2];
        if (pipe(channel) != 0)
            return Run();
        const pid_t child = fork();
        if (child == 0) {
            Run run;
            bench::Instructions counter;
            const qint64 start = bench::threadCpuNanoseconds();
            counter.start();
            run.added = importInto(budget);
            run.instructions = counter.stop();
            run.ms = double(bench::threadCpuNanoseconds() - start) / 1e6;
            bench::counted(name, [&] { importInto(budget); });
            (void)!write(channel[1], &run, sizeof run);
            _exit(0);
        }
        Run run;
        (void)!read(channel[0], &run, sizeof run);
        close(channel[0]);
        close(channel[1]);
        waitpid(child, nullptr, 0);
        return run;
    };
    const auto median = [](QList<double> values) {
        std::sort(values.begin(), values.end());
        const qsizetype n = values.size();
        return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    };

    const int runs = std::max(3, passes());
    QList<double> largeMs, emptyMs, largeInstructions, emptyInstructions;
    for (int run = 0; run < runs; ++run) {
        Run intoLarge;
        Run intoEmpty;
        if (run % 2 == 0) {
            intoLarge = freshRun(large, "import into 100,000 entries");
            intoEmpty = freshRun(empty, "import into an empty budget");
        } else {
            intoEmpty = freshRun(empty, "import into an empty budget");
            intoLarge = freshRun(large, "import into 100,000 entries");
        }
        QVERIFY(intoLarge.ms >= 0 && intoEmpty.ms >= 0);
        // The budget's entries are of other days and names: every row is new to both.
        QCOMPARE(intoLarge.added, 10000);
        QCOMPARE(intoEmpty.added, 10000);
        largeMs << intoLarge.ms;
        emptyMs << intoEmpty.ms;
        if (intoLarge.instructions > 0 && intoEmpty.instructions > 0) {
            largeInstructions << double(intoLarge.instructions);
            emptyInstructions << double(intoEmpty.instructions);
        }
    }
    const double ms = median(largeMs);
    const double baseMs = median(emptyMs);
    const bool met = ms / baseMs <= 2.0;
    qInfo("import of 10,000 rows (plan and additions built, the budget unchanged) into a budget of 100,000 "
          "entries against an empty one, medians of %d fresh runs each: %.1f ms against %.1f ms of processor "
          "time, %.2fx (goal 2.0x)%s",
          runs, ms, baseMs, ms / baseMs, met ? "" : " MISSED");
    if (largeInstructions.isEmpty())
        qInfo("  instructions: the system does not let a process count its own");
    else
        qInfo("  %.1f M instructions against %.1f M, %.2fx", median(largeInstructions) / 1e6,
              median(emptyInstructions) / 1e6, median(largeInstructions) / median(emptyInstructions));
    if (qEnvironmentVariableIntValue("ZQB_BENCH_CHECK") == 1)
        QVERIFY2(met, "import into a large budget");
}

// k hand-typed entries and k rows of one amount on one day, and a bank id
// that every row repeats: planning sixteen times the rows costs about
// sixteen times as much (n log n), far from the 256 times of k squared.
void TestStatementBench::matchOfRowsThatShareEverything()
{
    struct Case
    {
        Statement::Statement statement;
        BudgetDocument::Contents budget;
    };
    const auto make = [](int k, bool oneId) {
        Case made;
        for (int i = 0; i < k; ++i) {
            made.budget.eList.push_back(Expense("Bäcker", 3.10, MEDIUM, 0.0, Date(2026, 11, 14, 0, 0, 0), "", 0));
            Row row;
            row.line = i + 1;
            row.date = QDate(2026, 11, 14);
            row.amount = -3.10;
            row.payee = QStringLiteral("Bäckerei Fuchs");
            row.bankId = oneId ? QStringLiteral("SAME") : QString::number(i);
            made.statement.rows.push_back(std::move(row));
        }
        return made;
    };
    Plan plan;
    const auto planOf = [&plan](const Case& c) {
        return [&plan, &c] {
            plan = planImport(c.statement, QStringLiteral("bench.csv"),
                              {c.budget.iList, c.budget.dList, c.budget.eList, c.budget.ledger});
        };
    };
    for (const bool oneId : {false, true}) {
        const Case some = make(4000, oneId);
        const Case more = make(64000, oneId);
        const qint64 k = fastest(planOf(some));
        const qint64 sixteenTimes = fastest(planOf(more));
        // Each row the twin of an entry of its own, each id once.
        QVERIFY(std::all_of(plan.rows.begin(), plan.rows.end(),
                            [](const PlannedRow& row) { return row.verdict == Verdict::LikelyDuplicate; }));
        std::set<std::string> ids;
        for (const PlannedRow& row : plan.rows)
            ids.insert(row.importId);
        QCOMPARE(ids.size(), std::size_t(64000));
        report(oneId ? "plan 64,000 rows of one bank id against 4,000"
                     : "plan 64,000 rows and entries of one amount and day against 4,000",
               sixteenTimes, k, 40.0);
    }
}

void TestStatementBench::previewOfManyRows()
{
    StatementFile file;
    QVERIFY(readStatementBytes(germanCsv(100000), nullptr, file));
    const BudgetDocument::Contents empty;
    Plan plan = planImport(file.statement, QStringLiteral("bench.csv"), {empty.iList, empty.dList, empty.eList, empty.ledger});

    // The bare baseline: the same cells in a plain table.
    const qint64 bare = fastest([&] {
        QStandardItemModel model(int(plan.rows.size()), 6);
        for (int r = 0; r < model.rowCount(); ++r)
            model.setItem(r, 3, new QStandardItem(file.statement.rows[std::size_t(r)].payee));
        QTableView view;
        view.setModel(&model);
        view.resize(800, 400);
        view.show();
        QCoreApplication::processEvents();
        view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
        QCoreApplication::processEvents();
    });
    const qint64 preview = fastest([&] {
        ImportRowsModel rows;
        rows.show(file.statement, plan);
        StatementImportDialog dialog;
        dialog.setRows(&rows);
        dialog.show();
        QCoreApplication::processEvents();
        dialog.rowsView->verticalScrollBar()->setValue(dialog.rowsView->verticalScrollBar()->maximum());
        QCoreApplication::processEvents();
    });
    report("preview of 100,000 rows opened and scrolled to the end, against a plain table", preview, bare, 2.0);
}

QTEST_MAIN(TestStatementBench)
#include "test_statement_bench.moc"
