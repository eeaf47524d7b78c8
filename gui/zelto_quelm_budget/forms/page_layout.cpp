#include "page_layout.h"

#include <QAbstractButton>
#include <QIcon>
#include <QTableWidget>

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
    const int step = dx / static_cast<int>(baseWidths.size());
    int column = 0;
    for (int base : baseWidths)
        table->setColumnWidth(column++, step + base);
}

void setButtonImages(QAbstractButton* add, QAbstractButton* edit, QAbstractButton* remove)
{
    const AppPaths& paths = AppPaths::current();
    add->setIcon(QIcon(paths.image(QStringLiteral("add.png"))));
    edit->setIcon(QIcon(paths.image(QStringLiteral("edit.png"))));
    remove->setIcon(QIcon(paths.image(QStringLiteral("delete.png"))));
}

}
