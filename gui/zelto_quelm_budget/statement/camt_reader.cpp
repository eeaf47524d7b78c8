// CAMT.053, the ISO 20022 bank-to-customer statement: each booked entry
// (Ntry) of each statement, with the bank's reference for it.
#include "statement_reader.h"

#include <QXmlStreamReader>

#include <charconv>
#include <cmath>

namespace Statement {

namespace {

constexpr int deepestNesting = 64;

// A transaction of an entry's details, as far as it names its own; of an
// entry, what its own fields and those of all its details give, each the
// first found.
struct TransactionFields
{
    QString amount;
    QString creditDebit;
    QString serviceRef;   // AcctSvcrRef
    QString transactionId;
    QString endToEndId;
    QString debtorName;
    QString creditorName;
    QStringList remittance;
    QString additional;
};

// One entry's fields as they come, by the path of element names below it.
struct EntryFields : TransactionFields
{
    qint64 line = 0;
    QString status;
    QString bookingDate;
    QString valueDate;
    QString entryRef;     // NtryRef
    QString batchCount;   // NbOfTxs of a batch booked as one entry
    std::vector<TransactionFields> transactions;

    void clear() { *this = EntryFields(); }
};

bool endsWith(const QStringList& path, std::initializer_list<const char*> tail)
{
    if (path.size() < qsizetype(tail.size()))
        return false;
    qsizetype i = path.size() - qsizetype(tail.size());
    for (const char* name : tail) {
        if (path[i++] != QLatin1String(name))
            return false;
    }
    return true;
}

void keepFirst(QString& field, const QString& text)
{
    if (field.isEmpty())
        field = text.simplified();
}

// The references, parties and texts of a transaction's details.
void takeDetails(TransactionFields& fields, const QStringList& path, const QString& text)
{
    if (endsWith(path, {"Refs", "AcctSvcrRef"}))
        keepFirst(fields.serviceRef, text);
    else if (endsWith(path, {"Refs", "TxId"}))
        keepFirst(fields.transactionId, text);
    else if (endsWith(path, {"Refs", "EndToEndId"}))
        keepFirst(fields.endToEndId, text);
    else if (endsWith(path, {"RltdPties", "Dbtr", "Nm"}) || endsWith(path, {"RltdPties", "Dbtr", "Pty", "Nm"}))
        keepFirst(fields.debtorName, text);
    else if (endsWith(path, {"RltdPties", "Cdtr", "Nm"}) || endsWith(path, {"RltdPties", "Cdtr", "Pty", "Nm"}))
        keepFirst(fields.creditorName, text);
    else if (endsWith(path, {"RmtInf", "Ustrd"}))
        fields.remittance << text.simplified();
    else if (endsWith(path, {"TxDtls", "AddtlTxInf"}))
        keepFirst(fields.additional, text);
}

// The text of a leaf element at the path it stands at inside an entry.
void take(EntryFields& entry, const QStringList& path, const QString& text)
{
    if (endsWith(path, {"Ntry", "Amt"}))
        entry.amount = text.trimmed();
    else if (endsWith(path, {"Ntry", "CdtDbtInd"}))
        entry.creditDebit = text.trimmed();
    else if (endsWith(path, {"Ntry", "Sts"}) || endsWith(path, {"Ntry", "Sts", "Cd"}))
        entry.status = text.trimmed();
    else if (endsWith(path, {"Ntry", "BookgDt", "Dt"}) || endsWith(path, {"Ntry", "BookgDt", "DtTm"}))
        keepFirst(entry.bookingDate, text);
    else if (endsWith(path, {"Ntry", "ValDt", "Dt"}) || endsWith(path, {"Ntry", "ValDt", "DtTm"}))
        keepFirst(entry.valueDate, text);
    else if (endsWith(path, {"Ntry", "AcctSvcrRef"}))
        keepFirst(entry.serviceRef, text);
    else if (endsWith(path, {"Ntry", "NtryRef"}))
        keepFirst(entry.entryRef, text);
    else if (endsWith(path, {"Ntry", "AddtlNtryInf"}))
        keepFirst(entry.additional, text);
    else if (endsWith(path, {"Btch", "NbOfTxs"}))
        keepFirst(entry.batchCount, text);
    else
        takeDetails(entry, path, text);

    // The same again for the transaction of the details it stands in.
    if (entry.transactions.empty() || !path.contains(QLatin1String("TxDtls")))
        return;
    TransactionFields& transaction = entry.transactions.back();
    if (endsWith(path, {"TxDtls", "Amt"}) || endsWith(path, {"TxDtls", "AmtDtls", "TxAmt", "Amt"}))
        keepFirst(transaction.amount, text);
    else if (endsWith(path, {"TxDtls", "CdtDbtInd"}))
        keepFirst(transaction.creditDebit, text);
    else
        takeDetails(transaction, path, text);
}

bool plainFigure(const QString& text, double& value)
{
    const QByteArray latin = text.toLatin1();
    const auto result = std::from_chars(latin.constData(), latin.constData() + latin.size(), value);
    return !latin.isEmpty() && result.ec == std::errc() && result.ptr == latin.constData() + latin.size()
           && std::isfinite(value) && value >= 0;
}

// A credit above zero, a debit below; false when the mark is neither.
bool signedFigure(const QString& creditDebit, double figure, double& amount)
{
    if (creditDebit == QLatin1String("DBIT"))
        amount = -figure;
    else if (creditDebit == QLatin1String("CRDT"))
        amount = figure;
    else
        return false;
    return true;
}

bool givenId(const QString& id)
{
    return !id.isEmpty() && id != QLatin1String("NOTPROVIDED");
}

QString firstId(std::initializer_list<QString> ids)
{
    for (const QString& id : ids) {
        if (givenId(id))
            return id;
    }
    return QString();
}

// The other party: whom a debit paid, who paid a credit.
void nameRow(Row& row, const QString& debtor, const QString& creditor, const QStringList& remittance,
             const QString& additional)
{
    row.payee = row.amount < 0 ? creditor : debtor;
    row.memo = remittance.isEmpty() ? additional : remittance.join(u' ');
    if (row.payee.isEmpty())
        std::swap(row.payee, row.memo);
}

long long centsOf(double amount)
{
    return std::llround(amount * 100.0);
}

// The transactions of a batch each as a row of its own, when each names
// its own amount and they add up to the entry's; false otherwise.
bool splitBatch(const EntryFields& entry, const Row& booked, Statement& statement)
{
    std::vector<Row> rows;
    long long total = 0;
    for (const TransactionFields& transaction : entry.transactions) {
        Row row = booked;
        double figure = 0;
        if (!plainFigure(transaction.amount, figure) || !amountFault(figure, transaction.amount).isEmpty()
            || !signedFigure(transaction.creditDebit.isEmpty() ? entry.creditDebit : transaction.creditDebit, figure,
                             row.amount))
            return false;
        total += centsOf(row.amount);
        nameRow(row, transaction.debtorName, transaction.creditorName, transaction.remittance, transaction.additional);
        const QString own = firstId({transaction.serviceRef, transaction.transactionId, transaction.endToEndId});
        row.bankId = own.isEmpty() || own == booked.bankId
                         ? (booked.bankId.isEmpty() ? QString()
                                                    : QStringLiteral("%1/%2").arg(booked.bankId).arg(rows.size() + 1))
                         : own;
        rows.push_back(std::move(row));
    }
    if (total != centsOf(booked.amount))
        return false;
    for (Row& row : rows)
        statement.rows.push_back(std::move(row));
    return true;
}

void finishEntry(const EntryFields& entry, Statement& statement)
{
    const QString status = entry.status.toUpper();
    if (!status.isEmpty() && status != QLatin1String("BOOK")) {
        statement.faults.push_back({entry.line, tr("The bank lists it as %1, not booked.").arg(entry.status)});
        return;
    }
    Row row;
    row.line = entry.line;
    row.date = QDate::fromString((entry.bookingDate.isEmpty() ? entry.valueDate : entry.bookingDate).left(10),
                                 Qt::ISODate);
    if (!row.date.isValid()) {
        statement.faults.push_back({entry.line, tr("It has no booking date.")});
        return;
    }
    double figure = 0;
    if (!plainFigure(entry.amount, figure)) {
        statement.faults.push_back({entry.line, tr("\"%1\" is no amount.").arg(entry.amount.left(40))});
        return;
    }
    if (const QString why = amountFault(figure, entry.amount); !why.isEmpty()) {
        statement.faults.push_back({entry.line, why});
        return;
    }
    if (!signedFigure(entry.creditDebit, figure, row.amount)) {
        statement.faults.push_back({entry.line, tr("It says neither credit nor debit.")});
        return;
    }
    row.bankId = firstId({entry.serviceRef, entry.entryRef, entry.transactionId, entry.endToEndId});
    // A batch: its transactions, or the batch as one row when they do not
    // say their own amounts.
    const int batch = std::max(int(entry.transactions.size()), entry.batchCount.trimmed().toInt());
    if (batch > 1) {
        if (entry.transactions.size() > 1 && splitBatch(entry, row, statement))
            return;
        row.payee = tr("Batch of %1 transactions").arg(batch);
        row.memo = entry.additional.isEmpty() ? entry.remittance.join(u' ') : entry.additional;
        statement.rows.push_back(std::move(row));
        return;
    }
    nameRow(row, entry.debtorName, entry.creditorName, entry.remittance, entry.additional);
    statement.rows.push_back(std::move(row));
}

// The line of the first byte that is no UTF-8, 0 when there is none or the
// file declares another encoding.
qint64 firstLineNotUtf8(const QByteArray& bytes)
{
    const QByteArray declaration = bytes.left(bytes.indexOf("?>") + 2).toLower();
    if (declaration.contains("encoding") && !declaration.contains("utf-8") && !declaration.contains("utf8"))
        return 0;
    qint64 line = 0;
    for (qsizetype start = 0; start <= bytes.size();) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        ++line;
        if (!QUtf8StringView(bytes.constData() + start, end - start).isValidUtf8())
            return line;
        start = end + 1;
    }
    return 0;
}

} // namespace

bool readCamt(const QByteArray& bytes, Statement& statement, QString* problem)
{
    statement = Statement();
    statement.format = Format::Camt;
    QXmlStreamReader xml(bytes);
    xml.setNamespaceProcessing(false);
    QStringList path;
    EntryFields entry;
    int entryDepth = -1;   // the depth of the open Ntry, -1 outside one
    bool statementFound = false;
    QString text;
    qint64 entries = 0;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::DTD:
            return failed(problem, tr("It declares a document type, which a bank statement never does."));
        case QXmlStreamReader::StartElement: {
            if (path.size() == deepestNesting)
                return failed(problem, tr("Its elements are nested more than %1 deep.").arg(deepestNesting));
            // Prefixed or not, the local name says.
            path << xml.name().toString();
            text.clear();
            if (path.back() == QLatin1String("Stmt"))
                statementFound = true;
            if (entryDepth >= 0 && path.back() == QLatin1String("TxDtls"))
                entry.transactions.emplace_back();
            if (entryDepth < 0 && path.back() == QLatin1String("Ntry")) {
                if (++entries > mostRows)
                    return failed(problem, tr("It holds more than %1 entries; a statement holds at most %1.")
                                               .arg(mostRows));
                entryDepth = int(path.size());
                entry.clear();
                entry.line = entries;
            }
            break;
        }
        case QXmlStreamReader::Characters:
            if (text.size() < 4096)
                text += xml.text().left(4096);
            break;
        case QXmlStreamReader::EndElement:
            if (entryDepth >= 0)
                take(entry, path, text);
            else if (statement.account.isEmpty()
                     && (endsWith(path, {"Acct", "Id", "IBAN"}) || endsWith(path, {"Acct", "Id", "Othr", "Id"})))
                statement.account = text.trimmed();
            if (int(path.size()) == entryDepth) {
                finishEntry(entry, statement);
                entryDepth = -1;
            }
            text.clear();
            path.removeLast();
            break;
        default:
            break;
        }
    }
    if (xml.error() == QXmlStreamReader::PrematureEndOfDocumentError)
        return failed(problem, tr("It ends before the statement's end: the file is cut short. Download it again."));
    if (xml.hasError()) {
        // The reader decodes ahead of where it parses: a byte that is no
        // UTF-8 is found by its own line.
        if (const qint64 line = firstLineNotUtf8(bytes); line > 0)
            return failed(problem, tr("Line %1: %2").arg(line).arg(tr("It holds bytes that are no UTF-8 text.")));
        return failed(problem, tr("Line %1: %2").arg(xml.lineNumber()).arg(xml.errorString()));
    }
    if (!statementFound)
        return failed(problem, tr("It holds no CAMT.053 statement."));
    return true;
}

} // namespace Statement
