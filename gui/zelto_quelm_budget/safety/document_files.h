#ifndef DOCUMENT_FILES_H
#define DOCUMENT_FILES_H

#include <QString>

// The files beside a document, named for the file a document's name leads
// to, so that every name of one document (a link, "..", a relative name)
// finds the same lock and backup.
namespace DocumentFiles {

// The document's own file: links followed and the name cleaned. A name
// that leads to no file yet is its folder's real path and its own name, so
// two missing documents never pass for one.
QString realPath(const QString& name);

// Whether two names lead to one document. An empty name is no document.
bool sameDocument(const QString& a, const QString& b);

// Hidden beside the real file: .name.zqf.lock.
QString lockPathFor(const QString& document);
// Beside the real file, as desktop programs here name theirs: name.zqf~.
QString backupPathFor(const QString& document);

} // namespace DocumentFiles

#endif
