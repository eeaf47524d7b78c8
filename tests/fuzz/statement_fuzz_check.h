#ifndef STATEMENT_FUZZ_CHECK_H
#define STATEMENT_FUZZ_CHECK_H

// What must hold for any bytes given to a statement reader: the fuzz
// targets check it on generated inputs, the tests replay the fixtures and
// the corpus through it. A reader either refuses the file with a reason,
// or hands on rows whose amounts are finite figures a person could type
// and whose dates are real; and what an import of them adds to a budget
// is written as a document that reads back whole.

#include <QByteArray>
#include <QDate>
#include <QString>

#include <cmath>

#include "budget_document.h"
#include "csv_reader.h"
#include "import_plan.h"
#include "statement.h"
#include "statement_reader.h"

namespace statementfuzz {

enum class Reader { Csv, Ofx, Camt, Qif, BudgetTable };

inline const char* readerName(Reader reader)
{
    switch (reader) {
    case Reader::Csv: return "csv";
    case Reader::Ofx: return "ofx";
    case Reader::Camt: return "camt";
    case Reader::Qif: return "qif";
    case Reader::BudgetTable: return "table";
    }
    return "";
}

// The largest figure a person may type: twelve whole digits, two decimals.
inline constexpr double largestAmount = 999999999999.99;

inline bool read(Reader reader, const QByteArray& bytes, const Statement::CsvProfile* given,
                 Statement::StatementFile& file, QString& problem)
{
    using namespace Statement;
    file = StatementFile();
    switch (reader) {
    case Reader::Csv: {
        TextEncoding encoding = TextEncoding::Utf8;
        QString text = given ? decodeText(bytes, given->encoding) : decodeDetectedText(bytes, encoding);
        return readCsvText(std::move(text), encoding, given, file.profile, file.questions, file.statement,
                           &problem);
    }
    case Reader::Ofx:
        return readOfx(bytes, file.statement, &problem);
    case Reader::Camt:
        return readCamt(bytes, file.statement, &problem);
    case Reader::Qif:
        return readQif(bytes, given, file.statement, file.questions, &problem);
    case Reader::BudgetTable:
        return readBudgetTable(bytes, file.statement, &problem);
    }
    return false;
}

// The program's own table holds the budget as its document does, old
// documents' impossible dates and figures of any size among them, and
// brings them back as they were: its rows are held to what the document
// reads back, not to what a bank writes.
inline QString checkRows(const Statement::Statement& statement)
{
    using Statement::RowKind;
    for (const Statement::Row& row : statement.rows) {
        const auto where = [&row] { return QStringLiteral(" (row at %1)").arg(row.line); };
        if (!std::isfinite(row.amount))
            return QStringLiteral("an amount that is no figure") + where();
        if (statement.format == Statement::Format::BudgetTable)
            continue;
        if (std::fabs(row.amount) > largestAmount)
            return QStringLiteral("an amount beyond twelve whole digits: %1").arg(row.amount, 0, 'g', 17) + where();
        // Whole cents as a double holds them: near the bound the product
        // itself is off by a few thousandths of a cent.
        const double cents = row.amount * 100;
        if (row.amount != std::nearbyint(cents) / 100)
            return QStringLiteral("an amount with more than two decimals: %1").arg(row.amount, 0, 'g', 17)
                   + where();
        // Items have no date; every other row has a real one.
        if (row.kind != RowKind::Item && !row.date.isValid())
            return QStringLiteral("a row without a real date") + where();
    }
    for (const Statement::RowFault& fault : statement.faults)
        if (fault.reason.trimmed().isEmpty())
            return QStringLiteral("a row fault without a reason (at %1)").arg(fault.line);
    return {};
}

// What an import into an empty budget adds is written and read back whole.
inline QString checkImport(const Statement::Statement& statement)
{
    using namespace Statement;
    const BudgetDocument::Contents empty;
    const BudgetView view{empty.iList, empty.dList, empty.eList, empty.ledger,
                          &empty.sList, &empty.itList, &empty.rList};
    const Plan plan = planImport(statement, QStringLiteral("statement"), view);
    BudgetDocument::Contents contents;
    int added = 0;
    QString problem;
    if (!applyToContents(plan, contents, QDate(2026, 12, 16), &added, &problem))
        return problem.isEmpty() ? QStringLiteral("an import refused without a reason") : QString();
    const BudgetDocument::Source source{contents.iList, contents.dList,  contents.eList, contents.sList,
                                        contents.itList, contents.rList, nullptr,        &contents.ledger};
    const QByteArray document = BudgetDocument::toBytes(source);
    if (document.isEmpty())
        return QStringLiteral("the writer refuses what an import added");
    BudgetDocument::Contents back;
    if (!BudgetDocument::fromBytes(document, back, &problem))
        return QStringLiteral("what an import added is written as a document Open refuses: ") + problem;
    const auto count = [](const BudgetDocument::Contents& c) {
        return c.iList.size() + c.dList.size() + c.eList.size() + c.sList.size() + c.itList.size()
               + c.rList.size();
    };
    if (count(back) != count(contents) || count(contents) != std::size_t(added))
        return QStringLiteral("an import's entries do not all come back from its document");
    return {};
}

// Empty when all holds, otherwise what went wrong. The import written and
// read back as a document costs a hundred times the reading: asked for
// with writeBack.
inline QString checkStatement(Reader reader, const QByteArray& input, bool writeBack = true)
{
    const auto checkRead = [writeBack](const Statement::Statement& statement) {
        const QString fault = checkRows(statement);
        return fault.isEmpty() && writeBack ? checkImport(statement) : fault;
    };
    Statement::StatementFile file;
    QString problem;
    if (!read(reader, input, nullptr, file, problem))
        return problem.trimmed().isEmpty() ? QStringLiteral("refused without a reason") : QString();
    const QString fault = checkRead(file.statement);
    if (!fault.isEmpty() || (reader != Reader::Csv && reader != Reader::Qif))
        return fault;

    // Read again with the choices worked out, as the preview does once the
    // person has answered: the same bounds hold.
    const Statement::CsvProfile answered = file.profile;
    if (!read(reader, input, &answered, file, problem))
        return problem.trimmed().isEmpty() ? QStringLiteral("refused without a reason, its own choices given")
                                           : QString();
    return checkRead(file.statement);
}

} // namespace statementfuzz

#endif
