/*
 * Ties a main window to a SessionMemory. rememberWith restores the window's geometry, offsets it
 * by its cascade place, adds the Recent Budgets menu and saves the places at quit. Until then
 * itsMemory is null, and settings, noteBudget and restoreDockPlaces do nothing. fillRecentMenu and
 * rememberPlaces are reached only through the connections rememberWith makes. budgetPicked carries
 * the path of a recent budget the person picks.
 */
#include "window_memory.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QDockWidget>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QStandardPaths>
#include <QStyle>

#include <algorithm>

#include "session_memory.h"
#include "window_cascade.h"

WindowMemory::WindowMemory(QMainWindow* window, QMenu* fileMenu)
    : QObject(window)
    , itsWindow(window)
    , itsFileMenu(fileMenu)
{
}

void WindowMemory::rememberWith(SessionMemory* memory)
{
    itsMemory = memory;
    // True only when saved geometry was found and restored.
    itsPlaceRemembered = itsWindow->restoreGeometry(memory->windowGeometry());
    // A window started while another runs opens offset from it, one title
    // bar's height down and right per window.
    itsCascade = new WindowCascade(
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/windows"), itsWindow);
    // The step is never below 16 pixels; with a 24-pixel title bar, place 2 opens 48 pixels down
    // and right.
    const int step = std::max(itsWindow->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, itsWindow), 16);
    const int offset = WindowCascade::offsetFor(itsCascade->place(), step);
    // Place 0 or -1 gives no offset, and a maximized or full-screen window is left where it is.
    if (offset > 0 && !itsWindow->isMaximized() && !itsWindow->isFullScreen())
        itsWindow->setGeometry(itsWindow->geometry().translated(offset, offset));

    itsRecentMenu = new QMenu(tr("&Recent Budgets"), itsWindow);
    itsRecentMenu->setObjectName(QStringLiteral("recentBudgetsMenu"));
    const QList<QAction*> entries = itsFileMenu->actions();
    // The menu goes before the third action; with two or fewer actions it is appended at the end.
    itsFileMenu->insertMenu(entries.size() > 2 ? entries[2] : nullptr, itsRecentMenu);
    connect(itsRecentMenu, &QMenu::aboutToShow, this, &WindowMemory::fillRecentMenu);
    fillRecentMenu();

    // The window is still there when the event loop ends, whichever way.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &WindowMemory::rememberPlaces);
}

QSettings* WindowMemory::settings() const
{
    return itsMemory ? itsMemory->settings() : nullptr;
}

void WindowMemory::noteBudget(const QString& name)
{
    if (!itsMemory)
        return;
    itsMemory->noteBudget(name);
    fillRecentMenu();
}

void WindowMemory::fillRecentMenu()
{
    itsRecentMenu->clear();
    int number = 0;
    // Files that are gone are skipped here but stay in the settings, and number counts only the
    // entries shown.
    for (const QString& path : itsMemory->recentBudgets()) {
        if (!QFileInfo(path).isFile())
            continue;
        ++number;
        // Doubling each ampersand shows it literally instead of as a shortcut marker.
        QString text = QDir::toNativeSeparators(path).replace(u'&', QStringLiteral("&&"));
        // Only the first nine entries get the shortcuts 1 to 9.
        if (number < 10)
            text = QStringLiteral("&%1 %2").arg(number).arg(text);
        connect(itsRecentMenu->addAction(text), &QAction::triggered, this,
                [this, path] { emit budgetPicked(path); });
    }
    if (number == 0)
        itsRecentMenu->addAction(tr("No recent budgets"))->setEnabled(false);
}

void WindowMemory::restoreDockPlaces(bool budgetOpen)
{
    if (!itsMemory)
        return;
    // Without an open budget, every dock that is a direct child is hidden again after its place is
    // restored.
    itsWindow->restoreState(itsMemory->windowState());
    if (!budgetOpen)
        for (QDockWidget* dock : itsWindow->findChildren<QDockWidget*>(QString(), Qt::FindDirectChildrenOnly))
            dock->hide();
}

void WindowMemory::rememberPlaces()
{
    // The first window's places are the ones to come back to.
    if (itsCascade && itsCascade->place() > 0)
        return;
    itsMemory->keepWindow(itsWindow->saveGeometry(), itsWindow->saveState());
}
