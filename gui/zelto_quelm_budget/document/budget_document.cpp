#include "budget_document.h"

#include <QBuffer>
#include <QFileDevice>
#include <QMutexLocker>

#include <charconv>
#include <cmath>
#include <optional>

#include "document_bound.h"
#include "document_digest.h"
#include "document_layout.h"
#include "saving_file.h"
#include "system_fault.h"
#include "text_conversion.h"

namespace BudgetDocument {

namespace {

// ---- Value texts ----

QString wholeNumberText(long long value)
{
    return QString::number(value);   // never localised
}

QString charsText(const char* first, const char* last)
{
    return QString::fromLatin1(first, static_cast<qsizetype>(last - first));
}

// Plain notation reads best, up to where a double stops holding every
// whole number; beyond, the exponent keeps the text short.
template <typename Number>
std::chars_format notationFor(Number value)
{
    return std::isfinite(value) && std::fabs(value) < static_cast<Number>(1e16)
               ? std::chars_format::fixed
               : std::chars_format::scientific;
}

QString floatingText(double value)
{
    // The longest plain text is that of the smallest subnormal, 0.(323 zeros)5.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, notationFor(value));
    return charsText(buffer, result.ptr);
}

QString floatingText(float value)
{
    char buffer[80];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, notationFor(value));
    const QString text = charsText(buffer, result.ptr);
    // The reader takes a float as a double and narrows it; should the
    // float's own shortest text not survive that, the double's always does.
    if (!std::isfinite(value) || narrowToFloat(decimalFromModelText(toModelText(text))) == value)
        return text;
    return floatingText(static_cast<double>(value));
}

// The model's text up to its first NUL, without the characters that XML
// 1.0 cannot hold: control characters other than tab and line ends, and
// U+FFFE and U+FFFF.
QString documentText(const std::string& text)
{
    QString out = fromModelText(text);
    if (const qsizetype end = out.indexOf(QChar(u'\0')); end >= 0)
        out.truncate(end);
    out.removeIf([](QChar ch) {
        const char16_t code = ch.unicode();
        return (code < 0x20 && code != u'\t' && code != u'\n' && code != u'\r') || code == 0xFFFE
               || code == 0xFFFF;
    });
    return out;
}

// An enumeration value without a name is written under the name the
// reader gives unknown names, so the document reads back the same.
const char* natureName(Nature nature)
{
    switch (nature) {
    case SALARY: return "SALARY";
    case DIVIDEND: return "DIVIDEND";
    case STOCK_SALE: return "STOCK_SALE";
    case IOU: return "IOU";
    case DIP: return "DIP";
    case OTHER: break;
    }
    return "OTHER";
}

const char* priorityName(PriorityLevel pLevel)
{
    switch (pLevel) {
    case HIGH: return "HIGH";
    case MEDIUM: return "MEDIUM";
    case LOW: return "LOW";
    case NONE: break;
    }
    return "NONE";
}

const char* savingsNatureName(SavingsNature nature)
{
    return nature == STOCK ? "STOCK" : "BANK";
}

} // namespace

QString getQStringForSecondsSave(int seconds) { return wholeNumberText(seconds); }
QString getQStringForMinutesSave(int minutes) { return wholeNumberText(minutes); }
QString getQStringForHourSave(int hour) { return wholeNumberText(hour); }
QString getQStringForDaySave(int day) { return wholeNumberText(day); }
QString getQStringForMonthSave(int month) { return wholeNumberText(month); }
QString getQStringForYearSave(int year) { return wholeNumberText(year); }
QString getQStringForNameSave(std::string name) { return documentText(name); }
QString getQStringForNatureSave(Nature nature) { return QString::fromLatin1(natureName(nature)); }
QString getQStringForAmountSave(double amount) { return floatingText(amount); }
QString getQStringForLAmountSave(long lAmount) { return wholeNumberText(lAmount); }
QString getQStringForTaxSave(float tax) { return floatingText(tax); }
QString getQStringForNetAmountSave(double netAmount) { return floatingText(netAmount); }
QString getQStringForNetLAmountSave(long netLAmount) { return wholeNumberText(netLAmount); }
QString getQStringForIDCodeSave(int IDCode) { return wholeNumberText(IDCode); }
QString getQStringForAdditionalInfoSave(std::string additionalInfo) { return documentText(additionalInfo); }
QString getQStringForTabIndexSave(int tabIndex) { return wholeNumberText(tabIndex); }
QString getQStringForPriorityLevelSave(PriorityLevel pLevel) { return QString::fromLatin1(priorityName(pLevel)); }
QString getQStringForAPRSave(float APR) { return floatingText(APR); }
QString getQStringForPenaltySave(double penalty) { return floatingText(penalty); }
QString getQStringForSavingsNatureSave(SavingsNature nature)
{
    return QString::fromLatin1(savingsNatureName(nature));
}
QString getQStringForDescriptionSave(std::string description) { return documentText(description); }
QString getQStringForItemIDSave(std::string itemID) { return documentText(itemID); }
QString getQStringForNumberSave(int number) { return wholeNumberText(number); }
QString getQStringForPriceSave(double price) { return floatingText(price); }
QString getQStringForSubjectSave(std::string subject) { return documentText(subject); }
QString getQStringForMessageSave(std::string message) { return documentText(message); }
QString getQStringForNumberOfMonthsSave(int numberOfMonths) { return wholeNumberText(numberOfMonths); }

namespace {

// ---- Writing ----

// Lays the document out exactly as the toolkit's DOM serialiser does with
// an indentation of 4 (no declaration, UTF-8, one element per line, a value
// element on one line with its text), straight into the device: building
// the tree first would double the cost of every save. It counts what it
// lays out and stops for good at the first fault: a device that refuses a
// write, or a document about to pass the bound, of which the device never
// gets more than the bound.
class Emitter final : public TextSink
{
public:
    enum class Fault { None, Device, TooLarge };

    Emitter(QIODevice& device, qint64 bound, QCryptographicHash* digest)
        : itsDevice(device), itsBound(bound), itsDigest(digest)
    {
        itsBuffer.reserve(kChunk + 4096);
    }

    Fault fault() const { return itsFault; }

    void open(int depth, const char* tag)
    {
        indent(depth);
        itsBuffer.append('<').append(tag).append(">\n");
    }

    void close(int depth, const char* tag)
    {
        indent(depth);
        itsBuffer.append("</").append(tag).append(">\n");
        if (itsBuffer.size() >= kChunk)
            flush();
    }

    void empty(int depth, const char* tag)
    {
        indent(depth);
        itsBuffer.append('<').append(tag).append("/>\n");
    }

    void value(int depth, const char* tag, const QString& text)
    {
        if (itsFault != Fault::None)
            return;
        indent(depth);
        itsBuffer.append('<').append(tag).append('>');
        appendText(text);
        itsBuffer.append("</").append(tag).append(">\n");
        // A long text may pass the bound on its own: no need to go on.
        if (itsWritten + itsBuffer.size() > itsBound)
            itsFault = Fault::TooLarge;
    }

    // A wrapper (depth 4) holding its one value element.
    void wrapped(const char* wrapper, const char* tag, const QString& text)
    {
        open(4, wrapper);
        value(5, tag, text);
        close(4, wrapper);
    }

    // The same for a text of the entry's own, laid out straight from the
    // model's bytes as the formatter and the serialiser would have it.
    template <typename Entry>
    void wrapped(const char* wrapper, const char* tag, void (*text)(TextSink&, const Entry&), const Entry& entry)
    {
        if (itsFault != Fault::None)
            return;
        open(4, wrapper);
        indent(5);
        itsBuffer.append('<').append(tag).append('>');
        text(*this, entry);
        itsBuffer.append("</").append(tag).append(">\n");
        if (itsWritten + itsBuffer.size() > itsBound)
            itsFault = Fault::TooLarge;
        close(4, wrapper);
    }

    void modelText(const std::string& text) override
    {
        // A text long enough to matter is measured first: one that would
        // pass the bound is never laid out at all.
        if (text.size() >= std::size_t(kChunk)) {
            ByteCount count;
            layOut(text, count);
            if (itsWritten + itsBuffer.size() + count.bytes > itsBound) {
                itsFault = Fault::TooLarge;
                return;
            }
        }
        BufferOut out{*this};
        layOut(text, out);
    }

    bool flush()
    {
        if (itsFault == Fault::None && !itsBuffer.isEmpty()) {
            if (itsWritten + itsBuffer.size() > itsBound)
                itsFault = Fault::TooLarge;
            else if (!writeAll())
                itsFault = Fault::Device;
            else
                itsWritten += itsBuffer.size();
            if (itsDigest && itsFault == Fault::None)
                itsDigest->addData(itsBuffer);
        }
        itsBuffer.clear();
        return itsFault == Fault::None;
    }

private:
    static constexpr qsizetype kChunk = 1 << 20;

    // A device may take part of a block (a disk filling up): the rest is
    // offered again, so that a refusal comes with the system's reason.
    bool writeAll()
    {
        for (qsizetype done = 0; done < itsBuffer.size();) {
            const qint64 written = itsDevice.write(itsBuffer.constData() + done, itsBuffer.size() - done);
            if (written <= 0)
                return false;
            done += written;
        }
        return true;
    }

    struct ByteCount
    {
        qint64 bytes = 0;
        void append(const char*, std::size_t size) { bytes += qint64(size); }
    };

    // Into the buffer, handing full blocks on to the device as it goes.
    struct BufferOut
    {
        Emitter& emitter;
        void append(const char* bytes, std::size_t size)
        {
            emitter.itsBuffer.append(bytes, qsizetype(size));
            if (emitter.itsBuffer.size() >= kChunk)
                emitter.flush();
        }
    };

    // The model's text up to its first NUL, as getQStringForNameSave and
    // its kind make it and the serialiser writes it: the characters XML 1.0
    // cannot hold left out, "<" and "&" escaped, ">" where it would close
    // "]]>", a carriage return as a reference; a byte that begins no UTF-8
    // character as its Latin-1 character.
    template <typename Out>
    static void layOut(const std::string& text, Out& out)
    {
        const char* const bytes = text.data();
        const std::size_t size = text.size();
        bool afterBracket = false;       // the last character kept was "]"
        bool afterTwoBrackets = false;   // and the one before it too
        std::size_t plain = 0;           // where the run not yet handed on begins
        const auto keep = [&](std::size_t end) {
            if (end > plain)
                out.append(bytes + plain, end - plain);
        };
        std::size_t i = 0;
        while (i < size) {
            const auto byte = static_cast<unsigned char>(bytes[i]);
            if (byte >= 0x20 && byte < 0x80 && byte != '<' && byte != '&' && byte != '>') {
                afterTwoBrackets = afterBracket && byte == ']';
                afterBracket = byte == ']';
                ++i;
                continue;
            }
            keep(i);
            if (byte == 0)
                return;
            std::size_t length = 1;
            if (byte < 0x80) {
                switch (byte) {
                case '<': out.append("&lt;", 4); break;
                case '&': out.append("&amp;", 5); break;
                case '\r': out.append("&#xd;", 5); break;
                case '>':
                    if (afterTwoBrackets)
                        out.append("&gt;", 4);
                    else
                        out.append(">", 1);
                    break;
                case '\t': out.append("\t", 1); break;
                case '\n': out.append("\n", 1); break;
                default: break;   // no other control character is XML
                }
                if (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r') {
                    plain = ++i;   // left out: the brackets before it still count
                    continue;
                }
            } else if ((length = utf8Length(bytes + i, size - i)) == 0) {
                const char latin1[] = {static_cast<char>(0xC0 | (byte >> 6)), static_cast<char>(0x80 | (byte & 0x3F))};
                out.append(latin1, 2);
                length = 1;
            } else if (length == 3 && byte == 0xEF && static_cast<unsigned char>(bytes[i + 1]) == 0xBF
                       && static_cast<unsigned char>(bytes[i + 2]) >= 0xBE) {
                plain = i += 3;   // U+FFFE and U+FFFF, no XML characters
                continue;
            } else {
                out.append(bytes + i, length);
            }
            afterTwoBrackets = false;
            afterBracket = false;
            plain = i += length;
        }
        keep(size);
    }

    void indent(int depth) { itsBuffer.append(depth * 4, ' '); }

    // The serialiser's escapes inside an element: "<" and "&" always, ">"
    // where it would close "]]>", and a carriage return, which a parser
    // would otherwise read as a line feed. UTF-8 throughout.
    void appendText(const QString& text)
    {
        const QChar* chars = text.constData();
        const qsizetype size = text.size();
        for (qsizetype i = 0; i < size; ++i) {
            const char16_t code = chars[i].unicode();
            switch (code) {
            case u'<': itsBuffer.append("&lt;"); continue;
            case u'&': itsBuffer.append("&amp;"); continue;
            case u'\r': itsBuffer.append("&#xd;"); continue;
            case u'>':
                if (i >= 2 && chars[i - 1] == u']' && chars[i - 2] == u']')
                    itsBuffer.append("&gt;");
                else
                    itsBuffer.append('>');
                continue;
            default: break;
            }
            if (code < 0x80) {
                itsBuffer.append(static_cast<char>(code));
            } else if (code < 0x800) {
                itsBuffer.append(static_cast<char>(0xC0 | (code >> 6)));
                itsBuffer.append(static_cast<char>(0x80 | (code & 0x3F)));
            } else if (!QChar::isSurrogate(code)) {
                itsBuffer.append(static_cast<char>(0xE0 | (code >> 12)));
                itsBuffer.append(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
                itsBuffer.append(static_cast<char>(0x80 | (code & 0x3F)));
            } else if (QChar::isHighSurrogate(code) && i + 1 < size && chars[i + 1].isLowSurrogate()) {
                const char32_t point = QChar::surrogateToUcs4(code, chars[i + 1].unicode());
                ++i;
                itsBuffer.append(static_cast<char>(0xF0 | (point >> 18)));
                itsBuffer.append(static_cast<char>(0x80 | ((point >> 12) & 0x3F)));
                itsBuffer.append(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
                itsBuffer.append(static_cast<char>(0x80 | (point & 0x3F)));
            }
            // A lone surrogate has no place in XML: dropped.
        }
    }

    QIODevice& itsDevice;
    const qint64 itsBound;
    QCryptographicHash* const itsDigest;
    qint64 itsWritten = 0;
    QByteArray itsBuffer;
    Fault itsFault = Fault::None;
};

QString partText(const Date& date, Slot part)
{
    switch (part) {
    case Slot::Second: return getQStringForSecondsSave(date.getSecond());
    case Slot::Minute: return getQStringForMinutesSave(date.getMinute());
    case Slot::Hour: return getQStringForHourSave(date.getHour());
    case Slot::Day: return getQStringForDaySave(date.getDay());
    case Slot::Month: return getQStringForMonthSave(date.getMonth());
    default: return getQStringForYearSave(date.getYear());
    }
}

template <typename Parts>
void writeDate(Emitter& out, const Date& date, const Parts& parts)
{
    out.open(4, dateWrapper);
    for (const DatePart& part : parts)
        out.value(5, part.name, partText(date, part.slot));
    out.close(4, dateWrapper);
}

// Every kind's entry: its wrappers in the layout's order, each holding its
// one value element.
template <typename Entry>
void writeEntry(Emitter& out, const Entry& entry)
{
    using K = Kind<Entry>;
    out.open(3, K::entryName);
    for (const Wrapper<Entry>& wrapper : K::wrappers) {
        if (wrapper.modelText) {
            out.wrapped(wrapper.name, wrapper.value, wrapper.modelText, entry);
        } else if (wrapper.value) {
            const QString text = wrapper.text(entry);
            if (!text.isNull())
                out.wrapped(wrapper.name, wrapper.value, text);
        } else if constexpr (K::datePlace == DatePlace::ByNameTimed) {
            writeDate(out, K::date(entry), timedParts);
        } else if constexpr (K::datePlace != DatePlace::None) {
            writeDate(out, K::date(entry), dayMonthYear);
        }
    }
    out.close(3, K::entryName);
}

// False once the emitter has stopped: the rest is not worth laying out.
template <typename Entry>
bool writeSection(Emitter& out, const Source& source, const SectionDone& sectionDone)
{
    using K = Kind<Entry>;
    {
        std::optional<QMutexLocker<ListGuard>> locker;
        if (K::walkedByWorkers && source.listLock)
            locker.emplace(source.listLock);
        const std::vector<Entry>& list = K::list(source);
        if (list.empty()) {
            out.empty(2, K::sectionName);
        } else {
            out.open(2, K::sectionName);
            for (const Entry& entry : list) {
                if (out.fault() != Emitter::Fault::None)
                    return false;
                writeEntry(out, entry);
            }
            out.close(2, K::sectionName);
        }
    }
    if (out.fault() != Emitter::Fault::None)
        return false;
    if (sectionDone)
        sectionDone(K::section);
    return true;
}

} // namespace

QString isoDateText(const Date& date)
{
    return QStringLiteral("%1-%2-%3")
        .arg(date.getYear(), 4, 10, QLatin1Char('0'))
        .arg(date.getMonth(), 2, 10, QLatin1Char('0'))
        .arg(date.getDay(), 2, 10, QLatin1Char('0'));
}

namespace {

// The import ledger follows the record, so that a reader that knows
// nothing of it passes it by.
void writeLedger(Emitter& out, const ImportLedger& ledger)
{
    out.open(1, "importLedger");
    for (const ImportRecord& record : ledger) {
        if (out.fault() != Emitter::Fault::None)
            return;
        out.open(2, "import");
        out.value(3, "id", documentText(record.id));
        out.value(3, "file", documentText(record.file));
        out.value(3, "importedOn", isoDateText(record.importedOn));
        out.value(3, "kind", QLatin1String(importedAsWords[static_cast<std::size_t>(record.kind)]));
        out.value(3, "date", isoDateText(record.date));
        out.value(3, "amount", floatingText(record.amount));
        out.value(3, "name", documentText(record.name));
        out.close(2, "import");
    }
    out.close(1, "importLedger");
}

} // namespace

bool write(QIODevice& device, const Source& source, const SectionDone& sectionDone, QString* problem,
           QCryptographicHash* digest)
{
    const qint64 bound = DocumentBound::bytes();
    Emitter out(device, bound, digest);
    out.open(0, "zqf");
    out.open(1, "fiscalRecord");
    if (writeSection<Income>(out, source, sectionDone) && writeSection<Debt>(out, source, sectionDone)
        && writeSection<Expense>(out, source, sectionDone) && writeSection<Savings>(out, source, sectionDone)
        && writeSection<Items>(out, source, sectionDone) && writeSection<Reminder>(out, source, sectionDone)) {
        out.close(1, "fiscalRecord");
        if (source.ledger && !source.ledger->empty())
            writeLedger(out, *source.ledger);
        out.close(0, "zqf");
    }
    if (out.flush()) {
        // What a file still holds back is written here, where a full disk
        // shows: a save file's commit would not tell, and would put an
        // empty file in place of the old one.
        auto* file = qobject_cast<QFileDevice*>(&device);
        if (!file || file->flush())
            return true;
        return failed(problem, systemFault(device));
    }
    if (out.fault() == Emitter::Fault::TooLarge) {
        // The reader would refuse it: a budget saved so could never be opened again.
        return failed(problem, tr("It would hold more than %1 MB; a budget document holds at most %1 MB.")
                                   .arg(bound >> 20));
    }
    return failed(problem, systemFault(device));
}

QByteArray toBytes(const Source& source)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!write(buffer, source))
        bytes.clear();
    return bytes;
}

bool saveFile(const QString& path, const Source& source, const SectionDone& sectionDone, QString* problem,
              const Replacing& replacing, QByteArray* digest)
{
    // Written beside the target and renamed over it once complete: a crash,
    // a kill, a full disk or a document past the bound leaves the old file
    // whole.
    SavingFile file(path);
    if (!file.open(problem))
        return false;
    QCryptographicHash hash(digestAlgorithm);
    if (!write(file.device(), source, sectionDone, problem, digest ? &hash : nullptr)) {
        file.cancel();
        return false;
    }
    // Known before the commit, so that what is kept beside the document
    // can name the version about to stand.
    if (digest)
        *digest = hash.result();
    if (replacing.before)
        replacing.before();
    if (!file.commit(problem)) {
        if (digest)
            digest->clear();
        return false;
    }
    if (replacing.after)
        replacing.after();
    return true;
}

} // namespace BudgetDocument
