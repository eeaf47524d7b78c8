#include "budget_document.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDomDocument>
#include <QDomElement>
#include <QDomText>
#include <QFile>
#include <QMutexLocker>
#include <QSaveFile>

#include <array>
#include <charconv>
#include <cmath>
#include <optional>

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
    if (!std::isfinite(value) || narrowToFloat(decimalFromLatin1(toLatin1String(text))) == value)
        return text;
    return floatingText(static_cast<double>(value));
}

// The 8-bit text up to its first NUL, each byte its Latin-1 character,
// without the control characters that XML 1.0 cannot hold.
QString documentText(const std::string& text)
{
    QString out;
    out.reserve(static_cast<qsizetype>(text.size()));
    for (const char byte : text) {
        const auto code = static_cast<unsigned char>(byte);
        if (code == 0)
            break;
        if (code < 0x20 && code != '\t' && code != '\n' && code != '\r')
            continue;
        out.append(QChar(code));
    }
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
// the tree first would double the cost of every save.
class Emitter
{
public:
    explicit Emitter(QIODevice& device) : itsDevice(device) { itsBuffer.reserve(kChunk + 4096); }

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
        indent(depth);
        itsBuffer.append('<').append(tag).append('>');
        appendText(text);
        itsBuffer.append("</").append(tag).append(">\n");
    }

    // A wrapper (depth 4) holding its one value element.
    void wrapped(const char* wrapper, const char* tag, const QString& text)
    {
        open(4, wrapper);
        value(5, tag, text);
        close(4, wrapper);
    }

    bool flush()
    {
        if (!itsBuffer.isEmpty() && itsDevice.write(itsBuffer) != itsBuffer.size())
            itsFailed = true;
        itsBuffer.clear();
        return !itsFailed;
    }

private:
    static constexpr qsizetype kChunk = 1 << 20;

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
    QByteArray itsBuffer;
    bool itsFailed = false;
};

void writeDate(Emitter& out, const Date& date)
{
    out.open(4, "dateItem");
    out.value(5, "day", getQStringForDaySave(date.getDay()));
    out.value(5, "month", getQStringForMonthSave(date.getMonth()));
    out.value(5, "year", getQStringForYearSave(date.getYear()));
    out.close(4, "dateItem");
}

// The whole-number getters hand the 32-bit member back widened.
template <typename Entry>
QString amountText(const Entry& entry)
{
    return entry.getAmountType() == "double" ? getQStringForAmountSave(entry.getAmount())
                                             : getQStringForLAmountSave(truncateToWhole32(entry.getLAmount()));
}

template <typename Entry>
QString netAmountText(const Entry& entry)
{
    return entry.getAmountType() == "double" ? getQStringForNetAmountSave(entry.getNetAmount())
                                             : getQStringForNetLAmountSave(truncateToWhole32(entry.getNetLAmount()));
}

void writeEntry(Emitter& out, const Income& income)
{
    out.open(3, "incomeItem");
    writeDate(out, income.getReceivedDate());
    out.wrapped("nameItem", "name", getQStringForNameSave(income.getName()));
    out.wrapped("natureItem", "nature", getQStringForNatureSave(income.getNature()));
    out.wrapped("amountItem", "amount", amountText(income));
    out.wrapped("taxItem", "tax", getQStringForTaxSave(income.getTax()));
    out.wrapped("netAmountItem", "netAmount", netAmountText(income));
    out.wrapped("additionalInfoItem", "additionalInfo", getQStringForAdditionalInfoSave(income.getAdditionalInfo()));
    out.wrapped("tabIndexItem", "tabIndex", getQStringForTabIndexSave(income.getTabIndex()));
    out.wrapped("IDCodeItem", "IDCode", getQStringForIDCodeSave(income.getIDCode()));
    out.close(3, "incomeItem");
}

void writeEntry(Emitter& out, const Debt& debt)
{
    out.open(3, "debtItem");
    writeDate(out, debt.getDueDate());
    out.wrapped("nameItem", "name", getQStringForNameSave(debt.getName()));
    out.wrapped("priorityLevelItem", "priorityLevel", getQStringForPriorityLevelSave(debt.getPriorityLevel()));
    out.wrapped("amountItem", "amount", amountText(debt));
    out.wrapped("APRItem", "APR", getQStringForAPRSave(debt.getAPR()));
    out.wrapped("netAmountItem", "netAmount", netAmountText(debt));   // recomputed by the getter
    out.wrapped("IDCodeItem", "IDCode", getQStringForIDCodeSave(debt.getIDCode()));
    out.wrapped("additionalInfoItem", "additionalInfo", getQStringForAdditionalInfoSave(debt.getAdditionalInfo()));
    out.wrapped("numberOfMonthsItem", "numberOfMonths", getQStringForNumberOfMonthsSave(debt.getNumberOfMonths()));
    out.wrapped("tabIndexItem", "tabIndex", getQStringForTabIndexSave(debt.getTabIndex()));
    out.close(3, "debtItem");
}

void writeEntry(Emitter& out, const Expense& expense)
{
    out.open(3, "expenseItem");
    writeDate(out, expense.getDueDate());
    out.wrapped("nameItem", "name", getQStringForNameSave(expense.getName()));
    out.wrapped("priorityLevelItem", "priorityLevel", getQStringForPriorityLevelSave(expense.getPriorityLevel()));
    out.wrapped("amountItem", "amount", amountText(expense));
    out.wrapped("penaltyItem", "penalty", getQStringForPenaltySave(expense.getPenalty()));
    out.wrapped("netAmountItem", "netAmount", netAmountText(expense));
    out.wrapped("IDCodeItem", "IDCode", getQStringForIDCodeSave(expense.getIDCode()));
    out.wrapped("additionalInfoItem", "additionalInfo", getQStringForAdditionalInfoSave(expense.getAdditionalInfo()));
    out.wrapped("tabIndexItem", "tabIndex", getQStringForTabIndexSave(expense.getTabIndex()));
    out.close(3, "expenseItem");
}

void writeEntry(Emitter& out, const Savings& savings)
{
    out.open(3, "savingsItem");
    out.wrapped("nameItem", "name", getQStringForNameSave(savings.getName()));
    out.wrapped("natureItem", "nature", getQStringForSavingsNatureSave(savings.getNature()));
    out.wrapped("APRItem", "APR", getQStringForAPRSave(savings.getAPR()));
    out.wrapped("amountItem", "amount", amountText(savings));
    writeDate(out, savings.getDate());
    out.wrapped("descriptionItem", "description", getQStringForDescriptionSave(savings.getDescription()));
    out.wrapped("IDCodeItem", "IDCode", getQStringForIDCodeSave(savings.getIDCode()));
    out.close(3, "savingsItem");
}

void writeEntry(Emitter& out, const Items& item)
{
    out.open(3, "inventoryItem");
    out.wrapped("IDCodeItem", "IDCode", getQStringForIDCodeSave(item.getIDCode()));
    out.wrapped("itemIDItem", "itemID", getQStringForItemIDSave(item.getItemID()));
    out.wrapped("nameItem", "name", getQStringForNameSave(item.getName()));
    out.wrapped("numberItem", "number", getQStringForNumberSave(item.getNumber()));
    out.wrapped("priceItem", "price", getQStringForPriceSave(item.getPrice()));
    out.close(3, "inventoryItem");
}

void writeEntry(Emitter& out, const Reminder& reminder)
{
    out.open(3, "remindersItem");
    out.wrapped("IDCodeItem", "IDCode", getQStringForIDCodeSave(reminder.getIDCode()));
    const Date due = reminder.getDueDate();
    out.open(4, "dateItem");
    out.value(5, "second", getQStringForSecondsSave(due.getSecond()));
    out.value(5, "minute", getQStringForMinutesSave(due.getMinute()));
    out.value(5, "hour", getQStringForHourSave(due.getHour()));
    out.value(5, "day", getQStringForDaySave(due.getDay()));
    out.value(5, "month", getQStringForMonthSave(due.getMonth()));
    out.value(5, "year", getQStringForYearSave(due.getYear()));
    out.close(4, "dateItem");
    out.wrapped("subjectItem", "subject", getQStringForSubjectSave(reminder.getSubject()));
    out.wrapped("messageItem", "message", getQStringForMessageSave(reminder.getMessage()));
    out.close(3, "remindersItem");
}

template <typename List>
void writeSection(Emitter& out, const char* tag, const List& list, ListGuard* lock)
{
    std::optional<QMutexLocker<ListGuard>> locker;
    if (lock)
        locker.emplace(lock);
    if (list.empty()) {
        out.empty(2, tag);
        return;
    }
    out.open(2, tag);
    for (const auto& entry : list)
        writeEntry(out, entry);
    out.close(2, tag);
}

} // namespace

bool write(QIODevice& device, const Source& source, const SectionDone& sectionDone)
{
    Emitter out(device);
    const auto done = [&sectionDone](Section section) {
        if (sectionDone)
            sectionDone(section);
    };

    out.open(0, "zqf");
    out.open(1, "fiscalRecord");
    writeSection(out, "income", source.iList, nullptr);
    done(IncomeSection);
    writeSection(out, "debt", source.dList, nullptr);
    done(DebtSection);
    writeSection(out, "expense", source.eList, nullptr);
    done(ExpenseSection);
    writeSection(out, "savings", source.sList, source.listLock);
    done(SavingsSection);
    writeSection(out, "inventory", source.itList, nullptr);
    done(InventorySection);
    writeSection(out, "reminders", source.rList, source.listLock);
    done(RemindersSection);
    out.close(1, "fiscalRecord");
    out.close(0, "zqf");
    return out.flush();
}

QByteArray toBytes(const Source& source)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    write(buffer, source);
    return bytes;
}

namespace {

bool failed(QString* problem, const QString& why)
{
    if (problem)
        *problem = why;
    return false;
}

} // namespace

bool saveFile(const QString& path, const Source& source, const SectionDone& sectionDone, QString* problem)
{
    // Written beside the target and renamed over it once complete: a crash,
    // a kill or a full disk leaves the old file whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failed(problem, file.errorString());
    if (!write(file, source, sectionDone)) {
        const QString why = file.errorString();
        file.cancelWriting();
        return failed(problem, why);
    }
    if (!file.commit())
        return failed(problem, file.errorString());
    return true;
}

namespace {

// ---- Reading ----

// The names the reader looks for, made once.
struct Names
{
    const QString month = QStringLiteral("month");
    const QString year = QStringLiteral("year");
    const QString day = QStringLiteral("day");
    const QString hour = QStringLiteral("hour");
    const QString minute = QStringLiteral("minute");
    const QString second = QStringLiteral("second");
    const QString dateItem = QStringLiteral("dateItem");
    const QString nameItem = QStringLiteral("nameItem");
    const QString natureItem = QStringLiteral("natureItem");
    const QString amountItem = QStringLiteral("amountItem");
    const QString taxItem = QStringLiteral("taxItem");
    const QString additionalInfoItem = QStringLiteral("additionalInfoItem");
    const QString tabIndexItem = QStringLiteral("tabIndexItem");
    const QString priorityLevelItem = QStringLiteral("priorityLevelItem");
    const QString APRItem = QStringLiteral("APRItem");
    const QString numberOfMonthsItem = QStringLiteral("numberOfMonthsItem");
    const QString penaltyItem = QStringLiteral("penaltyItem");
    const QString descriptionItem = QStringLiteral("descriptionItem");
    const QString itemIDItem = QStringLiteral("itemIDItem");
    const QString numberItem = QStringLiteral("numberItem");
    const QString priceItem = QStringLiteral("priceItem");
    const QString subjectItem = QStringLiteral("subjectItem");
    const QString messageItem = QStringLiteral("messageItem");
    const QString debt = QStringLiteral("debt");
    const QString expense = QStringLiteral("expense");
    const QString savings = QStringLiteral("savings");
    const QString inventory = QStringLiteral("inventory");
    const QString reminders = QStringLiteral("reminders");
};

const Names& names()
{
    static const Names made;
    return made;
}

// Every value crosses as Latin-1 and ends before its first character
// above U+00FF.
std::string textOf(const QDomNode& textNode)
{
    return toLatin1String(textNode.toText().data());
}

// A date part or a value element: the text of its first child.
std::string partText(const QDomNode& part)
{
    return textOf(part.firstChild());
}

// A wrapper's value: its first child taken as the value element whatever
// its name, and that element's text.
std::string valueText(const QDomElement& wrapper)
{
    return partText(wrapper.firstChild().toElement());
}

// The first child element of each wanted name, as looking each name up in
// turn would find it, in one pass over the children.
template <std::size_t N>
std::array<QDomElement, N> firstOfEach(const QDomElement& parent, const std::array<const QString*, N>& wanted)
{
    std::array<QDomElement, N> found;
    std::size_t missing = N;
    for (QDomElement child = parent.firstChildElement(); missing > 0 && !child.isNull();
         child = child.nextSiblingElement()) {
        const QString tag = child.tagName();
        for (std::size_t i = 0; i < N; ++i) {
            if (found[i].isNull() && tag == *wanted[i]) {
                found[i] = child;
                --missing;
                break;
            }
        }
    }
    return found;
}

int wholeValue(const std::string& text)
{
    return countFromLatin1(text);
}

struct Amount
{
    bool whole = false;
    long lAmount = 0;
    double amount = 0.0;
};

// The document keeps no amount form. Whole values above 999999 that fit 32
// bits take the whole-number form; every other value keeps its full
// floating value, so a floating amount written whole-free reads back as it
// was written.
Amount amountOf(const std::string& text)
{
    Amount amount;
    const long double extended = extendedDecimalFromLatin1(text);
    if (extended > 999999.0L && extended == std::trunc(extended) && fitsWhole32(extended)) {
        amount.whole = true;
        amount.lAmount = static_cast<long>(extended);
    } else {
        amount.amount = decimalFromLatin1(text);
    }
    return amount;
}

float rateOf(const std::string& text)
{
    return narrowToFloat(decimalFromLatin1(text));
}

// Names that match no enumerator read as the enumeration's catch-all.
Nature natureOf(const std::string& text)
{
    static const char* const natures[] = {"SALARY", "DIVIDEND", "STOCK_SALE", "IOU", "DIP", "OTHER"};
    for (int i = 0; i < 6; ++i) {
        if (text == natures[i])
            return static_cast<Nature>(i);
    }
    return OTHER;
}

PriorityLevel priorityOf(const std::string& text)
{
    static const char* const levels[] = {"HIGH", "MEDIUM", "LOW", "NONE"};
    for (int i = 0; i < 4; ++i) {
        if (text == levels[i])
            return static_cast<PriorityLevel>(i);
    }
    return NONE;
}

SavingsNature savingsNatureOf(const std::string& text)
{
    return text == "STOCK" ? STOCK : BANK;
}

// Income, debt and expense dates: the entry's first child is the date, and
// the date's first child is the day, both by position; month and year by
// name. So are the savings dates, found by name themselves.
Date dayMonthYear(const QDomElement& date)
{
    const Names& n = names();
    const auto parts = firstOfEach(date, std::array{&n.month, &n.year});
    const int day = wholeValue(partText(date.firstChild().toElement()));
    return Date(wholeValue(partText(parts[1])), wholeValue(partText(parts[0])), day, 0, 0, 0);
}

// The instalment divides by the months: fewer than one reads as a year.
int debtMonths(int months)
{
    return months < 1 ? 12 : months;
}

void readIncome(const QDomElement& entry, IncomeList& list)
{
    const Names& n = names();
    const Date received = dayMonthYear(entry.firstChild().toElement());
    const auto w = firstOfEach(entry, std::array{&n.nameItem, &n.natureItem, &n.amountItem, &n.taxItem,
                                                 &n.additionalInfoItem, &n.tabIndexItem});
    const std::string name = valueText(w[0]);
    const Nature nature = natureOf(valueText(w[1]));
    const Amount amount = amountOf(valueText(w[2]));
    const float tax = rateOf(valueText(w[3]));
    const std::string info = valueText(w[4]);
    const int tabIndex = wholeValue(valueText(w[5]));
    if (amount.whole)
        addLIncome(name, amount.lAmount, false, 0.0f, received, nature, tax, info, tabIndex, list);
    else
        addIncome(name, amount.amount, false, 0.0f, received, nature, tax, info, tabIndex, list);
}

void readDebt(const QDomElement& entry, DebtList& list)
{
    const Names& n = names();
    const Date due = dayMonthYear(entry.firstChild().toElement());
    const auto w = firstOfEach(entry, std::array{&n.nameItem, &n.priorityLevelItem, &n.amountItem, &n.APRItem,
                                                 &n.additionalInfoItem, &n.numberOfMonthsItem, &n.tabIndexItem});
    const std::string name = valueText(w[0]);
    const PriorityLevel pLevel = priorityOf(valueText(w[1]));
    const Amount amount = amountOf(valueText(w[2]));
    const float APR = rateOf(valueText(w[3]));
    const std::string info = valueText(w[4]);
    const int months = debtMonths(wholeValue(valueText(w[5])));
    const int tabIndex = wholeValue(valueText(w[6]));
    if (amount.whole)
        addLDebt(name, amount.lAmount, true, APR, pLevel, due, info, months, tabIndex, list);
    else
        addDebt(name, amount.amount, true, APR, pLevel, due, info, months, tabIndex, list);
}

void readExpense(const QDomElement& entry, ExpenseList& list)
{
    const Names& n = names();
    const Date due = dayMonthYear(entry.firstChild().toElement());
    const auto w = firstOfEach(entry, std::array{&n.nameItem, &n.priorityLevelItem, &n.amountItem, &n.penaltyItem,
                                                 &n.additionalInfoItem, &n.tabIndexItem});
    const std::string name = valueText(w[0]);
    const PriorityLevel pLevel = priorityOf(valueText(w[1]));
    const Amount amount = amountOf(valueText(w[2]));
    const double penalty = decimalFromLatin1(valueText(w[3]));
    const std::string info = valueText(w[4]);
    const int tabIndex = wholeValue(valueText(w[5]));
    if (amount.whole)
        addLExpense(name, amount.lAmount, pLevel, penalty, due, info, tabIndex, list);
    else
        addExpense(name, amount.amount, pLevel, penalty, due, info, tabIndex, list);
}

void readSavings(const QDomElement& entry, SavingsList& list)
{
    const Names& n = names();
    const auto w = firstOfEach(entry, std::array{&n.nameItem, &n.natureItem, &n.APRItem, &n.amountItem,
                                                 &n.descriptionItem, &n.dateItem});
    const std::string name = valueText(w[0]);
    const SavingsNature nature = savingsNatureOf(valueText(w[1]));
    const float APR = rateOf(valueText(w[2]));
    const Amount amount = amountOf(valueText(w[3]));
    const std::string description = valueText(w[4]);
    const Date opened = dayMonthYear(w[5]);
    if (amount.whole)
        addLSavings(name, amount.lAmount, APR, nature, opened, description, list);
    else
        addSavings(name, amount.amount, APR, nature, opened, description, list);
}

void readItem(const QDomElement& entry, ItemList& list)
{
    const Names& n = names();
    const auto w = firstOfEach(entry, std::array{&n.nameItem, &n.itemIDItem, &n.numberItem, &n.priceItem});
    const std::string name = valueText(w[0]);
    const std::string itemID = valueText(w[1]);
    const int number = wholeValue(valueText(w[2]));
    const double price = decimalFromLatin1(valueText(w[3]));
    addItem(name, price, number, itemID, list);
}

void readReminder(const QDomElement& entry, ReminderList& list)
{
    const Names& n = names();
    const auto w = firstOfEach(entry, std::array{&n.dateItem, &n.subjectItem, &n.messageItem});
    // Every date part by name, in any order.
    const auto p = firstOfEach(w[0], std::array{&n.year, &n.month, &n.day, &n.hour, &n.minute, &n.second});
    const auto part = [&p](std::size_t i) { return wholeValue(partText(p[i])); };
    const Date due(part(0), part(1), part(2), part(3), part(4), part(5));
    const std::string subject = valueText(w[1]);
    const std::string message = valueText(w[2]);
    addReminder(due, subject, message, HIGH, list);
}

// Every child node of a section is one entry, whatever its name or kind: a
// node that is no element reads as an entry whose values are all empty.
template <typename List, typename ReadEntry>
void readSection(const QDomElement& section, List& list, ReadEntry readEntry)
{
    for (QDomNode node = section.firstChild(); !node.isNull(); node = node.nextSibling())
        readEntry(node.toElement(), list);
}

} // namespace

bool read(QIODevice& device, Contents& contents, QString* problem)
{
    QDomDocument document;
    QString message;
    int line = 0;
    int column = 0;
    if (!document.setContent(&device, &message, &line, &column)) {
        return failed(problem, QCoreApplication::translate("BudgetDocument", "Line %1, column %2: %3")
                                   .arg(line)
                                   .arg(column)
                                   .arg(message));
    }

    const Names& n = names();
    Contents read;
    // The record and its first section by position, the others by name.
    const QDomElement record = document.documentElement().firstChild().toElement();
    readSection(record.firstChild().toElement(), read.iList, readIncome);
    readSection(record.firstChildElement(n.debt), read.dList, readDebt);
    readSection(record.firstChildElement(n.expense), read.eList, readExpense);
    readSection(record.firstChildElement(n.savings), read.sList, readSavings);
    readSection(record.firstChildElement(n.inventory), read.itList, readItem);
    readSection(record.firstChildElement(n.reminders), read.rList, readReminder);
    contents = std::move(read);
    return true;
}

bool fromBytes(const QByteArray& bytes, Contents& contents, QString* problem)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return read(buffer, contents, problem);
}

bool readFile(const QString& path, Contents& contents, QString* problem)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failed(problem, file.errorString());
    return read(file, contents, problem);
}

} // namespace BudgetDocument
