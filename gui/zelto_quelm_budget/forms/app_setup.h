#ifndef APP_SETUP_H
#define APP_SETUP_H

#include <QFont>

// The look every window of the program starts from, shared by main() and
// the tests so both lay out the same texts.

// The program's font: a family every Debian desktop has, at the size the
// desktop asks for. Where the desktop names no font, the designed size:
// 9 pixels at 96 dots per inch, given in points so that a desktop that
// enlarges its texts by its dots per inch enlarges ours as well.
QFont applicationFont();

// The same for the desktop font given (the toolkit's system font).
QFont applicationFont(const QFont& desktopFont);

// Makes applicationFont() the default of the running application.
void applyApplicationFont();

// Installs the platform's own style with its standard icons made once:
// every calendar asks for the same arrows, and each one costs more to make
// than the rest of the calendar.
void applyApplicationStyle();

#endif
