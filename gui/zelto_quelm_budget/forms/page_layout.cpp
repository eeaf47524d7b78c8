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

void spreadColumns(QTableWidget* table, int dx, std::initializer_list<int> baseWidths)
{
    // Signed, so a narrowing dock truncates toward zero like a growing one.
    // No column gets narrower than its heading or its cells in the font
    // shown.
    const int step = dx / static_cast<int>(baseWidths.size());
    const QHeaderView* header = table->horizontalHeader();
    std::vector<int> widths;
    std::vector<int> least;
    int room = 0;
    int column = 0;
    for (int base : baseWidths) {
        const QAbstractItemView* view = table;   // the widest cell shown, through the public door
        least.push_back(std::max(header->sectionSizeHint(column), view->sizeHintForColumn(column)));
        ++column;
        widths.push_back(std::max(step + base, least.back()));
        room += step + base;
    }
    // The design's widths fill the table at the designed font; a larger
    // font widens the row numbers, and the columns of a table on screen
    // keep within what is left of it.
    if (table->isVisible()) {
        int shown = table->maximumViewportSize().width();
        if (table->verticalScrollBar()->isVisible())
            shown -= table->verticalScrollBar()->width();
        room = std::min(room, shown);
    }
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

void setButtonImages(QAbstractButton* add, QAbstractButton* edit, QAbstractButton* remove)
{
    const AppPaths& paths = AppPaths::current();
    add->setIcon(QIcon(paths.image(QStringLiteral("add.png"))));
    edit->setIcon(QIcon(paths.image(QStringLiteral("edit.png"))));
    remove->setIcon(QIcon(paths.image(QStringLiteral("delete.png"))));
}

}
