#ifndef LABEL_TEXT_H
#define LABEL_TEXT_H

#include <QString>

class QLabel;
class QWidget;

// A label's text as it reads on screen: a lone '&' only marks the letter
// of its shortcut, "&&" shows one '&'.
QString shownText(const QString& text);
QString shownText(const QLabel* label);

// A screen reader names a list to choose from by its current item, the
// label beside it heard only on request: each of a form's lists that a
// label is the buddy of, and that has no name of its own, takes the label's
// text as its name.
void nameChoicesByTheirLabels(QWidget* form);

// The name of the field a label stands before, as a sentence quotes it:
// its shown text without the colon that ends it ("Penalty:", "Pénalité :").
QString fieldName(const QLabel* label);

#endif
