// The pie view: hit testing, slices, scrolling, selection and keys.
#include <QtTest>

#include <QLineEdit>
#include <QScrollBar>
#include <QStandardItemModel>

#include <cmath>
#include <memory>

#include "pieview.h"

// The pie view alone, on a model of (name, colour, value text) rows. The
// pie's square sits at (8, 8) with side 284, its centre at (150, 150); the
// legend starts at x 300.
namespace {

// One model row: name fills column 0 with color as its decoration, value fills column 1 as plain
// text, so any string, numeric or not, reaches the view's parsing.
struct Row
{
    QString name;
    QString value;
    QColor color;
};

// Distinct opaque colours, so a grabbed pixel can be compared exactly with the slice that drew it;
// in mixedRows gold marks only rows that make no slice.
const QColor red(200, 30, 30);
const QColor green(30, 160, 60);
const QColor blue(40, 60, 210);
const QColor gold(220, 180, 20);

class PieFixture
{
public:
    // Each test slot builds its own fixture, so no model, selection or scroll state carries over
    // between slots or data rows.
    explicit PieFixture(const QList<Row>& rows, QSize size = QSize(640, 340))
    {
        // The view gets the model before the selection model, because Qt's view rejects a
        // selection model built on a different model from its own.
        view.setModel(&model);
        selection = std::make_unique<QItemSelectionModel>(&model);
        view.setSelectionModel(selection.get());
        // Two columns exist before any row is inserted, so every inserted row has both a name cell
        // and a value cell for setData to fill.
        model.setColumnCount(2);
        // Rows arrive as a chart file brings them: inserted, then filled.
        for (int r = 0; r < rows.size(); ++r) {
            model.insertRow(r);
            model.setData(model.index(r, 0), rows[r].name);
            model.setData(model.index(r, 1), rows[r].value);
            // The colour goes into column 0's DecorationRole; the pixel tests read these same
            // colours back from the painted slices.
            model.setData(model.index(r, 0), rows[r].color, Qt::DecorationRole);
        }
        // Hit tests assume scroll offset zero; scrollRanges and scrolledHitsAndRectangles pass
        // smaller sizes to force scrolling.
        view.resize(size);
        view.show();
    }

    // Members are destroyed in reverse order, so the view goes first, then the selection model,
    // then the model both of them refer to.
    QStandardItemModel model;
    std::unique_ptr<QItemSelectionModel> selection;
    PieView view;
};

// A viewport point at the given angle (degrees, counter-clockwise from
// 3 o'clock) and distance from the pie's centre.
QPoint polar(double degrees, double radius)
{
    // Screen y grows downward, so the sine is subtracted: polar(90, 90) gives (150, 60), the
    // 90-degree boundary point in hitTesting, and polar(45, 100) gives about (221, 79).
    const double radians = degrees * M_PI / 180.0;
    return QPoint(qRound(150 + radius * std::cos(radians)), qRound(150 - radius * std::sin(radians)));
}

int legendRowHeight(const PieView& view)
{
    // The legend's row height is the view's font height; hitTesting checks it against the
    // application font, which its data rows use before any view exists.
    return QFontMetrics(view.font()).height();
}

// Turning indexes into "row,column" or "none" lets QCOMPARE print a readable mismatch instead of
// comparing index objects.
QString describe(const QModelIndex& index)
{
    if (!index.isValid())
        return QStringLiteral("none");
    return QStringLiteral("%1,%2").arg(index.row()).arg(index.column());
}

// Only rent, food and car parse to positive numbers, totalling 4: rent 1/4 of 360 is 0-90, food
// 90-180, car 2/4 is 180-360; word, refund and nothing make neither slice nor legend row.
const QList<Row> mixedRows = {
    {"rent", "1", red},
    {"word", "abc", gold},
    {"food", "1", green},
    {"refund", "-3", gold},
    {"car", "2", blue},
    {"nothing", "0", gold},
};

} // namespace

class TestReportsPieView : public QObject
{
    Q_OBJECT

private slots:
    void hitTesting_data();
    void hitTesting();
    void legendRectangles();
    void rowsMakingNoSlice_data();
    void rowsMakingNoSlice();
    void scrollRanges_data();
    void scrollRanges();
    void scrolledHitsAndRectangles();
    void sliceColoursInAGrabbedImage();
    void currentAndSelectedSlicesArePatterned();
    void fullCircleForOneRow();
    void removingARowKeepsTheRestWhole();
    void editingAValueRedraws();
    void rubberBandSelectsTheSpannedBlock_data();
    void rubberBandSelectsTheSpannedBlock();
    void keyboardMovesThroughEveryRow();
    void onlyLabelsAreEdited();
};

void TestReportsPieView::hitTesting_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QString>("hit");
    // Slices: rent 0-90, food 90-180, car 180-360 degrees; legend rows rent,
    // food, car. The word, refund and nothing rows take no part.
    const int h = QFontMetrics(QApplication::font()).height();
    QTest::newRow("centre") << QPoint(150, 150) << "none";
    // The radius is half the side, 142; x 291 lies 141 from the centre at 0 degrees, so it is
    // inside rent.
    QTest::newRow("just inside the rim, at 0 degrees") << QPoint(291, 150) << "0,1";
    // x 292 is exactly 142 away, so a point on the rim still counts as a hit; 293 does not.
    QTest::newRow("on the rim") << QPoint(292, 150) << "0,1";
    QTest::newRow("just outside the rim") << QPoint(293, 150) << "none";
    QTest::newRow("inside the first slice") << polar(45, 100) << "0,1";
    // (150, 60) is exactly 90 degrees, where rent ends and food starts; the shared angle goes to
    // food, row 2.
    QTest::newRow("boundary at 90 goes to the later slice") << QPoint(150, 60) << "2,1";
    QTest::newRow("inside the second slice") << polar(135, 100) << "2,1";
    QTest::newRow("boundary at 180") << QPoint(60, 150) << "4,1";
    QTest::newRow("inside the third slice") << polar(300, 120) << "4,1";
    // One pixel below the centre line is just under 360 degrees, so it must stay in car rather
    // than wrap round to rent at 0.
    QTest::newRow("just below 360") << QPoint(250, 151) << "4,1";
    // (12, 12) is inside the square but about 195 from the centre, beyond the 142 radius.
    QTest::newRow("corner of the square") << QPoint(12, 12) << "none";
    // y 299 lies below the square, which ends at 8 + 284 = 292.
    QTest::newRow("below the square") << QPoint(150, 299) << "none";
    QTest::newRow("first legend row") << QPoint(310, 8 + h / 2) << "0,0";
    // A point above the first legend row still maps to row 0, as expected here.
    QTest::newRow("above the first legend row") << QPoint(310, 8 - h / 2) << "0,0";
    QTest::newRow("second legend row skips the word") << QPoint(310, 8 + h + h / 2) << "2,0";
    QTest::newRow("third legend row") << QPoint(400, 8 + 2 * h + 1) << "4,0";
    // x 620 lies past the legend rectangle's right edge at 300 + 292 = 592, yet the row is still
    // expected as the hit.
    QTest::newRow("far right of a legend row") << QPoint(620, 8 + 2 * h + 1) << "4,0";
    QTest::newRow("below the legend") << QPoint(310, 8 + 3 * h + 1) << "none";
}

void TestReportsPieView::hitTesting()
{
    QFETCH(QPoint, point);
    QFETCH(QString, hit);
    PieFixture pie(mixedRows);
    QCOMPARE(legendRowHeight(pie.view), QFontMetrics(QApplication::font()).height());
    QCOMPARE(describe(pie.view.indexAt(point)), hit);
}

void TestReportsPieView::legendRectangles()
{
    PieFixture pie(mixedRows);
    const int h = legendRowHeight(pie.view);
    // The legend rectangles start at x 300, are 292 wide and stack by h from y 8; rows 0, 2 and 4
    // take positions 0, 1 and 2 because the sliceless rows are skipped.
    QCOMPARE(pie.view.visualRect(pie.model.index(0, 0)), QRect(300, 8, 292, h));
    QCOMPARE(pie.view.visualRect(pie.model.index(2, 0)), QRect(300, 8 + h, 292, h));
    QCOMPARE(pie.view.visualRect(pie.model.index(4, 0)), QRect(300, 8 + 2 * h, 292, h));
    // A value cell stands for the whole viewport.
    QCOMPARE(pie.view.visualRect(pie.model.index(4, 1)), pie.view.viewport()->rect());
    // Rows 1, 3 and 5 parse to no positive value, so neither their name nor their value cell has a
    // rectangle.
    for (int uncounted : {1, 3, 5})
        for (int column : {0, 1})
            QVERIFY(pie.view.visualRect(pie.model.index(uncounted, column)).isEmpty());
    QVERIFY(pie.view.visualRect(QModelIndex()).isEmpty());
}

void TestReportsPieView::rowsMakingNoSlice_data()
{
    QTest::addColumn<QStringList>("values");
    QTest::newRow("empty model") << QStringList{};
    QTest::newRow("zero") << QStringList{"0"};
    QTest::newRow("negative") << QStringList{"-5", "-0.5"};
    // "12abc" must be rejected as a whole, not read as 12 from its leading digits.
    QTest::newRow("not a number") << QStringList{"abc", "", "12abc"};
    QTest::newRow("infinite and undefined") << QStringList{"inf", "-inf", "nan"};
    // Each value is finite, but 1e308 + 1e308 overflows a double to infinity, so no share of the
    // total can be drawn.
    QTest::newRow("finite values adding up past the largest double") << QStringList{"1e308", "1e308"};
}

void TestReportsPieView::rowsMakingNoSlice()
{
    QFETCH(QStringList, values);
    QList<Row> rows;
    for (const QString& value : values)
        rows << Row{QStringLiteral("x"), value, red};
    PieFixture pie(rows);

    // The points cover the centre, the rim, the inside of the pie and the first two legend rows,
    // so neither slices nor legend may exist.
    for (const QPoint& point : {QPoint(150, 150), QPoint(291, 150), polar(45, 100), polar(250, 60),
                                QPoint(310, 10), QPoint(310, 30)})
        QVERIFY2(!pie.view.indexAt(point).isValid(), qPrintable(describe(pie.view.indexAt(point))));
    for (int r = 0; r < rows.size(); ++r)
        for (int column : {0, 1})
            QVERIFY(pie.view.visualRect(pie.model.index(r, column)).isEmpty());

    // Only the background shows.
    const QImage image = pie.view.viewport()->grab().toImage();
    // Unpainted areas take the palette's Base colour, which is what an empty pie must leave
    // everywhere.
    const QColor background = pie.view.palette().color(QPalette::Base);
    for (const QPoint& point : {polar(45, 100), polar(200, 50), QPoint(150, 150), QPoint(8, 150)})
        QCOMPARE(image.pixelColor(point), background);
}

void TestReportsPieView::scrollRanges_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("small") << QSize(200, 120);
    QTest::newRow("narrower than the pie") << QSize(280, 500);
    QTest::newRow("large") << QSize(900, 600);
}

void TestReportsPieView::scrollRanges()
{
    QFETCH(QSize, size);
    PieFixture pie(mixedRows, size);
    const QSize viewport = pie.view.viewport()->size();
    // The content is 600 x 300, however long the legend.
    QCOMPARE(pie.view.horizontalScrollBar()->minimum(), 0);
    // The content width comes from legend x 300 + 292 + margin 8 = 600, and its height from 8 +
    // 284 + 8 = 300; a wider viewport clamps the maximum to 0.
    QCOMPARE(pie.view.horizontalScrollBar()->maximum(), qMax(0, 600 - viewport.width()));
    QCOMPARE(pie.view.horizontalScrollBar()->pageStep(), viewport.width());
    QCOMPARE(pie.view.verticalScrollBar()->minimum(), 0);
    QCOMPARE(pie.view.verticalScrollBar()->maximum(), qMax(0, 300 - viewport.height()));
    QCOMPARE(pie.view.verticalScrollBar()->pageStep(), viewport.height());
}

void TestReportsPieView::scrolledHitsAndRectangles()
{
    PieFixture pie(mixedRows, QSize(200, 120));
    const int h = legendRowHeight(pie.view);
    pie.view.horizontalScrollBar()->setValue(100);
    pie.view.verticalScrollBar()->setValue(50);

    // The scroll offset (100, 50) is added to viewport points: (191, 100) becomes content (291,
    // 150), inside rent at the rim.
    QCOMPARE(describe(pie.view.indexAt(QPoint(191, 100))), QStringLiteral("0,1"));   // content 291,150
    QCOMPARE(describe(pie.view.indexAt(QPoint(50, 100))), QStringLiteral("none"));    // the centre
    // Rectangles move the other way: the legend's x 300 becomes 200, and its y loses 50.
    QCOMPARE(pie.view.visualRect(pie.model.index(2, 0)), QRect(200, 8 + h - 50, 292, h));
    // A value cell's rectangle is the whole content origin, so it shifts by minus the scroll
    // offset just like a legend row.
    QCOMPARE(pie.view.visualRect(pie.model.index(2, 1)), pie.view.viewport()->rect().translated(-100, -50));

    // Bringing a value cell into view goes back to the origin.
    pie.view.scrollTo(pie.model.index(0, 1));
    QCOMPARE(pie.view.horizontalScrollBar()->value(), 0);
    QCOMPARE(pie.view.verticalScrollBar()->value(), 0);
}

void TestReportsPieView::sliceColoursInAGrabbedImage()
{
    PieFixture pie(mixedRows);
    const QImage image = pie.view.viewport()->grab().toImage();
    // Radius 80 is well inside each slice and away from its boundaries, so antialiased edges
    // cannot change the sampled pixel.
    QCOMPARE(image.pixelColor(polar(45, 80)), red);
    QCOMPARE(image.pixelColor(polar(135, 80)), green);
    QCOMPARE(image.pixelColor(polar(225, 80)), blue);
    QCOMPARE(image.pixelColor(polar(315, 120)), blue);
    // Outside the circle, still in the pie's square: background.
    QCOMPARE(image.pixelColor(QPoint(12, 12)), pie.view.palette().color(QPalette::Base));
}

void TestReportsPieView::currentAndSelectedSlicesArePatterned()
{
    PieFixture pie(mixedRows);
    // setCurrentIndex also selects the index here, so rent is both current and selected while food
    // is only selected.
    pie.view.setCurrentIndex(pie.model.index(0, 1));   // current and selected
    pie.selection->select(pie.model.index(2, 1), QItemSelectionModel::Select);
    const QImage image = pie.view.viewport()->grab().toImage();

    // Within a patch of each slice: how many pixels carry the slice colour.
    auto share = [&image](double degrees, const QColor& color) {
        // Counts matching pixels in the 8 x 8 patch around the sample point, 64 in all, so a solid
        // fill gives 64 and a pattern gives fewer.
        int matching = 0;
        const QPoint centre = polar(degrees, 80);
        for (int dx = -4; dx < 4; ++dx)
            for (int dy = -4; dy < 4; ++dy)
                matching += image.pixelColor(centre + QPoint(dx, dy)) == color ? 1 : 0;
        return matching;
    };
    const int dense4 = share(45, red);
    const int dense3 = share(135, green);
    // 270 degrees falls in car, which is neither current nor selected, so it must be drawn without
    // any pattern.
    QCOMPARE(share(270, blue), 64);   // untouched: solid
    QVERIFY2(dense4 > 0 && dense4 < 64, qPrintable(QString::number(dense4)));
    QVERIFY2(dense3 > 0 && dense3 < 64, qPrintable(QString::number(dense3)));
    // food, which is only selected, keeps more of its colour than rent, which is current as well
    // as selected.
    QVERIFY(dense3 > dense4);   // Dense3 is the fuller pattern
}

void TestReportsPieView::fullCircleForOneRow()
{
    // "x" does not parse, so 7.5 is the whole total and rent's single slice must span all 360
    // degrees, with no gap at 0 or 359.
    PieFixture pie({{"only", "7.5", gold}, {"none", "x", red}});
    for (double degrees : {0.0, 90.0, 179.0, 270.0, 359.0})
        QCOMPARE(describe(pie.view.indexAt(polar(degrees, 100))), QStringLiteral("0,1"));
    const QImage image = pie.view.viewport()->grab().toImage();
    for (double degrees : {10.0, 100.0, 190.0, 280.0})
        QCOMPARE(image.pixelColor(polar(degrees, 100)), gold);
}

void TestReportsPieView::removingARowKeepsTheRestWhole()
{
    // A running total would keep nothing of the small value once the huge
    // one is taken off again.
    PieFixture pie({{"huge", "1e17", red}, {"small", "1", green}});
    // In a double, 1e17 + 1 rounds to 1e17, so taking 1e17 back off a running total would leave 0;
    // the remaining row, now row 0, must still fill the circle.
    pie.model.removeRow(0);
    QCOMPARE(describe(pie.view.indexAt(polar(200, 100))), QStringLiteral("0,1"));
    QCOMPARE(pie.view.viewport()->grab().toImage().pixelColor(polar(200, 100)), green);

    // Once the model is empty there is nothing left to hit.
    pie.model.removeRow(0);
    QVERIFY(!pie.view.indexAt(polar(200, 100)).isValid());
}

void TestReportsPieView::editingAValueRedraws()
{
    PieFixture pie(mixedRows);
    QCOMPARE(describe(pie.view.indexAt(polar(45, 100))), QStringLiteral("0,1"));
    // rent 1, food 1, car 2 -> rent 1, food 1, car 6: rent now ends at 45.
    pie.model.setData(pie.model.index(4, 1), QStringLiteral("6"));
    // The total is now 8, so rent covers 1/8 of 360, or 0-45 degrees, and food 45-90; 40 falls in
    // rent and 60 in food.
    QCOMPARE(describe(pie.view.indexAt(polar(40, 100))), QStringLiteral("0,1"));
    QCOMPARE(describe(pie.view.indexAt(polar(60, 100))), QStringLiteral("2,1"));
    // A word where a number was: the row leaves the pie and the legend.
    pie.model.setData(pie.model.index(0, 1), QStringLiteral("ten"));
    // Without rent the total is 3, so food covers 0-120 degrees and becomes the first legend row.
    QCOMPARE(describe(pie.view.indexAt(polar(20, 100))), QStringLiteral("2,1"));
    QCOMPARE(describe(pie.view.indexAt(QPoint(310, 10))), QStringLiteral("2,0"));
}

void TestReportsPieView::rubberBandSelectsTheSpannedBlock_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QString>("selected");
    // Rows: 0 takes no part, 1 is 0-90, 2 is 90-180, 3 is 180-360 degrees.
    QTest::newRow("slices of rows 1 and 3") << QPoint(250, 130) << QPoint(270, 175) << "1-3 x 1-1";
    QTest::newRow("one slice") << QPoint(180, 60) << QPoint(200, 80) << "1-1 x 1-1";
    // A drag ending in the legend reaches column 0, so the block spans both columns.
    QTest::newRow("a slice and a legend row") << QPoint(280, 140) << QPoint(320, 60) << "1-3 x 0-1";
    // The corner patch lies outside the circle and away from the legend, so no index is spanned.
    QTest::newRow("nothing") << QPoint(12, 12) << QPoint(20, 20) << "";
}

void TestReportsPieView::rubberBandSelectsTheSpannedBlock()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QString, selected);
    PieFixture pie({{"zero", "0", gold}, {"a", "1", red}, {"b", "1", green}, {"c", "2", blue}});
    // The legend row of c reaches below y 60 only if rows are tall; keep
    // the drag's legend end inside row c.
    const int h = legendRowHeight(pie.view);
    // Any drag end inside the legend is moved to the middle of row c's legend row, the third one,
    // so the result does not depend on the font height.
    if (to.x() >= 300)
        to.setY(8 + 2 * h + h / 2);
    // Mouse events sent before the window is exposed may not reach the viewport as a real drag.
    QVERIFY(QTest::qWaitForWindowExposed(&pie.view));

    QWidget* viewport = pie.view.viewport();
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, from);
    // The move carries LeftButton among its held buttons, so the view treats it as a drag and not
    // a hover.
    QMouseEvent move(QEvent::MouseMove, QPointF(to), viewport->mapToGlobal(QPointF(to)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, to);

    const QItemSelection selection = pie.selection->selection();
    if (selected.isEmpty()) {
        QVERIFY(selection.isEmpty());
        return;
    }
    // Only one range is expected: the spanned block, not a separate range for each index it
    // touches.
    QCOMPARE(selection.size(), 1);
    const QItemSelectionRange range = selection.first();
    QCOMPARE(QStringLiteral("%1-%2 x %3-%4").arg(range.top()).arg(range.bottom()).arg(range.left()).arg(range.right()),
             selected);
}

void TestReportsPieView::keyboardMovesThroughEveryRow()
{
    PieFixture pie(mixedRows);
    pie.view.setCurrentIndex(pie.model.index(0, 1));
    // Each step names the key and the row it must lead to; the column stays 1 throughout.
    const struct {
        Qt::Key key;
        int row;
    } steps[] = {
        {Qt::Key_Up, 0},     // stays on the first row
        {Qt::Key_Down, 1},   // onto a row without a slice
        {Qt::Key_Right, 2},  // right moves down a row too
        {Qt::Key_Left, 1},
        {Qt::Key_Down, 2}, {Qt::Key_Down, 3}, {Qt::Key_Down, 4}, {Qt::Key_Down, 5},
        {Qt::Key_Down, 5},   // stays on the last row
    };
    for (const auto& step : steps) {
        // Keys are sent to the view; rows without slices are still visited, so the keys move
        // through every model row, not only the drawn ones.
        QTest::keyClick(&pie.view, step.key);
        QCOMPARE(pie.view.currentIndex(), pie.model.index(step.row, 1));
    }
}

void TestReportsPieView::onlyLabelsAreEdited()
{
    PieFixture pie(mixedRows);
    QVERIFY(QTest::qWaitForWindowExposed(&pie.view));
    // A double click as the window system delivers it: a click, then the
    // double click.
    auto doubleClick = [&pie](QPoint at) {
        // A click first, as a window system sends it, so the view sees the press sequence that
        // comes before a double click.
        QTest::mouseClick(pie.view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(pie.view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    };
    doubleClick(polar(135, 80));   // food's slice
    // A slice stands for a value cell, and double-clicking it must open no editor.
    QVERIFY(!pie.view.findChild<QLineEdit*>());

    const QRect row = pie.view.visualRect(pie.model.index(2, 0));   // food's legend row
    doubleClick(row.center());
    QLineEdit* editor = pie.view.findChild<QLineEdit*>();
    QVERIFY(editor);
    // The editor holds the name from column 0, so the legend row edits the label, not the value.
    QCOMPARE(editor->text(), QStringLiteral("food"));
    QVERIFY(editor->geometry().intersects(row));
}

// QTEST_MAIN creates the QApplication that the widgets, fonts and palette used by every slot
// depend on.
QTEST_MAIN(TestReportsPieView)
#include "test_reports_pieview.moc"
