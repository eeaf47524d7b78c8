// Reading a budget document: one pass over the XML, no tree. Every value is
// found by the positions and names a walk over the document tree would use
// (the root and its fiscalRecord by name, the income section, an entry's
// date and a wrapper's value element by position, the rest by name, the
// first of a name counting); whatever else the document holds is only
// checked for being well-formed. Nothing reaches the caller unless the
// whole document reads.

#include "budget_document.h"

#include <QBuffer>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <array>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

#include "document_bound.h"
#include "document_digest.h"
#include "document_layout.h"
#include "local_file_name.h"
#include "system_fault.h"
#include "text_conversion.h"

namespace BudgetDocument {

namespace {

// A child node as the lookups by position see it. Text of blanks only is
// no node to them (it is the indentation between elements), except as the
// whole content of a value.
enum class Node { Text, Blank, Other };

std::uint32_t bit(Slot slot)
{
    return std::uint32_t(1) << static_cast<unsigned>(slot);
}

// The entries of one kind, read from inside a section of the document.
// Levels count from the section: 1 the entries, 2 their wrappers and date,
// 3 the value elements and date parts, 4 what a value element holds.
class SectionReader
{
public:
    virtual ~SectionReader() = default;
    virtual void start(int level, QStringView name, qint64 line) = 0;
    virtual void end(int level) = 0;
    virtual void node(int level, Node node, QStringView text, qint64 line) = 0;
};

template <typename Entry>
class EntryReader final : public SectionReader
{
    using K = Kind<Entry>;

public:
    explicit EntryReader(Reading& reading) : itsReading(reading)
    {
        for (const Wrapper<Entry>& wrapper : K::wrappers) {
            if (wrapper.value && wrapper.slot != Slot::Unread)
                itsWrappers.push_back({QLatin1String(wrapper.name), wrapper.slot});
        }
    }

    void start(int level, QStringView name, qint64 line) override
    {
        switch (level) {
        case 1: startEntry(line); break;
        case 2: startWrapper(name); break;
        case 3: startValue(name); break;
        case 4: settle(std::string(), line); break;   // a value element whose first child is an element
        default: break;
        }
    }

    void end(int level) override
    {
        if (level == 3)
            endValue();
        else if (level == 1)
            itsReading.add<Entry>(itsValues);
    }

    void node(int level, Node node, QStringView text, qint64 line) override
    {
        if (node == Node::Blank) {
            // Kept only should the value element hold nothing else.
            if (level == 4 && itsTargets && !itsSettled && !itsBlankKept) {
                itsValue = toModelText(text);
                itsValueLine = line;
                itsBlankKept = true;
            }
            return;
        }
        switch (level) {
        case 1:
            // A comment or text among the entries is an entry with no values.
            startEntry(line);
            itsReading.add<Entry>(itsValues);
            break;
        case 2: itsEntryFirstSeen = true; break;
        case 3: itsWrapperFirstSeen = true; break;
        case 4: settle(node == Node::Text ? toModelText(text) : std::string(), line); break;
        default: break;
        }
    }

private:
    enum class DateRole { None, DayFirst, AllByName };

    void startEntry(qint64 line)
    {
        itsValues.clear();
        itsValues.entryLine = line;
        itsEntryFirstSeen = false;
        itsWrappersFound = 0;
        itsDateFound = false;
    }

    void startWrapper(QStringView name)
    {
        itsDateRole = DateRole::None;
        if constexpr (K::datePlace == DatePlace::FirstChild) {
            if (!itsEntryFirstSeen)
                itsDateRole = DateRole::DayFirst;
        } else if constexpr (K::datePlace != DatePlace::None) {
            if (!itsDateFound && name == QLatin1String(dateWrapper)) {
                itsDateFound = true;
                itsDateRole = K::datePlace == DatePlace::ByNameTimed ? DateRole::AllByName : DateRole::DayFirst;
            }
        }
        itsWrapperSlot = Slot::Unread;
        for (std::size_t i = 0; i < itsWrappers.size(); ++i) {
            if (name == itsWrappers[i].name) {
                if (!(itsWrappersFound & (1u << i))) {
                    itsWrappersFound |= 1u << i;
                    itsWrapperSlot = itsWrappers[i].slot;
                }
                break;
            }
        }
        itsEntryFirstSeen = true;
        itsWrapperFirstSeen = false;
        itsPartsFound = 0;
    }

    void startValue(QStringView name)
    {
        itsTargets = 0;
        if (!itsWrapperFirstSeen) {
            if (itsWrapperSlot != Slot::Unread)
                itsTargets |= bit(itsWrapperSlot);
            if (itsDateRole == DateRole::DayFirst)
                itsTargets |= bit(Slot::Day);
        }
        if (itsDateRole != DateRole::None) {
            // The day of a DayFirst date is taken by position above.
            const DatePart* first = itsDateRole == DateRole::AllByName ? std::begin(timedParts)
                                                                       : std::begin(dayMonthYear) + 1;
            const DatePart* last = itsDateRole == DateRole::AllByName ? std::end(timedParts) : std::end(dayMonthYear);
            for (const DatePart* part = first; part != last; ++part) {
                if (name == QLatin1String(part->name)) {
                    if (!(itsPartsFound & bit(part->slot))) {
                        itsPartsFound |= bit(part->slot);
                        itsTargets |= bit(part->slot);
                    }
                    break;
                }
            }
        }
        itsWrapperFirstSeen = true;
        itsSettled = false;
        itsBlankKept = false;
        itsValue.clear();
        itsValueLine = 0;
    }

    // The value element's first child has come: its text, or nothing.
    void settle(std::string text, qint64 line)
    {
        if (itsTargets && !itsSettled) {
            itsValue = std::move(text);
            itsValueLine = line;
            itsSettled = true;
        }
    }

    void endValue()
    {
        // One slot takes the text itself; should the value serve several
        // (the day and a name in one element), the others take copies.
        std::uint32_t targets = itsTargets;
        while (targets) {
            const auto slot = static_cast<Slot>(__builtin_ctz(targets));
            targets &= targets - 1;
            itsValues.setLine(slot, itsValueLine);
            if (targets)
                itsValues[slot] = itsValue;
            else
                itsValues[slot] = std::move(itsValue);
        }
        itsTargets = 0;
    }

    struct NamedSlot
    {
        QLatin1String name;
        Slot slot;
    };

    Reading& itsReading;
    std::vector<NamedSlot> itsWrappers;   // those read, in the layout's order
    Values itsValues;

    // The entry being read.
    bool itsEntryFirstSeen = false;
    bool itsDateFound = false;
    std::uint32_t itsWrappersFound = 0;

    // The wrapper (or date) being read.
    Slot itsWrapperSlot = Slot::Unread;
    DateRole itsDateRole = DateRole::None;
    bool itsWrapperFirstSeen = false;
    std::uint32_t itsPartsFound = 0;

    // The value element (or date part) being read.
    std::uint32_t itsTargets = 0;
    bool itsSettled = false;
    bool itsBlankKept = false;
    std::string itsValue;
    qint64 itsValueLine = 0;
};

bool isBlank(const QXmlStreamReader& xml)
{
    if (xml.isCDATA())
        return false;
    if (xml.isWhitespace())
        return true;
    const QStringView text = xml.text();
    return std::all_of(text.begin(), text.end(), [](QChar ch) { return ch.isSpace(); });
}

// The import ledger's records as they come; one that does not read whole
// is left out.
class LedgerReader
{
public:
    explicit LedgerReader(ImportLedger& ledger) : itsLedger(ledger) {}

    void start(int level, QStringView name)
    {
        if (level == 1) {
            itsOpen = name == QLatin1String("import");
            itsFields = Fields();
        } else if (level == 2 && itsOpen) {
            itsField = fieldOf(name);
            itsText.clear();
        } else if (level > 2) {
            itsField = Field::None;   // a value holds text only
        }
    }

    void text(int level, QStringView text)
    {
        if (level == 2 && itsField != Field::None && itsText.size() < kLongest)
            itsText += text.left(kLongest);
    }

    void end(int level)
    {
        if (level == 2 && itsOpen && itsField != Field::None) {
            itsFields.texts[static_cast<std::size_t>(itsField)] = itsText;
            itsField = Field::None;
        } else if (level == 1 && itsOpen) {
            ImportRecord record;
            if (itsFields.read(record))
                itsLedger.push_back(std::move(record));
            itsOpen = false;
        }
    }

private:
    enum class Field { Id, File, ImportedOn, Kind, Date, Amount, Name, None };
    static constexpr qsizetype kLongest = 1 << 16;

    static Field fieldOf(QStringView name)
    {
        static const char* const names[] = {"id", "file", "importedOn", "kind", "date", "amount", "name"};
        for (std::size_t i = 0; i < std::size(names); ++i) {
            if (name == QLatin1String(names[i]))
                return static_cast<Field>(i);
        }
        return Field::None;
    }

    struct Fields
    {
        std::array<QString, 7> texts;

        static bool dateOf(const QString& text, Date& date)
        {
            const QDate read = QDate::fromString(text.trimmed(), Qt::ISODate);
            if (!read.isValid())
                return false;
            date = Date(read.year(), read.month(), read.day(), 0, 0, 0);
            return true;
        }

        bool read(ImportRecord& record) const
        {
            const QString& kind = texts[static_cast<std::size_t>(Field::Kind)];
            const std::string amount = toModelText(texts[static_cast<std::size_t>(Field::Amount)].trimmed());
            const NumberShape shape = numberShape(amount);
            record.id = toModelText(texts[static_cast<std::size_t>(Field::Id)]);
            record.file = toModelText(texts[static_cast<std::size_t>(Field::File)]);
            record.name = toModelText(texts[static_cast<std::size_t>(Field::Name)]);
            const auto known = std::find_if(std::begin(importedAsWords), std::end(importedAsWords),
                                            [&kind](const char* word) { return kind == QLatin1String(word); });
            if (known != std::end(importedAsWords))
                record.kind = static_cast<ImportedAs>(known - std::begin(importedAsWords));
            record.amount = plainDecimalFromModelText(amount);
            return !record.id.empty() && known != std::end(importedAsWords)
                   && (shape.kind == NumberShape::Whole || shape.kind == NumberShape::Decimal)
                   && std::isfinite(record.amount)
                   && dateOf(texts[static_cast<std::size_t>(Field::ImportedOn)], record.importedOn)
                   && dateOf(texts[static_cast<std::size_t>(Field::Date)], record.date);
        }
    };

    ImportLedger& itsLedger;
    Fields itsFields;
    Field itsField = Field::None;
    QString itsText;
    bool itsOpen = false;
};

class DocumentReader
{
    Q_DECLARE_TR_FUNCTIONS(BudgetDocument::DocumentReader)

public:
    explicit DocumentReader(QIODevice& device) : itsXml(&device), itsDevice(device), itsStart(device.pos())
    {
        itsXml.setNamespaceProcessing(false);
        add<Income>();
        add<Debt>();
        add<Expense>();
        add<Savings>();
        add<Items>();
        add<Reminder>();
    }

    bool read(Contents& contents, QString* problem)
    {
        while (!itsXml.atEnd()) {
            switch (itsXml.readNext()) {
            case QXmlStreamReader::DTD:
                return failed(problem, atLine(declarationLine(itsXml), typeDeclared()));
            case QXmlStreamReader::StartElement:
                if (itsDepth == deepestNesting)
                    return failed(problem, illFormed(tr("Elements are nested more than %1 deep.").arg(deepestNesting)));
                if (!startElement(itsXml.qualifiedName()))
                    return failed(problem, notBudget(tr("Its outermost element is %1, not zqf.")
                                                         .arg(visibleText(itsXml.qualifiedName()))));
                break;
            case QXmlStreamReader::EndElement:
                endElement();
                break;
            case QXmlStreamReader::Characters:
                childNode(isBlank(itsXml) ? Node::Blank : Node::Text);
                break;
            case QXmlStreamReader::Comment:
            case QXmlStreamReader::ProcessingInstruction:
            case QXmlStreamReader::EntityReference:
                childNode(Node::Other);
                break;
            default:
                break;
            }
            // An entry that cannot be held ends the reading there.
            if (!itsReading.problem().isEmpty())
                return failed(problem, itsReading.problem());
        }
        if (itsXml.hasError()) {
            // A file that could not be read shows as a document cut short:
            // the system's reason says more.
            const auto* file = qobject_cast<const QFileDevice*>(&itsDevice);
            if (file && file->error() != QFileDevice::NoError)
                return failed(problem, systemFault(*file));
            return failed(problem, xmlFault(itsXml, &itsDevice, itsStart));
        }
        if (!itsRecordFound)
            return failed(problem, notBudget(tr("Its zqf element holds no fiscalRecord.")));
        itsContents.ledger = std::move(itsLedgerRecords);
        contents = std::move(itsContents);
        return true;
    }

private:
    static constexpr std::size_t kKinds = 6;

    // In the sections' order: bit i of a kind set is reader i.
    template <typename Entry>
    void add()
    {
        constexpr auto i = static_cast<std::size_t>(Kind<Entry>::section);
        itsSectionNames[i] = QLatin1String(Kind<Entry>::sectionName);
        itsReaders[i] = std::make_unique<EntryReader<Entry>>(itsReading);
    }

    QString illFormed(const QString& what) const
    {
        return tr("Line %1, column %2: %3").arg(itsXml.lineNumber()).arg(itsXml.columnNumber()).arg(what);
    }

    // The line the present token began on: the reader counts lines to its
    // end.
    static QString notBudget(const QString& why) { return tr("This is not a budget document. ") + why; }

    // False when the root is not a budget's.
    bool startElement(QStringView name)
    {
        const int level = ++itsDepth;
        if (level == 1)
            return name == QLatin1String("zqf");
        if (level == 2) {
            if (!itsRecordFound && name == QLatin1String("fiscalRecord")) {
                itsRecordFound = true;
                itsInRecord = true;
            } else if (!itsLedgerFound && name == QLatin1String("importLedger")) {
                itsLedgerFound = true;
                itsInLedger = true;
            }
        } else if (itsInLedger) {
            itsLedger.start(level - 2, name);
        } else if (level == 3) {
            if (itsInRecord)
                itsSectionKinds = sectionKinds(name);
        } else {
            const qint64 line = itsXml.lineNumber();
            forEachReader([level, name, line](SectionReader& reader) { reader.start(level - 3, name, line); });
        }
        return true;
    }

    // The income section is the record's first child, whatever its name;
    // every other section the first element of its name.
    unsigned sectionKinds(QStringView name)
    {
        unsigned kinds = itsRecordFirstSeen ? 0u : 1u << IncomeSection;
        for (std::size_t i = IncomeSection + 1; i < kKinds; ++i) {
            if (name == itsSectionNames[i]) {
                if (!(itsSectionsFound & (1u << i))) {
                    itsSectionsFound |= 1u << i;
                    kinds |= 1u << i;
                }
                break;
            }
        }
        itsRecordFirstSeen = true;
        return kinds;
    }

    void endElement()
    {
        const int level = itsDepth--;
        if (itsInLedger && level > 2)
            itsLedger.end(level - 2);
        else if (level == 2)
            itsInRecord = itsInLedger = false;
        else if (level == 3)
            itsSectionKinds = 0;
        else if (level > 3)
            forEachReader([level](SectionReader& reader) { reader.end(level - 3); });
    }

    void childNode(Node node)
    {
        if (itsInLedger) {
            if (node != Node::Other)
                itsLedger.text(itsDepth - 2, itsXml.text());
        } else if (itsDepth == 2) {
            if (itsInRecord && node != Node::Blank)
                itsRecordFirstSeen = true;
        } else if (itsDepth > 2) {
            const QStringView text = node == Node::Other ? QStringView() : itsXml.text();
            const int level = itsDepth - 2;
            const qint64 line = itsXml.lineNumber();   // where the text ends
            forEachReader([level, node, text, line](SectionReader& reader) { reader.node(level, node, text, line); });
        }
    }

    template <typename F>
    void forEachReader(F&& f)
    {
        for (unsigned kinds = itsSectionKinds; kinds; kinds &= kinds - 1)
            f(*itsReaders[static_cast<std::size_t>(__builtin_ctz(kinds))]);
    }

    QXmlStreamReader itsXml;
    QIODevice& itsDevice;
    const qint64 itsStart;   // where the document begins on the device
    Contents itsContents;
    Reading itsReading{itsContents};
    std::array<std::unique_ptr<SectionReader>, kKinds> itsReaders;
    std::array<QLatin1String, kKinds> itsSectionNames;

    int itsDepth = 0;
    bool itsRecordFound = false;
    bool itsInRecord = false;
    bool itsRecordFirstSeen = false;
    unsigned itsSectionsFound = 0;
    unsigned itsSectionKinds = 0;   // the kinds the open section is read as
    bool itsLedgerFound = false;
    bool itsInLedger = false;
    ImportLedger itsLedgerRecords;
    LedgerReader itsLedger{itsLedgerRecords};
};

} // namespace

bool read(QIODevice& device, Contents& contents, QString* problem, bool* outOfMemory)
{
    const qint64 bound = DocumentBound::bytes();
    if (!device.isSequential() && device.size() - device.pos() > bound) {
        return failed(problem, tr("It holds %1 MB; a budget document holds at most %2 MB.")
                                   .arg((device.size() - device.pos() + (1 << 20) - 1) >> 20)
                                   .arg(bound >> 20));
    }
    try {
        DocumentReader reader(device);
        return reader.read(contents, problem);
    } catch (const std::bad_alloc&) {
        if (outOfMemory)
            *outOfMemory = true;
        return failed(problem, tr("There is not enough memory to read it."));
    }
}

bool fromBytes(const QByteArray& bytes, Contents& contents, QString* problem)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return read(buffer, contents, problem);
}

namespace {

QString noOrdinaryFile()
{
    return tr("It is no ordinary file but a folder, a named pipe, a device or the like.");
}

} // namespace

QString notOrdinaryFile(const QString& path)
{
    // A named pipe may never end, nor even open, and a device may never
    // end: only an ordinary file is opened at all.
    bool ordinary = false;
    if (LocalFileName::look(path, &ordinary) == 0)
        return ordinary ? QString() : noOrdinaryFile();
    QFile file;
    return LocalFileName::openForReading(file, path);
}

bool readFile(const QString& path, Contents& contents, QString* problem, QByteArray* digest)
{
    if (const QString why = notOrdinaryFile(path); !why.isEmpty())
        return failed(problem, why);
    QFile file;
    if (const QString why = LocalFileName::openForReading(file, path); !why.isEmpty())
        return failed(problem, why);
    if (file.isSequential())   // put in its place since the look above
        return failed(problem, noOrdinaryFile());
    if (!digest || file.size() > DocumentBound::bytes())
        return read(file, contents, problem);   // refused unread when too large
    DigestingReader digesting(file);
    if (!read(digesting, contents, problem))
        return false;
    *digest = digesting.digest();
    return true;
}

} // namespace BudgetDocument
