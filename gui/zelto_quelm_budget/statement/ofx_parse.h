#ifndef OFX_PARSE_H
#define OFX_PARSE_H

// The OFX reader's two halves: libofx, which reads the file and hands back
// each account and transaction it finds, and the reader's own checks of
// what it hands back against what the file wrote. The fuzz target puts a
// stand-in for libofx in its place, fast enough for millions of files.

#include <QByteArray>
#include <QString>

#include <libofx/libofx.h>

#include "statement.h"

namespace Statement {

struct ReadProgress;

struct OfxHandlers
{
    LibofxProcAccountCallback account = nullptr;
    LibofxProcTransactionCallback transaction = nullptr;
    void* data = nullptr;
};

// Reads the file, calling the handlers in the file's order; false with
// *problem when it cannot be read at all.
using OfxParse = bool (*)(const QByteArray& bytes, const OfxHandlers& handlers, QString* problem);

// readOfx, with libofx's part done by parse.
bool readOfxWith(const QByteArray& bytes, Statement& statement, QString* problem, ReadProgress* progress,
                 OfxParse parse);

} // namespace Statement

#endif
