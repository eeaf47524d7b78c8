#ifndef FOCUS_MARK_H
#define FOCUS_MARK_H

class QAbstractItemView;

// The style shows where the keyboard is on buttons and plain fields, but
// not on a table (least of all an empty one), a text box or a field whose
// own frame marks it as wrong; and on a dark palette its mark, drawn from
// the selection colour, hardly shows. While a control has the focus, a
// ring in the selection colour, made light or dark enough to stand out at
// 3:1 from the control's backgrounds, runs just inside its edge.
// Once per application; later calls do nothing.
void markFocusWhereTheStyleDoesNot();

// The style marks a table's current cell with a tint that, on the picked
// row, dims the text below 4.5:1; the picked row and the table's ring show
// where the keyboard is, so the cell keeps the row's colours.
void keepPickedRowReadable(QAbstractItemView* table);

#endif
