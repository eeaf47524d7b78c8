/*
 * Draws a model's column 1 as a pie and its column 0 as a legend to the right, as an item view
 * with selection, keyboard movement, rubber-band selection, scrolling and screen-reader support.
 * validItems and totalValue hold the count and sum of the rows that make slices: dataChanged and
 * row removal recount them, and row insertion adds to them. forEachSlice walks the rows in order,
 * handing each slice its start angle and span, and hit testing, slice regions, painting and the
 * accessibility lists all go through it, so they agree on which angle belongs to which row.
 * Geometry is worked out in contents coordinates, a totalSize square for the pie with the legend
 * beside it, then turned into viewport coordinates by subtracting the scroll bar values.
 */
#include "pieview.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRubberBand>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QTransform>

#include <algorithm>
#include <cmath>

#include "local_format.h"
#include "pie_accessible.h"

namespace {

// 180 divided by pi, which turns the radians from std::acos into degrees.
constexpr double degreesPerRadian = 57.29577951308232;

// Only a finite value above zero makes a slice: anything else would carry
// an infinite or undefined angle into the arithmetic.
bool makesSlice(double value)
{
    // Zero, negative, NaN and infinite values draw nothing, and they are left out of every count,
    // angle and legend line.
    return std::isfinite(value) && value > 0.0;
}

} // namespace

PieView::PieView(QWidget* parent)
    : QAbstractItemView(parent)
{
    // Must be in place before a screen reader asks for the view's interface; install() ignores
    // repeated calls.
    PieAccessible::install();
    // Reached by Tab like any field: its slices are read one by one.
    setFocusPolicy(Qt::StrongFocus);
    // No scrolling happens until updateGeometries sets real ranges.
    horizontalScrollBar()->setRange(0, 0);
    verticalScrollBar()->setRange(0, 0);

    // The pie is inset by margin on every side of its totalSize square.
    pieSize = totalSize - 2 * margin;
}

// ---- Model upkeep ----

double PieView::rowValue(int row) const
{
    // A non-number text reads as 0, so its row makes no slice.
    return model()->data(model()->index(row, 1, rootIndex())).toDouble();
}

// Rows skipFirst to skipLast are left out of the sum; row removal passes the rows that are going.
void PieView::recount(int skipFirst, int skipLast)
{
    validItems = 0;
    totalValue = 0.0;
    if (!model())
        return;
    for (int row = 0; row < model()->rowCount(rootIndex()); ++row) {
        if (row >= skipFirst && row <= skipLast)
            continue;
        const double value = rowValue(row);
        if (makesSlice(value)) {
            totalValue += value;
            ++validItems;
        }
    }
}

// For example, two rows of 1e308 sum to infinity, and then nothing is drawn or hit.
bool PieView::hasSlices() const
{
    // Finite slices can still add up beyond the largest double.
    return validItems > 0 && std::isfinite(totalValue) && totalValue > 0.0;
}

// Returning true from visit stops the walk. For values 30, 10 and 20 (total 60) the slices start
// at 0, 180 and 240 degrees and span 180, 60 and 120.
template <typename Visit>
void PieView::forEachSlice(Visit visit) const
{
    if (!hasSlices())
        return;
    double startAngle = 0.0;
    for (int row = 0; row < model()->rowCount(rootIndex()); ++row) {
        const double value = rowValue(row);
        if (!makesSlice(value))
            continue;
        // Angles run counterclockwise from the 3 o'clock direction, which is how drawPie takes
        // them and how indexAt computes them with acos.
        const double angle = 360 * value / totalValue;
        if (visit(row, startAngle, angle))
            return;
        startAngle += angle;
    }
}

// One legend line is one line of the item font.
double PieView::itemHeight() const
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    return QFontMetrics(option.font).height();
}

void PieView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                          const QList<int>& roles)
{
    QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
    // A change can alter any value, and the old values are gone, so the sums are rebuilt rather
    // than adjusted.
    recount();
    viewport()->update();
}

void PieView::rowsInserted(const QModelIndex& parent, int start, int end)
{
    // The new rows are already readable here, and the totals are updated before the base class
    // reacts to them.
    for (int row = start; row <= end; ++row) {
        const double value = rowValue(row);
        if (makesSlice(value)) {
            totalValue += value;
            ++validItems;
        }
    }
    QAbstractItemView::rowsInserted(parent, start, end);
}

void PieView::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end)
{
    // Summed afresh over the rows that stay: taking the going values off
    // the running total can leave a rounding residue, even zero, behind.
    recount(start, end);
    QAbstractItemView::rowsAboutToBeRemoved(parent, start, end);
}

// ---- Geometry ----

int PieView::rows(const QModelIndex& index) const
{
    // For an invalid index the parent is also invalid, so this gives the top-level row count.
    return model()->rowCount(model()->parent(index));
}

QModelIndex PieView::indexAt(const QPoint& point) const
{
    if (!hasSlices())
        return QModelIndex();

    // Converts the viewport point to contents coordinates.
    const int wx = point.x() + horizontalScrollBar()->value();
    const int wy = point.y() + verticalScrollBar()->value();

    if (wx < totalSize) {
        // The pie, with y growing upwards from its centre.
        const double cx = wx - totalSize / 2;
        // totalSize / 2 is integer division, so the centre sits at the integer half.
        const double cy = totalSize / 2 - wy;
        const double d = std::pow(std::pow(cx, 2) + std::pow(cy, 2), 0.5);
        // The exact centre has no angle, because acos would divide by zero, and points beyond the
        // radius miss the pie.
        if (d == 0 || d > pieSize / 2)
            return QModelIndex();

        // acos gives 0 to 180 degrees, covering the upper half; below the centre the angle is
        // mirrored. A point straight below (cx 0, cy -10) gives 90, which becomes 270.
        double angle = degreesPerRadian * std::acos(cx / d);
        if (cy < 0)
            angle = 360 - angle;

        QModelIndex hit;
        // The spans are half-open, so a point on a boundary belongs to the slice that starts
        // there.
        forEachSlice([&](int row, double startAngle, double sliceAngle) {
            if (angle >= startAngle && angle < startAngle + sliceAngle)
                hit = model()->index(row, 1, rootIndex());
            return hit.isValid();
        });
        return hit;
    } else {
        // The legend, one row per slice; any x to the right of the pie.
        const int listItem = static_cast<int>((wy - margin) / itemHeight());
        int validRow = 0;
        for (int row = 0; row < model()->rowCount(rootIndex()); ++row) {
            if (!makesSlice(rowValue(row)))
                continue;
            if (listItem == validRow)
                return model()->index(row, 0, rootIndex());
            ++validRow;
        }
    }
    return QModelIndex();
}

QRect PieView::itemRect(const QModelIndex& index) const
{
    if (!index.isValid() || !hasSlices())
        return QRect();

    const QModelIndex valueIndex =
        index.column() == 1 ? index : model()->index(index.row(), 1, rootIndex());
    // A row that draws no slice has no rect, so it is neither painted nor hit.
    if (!makesSlice(model()->data(valueIndex).toDouble()))
        return QRect();

    int listItem = 0;
    // The legend line is the number of slice rows above this row.
    for (int row = index.row() - 1; row >= 0; --row) {
        if (makesSlice(rowValue(row)))
            ++listItem;
    }

    switch (index.column()) {
    case 0: {
        const double height = itemHeight();
        // Column 0 rects are in contents coordinates, starting at x = totalSize beside the pie.
        return QRect(totalSize, static_cast<int>(margin + listItem * height), totalSize - margin,
                     static_cast<int>(height));
    }
    case 1:
        // Column 1 stands for the whole viewport, so repainting a slice repaints the view.
        return viewport()->rect();
    default:
        return QRect();
    }
}

QRegion PieView::itemRegion(const QModelIndex& index) const
{
    if (!index.isValid())
        return QRegion();
    if (index.column() != 1)
        return QRegion(itemRect(index));
    if (!makesSlice(model()->data(index).toDouble()))
        return QRegion();

    QRegion region;
    // The region is the slice's outline from the centre out to its arc, in contents coordinates;
    // arcTo takes its angles in degrees.
    forEachSlice([&](int row, double startAngle, double angle) {
        if (model()->index(row, 1, rootIndex()) != index)
            return false;
        QPainterPath slicePath;
        slicePath.moveTo(totalSize / 2, totalSize / 2);
        slicePath.arcTo(margin, margin, pieSize, pieSize, startAngle, angle);
        slicePath.closeSubpath();
        region = QRegion(slicePath.toFillPolygon(QTransform()).toPolygon(), Qt::OddEvenFill);
        return true;
    });
    return region;
}

QRect PieView::visualRect(const QModelIndex& index) const
{
    const QRect rect = itemRect(index);
    // An invalid rect is returned untranslated, so callers can still test it.
    if (!rect.isValid())
        return rect;
    return rect.translated(-horizontalOffset(), -verticalOffset());
}

QRegion PieView::visualRegionForSelection(const QItemSelection& selection) const
{
    QRegion region;
    // Each cell adds its visual rect, and any column 1 cell adds the whole viewport.
    for (const QItemSelectionRange& range : selection) {
        for (int row = range.top(); row <= range.bottom(); ++row) {
            for (int column = range.left(); column <= range.right(); ++column)
                region += visualRect(model()->index(row, column, rootIndex()));
        }
    }
    return region;
}

bool PieView::isIndexHidden(const QModelIndex&) const
{
    return false;
}

bool PieView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // Only the labels are edited here; values in the table beside.
    if (index.column() == 0)
        return QAbstractItemView::edit(index, trigger, event);
    return false;
}

// ---- Selection and the mouse ----

void PieView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command)
{
    // The rect arrives in viewport coordinates, but itemRegion works in contents coordinates.
    const QRect contentsRect = rect.translated(horizontalOffset(), verticalOffset()).normalized();

    const int rowCount = model()->rowCount(rootIndex());
    const int columnCount = model()->columnCount(rootIndex());
    int firstRow = rowCount;
    int lastRow = -1;
    int firstColumn = columnCount;
    int lastColumn = -1;
    // Every cell of every row is tested; cells of non-slice rows give empty regions.
    for (int row = 0; row < rowCount; ++row) {
        for (int column = 0; column < columnCount; ++column) {
            const QModelIndex index = model()->index(row, column, rootIndex());
            if (itemRegion(index).intersected(contentsRect).isEmpty())
                continue;
            firstRow = std::min(firstRow, row);
            lastRow = std::max(lastRow, row);
            firstColumn = std::min(firstColumn, column);
            lastColumn = std::max(lastColumn, column);
        }
    }

    // For example, a band touching row 1's slice and row 4's legend line selects rows 1 to 4 in
    // both columns.
    if (lastRow >= 0) {
        // One block spanning every hit, cells between the hits included.
        const QItemSelection selection(model()->index(firstRow, firstColumn, rootIndex()),
                                       model()->index(lastRow, lastColumn, rootIndex()));
        selectionModel()->select(selection, command);
    } else {
        // An empty hit still passes the command on, so a Clear flag in it still clears the old
        // selection.
        const QModelIndex noIndex;
        const QItemSelection selection(noIndex, noIndex);
        selectionModel()->select(selection, command);
    }
    update();
}

void PieView::mousePressEvent(QMouseEvent* event)
{
    // The base handler runs first, so clicking a slice or a label selects it before the band
    // starts.
    QAbstractItemView::mousePressEvent(event);
    origin = event->position().toPoint();
    // The band is created once and reused on later presses.
    if (!rubberBand)
        rubberBand = new QRubberBand(QRubberBand::Rectangle, this);
    rubberBand->setGeometry(QRect(origin, QSize()));
    rubberBand->show();
}

void PieView::mouseMoveEvent(QMouseEvent* event)
{
    if (rubberBand)
        rubberBand->setGeometry(QRect(origin, event->position().toPoint()).normalized());
    QAbstractItemView::mouseMoveEvent(event);
}

void PieView::mouseReleaseEvent(QMouseEvent* event)
{
    QAbstractItemView::mouseReleaseEvent(event);
    if (rubberBand)
        rubberBand->hide();
    viewport()->update();
}

QModelIndex PieView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers)
{
    QModelIndex current = currentIndex();

    switch (cursorAction) {
    case MoveLeft:
    case MoveUp:
        // Left and Up step to the previous row and stop at row 0, while Right and Down step on and
        // stop at the last row. The column is kept, and every row counts, slice or not.
        if (current.row() > 0)
            current = model()->index(current.row() - 1, current.column(), rootIndex());
        else
            current = model()->index(0, current.column(), rootIndex());
        break;
    case MoveRight:
    case MoveDown:
        if (current.row() < rows(current) - 1)
            current = model()->index(current.row() + 1, current.column(), rootIndex());
        else
            current = model()->index(rows(current) - 1, current.column(), rootIndex());
        break;
    default:
        break;
    }

    viewport()->update();
    return current;
}

// ---- Focus and screen readers ----

QList<int> PieView::sliceRows() const
{
    // Rows come in drawing order, and a slice's position in this list is its child index for
    // screen readers.
    QList<int> slices;
    if (!model() || !hasSlices())
        return slices;
    forEachSlice([&](int row, double, double) {
        slices << row;
        return false;
    });
    return slices;
}

QString PieView::sliceText(int row) const
{
    const double value = rowValue(row);
    if (!makesSlice(value) || !hasSlices())
        return QString();
    const QString name = model()->data(model()->index(row, 0, rootIndex())).toString();
    // The figures as the table beside the pie shows them: in the desktop's format.
    const QString amount = LocalFormat::shownAmount(
        model()->data(model()->index(row, 1, rootIndex())).toString().trimmed(), LocalFormat::Grouping::Grouped);
    // The share has one decimal: 300 of a 1200 total gives 25.0.
    const double share = 100.0 * value / totalValue;
    return tr("%1: %2, %3 % of the total")
        .arg(name, amount, LocalFormat::shownFigure(QString::number(share, 'f', 1), LocalFormat::Grouping::Grouped));
}

QRect PieView::sliceRect(int row) const
{
    // The slice's bounding box, moved into viewport coordinates.
    return itemRegion(model()->index(row, 1, rootIndex()))
        .boundingRect()
        .translated(-horizontalOffset(), -verticalOffset());
}

int PieView::currentSliceRow() const
{
    const QModelIndex current = currentIndex();
    // Gives -1 when nothing is current or when the current row draws no slice.
    return current.isValid() && sliceRows().contains(current.row()) ? current.row() : -1;
}

bool PieView::isSliceSelected(int row) const
{
    // Selection is checked on the value cell in column 1.
    return selectionModel() && selectionModel()->isSelected(model()->index(row, 1, rootIndex()));
}

void PieView::focusInEvent(QFocusEvent* event)
{
    // The keyboard arrives on the current row, else on the first slice.
    const QList<int> slices = sliceRows();
    // NoUpdate makes the first slice current without selecting it; this runs before the base
    // handler and the screen-reader notice.
    if (!slices.isEmpty() && !currentIndex().isValid() && selectionModel())
        selectionModel()->setCurrentIndex(model()->index(slices.first(), 1, rootIndex()),
                                          QItemSelectionModel::NoUpdate);
    QAbstractItemView::focusInEvent(event);
    tellCurrentSlice();
}

void PieView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // Repaints because the current slice is drawn in its own pattern, then tells the screen
    // reader.
    QAbstractItemView::currentChanged(current, previous);
    viewport()->update();
    tellCurrentSlice();
}

void PieView::tellCurrentSlice()
{
    // There is nothing to tell without focus or without an active screen reader.
    if (!hasFocus() || !QAccessible::isActive())
        return;
    // The child index is the position among slices, matching PieAccessible::child.
    const qsizetype child = sliceRows().indexOf(currentSliceRow());
    if (child < 0)
        return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(static_cast<int>(child));
    QAccessible::updateAccessibility(&focus);
}

// ---- Painting ----

void PieView::paintEvent(QPaintEvent* event)
{
    QItemSelectionModel* selections = selectionModel();
    QStyleOptionViewItem option;
    initViewItemOption(&option);

    const QBrush background = option.palette.base();
    const QPen foreground(option.palette.color(QPalette::WindowText));

    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    // The background is filled before the no-slice check, so an empty pie still clears what was
    // drawn before.
    painter.fillRect(event->rect(), background);
    painter.setPen(foreground);

    if (!hasSlices())
        return;

    painter.save();
    // The translation puts the pie square's corner at (margin, margin), less the scroll.
    painter.translate(margin - horizontalOffset(), margin - verticalOffset());
    painter.drawEllipse(0, 0, pieSize, pieSize);

    forEachSlice([&](int row, double startAngle, double angle) {
        const QModelIndex index = model()->index(row, 1, rootIndex());
        const QModelIndex colorIndex = model()->index(row, 0, rootIndex());
        // The colour is column 0's DecorationRole read as text; text that QColor cannot parse
        // gives an invalid colour.
        const QColor color(QColor::fromString(model()->data(colorIndex, Qt::DecorationRole).toString()));

        // The current slice is checked first and gets Dense4Pattern, selected slices get
        // Dense3Pattern, and the rest are solid.
        if (currentIndex() == index)
            painter.setBrush(QBrush(color, Qt::Dense4Pattern));
        else if (selections && selections->isSelected(index))
            painter.setBrush(QBrush(color, Qt::Dense3Pattern));
        else
            painter.setBrush(QBrush(color));

        // drawPie takes sixteenths of a degree, so a start of 180 degrees becomes 2880.
        painter.drawPie(0, 0, pieSize, pieSize, static_cast<int>(startAngle * 16),
                        static_cast<int>(angle * 16));
        return false;
    });
    painter.restore();

    // After restore() the painter is untranslated, because visualRect already subtracts the
    // scroll.
    for (int row = 0; row < model()->rowCount(rootIndex()); ++row) {
        if (!makesSlice(rowValue(row)))
            continue;
        const QModelIndex labelIndex = model()->index(row, 0, rootIndex());

        QStyleOptionViewItem labelOption;
        initViewItemOption(&labelOption);
        labelOption.rect = visualRect(labelIndex);
        if (selections && selections->isSelected(labelIndex))
            labelOption.state |= QStyle::State_Selected;
        if (currentIndex() == labelIndex)
            labelOption.state |= QStyle::State_HasFocus;
        itemDelegate()->paint(&painter, labelOption, labelIndex);
    }
}

// ---- Scrolling ----

int PieView::horizontalOffset() const
{
    // The offsets are the scroll bar values, in pixels.
    return horizontalScrollBar()->value();
}

int PieView::verticalOffset() const
{
    return verticalScrollBar()->value();
}

void PieView::scrollContentsBy(int dx, int dy)
{
    viewport()->scroll(dx, dy);
}

void PieView::updateGeometries()
{
    // The contents are 2 * totalSize wide (pie plus legend) and totalSize tall; a viewport 100
    // pixels narrower than 2 * totalSize gives a range of 0 to 100.
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setRange(0, std::max(0, 2 * totalSize - viewport()->width()));
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setRange(0, std::max(0, totalSize - viewport()->height()));
}

void PieView::resizeEvent(QResizeEvent*)
{
    // The ranges depend on the viewport size, so they are redone on every resize.
    updateGeometries();
}

void PieView::scrollTo(const QModelIndex& index, ScrollHint)
{
    const QRect area = viewport()->rect();
    const QRect rect = visualRect(index);

    // If the rect starts left of the view, scroll left by the gap.
    if (rect.left() < area.left()) {
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + rect.left() - area.left());
    } else if (rect.right() > area.right()) {
        // If the rect ends past the right edge, scroll by the smaller of the overflow and the left
        // gap, so the left edge stays visible when the rect is wider than the view.
        horizontalScrollBar()->setValue(horizontalScrollBar()->value()
                                        + std::min(rect.left() - area.left(), rect.right() - area.right()));
    }

    if (rect.top() < area.top()) {
        verticalScrollBar()->setValue(verticalScrollBar()->value() + rect.top() - area.top());
    } else if (rect.bottom() > area.bottom()) {
        // The same rule holds vertically: scroll by the smaller of the overflow and the top gap,
        // so the top edge stays visible.
        verticalScrollBar()->setValue(verticalScrollBar()->value()
                                      + std::min(rect.top() - area.top(), rect.bottom() - area.bottom()));
    }

    update();
}
