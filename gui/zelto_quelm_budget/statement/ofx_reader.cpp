// OFX and QFX, both the SGML of 1.x and the XML of 2.x, through libofx:
// the field's own parser, which knows the banks' ways with both.
#include "statement_reader.h"

#include <QDateTime>
#include <QDir>
#include <QTemporaryFile>

#include <libofx/libofx.h>

#include <memory>

namespace Statement {

namespace {

// libofx hands texts over as the bank wrote them, most often UTF-8 by now.
QString ofxText(const char* text)
{
    const QByteArray bytes(text);
    return decodeText(bytes, detectEncoding(bytes)).simplified();
}

struct OfxReading
{
    Statement* statement = nullptr;
    qint64 count = 0;
};

int takeTransaction(const OfxTransactionData data, void* user)
{
    auto* reading = static_cast<OfxReading*>(user);
    const qint64 place = ++reading->count;
    Statement& statement = *reading->statement;
    if (statement.rows.size() + statement.faults.size() >= std::size_t(mostRows))
        return 0;
    if (data.account_id_valid && statement.account.isEmpty())
        statement.account = ofxText(data.account_id);
    // A correction replaces or withdraws a transaction of an earlier
    // statement; it is no payment of its own.
    if (data.fi_id_correction_action_valid) {
        statement.faults.push_back({place, tr("It corrects an earlier transaction; correct that entry by hand.")});
        return 0;
    }
    if (!data.date_posted_valid || !data.amount_valid) {
        statement.faults.push_back({place, data.amount_valid ? tr("It has no date.") : tr("It has no amount.")});
        return 0;
    }
    Row row;
    row.line = place;
    // libofx gives a date without a time as late morning UTC, the same day
    // in every zone.
    row.date = QDateTime::fromSecsSinceEpoch(data.date_posted, Qt::UTC).date();
    row.amount = data.amount;
    if (data.name_valid)
        row.payee = ofxText(data.name);
    if (data.memo_valid)
        row.memo = ofxText(data.memo);
    if (row.payee.isEmpty())
        std::swap(row.payee, row.memo);
    if (data.fi_id_valid)
        row.bankId = ofxText(data.fi_id);
    statement.rows.push_back(std::move(row));
    return 0;
}

int takeAccount(const OfxAccountData data, void* user)
{
    auto* reading = static_cast<OfxReading*>(user);
    if (data.account_id_valid && reading->statement->account.isEmpty())
        reading->statement->account = ofxText(data.account_id);
    return 0;
}

struct ContextFree
{
    void operator()(void* context) const { libofx_free_context(context); }
};

} // namespace

bool readOfx(const QByteArray& bytes, Statement& statement, QString* problem)
{
    statement = Statement();
    statement.format = Format::Ofx;
    // libofx reads files only.
    QTemporaryFile copy(QDir::temp().filePath(QStringLiteral("zqb-statement-XXXXXX.ofx")));
    if (!copy.open() || copy.write(bytes) != bytes.size() || !copy.flush())
        return failed(problem, tr("It cannot be copied for reading: %1").arg(copy.errorString()));

    // Its messages are for its own developers, not for a person importing.
    ofx_PARSER_msg = ofx_DEBUG_msg = ofx_DEBUG1_msg = ofx_DEBUG2_msg = ofx_DEBUG3_msg = ofx_DEBUG4_msg =
        ofx_DEBUG5_msg = ofx_STATUS_msg = ofx_INFO_msg = ofx_WARNING_msg = ofx_ERROR_msg = false;
    const std::unique_ptr<void, ContextFree> context(libofx_get_new_context());
    OfxReading reading;
    reading.statement = &statement;
    ofx_set_transaction_cb(context.get(), takeTransaction, &reading);
    ofx_set_account_cb(context.get(), takeAccount, &reading);
    libofx_proc_file(context.get(), QFile::encodeName(copy.fileName()).constData(), AUTODETECT);
    if (reading.count > mostRows)
        return failed(problem, tr("It holds %1 transactions; a statement holds at most %2.")
                                   .arg(reading.count)
                                   .arg(mostRows));
    if (reading.count == 0 && statement.account.isEmpty())
        return failed(problem, tr("It holds no OFX statement that can be read."));
    return true;
}

} // namespace Statement
