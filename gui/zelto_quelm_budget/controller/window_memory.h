#ifndef WINDOW_MEMORY_H
#define WINDOW_MEMORY_H

#include <QObject>
#include <QString>

class QMainWindow;
class QMenu;
class QSettings;
class SessionMemory;
class WindowCascade;

// What a main window keeps in a session memory from one run to the next:
// its size and place, where its docks and tool bars were, and the budgets
// opened or saved last, offered in File > Recent Budgets. Until it is given
// a memory it keeps nothing and offers no such menu.
class WindowMemory : public QObject
{
    Q_OBJECT

public:
    // Recent Budgets goes right below the second entry of fileMenu
    // ("Open...", which it serves).
    WindowMemory(QMainWindow* window, QMenu* fileMenu);

    // From now on the window is kept in memory: it takes its last size,
    // position and maximized state back at once (so call this before it is
    // shown), offset from another of the program's windows running, offers
    // Recent Budgets, and keeps its places again when the program ends.
    void rememberWith(SessionMemory* memory);

    // Whether the window took a size and place back from the memory.
    bool placeRemembered() const { return itsPlaceRemembered; }

    // The memory's settings file, for what else is kept between runs; null
    // without a memory.
    QSettings* settings() const;

    // A budget opened or saved comes first in Recent Budgets.
    void noteBudget(const QString& name);

    // The docks and tool bars where they were, once they are built; with no
    // budget open the docks stay hidden, places only.
    void restoreDockPlaces(bool budgetOpen);

signals:
    // A budget picked in Recent Budgets.
    void budgetPicked(const QString& path);

private:
    // Filled as the menu opens, so a budget moved away since is left out.
    void fillRecentMenu();
    void rememberPlaces();

    QMainWindow* itsWindow;
    QMenu* itsFileMenu;
    SessionMemory* itsMemory = nullptr;
    QMenu* itsRecentMenu = nullptr;
    const WindowCascade* itsCascade = nullptr;
    bool itsPlaceRemembered = false;
};

#endif
