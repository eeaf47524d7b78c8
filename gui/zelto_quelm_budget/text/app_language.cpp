#include "app_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include "app_paths.h"

namespace {

// The toolkit's own texts that the distribution's translation of a language
// lacks (its French file dialog calls a folder "Folder"): the program's
// translations hold them too, and are asked first.
struct ToolkitText
{
    const char* source;
    const char* comment;
};
[[maybe_unused]] const ToolkitText toolkitTextsMissing[] = {
    QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Folder", "All other platforms"),
    QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Shortcut", "All other platforms"),
    QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "File", ""),
    QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Drive", ""),
    QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Unknown", ""),
};

// The program's and the toolkit's translators in use, owned by the
// application: they go with it, as the command line's do before the window's
// application is made.
QPointer<QTranslator> pluralForms;
QPointer<QTranslator> ownTexts;
QPointer<QTranslator> toolkitTexts;

// Puts a fresh translator in the slot's place, loaded by `load`; none
// where it finds no file.
template <typename Load>
QTranslator* replaced(QPointer<QTranslator>& slot, Load load)
{
    if (slot) {
        QCoreApplication::removeTranslator(slot);
        delete slot;
        slot = nullptr;
    }
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!load(*translator)) {
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    slot = translator;
    return translator;
}

QTranslator* replaced(QPointer<QTranslator>& slot, const QLocale& locale, const QString& name, const QString& folder)
{
    return replaced(slot, [&](QTranslator& translator) {
        return translator.load(locale, name, QStringLiteral("_"), folder);
    });
}

} // namespace

bool useLanguageOf(const QLocale& locale)
{
    // Installed first, so asked last: the English forms of a count ("1 row")
    // where the language's translation has none of its own.
    replaced(pluralForms, [](QTranslator& translator) {
        return translator.load(QStringLiteral("plural_forms_en"), AppPaths::current().translations());
    });
    replaced(toolkitTexts, locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return replaced(ownTexts, locale, QStringLiteral("zelto_quelm_budget"), AppPaths::current().translations());
}
