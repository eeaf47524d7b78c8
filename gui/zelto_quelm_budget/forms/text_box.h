#ifndef TEXT_BOX_H
#define TEXT_BOX_H

#include <QString>

class QPlainTextEdit;
class QTextDocument;
class QTextEdit;

// What a text box holds, every character as typed: its lines joined by "\n".
// The toolkit's plain text would also turn a no-break space into a space.
QString typedText(const QTextDocument* document);
QString typedText(const QTextEdit* box);
QString typedText(const QPlainTextEdit* box);

#endif
