#ifndef SESSION_MEMORY_H
#define SESSION_MEMORY_H

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QStringList>

// What the program keeps from one run to the next, in one settings file:
// the budgets opened or saved last, and where the window and its docks
// were. A window remembers only when given one of these.
class SessionMemory
{
public:
    // The user's own settings file, or the given one (tests keep theirs
    // apart from any person's).
    SessionMemory();
    explicit SessionMemory(const QString& settingsFile);

    // How many recent budgets are kept.
    static constexpr int recentCount = 8;

    // Newest first, as absolute paths; files gone since are still listed.
    QStringList recentBudgets() const;
    // Puts the budget first, once, and drops the oldest past recentCount.
    void noteBudget(const QString& path);

    QByteArray windowGeometry() const;
    QByteArray windowState() const;
    void keepWindow(const QByteArray& geometry, const QByteArray& state);

    // The same settings file, for what else is kept between runs (the
    // statement profiles).
    QSettings* settings() { return &itsSettings; }

private:
    QSettings itsSettings;
};

#endif
