// The fuzz target's checks, the streaming reader against the tree reader
// among them, over the fuzz corpus and over seeded random documents of odd
// shapes: budgets whose elements are reordered, dropped, doubled, renamed
// or joined by others, by comments, instructions and texts.

#include <QtTest>

#include <QDir>

#include <random>

#include "fuzz/document_fuzz_check.h"

namespace {

// Turns a budget document into an odd-shaped one. The seed fixes every choice, because all draws
// come from one generator in a fixed order, so a seed that fails in randomDocuments gives the same
// document when run again.
class Mangler
{
public:
    explicit Mangler(unsigned seed) : gen(seed) {}

    // Parses the bytes into a DOM tree and changes it. One time in ten the changes start at the
    // outermost element at depth 2, otherwise at its first child element at depth 3. The tree is
    // then written out with one of four indents.
    QByteArray document(const QByteArray& budget)
    {
        QDomDocument tree;
        // The tree reader's parse fills the DOM tree that the rest of this method reshapes.
        BudgetDocument::TreeReader::parse(budget, tree);
        // Now and then the outermost elements too.
        if (chance(5))
            tree.documentElement().setTagName(name());
        // The starting depth sets the odds in mangle: it changes things 10% of the time below
        // depth 4 and 25% from depth 4 on. It renames only deeper than 2, so the outermost element
        // is renamed only by the line above.
        if (chance(10))
            mangle(tree.documentElement(), tree, 2);
        else
            mangle(tree.documentElement().firstChildElement(), tree, 3);
        // An indent of -1 adds no whitespace at all, so the whole document comes out as one line;
        // 0, 1 and 4 lay it out on separate lines.
        static const int indents[] = {-1, 0, 1, 4};
        return tree.toByteArray(indents[pick(0, 3)]);
    }

private:
    // Both bounds are inclusive: pick(0, 3) returns one of 0, 1, 2 or 3, drawn from the shared
    // generator.
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(gen); }
    // chance(5) is true for 5 of the 100 values 1 to 100; chance(0) is never true.
    bool chance(int percent) { return pick(1, 100) <= percent; }

    QString name()
    {
        // Real element names of the format mixed with names it does not have, so a rename may give
        // a known tag in the wrong place or an unknown one.
        static const char* const names[] = {
            "zqf", "fiscalRecord", "income", "debt", "expense", "savings", "inventory", "reminders", "incomeItem",
            "dateItem", "day", "month", "year", "hour", "minute", "second", "nameItem", "name", "natureItem",
            "nature", "amountItem", "amount", "taxItem", "tax", "priorityLevelItem", "priorityLevel", "APRItem",
            "APR", "penaltyItem", "penalty", "numberOfMonthsItem", "numberOfMonths", "tabIndexItem", "tabIndex",
            "additionalInfoItem", "additionalInfo", "descriptionItem", "description", "itemIDItem", "itemID",
            "numberItem", "number", "priceItem", "price", "subjectItem", "subject", "messageItem", "message",
            "IDCodeItem", "IDCode", "extra", "x"};
        return QString::fromLatin1(names[pick(0, int(std::size(names)) - 1)]);
    }

    QString text()
    {
        // Number texts in several forms, blanks, words and the empty text. Some fit a number field
        // and others make the reader refuse the document.
        static const char* const texts[] = {"12", "1e+006", " ", "\n  ", "LOW", "STOCK", "SALARY", "3.5", "-7",
                                            "abc", "2011", "\xc2\xa0", "999999.5", ""};
        return QString::fromUtf8(texts[pick(0, int(std::size(texts)) - 1)]);
    }

    QDomNode anyNode(QDomDocument& tree, int depth)
    {
        // Values 4 to 6 of 0 to 6 give an element, so elements come 3 times in 7. Each element
        // gets exactly one child.
        switch (pick(0, 6)) {
        case 0: return tree.createComment(QStringLiteral("note"));
        case 1: return tree.createProcessingInstruction(QStringLiteral("pi"), QStringLiteral("x"));
        case 2: return tree.createCDATASection(text());
        case 3: return tree.createTextNode(text());
        default: {
            QDomElement element = tree.createElement(name());
            // Depth 7 caps the recursion, so an added subtree never grows without bound.
            if (depth < 7 && chance(50))
                element.appendChild(anyNode(tree, depth + 1));
            else
                element.appendChild(tree.createTextNode(text()));
            return element;
        }
        }
    }

    // Changes one element's children at random, then goes down into them.
    void mangle(QDomElement element, QDomDocument& tree, int depth)
    {
        if (element.isNull())
            return;
        // The children are copied into a list first, because appending, removing and inserting
        // below change the sibling chain that a live walk would follow.
        QList<QDomNode> children;
        for (QDomNode n = element.firstChild(); !n.isNull(); n = n.nextSibling())
            children << n;
        // At depth 2 and 3 each change has a 10% chance, deeper it has 25%; renaming uses a third
        // of that, which is 3% or 8%.
        const int percent = depth < 4 ? 10 : 25;
        if (chance(percent) && children.size() > 1) {
            // Appending each node in shuffled order moves it to the end, so the element ends up
            // with exactly the shuffled order.
            std::shuffle(children.begin(), children.end(), gen);
            for (const QDomNode& n : children)
                element.appendChild(n);   // moves it to the end
        }
        if (chance(percent) && !children.isEmpty())
            element.removeChild(children.takeAt(pick(0, int(children.size()) - 1)));
        if (chance(percent) && !children.isEmpty()) {
            const QDomNode twin = children[pick(0, int(children.size()) - 1)];
            // cloneNode copies deeply by default, so the twin brings its whole subtree, just after
            // the original.
            element.insertAfter(twin.cloneNode(), twin);
        }
        if (chance(percent)) {
            const QDomNode extra = anyNode(tree, depth);
            // With no children there is no node to insert after, so the new node goes first;
            // otherwise it goes first in 30% of cases.
            if (children.isEmpty() || chance(30))
                element.insertBefore(extra, element.firstChild());
            else
                element.insertAfter(extra, children[pick(0, int(children.size()) - 1)]);
        }
        if (chance(percent / 3) && depth > 2)
            element.setTagName(name());
        // Walks the children again rather than the saved list, so clones and added elements are
        // mangled as well.
        for (QDomNode n = element.firstChild(); !n.isNull(); n = n.nextSibling()) {
            if (n.isElement())
                mangle(n.toElement(), tree, depth + 1);
        }
    }

    std::mt19937 gen;
};

} // namespace

class TestDocumentsCorpus : public QObject
{
    Q_OBJECT

private slots:
    // ZQB_FUZZ_CORPUS is a path given at build time. Sorting by name keeps the rows in a fixed
    // order, and requiring at least six files makes a missing or empty folder fail instead of
    // passing with no rows.
    void corpus_data()
    {
        QTest::addColumn<QString>("path");
        const QDir corpus(QStringLiteral(ZQB_FUZZ_CORPUS));
        const QStringList names = corpus.entryList(QDir::Files, QDir::Name);
        QVERIFY(names.size() >= 6);
        for (const QString& name : names)
            QTest::newRow(qPrintable(name)) << corpus.filePath(name);
    }

    void corpus()
    {
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // checkDocument returns the empty text when every check agrees, and otherwise a
        // description of the problem.
        const QString problem = checkDocument(file.readAll());
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    void randomDocuments()
    {
        int refused = 0;
        // Each seed feeds both the random budget and the mangler, so the seed alone reproduces a
        // document.
        for (unsigned seed = 1; seed <= 400; ++seed) {
            samples::RandomBudget random(seed);
            const QByteArray bytes = Mangler(seed).document(samples::bytesOf(random.budget(3)));
            const QString problem = checkDocument(bytes);
            if (!problem.isEmpty())
                QFAIL(qPrintable(QStringLiteral("seed %1: %2\n%3").arg(seed).arg(problem, QString::fromUtf8(bytes))));
            BudgetDocument::Contents c;
            // The refused count is kept apart from checkDocument, which must pass whether or not
            // the document is still a budget.
            refused += BudgetDocument::fromBytes(bytes, c) ? 0 : 1;
        }
        // Some are budgets still; most are not, once a name or a word stands
        // where a number is read.
        QVERIFY2(refused > 0 && refused < 390, qPrintable(QString::number(refused)));
    }
};

QTEST_GUILESS_MAIN(TestDocumentsCorpus)
#include "test_documents_corpus.moc"
