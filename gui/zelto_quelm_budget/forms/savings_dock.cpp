#include "savings_dock.h"

#include <QResizeEvent>

SavingsDock::SavingsDock(QWidget* parent)
    : QDockWidget(parent)
{
    setupUi(this);
    // Column widths of the form (a .ui cannot carry per-column widths).
    savingsTable->setColumnWidth(0, 278);
    savingsTable->setColumnWidth(1, 100);
    savingsTable->setColumnWidth(2, 100);
    savingsTable->setColumnWidth(3, 100);

    originalWidth = width() - 1;
    originalHeight = height() + 1;

    // "Nature" is narrower than the form shows it; the first resize
    // brings it down to its base.
    savingsNameColumnWidth = savingsTable->columnWidth(0);
    savingsNatureColumnWidth = 60;
    savingsAPRColumnWidth = savingsTable->columnWidth(2);
    savingsAmountColumnWidth = savingsTable->columnWidth(3);
}

SavingsDock::~SavingsDock() = default;

void SavingsDock::resizeEvent(QResizeEvent* event)
{
    QDockWidget::resizeEvent(event);

    const int dx = width() - originalWidth;
    const int dy = height() - originalHeight;

    progressBar->setGeometry(640 + dx, 10, 118, 23);
    addButton->setGeometry(650 + dx, 50, 75, 23);
    editButton->setGeometry(650 + dx, 90, 75, 23);
    deleteButton->setGeometry(650 + dx, 130, 75, 23);
    pushButton->setGeometry(650 + dx, 170, 75, 23);
    calendar->setGeometry(600 + dx, 440 + dy, 221, 151);
    scrollArea->setGeometry(0, 0, 600 + dx, 600 + dy);
    balanceBox->setGeometry(610 + dx, 350 + dy / 2, 201, 71);
    savingsTable->setGeometry(10, 40, 581 + dx, 311 + dy);
    descriptionBox->setGeometry(10, 380 + dy, 571 + dx, 201);
    textBrowser->setGeometry(40, 40, 491 + dx, 131);

    // Every column moves by the same whole step; the remainder goes nowhere.
    const int step = dx / 4;
    savingsTable->setColumnWidth(0, step + savingsNameColumnWidth);
    savingsTable->setColumnWidth(1, step + savingsNatureColumnWidth);
    savingsTable->setColumnWidth(2, step + savingsAPRColumnWidth);
    savingsTable->setColumnWidth(3, step + savingsAmountColumnWidth);
}
