#include "window_cascade.h"

#include <QDir>

namespace {
// More windows than this at once take the last place again.
constexpr int placeCount = 16;
}

WindowCascade::WindowCascade(const QString& folder, QObject* window)
    : QObject(window)
{
    if (!QDir().mkpath(folder))
        return;
    for (int place = 0; place < placeCount; ++place) {
        auto lock = std::make_unique<QLockFile>(QDir(folder).filePath(QStringLiteral("window-%1.lock").arg(place)));
        lock->setStaleLockTime(0);   // stale only once its process is gone
        if (lock->tryLock(0)) {
            itsLock = std::move(lock);
            itsPlace = place;
            return;
        }
    }
    itsPlace = placeCount;
}
