#ifndef WINDOW_CASCADE_H
#define WINDOW_CASCADE_H

#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

// Which of the program's running windows this one is, so that a window
// started while another runs opens offset from it, as desktop programs
// cascade: 0 for the first, 1 for a second, and so on. The place is held by
// a lock file in the folder while the object lives (a child of its
// window); a crashed window's place is free again.
class WindowCascade : public QObject
{
    Q_OBJECT

public:
    WindowCascade(const QString& folder, QObject* window);

    // -1 when no place could be held (the folder cannot be written).
    int place() const { return itsPlace; }

    // How far the window at a place opens from the first one's place, in
    // both directions.
    static int offsetFor(int place, int step) { return place > 0 ? place * step : 0; }

private:
    std::unique_ptr<QLockFile> itsLock;
    int itsPlace = -1;
};

#endif
