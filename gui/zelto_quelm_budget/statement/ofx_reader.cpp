// OFX and QFX, both the SGML of 1.x and the XML of 2.x, through libofx:
// the field's own parser, which knows the banks' ways with both. libofx
// sees a file only once its shape is known to be a statement's (nesting,
// tag and text lengths, transaction count), as it slows beyond any wait on
// deep nesting and on tens of thousands of transactions; and each row's
// date and amount are read from the text the bank wrote, as libofx turns
// an impossible date into another day and takes any figure.
#include "statement_reader.h"
#include "ofx_parse.h"

#include <QDateTime>
#include <QDir>
#include <QMutex>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <libofx/libofx.h>

#include <cerrno>
#include <cmath>
#include <memory>

#include <signal.h>
#include <unistd.h>

namespace Statement {

namespace {

// Where a transaction stands in the file, and its date and amount as
// written; empty when it gives none.
struct WrittenTransaction
{
    QByteArray posted;
    QByteArray amount;
    QByteArray id;   // FITID
    bool bank = false;   // a bank or card transaction (STMTTRN), not an investment's
};

struct OfxShape
{
    std::vector<WrittenTransaction> transactions;
};

bool sameName(const QByteArray& name, const char* other)
{
    return name.compare(other, Qt::CaseInsensitive) == 0;
}

// A pass over the file's tags: aggregates (tags whose content is more
// tags) nest, elements hold a text and, in the SGML of OFX 1.x, need no
// closing tag. False with *problem for a file past the bounds, or one that
// ends before its statement does.
bool readShape(const QByteArray& bytes, OfxShape& shape, QString* problem)
{
    const char* const begin = bytes.constData();
    const char* const end = begin + bytes.size();
    QList<QByteArray> open;   // the aggregates open, outermost first
    QByteArray pending;       // a tag just opened: an element or an aggregate, as what follows says
    int transactionDepth = -1;   // the depth of the transaction open, -1 outside one
    bool ofxSeen = false;
    bool ofxClosed = false;
    const char* at = begin;
    const auto openAggregate = [&](const QByteArray& name) {
        open << name;
        if (sameName(name, "STMTTRN") || sameName(name, "INVTRAN")) {
            WrittenTransaction transaction;
            transaction.bank = sameName(name, "STMTTRN");
            shape.transactions.push_back(transaction);
            transactionDepth = int(open.size());
        }
        if (sameName(name, "OFX"))
            ofxSeen = true;
    };
    while (at < end) {
        const char* const lt = static_cast<const char*>(std::memchr(at, '<', std::size_t(end - at)));
        const char* const textEnd = lt ? lt : end;
        const QByteArray text = QByteArray(at, textEnd - at).trimmed();
        if (text.size() > longestOfxText)
            return failed(problem, tr("It holds a text of more than %1 characters: this is no statement.")
                                       .arg(longestOfxText));
        if (!pending.isEmpty() && !text.isEmpty()) {
            // An element with its value.
            if (transactionDepth == int(open.size())) {
                WrittenTransaction& transaction = shape.transactions.back();
                if (sameName(pending, "DTPOSTED") && transaction.posted.isEmpty())
                    transaction.posted = text;
                else if (sameName(pending, "TRNAMT") && transaction.amount.isEmpty())
                    transaction.amount = text;
                else if (sameName(pending, "FITID") && transaction.id.isEmpty())
                    transaction.id = text;
            }
            pending.clear();
        }
        if (!lt)
            break;
        const bool special = lt + 1 < end && (lt[1] == '?' || lt[1] == '!');
        const qsizetype longest = special ? longestOfxText : longestOfxTag + 2;
        const char* const gt = static_cast<const char*>(
            std::memchr(lt, '>', std::size_t(std::min<qsizetype>(end - lt, longest + 1))));
        if (!gt) {
            if (end - lt <= longest)
                break;   // the file ends inside a tag
            return failed(problem, tr("It holds a tag of more than %1 characters: this is no statement.")
                                       .arg(longestOfxTag));
        }
        at = gt + 1;
        if (special)
            continue;   // the XML declaration, OFX's processing instruction, comments
        QByteArray name = QByteArray(lt + 1, gt - lt - 1).trimmed();
        const bool closing = name.startsWith('/');
        if (closing)
            name = name.mid(1).trimmed();
        if (const qsizetype blank = name.indexOf(' '); blank > 0)
            name.truncate(blank);
        if (closing) {
            // An element just opened and closed at once is an empty one.
            if (!pending.isEmpty() && sameName(name, pending)) {
                pending.clear();
                continue;
            }
            if (!pending.isEmpty()) {
                openAggregate(pending);
                pending.clear();
            }
            // An element's closing tag (XML) closes nothing open; an
            // aggregate's closes those left open inside it too.
            qsizetype match = open.size() - 1;
            while (match >= 0 && !sameName(open[match], name.constData()))
                --match;
            if (match < 0)
                continue;
            open.resize(match);
            if (transactionDepth > int(open.size()))
                transactionDepth = -1;
            if (open.isEmpty() && sameName(name, "OFX"))
                ofxClosed = true;
            continue;
        }
        if (name.isEmpty())
            continue;
        if (!pending.isEmpty())
            openAggregate(pending);   // a tag followed by a tag is an aggregate
        if (open.size() >= deepestOfxNesting)
            return failed(problem, tr("Its tags are nested more than %1 deep: this is no statement.")
                                       .arg(deepestOfxNesting));
        if (shape.transactions.size() > std::size_t(mostOfxTransactions))
            return failed(problem, tr("It holds more than %1 transactions; an OFX statement holds at most %1.")
                                       .arg(mostOfxTransactions));
        pending = name;
    }
    if (ofxSeen && !ofxClosed) {
        if (transactionDepth > 0)
            return failed(problem, tr("It ends inside its transaction %1, before the statement's end: the file is "
                                      "cut short. Download it again.")
                                       .arg(shape.transactions.size()));
        return failed(problem, tr("It ends before the statement's end: the file is cut short. Download it again."));
    }
    return true;
}

// YYYYMMDD, then perhaps the time of day and the zone it is written in:
// the calendar day is the one written, in the zone the file names.
QDate writtenDate(const QByteArray& text)
{
    static const QRegularExpression form(QStringLiteral(
        R"(^(\d{8})(?:(?:[01]\d|2[0-3])(?:[0-5]\d(?:[0-5]\d|60)?)?(?:\.\d{1,6})?)?(?:\s*\[\s*[+-]?\d{1,4}(?:\.\d{1,2})?(?::[A-Za-z0-9 _/+-]{0,16})?\])?$)"));
    const QRegularExpressionMatch match = form.match(QString::fromLatin1(text));
    if (!match.hasMatch())
        return QDate();
    return readDate(match.capturedView(1), DateOrder::YearMonthDay);
}

// A sign, digits and at most one decimal mark, which OFX lets be a point or
// a comma.
bool writtenAmount(const QByteArray& text, double& amount)
{
    static const QRegularExpression form(QStringLiteral(R"(^[+-]?(?:\d+(?:[.,]\d*)?|[.,]\d+)$)"));
    const QString figure = QString::fromLatin1(text);
    if (!form.match(figure).hasMatch())
        return false;
    return readAmount(figure, figure.contains(u',') ? u',' : u'.', amount) && std::isfinite(amount);
}

// libofx hands texts over as the bank wrote them, most often UTF-8 by now.
QString ofxText(const char* text)
{
    const QByteArray bytes(text);
    return decodeText(bytes, detectEncoding(bytes)).simplified();
}

QString shownText(const QByteArray& text)
{
    return QString::fromLatin1(text.left(40));
}

struct OfxReading
{
    Statement* statement = nullptr;
    const OfxShape* shape = nullptr;
    bool astray = false;   // libofx's transactions no longer those of the file, place by place
    ReadProgress* progress = nullptr;
    qint64 count = 0;
};

int takeTransaction(const OfxTransactionData data, void* user)
{
    auto* reading = static_cast<OfxReading*>(user);
    const qint64 place = ++reading->count;
    if (reading->progress)
        reading->progress->done = place;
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
    const std::vector<WrittenTransaction>& written = reading->shape->transactions;
    const WrittenTransaction* as = std::size_t(place) <= written.size() ? &written[std::size_t(place - 1)] : nullptr;
    // Each date and amount is taken from the file by its place: a
    // transaction libofx passed over would shift every later one.
    if (as && data.fi_id_valid && !as->id.contains('&') && ofxText(data.fi_id) != ofxText(as->id.constData()))
        reading->astray = true;
    if (reading->astray) {
        statement.faults.push_back({place, tr("It cannot be read with certainty: the OFX reader passed over a "
                                              "transaction before it.")});
        return 0;
    }
    Row row;
    row.line = place;
    if (as && !as->posted.isEmpty()) {
        row.date = writtenDate(as->posted);
        if (!row.date.isValid()) {
            statement.faults.push_back({place, tr("\"%1\" is no date.").arg(shownText(as->posted))});
            return 0;
        }
    } else if (as && as->bank) {
        statement.faults.push_back({place, tr("It has no date.")});
        return 0;
    } else if (data.date_posted_valid) {
        // An investment's transaction: libofx gives a date without a time
        // as late morning UTC, the same day in every zone.
        row.date = QDateTime::fromSecsSinceEpoch(data.date_posted, Qt::UTC).date();
    }
    if (!row.date.isValid()) {
        statement.faults.push_back({place, tr("It has no date.")});
        return 0;
    }
    if (as && !as->amount.isEmpty()) {
        if (!writtenAmount(as->amount, row.amount)) {
            statement.faults.push_back({place, tr("\"%1\" is no amount.").arg(shownText(as->amount))});
            return 0;
        }
    } else if (!as || as->bank || !data.amount_valid || !std::isfinite(data.amount)) {
        statement.faults.push_back({place, tr("It has no amount.")});
        return 0;
    } else {
        row.amount = data.amount;
    }
    const QString amountText = as ? QString::fromLatin1(as->amount) : QString();
    if (const QString why = amountFault(row.amount, amountText); !why.isEmpty()) {
        statement.faults.push_back({place, why});
        return 0;
    }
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

// libofx keeps its message switches in globals: one reading at a time.
QMutex libofxInUse;

bool parseWithLibofx(const QByteArray& bytes, const OfxHandlers& handlers, QString* problem)
{
    // libofx reads files only.
    QTemporaryFile copy(QDir::temp().filePath(statementCopyPattern()));
    if (!copy.open() || copy.write(bytes) != bytes.size() || !copy.flush())
        return failed(problem, tr("It cannot be copied for reading: %1").arg(copy.errorString()));

    const QMutexLocker alone(&libofxInUse);
    // Its messages are for its own developers, not for a person importing.
    ofx_PARSER_msg = ofx_DEBUG_msg = ofx_DEBUG1_msg = ofx_DEBUG2_msg = ofx_DEBUG3_msg = ofx_DEBUG4_msg =
        ofx_DEBUG5_msg = ofx_STATUS_msg = ofx_INFO_msg = ofx_WARNING_msg = ofx_ERROR_msg = false;
    const std::unique_ptr<void, ContextFree> context(libofx_get_new_context());
    ofx_set_transaction_cb(context.get(), handlers.transaction, handlers.data);
    ofx_set_account_cb(context.get(), handlers.account, handlers.data);
    libofx_proc_file(context.get(), QFile::encodeName(copy.fileName()).constData(), AUTODETECT);
    return true;
}

} // namespace

QString statementCopyPattern()
{
    return QStringLiteral("zqb-statement-%1-XXXXXX.ofx").arg(QCoreApplication::applicationPid());
}

int sweepStatementCopies(const QString& folder)
{
    const QDir dir(folder.isEmpty() ? QDir::tempPath() : folder);
    const auto ours = [](const QFileInfo& file) { return file.isFile() && !file.isSymLink() && file.ownerId() == getuid(); };
    int removed = 0;
    std::vector<QDateTime> copiesMade;
    static const QRegularExpression copyName(QStringLiteral(R"(^zqb-statement-(\d+)-\w{6}\.ofx$)"));
    const QFileInfoList copies = dir.entryInfoList({QStringLiteral("zqb-statement-*")}, QDir::Files | QDir::Hidden);
    for (const QFileInfo& file : copies) {
        const QRegularExpressionMatch name = copyName.match(file.fileName());
        if (!name.hasMatch() || !ours(file))
            continue;
        // A process of that number still running may be reading it.
        const pid_t pid = pid_t(name.capturedView(1).toLongLong());
        if (pid <= 0 || kill(pid, 0) == 0 || errno != ESRCH)
            continue;
        copiesMade.push_back(file.lastModified());
        removed += QFile::remove(file.absoluteFilePath());
    }
    if (copiesMade.empty())
        return removed;
    // libofx copies the file it is given at once, into a name of its own:
    // its copies of the copies removed were made within moments of them.
    static const QRegularExpression libofxName(QStringLiteral(R"(^libofxtmp\w{6}$)"));
    const QFileInfoList theirs = dir.entryInfoList({QStringLiteral("libofxtmp*")}, QDir::Files | QDir::Hidden);
    for (const QFileInfo& file : theirs) {
        if (!libofxName.match(file.fileName()).hasMatch() || !ours(file))
            continue;
        const QDateTime made = file.lastModified();
        const bool beside = std::any_of(copiesMade.begin(), copiesMade.end(), [&made](const QDateTime& copy) {
            const qint64 after = copy.msecsTo(made);
            return after >= -2000 && after <= 60000;
        });
        if (beside)
            removed += QFile::remove(file.absoluteFilePath());
    }
    return removed;
}

bool readOfx(const QByteArray& bytes, Statement& statement, QString* problem, ReadProgress* progress)
{
    return readOfxWith(bytes, statement, problem, progress, parseWithLibofx);
}

bool readOfxWith(const QByteArray& bytes, Statement& statement, QString* problem, ReadProgress* progress,
                 OfxParse parse)
{
    statement = Statement();
    statement.format = Format::Ofx;
    OfxShape shape;
    if (!readShape(bytes, shape, problem))
        return false;
    if (progress)
        progress->total = qint64(shape.transactions.size());

    OfxReading reading;
    reading.statement = &statement;
    reading.shape = &shape;
    reading.progress = progress;
    if (!parse(bytes, {takeAccount, takeTransaction, &reading}, problem))
        return false;
    if (reading.count > mostRows)
        return failed(problem, tr("It holds %1 transactions; a statement holds at most %2.")
                                   .arg(reading.count)
                                   .arg(mostRows));
    if (reading.count == 0 && statement.account.isEmpty())
        return failed(problem, tr("It holds no OFX statement that can be read."));
    return true;
}

} // namespace Statement
