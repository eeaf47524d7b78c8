// Every text a person can see is translated, finished, in every language the
// program ships; and the desktop's language picks the translation.
#include <QtTest>

#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "app_language.h"

namespace {

// context + '\x1f' + source -> whether a finished translation is there.
QMap<QString, bool> messagesOf(const QString& path)
{
    // Builds a map from "context\x1f source" to whether that text has a finished translation, for
    // example "MainBudget\x1f&File". A file that cannot be opened gives an empty map, so each text
    // looked up in it counts as missing.
    QMap<QString, bool> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    bool finished = false;
    while (!xml.atEnd()) {
        xml.readNext();
        // Each <name> sets the context for every message after it, until the next <name>.
        if (xml.isStartElement() && xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.isStartElement() && xml.name() == u"message") {
            // Cleared at the start of each message, so a message with no <translation> counts as
            // unfinished.
            source.clear();
            finished = false;
        } else if (xml.isStartElement() && xml.name() == u"source") {
            source = xml.readElementText();
        } else if (xml.isStartElement() && xml.name() == u"translation") {
            // The "unfinished", "obsolete" and "vanished" markers all come as a type attribute, so
            // only a translation with no type attribute can be finished.
            const QStringView type = xml.attributes().value(QStringLiteral("type"));
            // Counted texts keep their forms in <numerusform> children. IncludeChildElements joins
            // their text, so such a message is finished when any form has text; without the flag,
            // reading would stop with an error.
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            finished = type.isEmpty() && !text.trimmed().isEmpty();
        } else if (xml.isEndElement() && xml.name() == u"message") {
            // A second message with the same context and source replaces the first, so the last
            // one wins.
            messages.insert(context + QChar(0x1f) + source, finished);
        }
    }
    return messages;
}

// context + '\x1f' + source of the texts counted with %n.
QSet<QString> countedOf(const QString& path)
{
    // Only the sources of messages marked numerus="yes" are collected; the set's keys have the
    // same form as those from messagesOf.
    QSet<QString> counted;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return counted;
    QXmlStreamReader xml(&file);
    QString context;
    // Set at each message start, so it never carries over to the next message.
    bool numerus = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.isStartElement() && xml.name() == u"message")
            numerus = xml.attributes().value(QStringLiteral("numerus")) == u"yes";
        else if (xml.isStartElement() && xml.name() == u"source" && numerus)
            counted.insert(context + QChar(0x1f) + xml.readElementText());
    }
    return counted;
}

// The sources' texts as the toolkit's lupdate reads them now, into path.
bool freshTexts(const QString& path)
{
    QProcess lupdate;
    lupdate.start(QStringLiteral(ZQB_LUPDATE), {QStringLiteral("-silent"), QStringLiteral("-locations"),
                                                QStringLiteral("none"), QStringLiteral(ZQB_SOURCES),
                                                QStringLiteral("-ts"), path});
    // False when lupdate cannot start, takes more than two minutes, or exits with an error.
    return lupdate.waitForFinished(120000) && lupdate.exitCode() == 0;
}

} // namespace

class TestTextTranslations : public QObject
{
    Q_OBJECT

private slots:
    void everyTextIsTranslated_data()
    {
        QTest::addColumn<QString>("language");
        // One row for each language in the comma-separated build list.
        for (const QString& language : QStringLiteral(ZQB_LANGUAGES).split(u','))
            QTest::newRow(qPrintable(language)) << language;
    }

    // The sources as they are now, read by the toolkit's own lupdate,
    // against the translation kept in the tree.
    void everyTextIsTranslated()
    {
        QFETCH(QString, language);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // A fresh file for each row, in the row's own temporary folder, so the rows never share
        // output.
        const QString fresh = dir.filePath(QStringLiteral("fresh_%1.ts").arg(language));
        QVERIFY(freshTexts(fresh));

        const QMap<QString, bool> wanted = messagesOf(fresh);
        // The lower bound makes the row fail when lupdate found few or no texts, instead of
        // passing with nothing to check.
        QVERIFY(wanted.size() > 300);
        const QMap<QString, bool> kept =
            messagesOf(QStringLiteral(ZQB_TRANSLATIONS "/zelto_quelm_budget_%1.ts").arg(language));
        QStringList missing;
        for (auto it = wanted.keyBegin(); it != wanted.keyEnd(); ++it) {
            // A text missing from the kept file reads as false and is reported. Texts that are
            // only in the kept file are ignored.
            if (!kept.value(*it, false))
                missing << QString(*it).replace(QChar(0x1f), QStringLiteral(": "));
        }
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("%1 texts untranslated or unfinished:\n").arg(missing.size())
                                               + missing.join(u'\n')));
    }

    // Every text counted with %n has its English forms ("1 row", "2 rows"),
    // which every language falls back on.
    void everyCountHasItsEnglishForms()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString fresh = dir.filePath(QStringLiteral("fresh_en.ts"));
        QVERIFY(freshTexts(fresh));
        const QSet<QString> counted = countedOf(fresh);
        QVERIFY(!counted.isEmpty());
        // Only English's plural forms are checked here, against the counted texts of a fresh
        // English read.
        const QMap<QString, bool> kept = messagesOf(QStringLiteral(ZQB_TRANSLATIONS "/plural_forms_en.ts"));
        QStringList missing;
        for (const QString& text : counted)
            if (!kept.value(text, false))
                missing << QString(text).replace(QChar(0x1f), QStringLiteral(": "));
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u'\n')));

        // The C locale loads no translation, so the count of 1 turns into "1 row" only through the
        // English plural forms.
        useLanguageOf(QLocale::c());
        QCOMPARE(QCoreApplication::translate("Statement::ImportSession", "%n rows", nullptr, 1), QStringLiteral("1 row"));
        useLanguageOf(QLocale(QStringLiteral("de_DE")));
        QCOMPARE(QCoreApplication::translate("Statement::ImportSession", "%n rows", nullptr, 1), QStringLiteral("1 Zeile"));
        // Set back to the C locale so no German text leaks into the tests that follow.
        useLanguageOf(QLocale::c());
    }

    void theDesktopsLanguageIsUsed()
    {
        QVERIFY(useLanguageOf(QLocale(QStringLiteral("de_DE"))));
        QCOMPARE(QCoreApplication::translate("MainBudget", "&File"), QStringLiteral("&Datei"));
        // The toolkit's own dialogs too, where its translations are installed.
        QVERIFY(useLanguageOf(QLocale(QStringLiteral("fr_FR"))));
        QCOMPARE(QCoreApplication::translate("MainBudget", "&File"), QStringLiteral("&Fichier"));
        // False when no translation is loaded; the source text then shows as it is.
        QVERIFY(!useLanguageOf(QLocale::c()));
        QCOMPARE(QCoreApplication::translate("MainBudget", "&File"), QStringLiteral("&File"));
    }
};

QTEST_GUILESS_MAIN(TestTextTranslations)
#include "test_text_translations.moc"
