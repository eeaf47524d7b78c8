#include "import_plan.h"

#include <QCryptographicHash>
#include <QHash>

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <numeric>
#include <set>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "local_format.h"
#include "money.h"
#include "text_conversion.h"
#include "whole_number.h"

namespace Statement {

namespace {

// Cents as the page shows them: one rounding for the import id, the match
// and the month's figures.
long long cents(double amount)
{
    const long long counted = Money::fromAmount(amount).cents();
    return counted < 0 ? -counted : counted;
}

template <typename Entry>
double amountOf(const Entry& entry)
{
    return entry.getAmountType() == "long" ? double(entry.getLAmount()) : entry.getAmount();
}

qint64 dayOf(const Date& date)
{
    return QDate(date.getYear(), date.getMonth(), date.getDay()).toJulianDay();
}

QDate qDate(const Date& date)
{
    return QDate(date.getYear(), date.getMonth(), date.getDay());
}

// An entry as the ledger remembers it.
// The name is seen, not copied: the entries and records outlive the match.
struct Fingerprint
{
    ImportedAs kind;
    qint64 day;
    long long cents;
    std::string_view name;

    bool operator<(const Fingerprint& other) const
    {
        return std::tie(kind, day, cents, name) < std::tie(other.kind, other.day, other.cents, other.name);
    }
};

ImportedAs importedAs(RowKind kind)
{
    switch (kind) {
    case RowKind::Income: return ImportedAs::Income;
    case RowKind::Debt: return ImportedAs::Debt;
    case RowKind::Savings: return ImportedAs::Savings;
    case RowKind::Item: return ImportedAs::Item;
    case RowKind::Reminder: return ImportedAs::Reminder;
    default: return ImportedAs::Expense;
    }
}

// An item has no date: it is known by its name and price alone.
Fingerprint fingerprint(ImportedAs kind, const Date& date, double amount, std::string_view name)
{
    return {kind, kind == ImportedAs::Item ? 0 : dayOf(date), cents(amount), name};
}

// The savings accounts, items and reminders of the budget as the ledger
// would remember them.
template <typename Visit>
void eachOtherEntry(const BudgetView& budget, Visit visit)
{
    if (budget.sList) {
        for (const Savings& e : *budget.sList)
            visit(fingerprint(ImportedAs::Savings, e.getDate(), amountOf(e), e.getName()));
    }
    if (budget.itList) {
        for (const Items& e : *budget.itList)
            visit(fingerprint(ImportedAs::Item, Date(0, 0, 0, 0, 0, 0), e.getPrice(), e.getName()));
    }
    if (budget.rList) {
        for (const Reminder& e : *budget.rList)
            visit(fingerprint(ImportedAs::Reminder, e.getDueDate(), 0, e.getSubject()));
    }
}

// Every entry of the budget as the ledger would remember it, kind by kind.
template <typename Visit>
void eachEntry(const BudgetView& budget, Visit visit)
{
    for (const Income& e : budget.iList)
        visit(fingerprint(ImportedAs::Income, e.getReceivedDate(), amountOf(e), e.getName()));
    for (const Debt& e : budget.dList)
        visit(fingerprint(ImportedAs::Debt, e.getDueDate(), amountOf(e), e.getName()));
    for (const Expense& e : budget.eList)
        visit(fingerprint(ImportedAs::Expense, e.getDueDate(), amountOf(e), e.getName()));
    eachOtherEntry(budget, visit);
}

Date modelDate(QDate date)
{
    return Date(date.year(), date.month(), date.day(), 0, 0, 0);
}

// The budget's incomes, and its debts and expenses, by amount and day: a
// row's likely twin is found in log n, and each entry stands for one row
// at most.
struct Candidate
{
    bool income;
    long long cents;
    qint64 day;
    const std::string* name;   // read only for the row it is the twin of
    QDate date;

    bool operator<(const Candidate& other) const
    {
        return std::tie(income, cents, day) < std::tie(other.income, other.cents, other.day);
    }
};

template <typename Entry>
Candidate candidateOf(const Entry& entry, bool income, const Date& date)
{
    return {income, cents(amountOf(entry)), dayOf(date), &entry.getName(), qDate(date)};
}

QString defaultDateText(QDate date)
{
    return LocalFormat::shownDate(date.day(), date.month(), date.year());
}

std::string bankIdOf(const QString& account, const QString& bankId)
{
    return toModelText(QStringLiteral("bank:%1:%2").arg(account, bankId));
}

// The id of the row without its bank's reference.
std::string digestId(const QString& account, const Row& row, int occurrence)
{
    QCryptographicHash digest(QCryptographicHash::Sha256);
    // The kinds only the program's own table brings say so; a bank's row
    // and the table's incomes and expenses keep the ids they had.
    static const char* const kindTags[] = {"", "", "debt\x1f", "", "savings\x1f", "item\x1f", "reminder\x1f"};
    digest.addData(QByteArrayView(kindTags[static_cast<int>(row.kind)]));
    const QString key = QStringLiteral("%1\x1f%2\x1f%3\x1f%4\x1f%5\x1f%6")
                            .arg(account, row.date.toString(Qt::ISODate))
                            .arg(row.amount < 0 ? -cents(row.amount) : cents(row.amount))
                            .arg(row.payee, row.memo)
                            .arg(occurrence);
    digest.addData(key.toUtf8());
    return "row:" + digest.result().toHex().left(32).toStdString();
}

} // namespace

std::string importId(const QString& account, const Row& row, int occurrence)
{
    if (!isPlaceholderId(row.bankId))
        return bankIdOf(account, row.bankId);
    return digestId(account, row, occurrence);
}

Plan planImport(const Statement& statement, const QString& fileName, const BudgetView& budget,
                const ChoiceFor& choiceFor)
{
    Plan plan;
    plan.file = fileName;
    plan.faults = statement.faults;

    // The ledger by id, and which of its entries are still in the budget.
    std::unordered_map<std::string, const ImportRecord*> byId;
    byId.reserve(budget.ledger.size());
    for (const ImportRecord& record : budget.ledger)
        byId[record.id] = &record;
    // Asked only for rows the ledger knows: none without a ledger.
    std::multiset<Fingerprint> present;
    if (!budget.ledger.empty())
        eachEntry(budget, [&present](Fingerprint entry) { present.insert(entry); });

    // Entries the ledger accounts for were imported, not typed: they are no
    // hand-typed twins.
    std::multiset<Fingerprint> imported;
    for (const ImportRecord& record : budget.ledger)
        imported.insert(fingerprint(record.kind, record.date, record.amount, record.name));
    const auto typed = [&imported](const Fingerprint& entry) {
        const auto found = imported.find(entry);
        if (found == imported.end())
            return true;
        imported.erase(found);
        return false;
    };
    // Savings accounts, items and reminders typed by hand that a row of
    // the program's own table is, to the day, the cent and the name.
    std::multiset<Fingerprint> typedOthers;
    eachOtherEntry(budget, [&](Fingerprint entry) {
        if (typed(entry))
            typedOthers.insert(entry);
    });

    std::vector<Candidate> candidates;
    candidates.reserve(budget.iList.size() + budget.dList.size() + budget.eList.size());
    for (const Income& income : budget.iList) {
        if (typed(fingerprint(ImportedAs::Income, income.getReceivedDate(), amountOf(income), income.getName())))
            candidates.push_back(candidateOf(income, true, income.getReceivedDate()));
    }
    for (const Expense& expense : budget.eList) {
        if (typed(fingerprint(ImportedAs::Expense, expense.getDueDate(), amountOf(expense), expense.getName())))
            candidates.push_back(candidateOf(expense, false, expense.getDueDate()));
    }
    for (const Debt& debt : budget.dList) {
        if (typed(fingerprint(ImportedAs::Debt, debt.getDueDate(), amountOf(debt), debt.getName())))
            candidates.push_back(candidateOf(debt, false, debt.getDueDate()));
    }
    std::sort(candidates.begin(), candidates.end());
    // The first candidate not taken from each place on, its path kept short
    // as it is walked: rows that share an amount and a day pass each taken
    // candidate once in all, not once each.
    std::vector<std::size_t> nextFree(candidates.size() + 1);
    std::iota(nextFree.begin(), nextFree.end(), std::size_t(0));
    const auto firstFree = [&nextFree](std::size_t from) {
        std::size_t free = from;
        while (nextFree[free] != free)
            free = nextFree[free];
        while (nextFree[from] != free)
            from = std::exchange(nextFree[from], free);
        return free;
    };

    std::map<std::tuple<int, qint64, long long, QString, QString>, int> seen;
    std::set<std::string> idsInFile;
    // A bank's reference tells a row only where it stands once in the file:
    // one that repeats is a creditor's or a batch's, no transaction's.
    QHash<QString, int> bankIds;
    for (const Row& row : statement.rows) {
        if (!isPlaceholderId(row.bankId))
            ++bankIds[row.bankId];
    }
    // What a budget kept before such references were set aside: the
    // reference itself, "#2" on from its second row in the file.
    QHash<QString, int> formerCounts;
    std::unordered_map<std::string, int> nextAgain;   // each id's next count, from 2
    plan.entries = statement.entries;
    plan.rows.reserve(statement.rows.size());
    for (std::size_t i = 0; i < statement.rows.size(); ++i) {
        const Row& row = statement.rows[i];
        const bool bySign = row.kind == RowKind::BySign;
        if (bySign && cents(row.amount) == 0) {
            plan.faults.push_back({row.line, tr("Its amount is 0.")});
            continue;
        }
        PlannedRow planned;
        planned.row = i;
        const long long signedCents = row.amount < 0 ? -cents(row.amount) : cents(row.amount);
        const int occurrence =
            ++seen[{static_cast<int>(row.kind), row.date.toJulianDay(), signedCents, row.payee, row.memo}];
        const bool byBank = !isPlaceholderId(row.bankId) && bankIds[row.bankId] == 1;
        const std::string id = byBank ? bankIdOf(statement.account, row.bankId)
                                      : digestId(statement.account, row, occurrence);
        planned.importId = id;
        // Ids of one file are unique; this only guards the unlikeliest
        // meeting of a bank's reference and a digest, counting on from the
        // last count so that it never walks them all again.
        if (!idsInFile.insert(planned.importId).second) {
            int& again = nextAgain.try_emplace(id, 2).first->second;
            do
                planned.importId = id + '#' + std::to_string(again++);
            while (!idsInFile.insert(planned.importId).second);
        }
        std::string formerId;
        if (!byBank && !row.bankId.isEmpty()) {
            const int former = ++formerCounts[row.bankId];
            formerId = bankIdOf(statement.account, row.bankId) + (former > 1 ? '#' + std::to_string(former) : "");
        }
        planned.kind = bySign ? (row.amount > 0 ? RowKind::Income : RowKind::Expense) : row.kind;
        planned.income = planned.kind == RowKind::Income;
        planned.entry = row.entry;
        planned.amount = std::fabs(row.amount);
        planned.date = row.date;
        planned.name = row.payee;
        planned.info = row.memo;
        if (choiceFor && (bySign || planned.income || planned.kind == RowKind::Expense))
            planned.choice = choiceFor(row.payee, planned.income);
        if (row.nature)
            planned.choice.nature = *row.nature;
        if (row.priority)
            planned.choice.priority = *row.priority;

        const ImportedAs kind = importedAs(planned.kind);
        auto found = byId.find(planned.importId);
        if (found == byId.end() && !formerId.empty()) {
            // Known by its former id only where that record is this very
            // row: a placeholder's record of last month is not this month's.
            found = byId.find(formerId);
            if (found != byId.end()
                && !(found->second->kind == kind && qDate(found->second->date) == row.date
                     && cents(found->second->amount) == cents(row.amount)))
                found = byId.end();
        }
        if (found != byId.end()) {
            const ImportRecord& record = *found->second;
            planned.importedOn = qDate(record.importedOn);
            planned.importedFrom = fromModelText(record.file);
            const auto still = present.find(fingerprint(record.kind, record.date, record.amount, record.name));
            if (still != present.end()) {
                present.erase(still);
                planned.verdict = Verdict::Imported;
            } else {
                planned.verdict = Verdict::DeletedAfterImport;
            }
            planned.ticked = false;
        } else if (kind == ImportedAs::Savings || kind == ImportedAs::Item || kind == ImportedAs::Reminder) {
            const auto twin = typedOthers.find(fingerprint(kind, modelDate(row.date), row.amount,
                                                           toModelText(row.payee)));
            if (twin != typedOthers.end()) {
                typedOthers.erase(twin);
                planned.verdict = Verdict::LikelyDuplicate;
                planned.ticked = false;
                planned.matchName = row.payee;
                planned.matchDate = row.date;
            }
        } else if (row.date.isValid()) {
            // An old document's impossible day, brought back by the
            // program's own table, has no days around it to match.
            const long long want = cents(row.amount);
            const qint64 day = row.date.toJulianDay();
            const auto from = std::lower_bound(candidates.begin(), candidates.end(),
                                               Candidate{planned.income, want, day - 3, nullptr, {}});
            const std::size_t free = firstFree(std::size_t(from - candidates.begin()));
            if (free < candidates.size()) {
                Candidate& twin = candidates[free];
                if (twin.income == planned.income && twin.cents == want && twin.day <= day + 3) {
                    nextFree[free] = free + 1;
                    planned.verdict = Verdict::LikelyDuplicate;
                    planned.ticked = false;
                    planned.matchName = fromModelText(*twin.name);
                    planned.matchDate = twin.date;
                }
            }
        }
        plan.rows.push_back(std::move(planned));
    }
    return plan;
}

QString verdictText(const PlannedRow& row, const std::function<QString(QDate)>& dateText)
{
    const auto day = [&dateText](QDate date) { return dateText ? dateText(date) : defaultDateText(date); };
    switch (row.verdict) {
    case Verdict::New:
        return QString();
    case Verdict::Imported:
        return tr("imported on %1 from %2").arg(day(row.importedOn), row.importedFrom);
    case Verdict::DeletedAfterImport:
        return tr("deleted after import");
    case Verdict::LikelyDuplicate:
        return tr("likely the same as \"%1\" of %2, typed by hand").arg(row.matchName, day(row.matchDate));
    }
    return QString();
}

Income incomeOf(const PlannedRow& row)
{
    const Date date(row.date.year(), row.date.month(), row.date.day(), 0, 0, 0);
    if (takesWholeForm(row.amount))
        return Income(toModelText(row.name), long(std::trunc(row.amount)), false, 0.0f, date, row.choice.nature, 0.0f,
                      toModelText(row.info), 0);
    return Income(toModelText(row.name), row.amount, false, 0.0f, date, row.choice.nature, 0.0f,
                  toModelText(row.info), 0);
}

Expense expenseOf(const PlannedRow& row)
{
    const Date date(row.date.year(), row.date.month(), row.date.day(), 0, 0, 0);
    if (takesWholeForm(row.amount))
        return Expense(toModelText(row.name), long(std::trunc(row.amount)), row.choice.priority, 0.0, date,
                       toModelText(row.info), 0);
    return Expense(toModelText(row.name), row.amount, row.choice.priority, 0.0, date, toModelText(row.info), 0);
}

ImportRecord recordOf(const PlannedRow& row, const QString& file, QDate today)
{
    ImportRecord record;
    record.id = row.importId;
    record.file = toModelText(file);
    record.importedOn = modelDate(today);
    record.kind = importedAs(row.kind);
    record.date = row.date.isValid() ? modelDate(row.date) : record.importedOn;
    // As the entry holds it: the whole-number form holds whole amounts only.
    record.amount = row.kind == RowKind::Reminder ? 0 : row.amount;
    record.name = toModelText(row.name);
    return record;
}

namespace {

// A table's entry as it was, with the nature or priority the person chose.
template <typename Entry>
Entry tableEntry(const std::vector<Entry>& list, const PlannedRow& row)
{
    Entry entry = list.at(row.entry);
    if constexpr (std::is_same_v<Entry, Income>)
        entry.setNature(row.choice.nature);
    else if constexpr (std::is_same_v<Entry, Debt> || std::is_same_v<Entry, Expense>)
        entry.setPriorityLevel(row.choice.priority);
    else if constexpr (std::is_same_v<Entry, Reminder>)
        entry.setPriority(row.choice.priority);
    return entry;
}

} // namespace

BudgetDocument::Contents additionsOf(const Plan& plan, QDate today)
{
    BudgetDocument::Contents added;
    for (const PlannedRow& row : plan.rows) {
        if (!row.ticked)
            continue;
        const BudgetDocument::Contents* table = plan.entries.get();
        const bool fromTable = table != nullptr;
        switch (row.kind) {
        case RowKind::Income:
            added.iList.push_back(fromTable ? tableEntry(table->iList, row) : incomeOf(row));
            break;
        case RowKind::Expense:
            added.eList.push_back(fromTable ? tableEntry(table->eList, row) : expenseOf(row));
            break;
        case RowKind::Debt:
            added.dList.push_back(tableEntry(table->dList, row));
            break;
        case RowKind::Savings:
            added.sList.push_back(tableEntry(table->sList, row));
            break;
        case RowKind::Item:
            added.itList.push_back(tableEntry(table->itList, row));
            break;
        case RowKind::Reminder:
            added.rList.push_back(tableEntry(table->rList, row));
            break;
        case RowKind::BySign:
            continue;
        }
        added.ledger.push_back(recordOf(row, plan.file, today));
    }
    return added;
}

namespace {

template <typename List>
void appendNumbered(List& list, List& additions)
{
    for (auto& entry : additions) {
        entry.setIDCode(static_cast<int>(list.size()) + 1);
        list.push_back(std::move(entry));
    }
}

} // namespace

bool applyToContents(const Plan& plan, BudgetDocument::Contents& contents, QDate today, int* added, QString* problem)
{
    BudgetDocument::Contents additions = additionsOf(plan, today);
    // The months the budget would fall in.
    std::set<std::pair<int, int>> months;
    const auto month = [&months](const Date& date) { months.insert({date.getYear(), date.getMonth()}); };
    for (const BudgetDocument::Contents* lists : {&contents, &additions}) {
        for (const Income& entry : lists->iList)
            month(entry.getReceivedDate());
        for (const Debt& entry : lists->dList)
            month(entry.getDueDate());
        for (const Expense& entry : lists->eList)
            month(entry.getDueDate());
    }
    const QString tooMany = BudgetDocument::tooManyMonths(months.size());
    if (!tooMany.isEmpty())
        return failed(problem, tooMany);

    BudgetDocument::eachList(contents, additions, [](auto& list, auto& more) { appendNumbered(list, more); });
    // Records join the ledger as the window adds them: a row taken again
    // after its entry was deleted keeps its first record and adds its new
    // one, by which it is known from then on.
    contents.ledger.insert(contents.ledger.end(), std::make_move_iterator(additions.ledger.begin()),
                           std::make_move_iterator(additions.ledger.end()));
    if (added)
        *added = static_cast<int>(additions.ledger.size());
    return true;
}

} // namespace Statement
