#ifndef DOCUMENT_FUZZ_CHECK_H
#define DOCUMENT_FUZZ_CHECK_H

// What must hold for any bytes given to the document reader: the fuzz
// target checks it on generated inputs, a test replays the corpus through it.

#include <QByteArray>
#include <QString>

#include "document_samples.h"

// Empty when all holds, otherwise what went wrong.
inline QString checkDocument(const QByteArray& input)
{
    using samples::bytesOf;
    using samples::describe;
    BudgetDocument::Contents first;
    QString problem;
    if (!BudgetDocument::fromBytes(input, first, &problem)) {
        if (problem.isEmpty())
            return QStringLiteral("refused without a reason");
        return {};   // ill-formed: nothing read, nothing to check
    }

    // The writer lays the tree out as the toolkit's serialiser does.
    const QByteArray written = bytesOf(first);
    if (written != samples::referenceDocument(first))
        return QStringLiteral("writer and toolkit disagree");

    // Every document the program writes reopens, with what was read.
    BudgetDocument::Contents second;
    if (!BudgetDocument::fromBytes(written, second, &problem))
        return QStringLiteral("written document does not reopen: ") + problem;
    if (describe(second) != describe(samples::expectedAfterReading(first)))
        return QStringLiteral("lists changed on the way through a document");

    // After one round the document no longer changes.
    const QByteArray again = bytesOf(second);
    BudgetDocument::Contents third;
    if (!BudgetDocument::fromBytes(again, third, &problem))
        return QStringLiteral("rewritten document does not reopen: ") + problem;
    if (bytesOf(third) != again)
        return QStringLiteral("document not stable after a round");
    return {};
}

#endif
