#include "page_layout.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QIcon>
#include <QTableWidget>

#include <algorithm>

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
    // No column gets narrower than its heading in the font shown.
    const int step = dx / static_cast<int>(baseWidths.size());
    const QHeaderView* header = table->horizontalHeader();
    int column = 0;
    for (int base : baseWidths) {
        table->setColumnWidth(column, std::max(step + base, header->sectionSizeHint(column)));
        ++column;
    }
}

void setButtonImages(QAbstractButton* add, QAbstractButton* edit, QAbstractButton* remove)
{
    const AppPaths& paths = AppPaths::current();
    add->setIcon(QIcon(paths.image(QStringLiteral("add.png"))));
    edit->setIcon(QIcon(paths.image(QStringLiteral("edit.png"))));
    remove->setIcon(QIcon(paths.image(QStringLiteral("delete.png"))));
}

}
