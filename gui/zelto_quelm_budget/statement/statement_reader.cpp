#include "statement_reader.h"

#include <QFile>
#include <QFileInfo>

#include "budget_csv.h"
#include "text_conversion.h"

namespace Statement {

QString formatName(Format format)
{
    switch (format) {
    case Format::Csv: return QStringLiteral("CSV");
    case Format::Ofx: return QStringLiteral("OFX");
    case Format::Camt: return QStringLiteral("CAMT.053");
    case Format::Qif: return QStringLiteral("QIF");
    case Format::BudgetTable: return tr("budget table");
    }
    return QString();
}

Format detectFormat(const QByteArray& bytes)
{
    if (BudgetCsv::isBudgetCsv(bytes.left(4096)))
        return Format::BudgetTable;
    const QString head = decodeText(bytes.left(4096), detectEncoding(bytes.left(4096))).trimmed();
    if (head.contains(QLatin1String("OFXHEADER"), Qt::CaseInsensitive)
        || head.contains(QLatin1String("<OFX>"), Qt::CaseInsensitive))
        return Format::Ofx;
    if (head.startsWith(u'<') && (head.contains(QLatin1String("BkToCstmrStmt"))
                                  || head.contains(QLatin1String("camt.053"))))
        return Format::Camt;
    if (head.startsWith(QLatin1String("!Type"), Qt::CaseInsensitive)
        || head.startsWith(QLatin1String("!Account"), Qt::CaseInsensitive)
        || head.startsWith(QLatin1String("!Option"), Qt::CaseInsensitive))
        return Format::Qif;
    return Format::Csv;
}

namespace {

template <typename Entry>
double amountOf(const Entry& entry)
{
    return entry.getAmountType() == "long" ? double(entry.getLAmount()) : entry.getAmount();
}

QDate dayOf(const Date& date)
{
    return QDate(date.getYear(), date.getMonth(), date.getDay());
}

} // namespace

bool readBudgetTable(const QByteArray& bytes, Statement& statement, QString* problem)
{
    statement = Statement();
    statement.format = Format::BudgetTable;
    const BudgetCsv::Reading reading = BudgetCsv::fromBytes(bytes);
    if (!reading.recognised)
        return failed(problem, tr("It holds no budget table."));
    for (const QString& why : reading.problems) {
        // "Line N: why", as the table's reader says it.
        const qsizetype colon = why.indexOf(QLatin1String(": "));
        const qint64 line = colon > 5 ? why.mid(5, colon - 5).toLongLong() : 0;
        statement.faults.push_back({line, colon > 5 ? why.mid(colon + 2) : why});
    }
    const BudgetDocument::Contents& read = reading.contents;
    qint64 place = 0;
    for (const Income& income : read.iList) {
        Row row;
        row.line = ++place;
        row.date = dayOf(income.getReceivedDate());
        row.amount = amountOf(income);
        row.payee = fromModelText(income.getName());
        row.memo = fromModelText(income.getAdditionalInfo());
        row.nature = income.getNature();
        statement.rows.push_back(std::move(row));
    }
    for (const Expense& expense : read.eList) {
        Row row;
        row.line = ++place;
        row.date = dayOf(expense.getDueDate());
        row.amount = -amountOf(expense);
        row.payee = fromModelText(expense.getName());
        row.memo = fromModelText(expense.getAdditionalInfo());
        row.priority = expense.getPriorityLevel();
        statement.rows.push_back(std::move(row));
    }
    const std::size_t others = read.dList.size() + read.sList.size() + read.itList.size() + read.rList.size();
    if (others > 0)
        statement.faults.push_back({0, tr("%1 debts, savings accounts, items and reminders in it are not taken in: "
                                          "a statement brings incomes and expenses.")
                                           .arg(others)});
    return true;
}

bool readStatementBytes(const QByteArray& bytes, const CsvProfile* given, StatementFile& file, QString* problem)
{
    file = StatementFile();
    if (bytes.size() > largestFile)
        return failed(problem, tr("It holds %1 MB; a statement holds at most %2 MB.")
                                   .arg((bytes.size() + (1 << 20) - 1) >> 20)
                                   .arg(largestFile >> 20));
    if (bytes.trimmed().isEmpty())
        return failed(problem, tr("It is empty."));
    const QByteArray head = bytes.left(4096 & ~1);
    if (!looksLikeText(decodeText(head, detectEncoding(head))))
        return failed(problem, tr("It is no text file: this is no statement."));
    file.format = detectFormat(bytes);
    switch (file.format) {
    case Format::BudgetTable:
        return readBudgetTable(bytes, file.statement, problem);
    case Format::Ofx:
        return readOfx(bytes, file.statement, problem);
    case Format::Camt:
        return readCamt(bytes, file.statement, problem);
    case Format::Qif:
        if (given)
            file.profile = *given;
        return readQif(bytes, given, file.statement, file.questions, problem);
    case Format::Csv:
        if (given) {
            file.profile = *given;
        } else if (!guessCsvProfile(bytes, file.profile, file.questions, problem)) {
            return false;
        }
        return readCsv(bytes, file.profile, file.statement, problem);
    }
    return false;
}

bool readStatementFileBytes(const QString& path, QByteArray& bytes, QString* problem)
{
    const QFileInfo info(path);
    if (!info.exists())
        return failed(problem, tr("There is no such file."));
    if (!info.isFile())
        return failed(problem, tr("It is no ordinary file but a folder, a named pipe, a device or the like."));
    if (info.size() > largestFile)
        return failed(problem, tr("It holds %1 MB; a statement holds at most %2 MB.")
                                   .arg((info.size() + (1 << 20) - 1) >> 20)
                                   .arg(largestFile >> 20));
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly))
        return failed(problem, source.errorString());
    bytes = source.read(largestFile + 1);
    return true;
}

bool readStatementFile(const QString& path, const CsvProfile* given, StatementFile& file, QString* problem)
{
    QByteArray bytes;
    return readStatementFileBytes(path, bytes, problem) && readStatementBytes(bytes, given, file, problem);
}

} // namespace Statement
