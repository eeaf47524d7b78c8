/*
 * Reads and writes the recent budgets, the window's geometry and its dock state in one INI-format
 * QSettings. That is either the per-user file under the program's name or a given file. Each write
 * syncs at once.
 */
#include "session_memory.h"

#include <QFileInfo>

namespace {
const QString recentKey = QStringLiteral("recentBudgets");
// The slash puts both window values in the "window" group of the file.
const QString geometryKey = QStringLiteral("window/geometry");
const QString stateKey = QStringLiteral("window/state");
}

SessionMemory::SessionMemory()
    : itsSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("zelto_quelm_budget"),
                  QStringLiteral("zelto_quelm_budget"))
{
}

SessionMemory::SessionMemory(const QString& settingsFile)
    : itsSettings(settingsFile, QSettings::IniFormat)
{
}

QStringList SessionMemory::recentBudgets() const
{
    return itsSettings.value(recentKey).toStringList();
}

void SessionMemory::noteBudget(const QString& path)
{
    // Storing absolute paths means a file reached by different relative paths is listed once.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList budgets = recentBudgets();
    budgets.removeAll(absolute);
    budgets.prepend(absolute);
    // With 8 listed and a new path, the list grows to 9 and the oldest is dropped; a path already
    // listed was removed first, so nothing is dropped.
    while (budgets.size() > recentCount)
        budgets.removeLast();
    itsSettings.setValue(recentKey, budgets);
    itsSettings.sync();
}

QByteArray SessionMemory::windowGeometry() const
{
    return itsSettings.value(geometryKey).toByteArray();
}

QByteArray SessionMemory::windowState() const
{
    return itsSettings.value(stateKey).toByteArray();
}

void SessionMemory::keepWindow(const QByteArray& geometry, const QByteArray& state)
{
    itsSettings.setValue(geometryKey, geometry);
    itsSettings.setValue(stateKey, state);
    itsSettings.sync();
}
