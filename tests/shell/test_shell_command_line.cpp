// The command line, read before the window system is needed.
#include <QtTest>

#include <QProcess>

#include "command_line.h"

class TestShellCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void readsTheProgramsOwnAndLetsTheToolkitsThrough_data();
    void readsTheProgramsOwnAndLetsTheToolkitsThrough();
    void answersWithoutADisplay_data();
    void answersWithoutADisplay();
};

using Kind = CommandLineAnswer::Kind;

void TestShellCommandLine::readsTheProgramsOwnAndLetsTheToolkitsThrough_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("budget");   // file name of the budget to open

    const int start = int(Kind::Start);
    const int refused = int(Kind::Refused);
    const int asked = int(Kind::HelpOrVersion);
    QTest::newRow("nothing") << QStringList{} << start << 0 << QString();
    QTest::newRow("a budget") << QStringList{"March.zqf"} << start << 0 << QStringLiteral("March.zqf");
    QTest::newRow("toolkit options around it")
        << QStringList{"-platform", "offscreen", "-style=fusion", "-reverse", "March.zqf", "-qwindowtitle", "x"}
        << start << 0 << QStringLiteral("March.zqf");
    QTest::newRow("two budgets") << QStringList{"a.zqf", "b.zqf"} << refused << 2 << QString();
    QTest::newRow("unknown option") << QStringList{"--bogus"} << refused << 1 << QString();
    QTest::newRow("unknown beside a toolkit option")
        << QStringList{"-platform", "offscreen", "--bogus", "a.zqf"} << refused << 1 << QString();
    QTest::newRow("toolkit option missing its value") << QStringList{"-platform"} << refused << 1 << QString();
    QTest::newRow("help") << QStringList{"--help"} << asked << 0 << QString();
    QTest::newRow("-v") << QStringList{"-v"} << asked << 0 << QString();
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
    const CommandLineAnswer answer = readCommandLine(QStringList{"zelto_quelm_budget"} + arguments);
    QCOMPARE(int(answer.kind), kind);
    QCOMPARE(answer.exitCode, exitCode);
    if (answer.kind == Kind::Refused)
        QVERIFY(!answer.message.isEmpty());
    if (budget.isEmpty()) {
        QVERIFY(answer.start.budgetFile.isEmpty());
    } else {
        QCOMPARE(QFileInfo(answer.start.budgetFile).absoluteFilePath(), QDir::current().absoluteFilePath(budget));
    }
    if (answer.kind == Kind::Export) {
        QCOMPARE(answer.start.exportCsv, QStringLiteral("out.csv"));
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
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(ZQB_PROGRAM_PATH), arguments);
    QVERIFY(program.waitForFinished(30000));
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.exitCode() == code, qPrintable(err));
    QCOMPARE(err, words);
}

QTEST_GUILESS_MAIN(TestShellCommandLine)
#include "test_shell_command_line.moc"
