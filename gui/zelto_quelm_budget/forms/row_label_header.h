#ifndef ROW_LABEL_HEADER_H
#define ROW_LABEL_HEADER_H

#include <QFont>
#include <QHash>
#include <QHeaderView>
#include <QPointer>

class QTableView;

// The row labels of a table, as the toolkit's own header shows them.
//
// The toolkit measures up to two hundred labels each time a row comes or
// goes, to find the header's width: in a long table most of the cost of
// adding one row. Row numbers repeat from one measure to the next, so each
// plain label is measured once and its size kept while the font, style and
// sort indicator stay; a label with a font, icon or size of its own is
// measured every time, as before.
class RowLabelHeader : public QHeaderView
{
    Q_OBJECT

public:
    explicit RowLabelHeader(QWidget* parent = nullptr);

    // Puts a header of this kind in place of the table's vertical header,
    // clickable and highlighting as the one it replaces.
    static RowLabelHeader* install(QTableView* table);

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override;

private:
    mutable QHash<QString, QSize> measured;
    mutable QFont measuredFont;
    mutable QPointer<QStyle> measuredStyle;
    mutable bool measuredSortIndicator = false;
};

#endif // ROW_LABEL_HEADER_H
