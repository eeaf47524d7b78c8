#ifndef DOCUMENT_LAYOUT_H
#define DOCUMENT_LAYOUT_H

// Inside the document unit: where each entry kind stands in a budget
// document, written once for the writer and the readers. Per kind: its
// section and entry element, and its wrappers in the order they are
// written, each with its value element, the text the writer puts there and
// the slot the readers keep the value in until the entry is added.

#include <QCoreApplication>
#include <QString>

class QIODevice;
class QXmlStreamReader;

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <string>
#include <unordered_set>

#include "budget_document.h"
#include "zelto_lib.h"

namespace BudgetDocument {

// The unit's messages, under one translation context.
inline QString tr(const char* text)
{
    return QCoreApplication::translate("BudgetDocument", text);
}

// A failure, saying why when the caller asked.
inline bool failed(QString* problem, const QString& why)
{
    if (problem)
        *problem = why;
    return false;
}

// Why both readers refuse a document type declaration, wherever it
// stands: a budget declares none, and the entities one may declare expand
// into work that no bound on the file's size limits.
// The line a document type declaration begins on: the reader's text of it
// holds the blank lines before it too.
template <typename Xml>
qint64 declarationLine(const Xml& xml)
{
    const QStringView text = xml.text();
    const qsizetype begins = std::max<qsizetype>(0, text.indexOf(u'<'));
    return xml.lineNumber() - text.mid(begins).count(u'\n');
}

inline QString typeDeclared()
{
    return tr("It declares a document type, which a budget document never does. "
              "Remove the line that begins with <!DOCTYPE and it opens.");
}

// Where a reader stopped, before what went wrong.
inline QString atLine(qint64 line, const QString& what)
{
    return line > 0 ? tr("Line %1: %2").arg(line).arg(what) : what;
}

// The parser's fault, said where it stands and with nothing unseen in it:
// an invalid UTF-8 byte at its own line and column (the parser names the
// start of the block it was decoding), a character a person cannot see by
// its code. The source is read again from `start` for that, when it can be.
QString xmlFault(const QXmlStreamReader& xml, QIODevice* source, qint64 start);

// One entry's values as read, still texts, each with the line where it
// ends (0 where the reader keeps no lines). Unread: the net amount, which
// reading derives again. The ID code is read only to be checked: the
// entries are numbered again.
enum class Slot {
    Day, Month, Year, Hour, Minute, Second,
    Name, Nature, Amount, Tax, AdditionalInfo, TabIndex, PriorityLevel, APR, NumberOfMonths, Penalty,
    Description, ItemID, Number, Price, Subject, Message, IDCode, Opened,
    Unread
};

// The value element a slot's value stands in, as the writer names it.
const char* elementOf(Slot slot);

class Values
{
public:
    std::string& operator[](Slot slot) { return itsTexts[static_cast<std::size_t>(slot)]; }
    qint64 line(Slot slot) const { return itsLines[static_cast<std::size_t>(slot)]; }
    void setLine(Slot slot, qint64 line) { itsLines[static_cast<std::size_t>(slot)] = line; }
    qint64 entryLine = 0;   // where the entry begins
    void clear()
    {
        for (std::string& text : itsTexts)
            text.clear();
        itsLines.fill(0);
        entryLine = 0;
    }

private:
    static constexpr std::size_t kSlots = static_cast<std::size_t>(Slot::Unread);
    std::array<std::string, kSlots> itsTexts;
    std::array<qint64, kSlots> itsLines{};
};

// What both readers share while reading: the lists made so far, the months
// the budget entries fall in, and the first fault, which ends the reading.
class Reading
{
public:
    explicit Reading(Contents& contents) : contents(contents) {}

    // Makes one entry of the values read, through the library's add
    // operation of its kind. False when a value is no figure the entry can
    // hold, or the entry's month is one more than a budget holds; problem()
    // then says which and where, and nothing more is to be read.
    template <typename Entry>
    bool add(Values& values);

    const QString& problem() const { return itsProblem; }
    // The same in two parts: the line it names (0 for none) and why.
    qint64 problemLine() const { return itsProblemLine; }
    const QString& problemWhy() const { return itsProblemWhy; }

    // For the kinds' add operations.
    bool refuse(qint64 line, const QString& why);
    bool takeMonth(const Date& date, qint64 line);

    Contents& contents;

private:
    std::unordered_set<std::uint64_t> itsMonths;
    QString itsProblem;
    qint64 itsProblemLine = 0;
    QString itsProblemWhy;
};

// Where an entry keeps its date, and how the parts inside it are found.
enum class DatePlace {
    None,         // an item has no date
    FirstChild,   // the entry's first child, whatever its name; the day is its first child, month and year by name
    ByName,       // the wrapper dateItem; the day is its first child, month and year by name
    ByNameTimed,  // the wrapper dateItem; all six parts by name, written from the second up
};

// Where the writer puts an entry's text as the model holds it, so that a
// long one is never copied into another form first.
class TextSink
{
public:
    virtual void modelText(const std::string& text) = 0;

protected:
    ~TextSink() = default;
};

// One wrapper and the value element it holds: a figure or a name made by
// its formatter, or a text of the entry's own. The date's wrapper has no
// value element: it holds the date parts. A formatter's null text leaves
// the wrapper out: a value the entry does not hold.
template <typename Entry>
struct Wrapper
{
    const char* name;
    const char* value;
    Slot slot;
    QString (*text)(const Entry&);
    void (*modelText)(TextSink&, const Entry&) = nullptr;
};

// The date parts by name, in the order they are written.
struct DatePart
{
    const char* name;
    Slot slot;
};

inline constexpr DatePart dayMonthYear[] = {{"day", Slot::Day}, {"month", Slot::Month}, {"year", Slot::Year}};
inline constexpr DatePart timedParts[] = {{"second", Slot::Second}, {"minute", Slot::Minute},
                                          {"hour", Slot::Hour},     {"day", Slot::Day},
                                          {"month", Slot::Month},   {"year", Slot::Year}};

inline constexpr const char* dateWrapper = "dateItem";

// The form the writer keeps: the whole-number getters hand the 32-bit
// member back widened.
template <typename Entry>
QString amountText(const Entry& entry)
{
    return entry.getAmountType() == "double" ? getQStringForAmountSave(entry.getAmount())
                                             : getQStringForLAmountSave(truncateToWhole32(entry.getLAmount()));
}

// The net as held: a whole-number entry's net in whole-number form while it
// is whole and fits 32 bits, as ever; in full otherwise, cents and all.
template <typename Entry>
QString netAmountText(const Entry& entry)
{
    if (entry.getAmountType() == "double")
        return getQStringForNetAmountSave(entry.getNetAmount());
    const double net = entry.getNetLAmount();
    return fitsWhole32(net) && net == std::trunc(net) ? getQStringForNetLAmountSave(static_cast<long>(net))
                                                      : getQStringForNetAmountSave(net);
}

// Kind<Entry>: the section and entry element, where the date stands,
// whether the two workers walk the list too (it is then written holding
// their lock), and the wrappers; add() makes an entry of the values read.
template <typename Entry>
struct Kind;

template <>
struct Kind<Income>
{
    static constexpr Section section = IncomeSection;
    static constexpr const char* sectionName = "income";
    static constexpr const char* entryName = "incomeItem";
    static constexpr DatePlace datePlace = DatePlace::FirstChild;
    static constexpr bool walkedByWorkers = false;
    static Date date(const Income& e) { return e.getReceivedDate(); }
    static const IncomeList& list(const Source& s) { return s.iList; }
    static IncomeList& list(Contents& c) { return c.iList; }
    static inline const Wrapper<Income> wrappers[] = {
        {dateWrapper, nullptr, Slot::Unread, nullptr},
        {"nameItem", "name", Slot::Name, nullptr,
         [](TextSink& out, const Income& e) { out.modelText(e.getName()); }},
        {"natureItem", "nature", Slot::Nature, [](const Income& e) { return getQStringForNatureSave(e.getNature()); }},
        {"amountItem", "amount", Slot::Amount, amountText<Income>},
        {"taxItem", "tax", Slot::Tax, [](const Income& e) { return getQStringForTaxSave(e.getTax()); }},
        {"netAmountItem", "netAmount", Slot::Unread, netAmountText<Income>},
        {"additionalInfoItem", "additionalInfo", Slot::AdditionalInfo,
         nullptr,
         [](TextSink& out, const Income& e) { out.modelText(e.getAdditionalInfo()); }},
        {"tabIndexItem", "tabIndex", Slot::TabIndex,
         [](const Income& e) { return getQStringForTabIndexSave(e.getTabIndex()); }},
        {"IDCodeItem", "IDCode", Slot::IDCode, [](const Income& e) { return getQStringForIDCodeSave(e.getIDCode()); }},
    };
    static bool add(Values& values, Reading& reading);
};

template <>
struct Kind<Debt>
{
    static constexpr Section section = DebtSection;
    static constexpr const char* sectionName = "debt";
    static constexpr const char* entryName = "debtItem";
    static constexpr DatePlace datePlace = DatePlace::FirstChild;
    static constexpr bool walkedByWorkers = false;
    static Date date(const Debt& e) { return e.getDueDate(); }
    static const DebtList& list(const Source& s) { return s.dList; }
    static DebtList& list(Contents& c) { return c.dList; }
    static inline const Wrapper<Debt> wrappers[] = {
        {dateWrapper, nullptr, Slot::Unread, nullptr},
        {"nameItem", "name", Slot::Name, nullptr,
         [](TextSink& out, const Debt& e) { out.modelText(e.getName()); }},
        {"priorityLevelItem", "priorityLevel", Slot::PriorityLevel,
         [](const Debt& e) { return getQStringForPriorityLevelSave(e.getPriorityLevel()); }},
        {"amountItem", "amount", Slot::Amount, amountText<Debt>},
        {"APRItem", "APR", Slot::APR, [](const Debt& e) { return getQStringForAPRSave(e.getAPR()); }},
        // Recomputed by the getter as it is written.
        {"netAmountItem", "netAmount", Slot::Unread, netAmountText<Debt>},
        {"IDCodeItem", "IDCode", Slot::IDCode, [](const Debt& e) { return getQStringForIDCodeSave(e.getIDCode()); }},
        {"additionalInfoItem", "additionalInfo", Slot::AdditionalInfo,
         nullptr,
         [](TextSink& out, const Debt& e) { out.modelText(e.getAdditionalInfo()); }},
        {"numberOfMonthsItem", "numberOfMonths", Slot::NumberOfMonths,
         [](const Debt& e) { return getQStringForNumberOfMonthsSave(e.getNumberOfMonths()); }},
        {"tabIndexItem", "tabIndex", Slot::TabIndex,
         [](const Debt& e) { return getQStringForTabIndexSave(e.getTabIndex()); }},
    };
    static bool add(Values& values, Reading& reading);
};

template <>
struct Kind<Expense>
{
    static constexpr Section section = ExpenseSection;
    static constexpr const char* sectionName = "expense";
    static constexpr const char* entryName = "expenseItem";
    static constexpr DatePlace datePlace = DatePlace::FirstChild;
    static constexpr bool walkedByWorkers = false;
    static Date date(const Expense& e) { return e.getDueDate(); }
    static const ExpenseList& list(const Source& s) { return s.eList; }
    static ExpenseList& list(Contents& c) { return c.eList; }
    static inline const Wrapper<Expense> wrappers[] = {
        {dateWrapper, nullptr, Slot::Unread, nullptr},
        {"nameItem", "name", Slot::Name, nullptr,
         [](TextSink& out, const Expense& e) { out.modelText(e.getName()); }},
        {"priorityLevelItem", "priorityLevel", Slot::PriorityLevel,
         [](const Expense& e) { return getQStringForPriorityLevelSave(e.getPriorityLevel()); }},
        {"amountItem", "amount", Slot::Amount, amountText<Expense>},
        {"penaltyItem", "penalty", Slot::Penalty,
         [](const Expense& e) { return getQStringForPenaltySave(e.getPenalty()); }},
        {"netAmountItem", "netAmount", Slot::Unread, netAmountText<Expense>},
        {"IDCodeItem", "IDCode", Slot::IDCode,
         [](const Expense& e) { return getQStringForIDCodeSave(e.getIDCode()); }},
        {"additionalInfoItem", "additionalInfo", Slot::AdditionalInfo,
         nullptr,
         [](TextSink& out, const Expense& e) { out.modelText(e.getAdditionalInfo()); }},
        {"tabIndexItem", "tabIndex", Slot::TabIndex,
         [](const Expense& e) { return getQStringForTabIndexSave(e.getTabIndex()); }},
    };
    static bool add(Values& values, Reading& reading);
};

template <>
struct Kind<Savings>
{
    static constexpr Section section = SavingsSection;
    static constexpr const char* sectionName = "savings";
    static constexpr const char* entryName = "savingsItem";
    static constexpr DatePlace datePlace = DatePlace::ByName;
    static constexpr bool walkedByWorkers = true;
    static Date date(const Savings& e) { return e.getDate(); }
    static const SavingsList& list(const Source& s) { return s.sList; }
    static SavingsList& list(Contents& c) { return c.sList; }
    static inline const Wrapper<Savings> wrappers[] = {
        {"nameItem", "name", Slot::Name, nullptr,
         [](TextSink& out, const Savings& e) { out.modelText(e.getName()); }},
        {"natureItem", "nature", Slot::Nature,
         [](const Savings& e) { return getQStringForSavingsNatureSave(e.getNature()); }},
        {"APRItem", "APR", Slot::APR, [](const Savings& e) { return getQStringForAPRSave(e.getAPR()); }},
        {"amountItem", "amount", Slot::Amount, amountText<Savings>},
        {dateWrapper, nullptr, Slot::Unread, nullptr},
        {"descriptionItem", "description", Slot::Description,
         nullptr,
         [](TextSink& out, const Savings& e) { out.modelText(e.getDescription()); }},
        {"IDCodeItem", "IDCode", Slot::IDCode,
         [](const Savings& e) { return getQStringForIDCodeSave(e.getIDCode()); }},
        // Last and only where known: a reader that knows nothing of it
        // passes it by, and a budget that never had it is written as ever.
        {"openedItem", "opened", Slot::Opened,
         [](const Savings& e) { return e.getOpened() ? isoDateText(*e.getOpened()) : QString(); }},
    };
    static bool add(Values& values, Reading& reading);
};

template <>
struct Kind<Items>
{
    static constexpr Section section = InventorySection;
    static constexpr const char* sectionName = "inventory";
    static constexpr const char* entryName = "inventoryItem";
    static constexpr DatePlace datePlace = DatePlace::None;
    static constexpr bool walkedByWorkers = false;
    static const ItemList& list(const Source& s) { return s.itList; }
    static ItemList& list(Contents& c) { return c.itList; }
    static inline const Wrapper<Items> wrappers[] = {
        {"IDCodeItem", "IDCode", Slot::IDCode, [](const Items& e) { return getQStringForIDCodeSave(e.getIDCode()); }},
        {"itemIDItem", "itemID", Slot::ItemID, nullptr,
         [](TextSink& out, const Items& e) { out.modelText(e.getItemID()); }},
        {"nameItem", "name", Slot::Name, nullptr,
         [](TextSink& out, const Items& e) { out.modelText(e.getName()); }},
        {"numberItem", "number", Slot::Number, [](const Items& e) { return getQStringForNumberSave(e.getNumber()); }},
        {"priceItem", "price", Slot::Price, [](const Items& e) { return getQStringForPriceSave(e.getPrice()); }},
    };
    static bool add(Values& values, Reading& reading);
};

template <>
struct Kind<Reminder>
{
    static constexpr Section section = RemindersSection;
    static constexpr const char* sectionName = "reminders";
    static constexpr const char* entryName = "remindersItem";
    static constexpr DatePlace datePlace = DatePlace::ByNameTimed;
    static constexpr bool walkedByWorkers = true;
    static Date date(const Reminder& e) { return e.getDueDate(); }
    static const ReminderList& list(const Source& s) { return s.rList; }
    static ReminderList& list(Contents& c) { return c.rList; }
    static inline const Wrapper<Reminder> wrappers[] = {
        {"IDCodeItem", "IDCode", Slot::IDCode,
         [](const Reminder& e) { return getQStringForIDCodeSave(e.getIDCode()); }},
        {dateWrapper, nullptr, Slot::Unread, nullptr},
        {"subjectItem", "subject", Slot::Subject,
         nullptr,
         [](TextSink& out, const Reminder& e) { out.modelText(e.getSubject()); }},
        {"messageItem", "message", Slot::Message,
         nullptr,
         [](TextSink& out, const Reminder& e) { out.modelText(e.getMessage()); }},
    };
    static bool add(Values& values, Reading& reading);
};

template <typename Entry>
bool Reading::add(Values& values)
{
    return Kind<Entry>::add(values, *this);
}

} // namespace BudgetDocument

#endif
