#ifndef WINDOW_PLACE_H
#define WINDOW_PLACE_H

class QRect;
class QScrollArea;
class QSize;
class QTableView;
class QWidget;

// Where a window opens: over the window the person works in, never where a
// parent that is never shown (the controller) would put it.

// The shown window a new dialog belongs over: its parent's window when that
// is shown, else the active window, else the application's shown main
// window; none when nothing is shown.
QWidget* windowToOpenOver(const QWidget* dialog);

// Moves a window that is not shown yet so that it opens centred over
// `over`, kept inside over's screen.
void centreOver(QWidget* window, const QWidget* over);

// Centres a dialog about to be shown over the window it belongs to, unless
// its own shown parent already places it so.
void placeOverItsWindow(QWidget* dialog);

// The size a window opens at to show its table's columns whole and up to
// `rows` of its rows: grown from its own size (never below it, nor below
// what its layout needs), within the free room of a screen.
QSize sizeShowingTable(QWidget* window, const QTableView* table, int rows, const QRect& available);

// Grows a shown window so that what its scroll area holds shows whole, as
// far as its screen's free room allows, and keeps it on that screen; it
// never shrinks. For a window sized by its design, not by the person.
void growToShowWhole(QWidget* window, const QScrollArea* area);

#endif
