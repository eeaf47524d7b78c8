// The built program on a virtual screen.
#include <QtTest>

#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>

#include <memory>

#include "about_dialog.h"
#include "app_setup.h"
#include "main_budget.h"
#include "main_window.h"
#include "virtual_screen.h"

// Starts the real program on a virtual X screen and reads its window from
// the outside, as a window manager would see it; then uses it through the
// X server's own input, as a user's mouse and keyboard would.
class TestShellProgram : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void showsItsWindowOnAScreen();
    void aboutThenAClickOpensADialog();

private:
    QString run(const QString& tool, const QStringList& arguments);
    QString windowLine(const QString& title);
    bool waitForVisible(const QString& title, bool visible);
    void click(QPoint at);

    QString xwininfo;
    QString xdotool;
    QProcessEnvironment env;
    QProcess server;
    QProcess program;
};

namespace {

const QString mainTitle = QStringLiteral("ZeltoQuelm Budget 1.08");

// Top-left corner of a window on the screen, from its line in xwininfo's
// tree (the last "+x+y" is the absolute position).
QPoint screenPosition(const QString& line)
{
    static const QRegularExpression absolute(QStringLiteral("\\+(-?\\d+)\\+(-?\\d+)\\s*$"));
    const QRegularExpressionMatch match = absolute.match(line);
    return match.hasMatch() ? QPoint(match.captured(1).toInt(), match.captured(2).toInt()) : QPoint(-1, -1);
}

QAction* findAction(const QList<QAction*>& actions, const QString& text)
{
    for (QAction* action : actions)
        if (QString(action->text()).remove(QLatin1Char('&')) == text)
            return action;
    return nullptr;
}

// Where the program's widgets stand inside its windows: the same classes,
// font and style laid out here off screen give the same places.
struct Places
{
    QPoint help;        // "Help" in the menu bar
    QPoint about;       // "About" in the open Help menu
    QPoint addIncome;   // "Add Income" once a budget is open
    QPoint emptySpace;  // the window's own background before that
    QPoint aboutOk;     // the About dialog's OK, in the dialog
};

Places measurePlaces()
{
    Places places;
    MainWin controller;
    MainBudget* window = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* candidate = qobject_cast<MainBudget*>(w))
            window = candidate;
    if (!window)
        return places;
    if (!QTest::qWaitForWindowExposed(window))
        return places;

    QMenuBar* bar = window->menuBar();
    QAction* help = findAction(bar->actions(), QStringLiteral("Help"));
    QAction* about = help ? findAction(help->menu()->actions(), QStringLiteral("About")) : nullptr;
    QAction* newRecord = findAction(bar->actions().first()->menu()->actions(),
                                    QStringLiteral("New Fiscal Record"));
    if (!about || !newRecord)
        return places;
    const QRect helpRect = bar->actionGeometry(help);
    places.help = bar->mapTo(window, helpRect.center());
    // The menu drops down from the bottom left of its title.
    places.about = bar->mapTo(window, QPoint(helpRect.left(), helpRect.bottom() + 1))
                   + help->menu()->actionGeometry(about).center();
    places.emptySpace = QPoint(window->width() / 2, window->height() / 2);
    {
        // Where its layout puts OK, shown at the size it opens with.
        AboutDialog dialog(nullptr);
        dialog.show();
        QCoreApplication::processEvents();
        places.aboutOk = dialog.okButton->geometry().center();
    }

    newRecord->trigger();
    QCoreApplication::processEvents();
    auto* addIncome = window->findChild<QPushButton*>(QStringLiteral("addIcomeButtom_2"));
    if (addIncome && addIncome->isVisible())
        places.addIncome = addIncome->mapTo(window, addIncome->rect().center());
    return places;
}

}

QString TestShellProgram::run(const QString& tool, const QStringList& arguments)
{
    QProcess query;
    query.setProcessEnvironment(env);
    query.start(tool, arguments);
    if (!query.waitForFinished(5000))
        return QString();
    return QString::fromLocal8Bit(query.readAllStandardOutput());
}

// The line of xwininfo's tree that names the window, or an empty string.
QString TestShellProgram::windowLine(const QString& title)
{
    const QString needle = QLatin1Char('"') + title + QStringLiteral("\":");
    for (const QString& line : run(xwininfo, {"-root", "-tree"}).split('\n'))
        if (line.contains(needle))
            return line;
    return QString();
}

// Waits until a window of exactly that title is shown (or no longer shown).
bool TestShellProgram::waitForVisible(const QString& title, bool visible)
{
    const QString pattern = QLatin1Char('^') + QRegularExpression::escape(title) + QLatin1Char('$');
    QElapsedTimer waited;
    waited.start();
    do {
        const bool shown = !run(xdotool, {"search", "--onlyvisible", "--name", pattern}).trimmed().isEmpty();
        if (shown == visible)
            return true;
        QTest::qWait(100);
    } while (waited.elapsed() < 10000 && program.state() == QProcess::Running);
    return false;
}

void TestShellProgram::click(QPoint at)
{
    run(xdotool, {"mousemove", "--sync", QString::number(at.x()), QString::number(at.y()), "click", "1"});
}

void TestShellProgram::initTestCase()
{
    applyApplicationFont();
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    xwininfo = QStandardPaths::findExecutable(QStringLiteral("xwininfo"));
    xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xvfb.isEmpty() || xwininfo.isEmpty() || xdotool.isEmpty())
        QSKIP("Xvfb, xwininfo or xdotool is not installed");

    env = QProcessEnvironment::systemEnvironment();
    QVERIFY2(startVirtualScreen(server, xvfb, env), server.readAllStandardError().constData());

    program.setProcessEnvironment(env);
    program.setWorkingDirectory(QDir::currentPath());   // laid out like the program's own
    program.start(QStringLiteral(ZQB_PROGRAM_PATH), {});
    QVERIFY2(program.waitForStarted(5000), qPrintable(program.errorString()));
}

void TestShellProgram::cleanupTestCase()
{
    if (program.state() != QProcess::NotRunning) {
        program.terminate();
        if (!program.waitForFinished(5000)) {
            program.kill();
            program.waitForFinished(5000);
        }
    }
    if (server.state() != QProcess::NotRunning) {
        server.terminate();
        server.waitForFinished(5000);
    }
}

void TestShellProgram::showsItsWindowOnAScreen()
{
    QString line;
    QElapsedTimer waited;
    waited.start();
    while (line.isEmpty() && waited.elapsed() < 20000 && program.state() == QProcess::Running) {
        QTest::qWait(200);
        line = windowLine(mainTitle);
    }
    QVERIFY2(!line.isEmpty(), program.readAllStandardError().constData());

    // Exactly that title, at the window's own size.
    const QRegularExpression shape(QStringLiteral("\"([^\"]*)\":.*\\s(\\d+)x(\\d+)\\+"));
    const QRegularExpressionMatch match = shape.match(line);
    QVERIFY2(match.hasMatch(), qPrintable(line));
    QCOMPARE(match.captured(1), mainTitle);
    QCOMPARE(match.captured(2) + "x" + match.captured(3), QStringLiteral("925x675"));
    QCOMPARE(program.state(), QProcess::Running);
}

void TestShellProgram::aboutThenAClickOpensADialog()
{
    const Places places = measurePlaces();
    QVERIFY(!places.addIncome.isNull());
    const QPoint window = screenPosition(windowLine(mainTitle));
    QVERIFY(window.x() >= 0);

    // A budget, so the month page with "Add Income" shows: a click gives the
    // window the focus, then Ctrl+N.
    click(window + places.emptySpace);
    run(xdotool, {"key", "ctrl+n"});
    QVERIFY(waitForVisible(mainTitle + QStringLiteral(" - Untitled.zqf"), true));

    // Help, About; then the dialog's own OK.
    click(window + places.help);
    click(window + places.about);
    QVERIFY(waitForVisible(QStringLiteral("About"), true));
    const QPoint about = screenPosition(windowLine(QStringLiteral("About")));
    click(about + places.aboutOk);
    QVERIFY(waitForVisible(QStringLiteral("About"), false));

    // The main window takes the next click at once: "Add Income" opens its
    // dialog.
    click(window + places.addIncome);
    QVERIFY2(waitForVisible(QStringLiteral("Income Info"), true), program.readAllStandardError().constData());
    QCOMPARE(program.state(), QProcess::Running);
}

QTEST_MAIN(TestShellProgram)
#include "test_shell_program.moc"
