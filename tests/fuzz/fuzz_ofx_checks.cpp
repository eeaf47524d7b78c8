// libFuzzer entry: any bytes, as an OFX statement, read by the OFX reader
// with a stand-in for libofx. libofx's SGML parser reads a few files a
// second under the sanitizers; the stand-in hands back at once what
// libofx might: each transaction aggregate's elements as a plain search
// finds them, whatever the file's nesting, so the reader's own checks
// (the file's shape, each written date and amount, what libofx hands back
// against what the file wrote) meet millions of files. The rows handed on
// are held to what every reader's rows are held to.

#include <QByteArray>
#include <QByteArrayView>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "fuzz_arguments.h"
#include "ofx_parse.h"
#include "statement_fuzz_check.h"

namespace {

// The text of an element within [from, to): up to the next tag or line end.
std::optional<QByteArray> element(const QByteArray& bytes, const QByteArray& upper, qsizetype from, qsizetype to,
                                  QByteArrayView tag)
{
    const qsizetype at = upper.indexOf(tag, from);
    if (at < 0 || at >= to)
        return std::nullopt;
    qsizetype end = at + tag.size();
    while (end < bytes.size() && bytes[end] != '<' && bytes[end] != '\n' && bytes[end] != '\r')
        ++end;
    return bytes.mid(at + tag.size(), end - at - tag.size()).trimmed();
}

template <std::size_t N>
int copied(char (&into)[N], const std::optional<QByteArray>& text)
{
    if (!text)
        return 0;
    const std::size_t size = std::min<std::size_t>(N - 1, std::size_t(text->size()));
    std::memcpy(into, text->constData(), size);
    into[size] = '\0';
    return 1;
}

bool parseStandIn(const QByteArray& bytes, const Statement::OfxHandlers& handlers, QString*)
{
    const QByteArray upper = bytes.toUpper();
    OfxAccountData account{};
    if ((account.account_id_valid = copied(account.account_id, element(bytes, upper, 0, bytes.size(), "<ACCTID>"))))
        handlers.account(account, handlers.data);
    const auto nextTransaction = [&upper](qsizetype from) {
        const qsizetype bank = upper.indexOf("<STMTTRN>", from);
        const qsizetype investment = upper.indexOf("<INVTRAN>", from);
        return bank < 0 ? investment : investment < 0 ? bank : std::min(bank, investment);
    };
    for (qsizetype at = nextTransaction(0); at >= 0;) {
        const qsizetype next = nextTransaction(at + 1);
        const qsizetype end = next < 0 ? bytes.size() : next;
        OfxTransactionData data{};
        data.fi_id_valid = copied(data.fi_id, element(bytes, upper, at, end, "<FITID>"));
        data.name_valid = copied(data.name, element(bytes, upper, at, end, "<NAME>"));
        data.memo_valid = copied(data.memo, element(bytes, upper, at, end, "<MEMO>"));
        data.account_id_valid = account.account_id_valid;
        std::memcpy(data.account_id, account.account_id, sizeof data.account_id);
        // libofx takes any figure, as atof does, and any date through mktime.
        if (const auto amount = element(bytes, upper, at, end, "<TRNAMT>")) {
            data.amount = std::atof(amount->constData());
            data.amount_valid = 1;
        }
        if (const auto posted = element(bytes, upper, at, end, "<DTPOSTED>")) {
            data.date_posted = std::time_t(std::strtoll(posted->left(12).constData(), nullptr, 10));
            data.date_posted_valid = 1;
        }
        data.fi_id_correction_action_valid = upper.indexOf("<CORRECTACTION>", at) >= 0
                                             && upper.indexOf("<CORRECTACTION>", at) < end;
        handlers.transaction(data, handlers.data);
        at = next;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static char maxLength[] = "-max_len=65536";
    static char dictionary[] = "-dict=" ZQB_FUZZ_DICTIONARY;
    takeFuzzDefaults(argc, argv, maxLength, dictionary);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char*>(data),
                                                     static_cast<qsizetype>(size));
    Statement::Statement statement;
    QString problem;
    QString fault;
    if (!Statement::readOfxWith(input, statement, &problem, nullptr, parseStandIn))
        fault = problem.trimmed().isEmpty() ? QStringLiteral("refused without a reason") : QString();
    else
        fault = statementfuzz::checkRows(statement);
    if (!fault.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(fault));
        std::abort();
    }
    return 0;
}
