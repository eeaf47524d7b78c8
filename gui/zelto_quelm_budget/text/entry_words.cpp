/*
 * Shows the document's nature and priority words in the desktop's language by looking each up
 * under the EntryWords context; the list below only marks them for the translators.
 */
#include "entry_words.h"

#include <QCoreApplication>

namespace {

// Listed for the translators; the words are looked up as they come.
[[maybe_unused]] const char* const entryWords[] = {
    QT_TRANSLATE_NOOP("EntryWords", "SALARY"), QT_TRANSLATE_NOOP("EntryWords", "DIVIDEND"),
    QT_TRANSLATE_NOOP("EntryWords", "STOCK_SALE"), QT_TRANSLATE_NOOP("EntryWords", "IOU"),
    QT_TRANSLATE_NOOP("EntryWords", "DIP"), QT_TRANSLATE_NOOP("EntryWords", "OTHER"),
    QT_TRANSLATE_NOOP("EntryWords", "HIGH"), QT_TRANSLATE_NOOP("EntryWords", "MEDIUM"),
    QT_TRANSLATE_NOOP("EntryWords", "LOW"), QT_TRANSLATE_NOOP("EntryWords", "NONE"),
    QT_TRANSLATE_NOOP("EntryWords", "STOCK"), QT_TRANSLATE_NOOP("EntryWords", "BANK"),
};

} // namespace

QString shownEntryWord(const char* word)
{
    // A word with no translation, or any word not listed, comes back unchanged.
    return QCoreApplication::translate("EntryWords", word);
}
