// The command line, read before the window system is needed.
#include <QtTest>

#include <QProcess>

#include "budget_document.h"
#include "command_line.h"
#include "local_file_name.h"

#include <unistd.h>

// Each test here is a pair: the _data slot fills a table of rows, and the slot of the same name
// runs once for each row, reading its columns with QFETCH.
class TestShellCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void readsTheProgramsOwnAndLetsTheToolkitsThrough_data();
    void readsTheProgramsOwnAndLetsTheToolkitsThrough();
    void answersWithoutADisplay_data();
    void answersWithoutADisplay();
    void readsABudgetByItsNameAsGiven();
};

using Kind = CommandLineAnswer::Kind;

void TestShellCommandLine::readsTheProgramsOwnAndLetsTheToolkitsThrough_data()
{
    // The kind column holds the answer's Kind as an int so a table row can carry it; an empty
    // budget column means no budget file is expected at all.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("budget");   // file name of the budget to open

    const int start = int(Kind::Start);
    const int refused = int(Kind::Refused);
    const int asked = int(Kind::HelpOrVersion);
    QTest::newRow("nothing") << QStringList{} << start << 0 << QString();
    QTest::newRow("a budget") << QStringList{"March.zqf"} << start << 0 << QStringLiteral("March.zqf");
    // Toolkit options come in both forms, with a separate value (-platform offscreen,
    // -qwindowtitle x) and without one, so the row expects the values offscreen and x not to be
    // counted as budgets; the two budgets row shows such a count would be refused with 2.
    QTest::newRow("toolkit options around it")
        << QStringList{"-platform", "offscreen", "-style=fusion", "-reverse", "March.zqf", "-qwindowtitle", "x"}
        << start << 0 << QStringLiteral("March.zqf");
    // The rows keep two exit codes apart: 2 for too many budgets or a bad year, 1 for an option
    // that is unknown or lacks its value.
    QTest::newRow("two budgets") << QStringList{"a.zqf", "b.zqf"} << refused << 2 << QString();
    QTest::newRow("unknown option") << QStringList{"--bogus"} << refused << 1 << QString();
    QTest::newRow("unknown beside a toolkit option")
        << QStringList{"-platform", "offscreen", "--bogus", "a.zqf"} << refused << 1 << QString();
    QTest::newRow("toolkit option missing its value") << QStringList{"-platform"} << refused << 1 << QString();
    QTest::newRow("help") << QStringList{"--help"} << asked << 0 << QString();
    QTest::newRow("-v") << QStringList{"-v"} << asked << 0 << QString();
    // Help wins over a budget given beside it: the answer is HelpOrVersion with exit 0, and no
    // budget file is kept.
    QTest::newRow("help beside a budget") << QStringList{"a.zqf", "-h"} << asked << 0 << QString();
    const int exported = int(Kind::Export);
    QTest::newRow("export") << QStringList{"--export", "out.csv", "--year", "2026", "March.zqf"} << exported << 0
                            << QStringLiteral("March.zqf");
    QTest::newRow("export of two budgets") << QStringList{"--export", "out.csv", "a.zqf", "b.zqf"} << refused << 2
                                           << QString();
    QTest::newRow("export, a year in words") << QStringList{"--export", "out.csv", "--year", "next", "a.zqf"}
                                             << refused << 2 << QString();
}

void TestShellCommandLine::readsTheProgramsOwnAndLetsTheToolkitsThrough()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, kind);
    QFETCH(int, exitCode);
    QFETCH(QString, budget);
    // The program's name goes first because readCommandLine reads the whole argument list, argv[0]
    // included.
    const CommandLineAnswer answer = readCommandLine(QStringList{"zelto_quelm_budget"} + arguments);
    QCOMPARE(int(answer.kind), kind);
    QCOMPARE(answer.exitCode, exitCode);
    // Only refusals are checked for a message; the other kinds may carry none.
    if (answer.kind == Kind::Refused)
        QVERIFY(!answer.message.isEmpty());
    if (budget.isEmpty()) {
        QVERIFY(answer.start.budgetFile.isEmpty());
    } else {
        // Compared as absolute paths: the budget file is expected to be resolved against the
        // current folder, so March.zqf must equal the current path plus /March.zqf.
        QCOMPARE(QFileInfo(answer.start.budgetFile).absoluteFilePath(), QDir::current().absoluteFilePath(budget));
    }
    if (answer.kind == Kind::Export) {
        QCOMPARE(answer.start.exportCsv, QStringLiteral("out.csv"));
        // Only the export row gives a year, so the optional must hold exactly 2026.
        QCOMPARE(answer.start.exportYear, std::optional<int>(2026));
    }
}

void TestShellCommandLine::answersWithoutADisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("words");
    QTest::newRow("unknown option") << QStringList{"--bogus"} << 1
                                    << QStringLiteral("zelto_quelm_budget: Unknown option 'bogus'.\n");
    QTest::newRow("two budgets") << QStringList{"a.zqf", "b.zqf"} << 2
                                 << QStringLiteral("Give one budget file at most.\n");
}

// The program itself, with no window system to reach: it answers as it
// does on a desktop instead of ending on the missing display.
void TestShellCommandLine::answersWithoutADisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QFETCH(QString, words);
    // With all three variables gone the program has no display to find, and it must still answer
    // with the same exit code and words as on a desktop.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(ZQB_PROGRAM_PATH), arguments);
    QVERIFY(program.waitForFinished(30000));
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    // QVERIFY2 prints the error output when the code differs, so the reason shows in the test log.
    QVERIFY2(program.exitCode() == code, qPrintable(err));
    // The whole error output must match exactly, so any further line printed beside the answer
    // fails the row.
    QCOMPARE(err, words);
}

// A budget whose name is not UTF-8, named on the command line by its bytes:
// the program itself reads it (the export road, which needs no display).
void TestShellCommandLine::readsABudgetByItsNameAsGiven()
{
    const QByteArray name("bad\xff\xfename.zqf");
    // First without a process: the bytes go through LocalFileName and readCommandLine, and must
    // come back unchanged after the current path and a slash.
    QCOMPARE(LocalFileName::toLocal(readCommandLine({"zelto_quelm_budget", LocalFileName::fromLocal(name)}).start.budgetFile),
             QFile::encodeName(QDir::currentPath()) + '/' + name);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    BudgetDocument::Contents budget;
    addIncome("Pension", 1200, false, 0.0f, Date(2026, 3, 1, 0, 0, 0), SALARY, 0.0f, "", 0, budget.iList);
    const QString plain = folder.filePath(QStringLiteral("plain.zqf"));
    QVERIFY(BudgetDocument::saveFile(plain, {budget.iList, budget.dList, budget.eList, budget.sList, budget.itList,
                                             budget.rList},
                                     {}, nullptr));
    // The budget is saved under a plain name and then renamed by its raw bytes, so the odd name
    // never has to pass through a QString.
    const QByteArray raw = QFile::encodeName(folder.path()) + '/' + name;
    QCOMPARE(::rename(QFile::encodeName(plain).constData(), raw.constData()), 0);
    // The guard runs on every way out of the test, failures included, so the odd name is removed
    // before the folder's own cleanup.
    const auto removeRaw = qScopeGuard([&raw] { ::unlink(raw.constData()); });   // the toolkit cannot
    QProcess program;
    program.setWorkingDirectory(folder.path());
    program.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    // Through a shell: the toolkit would pass the name's bytes as U+FFFD.
    program.start(QStringLiteral("/bin/sh"),
                  {QStringLiteral("-c"), QStringLiteral("exec \"$0\" --export out.csv \"bad$(printf '\\377\\376')name.zqf\""),
                   QStringLiteral(ZQB_PROGRAM_PATH)});
    QVERIFY(program.waitForFinished(30000));
    QVERIFY2(program.exitCode() == 0, program.readAllStandardError().constData());
    // out.csv was given as a relative name, so it lands in the working folder; finding Pension in
    // it shows the budget was opened by its exact bytes.
    QFile table(folder.filePath(QStringLiteral("out.csv")));
    QVERIFY(table.open(QIODevice::ReadOnly));
    QVERIFY(table.readAll().contains("Pension"));
}

// The test's main makes no window-system application, so these tests run without a display too.
QTEST_GUILESS_MAIN(TestShellCommandLine)
#include "test_shell_command_line.moc"
