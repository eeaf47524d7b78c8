#ifndef VIRTUAL_SCREEN_H
#define VIRTUAL_SCREEN_H

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>

// A virtual X screen for the tests that start a program and look at it from
// outside. Starts Xvfb on a free display and points env at it (DISPLAY and
// the xcb platform); false when the server gave no display.
inline bool startVirtualScreen(QProcess& server, const QString& xvfb, QProcessEnvironment& env)
{
    // Xvfb picks a free display and writes its number once it takes clients.
    server.start(xvfb, {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
    if (!server.waitForStarted(5000))
        return false;
    QByteArray number;
    QElapsedTimer waited;
    waited.start();
    while (!number.contains('\n') && waited.elapsed() < 15000 && server.state() == QProcess::Running) {
        server.waitForReadyRead(500);
        number += server.readAllStandardOutput();
    }
    bool ok = false;
    const int display = number.trimmed().toInt(&ok);
    if (!ok)
        return false;
    env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":%1").arg(display));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return true;
}

#endif
