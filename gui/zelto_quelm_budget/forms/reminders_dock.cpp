#include "reminders_dock.h"

#include <QResizeEvent>

RemindersDock::RemindersDock(QWidget* parent)
    : QDockWidget(parent)
{
    setupUi(this);
    // Column widths of the form (a .ui cannot carry per-column widths).
    remindersTable->setColumnWidth(0, 150);
    remindersTable->setColumnWidth(1, 428);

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

    const int dx = width() - originalWidth;
    const int dy = height() - originalHeight;

    progressBar->setGeometry(640 + dx, 10, 118, 23);
    addButton->setGeometry(650 + dx, 50, 75, 23);
    editButton->setGeometry(650 + dx, 90, 75, 23);
    deleteButton->setGeometry(650 + dx, 130, 75, 23);
    calendar->setGeometry(600 + dx, 440 + dy, 221, 151);
    scrollArea->setGeometry(0, 0, 600 + dx, 600 + dy);
    remindersTable->setGeometry(10, 40, 581 + dx, 311 + dy);
    messageBox->setGeometry(10, 380 + dy, 571 + dx, 201);
    textBrowser->setGeometry(35, 40, 501 + dx, 121);

    const int step = dx / 2;
    remindersTable->setColumnWidth(0, step + remindersDateColumnWidth);
    remindersTable->setColumnWidth(1, step + remindersSubjectColumnWidth);
}
