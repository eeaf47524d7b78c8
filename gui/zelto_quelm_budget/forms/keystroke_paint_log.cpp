/*
 * Installs one application-wide event filter that holds each key press as pending until the next
 * paint. At that paint it appends a line to the file with the key's window-system stamp, the
 * milliseconds from that stamp to the paint, a finer monotonic time and the key code. Nothing is
 * written until a paint arrives.
 */
#include "keystroke_paint_log.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QString>

#include <cstdint>
#include <ctime>

namespace {

// The window system's clock: monotonic milliseconds, cut to 32 bits.
std::uint32_t serverNow()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // This is computed in 64 bits and then cut, so it wraps like the 32-bit stamps: 4294968 s
    // gives 4294968000 ms, which wraps to 704.
    return std::uint32_t(std::uint64_t(now.tv_sec) * 1000u + std::uint64_t(now.tv_nsec) / 1000000u);
}

double preciseNowMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // 4294967 s is the 32-bit millisecond range in whole seconds, so this wraps near where
    // serverNow does while keeping fractions of a millisecond.
    return double(now.tv_sec % 4294967) * 1000.0 + double(now.tv_nsec) / 1e6;
}

class KeystrokePaintLog final : public QObject
{
public:
    explicit KeystrokePaintLog(const QString& path) : itsFile(path)
    {
        (void)itsFile.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // A key travels up the parents: one line per press.
            if (!itsWaiting || key->timestamp() != itsStamp) {
                itsStamp = key->timestamp();
                itsKey = key->key();
                itsWaiting = true;
            }
        } else if (event->type() == QEvent::Paint && itsWaiting) {
            itsWaiting = false;
            // Unsigned subtraction stays right across a wrap of the 32-bit clock.
            const std::uint32_t waited = serverNow() - std::uint32_t(itsStamp);
            itsFile.write(QStringLiteral("key %1 paint %2 at %3 code %4\n")
                              .arg(itsStamp)
                              .arg(waited)
                              .arg(preciseNowMs(), 0, 'f', 1)
                              .arg(itsKey)
                              .toUtf8());
            itsFile.flush();
        }
        // Every event still reaches its receiver.
        return false;
    }

private:
    QFile itsFile;
    quint64 itsStamp = 0;
    int itsKey = 0;
    bool itsWaiting = false;
};

} // namespace

void logKeystrokesToPaint(const QString& path)
{
    qApp->installEventFilter(new KeystrokePaintLog(path));
}
