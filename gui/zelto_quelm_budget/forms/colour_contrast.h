#ifndef COLOUR_CONTRAST_H
#define COLOUR_CONTRAST_H

#include <QColor>
#include <QList>
#include <QPalette>

#include <initializer_list>

// Colours the program picks itself stay readable on whatever palette the
// desktop gives, light or dark.

// Relative luminance (0 black, 1 white) and the contrast ratio of two
// colours (1 to 21), as the accessibility guidelines measure them.
double relativeLuminance(const QColor& colour);
double contrastRatio(const QColor& a, const QColor& b);

// colour with its hue kept, made lighter or darker, away from the
// backgrounds, until it reaches ratio against each of them; colour itself
// when it already does.
QColor keepContrast(const QColor& colour, std::initializer_list<QColor> backgrounds, double ratio);
QColor keepContrast(const QColor& colour, const QList<QColor>& backgrounds, double ratio);

// The palette with a selection colour on which its selected text reads at
// 4.5:1 or more as drawn, small text too, in the active and the inactive
// group.
QPalette withReadableSelection(QPalette palette);

// Keeps the application's selection readable, now and whenever its palette
// changes. Once per application; later calls do nothing.
void keepSelectionReadable();

#endif
