#include "page_layout.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QScrollBar>
#include <QIcon>
#include <QTableWidget>

#include <algorithm>
#include <numeric>
#include <vector>

#include "app_paths.h"

namespace PageLayout {

void setColumnWidths(QTableWidget* table, std::initializer_list<int> widths)
{
    int column = 0;
    for (int width : widths)
        table->setColumnWidth(column++, width);
}

int widestShownCell(QTableView* table, int column)
{
    // The rows in view, or those that would be: a month of thousands of
    // entries is not measured whole on every change. The toolkit measures
    // that many rows from the first one in view.
    const QHeaderView* rows = table->verticalHeader();
    const int top = std::max(0, rows->visualIndexAt(0));
    int bottom = rows->visualIndexAt(table->viewport()->height());
    if (bottom < 0)
        bottom = rows->count() - 1;
    table->horizontalHeader()->setResizeContentsPrecision(std::max(1, bottom - top + 1));
    const QAbstractItemView* view = table;   // the view's measure, through the public door
    return view->sizeHintForColumn(column);
}

int widthInView(const QTableView* table)
{
    int shown = table->maximumViewportSize().width();
    if (table->verticalScrollBar()->isVisible())
        shown -= table->verticalScrollBar()->width();
    return shown;
}

namespace {

void spreadBy(QTableWidget* table, int dx, const std::vector<int>& baseWidths)
{
    // Signed, so a narrowing dock truncates toward zero like a growing one.
    // No column gets narrower than its heading or its cells in view, in the
    // font shown.
    const int step = dx / static_cast<int>(baseWidths.size());
    const QHeaderView* header = table->horizontalHeader();
    std::vector<int> widths;
    std::vector<int> least;
    int room = 0;
    int column = 0;
    for (int base : baseWidths) {
        least.push_back(std::max(header->sectionSizeHint(column), widestShownCell(table, column)));
        ++column;
        widths.push_back(std::max(step + base, least.back()));
        room += step + base;
    }
    // The design's widths fill the table at the designed font; a larger
    // font widens the row numbers, and the columns of a table on screen
    // keep within what is left of it.
    if (table->isVisible())
        room = std::min(room, widthInView(table));
    // A heading or a cell wider than its share (a longer word in another
    // language, a larger font) takes its room from the columns with room
    // to spare, so that the table needs no sideways scrolling where its
    // texts fit at all.
    int excess = std::accumulate(widths.begin(), widths.end(), 0) - room;
    while (excess > 0) {
        std::size_t widest = 0;
        for (std::size_t i = 1; i < widths.size(); ++i)
            if (widths[i] - least[i] > widths[widest] - least[widest])
                widest = i;
        const int spare = widths[widest] - least[widest];
        if (spare <= 0)
            break;
        const int taken = std::min(excess, std::max(1, spare / 2));
        widths[widest] -= taken;
        excess -= taken;
    }
    for (std::size_t i = 0; i < widths.size(); ++i)
        table->setColumnWidth(int(i), widths[i]);
}

} // namespace

// The share a table's columns were last given, kept with the table: rows
// scrolled into view may need wider columns than those they replace.
class ColumnShare : public QObject
{
    Q_OBJECT

public:
    explicit ColumnShare(QTableWidget* table)
        : QObject(table)
    {
        connect(table->verticalScrollBar(), &QScrollBar::valueChanged, this,
                [this, table] { spreadBy(table, dx, baseWidths); });
    }

    int dx = 0;
    std::vector<int> baseWidths;
};

void spreadColumns(QTableWidget* table, int dx, std::initializer_list<int> baseWidths)
{
    auto* share = table->findChild<ColumnShare*>(QString(), Qt::FindDirectChildrenOnly);
    if (!share)
        share = new ColumnShare(table);
    share->dx = dx;
    share->baseWidths = baseWidths;
    spreadBy(table, dx, share->baseWidths);
}

void setButtonImages(QAbstractButton* add, QAbstractButton* edit, QAbstractButton* remove)
{
    const AppPaths& paths = AppPaths::current();
    add->setIcon(QIcon(paths.image(QStringLiteral("add.png"))));
    edit->setIcon(QIcon(paths.image(QStringLiteral("edit.png"))));
    remove->setIcon(QIcon(paths.image(QStringLiteral("delete.png"))));
}

}

#include "page_layout.moc"
