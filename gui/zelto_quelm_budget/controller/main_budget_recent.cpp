// MainBudget: what is kept between runs, the recent budgets and the window's places.
#include "main_budget.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QDockWidget>
#include <QFileInfo>
#include <QMenu>
#include <QStandardPaths>
#include <QStyle>

#include <algorithm>

#include "session_memory.h"
#include "window_cascade.h"

void MainBudget::rememberWith(SessionMemory* memory)
{
    sessionMemory = memory;
    restoreGeometry(memory->windowGeometry());
    // A window started while another runs opens offset from it, one title
    // bar's height down and right per window.
    const auto* cascade = new WindowCascade(
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/windows"), this);
    const int step = std::max(style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this), 16);
    const int offset = WindowCascade::offsetFor(cascade->place(), step);
    if (offset > 0 && !isMaximized() && !isFullScreen())
        setGeometry(geometry().translated(offset, offset));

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
    // The first window's places are the ones to come back to.
    const auto* cascade = findChild<WindowCascade*>(QString(), Qt::FindDirectChildrenOnly);
    if (cascade && cascade->place() > 0)
        return;
    sessionMemory->keepWindow(saveGeometry(), saveState());
}
