// The application style's standard icons, made once for every calendar.
#include <QtTest>

#include <QCalendarWidget>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QToolButton>

#include "app_setup.h"

namespace {

// Finds the calendar's navigation button by object name; null if no child has that name.
QToolButton* arrow(QCalendarWidget& calendar, const char* name)
{
    return calendar.findChild<QToolButton*>(QLatin1String(name));
}

// The rendered button is converted to RGB32, so two grabs compare pixel by pixel in one format.
QImage look(QToolButton* button)
{
    return button->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The icon is rendered at 16 pixels in ARGB32, so icons from different sources compare as images.
QImage iconImage(const QIcon& icon)
{
    return icon.pixmap(16).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class TestWidgetsSharedIcons : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void arrowsMadeOnceLookTheSame();
    void darkPaletteGetsItsOwnArrows();

private:
    // Reference looks of the two arrows, taken before the application style is applied.
    QImage plainPrevious, plainNext;
};

void TestWidgetsSharedIcons::initTestCase()
{
    // The font is applied first, so the reference differs from later grabs only in style.
    applyApplicationFont();
    // The navigation buttons as the platform's own style draws them.
    QCalendarWidget calendar;
    calendar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&calendar));
    plainPrevious = look(arrow(calendar, "qt_calendar_prevmonth"));
    plainNext = look(arrow(calendar, "qt_calendar_nextmonth"));
    QVERIFY(!plainPrevious.isNull());
}

void TestWidgetsSharedIcons::arrowsMadeOnceLookTheSame()
{
    // Equal cache keys show both calendars hold the same icon, not two copies made separately.
    applyApplicationStyle();
    QCalendarWidget first, second;
    first.show();
    second.show();
    QVERIFY(QTest::qWaitForWindowExposed(&second));
    for (const char* name : {"qt_calendar_prevmonth", "qt_calendar_nextmonth"})
        QCOMPARE(arrow(first, name)->icon().cacheKey(), arrow(second, name)->icon().cacheKey());
    // The shared arrows must look exactly as the platform style draws them.
    QCOMPARE(look(arrow(second, "qt_calendar_prevmonth")), plainPrevious);
    QCOMPARE(look(arrow(second, "qt_calendar_nextmonth")), plainNext);
}

void TestWidgetsSharedIcons::darkPaletteGetsItsOwnArrows()
{
    // The light palette is kept and set back at the end of the method.
    const QPalette light = QApplication::palette();
    QPalette dark(QColor(40, 40, 40), QColor(30, 30, 30));
    QApplication::setPalette(dark);
    // Test slots run in declaration order, so the application style set by the previous test is
    // still in place; it must be a QProxyStyle, and a plain style is created from its base style's
    // name.
    auto* proxy = qobject_cast<QProxyStyle*>(QApplication::style());
    QVERIFY(proxy);
    std::unique_ptr<QStyle> plain(QStyleFactory::create(proxy->baseStyle()->name()));
    QVERIFY(plain);

    // Created after the dark palette is set, so its arrows must match the plain style's standard
    // icons drawn for that palette.
    QCalendarWidget calendar;
    for (auto [name, kind] : {std::pair{"qt_calendar_prevmonth", QStyle::SP_ArrowLeft},
                              std::pair{"qt_calendar_nextmonth", QStyle::SP_ArrowRight}})
        QCOMPARE(iconImage(arrow(calendar, name)->icon()), iconImage(plain->standardIcon(kind)));
    QApplication::setPalette(light);
}

QTEST_MAIN(TestWidgetsSharedIcons)
#include "test_widgets_shared_icons.moc"
