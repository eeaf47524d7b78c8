// libFuzzer entry: any bytes, as a bank statement of one format. Built once
// per reader, ZQB_FUZZ_READER naming it. The rows are checked; with
// ZQB_FUZZ_WRITE_BACK set, their import is also written and read back as a
// document, at a hundredth of the speed.

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz_arguments.h"
#include "statement_fuzz_check.h"

// The reader's dictionary and a longest input of 64 KiB, unless the command
// line names its own: a statement's rows repeat one shape, which a few
// kilobytes already show.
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
    static const bool writeBack = qEnvironmentVariableIsSet("ZQB_FUZZ_WRITE_BACK");
    const QString problem = statementfuzz::checkStatement(statementfuzz::Reader::ZQB_FUZZ_READER, input, writeBack);
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(problem));
        std::abort();
    }
    return 0;
}
