#include "app_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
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

// The program's and the toolkit's translators in use, owned by the application.
QTranslator* ownTexts = nullptr;
QTranslator* toolkitTexts = nullptr;

QTranslator* replaced(QTranslator*& slot, const QLocale& locale, const QString& name, const QString& folder)
{
    if (slot) {
        QCoreApplication::removeTranslator(slot);
        delete slot;
        slot = nullptr;
    }
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(locale, name, QStringLiteral("_"), folder)) {
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    slot = translator;
    return translator;
}

} // namespace

bool useLanguageOf(const QLocale& locale)
{
    replaced(toolkitTexts, locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return replaced(ownTexts, locale, QStringLiteral("zelto_quelm_budget"), AppPaths::current().translations());
}
