/*
 * Gives screen readers a tree for PieView: the installed factory answers for each PieView widget
 * with a PieAccessible, whose children are slice interfaces made on first request. Children are
 * numbered by their position among the drawn slices, but each slice interface is tied to a model
 * row. Each one is registered with QAccessible and cached by row, so repeated requests return the
 * same object, and the cache is released when the PieAccessible goes. Every slice question is
 * answered from the view, so a slice whose row stops drawing reports itself invalid.
 */
#include "pie_accessible.h"

#include <QPointer>

#include "pieview.h"

namespace {

// One slice: its row of the model, read afresh on every question, so it
// always says what the pie shows now.
class SliceAccessible : public QAccessibleInterface
{
public:
    SliceAccessible(PieView* view, int row) : itsView(view), itsRow(row) {}

    // Valid only while the view exists (the QPointer turns null when the view is destroyed) and
    // its row still draws a slice; the other answers check this first.
    bool isValid() const override { return itsView && itsView->sliceRows().contains(itsRow); }
    // A slice has no QObject of its own.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return itsView ? itsView->window()->windowHandle() : nullptr; }

    // The view's own interface, which the factory below supplies as a PieAccessible.
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(itsView.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        // Name and Description both give the sentence from sliceText; any other text is empty.
        if (!isValid() || (t != QAccessible::Name && t != QAccessible::Description))
            return QString();
        return itsView->sliceText(itsRow);
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        // sliceRect is in viewport coordinates but accessibility wants screen coordinates, so the
        // corner is mapped to global and the size kept.
        const QRect local = itsView->sliceRect(itsRow);
        return QRect(itsView->viewport()->mapToGlobal(local.topLeft()), local.size());
    }

    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.focusable = true;
        state.selectable = true;
        // Focused only when the view holds keyboard focus and its current row is this slice's row.
        state.focused = itsView->hasFocus() && itsView->currentSliceRow() == itsRow;
        state.selected = itsView->isSliceSelected(itsRow);
        return state;
    }

    int row() const { return itsRow; }

private:
    QPointer<PieView> itsView;
    const int itsRow;
};

QAccessibleInterface* pieFactory(const QString& className, QObject* object)
{
    // Any other class gets nullptr, which leaves it to Qt's other factories.
    if (className == QLatin1String("PieView") && object && object->isWidgetType())
        return new PieAccessible(static_cast<PieView*>(object));
    return nullptr;
}

} // namespace

PieAccessible::PieAccessible(PieView* view)
    : QAccessibleWidget(view, QAccessible::Chart)
{
}

PieAccessible::~PieAccessible()
{
    // Deletes every interface that child() registered.
    for (QAccessible::Id id : std::as_const(sliceIds))
        QAccessible::deleteAccessibleInterface(id);
}

PieView* PieAccessible::view() const
{
    return static_cast<PieView*>(widget());
}

int PieAccessible::childCount() const
{
    return static_cast<int>(view()->sliceRows().size());
}

QAccessibleInterface* PieAccessible::child(int index) const
{
    // The index counts slices, not model rows: with rows 0 and 2 drawing and row 1 holding zero,
    // child(1) is row 2.
    const QList<int> rows = view()->sliceRows();
    if (index < 0 || index >= rows.size())
        return nullptr;
    const int row = rows[index];
    // Returning the cached interface keeps one id per row.
    if (const auto found = sliceIds.constFind(row); found != sliceIds.cend())
        return QAccessible::accessibleInterface(*found);
    auto* slice = new SliceAccessible(view(), row);
    sliceIds.insert(row, QAccessible::registerAccessibleInterface(slice));
    return slice;
}

int PieAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    const auto* slice = dynamic_cast<const SliceAccessible*>(child);
    // Gives -1 for an interface that is not a slice, or for a slice whose row no longer draws.
    return slice ? static_cast<int>(view()->sliceRows().indexOf(slice->row())) : -1;
}

QAccessibleInterface* PieAccessible::focusChild() const
{
    if (!view()->hasFocus())
        return nullptr;
    // When no slice is current, indexOf gives -1, and child() returns nullptr for it.
    return child(static_cast<int>(view()->sliceRows().indexOf(view()->currentSliceRow())));
}

QAccessibleInterface* PieAccessible::childAt(int x, int y) const
{
    // indexAt can hit a legend line (column 0) as well as the pie; either way its row leads to the
    // slice.
    const QModelIndex at = view()->indexAt(view()->viewport()->mapFromGlobal(QPoint(x, y)));
    if (!at.isValid())
        return nullptr;
    return child(static_cast<int>(view()->sliceRows().indexOf(at.row())));
}

void PieAccessible::install()
{
    // The static flag keeps a single factory however many PieViews are built.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(pieFactory);
}
