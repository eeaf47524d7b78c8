/*
 * Keeps a budget's later changes as a journal of small records and plays them back onto a restored
 * budget. encode writes each Change as a header line "@zqj <op> <kind> <code> <length>" followed
 * by its entries serialised as a budget document and a newline. replay walks those records in
 * order, decodes each payload with BudgetDocument::fromBytes and passes the change to apply. apply
 * changes the import ledger directly for ledger operations. For list operations it uses withList
 * to reach the same-kind list in both the budget and the change. After each change it renumbers ID
 * codes so that every entry's code equals its 1-based position.
 */
#include "recovery_journal.h"

#include <QCoreApplication>

#include <iterator>
#include <utility>

namespace RecoveryJournal {

namespace {

// The trailing space belongs to the mark, so the op letter follows it directly.
const QByteArray mark = QByteArrayLiteral("@zqj ");

// Calls f with kind's list in both budgets; false for a kind no list has.
template <typename F>
bool withList(BudgetDocument::Contents& budget, BudgetDocument::Contents& entries, int kind, F f)
{
    switch (kind) {
    // f receives the budget's list and the change's list of the same entry type, so one generic
    // lambda serves every kind.
    case BudgetDocument::IncomeSection: f(budget.iList, entries.iList); return true;
    case BudgetDocument::DebtSection: f(budget.dList, entries.dList); return true;
    case BudgetDocument::ExpenseSection: f(budget.eList, entries.eList); return true;
    case BudgetDocument::SavingsSection: f(budget.sList, entries.sList); return true;
    case BudgetDocument::InventorySection: f(budget.itList, entries.itList); return true;
    case BudgetDocument::RemindersSection: f(budget.rList, entries.rList); return true;
    default: return false;
    }
}

// An entry's ID code is its position: the ones from index on follow it.
template <typename List>
void numberFrom(List& list, std::size_t index)
{
    // For example, removing index 1 from five entries leaves four, and those at indexes 1 to 3 get
    // codes 2, 3 and 4.
    for (std::size_t i = index; i < list.size(); ++i)
        list[i].setIDCode(static_cast<int>(i) + 1);
}

bool carriesEntries(Change::Op op)
{
    // A removal needs only kind and code, so its record carries an empty payload and replay
    // decodes nothing for it.
    return op != Change::Remove;
}

} // namespace

bool apply(BudgetDocument::Contents& budget, Change& change)
{
    switch (change.op) {
    // Ledger operations ignore kind and code; AddRecords appends the change's records in their
    // order.
    case Change::AddRecords:
        budget.ledger.insert(budget.ledger.end(), std::make_move_iterator(change.entries.ledger.begin()),
                             std::make_move_iterator(change.entries.ledger.end()));
        return true;
    case Change::ReplaceLedger:
        budget.ledger = std::move(change.entries.ledger);
        return true;
    default:
        break;
    }
    // fits stays false unless a case below finds its position valid and carries the change out;
    // checks come before any change, so a refused change leaves the list as it was.
    bool fits = false;
    const bool known = withList(budget, change.entries, change.kind, [&](auto& list, auto& given) {
        const long long size = static_cast<long long>(list.size());
        // code is 1-based, so a code of 0 gives -1 and is refused by every positional check.
        const long long at = change.code - 1;
        switch (change.op) {
        case Change::Insert:
            // Insert accepts one past the end: with 3 entries, code 4 gives at 3 and the entry
            // lands last.
            if (given.size() != 1 || at < 0 || at > size)
                return;
            list.insert(list.begin() + at, std::move(given.front()));
            numberFrom(list, static_cast<std::size_t>(at));
            fits = true;
            return;
        case Change::Remove:
            // Removal needs an existing entry: code 1 to size.
            if (at < 0 || at >= size)
                return;
            list.erase(list.begin() + at);
            numberFrom(list, static_cast<std::size_t>(at));
            fits = true;
            return;
        case Change::Replace:
            if (given.size() != 1 || at < 0 || at >= size)
                return;
            list[static_cast<std::size_t>(at)] = std::move(given.front());
            // Only the replaced entry needs its code, since no other entry moves.
            list[static_cast<std::size_t>(at)].setIDCode(change.code);
            fits = true;
            return;
        case Change::Append:
            // Append only fits when code is size + 1, where the list ended when the change was
            // made; with 3 entries it takes code 4. It may bring any number of entries, none
            // included.
            if (at != size)
                return;
            list.insert(list.end(), std::make_move_iterator(given.begin()), std::make_move_iterator(given.end()));
            numberFrom(list, static_cast<std::size_t>(at));
            fits = true;
            return;
        case Change::ReplaceList:
            // A whole-list replacement checks no position, and the renumbering from 0 overwrites
            // whatever codes the new entries carried.
            list = std::move(given);
            numberFrom(list, 0);
            fits = true;
            return;
        default:
            // Ledger operations were handled above, so any other op reaches here and leaves fits
            // false.
            return;
        }
    });
    // A kind that names no list, or an op that did not fit, makes the change refused.
    return known && fits;
}

QByteArray encode(const Change& change)
{
    QByteArray payload;
    if (carriesEntries(change.op)) {
        const BudgetDocument::Contents& e = change.entries;
        // The payload is a small budget document holding only the change's entries and ledger; no
        // lock is passed because the change is a private copy.
        payload = BudgetDocument::toBytes({e.iList, e.dList, e.eList, e.sList, e.itList, e.rList, nullptr, &e.ledger});
        // An empty payload means serialising failed, and the empty record returned lets the caller
        // see that.
        if (payload.isEmpty())
            return QByteArray();
    }
    QByteArray record = mark;
    // The op's enum value is its own letter, written as one byte.
    record += char(change.op);
    // For example, removing entry 5 of kind 2 gives "@zqj r 2 5 0\n" followed by the closing "\n".
    record += ' ' + QByteArray::number(change.kind) + ' ' + QByteArray::number(change.code) + ' '
              + QByteArray::number(payload.size()) + '\n';
    record += payload;
    record += '\n';
    return record;
}

bool replay(const QByteArray& bytes, BudgetDocument::Contents& budget, QString* problem)
{
    const auto refuse = [problem](const char* why) {
        if (problem)
            *problem = QCoreApplication::translate("RecoveryJournal", why);
        return false;
    };
    qsizetype at = 0;
    while (at < bytes.size()) {
        const qsizetype lineEnd = bytes.indexOf('\n', at);
        // A header with no newline is the tail of a write that stopped; the changes already
        // applied stand.
        if (lineEnd < 0)
            return true;   // cut short
        const QByteArray line = bytes.mid(at, lineEnd - at);
        // Anything but the mark at a record's start means the journal is not one encode wrote.
        if (!line.startsWith(mark))
            return refuse("A change kept after the budget does not read.");
        const QList<QByteArray> fields = line.mid(mark.size()).split(' ');
        bool kindRead = false, codeRead = false, lengthRead = false;
        Change change;
        // The header must split into exactly four fields, the first a single op letter.
        if (fields.size() != 4 || fields[0].size() != 1)
            return refuse("A change kept after the budget does not read.");
        // The op letter is not checked here; one that apply does not know is refused there as not
        // fitting.
        change.op = Change::Op(fields[0].at(0));
        change.kind = fields[1].toInt(&kindRead);
        change.code = fields[2].toInt(&codeRead);
        const qsizetype length = fields[3].toLongLong(&lengthRead);
        if (!kindRead || !codeRead || !lengthRead || length < 0)
            return refuse("A change kept after the budget does not read.");
        const qsizetype payloadAt = lineEnd + 1;
        // The payload and its closing newline must both be present: with a length of 10 and only
        // 10 bytes left, the record counts as cut short.
        if (bytes.size() - payloadAt < length + 1)
            return true;   // cut short
        // The byte right after the payload must be the closing newline, which catches a length
        // that does not match the payload.
        if (bytes.at(payloadAt + length) != '\n')
            return refuse("A change kept after the budget does not read.");
        // When decoding fails, fromBytes has already written its own reason to *problem.
        if (carriesEntries(change.op)
            && !BudgetDocument::fromBytes(bytes.mid(payloadAt, length), change.entries, problem))
            return false;
        if (!apply(budget, change))
            return refuse("A change kept after the budget does not fit it.");
        // The next record starts after the payload's closing newline.
        at = payloadAt + length + 1;
    }
    return true;
}

} // namespace RecoveryJournal
