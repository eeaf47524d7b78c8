// Paints the program's icons and button pictures into a folder:
//   make_images <folder>
// The pictures are committed under images/; run this again only to change
// them.
//
//   make_images --theme-icons <folder>
// paints the program's icon at each size of the desktop's icon theme, as
// <folder>/hicolor/<n>x<n>/apps/zelto_quelm_budget.png; the build does this
// for the install.

#include <QByteArray>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

// Palette for every picture; kPaper also fills the rim that withRim lays under each one.
const QColor kInk(0x2b, 0x3a, 0x4a);
const QColor kGreen(0x2e, 0x9e, 0x5b);
const QColor kGold(0xe8, 0xb3, 0x2e);
const QColor kRed(0xd6, 0x45, 0x3d);
const QColor kBlue(0x3b, 0x7d, 0xd8);
const QColor kPaper(0xfb, 0xfb, 0xf7);

using Painter = std::function<void(QPainter&)>;

// The light rim every picture gets, in canvas units: on a dark tool bar the
// ink would vanish into the background, while the rim shows the outline at
// 3:1 or more. On a light one it melts into the background.
constexpr qreal kRimWidth = 6;

// The picture with a rim of paper around everything drawn: paper wherever
// a drawn pixel lies within radius, fading out over one pixel beyond, the
// picture over it.
QImage withRim(const QImage& picture, int radius)
{
    QImage rim(picture.size(), QImage::Format_ARGB32_Premultiplied);
    rim.fill(Qt::transparent);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Starts beyond the search square's reach, so a pixel with no drawn neighbour gets
            // cover 0 and stays transparent.
            double nearest = radius + 1;
            // The square reaches radius + 1 because the fade runs one pixel past radius; each
            // pixel costs (2·radius + 3)² lookups.
            for (int dy = -radius - 1; dy <= radius + 1; ++dy) {
                for (int dx = -radius - 1; dx <= radius + 1; ++dx) {
                    // Any pixel with nonzero alpha counts as drawn, however faint.
                    if (picture.rect().contains(x + dx, y + dy) && qAlpha(picture.pixel(x + dx, y + dy)) > 0)
                        nearest = std::min(nearest, std::hypot(double(dx), double(dy)));
                }
            }
            // Full paper within radius, fading linearly to none at radius + 1: with radius 6, a
            // nearest distance of 6.5 gives half-opaque paper. Drawn pixels have distance 0, so
            // paper lies under them too.
            const double cover = std::clamp(radius + 1 - nearest, 0.0, 1.0);
            if (cover > 0) {
                QColor paper = kPaper;
                paper.setAlphaF(cover);
                rim.setPixelColor(x, y, paper);
            }
        }
    }
    // The picture is drawn over the rim in the default source-over mode, so its translucent
    // antialiased edges blend onto paper.
    QPainter p(&rim);
    p.drawImage(0, 0, picture);
    return rim;
}

// Every picture is drawn on a 100 x 100 canvas, inside its rim, and scaled
// to its size.
bool save(const QString& folder, const QString& name, int size, const Painter& paint)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // For size 32: scale 0.32, and inner 0.88 shrinks the canvas to 88 units offset by 6, that is
    // 1.92 px, so drawing spans 1.92 to 30.08 px and leaves room for the rim on every side.
    const qreal scale = size / 100.0;
    const qreal inner = (100 - 2 * kRimWidth) / 100.0;
    p.translate(kRimWidth * scale, kRimWidth * scale);
    p.scale(scale * inner, scale * inner);
    paint(p);
    // The painter is ended before the image is handed to withRim and replaced.
    p.end();
    // The rim is 6 canvas units in pixels, rounded and at least 1: size 32 gives 2 px, size 16
    // gives qRound(0.96) = 1.
    image = withRim(image, qMax(1, qRound(kRimWidth * scale)));
    const QString path = QDir(folder).filePath(name);
    // A failed write is reported with its path and yields false; the callers go on with the other
    // pictures.
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// Round caps and joins; the width is in canvas units, scaled with everything else.
QPen outline(const QColor& colour, qreal width = 5)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void programIcon(QPainter& p)
{
    // A green coin with a gold rim around a Z.
    p.setPen(outline(kInk, 4));
    p.setBrush(kGreen);
    p.drawEllipse(QRectF(6, 6, 88, 88));
    p.setBrush(Qt::NoBrush);
    p.setPen(outline(kGold, 4));
    p.drawEllipse(QRectF(15, 15, 70, 70));
    // A bold Z as a path, so no font is needed.
    QPainterPath z;
    // An open path: top bar, diagonal, bottom bar, ended by the pen's round caps.
    z.moveTo(32, 32);
    z.lineTo(68, 32);
    z.lineTo(36, 66);
    z.lineTo(70, 66);
    p.setPen(outline(kPaper, 9));
    p.drawPath(z);
}

void plusButton(QPainter& p)
{
    // No pen, so the disk has no ink outline; only the rim edges it.
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    p.drawEllipse(QRectF(8, 8, 84, 84));
    // Paper bars 14 units wide and 44 long crossing at the centre.
    p.setPen(outline(kPaper, 14));
    p.drawLine(QPointF(50, 28), QPointF(50, 72));
    p.drawLine(QPointF(28, 50), QPointF(72, 50));
}

void pencilButton(QPainter& p)
{
    // save and restore keep the rotation and stretch to this picture.
    p.save();
    p.translate(50, 50);
    p.rotate(-45);
    // Scaling after rotating stretches the pencil along its own axes: 1.2 along its length, 1.6
    // across.
    p.scale(1.2, 1.6);
    p.setPen(outline(kInk, 4));
    p.setBrush(kGold);
    // In the pencil's own frame the body spans −30 to 18, the end cap −40 to −30, the bare tip 18
    // to 38 and the dark point 31 to 38.
    p.drawRect(QRectF(-30, -10, 48, 20));
    p.setBrush(kRed);
    p.drawRect(QRectF(-40, -10, 10, 20));
    QPolygonF tip({QPointF(18, -10), QPointF(38, 0), QPointF(18, 10)});
    p.setBrush(kPaper);
    p.drawPolygon(tip);
    p.setBrush(kInk);
    p.drawPolygon(QPolygonF({QPointF(31, -4), QPointF(38, 0), QPointF(31, 4)}));
    p.restore();
}

void crossButton(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    p.drawEllipse(QRectF(8, 8, 84, 84));
    p.setPen(outline(kPaper, 14));
    // Diagonals as wide as the plus bars, crossing at the centre.
    p.drawLine(QPointF(33, 33), QPointF(67, 67));
    p.drawLine(QPointF(67, 33), QPointF(33, 67));
}

void budgetPage(QPainter& p)
{
    // A ledger sheet with monthly bars.
    p.setPen(outline(kInk, 4));
    p.setBrush(kPaper);
    p.drawRoundedRect(QRectF(14, 8, 72, 84), 6, 6);
    p.setPen(Qt::NoPen);
    const QColor bars[] = {kBlue, kGreen, kGold, kGreen};
    const qreal heights[] = {22, 38, 28, 50};
    for (int i = 0; i < 4; ++i) {
        p.setBrush(bars[i]);
        // Bars stand on y = 80, 14 units apart and 10 wide: x = 24, 38, 52, 66.
        p.drawRect(QRectF(24 + i * 14, 80 - heights[i], 10, heights[i]));
    }
    p.setPen(outline(kInk, 3));
    // The baseline, drawn after the bars, covers their feet.
    p.drawLine(QPointF(22, 81), QPointF(78, 81));
}

void savingsPage(QPainter& p)
{
    // A stack of coins.
    p.setPen(outline(kInk, 3));
    for (int i = 0; i < 4; ++i) {
        // Drawn from the bottom up, y = 70, 56, 42, 28, so each higher coin covers the one below;
        // each coin is a side rectangle and a top ellipse centred on its upper edge.
        const qreal y = 70 - i * 14;
        p.setBrush(kGold.darker(110));
        p.drawRect(QRectF(20, y, 60, 10));
        p.setBrush(kGold);
        p.drawEllipse(QRectF(20, y - 7, 60, 14));
    }
    p.setBrush(kGold.lighter(120));
    p.drawEllipse(QRectF(20, 8, 60, 14));
}

void inventoryPage(QPainter& p)
{
    // An open box.
    p.setPen(outline(kInk, 4));
    p.setBrush(kGold.darker(115));
    // Top face darkest, left face plain, right face lightest.
    p.drawPolygon(QPolygonF({QPointF(14, 36), QPointF(50, 22), QPointF(86, 36), QPointF(50, 50)}));
    p.setBrush(kGold);
    p.drawPolygon(QPolygonF({QPointF(14, 36), QPointF(50, 50), QPointF(50, 92), QPointF(14, 76)}));
    p.setBrush(kGold.lighter(115));
    p.drawPolygon(QPolygonF({QPointF(86, 36), QPointF(50, 50), QPointF(50, 92), QPointF(86, 76)}));
}

void remindersPage(QPainter& p)
{
    // A clock face with a red alarm dot.
    p.setPen(outline(kInk, 5));
    p.setBrush(kPaper);
    p.drawEllipse(QRectF(12, 14, 76, 76));
    for (int i = 0; i < 12; ++i) {
        // Twelve ticks π/6 apart from 30 to 34 units out around (50, 52); sine for x and minus
        // cosine for y put i = 0 at the top and run clockwise.
        const qreal a = i * M_PI / 6;
        p.drawLine(QPointF(50 + 30 * std::sin(a), 52 - 30 * std::cos(a)),
                   QPointF(50 + 34 * std::sin(a), 52 - 34 * std::cos(a)));
    }
    p.setPen(outline(kInk, 6));
    // The long hand points straight up; the short one runs toward (66, 60).
    p.drawLine(QPointF(50, 52), QPointF(50, 30));
    p.drawLine(QPointF(50, 52), QPointF(66, 60));
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    p.drawEllipse(QRectF(70, 6, 22, 22));
}

// A page 50 wide and 66 tall from (x, y), its top right corner cut 14 units with fold lines, and
// three blue text lines at y + 28, y + 39 and y + 50.
void sheet(QPainter& p, qreal x, qreal y)
{
    p.setPen(outline(kInk, 4));
    p.setBrush(kPaper);
    QPainterPath page;
    page.moveTo(x, y);
    page.lineTo(x + 36, y);
    page.lineTo(x + 50, y + 14);
    page.lineTo(x + 50, y + 66);
    page.lineTo(x, y + 66);
    page.closeSubpath();
    p.drawPath(page);
    p.drawLine(QPointF(x + 36, y), QPointF(x + 36, y + 14));
    p.drawLine(QPointF(x + 36, y + 14), QPointF(x + 50, y + 14));
    p.setPen(outline(kBlue, 3));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(x + 9, y + 28 + i * 11), QPointF(x + 41, y + 28 + i * 11));
}

void newDocument(QPainter& p)
{
    // The sheet spans 16 to 66 across and 14 to 80 down; the badge, drawn after, covers its lower
    // right corner.
    sheet(p, 16, 14);
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    p.drawEllipse(QRectF(54, 54, 40, 40));
    p.setPen(outline(kPaper, 7));
    p.drawLine(QPointF(74, 63), QPointF(74, 85));
    p.drawLine(QPointF(63, 74), QPointF(85, 74));
}

void openDocument(QPainter& p)
{
    p.setPen(outline(kInk, 4));
    p.setBrush(kGold.darker(110));
    // The back of the folder with its tab; the slanted front flap is drawn over it.
    p.drawPolygon(QPolygonF({QPointF(8, 22), QPointF(36, 22), QPointF(44, 30), QPointF(88, 30),
                             QPointF(88, 82), QPointF(8, 82)}));
    p.setBrush(kGold);
    p.drawPolygon(QPolygonF({QPointF(20, 44), QPointF(96, 44), QPointF(86, 82), QPointF(8, 82)}));
}

void saveDocument(QPainter& p)
{
    p.setPen(outline(kInk, 4));
    p.setBrush(kBlue);
    // A body with its top right corner cut; the label at the top carries a dark slot, and a paper
    // panel sits below.
    p.drawPolygon(QPolygonF({QPointF(12, 12), QPointF(76, 12), QPointF(88, 24), QPointF(88, 88),
                             QPointF(12, 88)}));
    p.setBrush(kPaper);
    p.drawRect(QRectF(26, 12, 44, 26));
    p.drawRect(QRectF(24, 54, 52, 34));
    p.setBrush(kInk);
    p.drawRect(QRectF(56, 17, 8, 16));
}

void cutEntry(QPainter& p)
{
    p.setPen(outline(kInk, 6));
    p.drawLine(QPointF(30, 10), QPointF(62, 64));
    p.drawLine(QPointF(70, 10), QPointF(38, 64));
    p.setBrush(kRed);
    p.drawEllipse(QRectF(16, 62, 24, 24));
    p.drawEllipse(QRectF(60, 62, 24, 24));
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    // The pivot dot is drawn last and without a pen, over both blades.
    p.drawEllipse(QRectF(46, 33, 8, 8));
}

void copyEntry(QPainter& p)
{
    sheet(p, 10, 8);
    // The second sheet, drawn later, lies over the first.
    sheet(p, 40, 28);
}

void pasteEntry(QPainter& p)
{
    p.setPen(outline(kInk, 4));
    p.setBrush(kGold.darker(110));
    p.drawRoundedRect(QRectF(14, 14, 58, 76), 6, 6);
    p.setBrush(kInk);
    p.drawRoundedRect(QRectF(30, 6, 26, 14), 4, 4);
    // Board, then clip, then a sheet over the board.
    sheet(p, 42, 28);
}

} // namespace

// Each drawn at its size rather than scaled, so the small ones stay sharp.
bool saveThemeIcons(const QString& folder)
{
    // Stays false once any size fails; with && ok last, every later size is still made.
    bool ok = true;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString sized = QStringLiteral("%1/hicolor/%2x%2/apps").arg(folder).arg(size);
        // mkpath makes the whole hicolor/NxN/apps chain; if it fails, save is skipped for that
        // size.
        ok = QDir().mkpath(sized) && save(sized, QStringLiteral("zelto_quelm_budget.png"), size, programIcon) && ok;
    }
    return ok;
}

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    // Theme mode only with exactly the flag and a folder.
    if (argc == 3 && QByteArray(argv[1]) == "--theme-icons")
        return saveThemeIcons(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    // Otherwise exactly one argument, the folder; wrong usage exits 2, a failed picture exits 1.
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_images <folder>\n       make_images --theme-icons <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    // The result is not checked; a folder that cannot be made shows up as failed saves.
    QDir().mkpath(folder);

    struct Picture {
        const char* name;
        int size;
        Painter paint;
    };
    // The program icon appears twice, at 128 and 64; the rest share one size per group.
    const Picture pictures[] = {
        {"zelto_quelm_icon.png", 128, programIcon},
        {"zelto_quelm_icon_half.png", 64, programIcon},
        {"add.png", 32, plusButton},
        {"edit.png", 32, pencilButton},
        {"delete.png", 32, crossButton},
        {"budget.png", 90, budgetPage},
        {"savings.png", 90, savingsPage},
        {"inventory.png", 90, inventoryPage},
        {"reminders.png", 90, remindersPage},
        {"zelto_new.png", 48, newDocument},
        {"zelto_open.png", 48, openDocument},
        {"zelto_save.png", 48, saveDocument},
        {"zelto_cut.png", 48, cutEntry},
        {"zelto_copy.png", 48, copyEntry},
        {"zelto_paste.png", 48, pasteEntry},
    };
    bool ok = true;
    for (const Picture& picture : pictures)
        ok = save(folder, QString::fromLatin1(picture.name), picture.size, picture.paint) && ok;
    return ok ? 0 : 1;
}
