#include "reminders_dock.h"

#include <QHeaderView>
#include <QResizeEvent>

#include <algorithm>

#include "page_layout.h"

RemindersDock::RemindersDock(QWidget* parent)
    : QDockWidget(parent)
{
    setupUi(this);
    PageLayout::setDockButtonImages(*this);
    // The scroll area only frames the page: Tab goes to what is in it.
    scrollArea->setFocusPolicy(Qt::NoFocus);
    // Column widths of the form (a .ui cannot carry per-column widths).
    PageLayout::setColumnWidths(remindersTable, {150, 428});

    originalWidth = width() - 1;
    originalHeight = height() + 1;

    // The base widths differ from the form's: the first resize narrows
    // "Date" and widens "Subject".
    remindersDateColumnWidth = 60;
    remindersSubjectColumnWidth = 480;
}

RemindersDock::~RemindersDock() = default;

void RemindersDock::resizeEvent(QResizeEvent* event)
{
    QDockWidget::resizeEvent(event);

    // The form's layout places the widgets; the columns share the width.
    const int dx = width() - originalWidth;
    PageLayout::spreadColumns(remindersTable, dx,
                              {remindersDateColumnWidth, remindersSubjectColumnWidth});
    fitDateColumn();
}

void RemindersDock::fitDateColumn()
{
    const int rule = (width() - originalWidth) / 2 + remindersDateColumnWidth;
    const int widest = std::max(PageLayout::widestShownCell(remindersTable, 0),
                                remindersTable->horizontalHeader()->sectionSizeHint(0));
    remindersTable->setColumnWidth(0, std::max(rule, widest));
}
