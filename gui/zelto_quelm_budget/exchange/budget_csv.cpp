/*
 * Writes budget lists as a CSV table and reads such tables back into budget contents. On writing,
 * each entry fills a Record by column. The record is encoded into Output's buffer, which goes to
 * the device in blocks of 64 KiB, and a Scope can restrict dated entries to a year or a month. On
 * reading, the header row becomes a Layout mapping each known heading to its place in any order or
 * case. TableReader then turns every later record into Values by slot and hands them to a
 * BudgetDocument::Reading, so a table entry passes the same checks as a document's. A record that
 * fails adds a Problem with its line and reading goes on, the reader's element names being
 * replaced by column headings in those messages.
 */
#include "budget_csv.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QIODevice>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <type_traits>
#include <utility>
#include <vector>

#include "csv_fields.h"
#include "document_layout.h"
#include "text_conversion.h"

namespace BudgetCsv {

namespace {

using BudgetDocument::Slot;
using BudgetDocument::Values;

// Messages are looked up under the "BudgetCsv" context, the same one Problem::text uses.
QString tr(const char* text)
{
    return QCoreApplication::translate("BudgetCsv", text);
}

// The columns, in the order they are written. Their headings are the
// table's own words, never translated: a table made in one language reads
// back in any other.
enum Column { KindColumn, DateColumn, NameColumn, NatureColumn, AmountColumn, TaxColumn, PenaltyColumn,
              // ColumnCount stays last, so it counts the columns and sizes the arrays below.
              AprColumn, MonthsColumn, CountColumn, ItemIdColumn, NetColumn, InfoColumn, ColumnCount };

// Headings follow Column's order exactly; both writing and layoutOf index them by Column.
constexpr std::array<const char*, ColumnCount> headings = {
    "Kind", "Date", "Name", "Nature or priority", "Amount", "Tax", "Penalty",
    "APR", "Months", "Count", "Item ID", "Net", "Additional info"};

// Each array is indexed by the enum value it spells, so their order must match the model's enums.
constexpr std::array<const char*, 6> natureWords = {"Salary", "Dividend", "Stock sale", "IOU", "DIP", "Other"};
constexpr std::array<const char*, 4> priorityWords = {"High", "Medium", "Low", "None"};
constexpr std::array<const char*, 2> savingsWords = {"Stock", "Bank"};

// The columns of free text, whoever wrote it (a statement's payee among
// them): marked so that a spreadsheet never runs one as a formula.
bool isTextColumn(int column)
{
    return column == NameColumn || column == ItemIdColumn || column == InfoColumn;
}

template <std::size_t N>
const char* wordOf(const std::array<const char*, N>& words, int value)
{
    // A value outside the list falls back to the last word: nature 9 writes "Other", priority -1
    // "None".
    return value >= 0 && static_cast<std::size_t>(value) < N ? words[static_cast<std::size_t>(value)]
                                                              : words[N - 1];
}

// ---- Writing ----

// One record being laid out: fields set by column, written in order.
class Record
{
public:
    void set(Column column, QByteArray text) { itsFields[column] = std::move(text); }
    void set(Column column, const QString& text) { itsFields[column] = text.toUtf8(); }
    void set(Column column, const char* text) { itsFields[column] = QByteArray(text); }
    // Every column is written, empty ones as bare separators, so each record has ColumnCount
    // fields.
    void writeTo(QByteArray& out)
    {
        for (int column = 0; column < ColumnCount; ++column) {
            if (column > 0)
                out.append(',');
            const QByteArray& field = itsFields[static_cast<std::size_t>(column)];
            // Free-text columns go through the marking writer; the others hold the program's own
            // words and numbers.
            if (isTextColumn(column))
                CsvFields::appendText(out, field);
            else
                CsvFields::append(out, field);
            // Clearing each field as it is written lets one Record serve every entry: a debt after
            // an income finds no tax left behind.
            itsFields[static_cast<std::size_t>(column)].clear();
        }
        CsvFields::endRecord(out);
    }

private:
    std::array<QByteArray, ColumnCount> itsFields;
};

// Text as Save writes it (NUL-ended, no control characters but tab and
// line breaks), in UTF-8. Plain ASCII passes unchanged without a copy
// into another form.
QByteArray textOf(const std::string& text)
{
    bool plain = true;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // A control character or any byte outside printable ASCII, UTF-8 included, sends the text
        // through the save conversion.
        if (byte < 0x20 || byte >= 0x7F) {
            plain = false;
            break;
        }
    }
    if (plain)
        return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
    return BudgetDocument::getQStringForNameSave(text).toUtf8();
}

// A sign, then at least `digits` digits.
QByteArray padded(int value, int digits)
{
    // The absolute value is taken as long long so that INT_MIN does not overflow. padded(7, 4)
    // gives "0007", padded(-5, 2) gives "-05" and padded(12345, 4) gives "12345".
    QByteArray text = QByteArray::number(std::abs(static_cast<long long>(value)));
    if (text.size() < digits)
        text.prepend(QByteArray(digits - text.size(), '0'));
    if (value < 0)
        text.prepend('-');
    return text;
}

QByteArray dateText(const Date& date, bool timed)
{
    // For example "2025-03-07", and with the time "2025-03-07 09:05:00".
    QByteArray text = padded(date.getYear(), 4) + '-' + padded(date.getMonth(), 2) + '-' + padded(date.getDay(), 2);
    if (timed)
        text += ' ' + padded(date.getHour(), 2) + ':' + padded(date.getMinute(), 2) + ':'
                + padded(date.getSecond(), 2);
    return text;
}

QByteArray netText(const Money& net)
{
    // An entry without a net figure leaves the Net column empty.
    return net.hasFigure() ? QByteArray::fromStdString(net.text()) : QByteArray();
}

bool inScope(const Scope& scope, const Date& date)
{
    switch (scope.span) {
    case Scope::WholeBudget: return true;
    case Scope::Year: return date.getYear() == scope.year;
    case Scope::Month: return date.getYear() == scope.year && date.getMonth() == scope.month;
    }
    // Reached only by a span outside the three listed; such a scope keeps every entry.
    return true;
}

void fill(Record& r, const Income& e)
{
    r.set(KindColumn, "Income");
    r.set(DateColumn, dateText(e.getReceivedDate(), false));
    r.set(NameColumn, textOf(e.getName()));
    r.set(NatureColumn, wordOf(natureWords, e.getNature()));
    r.set(AmountColumn, BudgetDocument::amountText(e));
    r.set(TaxColumn, BudgetDocument::getQStringForTaxSave(e.getTax()));
    r.set(NetColumn, netText(entryNet(e)));
    r.set(InfoColumn, textOf(e.getAdditionalInfo()));
}

void fill(Record& r, const Debt& e)
{
    r.set(KindColumn, "Debt");
    r.set(DateColumn, dateText(e.getDueDate(), false));
    r.set(NameColumn, textOf(e.getName()));
    r.set(NatureColumn, wordOf(priorityWords, e.getPriorityLevel()));
    r.set(AmountColumn, BudgetDocument::amountText(e));
    r.set(AprColumn, BudgetDocument::getQStringForAPRSave(e.getAPR()));
    r.set(MonthsColumn, BudgetDocument::getQStringForNumberOfMonthsSave(e.getNumberOfMonths()));
    r.set(NetColumn, netText(entryNet(e)));
    r.set(InfoColumn, textOf(e.getAdditionalInfo()));
}

void fill(Record& r, const Expense& e)
{
    r.set(KindColumn, "Expense");
    r.set(DateColumn, dateText(e.getDueDate(), false));
    r.set(NameColumn, textOf(e.getName()));
    r.set(NatureColumn, wordOf(priorityWords, e.getPriorityLevel()));
    r.set(AmountColumn, BudgetDocument::amountText(e));
    r.set(PenaltyColumn, BudgetDocument::getQStringForPenaltySave(e.getPenalty()));
    r.set(NetColumn, netText(entryNet(e)));
    r.set(InfoColumn, textOf(e.getAdditionalInfo()));
}

void fill(Record& r, const Savings& e)
{
    r.set(KindColumn, "Savings");
    r.set(DateColumn, dateText(e.getDate(), false));
    r.set(NameColumn, textOf(e.getName()));
    r.set(NatureColumn, wordOf(savingsWords, e.getNature()));
    r.set(AmountColumn, BudgetDocument::amountText(e));
    r.set(AprColumn, BudgetDocument::getQStringForAPRSave(e.getAPR()));
    r.set(InfoColumn, textOf(e.getDescription()));
}

void fill(Record& r, const Items& e)
{
    r.set(KindColumn, "Item");
    r.set(NameColumn, textOf(e.getName()));
    r.set(AmountColumn, BudgetDocument::getQStringForPriceSave(e.getPrice()));
    r.set(CountColumn, BudgetDocument::getQStringForNumberSave(e.getNumber()));
    r.set(ItemIdColumn, textOf(e.getItemID()));
}

void fill(Record& r, const Reminder& e)
{
    r.set(KindColumn, "Reminder");
    r.set(DateColumn, dateText(e.getDueDate(), true));
    r.set(NameColumn, textOf(e.getSubject()));
    r.set(NatureColumn, wordOf(priorityWords, e.getPriority()));
    r.set(InfoColumn, textOf(e.getMessage()));
}

Date dateOf(const Income& e) { return e.getReceivedDate(); }
Date dateOf(const Debt& e) { return e.getDueDate(); }
Date dateOf(const Expense& e) { return e.getDueDate(); }
Date dateOf(const Savings& e) { return e.getDate(); }
Date dateOf(const Reminder& e) { return e.getDueDate(); }

// Writes in blocks: the table may be far larger than is worth holding.
class Output
{
public:
    explicit Output(QIODevice& device) : itsDevice(device) {}
    QByteArray buffer;
    bool flush(bool last)
    {
        // A write happens only with 64 KiB gathered or on the last flush. Once a write has failed,
        // later flushes return false without writing.
        if (!itsOk || (!last && buffer.size() < (1 << 16)))
            return itsOk;
        // A short write counts as a failure, like an error.
        itsOk = itsDevice.write(buffer) == buffer.size();
        buffer.clear();
        return itsOk;
    }
    QString error() const { return itsDevice.errorString(); }

private:
    QIODevice& itsDevice;
    bool itsOk = true;
};

template <typename List>
bool writeList(Output& out, const List& list, const Scope& scope)
{
    Record record;
    for (const auto& entry : list) {
        // Items carry no date: they are written only for the whole budget and skipped entirely for
        // a year or a month.
        if constexpr (!std::is_same_v<typename List::value_type, Items>) {
            if (!inScope(scope, dateOf(entry)))
                continue;
        } else if (scope.span != Scope::WholeBudget) {
            return true;
        }
        fill(record, entry);
        record.writeTo(out.buffer);
        // Flushing after each record keeps the buffer near one block, however long the list.
        if (!out.flush(false))
            return false;
    }
    return true;
}

// A list the workers walk too is written holding their lock.
template <typename List>
bool writeGuarded(Output& out, const List& list, const Scope& scope, BudgetDocument::ListGuard* guard)
{
    // The lock is held over the whole list, so workers cannot change it midway through the rows.
    if (guard)
        guard->lock();
    const bool written = writeList(out, list, scope);
    if (guard)
        guard->unlock();
    return written;
}

// ---- Reading ----

// The column each heading of the table stands in; -1 for one it lacks.
using Layout = std::array<int, ColumnCount>;

Layout layoutOf(const QList<QByteArray>& header)
{
    Layout layout;
    // -1 marks a column the table lacks; its fields then read as empty.
    layout.fill(-1);
    for (int i = 0; i < header.size(); ++i) {
        const QByteArray heading = header[i].trimmed();
        for (int column = 0; column < ColumnCount; ++column) {
            // Headings match with surrounding spaces removed and in any case, and the first one
            // matching wins: " name ,KIND" puts Name at 0 and Kind at 1.
            if (layout[column] < 0 && heading.compare(headings[column], Qt::CaseInsensitive) == 0)
                layout[column] = i;
        }
    }
    return layout;
}

bool recognisedLayout(const Layout& layout)
{
    // Only Kind, Name and Nature must be present for the table to count as a budget table.
    return layout[KindColumn] >= 0 && layout[NameColumn] >= 0 && layout[NatureColumn] >= 0;
}

// A word read as the value of its list, matching the word written or the
// document's own name, whatever the case; -1 for none, -2 for an empty one.
template <std::size_t N>
int valueOf(const std::array<const char*, N>& words, const QByteArray& field,
            const std::array<const char*, N>& documentNames)
{
    const QByteArray word = field.trimmed();
    // An empty field is told apart from an unknown word, so the caller can let an empty value
    // through.
    if (word.isEmpty())
        return -2;
    for (std::size_t i = 0; i < N; ++i) {
        // "stock sale" and "STOCK_SALE" both give 2.
        if (word.compare(words[i], Qt::CaseInsensitive) == 0 || word.compare(documentNames[i], Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

// The names by which Values carries each choice, in the same order as the written words.
constexpr std::array<const char*, 6> natureNames = {"SALARY", "DIVIDEND", "STOCK_SALE", "IOU", "DIP", "OTHER"};
constexpr std::array<const char*, 4> priorityNames = {"HIGH", "MEDIUM", "LOW", "NONE"};
constexpr std::array<const char*, 2> savingsNames = {"STOCK", "BANK"};

const char* columnOfSlot(Slot slot)
{
    switch (slot) {
    case Slot::Day: case Slot::Month: case Slot::Year:
    case Slot::Hour: case Slot::Minute: case Slot::Second: return headings[DateColumn];
    case Slot::Name: case Slot::Subject: return headings[NameColumn];
    case Slot::Nature: case Slot::PriorityLevel: return headings[NatureColumn];
    case Slot::Amount: case Slot::Price: return headings[AmountColumn];
    case Slot::Tax: return headings[TaxColumn];
    case Slot::Penalty: return headings[PenaltyColumn];
    case Slot::APR: return headings[AprColumn];
    case Slot::NumberOfMonths: return headings[MonthsColumn];
    case Slot::Number: return headings[CountColumn];
    case Slot::ItemID: return headings[ItemIdColumn];
    case Slot::AdditionalInfo: case Slot::Description: case Slot::Message: return headings[InfoColumn];
    default: break;
    }
    // Slots with no column in the table get no replacement in messages.
    return nullptr;
}

// The document reader's words for a value name its element; here the
// column stands in its place.
QString inTableWords(QString problem)
{
    // The element names and their columns, spelt once.
    static const std::vector<std::pair<QString, QString>> names = [] {
        std::vector<std::pair<QString, QString>> pairs;
        // Slots below Unread are every slot a value can be read into.
        for (int s = 0; s < static_cast<int>(Slot::Unread); ++s) {
            const auto slot = static_cast<Slot>(s);
            if (const char* column = columnOfSlot(slot))
                pairs.emplace_back(QLatin1Char('<') + QLatin1String(BudgetDocument::elementOf(slot))
                                       + QLatin1Char('>'),
                                   QLatin1Char('"') + QLatin1String(column) + QLatin1Char('"'));
        }
        return pairs;
    }();
    // A message without '<' names no element, so the replacements are skipped.
    if (!problem.contains(u'<'))
        return problem;
    // Each "<element>" for a slot is replaced by its column's heading in quotes.
    for (const auto& [element, column] : names)
        problem.replace(element, column);
    return problem;
}

class TableReader
{
    Q_DECLARE_TR_FUNCTIONS(BudgetCsv::TableReader)

public:
    explicit TableReader(Reading& result) : itsResult(result), itsReading(result.contents) {}

    void readRecord(const QList<QByteArray>& fields, const Layout& layout, qint64 line)
    {
        // The pointers are used only during this call, by field() and the readers it calls.
        itsFields = &fields;
        itsLayout = &layout;
        itsLine = line;
        bool empty = true;
        // A record whose fields are all blank is skipped without any problem.
        for (const QByteArray& field : fields)
            empty = empty && field.trimmed().isEmpty();
        if (empty)
            return;
        const QByteArray kind = field(KindColumn).trimmed();
        // Values are cleared for each record so that no slot carries over from the last.
        itsValues.clear();
        itsValues.entryLine = line;
        // The kind is matched with spaces removed and in any case.
        if (kind.compare("Income", Qt::CaseInsensitive) == 0)
            readIncome();
        else if (kind.compare("Debt", Qt::CaseInsensitive) == 0)
            readDebt();
        else if (kind.compare("Expense", Qt::CaseInsensitive) == 0)
            readExpense();
        else if (kind.compare("Savings", Qt::CaseInsensitive) == 0)
            readSavings();
        else if (kind.compare("Item", Qt::CaseInsensitive) == 0)
            readItem();
        else if (kind.compare("Reminder", Qt::CaseInsensitive) == 0)
            readReminder();
        else
            refuse(tr("The kind \"%1\" is none of Income, Debt, Expense, Savings, Item and Reminder.")
                       .arg(visibleText(QString::fromUtf8(kind))));
    }

private:
    QByteArray field(Column column) const
    {
        const int at = (*itsLayout)[column];
        // A missing column, or a record shorter than the header, reads as an empty field.
        return at >= 0 && at < itsFields->size() ? (*itsFields)[at] : QByteArray();
    }

    void refuse(const QString& why)
    {
        // A refusal only records the problem; the entry is not added and reading goes on with the
        // next record.
        itsResult.problems << Problem{itsLine, why};
    }

    // A text value as the model keeps it; the line it ends on as the
    // document reader counts it.
    void take(Slot slot, Column column)
    {
        QByteArray bytes = field(column);
        // Text columns lose the mark added on writing before they are converted.
        if (isTextColumn(column))
            bytes = CsvFields::unmarkedText(std::move(bytes));
        std::string text = toModelText(QString::fromUtf8(bytes));
        itsValues.setLine(slot, itsLine + static_cast<qint64>(std::count(text.begin(), text.end(), '\n')));
        itsValues[slot] = std::move(text);
    }

    bool takeDate(bool timed)
    {
        // Parts may be negative and of any length; whether they make a real date is left to
        // Reading.
        static const QRegularExpression day(QStringLiteral(R"(^\s*(-?\d+)-(-?\d+)-(-?\d+)\s*$)"));
        static const QRegularExpression time(
            QStringLiteral(R"(^\s*(-?\d+)-(-?\d+)-(-?\d+)(?:[T ](-?\d+):(-?\d+):(-?\d+))?\s*$)"));
        const QString text = QString::fromUtf8(field(DateColumn));
        // A timed date may leave out its time, with 'T' or a space before it when given.
        const QRegularExpressionMatch match = (timed ? time : day).match(text);
        if (!match.hasMatch()) {
            refuse(text.trimmed().isEmpty()
                       ? tr("It has no date.")
                       : tr("The date \"%1\" is no date in the form %2.")
                             .arg(visibleText(text), timed ? QStringLiteral("2026-03-05 09:30:00")
                                                           : QStringLiteral("2026-03-05")));
            return false;
        }
        const Slot parts[] = {Slot::Year, Slot::Month, Slot::Day, Slot::Hour, Slot::Minute, Slot::Second};
        // In a timed date given without its time, the hour, minute and second are set to empty
        // text from the unmatched groups.
        for (int i = 0; i < (timed ? 6 : 3); ++i) {
            itsValues[parts[i]] = match.captured(i + 1).toStdString();
            itsValues.setLine(parts[i], itsLine);
        }
        return true;
    }

    template <std::size_t N>
    bool takeWord(Slot slot, const std::array<const char*, N>& words, const std::array<const char*, N>& names)
    {
        const int value = valueOf(words, field(NatureColumn), names);
        // Only an unknown word is refused; an empty one passes as empty text for Reading to judge.
        if (value == -1) {
            QStringList known;
            for (const char* word : words)
                known << QLatin1String(word);
            refuse(tr("\"%1\" is none of %2.")
                       .arg(visibleText(QString::fromUtf8(field(NatureColumn))), known.join(QLatin1String(", "))));
            return false;
        }
        itsValues[slot] = value >= 0 ? names[static_cast<std::size_t>(value)] : "";
        return true;
    }

    template <typename Entry>
    std::vector<qint64>& linesOf()
    {
        Reading::Lines& lines = itsResult.lines;
        // Each kind has its own list of lines, in the same order as that kind's entries in the
        // contents.
        if constexpr (std::is_same_v<Entry, Income>)
            return lines.incomes;
        else if constexpr (std::is_same_v<Entry, Debt>)
            return lines.debts;
        else if constexpr (std::is_same_v<Entry, Expense>)
            return lines.expenses;
        else if constexpr (std::is_same_v<Entry, Savings>)
            return lines.savings;
        else if constexpr (std::is_same_v<Entry, Items>)
            return lines.items;
        else
            return lines.reminders;
    }

    template <typename Entry>
    bool add()
    {
        if (itsReading.add<Entry>(itsValues)) {
            // Only accepted entries record a line, so the lines stay parallel to the lists.
            linesOf<Entry>().push_back(itsLine);
            return true;
        }
        // A line below 0 becomes 0, which Problem::text shows without a line number.
        itsResult.problems << Problem{std::max<qint64>(itsReading.problemLine(), 0),
                                      inTableWords(itsReading.problemWhy())};
        return false;
    }

    void readIncome()
    {
        // Date and nature are checked first; if either fails, the other columns are not read.
        if (!takeDate(false) || !takeWord(Slot::Nature, natureWords, natureNames))
            return;
        take(Slot::Name, NameColumn);
        take(Slot::Amount, AmountColumn);
        take(Slot::Tax, TaxColumn);
        take(Slot::AdditionalInfo, InfoColumn);
        add<Income>();
    }

    void readDebt()
    {
        if (!takeDate(false) || !takeWord(Slot::PriorityLevel, priorityWords, priorityNames))
            return;
        take(Slot::Name, NameColumn);
        take(Slot::Amount, AmountColumn);
        take(Slot::APR, AprColumn);
        take(Slot::NumberOfMonths, MonthsColumn);
        take(Slot::AdditionalInfo, InfoColumn);
        add<Debt>();
    }

    void readExpense()
    {
        if (!takeDate(false) || !takeWord(Slot::PriorityLevel, priorityWords, priorityNames))
            return;
        take(Slot::Name, NameColumn);
        take(Slot::Amount, AmountColumn);
        take(Slot::Penalty, PenaltyColumn);
        take(Slot::AdditionalInfo, InfoColumn);
        add<Expense>();
    }

    void readSavings()
    {
        if (!takeDate(false) || !takeWord(Slot::Nature, savingsWords, savingsNames))
            return;
        take(Slot::Name, NameColumn);
        take(Slot::Amount, AmountColumn);
        take(Slot::APR, AprColumn);
        take(Slot::Description, InfoColumn);
        add<Savings>();
    }

    void readItem()
    {
        // Items have neither date nor word, so every value goes straight to Reading.
        take(Slot::Name, NameColumn);
        take(Slot::Price, AmountColumn);
        take(Slot::Number, CountColumn);
        take(Slot::ItemID, ItemIdColumn);
        add<Items>();
    }

    void readReminder()
    {
        // The document keeps no priority for a reminder; the table does.
        if (!takeDate(true) || !takeWord(Slot::PriorityLevel, priorityWords, priorityNames))
            return;
        // The level is kept aside because Reading, like the document, takes no priority for a
        // reminder.
        const std::string level = itsValues[Slot::PriorityLevel];
        take(Slot::Subject, NameColumn);
        take(Slot::Message, InfoColumn);
        if (!add<Reminder>())
            return;
        // The reminder just added is the last in the list. An empty level matches no name and
        // leaves the priority as Reading set it.
        for (std::size_t i = 0; i < priorityNames.size(); ++i) {
            if (level == priorityNames[i])
                itsResult.contents.rList.back().setPriority(static_cast<PriorityLevel>(i));
        }
    }

    Reading& itsResult;
    // itsReading adds straight into result.contents, so accepted entries land there.
    BudgetDocument::Reading itsReading;
    Values itsValues;
    const QList<QByteArray>* itsFields = nullptr;
    const Layout* itsLayout = nullptr;
    qint64 itsLine = 0;
};

} // namespace

bool write(QIODevice& device, const BudgetDocument::Source& source, const Scope& scope, QString* problem)
{
    Output out(device);
    // A byte order mark opens the table, before the header row.
    out.buffer.append(CsvFields::byteOrderMark);
    for (int column = 0; column < ColumnCount; ++column) {
        if (column > 0)
            out.buffer.append(',');
        out.buffer.append(headings[static_cast<std::size_t>(column)]);
    }
    CsvFields::endRecord(out.buffer);
    // Lists are written in document order, and && stops at the first failure. Savings and
    // reminders are written under the shared lock.
    const bool written = writeList(out, source.iList, scope) && writeList(out, source.dList, scope)
                         && writeList(out, source.eList, scope)
                         && writeGuarded(out, source.sList, scope, source.listLock)
                         && writeList(out, source.itList, scope)
                         && writeGuarded(out, source.rList, scope, source.listLock) && out.flush(true);
    // On failure, the reason is the device's own error text.
    if (!written && problem)
        *problem = out.error();
    return written;
}

bool exportFile(const QString& budgetPath, const QString& csvPath, const Scope& scope, QString* problem)
{
    BudgetDocument::Contents contents;
    QString why;
    if (!BudgetDocument::readFile(budgetPath, contents, &why)) {
        if (problem)
            *problem = tr("%1 cannot be read: %2").arg(budgetPath, why);
        return false;
    }
    // The contents were just read into a local copy, so no lock is needed.
    const BudgetDocument::Source source{contents.iList, contents.dList, contents.eList,
                                        contents.sList, contents.itList, contents.rList, nullptr};
    QSaveFile file(csvPath);
    // QSaveFile only replaces the table on a successful commit, so a failure leaves any old file
    // as it was.
    if (!file.open(QIODevice::WriteOnly) || !write(file, source, scope, &why) || !file.commit()) {
        if (problem)
            *problem = tr("%1 cannot be written: %2").arg(csvPath, why.isEmpty() ? file.errorString() : why);
        return false;
    }
    return true;
}

QByteArray toBytes(const BudgetDocument::Source& source, const Scope& scope)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Writing to a memory buffer; the result is not checked.
    write(buffer, source, scope);
    return bytes;
}

QString Problem::text() const
{
    return line > 0 ? QCoreApplication::translate("BudgetCsv", "Line %1: %2").arg(line).arg(why) : why;
}

std::size_t Reading::entries() const
{
    return contents.iList.size() + contents.dList.size() + contents.eList.size() + contents.sList.size()
           + contents.itList.size() + contents.rList.size();
}

Reading fromBytes(QByteArrayView bytes)
{
    Reading result;
    CsvFields::Reader records(bytes);
    QList<QByteArray> fields;
    // Empty input gives a result that is neither recognised nor has problems.
    if (!records.next(fields))
        return result;
    const Layout layout = layoutOf(fields);
    // A header that is not a budget table's reads nothing and stays unrecognised.
    if (!recognisedLayout(layout))
        return result;
    result.recognised = true;
    TableReader table(result);
    while (records.next(fields))
        table.readRecord(fields, layout, records.recordLine());
    // A quote left open is reported after the records, at the line where the reader stopped.
    if (records.unclosedQuote())
        result.problems << Problem{records.recordLine(),
                                   tr("A quoted field is not closed before the end of the file; "
                                      "that record was read to the end.")};
    return result;
}

Reading read(QIODevice& device)
{
    // Too large a device is not read. Peeking at its first 4 KiB still tells whether it is a
    // budget table, and the limit is shown in MiB by shifting out 20 bits.
    if (device.size() > BudgetDocument::largestDocument) {
        Reading result;
        result.recognised = isBudgetCsv(device.peek(4096));
        result.problems << Problem{0, tr("It is larger than a budget may be (%1 MiB).")
                                          .arg(BudgetDocument::largestDocument >> 20)};
        return result;
    }
    // The whole device is read at once; the size check above bounds how much that may be.
    const QByteArray bytes = device.readAll();
    return fromBytes(bytes);
}

bool isBudgetCsv(QByteArrayView start)
{
    CsvFields::Reader records(start);
    QList<QByteArray> fields;
    return records.next(fields) && recognisedLayout(layoutOf(fields));
}

} // namespace BudgetCsv
