#include "row_label_header.h"

#include <QStyle>
#include <QTableView>

RowLabelHeader::RowLabelHeader(QWidget* parent)
    : QHeaderView(Qt::Vertical, parent)
{
}

RowLabelHeader* RowLabelHeader::install(QTableView* table)
{
    const QHeaderView* former = table->verticalHeader();
    auto* header = new RowLabelHeader(table);
    header->setSectionsClickable(former->sectionsClickable());
    header->setHighlightSections(former->highlightSections());
    table->setVerticalHeader(header);
    return header;
}

QSize RowLabelHeader::sectionSizeFromContents(int logicalIndex) const
{
    const QAbstractItemModel* labels = model();
    if (!labels)
        return QHeaderView::sectionSizeFromContents(logicalIndex);
    const Qt::Orientation side = orientation();
    for (const int role : {Qt::SizeHintRole, Qt::FontRole, Qt::DecorationRole}) {
        if (labels->headerData(logicalIndex, side, role).isValid())
            return QHeaderView::sectionSizeFromContents(logicalIndex);
    }

    // What the toolkit's measure reads besides the text. Compared rather
    // than watched: the width may be asked for while a new font or style
    // is still on its way to the header's events. A table whose row count
    // swings widely keeps no more than a few thousand sizes.
    if (measuredStyle != style() || measuredFont != font() || measuredSortIndicator != isSortIndicatorShown()
        || measured.size() > 4096) {
        measured.clear();
        measuredStyle = style();
        measuredFont = font();
        measuredSortIndicator = isSortIndicatorShown();
    }
    const QString text = labels->headerData(logicalIndex, side, Qt::DisplayRole).toString();
    const auto found = measured.constFind(text);
    if (found != measured.constEnd())
        return *found;
    const QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    measured.insert(text, size);
    return size;
}
