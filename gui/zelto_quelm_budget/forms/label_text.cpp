/*
 * Turns label texts into the words shown on screen, and uses them to name combo boxes and to quote
 * field names in sentences.
 */
#include "label_text.h"

#include <QComboBox>
#include <QLabel>

QString shownText(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Each '&' is dropped and the character after it is kept, so "&&" yields one '&' and a
        // trailing '&' yields nothing.
        if (text[i] == QLatin1Char('&') && ++i == text.size())
            break;
        shown += text[i];
    }
    return shown;
}

QString shownText(const QLabel* label)
{
    return shownText(label->text());
}

void nameChoicesByTheirLabels(QWidget* form)
{
    for (const QLabel* label : form->findChildren<QLabel*>()) {
        auto* box = qobject_cast<QComboBox*>(label->buddy());
        if (box && box->accessibleName().isEmpty())
            box->setAccessibleName(shownText(label));
    }
}

QString fieldName(const QLabel* label)
{
    QString name = shownText(label).trimmed();
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    return name.trimmed();
}
