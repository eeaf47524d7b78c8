#ifndef APP_LANGUAGE_H
#define APP_LANGUAGE_H

#include <QLocale>

// Puts the program's texts, and the toolkit's own dialogs, in the language
// of the locale (the desktop's) where a translation of it is at hand;
// English otherwise. A second call replaces the first one's translations.
// True when the program's own translation was found.
bool useLanguageOf(const QLocale& locale = QLocale());

#endif
