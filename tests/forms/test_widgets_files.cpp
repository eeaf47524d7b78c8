// The pictures and the manual the program reads from its folder.
#include <QtTest>

#include <QImage>

// The program reads its pictures and manual relative to its working
// directory; the tests run in the same layout.
class TestWidgetsFiles : public QObject
{
    Q_OBJECT

private slots:
    void picturesLoad_data();
    void picturesLoad();
    void manualIsAPdf();
};

// One row per picture: its path relative to the working directory, and the smallest width and
// height it may have.
void TestWidgetsFiles::picturesLoad_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("minimumSide");
    const struct {
        const char* path;
        int side;
    } pictures[] = {
        {"images/zelto_quelm_icon.png", 64},  {"images/zelto_quelm_icon_half.png", 32},
        {"images/add.png", 16},               {"images/edit.png", 16},
        {"images/delete.png", 16},            {"images/budget.png", 90},
        {"images/savings.png", 90},           {"images/inventory.png", 90},
        {"images/reminders.png", 90},         {"images/zelto_new.png", 16},
        {"images/zelto_open.png", 16},        {"images/zelto_save.png", 16},
        {"images/zelto_cut.png", 16},         {"images/zelto_copy.png", 16},
        {"images/zelto_paste.png", 16},
    };
    // The path is the row's name, so a failure names the file.
    for (const auto& picture : pictures)
        QTest::newRow(picture.path) << QString::fromLatin1(picture.path) << picture.side;
}

void TestWidgetsFiles::picturesLoad()
{
    QFETCH(QString, path);
    QFETCH(int, minimumSide);
    // QImage is null when the file is missing or cannot be decoded.
    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    // Both sides must reach the minimum; for example, a 90 by 89 picture listed at 90 fails.
    QVERIFY(image.width() >= minimumSide && image.height() >= minimumSide);
}

void TestWidgetsFiles::manualIsAPdf()
{
    QFile manual(QStringLiteral("ZeltoQuelm Budget Manual.pdf"));
    QVERIFY(manual.open(QIODevice::ReadOnly));
    // The file must start with the five-byte "%PDF-" header and be more than 10000 bytes long.
    QVERIFY(manual.read(5) == "%PDF-");
    QVERIFY(manual.size() > 10000);
}

QTEST_MAIN(TestWidgetsFiles)
#include "test_widgets_files.moc"
