#ifndef DOCUMENT_BOUND_H
#define DOCUMENT_BOUND_H

#include <QtGlobal>

// The size bound of a budget document, for reading and writing alike:
// BudgetDocument::largestDocument, unless a test lowers it to reach it
// without hundreds of megabytes.
class DocumentBound
{
public:
    static qint64 bytes();

    static void lowerTo(qint64 bytes);   // every later read returns this
    static void useLargest();            // back to largestDocument
};

#endif
