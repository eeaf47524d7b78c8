/*
 * Saves and loads a FiscalRecord as a text file. saveFiscalRecord writes the magic line, both
 * names and then each list through RecordWriter into one string, and only then writes the file.
 * openFiscalRecord reads the whole file and parses it with RecordReader into scratch lists. It
 * builds a record from them only if every field parsed and nothing is left over. Every read
 * function mirrors its write function field for field; that order is the only contract between
 * them, so a change to one needs the same change in the other.
 */
#include "menu.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstddef>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <system_error>
#include <utility>

// Record file layout: the line "ZQB-RECORD 1", then one field per line in
// a fixed order. Integers are decimal, floating-point values are hex floats
// (exact and independent of the locale), texts are "<length>:<bytes>" so
// that they may hold any byte, newlines included. Each list is its count
// followed by its entries.

class RecordFileAccess
{
public:
    // Writes the saved nets straight into the fields. Going through recalculateValues would
    // recompute them from amount and tax and zero the unused form's net, so they could differ from
    // what was saved.
    static void setNets(Income& income, double net, double netL)
    {
        income.itsNetAmount = net;
        income.itsNetLAmount = netL;
    }
    static void setNets(Expense& expense, double net, double netL)
    {
        expense.itsNetAmount = net;
        expense.itsNetLAmount = netL;
    }
};

namespace {

// The reader needs this exact text plus a newline as the first line; any other first line fails
// the whole read.
const char kMagic[] = "ZQB-RECORD 1";

class RecordWriter
{
public:
    // A long long needs at most 20 characters, so the buffer is always large enough and the result
    // code is not checked.
    void integer(long long value)
    {
        char buffer[32];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        itsText.append(buffer, result.ptr);
        itsText += '\n';
    }
    // The hex form has no "0x" prefix and always ends in a 'p' exponent; for example, 1.5 is
    // written as "1.8p+0". The longest double still fits in 64 characters.
    void real(double value)
    {
        char buffer[64];
        const auto result =
            std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::hex);
        itsText.append(buffer, result.ptr);
        itsText += '\n';
    }
    // The length prefix lets the reader take exactly that many bytes, so ':' and '\n' inside the
    // text come back whole. For example, "a\nb" is written as "3:a\nb\n".
    void text(const std::string& value)
    {
        char buffer[32];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value.size());
        itsText.append(buffer, result.ptr);
        itsText += ':';
        itsText += value;
        itsText += '\n';
    }
    // A whole-number net: an integer while it is whole and fits 32 bits, as
    // ever; a hex float once it has cents or is larger.
    void netAmount(double value)
    {
        // For example, 1200.0 is written as "1200" and 95.95 as a hex float. NaN fails the
        // equality test and infinity fails the range test, so both go through real.
        if (value == std::trunc(value) && value >= INT32_MIN && value <= INT32_MAX)
            integer(static_cast<long long>(value));
        else
            real(value);
    }
    // The six fields run from year to second, the same order in which RecordReader::date reads
    // them.
    void date(const Date& value)
    {
        integer(value.getYear());
        integer(value.getMonth());
        integer(value.getDay());
        integer(value.getHour());
        integer(value.getMinute());
        integer(value.getSecond());
    }
    const std::string& contents() const { return itsText; }
    // Writes the text without a length prefix; it is used only for the magic line.
    void line(const char* value)
    {
        itsText += value;
        itsText += '\n';
    }

private:
    std::string itsText;
};

// Reads the fields back; the first malformed or missing field makes every
// later read fail, so a damaged file ends the reading at once.
class RecordReader
{
public:
    // The reader works on a copy of the whole file text, starting at position 0.
    explicit RecordReader(std::string text) : itsText(std::move(text)) {}

    bool ok() const { return itsOk; }

    // A mismatch fails the reader, so a wrong first line makes every later read fail too.
    bool line(const char* expected)
    {
        const std::string wanted = std::string(expected) + '\n';
        if (itsOk && itsText.compare(itsPos, wanted.size(), wanted) == 0)
            itsPos += wanted.size();
        else
            itsOk = false;
        return itsOk;
    }

    // The field must be the whole line: "12x", "+5" or a leading space fail, since from_chars must
    // stop exactly at the newline. A value outside [low, high] also fails; for example, integer(0,
    // 1) on "2" fails. On failure this returns low, and callers ignore all values once ok() is
    // false.
    long long integer(long long low, long long high)
    {
        long long value = 0;
        const char* end = fieldEnd();
        if (!itsOk)
            return low;
        const char* begin = itsText.data() + itsPos;
        const auto result = std::from_chars(begin, end, value);
        if (result.ec != std::errc() || result.ptr != end || value < low || value > high)
            return fail(low);
        // Moves past the newline to the start of the next field.
        itsPos = static_cast<std::size_t>(end - itsText.data()) + 1;
        return value;
    }
    // The bounds keep the value within 32 bits.
    int whole() { return static_cast<int>(integer(INT32_MIN, INT32_MAX)); }
    // Has the same bounds as whole, returned as long for the whole-number amount fields.
    long wholeAmount() { return static_cast<long>(integer(INT32_MIN, INT32_MAX)); }
    // Accepts only "0" or "1".
    bool flag() { return integer(0, 1) == 1; }
    // Accepts 0 through highest, so this assumes the enumerators are numbered from 0 with no gaps;
    // Nature runs from 0 to OTHER = 5. The caller passes the enum's highest enumerator.
    template <class Enum>
    Enum enumerator(Enum highest)
    {
        return static_cast<Enum>(integer(0, static_cast<long long>(highest)));
    }

    // Parses without a "0x" prefix, matching what RecordWriter::real writes.
    double real()
    {
        double value = 0.0;
        const char* end = fieldEnd();
        if (!itsOk)
            return 0.0;
        const char* begin = itsText.data() + itsPos;
        const auto result = std::from_chars(begin, end, value, std::chars_format::hex);
        if (result.ec != std::errc() || result.ptr != end)
            return fail(0.0);
        itsPos = static_cast<std::size_t>(end - itsText.data()) + 1;
        return value;
    }
    // A whole-number net as netAmount wrote it.
    double netAmount()
    {
        const char* end = fieldEnd();
        if (!itsOk)
            return 0.0;
        // Every hex float RecordWriter writes has a 'p' exponent and its integers never do, so 'p'
        // tells the two forms apart. For example, "1200" goes through wholeAmount.
        if (std::find(static_cast<const char*>(itsText.data()) + itsPos, end, 'p') != end)
            return real();
        return static_cast<double>(wholeAmount());
    }
    // NaN is let through explicitly, because NaN never compares equal, not even to itself. For
    // example, 0.5 passes but 0.1 fails, since no float equals the double 0.1.
    float realFloat()
    {
        const double value = real();
        // Rates are written from floats; anything else is not ours.
        if (!std::isnan(value) && static_cast<double>(static_cast<float>(value)) != value)
            return fail(0.0f);
        return static_cast<float>(value);
    }

    // The colon may be found on a later line. In that case a newline sits among the length digits,
    // so from_chars stops early and the field fails.
    std::string text()
    {
        if (!itsOk)
            return std::string();
        const std::size_t colon = itsText.find(':', itsPos);
        if (colon == std::string::npos)
            return fail(std::string());
        std::size_t length = 0;
        const char* begin = itsText.data() + itsPos;
        const char* end = itsText.data() + colon;
        const auto result = std::from_chars(begin, end, length);
        if (result.ec != std::errc() || result.ptr != end || begin == end)
            return fail(std::string());
        const std::size_t start = colon + 1;
        // The text and its closing newline must both lie within the file.
        if (length >= itsText.size() - start || itsText[start + length] != '\n')
            return fail(std::string());
        itsPos = start + length + 1;
        return itsText.substr(start, length);
    }

    // The six values are read in the order RecordWriter::date writes them. The reader checks only
    // that each one fits 32 bits.
    Date date()
    {
        const int year = whole();
        const int month = whole();
        const int day = whole();
        const int hour = whole();
        const int minute = whole();
        const int second = whole();
        return Date(year, month, day, hour, minute, second);
    }

    // A list's entry count; entries are then read one by one, so a count
    // larger than the file holds only ends the reading.
    long long count() { return integer(0, std::numeric_limits<int>::max()); }

    // Any bytes after the last list make this false, so the file is rejected.
    bool atEnd() const { return itsOk && itsPos == itsText.size(); }

private:
    // Returns the fallback it is given, so a read can fail and return in one statement. Nothing
    // sets itsOk back to true.
    template <class T>
    T fail(T value)
    {
        itsOk = false;
        return value;
    }

    // End of the current line's field; fails when there is no newline left.
    const char* fieldEnd()
    {
        if (!itsOk)
            return nullptr;
        const std::size_t newline = itsText.find('\n', itsPos);
        if (newline == std::string::npos || newline == itsPos) {
            itsOk = false;
            return nullptr;
        }
        return itsText.data() + newline;
    }

    std::string itsText;
    // The index of the next unread byte.
    std::size_t itsPos = 0;
    bool itsOk = true;
};

// Both amount fields and the type are written, so a holder comes back in
// exactly the state it was saved in, whatever its form.
template <class Holder>
void writeAmounts(RecordWriter& out, const Holder& holder)
{
    out.text(holder.getAmountType());
    out.real(holder.getAmount());
    out.integer(static_cast<long long>(holder.getLAmount()));
    out.integer(holder.getHasAPR() ? 1 : 0);
    out.real(holder.getAPR());
}

// The fields are in the order readAmounts reads them.
struct Amounts
{
    std::string type;
    double amount = 0.0;
    long lAmount = 0;
    bool hasAPR = false;
    float APR = 0.0f;
};

Amounts readAmounts(RecordReader& in)
{
    // A braced list is read left to right: the fields in the order written.
    return {in.text(), in.real(), in.wholeAmount(), in.flag(), in.realFloat()};
}

// The order matters. Liability's setAmount and setLAmount each overwrite the type, so
// setAmountType must come last. For example, a saved "double" holder becomes "long" after
// setLAmount, and this line puts "double" back.
template <class Holder>
void restoreAmounts(Holder& holder, const Amounts& amounts)
{
    holder.setAmount(amounts.amount);
    holder.setLAmount(amounts.lAmount);
    holder.setAmountType(amounts.type);
    holder.setHasAPR(amounts.hasAPR);
    holder.setAPR(amounts.APR);
}

// Must match readIncome field for field. The float tax widens to double exactly, so realFloat
// accepts it on reading.
void writeIncome(RecordWriter& out, const Income& income)
{
    writeAmounts(out, income);
    out.text(income.getName());
    out.integer(income.getNature());
    out.integer(income.getIsTaxable() ? 1 : 0);
    out.real(income.getTax());
    out.date(income.getReceivedDate());
    out.real(income.getNetAmount());
    out.netAmount(income.getNetLAmount());
    out.text(income.getAdditionalInfo());
    out.integer(income.getIDCode());
    out.integer(income.getTabIndex());
}

// All fields are read before ok() is checked, so a broken entry adds nothing to the list. The
// constructor's nets and taxable flag are then overwritten with the saved ones.
bool readIncome(RecordReader& in, IncomeList& list)
{
    const Amounts amounts = readAmounts(in);
    std::string name = in.text();
    const Nature nature = in.enumerator(OTHER);
    const bool isTaxable = in.flag();
    const float tax = in.realFloat();
    const Date receivedDate = in.date();
    const double net = in.real();
    const double netL = in.netAmount();
    std::string additionalInfo = in.text();
    const int IDCode = in.whole();
    const int tabIndex = in.whole();
    if (!in.ok())
        return false;
    Income income(std::move(name), amounts.amount, amounts.hasAPR, amounts.APR, receivedDate,
                  nature, tax, std::move(additionalInfo), tabIndex);
    restoreAmounts(income, amounts);
    // The constructor derives taxability from the nature, but the saved flag may have been set
    // apart from it.
    income.setIsTaxable(isTaxable);
    RecordFileAccess::setNets(income, net, netL);
    income.setIDCode(IDCode);
    list.push_back(std::move(income));
    return true;
}

// A debt's instalment is recomputed on every read, so it is not stored.
void writeDebt(RecordWriter& out, const Debt& debt)
{
    writeAmounts(out, debt);
    out.integer(debt.getPriorityLevel());
    out.text(debt.getName());
    out.real(debt.getPenalty());
    out.date(debt.getDueDate());
    out.text(debt.getAdditionalInfo());
    out.integer(debt.getIDCode());
    out.integer(debt.getNumberOfMonths());
    out.integer(debt.getTabIndex());
}

// The Debt constructor takes no penalty, so the saved penalty is set afterwards.
bool readDebt(RecordReader& in, DebtList& list)
{
    const Amounts amounts = readAmounts(in);
    const PriorityLevel pLevel = in.enumerator(NONE);
    std::string name = in.text();
    const double penalty = in.real();
    const Date dueDate = in.date();
    std::string additionalInfo = in.text();
    const int IDCode = in.whole();
    const int numberOfMonths = in.whole();
    const int tabIndex = in.whole();
    if (!in.ok())
        return false;
    Debt debt(std::move(name), amounts.amount, amounts.hasAPR, amounts.APR, pLevel, dueDate,
              std::move(additionalInfo), numberOfMonths, tabIndex);
    restoreAmounts(debt, amounts);
    debt.setPenalty(penalty);
    debt.setIDCode(IDCode);
    list.push_back(std::move(debt));
    return true;
}

void writeExpense(RecordWriter& out, const Expense& expense)
{
    writeAmounts(out, expense);
    out.integer(expense.getPriorityLevel());
    out.text(expense.getName());
    out.real(expense.getPenalty());
    out.date(expense.getDueDate());
    out.real(expense.getNetAmount());
    out.netAmount(expense.getNetLAmount());
    out.text(expense.getAdditionalInfo());
    out.integer(expense.getIDCode());
    out.integer(expense.getTabIndex());
}

bool readExpense(RecordReader& in, ExpenseList& list)
{
    const Amounts amounts = readAmounts(in);
    const PriorityLevel pLevel = in.enumerator(NONE);
    std::string name = in.text();
    const double penalty = in.real();
    const Date dueDate = in.date();
    const double net = in.real();
    const double netL = in.netAmount();
    std::string additionalInfo = in.text();
    const int IDCode = in.whole();
    const int tabIndex = in.whole();
    if (!in.ok())
        return false;
    // The nets this constructor computes are replaced by the saved ones a few lines below.
    Expense expense(std::move(name), amounts.amount, pLevel, penalty, dueDate,
                    std::move(additionalInfo), tabIndex);
    restoreAmounts(expense, amounts);
    RecordFileAccess::setNets(expense, net, netL);
    expense.setIDCode(IDCode);
    list.push_back(std::move(expense));
    return true;
}

void writeSavings(RecordWriter& out, const Savings& savings)
{
    writeAmounts(out, savings);
    out.text(savings.getName());
    out.integer(savings.getNature());
    out.integer(savings.getIDCode());
    out.text(savings.getDescription());
    out.date(savings.getDate());
}

// The Savings constructor takes no hasAPR flag; restoreAmounts sets it from the saved value.
bool readSavings(RecordReader& in, SavingsList& list)
{
    const Amounts amounts = readAmounts(in);
    std::string name = in.text();
    const SavingsNature nature = in.enumerator(BANK);
    const int IDCode = in.whole();
    std::string description = in.text();
    const Date date = in.date();
    if (!in.ok())
        return false;
    Savings savings(std::move(name), amounts.amount, amounts.APR, nature, date,
                    std::move(description));
    restoreAmounts(savings, amounts);
    savings.setIDCode(IDCode);
    list.push_back(std::move(savings));
    return true;
}

// Both the user's item ID text and the ID code are stored.
void writeItem(RecordWriter& out, const Items& item)
{
    out.text(item.getName());
    out.real(item.getPrice());
    out.integer(item.getNumber());
    out.text(item.getItemID());
    out.integer(item.getIDCode());
}

bool readItem(RecordReader& in, ItemList& list)
{
    std::string name = in.text();
    const double price = in.real();
    const int number = in.whole();
    std::string itemID = in.text();
    const int IDCode = in.whole();
    if (!in.ok())
        return false;
    // The constructor sets the ID code to 0, so the saved code is set right after.
    Items item(std::move(name), price, number, std::move(itemID));
    item.setIDCode(IDCode);
    list.push_back(std::move(item));
    return true;
}

void writeReminder(RecordWriter& out, const Reminder& reminder)
{
    out.date(reminder.getDueDate());
    out.text(reminder.getMessage());
    out.text(reminder.getSubject());
    out.integer(reminder.getPriority());
    out.integer(reminder.getIDCode());
    out.integer(reminder.getIsReminderDealtWith() ? 1 : 0);
}

// Message is written before subject, while the Reminder constructor takes subject first; the
// arguments below are ordered to match.
bool readReminder(RecordReader& in, ReminderList& list)
{
    const Date dueDate = in.date();
    std::string message = in.text();
    std::string subject = in.text();
    const PriorityLevel pLevel = in.enumerator(NONE);
    const int IDCode = in.whole();
    const bool dealtWith = in.flag();
    if (!in.ok())
        return false;
    Reminder reminder(dueDate, std::move(subject), std::move(message), pLevel);
    reminder.setIDCode(IDCode);
    reminder.setIsReminderDealtWith(dealtWith);
    list.push_back(std::move(reminder));
    return true;
}

// The entry count comes first, which readList uses to know how many entries to read.
template <class List, class Write>
void writeList(RecordWriter& out, const List& list, Write write)
{
    out.integer(static_cast<long long>(list.size()));
    for (const auto& entry : list)
        write(out, entry);
}

// A count of 0 reads nothing and succeeds. Entries read before a failure stay in the list, but
// openFiscalRecord throws the scratch lists away.
template <class List, class Read>
bool readList(RecordReader& in, List& list, Read read)
{
    const long long count = in.count();
    for (long long i = 0; i < count && in.ok(); ++i) {
        if (!read(in, list))
            return false;
    }
    return in.ok();
}

} // namespace

// Gives empty names and lists; openFiscalRecord also returns this when it cannot use a file.
FiscalRecord createFiscalRecord()
{
    return FiscalRecord(std::string(), std::string(), IncomeList(), DebtList(), ExpenseList(),
                        SavingsList(), ItemList(), ReminderList());
}

// A null name gives an empty record with an empty file name. Any other failure gives an empty
// record that still carries fileName.
FiscalRecord openFiscalRecord(const char* fileName)
{
    FiscalRecord record = createFiscalRecord();
    if (fileName == nullptr)
        return record;
    record.setFileName(fileName);

    std::ifstream file(fileName, std::ios::in | std::ios::binary);
    if (!file.is_open())
        return record;
    std::ostringstream contents;
    contents << file.rdbuf();
    // bad() catches only stream errors; a short file is caught later by the parser.
    if (file.bad())
        return record;

    // Read into a scratch record and keep it only when the whole file made
    // sense: a damaged file gives the record as first built.
    RecordReader in(contents.str());
    // The result is ignored: a failed check leaves the reader failed, so complete comes out false.
    in.line(kMagic);
    // The record keeps the name it was opened under, so a copied or renamed
    // file is saved back to itself.
    in.text();
    std::string userName = in.text();
    IncomeList income;
    DebtList debt;
    ExpenseList expenses;
    SavingsList savings;
    ItemList items;
    ReminderList reminders;
    // The && operators stop at the first list that fails. The lists are read in the same order
    // saveFiscalRecord writes them.
    const bool complete = readList(in, income, readIncome) && readList(in, debt, readDebt)
                          && readList(in, expenses, readExpense)
                          && readList(in, savings, readSavings) && readList(in, items, readItem)
                          && readList(in, reminders, readReminder) && in.atEnd();
    if (!complete)
        return record;

    return FiscalRecord(std::string(fileName), std::move(userName), std::move(income),
                        std::move(debt), std::move(expenses), std::move(savings),
                        std::move(items), std::move(reminders));
}

// Builds the whole text in memory before opening the file, so the file is emptied only once the
// text is ready. It gives no result: if the file cannot be opened, the call just returns and the
// file is left as it was.
void saveFiscalRecord(FiscalRecord savedFiscalRecord)
{
    RecordWriter out;
    out.line(kMagic);
    // The reader skips this stored name and keeps the one it was opened under.
    out.text(savedFiscalRecord.getFileName());
    out.text(savedFiscalRecord.getUserName());
    writeList(out, savedFiscalRecord.getIncome(), writeIncome);
    writeList(out, savedFiscalRecord.getDebt(), writeDebt);
    writeList(out, savedFiscalRecord.getExpenses(), writeExpense);
    writeList(out, savedFiscalRecord.getSavings(), writeSavings);
    writeList(out, savedFiscalRecord.getItems(), writeItem);
    writeList(out, savedFiscalRecord.getReminders(), writeReminder);

    std::ofstream file(savedFiscalRecord.getFileName(),
                       std::ios::out | std::ios::binary | std::ios::trunc);
    if (!file.is_open())
        return;
    file.write(out.contents().data(), static_cast<std::streamsize>(out.contents().size()));
}
