/*
 * Keeps the document size bound in one atomic: a test lowers it with lowerTo for every later read,
 * and useLargest restores BudgetDocument::largestDocument.
 */
#include "document_bound.h"

#include <atomic>

#include "budget_document.h"

namespace {
std::atomic<qint64> lowered{0};   // 0 while the real bound is in force
}

qint64 DocumentBound::bytes()
{
    const qint64 bound = lowered.load();
    // Zero or a negative bound falls back to largestDocument, so lowerTo(0) acts as useLargest.
    return bound > 0 ? bound : BudgetDocument::largestDocument;
}

void DocumentBound::lowerTo(qint64 bytes)
{
    lowered.store(bytes);
}

void DocumentBound::useLargest()
{
    lowered.store(0);
}
