// CAMT.053, the ISO 20022 bank-to-customer statement: each booked entry
// (Ntry) of each statement, with the bank's reference for it.
#include "statement_reader.h"

#include <QXmlStreamReader>

#include <charconv>
#include <cmath>

namespace Statement {

namespace {

constexpr int deepestNesting = 64;

// One entry's fields as they come, by the path of element names below it.
struct EntryFields
{
    qint64 line = 0;
    QString amount;
    QString creditDebit;
    QString status;
    QString bookingDate;
    QString valueDate;
    QString serviceRef;   // AcctSvcrRef of the entry, or of its first transaction
    QString entryRef;     // NtryRef
    QString transactionId;
    QString endToEndId;
    QString debtorName;
    QString creditorName;
    QStringList remittance;
    QString additional;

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
    else if (endsWith(path, {"Ntry", "AcctSvcrRef"}) || endsWith(path, {"Refs", "AcctSvcrRef"}))
        keepFirst(entry.serviceRef, text);
    else if (endsWith(path, {"Ntry", "NtryRef"}))
        keepFirst(entry.entryRef, text);
    else if (endsWith(path, {"Refs", "TxId"}))
        keepFirst(entry.transactionId, text);
    else if (endsWith(path, {"Refs", "EndToEndId"}))
        keepFirst(entry.endToEndId, text);
    else if (endsWith(path, {"RltdPties", "Dbtr", "Nm"}) || endsWith(path, {"RltdPties", "Dbtr", "Pty", "Nm"}))
        keepFirst(entry.debtorName, text);
    else if (endsWith(path, {"RltdPties", "Cdtr", "Nm"}) || endsWith(path, {"RltdPties", "Cdtr", "Pty", "Nm"}))
        keepFirst(entry.creditorName, text);
    else if (endsWith(path, {"RmtInf", "Ustrd"}))
        entry.remittance << text.simplified();
    else if (endsWith(path, {"Ntry", "AddtlNtryInf"}) || endsWith(path, {"TxDtls", "AddtlTxInf"}))
        keepFirst(entry.additional, text);
}

bool plainFigure(const QString& text, double& value)
{
    const QByteArray latin = text.toLatin1();
    const auto result = std::from_chars(latin.constData(), latin.constData() + latin.size(), value);
    return !latin.isEmpty() && result.ec == std::errc() && result.ptr == latin.constData() + latin.size()
           && std::isfinite(value) && value >= 0;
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
    if (entry.creditDebit == QLatin1String("DBIT"))
        row.amount = -figure;
    else if (entry.creditDebit == QLatin1String("CRDT"))
        row.amount = figure;
    else {
        statement.faults.push_back({entry.line, tr("It says neither credit nor debit.")});
        return;
    }
    // The other party: whom a debit paid, who paid a credit.
    row.payee = row.amount < 0 ? entry.creditorName : entry.debtorName;
    row.memo = entry.remittance.isEmpty() ? entry.additional : entry.remittance.join(u' ');
    if (row.payee.isEmpty())
        std::swap(row.payee, row.memo);
    const auto given = [](const QString& id) { return !id.isEmpty() && id != QLatin1String("NOTPROVIDED"); };
    for (const QString& id : {entry.serviceRef, entry.entryRef, entry.transactionId, entry.endToEndId}) {
        if (given(id)) {
            row.bankId = id;
            break;
        }
    }
    statement.rows.push_back(std::move(row));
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
            if (entryDepth < 0 && path.back() == QLatin1String("Ntry")) {
                if (++entries > mostRows)
                    return failed(problem, tr("It holds more than %1 entries; a statement holds at most %1.")
                                               .arg(mostRows));
                entryDepth = int(path.size());
                entry.clear();
                entry.line = xml.lineNumber();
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
    if (xml.hasError())
        return failed(problem, tr("Line %1: %2").arg(xml.lineNumber()).arg(xml.errorString()));
    if (!statementFound)
        return failed(problem, tr("It holds no CAMT.053 statement."));
    return true;
}

} // namespace Statement
