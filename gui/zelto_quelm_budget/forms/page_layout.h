#ifndef PAGE_LAYOUT_H
#define PAGE_LAYOUT_H

#include <initializer_list>

class QTableWidget;

// The steps of the resize rule that the month page and the four docks share.
namespace PageLayout {

// Sets the columns' widths, left to right.
void setColumnWidths(QTableWidget* table, std::initializer_list<int> widths);

// Every column gets its base width plus the same whole share of dx, but no
// less than its heading needs; the remainder goes nowhere.
void spreadColumns(QTableWidget* table, int dx, std::initializer_list<int> baseWidths);

}

#endif
