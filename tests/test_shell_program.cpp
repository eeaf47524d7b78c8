#include <QtTest>

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

// Starts the real program on a virtual X screen and reads its window from
// the outside, as a window manager would see it.
class TestShellProgram : public QObject
{
    Q_OBJECT

private slots:
    void showsItsWindowOnAScreen();
};

namespace {

// The line of xwininfo's tree that names the window, or an empty string.
QString findWindowLine(const QString& xwininfo, const QProcessEnvironment& env, const QString& title)
{
    QProcess query;
    query.setProcessEnvironment(env);
    query.start(xwininfo, {"-root", "-tree"});
    if (!query.waitForFinished(5000))
        return QString();
    const QString needle = QLatin1Char('"') + title + QStringLiteral("\":");
    for (const QString& line : QString::fromLocal8Bit(query.readAllStandardOutput()).split('\n'))
        if (line.contains(needle))
            return line;
    return QString();
}

}

void TestShellProgram::showsItsWindowOnAScreen()
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    const QString xwininfo = QStandardPaths::findExecutable(QStringLiteral("xwininfo"));
    if (xvfb.isEmpty() || xwininfo.isEmpty())
        QSKIP("Xvfb or xwininfo is not installed");

    // Xvfb picks a free display and writes its number once it takes clients.
    QProcess server;
    server.start(xvfb, {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
    QVERIFY(server.waitForStarted(5000));
    QByteArray number;
    QElapsedTimer waited;
    waited.start();
    while (!number.contains('\n') && waited.elapsed() < 15000 && server.state() == QProcess::Running) {
        server.waitForReadyRead(500);
        number += server.readAllStandardOutput();
    }
    bool ok = false;
    const int display = number.trimmed().toInt(&ok);
    QVERIFY2(ok, number.constData());

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":%1").arg(display));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));

    QProcess program;
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(QDir::currentPath());   // laid out like the program's own
    program.start(QStringLiteral(ZQB_PROGRAM_PATH), {});
    QVERIFY2(program.waitForStarted(5000), qPrintable(program.errorString()));

    const QString title = QStringLiteral("ZeltoQuelm Budget 1.08");
    QString line;
    waited.restart();
    while (line.isEmpty() && waited.elapsed() < 20000 && program.state() == QProcess::Running) {
        QTest::qWait(200);
        line = findWindowLine(xwininfo, env, title);
    }
    QVERIFY2(!line.isEmpty(), program.readAllStandardError().constData());

    // Exactly that title, at the window's own size.
    const QRegularExpression shape(QStringLiteral("\"([^\"]*)\":.*\\s(\\d+)x(\\d+)\\+"));
    const QRegularExpressionMatch match = shape.match(line);
    QVERIFY2(match.hasMatch(), qPrintable(line));
    QCOMPARE(match.captured(1), title);
    QCOMPARE(match.captured(2) + "x" + match.captured(3), QStringLiteral("925x675"));

    QCOMPARE(program.state(), QProcess::Running);
    program.terminate();
    if (!program.waitForFinished(5000)) {
        program.kill();
        program.waitForFinished(5000);
    }
    server.terminate();
    server.waitForFinished(5000);
}

QTEST_GUILESS_MAIN(TestShellProgram)
#include "test_shell_program.moc"
