#include "test_kinds_probe.h"

#include <QAccessible>
#include <QAbstractButton>
#include <QStyle>
#include <QTableView>
#include <QToolButton>

#include "colour_contrast.h"

// What is seen stays readable on a light and on a dark palette: the picked
// row, the weekend days, the wrong field's frame, the tool bar's pictures,
// and the focus on every control that takes it.

namespace {

QPalette darkPalette()
{
    QPalette p;
    const QColor window(0x35, 0x35, 0x35), base(0x2a, 0x2a, 0x2a), text(0xee, 0xee, 0xee);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, QColor(0x42, 0x42, 0x42));
    p.setColor(QPalette::ToolTipBase, window);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::red);
    p.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Light, QColor(0x50, 0x50, 0x50));
    p.setColor(QPalette::Midlight, QColor(0x45, 0x45, 0x45));
    p.setColor(QPalette::Mid, QColor(0x25, 0x25, 0x25));
    p.setColor(QPalette::Dark, QColor(0x1e, 0x1e, 0x1e));
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
    return p;
}

// Sets the palette the desktop gives for one test; the style's own after.
void usePalette(const QString& which)
{
    QApplication::setPalette(which == "dark" ? darkPalette() : QApplication::style()->standardPalette());
}

void paletteRows()
{
    QTest::addColumn<QString>("palette");
    QTest::newRow("light") << "light";
    QTest::newRow("dark") << "dark";
}

QImage grabbed(QWidget* widget)
{
    QCoreApplication::processEvents();
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The colour most pixels of an area have.
QColor commonColour(const QImage& image, const QRect& area)
{
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most)
            best = it.key(), most = it.value();
    return QColor(best);
}

// The strongest contrast of a pixel of an area against a colour: what the
// fully drawn parts of a text reach.
double strongest(const QImage& image, const QRect& area, const QColor& against)
{
    double best = 1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            best = std::max(best, contrastRatio(QColor(image.pixel(x, y)), against));
    return best;
}

// Whether a ring of changed pixels, at 3:1 or more against base, runs along
// all four edges of a widget (within its outer four pixels) once it has the
// focus.
bool ringShows(const QImage& before, const QImage& after, const QColor& base)
{
    const int w = after.width(), h = after.height();
    auto marked = [&](int x, int y) {
        return before.pixel(x, y) != after.pixel(x, y) && contrastRatio(QColor(after.pixel(x, y)), base) >= 3;
    };
    auto side = [&](bool horizontal, bool far) {
        const int length = horizontal ? w : h;
        int hits = 0;
        for (int i = 4; i < length - 4; ++i) {
            bool hit = false;
            for (int d = 0; d < 4 && !hit; ++d) {
                const int across = far ? (horizontal ? h : w) - 1 - d : d;
                hit = horizontal ? marked(i, across) : marked(across, i);
            }
            hits += hit;
        }
        return hits >= (length - 8) * 9 / 10;
    };
    return side(true, false) && side(true, true) && side(false, false) && side(false, true);
}

} // namespace

class TestPagesColours : public QObject
{
    Q_OBJECT

private slots:
    void init() { fixToday(); }
    void cleanup() { usePalette("light"); }
    void cleanupTestCase() { AppClock::useSystemTime(); }

    void pickedRowReads_data() { paletteRows(); }
    void pickedRowReads();
    void weekendDaysRead_data() { paletteRows(); }
    void weekendDaysRead();
    void wrongFieldFrameShows_data() { paletteRows(); }
    void wrongFieldFrameShows();
    void toolBarPicturesShowTheirOutline();
    void focusShowsWhereTheStyleShowsNone_data();
    void focusShowsWhereTheStyleShowsNone();
    void focusBandStandsOutAsDrawn_data();
    void focusBandStandsOutAsDrawn();
    void saveMoneyShowsWhereTheKeyboardIs_data() { paletteRows(); }
    void saveMoneyShowsWhereTheKeyboardIs();
};

// The picked row's text reads at 4.5:1 on the selection colour, and the
// palette keeps that while the window is not the active one too.
void TestPagesColours::pickedRowReads()
{
    QFETCH(QString, palette);
    usePalette(palette);
    MainWin w;
    MainBudget* m = openActiveBudget(w);
    addIncome(w, IncomeInput{"MMMMMMMM", QDate(2012, 3, 10), 0, "100", "0", ""});
    P::viewBudget(m);
    QTableWidget* table = P::page(m)->incomeTable_2;
    clickTableRow(table, 0);

    const QImage shot = grabbed(table->viewport());
    const QRect cell = table->visualItemRect(table->item(0, 1)).adjusted(1, 1, -2, -2);
    const QColor selection = commonColour(shot, cell);
    QCOMPARE(selection.rgb(), table->palette().color(QPalette::Active, QPalette::Highlight).rgb());
    QVERIFY2(strongest(shot, cell, selection) >= 4.5,
             qPrintable(QString::number(strongest(shot, cell, selection))));

    // The cell the keyboard is on reads as the rest of the row.
    QCOMPARE(table->currentColumn(), 0);
    const QRect current = table->visualItemRect(table->item(0, 0)).adjusted(1, 1, -2, -2);
    QCOMPARE(commonColour(shot, current).rgb(), selection.rgb());
    QVERIFY2(strongest(shot, current, selection) >= 4.5,
             qPrintable(QString::number(strongest(shot, current, selection))));

    // Moved by the keyboard to another column, the current cell's thin
    // capitals as the program draws them.
    QTest::keyClick(table, Qt::Key_Right);
    QTest::keyClick(table, Qt::Key_Right);
    QCOMPARE(table->currentColumn(), 2);
    const QImage moved = grabbed(table->viewport());
    const QRect nature = table->visualItemRect(table->item(0, 2)).adjusted(1, 1, -2, -2);
    QCOMPARE(commonColour(moved, nature).rgb(), selection.rgb());
    QVERIFY2(strongest(moved, nature, selection) >= 4.5,
             qPrintable(QString::number(strongest(moved, nature, selection))));

    // At a small desktop font no stroke of a thin glyph is drawn at full
    // strength ("0" and "SALARY" at 8 pt): every cell still reads at 4.5:1.
    QFont small = table->font();
    small.setPointSize(8);
    table->setFont(small);
    const QImage smallShot = grabbed(table->viewport());
    for (int column = 0; column < table->columnCount(); ++column) {
        const QRect area = table->visualItemRect(table->item(0, column)).adjusted(1, 1, -2, -2);
        QVERIFY2(strongest(smallShot, area, selection) >= 4.5,
                 qPrintable(QStringLiteral("%1: %2:1").arg(table->item(0, column)->text())
                                .arg(strongest(smallShot, area, selection))));
    }

    const QPalette colours = QApplication::palette();
    QVERIFY(contrastRatio(colours.color(QPalette::Inactive, QPalette::Highlight),
                          colours.color(QPalette::Inactive, QPalette::HighlightedText))
            >= 4.5);
}

// Saturday and Sunday numbers keep 4.5:1 on the calendar's day cells.
void TestPagesColours::weekendDaysRead()
{
    QFETCH(QString, palette);
    usePalette(palette);
    MainWin w;
    MainBudget* m = openActiveBudget(w);
    ZeltoCalendarWidget* calendar = P::bd(m)->calendar;
    calendar->setSelectedDate(QDate(2012, 3, 15));
    auto* view = calendar->findChild<QTableView*>();
    QVERIFY(view);

    const QImage shot = grabbed(calendar);
    int weekendCells = 0;
    for (int row = 1; row < view->model()->rowCount(); ++row) {
        for (int column = 0; column < view->model()->columnCount(); ++column) {
            const QModelIndex index = view->model()->index(row, column);
            const int day = view->model()->data(index).toInt();
            // Days 17, 18 and 24, 25 of March 2012 are a weekend apart from
            // the selected day.
            if (day != 17 && day != 18 && day != 24 && day != 25)
                continue;
            const QRect cell(view->viewport()->mapTo(calendar, view->visualRect(index).topLeft()),
                             view->visualRect(index).size());
            const QRect inside = cell.adjusted(1, 1, -2, -2);
            const QColor ground = commonColour(shot, inside);
            QVERIFY2(strongest(shot, inside, ground) >= 4.5,
                     qPrintable(QString("%1: %2").arg(day).arg(strongest(shot, inside, ground))));
            ++weekendCells;
        }
    }
    QCOMPARE(weekendCells, 4);
}

// A field that cannot take its text shows its frame at 3:1 against the field
// and the dialog around it.
void TestPagesColours::wrongFieldFrameShows()
{
    QFETCH(QString, palette);
    usePalette(palette);
    MainWin w;
    MainBudget* m = openActiveBudget(w);
    P::addIncomeClick(w);
    QLineEdit* field = P::iDialog(m)->amountLineEdit;
    type(field, "abc");
    const QImage shot = grabbed(field);
    const QColor frame(shot.pixel(0, shot.height() / 2));
    QVERIFY(frame.red() > frame.green() + 60);   // still red
    const QPalette colours = field->palette();
    QVERIFY(contrastRatio(frame, colours.color(QPalette::Base)) >= 3);
    QVERIFY(contrastRatio(frame, colours.color(QPalette::Window)) >= 3);
}

// On a dark bar every picture of the General Functions bar, Cut's scissors
// among them, is outlined at 3:1: each pixel on a picture's edge has one at
// 3:1 next to it. (Drawn in ink, they show on a light bar as they are.)
void TestPagesColours::toolBarPicturesShowTheirOutline()
{
    usePalette("dark");
    MainWin w;
    MainBudget* m = P::mb(w);
    QToolBar* bar = P::generalToolBar(m);
    // The program's own pictures; Undo and Redo show the desktop's arrows.
    const QStringList own{"New Fiscal Record", "Open", "Save", "Cut", "Copy", "Paste"};
    int checked = 0;
    for (QAction* action : bar->actions()) {
        if (!own.contains(action->text()))
            continue;
        ++checked;
        const QImage shot = grabbed(bar->widgetForAction(action));
        const QColor ground(shot.pixel(1, 1));
        auto picture = [&](int x, int y) {
            return shot.rect().contains(x, y) && contrastRatio(QColor(shot.pixel(x, y)), ground) > 1.15;
        };
        int edge = 0, outlined = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                if (!picture(x, y) || (picture(x - 1, y) && picture(x + 1, y) && picture(x, y - 1)
                                       && picture(x, y + 1)))
                    continue;
                ++edge;
                double best = contrastRatio(QColor(shot.pixel(x, y)), ground);
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (picture(x + dx, y + dy))
                            best = std::max(best, contrastRatio(QColor(shot.pixel(x + dx, y + dy)), ground));
                outlined += best >= 3;
            }
        }
        QVERIFY2(edge > 20, qPrintable(action->text()));
        QVERIFY2(outlined * 100 >= edge * 90,
                 qPrintable(QString("%1: %2 of %3").arg(action->text()).arg(outlined).arg(edge)));
    }
    QCOMPARE(checked, own.size());
}

void TestPagesColours::focusShowsWhereTheStyleShowsNone_data()
{
    QTest::addColumn<QString>("palette");
    QTest::addColumn<QString>("control");
    for (const char* palette : {"light", "dark"})
        for (const char* control : {"empty table", "description box", "Additional Info", "wrong field", "name field",
                                    "date field", "nature list", "OK button"})
            QTest::newRow(qPrintable(QString("%1, %2").arg(palette, control))) << palette << control;
}

// Taking the focus draws a ring at 3:1 along every edge of the control,
// unseen by screen readers; a wrong field keeps its red frame outside the
// ring.
void TestPagesColours::focusShowsWhereTheStyleShowsNone()
{
    QFETCH(QString, palette);
    QFETCH(QString, control);
    usePalette(palette);
    MainWin w;
    MainBudget* m = openActiveBudget(w);
    QWidget* target = nullptr;
    QWidget* elsewhere = nullptr;
    if (control == "empty table") {
        P::viewBudget(m);
        target = P::page(m)->incomeTable_2;
        elsewhere = P::page(m)->saveMoneyButton;
    } else if (control == "description box") {
        P::viewSavings(m);
        target = P::sd(m)->textBrowser;
        elsewhere = P::sd(m)->savingsTable;
    } else {
        P::addIncomeClick(w);
        IncomeDialog* dialog = P::iDialog(m);
        activate(dialog);
        if (control == "wrong field")
            target = dialog->amountLineEdit;
        else if (control == "name field")
            target = dialog->nameLineEdit;
        else if (control == "date field")
            target = dialog->dateEdit;
        else if (control == "nature list")
            target = dialog->natureComboBox;
        else if (control == "OK button")
            target = dialog->okButton;
        else
            target = dialog->additionalInfoTextEdit;
        elsewhere = target == dialog->nameLineEdit ? static_cast<QWidget*>(dialog->amountLineEdit)
                                                   : dialog->nameLineEdit;
        if (control == "wrong field")
            type(dialog->amountLineEdit, "abc");
    }
    activate(target->window());
    elsewhere->setFocus();
    QVERIFY(!target->hasFocus());
    const QImage before = grabbed(target);
    const int accessibleParts = QAccessible::queryAccessibleInterface(target)->childCount();
    target->setFocus();
    QVERIFY(target->hasFocus());
    const QImage after = grabbed(target);
    // Against what is around the ring: the field's base, or a button's face
    // and the window.
    const QPalette colours = target->palette();
    if (qobject_cast<QAbstractButton*>(target)) {
        QVERIFY(ringShows(before, after, colours.color(QPalette::Button)));
        QVERIFY(ringShows(before, after, colours.color(QPalette::Window)));
    } else {
        QVERIFY(ringShows(before, after, colours.color(QPalette::Base)));
    }
    // A screen reader finds nothing new in the control.
    QCOMPARE(QAccessible::queryAccessibleInterface(target)->childCount(), accessibleParts);
    if (control == "wrong field")
        QCOMPARE(after.pixel(0, after.height() / 2), before.pixel(0, before.height() / 2));
}

void TestPagesColours::focusBandStandsOutAsDrawn_data()
{
    QTest::addColumn<QString>("palette");
    QTest::addColumn<QString>("control");
    for (const char* palette : {"light", "dark"})
        for (const char* control : {"OK button", "table"})
            QTest::newRow(qPrintable(QString("%1, %2").arg(palette, control))) << palette << control;
}

// The focus band, measured on the window as drawn: 3:1 or more against the
// page around the control and against what it is drawn next to inside (a
// button's face, a table's header and cells), on every side.
void TestPagesColours::focusBandStandsOutAsDrawn()
{
    QFETCH(QString, palette);
    QFETCH(QString, control);
    usePalette(palette);
    MainWin w;
    MainBudget* m = openActiveBudget(w);
    QWidget* target = nullptr;
    QWidget* elsewhere = nullptr;
    if (control == "table") {
        P::viewBudget(m);
        target = P::page(m)->incomeTable_2;
        elsewhere = P::page(m)->saveMoneyButton;
    } else {
        P::addIncomeClick(w);
        IncomeDialog* dialog = P::iDialog(m);
        target = dialog->okButton;
        elsewhere = dialog->nameLineEdit;
    }
    QWidget* window = target->window();
    activate(window);
    elsewhere->setFocus();
    const QImage before = grabbed(window);
    target->setFocus();
    QVERIFY(target->hasFocus());
    const QImage after = grabbed(window);
    const QRect area(target->mapTo(window, QPoint(0, 0)), target->size());

    // The band: what changed within the control's outer four pixels, in the
    // colour most of it has.
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const bool edge = x < area.left() + 4 || x > area.right() - 4 || y < area.top() + 4 || y > area.bottom() - 4;
            if (edge && before.pixel(x, y) != after.pixel(x, y))
                ++counts[after.pixel(x, y)];
        }
    QVERIFY(!counts.isEmpty());
    QRgb band = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(band))
            band = it.key();

    // Its inner edge, the first pixels inward that it left as they were;
    // the page, just outside the control. Corners aside, and each side
    // against the surfaces it runs along (a colour of a tenth of the side or
    // more), not the ends of the lines that meet it.
    double inside = 21, outside = 21;
    auto along = [&](int across, bool horizontal, int inward) {
        const QRect seen = target->visibleRegion().boundingRect().translated(area.topLeft());
        const int from = horizontal ? seen.left() + 6 : seen.top() + 6;
        const int to = horizontal ? seen.right() - 6 : seen.bottom() - 6;
        QHash<QRgb, int> inner, outer;
        for (int i = from; i <= to; ++i) {
            int d = 0;
            auto at = [&](int depth) {
                return horizontal ? QPoint(i, across + inward * depth) : QPoint(across + inward * depth, i);
            };
            while (d < 6 && after.pixel(at(d)) != band)
                ++d;
            while (d < 8 && after.pixel(at(d)) == band)
                ++d;
            if (d < 8)
                ++inner[after.pixel(at(d))];
            if (after.rect().contains(at(-2)))
                ++outer[after.pixel(at(-2))];
        }
        const int length = to - from + 1;
        for (auto it = inner.cbegin(); it != inner.cend(); ++it)
            if (it.value() * 10 >= length)
                inside = std::min(inside, contrastRatio(QColor(it.key()), QColor(band)));
        for (auto it = outer.cbegin(); it != outer.cend(); ++it)
            if (it.value() * 10 >= length)
                outside = std::min(outside, contrastRatio(QColor(it.key()), QColor(band)));
    };
    // The sides the window shows: a page's table may run on out of sight.
    const QRect shown = target->visibleRegion().boundingRect().translated(area.topLeft());
    int sides = 0;
    for (const auto& [visible, across, horizontal, inward] :
         {std::tuple{shown.top() == area.top(), area.top(), true, 1},
          std::tuple{shown.bottom() == area.bottom(), area.bottom(), true, -1},
          std::tuple{shown.left() == area.left(), area.left(), false, 1},
          std::tuple{shown.right() == area.right(), area.right(), false, -1}}) {
        if (visible) {
            along(across, horizontal, inward);
            ++sides;
        }
    }
    QVERIFY(sides >= 3);
    QVERIFY2(inside >= 3, qPrintable(QString("%1 inside, band %2").arg(inside).arg(QColor(band).name())));
    QVERIFY2(outside >= 3, qPrintable(QString("%1 against the page, band %2").arg(outside).arg(QColor(band).name())));
}

// Save Money opens with the keyboard on its account list, and shows it
// there at once, without a Tab first.
void TestPagesColours::saveMoneyShowsWhereTheKeyboardIs()
{
    QFETCH(QString, palette);
    usePalette(palette);
    MainWin w;
    MainBudget* m = openActiveBudget(w);
    addSavings(w, savings("bank", "100"));
    P::viewBudget(m);
    activate(m);
    click(P::page(m)->saveMoneyButton);
    SaveMoneyDialog* dialog = P::smDialog(m);
    QVERIFY(dialog && dialog->isVisible());
    activate(dialog);
    QComboBox* accounts = dialog->selectSavingsComboBox;
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(accounts));
    const QImage focused = grabbed(accounts);
    dialog->amountLineEdit->setFocus(Qt::TabFocusReason);
    const QImage unfocused = grabbed(accounts);
    QVERIFY(ringShows(unfocused, focused, accounts->palette().color(QPalette::Base)));
}

QTEST_MAIN(TestPagesColours)
#include "test_pages_colours.moc"
