#ifndef LABEL_TEXT_H
#define LABEL_TEXT_H

#include <QString>

class QLabel;

// A label's text as it reads on screen: a lone '&' only marks the letter
// of its shortcut, "&&" shows one '&'.
QString shownText(const QString& text);
QString shownText(const QLabel* label);

// The name of the field a label stands before, as a sentence quotes it:
// its shown text without the colon that ends it ("Penalty:", "Pénalité :").
QString fieldName(const QLabel* label);

#endif
