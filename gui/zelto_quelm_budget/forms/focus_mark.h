#ifndef FOCUS_MARK_H
#define FOCUS_MARK_H

// The style shows where the keyboard is on buttons and plain fields, but
// not on a table (least of all an empty one), a text box or a field whose
// own frame marks it as wrong. While one of those has the focus, a ring in
// the selection colour runs just inside its edge.
// Once per application; later calls do nothing.
void markFocusWhereTheStyleDoesNot();

#endif
