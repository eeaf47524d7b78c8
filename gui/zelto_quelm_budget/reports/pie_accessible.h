#ifndef PIE_ACCESSIBLE_H
#define PIE_ACCESSIBLE_H

#include <QAccessibleWidget>
#include <QHash>

class PieView;

// What a screen reader learns of the pie: a chart whose children are its
// slices, each saying its name, amount and share of the whole; the slice
// the keyboard is on is the focused child.
class PieAccessible : public QAccessibleWidget
{
public:
    explicit PieAccessible(PieView* view);
    ~PieAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* focusChild() const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    PieView* view() const;

    // Makes the pie's interface for a PieView; installed once.
    static void install();

private:
    // Each slice's interface, by its model row, kept while the view lives.
    mutable QHash<int, QAccessible::Id> sliceIds;
};

#endif
