/*
 * Builds a DOM tree from the bytes with a streaming XML reader and then walks that tree into
 * budget contents. parse copies each stream token into a QDomDocument as it arrives. It refuses
 * any DTD and any element nested deeper than deepestNesting, and it keeps text made only of
 * blanks. fromBytes checks the size, parses, then finds the "zqf" root and its "fiscalRecord"
 * element. It reads the six sections in a fixed order, and readEntry gathers each entry's texts
 * into Values by slot. Every entry goes through one shared Reading, whose add may refuse it; the
 * first refusal stops the read and its problem is reported.
 */
#include "document_tree_reader.h"

#include <QBuffer>
#include <QXmlStreamReader>

#include "document_bound.h"
#include "document_layout.h"
#include "text_conversion.h"

namespace BudgetDocument::TreeReader {

namespace {

// Text of blanks only: indentation, no node to the lookups by position.
bool isBlank(const QDomNode& node)
{
    // CDATA nodes count as text in the DOM, so they are excluded by name: a CDATA section of
    // spaces is content, not indentation.
    return node.isText() && !node.isCDATASection() && node.nodeValue().trimmed().isEmpty();
}

QDomNode skipBlanks(QDomNode node)
{
    // A run of blanks at the end of the siblings gives a null node, which callers take as "no more
    // children".
    while (!node.isNull() && isBlank(node))
        node = node.nextSibling();
    return node;
}

QDomNode firstChild(const QDomNode& parent)
{
    return skipBlanks(parent.firstChild());
}

QDomNode nextSibling(const QDomNode& node)
{
    return skipBlanks(node.nextSibling());
}

// A date part or a value element: the text of its first child. Blanks are
// its text only when it holds nothing else.
std::string partText(const QDomElement& part)
{
    const QDomNode first = firstChild(part);
    // When the part holds only blanks, the skipping lookup gives null, so its raw first child is
    // used and a value of "  " keeps its spaces. A first child that is not text converts to a null
    // text node, whose data is empty.
    return toModelText((first.isNull() ? part.firstChild() : first).toText().data());
}

// A wrapper's value: its first child taken as the value element whatever
// its name, and that element's text.
std::string valueText(const QDomElement& wrapper)
{
    // The wrapper's first non-blank child is taken by position and its name is never checked.
    return partText(firstChild(wrapper).toElement());
}

void readDate(const QDomElement& date, Values& values, DatePlace place)
{
    // Timed dates find every part by name from timedParts. Other dates take the day by position
    // (the first non-blank child) and the month and year by name.
    if (place == DatePlace::ByNameTimed) {
        for (const DatePart& part : timedParts)
            values[part.slot] = partText(date.firstChildElement(QLatin1String(part.name)));
        return;
    }
    values[Slot::Day] = partText(firstChild(date).toElement());
    values[Slot::Month] = partText(date.firstChildElement(QStringLiteral("month")));
    values[Slot::Year] = partText(date.firstChildElement(QStringLiteral("year")));
}

template <typename Entry>
bool readEntry(const QDomElement& entry, Reading& reading)
{
    using K = Kind<Entry>;
    Values values;
    // datePlace is fixed per entry kind. FirstChild dates sit at the entry's first non-blank
    // child, others under an element named dateWrapper, and None kinds read no date, leaving those
    // slots as Values starts them.
    if (K::datePlace == DatePlace::FirstChild)
        readDate(firstChild(entry).toElement(), values, K::datePlace);
    else if (K::datePlace != DatePlace::None)
        readDate(entry.firstChildElement(QLatin1String(dateWrapper)), values, K::datePlace);
    for (const Wrapper<Entry>& wrapper : K::wrappers) {
        // Wrappers that carry no value, or whose slot is Unread, are passed over, so their element
        // may be missing or hold anything.
        if (wrapper.value && wrapper.slot != Slot::Unread)
            values[wrapper.slot] = valueText(entry.firstChildElement(QLatin1String(wrapper.name)));
    }
    // Reading decides whether the values make an entry; a false here ends the section and with it
    // the whole read.
    return reading.add<Entry>(values);
}

// Every child node of a section is one entry, whatever its name or kind.
template <typename Entry>
bool readSection(const QDomElement& section, Reading& reading)
{
    // Comments and processing instructions are children too, so each one is read as an entry; its
    // conversion gives a null element, whose lookups find nothing.
    for (QDomNode node = firstChild(section); !node.isNull(); node = nextSibling(node)) {
        if (!readEntry<Entry>(node.toElement(), reading))
            return false;
    }
    return true;
}

template <typename Entry>
bool readNamedSection(const QDomElement& record, Reading& reading)
{
    // A missing section gives a null element with no children, so it reads as zero entries and
    // succeeds.
    return readSection<Entry>(record.firstChildElement(QLatin1String(Kind<Entry>::sectionName)), reading);
}

} // namespace

bool parse(const QByteArray& bytes, QDomDocument& document, QString* problem)
{
    QXmlStreamReader xml(bytes);
    // Without namespace processing, a prefixed name such as "a:b" stays one qualified name, and
    // that is what createElement and setAttribute receive.
    xml.setNamespaceProcessing(false);
    QDomDocument tree;
    QDomNode current;   // null: the document itself
    // Each node is made first: that also gives an empty document its inside.
    const auto append = [&tree, &current](const QDomNode& node) {
        // appendChild returns the node it added, so a start tag's result becomes the new parent
        // for what follows.
        return (current.isNull() ? QDomNode(tree) : current).appendChild(node);
    };
    const auto illFormed = [&xml, problem](const QString& what) {
        // The message takes its line and column from where the stream reader has got to at the
        // moment of the call.
        return failed(problem, tr("Line %1, column %2: %3").arg(xml.lineNumber()).arg(xml.columnNumber()).arg(what));
    };
    int depth = 0;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::DTD:
            // Where the toolkit's tree parser would expand its entities.
            return failed(problem, atLine(declarationLine(xml), typeDeclared()));
        case QXmlStreamReader::StartElement: {
            // The check comes before the element is made: depth counts the elements still open, so
            // an element that would open level deepestNesting + 1 is refused.
            if (depth == deepestNesting)
                return illFormed(tr("Elements are nested more than %1 deep.").arg(deepestNesting));
            QDomElement element = tree.createElement(xml.qualifiedName().toString());
            for (const QXmlStreamAttribute& attribute : xml.attributes())
                element.setAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
            current = append(element);
            ++depth;
            break;
        }
        case QXmlStreamReader::EndElement:
            // Well-formedness makes the stream reader pair every end tag with a start tag, so
            // current always has a parent to step back to.
            current = current.parentNode();
            --depth;
            break;
        case QXmlStreamReader::Characters:
            // Character data outside the root element, such as line breaks around it, is dropped;
            // within elements, blank text is kept as nodes.
            if (depth > 0) {
                const QString text = xml.text().toString();
                append(xml.isCDATA() ? QDomNode(tree.createCDATASection(text)) : QDomNode(tree.createTextNode(text)));
            }
            break;
        // Comments and instructions outside the root go to the document itself, since current is
        // then null or the document node.
        case QXmlStreamReader::Comment:
            append(tree.createComment(xml.text().toString()));
            break;
        case QXmlStreamReader::ProcessingInstruction:
            append(tree.createProcessingInstruction(xml.processingInstructionTarget().toString(),
                                                    xml.processingInstructionData().toString()));
            break;
        // References the stream reader leaves unresolved become entity-reference nodes with no
        // text under them.
        case QXmlStreamReader::EntityReference:
            append(tree.createEntityReference(xml.name().toString()));
            break;
        // Start and end of document, and any other token, add nothing.
        default:
            break;
        }
    }
    // An error also ends the loop, because atEnd turns true. xmlFault is handed the original bytes
    // as a read-only device for its message.
    if (xml.hasError()) {
        QBuffer source;
        source.setData(bytes);
        source.open(QIODevice::ReadOnly);
        return failed(problem, xmlFault(xml, &source, 0));
    }
    // The caller's document is only replaced on success; on any failure it keeps what it held.
    document = tree;
    return true;
}

bool fromBytes(const QByteArray& bytes, Contents& contents, QString* problem)
{
    // The size bound is checked before any parsing work.
    if (bytes.size() > DocumentBound::bytes())
        return failed(problem, tr("It holds more than a budget document may."));
    QDomDocument document;
    if (!parse(bytes, document, problem))
        return false;

    // The root and its record by name, the income section by position, the
    // other sections by name.
    const QDomElement root = document.documentElement();
    // The root name is compared exactly, with case.
    if (root.tagName() != QLatin1String("zqf"))
        return failed(problem, tr("This is not a budget document."));
    const QDomElement record = root.firstChildElement(QStringLiteral("fiscalRecord"));
    if (record.isNull())
        return failed(problem, tr("This is not a budget document."));

    // Entries gather in a local Contents, so the caller's contents stay untouched unless every
    // section reads.
    Contents read;
    Reading reading(read);
    // Income is the record's first non-blank child whatever its name; the other sections are found
    // by name. The || chain stops at the first section Reading refuses.
    if (!readSection<Income>(firstChild(record).toElement(), reading) || !readNamedSection<Debt>(record, reading)
        || !readNamedSection<Expense>(record, reading) || !readNamedSection<Savings>(record, reading)
        || !readNamedSection<Items>(record, reading) || !readNamedSection<Reminder>(record, reading))
        return failed(problem, reading.problem());
    contents = std::move(read);
    return true;
}

} // namespace BudgetDocument::TreeReader
