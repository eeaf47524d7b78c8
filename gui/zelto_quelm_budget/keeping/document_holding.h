#ifndef DOCUMENT_HOLDING_H
#define DOCUMENT_HOLDING_H

#include <QCoreApplication>
#include <QString>

#include <memory>

#include "document_lock.h"

class KeepingQuestions;

// How a window holds the document its budget is bound to: a lock of its own,
// the lock it had already, or none (read-only, or no lock can be made there).
struct DocumentHold
{
    std::unique_ptr<DocumentLock::Held> lock;
    bool ownLock = false;    // the window's lock on that document, kept
    bool readOnly = false;
    QString unprotected;     // why no lock guards it
};

// One writer per document: the lock decisions of Open, a recovery restore and
// Save, and the questions they ask when another program holds the document
// or changed it.
class DocumentHolding
{
    Q_DECLARE_TR_FUNCTIONS(DocumentHolding)

public:
    // Open and restore: name's lock, or the window's own when heldHere (it
    // holds that document already). Asks when another program holds it;
    // false when the person cancelled.
    static bool holdToRead(KeepingQuestions& questions, const QString& name, bool heldHere, DocumentHold& hold);
    // Save under a name the window does not hold: hold gets a new lock, or
    // why none can be made; false, having asked or warned, when the budget
    // is not to be written there.
    static bool holdToSave(KeepingQuestions& questions, const QString& name, DocumentHold& hold);

    // Save over a document that another program changed meanwhile.
    enum class OverwriteAnswer { Overwrite, SaveAs, Cancel };
    static OverwriteAnswer askOverwriteChanged(KeepingQuestions& questions, const QString& name);
};

#endif
