#ifndef APP_SETUP_H
#define APP_SETUP_H

#include <QFont>

// The look every window of the program starts from, shared by main() and
// the tests so both lay out the same texts.

// The forms place their widgets at fixed pixel positions, so the default
// font is fixed too: a family every Debian desktop has, sized in pixels so
// the desktop's dots per inch do not stretch texts past their widgets.
QFont applicationFont();

// Makes applicationFont() the default of the running application.
void applyApplicationFont();

// Installs the platform's own style with its standard icons made once:
// every calendar asks for the same arrows, and each one costs more to make
// than the rest of the calendar.
void applyApplicationStyle();

#endif
