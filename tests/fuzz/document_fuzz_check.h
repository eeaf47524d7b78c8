#ifndef DOCUMENT_FUZZ_CHECK_H
#define DOCUMENT_FUZZ_CHECK_H

// What must hold for any bytes given to the document reader: the fuzz
// target checks it on generated inputs, the tests replay the corpus and
// seeded random documents through it.

#include <QByteArray>
#include <QDomDocument>
#include <QString>

#include "document_samples.h"
#include "document_tree_reader.h"

namespace fuzzcheck {

// A tree as the readers see it: every node but text of blanks only, with
// its kind, name and value; attributes play no part.
inline void account(const QDomNode& parent, QString& out)
{
    for (QDomNode node = parent.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.isText() && !node.isCDATASection() && node.nodeValue().trimmed().isEmpty())
            continue;
        out += QString::number(node.nodeType()) + QLatin1Char(' ') + node.nodeName() + QLatin1Char('=')
               + node.nodeValue() + QLatin1Char('(');
        account(node, out);
        out += QLatin1Char(')');
    }
}

inline QString account(const QDomNode& node)
{
    QString out;
    account(node, out);
    return out;
}

} // namespace fuzzcheck

// Empty when all holds, otherwise what went wrong.
inline QString checkDocument(const QByteArray& input)
{
    using samples::bytesOf;
    using samples::describe;
    namespace TreeReader = BudgetDocument::TreeReader;

    // The tree the old reader walks is the toolkit's, blanks aside, except
    // where the tree reader stops and the toolkit would go on: nested too
    // deep, or at a document type, whose entities the toolkit would expand
    // at a cost no check need pay.
    QDomDocument tree;
    QString treeProblem;
    const bool parsed = TreeReader::parse(input, tree, &treeProblem);
    const bool refusedEarly = treeProblem.contains(QStringLiteral("nested more than"))
                              || treeProblem.contains(QStringLiteral("declares a document type"));
    if (!refusedEarly) {
        QDomDocument toolkitTree;
        const bool toolkitParsed = toolkitTree.setContent(input);
        if (parsed != toolkitParsed)
            return parsed ? QStringLiteral("the toolkit refuses a tree the tree reader builds")
                          : QStringLiteral("the tree reader refuses a tree the toolkit builds: ") + treeProblem;
        if (parsed && fuzzcheck::account(tree.documentElement()) != fuzzcheck::account(toolkitTree.documentElement()))
            return QStringLiteral("the tree reader's tree is not the toolkit's");
    }

    // The streaming reader reads what the tree reader reads, and refuses
    // what it refuses. Why each refuses may differ: the stream stops at the
    // first fault in document order, the tree reader parses first and
    // walks the sections in their order.
    BudgetDocument::Contents first;
    QString problem;
    const bool read = BudgetDocument::fromBytes(input, first, &problem);
    BudgetDocument::Contents walked;
    if (TreeReader::fromBytes(input, walked, &treeProblem) != read)
        return read ? QStringLiteral("the tree reader refuses what the stream reads: ") + treeProblem
                    : QStringLiteral("the stream refuses what the tree reader reads: ") + problem;
    if (!read)
        return problem.isEmpty() || treeProblem.isEmpty() ? QStringLiteral("refused without a reason") : QString();
    if (describe(first) != describe(walked))
        return QStringLiteral("the stream and the tree reader read different lists");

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

    // The import ledger read is written, and reads back, record for record.
    const auto withLedger = [](const BudgetDocument::Contents& c) {
        return BudgetDocument::toBytes({c.iList, c.dList, c.eList, c.sList, c.itList, c.rList, nullptr, &c.ledger});
    };
    const QByteArray ledgerWritten = withLedger(first);
    BudgetDocument::Contents fourth;
    if (!BudgetDocument::fromBytes(ledgerWritten, fourth, &problem))
        return QStringLiteral("document with its import ledger does not reopen: ") + problem;
    if (fourth.ledger.size() != first.ledger.size() || withLedger(fourth) != ledgerWritten)
        return QStringLiteral("import ledger changed on the way through a document");
    return {};
}

#endif
