#include "app_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "app_paths.h"

namespace {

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
