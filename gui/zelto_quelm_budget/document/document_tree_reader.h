#ifndef DOCUMENT_TREE_READER_H
#define DOCUMENT_TREE_READER_H

// The reader the program had before it read documents in one pass: the
// document parsed into a tree, then walked. Kept for the tests and the
// fuzz target, which check the streaming reader against it: the same
// rules, the same bounds, the same lists. The program does not use it.

#include <QByteArray>
#include <QDomDocument>
#include <QString>

#include "budget_document.h"

namespace BudgetDocument::TreeReader {

// The tree the toolkit's parser builds (no namespace processing), except
// that text of blanks only stays in it where the toolkit drops it. False,
// with *problem, for what is not well-formed or nests too deep.
bool parse(const QByteArray& bytes, QDomDocument& document, QString* problem = nullptr);

// As BudgetDocument::fromBytes.
bool fromBytes(const QByteArray& bytes, Contents& contents, QString* problem = nullptr);

} // namespace BudgetDocument::TreeReader

#endif
