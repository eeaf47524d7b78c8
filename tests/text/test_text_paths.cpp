// Where the program finds its images and manual and writes its chart data.
#include <QtTest>

#include <QStandardPaths>
#include <QTemporaryDir>

#include "app_paths.h"

class TestTextPaths : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void layoutFollowsWhereTheProgramSits_data();
    void layoutFollowsWhereTheProgramSits();
    void theBuildKeepsTheWorkingDirectoryLayout();
    void startedElsewhereTheBuildReadsBesideItself_data();
    void startedElsewhereTheBuildReadsBesideItself();
};

void TestTextPaths::initTestCase()
{
    // Never the person's own data folder.
    QStandardPaths::setTestModeEnabled(true);
}

void TestTextPaths::layoutFollowsWhereTheProgramSits_data()
{
    QTest::addColumn<QStringList>("folders");   // made under a temporary root
    QTest::addColumn<bool>("installed");
    QTest::newRow("installed") << QStringList{"bin", "share/zelto_quelm_budget/images"} << true;
    QTest::newRow("a build folder") << QStringList{"bin", "images", "data"} << false;
    QTest::newRow("share folder without images") << QStringList{"bin", "share/zelto_quelm_budget"} << false;
    QTest::newRow("another program's share") << QStringList{"bin", "share/other/images"} << false;
}

void TestTextPaths::layoutFollowsWhereTheProgramSits()
{
    QFETCH(QStringList, folders);
    QFETCH(bool, installed);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    for (const QString& folder : folders)
        QVERIFY(QDir(root.path()).mkpath(folder));

    const AppPaths paths(root.filePath(QStringLiteral("bin")));
    QCOMPARE(paths.installed(), installed);
    if (!installed) {
        // Relative to the working directory, exactly as always.
        QCOMPARE(paths.image(QStringLiteral("add.png")), QStringLiteral("images/add.png"));
        QCOMPARE(paths.programIcon(), QStringLiteral("images/zelto_quelm_icon.png"));
        QCOMPARE(paths.manual(), QStringLiteral("ZeltoQuelm Budget Manual.pdf"));
        QCOMPARE(paths.chartData(), QStringLiteral("data/pie_data.cht"));
        return;
    }
    const QString share = QDir(root.path()).canonicalPath() + QStringLiteral("/share/zelto_quelm_budget/");
    QCOMPARE(paths.image(QStringLiteral("add.png")), share + QStringLiteral("images/add.png"));
    QCOMPARE(paths.programIcon(), share + QStringLiteral("images/zelto_quelm_icon.png"));
    QCOMPARE(paths.manual(), share + QStringLiteral("ZeltoQuelm Budget Manual.pdf"));
    // The chart goes where the user may write, whatever folder it starts in.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QVERIFY(!data.isEmpty());
    QCOMPARE(paths.chartData(), QDir(data).filePath(QStringLiteral("pie_data.cht")));
}

void TestTextPaths::theBuildKeepsTheWorkingDirectoryLayout()
{
    // The tests run from the build, laid out as the program's working
    // directory: nothing is taken from elsewhere.
    QVERIFY(!AppPaths::current().installed());
    QCOMPARE(AppPaths::current().programIcon(), QStringLiteral("images/zelto_quelm_icon.png"));
    QVERIFY(QFileInfo(AppPaths::current().programIcon()).isFile());
}

void TestTextPaths::startedElsewhereTheBuildReadsBesideItself_data()
{
    QTest::addColumn<bool>("elsewhereHasImages");
    QTest::newRow("home folder") << false;
    // The source tree, where the start script is called from, has images/
    // of its own but no manual or translations.
    QTest::newRow("source tree") << true;
}

void TestTextPaths::startedElsewhereTheBuildReadsBesideItself()
{
    // A person starting the built program from their home folder still sees
    // its icons and finds its manual.
    QFETCH(bool, elsewhereHasImages);
    QTemporaryDir program;
    QTemporaryDir elsewhere;
    QVERIFY(program.isValid() && elsewhere.isValid());
    QVERIFY(QDir(program.path()).mkpath(QStringLiteral("images")));
    QVERIFY(QDir(program.path()).mkpath(QStringLiteral("data")));
    if (elsewhereHasImages)
        QVERIFY(QDir(elsewhere.path()).mkpath(QStringLiteral("images")));
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(elsewhere.path()));
    const AppPaths paths(program.path());
    QVERIFY(QDir::setCurrent(before));

    QVERIFY(!paths.installed());
    const QString beside = QDir(program.path()).canonicalPath() + QLatin1Char('/');
    QCOMPARE(paths.image(QStringLiteral("add.png")), beside + QStringLiteral("images/add.png"));
    QCOMPARE(paths.manual(), beside + QStringLiteral("ZeltoQuelm Budget Manual.pdf"));
    QCOMPARE(paths.chartData(), beside + QStringLiteral("data/pie_data.cht"));
}

QTEST_MAIN(TestTextPaths)
#include "test_text_paths.moc"
