#ifndef PAGE_LAYOUT_H
#define PAGE_LAYOUT_H

#include <initializer_list>

class QAbstractButton;
class QTableWidget;

// The steps of the resize rule that the month page and the four docks share.
namespace PageLayout {

// Sets the columns' widths, left to right.
void setColumnWidths(QTableWidget* table, std::initializer_list<int> widths);

// Every column gets its base width plus the same whole share of dx; the
// remainder goes nowhere.
void spreadColumns(QTableWidget* table, int dx, std::initializer_list<int> baseWidths);

// The progress bar, Add, Edit and Delete keep to a dock's right edge, the
// calendar to its bottom right corner, and the scroll area fills the rest.
template <class DockForm>
void placeDockControls(DockForm& form, int dx, int dy)
{
    form.progressBar->setGeometry(640 + dx, 10, 118, 23);
    form.addButton->setGeometry(650 + dx, 50, 75, 23);
    form.editButton->setGeometry(650 + dx, 90, 75, 23);
    form.deleteButton->setGeometry(650 + dx, 130, 75, 23);
    form.calendar->setGeometry(600 + dx, 440 + dy, 221, 151);
    form.scrollArea->setGeometry(0, 0, 600 + dx, 600 + dy);
}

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
