#ifndef PIEVIEW_H
#define PIEVIEW_H

#include <QAbstractItemView>
#include <QPoint>

class QRubberBand;

// Draws a two-column model as a pie with a legend: a row's value is the
// number in column 1, its colour column 0's decoration and its label column
// 0's text. Only rows with a finite value above zero make a slice and a
// legend row.
class PieView : public QAbstractItemView
{
    Q_OBJECT

public:
    explicit PieView(QWidget* parent = nullptr);

    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& point) const override;

    // For a screen reader: the rows that draw a slice, in order; what a
    // slice says (its name, amount and share of the whole); where it is in
    // the viewport; the slice the keyboard is on (-1 for none).
    QList<int> sliceRows() const;
    QString sliceText(int row) const;
    QRect sliceRect(int row) const;
    int currentSliceRow() const;
    bool isSliceSelected(int row) const;

protected slots:
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = QList<int>()) override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;

    int horizontalOffset() const override;
    int verticalOffset() const override;

    bool isIndexHidden(const QModelIndex& index) const override;

    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;

    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

    QRegion visualRegionForSelection(const QItemSelection& selection) const override;

protected slots:
    void updateGeometries() override;

private:
    QRect itemRect(const QModelIndex& index) const;
    QRegion itemRegion(const QModelIndex& index) const;
    int rows(const QModelIndex& index = QModelIndex()) const;

    // The number in column 1 of a row; 0 when it is none.
    double rowValue(int row) const;
    // Sums the rows that make slices, leaving out rows first to last.
    void recount(int skipFirst = -1, int skipLast = -2);
    // Slices exist and their angles can be worked out.
    bool hasSlices() const;
    // Walks the slices in row order, counter-clockwise from 0 degrees:
    // visit(row, startAngle, angle) returns true to stop there.
    template <typename Visit>
    void forEachSlice(Visit visit) const;
    double itemHeight() const;
    // Tells a screen reader which slice the keyboard is on.
    void tellCurrentSlice();

    int margin = 8;
    int totalSize = 300;
    int pieSize = 0;
    int validItems = 0;
    double totalValue = 0.0;
    QPoint origin;
    QRubberBand* rubberBand = nullptr;
};

#endif
