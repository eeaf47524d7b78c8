/*
 * Turns a text document's raw characters into typed text: paragraph, line and frame marks become
 * newlines, and every other character stays as it is.
 */
#include "text_box.h"

#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextEdit>

QString typedText(const QTextDocument* document)
{
    QString text = document->toRawText();
    for (QChar& c : text) {
        switch (c.unicode()) {
        case QChar::ParagraphSeparator:
        case QChar::LineSeparator:
        case 0xfdd0:   // a frame's start and end marks
        case 0xfdd1:
            c = u'\n';
            break;
        default:
            break;
        }
    }
    return text;
}

// Both kinds of box read their own document the same way.
QString typedText(const QTextEdit* box)
{
    return typedText(box->document());
}

QString typedText(const QPlainTextEdit* box)
{
    return typedText(box->document());
}
