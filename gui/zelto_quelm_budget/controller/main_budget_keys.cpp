// MainBudget: the keyboard's road through the pages: Enter, F2 and Delete on
// a picked row, and the focus that follows the page shown.
#include "main_budget.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>

#include "budget_dock.h"
#include "inventory_dock.h"
#include "reminders_dock.h"
#include "savings_dock.h"

bool MainBudget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(watched, event);
    auto* table = qobject_cast<QTableWidget*>(watched);
    const char* word = tableWord(table);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!word || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || !rowPickedInFocus(table, word))
        return QMainWindow::eventFilter(watched, event);
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_F2:
        editEntry();
        return true;
    case Qt::Key_Delete:
        deleteEntry();
        return true;
    default:
        return QMainWindow::eventFilter(watched, event);
    }
}

QTableWidget* MainBudget::aimedTable() const
{
    for (QTableWidget* table : pageTables()) {
        const char* word = tableWord(table);
        if (word && tableFocus == word)
            return table;
    }
    return nullptr;
}

bool MainBudget::aimedTableShown() const
{
    const QTableWidget* table = aimedTable();
    return table && table->isVisibleTo(this);
}

void MainBudget::deleteEntry()
{
    // The road of the Delete button of the page the row is on, with its
    // question.
    if (!aimedTableShown())
        return;
    QPushButton* button = nullptr;
    if (tableFocus == "savings")
        button = sd->deleteButton;
    else if (tableFocus == "items")
        button = id->deleteButton;
    else if (tableFocus == "reminders")
        button = rd->deleteButton;
    else
        button = bd->deleteButton;
    button->click();
}

void MainBudget::focusShownPage()
{
    // The table last aimed at if the page shows it, else the page's first.
    QTableWidget* target = aimedTable();
    if (!target || !target->isVisibleTo(this)) {
        target = nullptr;
        for (QTableWidget* table : pageTables()) {
            if (table && table->isVisibleTo(this)) {
                target = table;
                break;
            }
        }
    }
    if (target)
        target->setFocus(Qt::OtherFocusReason);
}
