#ifndef BUDGET_DOCUMENT_H
#define BUDGET_DOCUMENT_H

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <functional>
#include <string>

#include "import_ledger.h"
#include "zelto_lib.h"

class QCryptographicHash;
class QIODevice;

// The budget document (.zqf): the six entry lists as XML, and back. Needs no
// window, so it can be tested, measured and fuzzed on its own.
namespace BudgetDocument {

// The six sections in document order; the progress callback of the writer
// names the one it has just finished.
enum Section { IncomeSection, DebtSection, ExpenseSection, SavingsSection, InventorySection, RemindersSection };

// The lock over the lists that other threads walk too.
class ListGuard
{
public:
    virtual void lock() = 0;
    virtual void unlock() = 0;

protected:
    ~ListGuard() = default;
};

// What the writer reads. Savings and reminders are also walked by the two
// workers: with a lock given, each of those two lists is written holding it.
struct Source
{
    const IncomeList& iList;
    const DebtList& dList;
    const ExpenseList& eList;
    const SavingsList& sList;
    const ItemList& itList;
    const ReminderList& rList;
    ListGuard* listLock = nullptr;
    // Written only when it holds something: a budget that never took in a
    // statement is written as it always was.
    const ImportLedger* ledger = nullptr;
};

// What the reader makes: every entry re-created through the library's add
// operations, numbered 1..n in document order, with the tab index the
// document holds (the window re-tags them).
struct Contents
{
    IncomeList iList;
    DebtList dList;
    ExpenseList eList;
    SavingsList sList;
    ItemList itList;
    ReminderList rList;
    // Read leniently: a record that does not read is left out, never the
    // budget refused for it (at worst a row is offered again, and the
    // match with entries already there still marks it).
    ImportLedger ledger{};
};

// act(list, counterpart) for each of the six entry lists of lists and its
// counterpart in others, in the document's order.
template <typename Act>
void eachList(Contents& lists, Contents& others, Act act)
{
    act(lists.iList, others.iList);
    act(lists.dList, others.dList);
    act(lists.eList, others.eList);
    act(lists.sList, others.sList);
    act(lists.itList, others.itList);
    act(lists.rList, others.rList);
}

using SectionDone = std::function<void(Section)>;

// What a reader takes on, far beyond any budget a person keeps (ten years
// of daily entries make a few megabytes, nested six elements deep): a
// larger document is refused unread, a deeper one as soon as it goes
// deeper. The writer makes no document the reader would refuse. The size
// bound in force is DocumentBound's (document_bound.h).
inline constexpr qint64 largestDocument = qint64(256) << 20;
inline constexpr int deepestNesting = 64;

// The most months a budget's incomes, debts and expenses fall in, each
// month a tab of its own: two centuries.
inline constexpr int largestMonthCount = 2400;

// Why a budget whose entries fall in `months` months cannot be held, in
// the words Open, Save and the making of an entry all use; empty within
// the bound.
QString tooManyMonths(std::size_t months);

// Writes the whole document to an open device, a file flushed to the
// system at the end. A debt's net amount is recomputed on the way, as its
// getter does. False, with *problem when given, when the device refused a
// write (in the system's words: "No space left on device") or the document
// would pass the size bound; then the writing stops there, the bound never
// passed, and a text that would pass it on its own is never laid out.
bool write(QIODevice& device, const Source& source, const SectionDone& sectionDone = {},
           QString* problem = nullptr, QCryptographicHash* digest = nullptr);
QByteArray toBytes(const Source& source);   // empty when write refuses

// Replaces the file at path by the document, never in place: either the
// new document stands complete under that name or the old file is left as
// it was, also when the document would pass the size bound. On failure,
// *problem (when given) says why. replacing.before, when given, runs once
// the new document is complete and flushed, just before it takes the old
// one's place, and replacing.after just after (where a backup of the old
// one is made); *digest, when given, takes the fingerprint of what was
// written, already when replacing.before runs. The new document is written under a hidden name of its own
// (saving_file.h).
struct Replacing
{
    std::function<void()> before;
    std::function<void()> after;
};
bool saveFile(const QString& path, const Source& source, const SectionDone& sectionDone, QString* problem,
              const Replacing& replacing = {}, QByteArray* digest = nullptr);

// Reads a document in one pass. What cannot be read whole reads nothing:
// false, contents untouched, *problem (when given) says why and where. So
// it is with a device or file that cannot be read, a path that is no
// ordinary file (a named pipe or a device, which may never end), a document
// larger or nested deeper than the bounds above, XML that is not
// well-formed, a document type declaration (a budget declares no entities,
// and expanding them is work no size bound limits), a root that is not zqf
// or a zqf without fiscalRecord, a number value that is no figure its
// field can hold (not a number, beyond its type, or one it would keep as
// another figure; an empty value is 0), entries in more months than a
// budget holds (reading stops at the first month too many), and memory
// running out on the way. Anything else is read by the document's rules.
// *outOfMemory, when given, tells a failure for want of memory from one of
// the document itself.
bool read(QIODevice& device, Contents& contents, QString* problem = nullptr, bool* outOfMemory = nullptr);
bool fromBytes(const QByteArray& bytes, Contents& contents, QString* problem = nullptr);
// *digest, when given, takes the fingerprint of the bytes read
// (document_digest.h).
bool readFile(const QString& path, Contents& contents, QString* problem = nullptr, QByteArray* digest = nullptr);
// Why a path is not read at all, in the words readFile gives: no such
// file, or no ordinary file. Empty for an ordinary file, which is worth
// a lock before it is read.
QString notOrdinaryFile(const QString& path);

// ---- Value texts (before XML escaping) ----
// Numbers in the same form whatever the locale. Floating values are the
// shortest text that reads back as the same value, a float as a float, in
// plain notation below 1e16 in magnitude and in exponent notation beyond.
// Texts end at their first NUL and lose the characters XML cannot hold.

QString getQStringForSecondsSave(int seconds);
QString getQStringForMinutesSave(int minutes);
QString getQStringForHourSave(int hour);
QString getQStringForDaySave(int day);
QString getQStringForMonthSave(int month);
QString getQStringForYearSave(int year);
QString getQStringForNameSave(std::string name);
QString getQStringForNatureSave(Nature nature);
QString getQStringForAmountSave(double amount);
QString getQStringForLAmountSave(long lAmount);
QString getQStringForTaxSave(float tax);
QString getQStringForNetAmountSave(double netAmount);
QString getQStringForNetLAmountSave(long netLAmount);
QString getQStringForIDCodeSave(int IDCode);
QString getQStringForAdditionalInfoSave(std::string additionalInfo);
QString getQStringForTabIndexSave(int tabIndex);
QString getQStringForPriorityLevelSave(PriorityLevel pLevel);
QString getQStringForAPRSave(float APR);
QString getQStringForPenaltySave(double penalty);
QString getQStringForSavingsNatureSave(SavingsNature nature);
// A day as the document keeps it: 2026-03-04.
QString isoDateText(const Date& date);
QString getQStringForDescriptionSave(std::string description);
QString getQStringForItemIDSave(std::string itemID);
QString getQStringForNumberSave(int number);
QString getQStringForPriceSave(double price);
QString getQStringForSubjectSave(std::string subject);
QString getQStringForMessageSave(std::string message);
QString getQStringForNumberOfMonthsSave(int numberOfMonths);

} // namespace BudgetDocument

#endif
