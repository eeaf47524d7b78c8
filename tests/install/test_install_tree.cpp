// The program installed into a fresh prefix, as a person's system would
// hold it, and started from there; and its Debian package.
#include <QtTest>

#include <QImage>
#include <QMimeDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "budget_document.h"
#include "virtual_screen.h"

class TestInstallTree : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void installsEveryFile_data();
    void installsEveryFile();
    void iconInEveryThemeSize();
    void desktopEntryIsValid();
    void budgetsAreOfTheirOwnType();
    void answersOnTheCommandLine_data();
    void answersOnTheCommandLine();
    void startsFromTheMenuEntryElsewhereWithABudget();
    void debianPackage();

private:
    // Resolves a path relative to the install prefix, as every path constant below is written.
    QString prefixPath(const QString& relative) const { return prefix.filePath(relative); }
    // Reads one key of the installed desktop entry; it returns an empty string when the key or the
    // file is missing.
    QString desktopEntryValue(const QString& key) const;
    // Builds the environment a user's session would give the installed program, with its settings
    // and data kept inside home.
    QProcessEnvironment userEnvironment() const;

    // Lives as long as the test object, so every slot works on the one install that initTestCase
    // makes; it is removed when the object is destroyed.
    QTemporaryDir prefix;
    QTemporaryDir home;   // the user's settings and data folders
};

namespace {

// Paths relative to the prefix; debianPackage prefixes them with "./usr/", so they must stay
// relative and without a leading slash.
const QString program = QStringLiteral("bin/zelto_quelm_budget");
const QString share = QStringLiteral("share/zelto_quelm_budget/");
const QString desktopEntry = QStringLiteral("share/applications/zelto_quelm_budget.desktop");
const QString mimeFile = QStringLiteral("share/mime/packages/zelto_quelm_budget.xml");
const QString budgetType = QStringLiteral("application/x-zelto-quelm-budget");
// Each size is checked as its own hicolor folder, a square icon of exactly that many pixels.
const int themeSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// What a finished tool left: its exit code and everything it wrote to each stream.
struct Finished
{
    // Stays -1 when the tool timed out, failed to start or crashed, so none of these can pass for
    // a real exit code such as 0.
    int code = -1;
    QString out;
    QString err;
};

// Runs a tool to its end, waiting at most timeout milliseconds (two minutes by default), with the
// given environment and working folder.
Finished runTool(const QString& tool, const QStringList& arguments, int timeout = 120000,
                 const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment(),
                 const QString& workingDirectory = QString())
{
    QProcess process;
    process.setProcessEnvironment(env);
    if (!workingDirectory.isEmpty())
        process.setWorkingDirectory(workingDirectory);
    process.start(tool, arguments);
    Finished finished;
    // waitForFinished also returns false when the process never started, so this branch reports a
    // failed start as well as a hang, through errorString.
    if (!process.waitForFinished(timeout)) {
        // The hung process is killed and reaped before returning, so it does not outlive the test.
        process.kill();
        process.waitForFinished();
        finished.err = QStringLiteral("did not finish: ") + process.errorString();
        return finished;
    }
    // A crash counts as -1, because exitCode means nothing after an abnormal exit.
    finished.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    finished.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    finished.err = QString::fromLocal8Bit(process.readAllStandardError());
    return finished;
}

// Whether every opaque pixel of the picture stands, unchanged, somewhere in
// the area of the screen: the picture is shown at its own size.
bool showsPicture(const QImage& screen, const QImage& picture, const QRect& area)
{
    // Both images are brought to 32-bit formats so that pixel() gives values that compare
    // directly; the screen's alpha byte is masked off below.
    const QImage shot = screen.convertToFormat(QImage::Format_RGB32);
    const QImage pic = picture.convertToFormat(QImage::Format_ARGB32);
    // Only fully opaque pixels are compared, because partly transparent ones are blended with
    // whatever lies behind them on screen.
    QList<QPoint> opaque;
    for (int y = 0; y < pic.height(); ++y)
        for (int x = 0; x < pic.width(); ++x)
            if (qAlpha(pic.pixel(x, y)) == 255)
                opaque << QPoint(x, y);
    // A fully transparent picture would match anywhere, so it counts as not shown.
    if (opaque.isEmpty())
        return false;
    // The search is clipped to the screen, so an area larger than the grab cannot read outside the
    // image.
    const QRect inside = area.intersected(shot.rect());
    // Tries every top-left corner at which the whole picture fits in the area; for example, a
    // picture 16 pixels wide in the 925-wide window gives lefts 0 to 909, so 910 positions a row.
    for (int top = inside.top(); top + pic.height() <= inside.bottom() + 1; ++top) {
        for (int left = inside.left(); left + pic.width() <= inside.right() + 1; ++left) {
            bool all = true;
            for (const QPoint& p : opaque) {
                // Only the red, green and blue bytes are compared; the first pixel that differs
                // ends this position.
                if ((shot.pixel(left + p.x(), top + p.y()) & 0xffffff) != (pic.pixel(p) & 0xffffff)) {
                    all = false;
                    break;
                }
            }
            if (all)
                return true;
        }
    }
    return false;
}

} // namespace

// Settings and data go under home, so the user's real ones stay untouched, and
// startsFromTheMenuEntry later reads the settings file from there.
QProcessEnvironment TestInstallTree::userEnvironment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    // Found as the menu finds it: by name, on the PATH.
    env.insert(QStringLiteral("PATH"), prefixPath(QStringLiteral("bin")) + QLatin1Char(':') + env.value("PATH"));
    return env;
}

// Runs once before the other slots, which all rely on the prefix it fills.
void TestInstallTree::initTestCase()
{
    QVERIFY(prefix.isValid());
    QVERIFY(home.isValid());
    const Finished installed =
        runTool(QStringLiteral(ZQB_CMAKE), {"--install", ZQB_BUILD_DIR, "--prefix", prefix.path()});
    QVERIFY2(installed.code == 0, qPrintable(installed.out + installed.err));

    // Later type lookups also see the prefix's types, as a desktop whose
    // data folders include it would.
    qputenv("XDG_DATA_DIRS", (prefixPath("share") + ":" + qEnvironmentVariable("XDG_DATA_DIRS", "/usr/local/share:/usr/share")).toLocal8Bit());
}

// One row for each file the install must place; the row name says which file failed.
void TestInstallTree::installsEveryFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("program") << program;
    QTest::newRow("model library, private") << QStringLiteral("lib/zelto_quelm_budget/libzelto_lib.so");
    QTest::newRow("manual") << share + QStringLiteral("ZeltoQuelm Budget Manual.pdf");
    for (const char* image : {"zelto_quelm_icon.png", "zelto_quelm_icon_half.png", "add.png", "edit.png",
                              "delete.png", "budget.png", "savings.png", "inventory.png", "reminders.png",
                              "zelto_new.png", "zelto_open.png", "zelto_save.png", "zelto_cut.png",
                              "zelto_copy.png", "zelto_paste.png"})
        QTest::newRow(image) << share + QStringLiteral("images/") + QLatin1String(image);
    QTest::newRow("desktop entry") << desktopEntry;
    QTest::newRow("budget type") << mimeFile;
}

void TestInstallTree::installsEveryFile()
{
    QFETCH(QString, path);
    const QFileInfo file(prefixPath(path));
    // A missing file or a folder in its place fails here, with the path printed.
    QVERIFY2(file.isFile(), qPrintable(path));
    QVERIFY(file.size() > 0);
    // Only the program is checked for the executable bit.
    if (path == program)
        QVERIFY(file.isExecutable());
}

void TestInstallTree::iconInEveryThemeSize()
{
    for (int size : themeSizes) {
        const QString path = QStringLiteral("share/icons/hicolor/%1x%1/apps/zelto_quelm_budget.png").arg(size);
        // QImage stays null when the file is missing or not a readable image, which the check
        // below reports with its path.
        const QImage icon(prefixPath(path));
        QVERIFY2(!icon.isNull(), qPrintable(path));
        QCOMPARE(icon.size(), QSize(size, size));
        // Painted, not blank: the centre is opaque.
        QCOMPARE(qAlpha(icon.pixel(size / 2, size / 2)), 255);
    }
}

// Takes the first line that starts with the key followed by '=', whatever group it is in; a
// localized key such as "Name[de]=" does not match "Name".
QString TestInstallTree::desktopEntryValue(const QString& key) const
{
    QFile file(prefixPath(desktopEntry));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    // Lines are split on '\n' alone.
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n'))
        if (line.startsWith(key + QLatin1Char('=')))
            return line.mid(key.size() + 1);
    return QString();
}

void TestInstallTree::desktopEntryIsValid()
{
    // What the menu shows, starts and offers to open.
    QCOMPARE(desktopEntryValue("Name"), QStringLiteral("ZeltoQuelm Budget"));
    QCOMPARE(desktopEntryValue("Exec"), QStringLiteral("zelto_quelm_budget %f"));
    QCOMPARE(desktopEntryValue("Icon"), QStringLiteral("zelto_quelm_budget"));
    // The key holds a list, so its one type ends with ';'.
    QCOMPARE(desktopEntryValue("MimeType"), budgetType + QLatin1Char(';'));

    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (validator.isEmpty())
        QSKIP("desktop-file-validate is not installed (scripts/setup.sh installs it)");
    const Finished checked = runTool(validator, {prefixPath(desktopEntry)});
    // Passes only with exit code 0 and nothing printed, so warnings and hints fail the test as
    // well as errors.
    QVERIFY2(checked.code == 0 && checked.out.trimmed().isEmpty(), qPrintable(checked.out + checked.err));
}

// QMimeDatabase finds the installed type only through the XDG_DATA_DIRS that initTestCase put the
// prefix's share folder into.
void TestInstallTree::budgetsAreOfTheirOwnType()
{
    // A budget as the program writes it: known by its name and, renamed,
    // by its content alone.
    const IncomeList incomes;
    const DebtList debts;
    const ExpenseList expenses;
    const SavingsList savings;
    const ItemList items;
    const ReminderList reminders;
    // Six empty lists are enough: the type is recognised by the document's opening, not by its
    // entries.
    const QByteArray budget = BudgetDocument::toBytes({incomes, debts, expenses, savings, items, reminders});
    QVERIFY(budget.startsWith("<zqf>"));

    QMimeDatabase types;
    // MatchExtension judges by the file name alone; the file does not need to exist.
    const QMimeType byName = types.mimeTypeForFile(QStringLiteral("March.zqf"), QMimeDatabase::MatchExtension);
    QCOMPARE(byName.name(), budgetType);
    QVERIFY(byName.inherits(QStringLiteral("application/xml")));
    QCOMPARE(byName.iconName(), QStringLiteral("zelto_quelm_budget"));
    // The bytes alone, with no name, must give the budget type.
    QCOMPARE(types.mimeTypeForData(budget).name(), budgetType);
    // Another XML document is not a budget.
    QVERIFY(types.mimeTypeForData(QByteArray("<zqfx/>")).name() != budgetType);

    // The root element is matched too, for a budget with an XML declaration.
    QFile file(prefixPath(mimeFile));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(file.readAll());
    // The line is matched as literal text, so reordering its attributes or changing its spacing
    // fails this check even if the XML means the same.
    QVERIFY(xml.contains(QStringLiteral("<root-XML namespaceURI=\"\" localName=\"zqf\"/>")));
}

// Each pattern is searched for in standard output and standard error joined together, so the
// message may go to either stream.
void TestInstallTree::answersOnTheCommandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("output");   // a pattern of what it prints
    // No window system is needed for these: no display is given.
    QTest::newRow("--version") << QStringList{"--version"} << 0 << QStringLiteral("^zelto_quelm_budget 1\\.08\\n$");
    // "\\S*" lets any path stand before the program's name in the usage line, and "(.|\\n)*" lets
    // the help text run over lines up to "--version".
    QTest::newRow("--help") << QStringList{"--help"} << 0
                            << QStringLiteral("Usage: \\S*zelto_quelm_budget \\[options\\] \\[file\\](.|\\n)*--version");
    QTest::newRow("-v") << QStringList{"-v"} << 0 << QStringLiteral("^zelto_quelm_budget 1\\.08\\n$");
    // "-platform offscreen" lets these runs reach their argument checks without any display.
    QTest::newRow("two budgets") << QStringList{"-platform", "offscreen", "a.zqf", "b.zqf"} << 2
                                 << QStringLiteral("one budget file at most");
    QTest::newRow("unknown option") << QStringList{"-platform", "offscreen", "--colour"} << 1
                                    << QStringLiteral("Unknown option 'colour'");
}

// The display variables are removed, so a run that opened a window system would fail instead of
// showing a window.
void TestInstallTree::answersOnTheCommandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QFETCH(QString, output);
    QProcessEnvironment env = userEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // Runs in home with a 30-second limit, so a run that hangs fails instead of blocking the
    // suite.
    const Finished run = runTool(prefixPath(program), arguments, 30000, env, home.path());
    QVERIFY2(run.code == code, qPrintable(run.out + run.err));
    QVERIFY2(QRegularExpression(output).match(run.out + run.err).hasMatch(), qPrintable(run.out + run.err));
}

// Skipped, not failed, where no virtual X server or window lister is installed.
void TestInstallTree::startsFromTheMenuEntryElsewhereWithABudget()
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    const QString xwininfo = QStandardPaths::findExecutable(QStringLiteral("xwininfo"));
    if (xvfb.isEmpty() || xwininfo.isEmpty())
        QSKIP("Xvfb or xwininfo is not installed");

    // A folder of the user's own, with a budget and none of the program's
    // files.
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    const QString budget = elsewhere.filePath(QStringLiteral("March budget.zqf"));
    // ZQB_SOURCE_DIR comes from the build; the copied name has a space in it, as a person's might.
    QVERIFY(QFile::copy(QStringLiteral(ZQB_SOURCE_DIR "/tests/fuzz/corpus/worked.zqf"), budget));

    QProcess server;
    QProcessEnvironment env = userEnvironment();
    // The test stops here, with the server's error output, if the virtual screen does not start;
    // env is used below for the program, xwininfo and the grab tool.
    QVERIFY2(startVirtualScreen(server, xvfb, env), server.readAllStandardError().constData());

    // The entry's Exec line, its %f given the budget, as the menu runs it.
    QStringList command = desktopEntryValue("Exec").split(u' ');
    command.replaceInStrings(QStringLiteral("%f"), budget);
    QProcess started;
    started.setProcessEnvironment(env);
    started.setWorkingDirectory(elsewhere.path());
    // The program is looked for only in the prefix's bin folder, so a copy elsewhere on PATH
    // cannot stand in for the installed one.
    started.start(QStandardPaths::findExecutable(command.first(), {prefixPath("bin")}), command.mid(1));
    QVERIFY2(started.waitForStarted(5000), qPrintable(started.errorString()));

    // xwininfo prints each window's name in quotes followed by a colon; the full path of the
    // budget must be in the title.
    const QString title = QStringLiteral("\"ZeltoQuelm Budget 1.08 - %1\":").arg(budget);
    QString tree;
    QElapsedTimer waited;
    waited.start();
    // Polls every 200 ms for up to 20 seconds, and stops early if the program exits.
    while (!tree.contains(title) && waited.elapsed() < 20000 && started.state() == QProcess::Running) {
        QTest::qWait(200);
        tree = runTool(xwininfo, {"-root", "-tree"}, 5000, env).out;
    }
    QVERIFY2(tree.contains(title), qPrintable(tree + started.readAllStandardError()));
    // The pictures come from the install, not the working directory: the
    // Pages tool bar shows them at their own size. Grabbed until they are
    // painted, or the window is long done painting without them.
    const QString shot = home.filePath(QStringLiteral("screen.png"));
    // The pictures are searched for only inside this area at the screen's top-left corner.
    const QRect window(0, 0, 925, 675);
    QStringList missing;
    Finished grabbed;
    waited.restart();
    do {
        // ZQB_GRAB_SCREEN is the grab tool built for these tests; a failing grab ends the loop,
        // and the check after cleanup reports it.
        grabbed = runTool(QStringLiteral(ZQB_GRAB_SCREEN), {shot}, 20000, env);
        if (grabbed.code != 0)
            break;
        const QImage screen(shot);
        // Each grab is judged afresh, so a picture missing earlier but painted since no longer
        // counts.
        missing.clear();
        for (const char* image : {"budget.png", "savings.png", "inventory.png", "reminders.png"})
            if (screen.isNull() || !showsPicture(screen, QImage(prefixPath(share + "images/" + image)), window))
                missing << QString::fromLatin1(image);
    } while (!missing.isEmpty() && waited.elapsed() < 20000);
    // Both processes are stopped before any check, because a failing QVERIFY returns at once and
    // would leave them running.
    started.terminate();
    started.waitForFinished(5000);
    server.terminate();
    server.waitForFinished(5000);
    QVERIFY2(grabbed.code == 0, qPrintable(grabbed.err));
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(' ')));
    // The program must not create a data folder in the working directory it was started from.
    QVERIFY(!QFileInfo::exists(elsewhere.filePath(QStringLiteral("data"))));

    // Opened and remembered: the budget heads the recent ones.
    QSettings kept(home.filePath(QStringLiteral("config/zelto_quelm_budget/zelto_quelm_budget.ini")),
                   QSettings::IniFormat);
    // Reads the program's INI file under home's config folder, where userEnvironment pointed it.
    QCOMPARE(kept.value(QStringLiteral("recentBudgets")).toStringList().value(0), budget);
}

void TestInstallTree::debianPackage()
{
    // Both tools are required: dpkg-deb reads the package, and the packaging step uses
    // dpkg-shlibdeps to work out library dependencies.
    const QString dpkgDeb = QStandardPaths::findExecutable(QStringLiteral("dpkg-deb"));
    if (dpkgDeb.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("dpkg-shlibdeps")).isEmpty())
        QSKIP("dpkg-deb or dpkg-shlibdeps is not installed (not a Debian system)");
    QTemporaryDir out;
    QVERIFY(out.isValid());
    // Packs into its own temporary folder, allowing five minutes.
    const Finished packed = runTool(QStringLiteral(ZQB_CPACK),
                                    {"-G", "DEB", "--config", ZQB_BUILD_DIR "/CPackConfig.cmake", "-B", out.path()},
                                    300000);
    QVERIFY2(packed.code == 0, qPrintable(packed.out + packed.err));
    const QStringList debs = QDir(out.path()).entryList({QStringLiteral("*.deb")});
    // Exactly one package, whose name ends in this machine's architecture as dpkg prints it.
    QCOMPARE(debs, QStringList{QStringLiteral("zelto-quelm-budget_1.08_%1.deb")
                                   .arg(runTool("dpkg", {"--print-architecture"}).out.trimmed())});
    const QString deb = QDir(out.path()).filePath(debs.first());

    // What apt needs to install it on a fresh system: the toolkit's
    // libraries and window system plugins, and the forms' font.
    const QString depends = runTool(dpkgDeb, {"-f", deb, "Depends"}).out;
    // Each is a substring check on the Depends field.
    for (const char* package : {"libqt6widgets6", "libqt6gui6", "libqt6core6", "libqt6printsupport6",
                                "libqt6charts6", "qt6-qpa-plugins", "fonts-dejavu-core", "libc6", "libstdc++6"})
        QVERIFY2(depends.contains(QLatin1String(package)), qPrintable(depends));

    const QString contents = runTool(dpkgDeb, {"-c", deb}).out;
    // In dpkg-deb's listing each path appears after " ./usr/" and ends its line, so each file must
    // be installed under /usr at exactly that path.
    for (const QString& path : {program, QStringLiteral("lib/zelto_quelm_budget/libzelto_lib.so"), desktopEntry,
                                mimeFile, share + QStringLiteral("images/budget.png"),
                                QStringLiteral("share/icons/hicolor/48x48/apps/zelto_quelm_budget.png")})
        QVERIFY2(contents.contains(QStringLiteral(" ./usr/") + path + QLatin1Char('\n')), qPrintable(path));
}

QTEST_MAIN(TestInstallTree)
#include "test_install_tree.moc"
