// libFuzzer entry: any bytes, as a budget document.

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz_arguments.h"
#include "document_fuzz_check.h"

// The dictionary and the longest input, unless the command line names its
// own. Left to itself, libFuzzer keeps inputs no longer than the longest in
// the corpus, a few kilobytes: too short for an entity of thousands of
// characters used thousands of times, for nesting far past the bound, or
// for a document with its texts, all together.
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
    const QString problem = checkDocument(input);
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(problem));
        std::abort();
    }
    return 0;
}
