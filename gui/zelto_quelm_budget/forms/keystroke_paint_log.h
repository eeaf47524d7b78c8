#ifndef KEYSTROKE_PAINT_LOG_H
#define KEYSTROKE_PAINT_LOG_H

class QString;

// For measuring by hand (ZQB_PAINT_LOG=file): each key pressed is written
// to the file with the time from the window system's stamp on it to the
// first paint after it, one line each ("key <stamp> paint <ms> at <now>
// code <the key's Qt::Key>"), so a
// script typing real X input sees what a person waits for. The window
// system's stamps are milliseconds of the monotonic clock, as Xorg and
// Xvfb give them. Nothing happens without the variable.
void logKeystrokesToPaint(const QString& path);

#endif
