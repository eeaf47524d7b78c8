// The calendar's reminder day frames.
#include <QtTest>

#include <QTableView>

#include "colour_contrast.h"
#include "zelto_calenderwidget.h"

namespace {

// The frame's green, as dark as the day cells need to show it at 3:1.
QRgb kGreen = qRgb(0, 255, 0);

// Grabs the calendar as painted and converts it to RGB32, so every snapshot is in one format and
// pixel and image comparisons are like for like.
QImage snapshot(ZeltoCalendarWidget& calendar)
{
    return calendar.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Bounding box of the pixels that differ between two snapshots.
QRect changedArea(const QImage& before, const QImage& after)
{
    // Starts as a null rectangle, and uniting a null rectangle with a 1x1 one gives that one, so
    // identical images return an invalid rectangle. Changes at (3,4) and (10,8) give
    // QRect(3,4,8,5).
    QRect area;
    // Walks the size of after, so both images must be snapshots of the same widget at the same
    // size.
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y))
                area |= QRect(x, y, 1, 1);
    return area;
}

// True when every pixel that differs is exactly kGreen. Unchanged pixels may hold any colour, and
// identical images pass.
bool onlyGreenChanges(const QImage& before, const QImage& after)
{
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y) && after.pixel(x, y) != kGreen)
                return false;
    return true;
}

// Checks the four edges of r, with right and bottom included. For QRect(10,20,5,3) that is rows
// y=20 and y=22 over x=10..14, and columns x=10 and x=14 over y=20..22. Inner pixels are not
// looked at.
bool borderIs(const QImage& image, const QRect& r, QRgb colour)
{
    for (int x = r.left(); x <= r.right(); ++x)
        if (image.pixel(x, r.top()) != colour || image.pixel(x, r.bottom()) != colour)
            return false;
    for (int y = r.top(); y <= r.bottom(); ++y)
        if (image.pixel(r.left(), y) != colour || image.pixel(r.right(), y) != colour)
            return false;
    return true;
}

// Day number shown in the calendar cell under a point of the calendar.
int dayAt(ZeltoCalendarWidget& calendar, QPoint point)
{
    // The point is mapped into the viewport because indexAt works in viewport coordinates. A point
    // off every cell gives an invalid index, whose data converts to 0.
    auto* view = calendar.findChild<QTableView*>();
    const QPoint inView = view->viewport()->mapFrom(&calendar, point);
    return view->model()->data(view->indexAt(inView), Qt::DisplayRole).toInt();
}

// The whole cell under a point, in the calendar's coordinates.
QRect cellAt(ZeltoCalendarWidget& calendar, QPoint point)
{
    auto* view = calendar.findChild<QTableView*>();
    // visualRect is in viewport coordinates, so its corner is mapped back to the calendar to
    // compare with rectangles found from snapshot pixels.
    const QRect cell = view->visualRect(view->indexAt(view->viewport()->mapFrom(&calendar, point)));
    return QRect(view->viewport()->mapTo(&calendar, cell.topLeft()), cell.size());
}

} // namespace

// QTest calls init before and cleanup after each private slot, so every test starts from a fresh
// calendar and a fresh plain snapshot.
class TestWidgetsCalendar : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void framesMarkedDayInGreen();
    void framesDayOfNeighbouringMonth();
    void repeatedDayShowsOneFrameUntilLastIsRemoved();
    void clearingTheDaysRemovesEveryFrame();
    void colourFollowsThePen();

private:
    ZeltoCalendarWidget* calendar = nullptr;
    // The calendar without reminders, taken in init after exposure. Each test finds its frame as
    // the difference from it.
    QImage plain;
};

void TestWidgetsCalendar::init()
{
    // With no parent the calendar is its own window; cleanup deletes it.
    calendar = new ZeltoCalendarWidget(nullptr);
    calendar->resize(400, 300);
    // The selected day stays away from the marked ones so its highlight
    // never mixes with a frame.
    calendar->setSelectedDate(QDate(2024, 3, 27));
    // Recomputed from the palette's Base colour before any snapshot, so frames are compared with
    // the green this palette yields.
    kGreen = keepContrast(QColor(Qt::green), {calendar->palette().color(QPalette::Base)}, 3.0).rgb();
    calendar->show();
    // Waiting for exposure makes the grab show painted cells, so plain matches later snapshots
    // everywhere but the frames.
    QVERIFY(QTest::qWaitForWindowExposed(calendar));
    plain = snapshot(*calendar);
}

void TestWidgetsCalendar::cleanup()
{
    delete calendar;
    calendar = nullptr;
}

void TestWidgetsCalendar::framesMarkedDayInGreen()
{
    // The pen defaults to pure green, while frames are expected in kGreen. The hue check shows the
    // adjusted green still has hue 120.
    QVERIFY(calendar->reminderDate.empty());
    QCOMPARE(calendar->getColor(), QColor(Qt::green));
    QCOMPARE(QColor(kGreen).hslHue(), 120);
    QVERIFY(contrastRatio(QColor(kGreen), calendar->palette().color(QPalette::Base)) >= 3);

    calendar->setReminderDate(QDate(2024, 3, 12));
    QCOMPARE(calendar->reminderDate.size(), std::size_t(1));
    const QImage marked = snapshot(*calendar);

    const QRect frame = changedArea(plain, marked);
    QVERIFY(frame.isValid());
    QVERIFY(onlyGreenChanges(plain, marked));
    // A closed one-pixel outline around the whole cell, inside unfilled.
    QVERIFY(borderIs(marked, frame, kGreen));
    // A box over 10 pixels each way with an unfilled centre rules out a filled block or a mark on
    // the digit alone.
    QVERIFY(frame.width() > 10 && frame.height() > 10);
    QVERIFY(marked.pixel(frame.center()) != kGreen);
    QCOMPARE(dayAt(*calendar, frame.center()), 12);
    // The frame's box must equal the cell's rectangle, so the outline runs along the cell's own
    // edges.
    QCOMPARE(frame, cellAt(*calendar, frame.center()));
}

void TestWidgetsCalendar::framesDayOfNeighbouringMonth()
{
    // March 2024 ends mid-week: early April days fill the last rows.
    calendar->setReminderDate(QDate(2024, 4, 2));
    const QImage marked = snapshot(*calendar);
    const QRect frame = changedArea(plain, marked);
    QVERIFY(frame.isValid());
    QVERIFY(borderIs(marked, frame, kGreen));
    // dayAt reads only the number, so 2 cannot tell the months apart; the position check below
    // does.
    QCOMPARE(dayAt(*calendar, frame.center()), 2);

    // April's 2 in the last rows, not March's 2 in the first.
    QVERIFY(frame.top() > plain.height() / 2);
}

void TestWidgetsCalendar::repeatedDayShowsOneFrameUntilLastIsRemoved()
{
    calendar->setReminderDate(QDate(2024, 3, 9));
    const QImage once = snapshot(*calendar);
    calendar->setReminderDate(QDate(2024, 3, 20));
    calendar->setReminderDate(QDate(2024, 3, 9));
    // Duplicates are kept, in the order they were added.
    QCOMPARE(calendar->reminderDate,
             (std::vector<QDate>{QDate(2024, 3, 9), QDate(2024, 3, 20), QDate(2024, 3, 9)}));

    // Removing by index shifts the later days down.
    calendar->repaintReminders(1);
    QCOMPARE(calendar->reminderDate, (std::vector<QDate>{QDate(2024, 3, 9), QDate(2024, 3, 9)}));
    // Two reminders on one day paint the same pixels as one.
    QCOMPARE(snapshot(*calendar), once);

    calendar->repaintReminders(0);
    // One remaining reminder on the 9th still shows its frame.
    QCOMPARE(snapshot(*calendar), once);
    calendar->repaintReminders(0);
    QVERIFY(calendar->reminderDate.empty());
    // Only once the last entry is gone does the calendar match plain again.
    QCOMPARE(snapshot(*calendar), plain);
}

void TestWidgetsCalendar::clearingTheDaysRemovesEveryFrame()
{
    calendar->setReminderDate(QDate(2024, 3, 5));
    calendar->setReminderDate(QDate(2024, 3, 7));
    QVERIFY(snapshot(*calendar) != plain);
    // Clearing the vector directly does not repaint the widget, so repaint runs before the
    // snapshot.
    calendar->reminderDate.clear();
    calendar->repaint();
    QCOMPARE(snapshot(*calendar), plain);
}

void TestWidgetsCalendar::colourFollowsThePen()
{
    // The frame is checked against exact red, so the colour set is drawn as given.
    calendar->setColor(QColor(Qt::red));
    QCOMPARE(calendar->getColor(), QColor(Qt::red));
    // The colour is readable through the Qt property "color" as well as through getColor.
    QCOMPARE(calendar->property("color").value<QColor>(), QColor(Qt::red));
    calendar->setReminderDate(QDate(2024, 3, 12));
    const QImage marked = snapshot(*calendar);
    const QRect frame = changedArea(plain, marked);
    QVERIFY(borderIs(marked, frame, qRgb(255, 0, 0)));
}

// QTEST_MAIN builds the application and runs the private slots in the order they are declared.
QTEST_MAIN(TestWidgetsCalendar)
#include "test_widgets_calendar.moc"
