// MainBudget: what is kept between runs, the recent budgets and the window's places.
#include "main_budget.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QDockWidget>
#include <QFileInfo>
#include <QMenu>

#include "session_memory.h"

void MainBudget::rememberWith(SessionMemory* memory)
{
    sessionMemory = memory;
    restoreGeometry(memory->windowGeometry());

    // Right below "Open...", which it serves.
    recentMenu = new QMenu(tr("&Recent Budgets"), this);
    recentMenu->setObjectName(QStringLiteral("recentBudgetsMenu"));
    const QList<QAction*> entries = fileMenu->actions();
    fileMenu->insertMenu(entries.size() > 2 ? entries[2] : nullptr, recentMenu);
    // Filled as it opens, so a budget moved away since is left out.
    connect(recentMenu, &QMenu::aboutToShow, this, &MainBudget::fillRecentMenu);
    fillRecentMenu();

    // The window is still there when the event loop ends, whichever way.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &MainBudget::rememberPlaces);
}

void MainBudget::noteRecentBudget(const QString& name)
{
    if (!sessionMemory)
        return;
    sessionMemory->noteBudget(name);
    fillRecentMenu();
}

void MainBudget::fillRecentMenu()
{
    recentMenu->clear();
    int number = 0;
    for (const QString& path : sessionMemory->recentBudgets()) {
        if (!QFileInfo(path).isFile())
            continue;
        ++number;
        QString text = QDir::toNativeSeparators(path).replace(u'&', QStringLiteral("&&"));
        if (number < 10)
            text = QStringLiteral("&%1 %2").arg(number).arg(text);
        connect(recentMenu->addAction(text), &QAction::triggered, this, [this, path] { openBudget(path); });
    }
    if (number == 0)
        recentMenu->addAction(tr("No recent budgets"))->setEnabled(false);
}

void MainBudget::restoreDockPlaces()
{
    restoreState(sessionMemory->windowState());
    // Places only: no page shows before a budget is open.
    if (!workSpaceActive)
        for (QDockWidget* dock : findChildren<QDockWidget*>(QString(), Qt::FindDirectChildrenOnly))
            dock->hide();
}

void MainBudget::rememberPlaces()
{
    sessionMemory->keepWindow(saveGeometry(), saveState());
}
