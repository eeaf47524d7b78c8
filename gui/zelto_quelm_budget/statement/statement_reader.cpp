/*
 * Turns a statement file's bytes into a Statement. readStatementFile checks the path and reads the
 * bytes. readStatementBytes checks their size, that they are not empty and that their head is
 * text, then lets detectFormat choose among the five formats and hands the bytes to that format's
 * reader. rereadCsv reuses an already split CSV table when the delimiter and the encoding are
 * unchanged, and readOrReread chooses between a first reading and a reread. The readers share the
 * helpers here: the amount check, the balance and placeholder tests, and the words that name a
 * row's place.
 */
#include "statement_reader.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

#include "amount_range.h"
#include "budget_csv.h"
#include "local_format.h"
#include "money.h"
#include "text_conversion.h"

namespace Statement {

QString formatName(Format format)
{
    switch (format) {
    case Format::Csv: return QStringLiteral("CSV");
    case Format::Ofx: return QStringLiteral("OFX");
    case Format::Camt: return QStringLiteral("CAMT.053");
    case Format::Qif: return QStringLiteral("QIF");
    // Only the budget table's name is translated; the others are format names.
    case Format::BudgetTable: return tr("budget table");
    }
    // Reached only for a value outside the enum.
    return QString();
}

QString amountFault(double amount, QStringView written)
{
    // The amount shows as the file wrote it when given, otherwise with 17 significant digits, so
    // that the number is shown in full.
    const QString shown = written.isEmpty() ? QString::number(amount, 'g', 17) : written.toString().simplified();
    if (!std::isfinite(amount))
        return tr("\"%1\" is no amount.").arg(shown.left(40));
    if (!withinAmountRange(amount))
        return tr("\"%1\" is beyond the largest amount, %2.")
            .arg(shown.left(40), LocalFormat::shownFigure(QLatin1String(largestAmountText), LocalFormat::Grouping::Grouped));
    // Whole cents read back as the very same value: twelve digits and two
    // decimals are within what a double holds exactly.
    const Money money = Money::fromAmount(amount);
    // For example, 12.345 fails, since no whole number of cents divided by 100 gives that double.
    if (!money.hasFigure() || double(money.cents()) / 100.0 != amount)
        return tr("\"%1\" has more than two decimals.").arg(shown.left(40));
    return QString();
}

namespace {

// Words that stand for a balance and never for a counterparty, found as
// whole words without a copy of the text: every row is asked.
bool holdsBalanceWords(QStringView text)
{
    static const char* const words[] = {"anfangssaldo", "endsaldo", "schlusssaldo", "startsaldo", "kontostand",
                                        "opening balance", "closing balance", "solde initial", "solde final"};
    for (const char* word : words) {
        const QLatin1String wanted(word);
        // Every occurrence is tried, since one inside a longer word does not end the search:
        // "Monatsendsaldo" is rejected for "endsaldo" because a letter stands before it.
        for (qsizetype at = text.indexOf(wanted, 0, Qt::CaseInsensitive); at >= 0;
             at = text.indexOf(wanted, at + 1, Qt::CaseInsensitive)) {
            const qsizetype end = at + wanted.size();
            // A letter or digit on either side means the match is part of a longer word.
            if ((at == 0 || !text[at - 1].isLetterOrNumber()) && (end == text.size() || !text[end].isLetterOrNumber()))
                return true;
        }
    }
    return false;
}

} // namespace

bool isBalanceRow(const Row& row)
{
    // The memo is asked only when the payee is empty, so a payee's text is never outweighed by the
    // memo.
    return holdsBalanceWords(row.payee) || (row.payee.isEmpty() && holdsBalanceWords(row.memo));
}

bool isPlaceholderId(QStringView id)
{
    id = id.trimmed();
    // The text is trimmed and compared without case, so " nonref " is a placeholder as well.
    if (id.isEmpty() || id.compare(u"NONREF", Qt::CaseInsensitive) == 0
        || id.compare(u"NOTPROVIDED", Qt::CaseInsensitive) == 0
        || id.compare(u"NOT PROVIDED", Qt::CaseInsensitive) == 0)
        return true;
    // All zeros, however they are grouped.
    return std::all_of(id.begin(), id.end(), [](QChar ch) { return ch == u'0' || !ch.isLetterOrNumber(); });
}

QString placeName(Format format, qint64 line)
{
    switch (format) {
    case Format::Ofx: return tr("transaction %1").arg(line);
    case Format::Camt: return tr("entry %1").arg(line);
    default: return tr("line %1").arg(line);
    }
}

QString placeTitle(Format format, qint64 line)
{
    QString place = placeName(format, line);
    if (!place.isEmpty())
        place[0] = place[0].toUpper();
    return place;
}

QString placeHeading(Format format)
{
    switch (format) {
    case Format::Ofx: return tr("Transaction");
    case Format::Camt: return tr("Entry");
    default: return tr("Line");
    }
}

QString faultText(Format format, const RowFault& fault)
{
    return QStringLiteral("%1: %2").arg(placeTitle(format, fault.line), fault.reason);
}

Format detectFormat(const QByteArray& bytes)
{
    // The budget table is tested first, so the program's own export is not taken for a bank's CSV.
    if (BudgetCsv::isBudgetCsv(bytes.left(4096)))
        return Format::BudgetTable;
    // The head is trimmed so that leading blank lines do not hide the markers from startsWith.
    const QString head = decodeText(bytes.left(4096), detectEncoding(bytes.left(4096))).trimmed();
    if (head.contains(QLatin1String("OFXHEADER"), Qt::CaseInsensitive)
        || head.contains(QLatin1String("<OFX>"), Qt::CaseInsensitive))
        return Format::Ofx;
    // OFX is tested before this, so an OFX file in XML form is read as OFX. CAMT needs a leading
    // '<' and one of its two markers.
    if (head.startsWith(u'<') && (head.contains(QLatin1String("BkToCstmrStmt"))
                                  || head.contains(QLatin1String("camt.053"))))
        return Format::Camt;
    // A QIF file is known only by a header at its very start.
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
    // The amount is taken from the integer field or from the floating one, as the entry's amount
    // type says.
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
    BudgetCsv::Reading reading = BudgetCsv::fromBytes(bytes);
    if (!reading.recognised)
        return failed(problem, tr("It holds no budget table."));
    for (const BudgetCsv::Problem& fault : reading.problems)
        statement.faults.push_back({fault.line, fault.why});
    const BudgetCsv::Reading::Lines lines = std::move(reading.lines);
    auto entries = std::make_shared<BudgetDocument::Contents>(std::move(reading.contents));
    const BudgetDocument::Contents& read = *entries;
    // Each entry a row of its own kind, in the table's order of kinds, at
    // the line its record begins on.
    const auto rowOf = [&statement](RowKind kind, const std::vector<qint64>& linesOfKind, std::size_t entry,
                                    QDate date, double amount, const std::string& name,
                                    const std::string& info) -> Row& {
        Row row;
        // at() throws std::out_of_range when the table gave fewer lines than entries of this kind.
        row.line = linesOfKind.at(entry);
        row.kind = kind;
        row.entry = entry;
        row.date = date;
        row.amount = amount;
        row.payee = fromModelText(name);
        row.memo = fromModelText(info);
        statement.rows.push_back(std::move(row));
        // The reference lets the caller set nature or priority on the row just added; it holds
        // only until the next push_back.
        return statement.rows.back();
    };
    for (std::size_t i = 0; i < read.iList.size(); ++i) {
        const Income& e = read.iList[i];
        rowOf(RowKind::Income, lines.incomes, i, dayOf(e.getReceivedDate()), amountOf(e), e.getName(), e.getAdditionalInfo())
            .nature = e.getNature();
    }
    for (std::size_t i = 0; i < read.dList.size(); ++i) {
        const Debt& e = read.dList[i];
        // Debts and expenses are negated so that outflows stand below zero, as Row's sign
        // requires.
        rowOf(RowKind::Debt, lines.debts, i, dayOf(e.getDueDate()), -amountOf(e), e.getName(), e.getAdditionalInfo())
            .priority = e.getPriorityLevel();
    }
    for (std::size_t i = 0; i < read.eList.size(); ++i) {
        const Expense& e = read.eList[i];
        rowOf(RowKind::Expense, lines.expenses, i, dayOf(e.getDueDate()), -amountOf(e), e.getName(), e.getAdditionalInfo())
            .priority = e.getPriorityLevel();
    }
    for (std::size_t i = 0; i < read.sList.size(); ++i) {
        const Savings& e = read.sList[i];
        rowOf(RowKind::Savings, lines.savings, i, dayOf(e.getDate()), amountOf(e), e.getName(), e.getDescription());
    }
    for (std::size_t i = 0; i < read.itList.size(); ++i) {
        const Items& e = read.itList[i];
        // Items carry no date; the price is kept as it is, and the item id stands in the memo.
        rowOf(RowKind::Item, lines.items, i, QDate(), e.getPrice(), e.getName(), e.getItemID());
    }
    for (std::size_t i = 0; i < read.rList.size(); ++i) {
        const Reminder& e = read.rList[i];
        // A reminder carries no amount, so its row's amount is 0.
        rowOf(RowKind::Reminder, lines.reminders, i, dayOf(e.getDueDate()), 0, e.getSubject(), e.getMessage()).priority =
            e.getPriority();
    }
    // Rows refer to these entries only through kind and entry, and the shared contents keep them
    // alive with the Statement.
    statement.entries = std::move(entries);
    return true;
}

bool readStatementBytes(const QByteArray& bytes, const CsvProfile* given, StatementFile& file, QString* problem,
                        ReadProgress* progress)
{
    file = StatementFile();
    // The size in MB is rounded up: one byte past 64 MB shows as 65.
    if (bytes.size() > largestFile)
        return failed(problem, tr("It holds %1 MB; a statement holds at most %2 MB.")
                                   .arg((bytes.size() + (1 << 20) - 1) >> 20)
                                   .arg(largestFile >> 20));
    if (QByteArrayView(bytes).trimmed().isEmpty())
        return failed(problem, tr("It is empty."));
    const QByteArray head = bytes.left(4096 & ~1);
    if (!looksLikeText(decodeText(head, detectEncoding(head))))
        return failed(problem, tr("It is no text file: this is no statement."));
    file.format = detectFormat(bytes);
    switch (file.format) {
    case Format::BudgetTable:
        return readBudgetTable(bytes, file.statement, problem);
    case Format::Ofx:
        return readOfx(bytes, file.statement, problem, progress);
    case Format::Camt:
        return readCamt(bytes, file.statement, problem);
    case Format::Qif:
        // The given profile is kept on the file so that a later reread has it.
        if (given)
            file.profile = *given;
        return readQif(bytes, given, file.statement, file.questions, problem);
    case Format::Csv: {
        // The whole text decoded once (only its head was, to tell what it
        // is) and split once: the reading works on the records the guess
        // looked at.
        TextEncoding encoding = TextEncoding::Utf8;
        QString text = given ? decodeText(bytes, given->encoding) : decodeDetectedText(bytes, encoding);
        return readCsvText(std::move(text), encoding, given, file.profile, file.questions, file.statement, problem,
                           &file.table);
    }
    }
    // Reached only for a value outside the enum.
    return false;
}

bool rereadCsv(const QByteArray& bytes, const CsvProfile& profile, StatementFile& file, QString* problem)
{
    // The reading goes into a fresh StatementFile, so the caller's file stays unchanged when it
    // fails.
    StatementFile read;
    bool done = false;
    // The split table is reused only for a CSV file whose delimiter and encoding match the new
    // profile; any other change reads the bytes again.
    if (file.format == Format::Csv && file.table && file.table->delimiter() == profile.delimiter
        && file.profile.encoding == profile.encoding) {
        read.table = file.table;
        done = readCsvTable(*read.table, profile, read.profile, read.questions, read.statement, problem);
    } else {
        done = readStatementBytes(bytes, &profile, read, problem);
    }
    if (done)
        file = std::move(read);
    return done;
}

bool readOrReread(const QByteArray& bytes, const CsvProfile* given, StatementFile& file, QString* problem,
                  ReadProgress* progress)
{
    // A given profile means a reread, which gets no progress.
    return given ? rereadCsv(bytes, *given, file, problem) : readStatementBytes(bytes, nullptr, file, problem, progress);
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
    // At most one byte past the limit is read, so a file that grew after the size check still
    // comes back too large, and readStatementBytes refuses it.
    bytes = source.read(largestFile + 1);
    return true;
}

bool readStatementFile(const QString& path, const CsvProfile* given, StatementFile& file, QString* problem)
{
    QByteArray bytes;
    // The bytes are parsed only when the file could be read.
    return readStatementFileBytes(path, bytes, problem) && readStatementBytes(bytes, given, file, problem);
}

} // namespace Statement
