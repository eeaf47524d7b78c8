#ifndef ENTRY_WORDS_H
#define ENTRY_WORDS_H

#include <QString>

// The natures and priorities as a person reads them: the document's own
// names ("SALARY", "HIGH", "BANK") in the desktop's language. Only ever
// shown: a nature or priority is read back by its place in its list, never
// by this text. Any other word is shown as it is.
QString shownEntryWord(const char* word);

#endif
