#ifndef PAGE_LAYOUT_H
#define PAGE_LAYOUT_H

#include <initializer_list>

class QAbstractButton;
class QTableView;
class QTableWidget;

// The steps of the resize rule that the month page and the four docks share.
namespace PageLayout {

// Sets the columns' widths, left to right.
void setColumnWidths(QTableWidget* table, std::initializer_list<int> widths);

// The width the widest cell of the column needs among the rows in view.
int widestShownCell(QTableView* table, int column);

// The width a table shows its columns in: its viewport's, less the
// vertical scroll bar while it shows.
int widthInView(const QTableView* table);

// Every column gets its base width plus the same whole share of dx, but no
// less than its heading or its cells in view need; the remainder goes
// nowhere. The table keeps the share, and spreads its columns by it again
// whenever it scrolls other rows into view.
void spreadColumns(QTableWidget* table, int dx, std::initializer_list<int> baseWidths);

// Add, Edit and Delete show their pictures from wherever the program's
// images are, not only from a working directory that holds them.
void setButtonImages(QAbstractButton* add, QAbstractButton* edit, QAbstractButton* remove);

template <class DockForm>
void setDockButtonImages(DockForm& form)
{
    setButtonImages(form.addButton, form.editButton, form.deleteButton);
}

}

#endif
