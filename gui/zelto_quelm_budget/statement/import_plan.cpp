#include "import_plan.h"

#include <QCryptographicHash>

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>

#include "text_conversion.h"

namespace Statement {

namespace {

long long cents(double amount)
{
    return std::llround(std::fabs(amount) * 100.0);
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
struct Fingerprint
{
    bool income;
    qint64 day;
    long long cents;
    std::string name;

    bool operator<(const Fingerprint& other) const
    {
        return std::tie(income, day, cents, name) < std::tie(other.income, other.day, other.cents, other.name);
    }
};

// The budget's incomes, and its debts and expenses, by amount and day: a
// row's likely twin is found in log n, and each entry stands for one row
// at most.
struct Candidate
{
    bool income;
    long long cents;
    qint64 day;
    QString name;
    QDate date;
    bool taken = false;

    bool operator<(const Candidate& other) const
    {
        return std::tie(income, cents, day) < std::tie(other.income, other.cents, other.day);
    }
};

template <typename Entry>
Candidate candidateOf(const Entry& entry, bool income, const Date& date)
{
    return {income, cents(amountOf(entry)), dayOf(date), fromModelText(entry.getName()), qDate(date)};
}

QString defaultDateText(QDate date)
{
    return date.toString(QStringLiteral("d/M/yyyy"));
}

bool fitsWholeForm(double amount)
{
    const double whole = std::trunc(amount);
    return whole > 999999 && whole <= double(INT_MAX);
}

} // namespace

std::string importId(const QString& account, const Row& row, int occurrence)
{
    if (!row.bankId.isEmpty())
        return toModelText(QStringLiteral("bank:%1:%2").arg(account, row.bankId));
    QCryptographicHash digest(QCryptographicHash::Sha256);
    const QString key = QStringLiteral("%1\x1f%2\x1f%3\x1f%4\x1f%5\x1f%6")
                            .arg(account, row.date.toString(Qt::ISODate))
                            .arg(row.amount < 0 ? -cents(row.amount) : cents(row.amount))
                            .arg(row.payee, row.memo)
                            .arg(occurrence);
    digest.addData(key.toUtf8());
    return "row:" + digest.result().toHex().left(32).toStdString();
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
    std::multiset<Fingerprint> present;
    const auto fingerprint = [](bool income, const Date& date, double amount, const std::string& name) {
        return Fingerprint{income, dayOf(date), cents(amount), name};
    };
    for (const Income& income : budget.iList)
        present.insert(fingerprint(true, income.getReceivedDate(), amountOf(income), income.getName()));
    for (const Expense& expense : budget.eList)
        present.insert(fingerprint(false, expense.getDueDate(), amountOf(expense), expense.getName()));

    // Entries the ledger accounts for were imported, not typed: they are no
    // hand-typed twins.
    std::multiset<Fingerprint> imported;
    for (const ImportRecord& record : budget.ledger)
        imported.insert(fingerprint(record.income, record.date, record.amount, record.name));

    std::vector<Candidate> candidates;
    candidates.reserve(budget.iList.size() + budget.dList.size() + budget.eList.size());
    const auto typed = [&imported](bool income, const auto& entry, const Date& date) {
        const auto found = imported.find(Fingerprint{income, dayOf(date), cents(amountOf(entry)), entry.getName()});
        if (found == imported.end())
            return true;
        imported.erase(found);
        return false;
    };
    for (const Income& income : budget.iList) {
        if (typed(true, income, income.getReceivedDate()))
            candidates.push_back(candidateOf(income, true, income.getReceivedDate()));
    }
    for (const Expense& expense : budget.eList) {
        if (typed(false, expense, expense.getDueDate()))
            candidates.push_back(candidateOf(expense, false, expense.getDueDate()));
    }
    for (const Debt& debt : budget.dList)
        candidates.push_back(candidateOf(debt, false, debt.getDueDate()));
    std::sort(candidates.begin(), candidates.end());

    std::map<std::tuple<qint64, long long, QString, QString>, int> seen;
    std::set<std::string> idsInFile;
    plan.rows.reserve(statement.rows.size());
    for (std::size_t i = 0; i < statement.rows.size(); ++i) {
        const Row& row = statement.rows[i];
        if (cents(row.amount) == 0) {
            plan.faults.push_back({row.line, tr("Its amount is 0.")});
            continue;
        }
        PlannedRow planned;
        planned.row = i;
        const int occurrence = ++seen[{row.date.toJulianDay(), row.amount < 0 ? -cents(row.amount) : cents(row.amount),
                                       row.payee, row.memo}];
        planned.importId = importId(statement.account, row, occurrence);
        // A bank that gives one id twice still has two rows.
        for (int again = 2; !idsInFile.insert(planned.importId).second; ++again)
            planned.importId = importId(statement.account, row, occurrence) + '#' + std::to_string(again);
        planned.income = row.amount > 0;
        planned.amount = std::fabs(row.amount);
        planned.date = row.date;
        planned.name = row.payee;
        planned.info = row.memo;
        if (choiceFor)
            planned.choice = choiceFor(row.payee, planned.income);
        if (row.nature)
            planned.choice.nature = *row.nature;
        if (row.priority)
            planned.choice.priority = *row.priority;

        if (const auto found = byId.find(planned.importId); found != byId.end()) {
            const ImportRecord& record = *found->second;
            planned.importedOn = qDate(record.importedOn);
            planned.importedFrom = fromModelText(record.file);
            const auto still = present.find(fingerprint(record.income, record.date, record.amount, record.name));
            if (still != present.end()) {
                present.erase(still);
                planned.verdict = Verdict::Imported;
            } else {
                planned.verdict = Verdict::DeletedAfterImport;
            }
            planned.ticked = false;
        } else {
            const long long want = cents(row.amount);
            const qint64 day = row.date.toJulianDay();
            auto it = std::lower_bound(candidates.begin(), candidates.end(),
                                       Candidate{planned.income, want, day - 3, {}, {}});
            for (; it != candidates.end() && it->income == planned.income && it->cents == want && it->day <= day + 3;
                 ++it) {
                if (!it->taken) {
                    it->taken = true;
                    planned.verdict = Verdict::LikelyDuplicate;
                    planned.ticked = false;
                    planned.matchName = it->name;
                    planned.matchDate = it->date;
                    break;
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
    if (fitsWholeForm(row.amount))
        return Income(toModelText(row.name), long(std::trunc(row.amount)), false, 0.0f, date, row.choice.nature, 0.0f,
                      toModelText(row.info), 0);
    return Income(toModelText(row.name), row.amount, false, 0.0f, date, row.choice.nature, 0.0f,
                  toModelText(row.info), 0);
}

Expense expenseOf(const PlannedRow& row)
{
    const Date date(row.date.year(), row.date.month(), row.date.day(), 0, 0, 0);
    if (fitsWholeForm(row.amount))
        return Expense(toModelText(row.name), long(std::trunc(row.amount)), row.choice.priority, 0.0, date,
                       toModelText(row.info), 0);
    return Expense(toModelText(row.name), row.amount, row.choice.priority, 0.0, date, toModelText(row.info), 0);
}

ImportRecord recordOf(const PlannedRow& row, const QString& file, QDate today)
{
    ImportRecord record;
    record.id = row.importId;
    record.file = toModelText(file);
    record.importedOn = Date(today.year(), today.month(), today.day(), 0, 0, 0);
    record.income = row.income;
    record.date = Date(row.date.year(), row.date.month(), row.date.day(), 0, 0, 0);
    // As the entry holds it: the whole-number form drops the cents.
    record.amount = fitsWholeForm(row.amount) ? std::trunc(row.amount) : row.amount;
    record.name = toModelText(row.name);
    return record;
}

bool applyToContents(const Plan& plan, BudgetDocument::Contents& contents, QDate today, int* added, QString* problem)
{
    // The months the budget would fall in.
    std::set<std::pair<int, int>> months;
    const auto month = [&months](const Date& date) { months.insert({date.getYear(), date.getMonth()}); };
    for (const Income& entry : contents.iList)
        month(entry.getReceivedDate());
    for (const Debt& entry : contents.dList)
        month(entry.getDueDate());
    for (const Expense& entry : contents.eList)
        month(entry.getDueDate());
    for (const PlannedRow& row : plan.rows) {
        if (row.ticked)
            months.insert({row.date.year(), row.date.month()});
    }
    const QString tooMany = BudgetDocument::tooManyMonths(months.size());
    if (!tooMany.isEmpty())
        return failed(problem, tooMany);

    std::unordered_map<std::string, std::size_t> byId;
    for (std::size_t i = 0; i < contents.ledger.size(); ++i)
        byId[contents.ledger[i].id] = i;
    int count = 0;
    for (const PlannedRow& row : plan.rows) {
        if (!row.ticked)
            continue;
        if (row.income) {
            Income entry = incomeOf(row);
            entry.setIDCode(int(contents.iList.size()) + 1);
            contents.iList.push_back(std::move(entry));
        } else {
            Expense entry = expenseOf(row);
            entry.setIDCode(int(contents.eList.size()) + 1);
            contents.eList.push_back(std::move(entry));
        }
        ImportRecord record = recordOf(row, plan.file, today);
        if (const auto found = byId.find(record.id); found != byId.end()) {
            contents.ledger[found->second] = std::move(record);
        } else {
            byId[record.id] = contents.ledger.size();
            contents.ledger.push_back(std::move(record));
        }
        ++count;
    }
    if (added)
        *added = count;
    return true;
}

} // namespace Statement
