#ifndef STATEMENT_READER_H
#define STATEMENT_READER_H

#include <QByteArray>
#include <QString>

#include "csv_reader.h"
#include "statement.h"

namespace Statement {

// A statement file as read: its format, for a CSV file the profile it was
// read by (given, or worked out from the file), and what could be read two
// ways. Read with the choices worked out, the rows stand as the preview
// shows them until the person answers.
struct StatementFile
{
    Format format = Format::Csv;
    CsvProfile profile;
    CsvQuestions questions;
    Statement statement;
    // A CSV file's text split into records, kept so that reading it again
    // by other choices neither decodes nor splits it again.
    std::shared_ptr<const CsvTable> table;
};

// The format a file's first bytes show.
Format detectFormat(const QByteArray& bytes);

// Reads a statement of any format. A given profile decides a CSV file's
// reading, and the date order and decimal separator of a QIF file. False
// with *problem when the whole file is refused: larger than the bound, not
// readable, no statement of any format.
bool readStatementBytes(const QByteArray& bytes, const CsvProfile* given, StatementFile& file,
                        QString* problem = nullptr, ReadProgress* progress = nullptr);
bool readStatementFile(const QString& path, const CsvProfile* given, StatementFile& file,
                       QString* problem = nullptr);
// Reads a CSV file again by another profile: on the records it was split
// into when the profile cuts them the same way (its encoding and
// delimiter), from its bytes otherwise. The file is left as it was when
// the reading is refused.
bool rereadCsv(const QByteArray& bytes, const CsvProfile& profile, StatementFile& file, QString* problem = nullptr);
// The first reading of a file's bytes when no choices are given
// (readStatementBytes), a reading again by the choices given otherwise
// (rereadCsv): what the preview asks for, on whichever thread.
bool readOrReread(const QByteArray& bytes, const CsvProfile* given, StatementFile& file, QString* problem = nullptr,
                  ReadProgress* progress = nullptr);
// The bytes of a statement file, read within the file bound; false with
// *problem for a missing, special or too large file.
bool readStatementFileBytes(const QString& path, QByteArray& bytes, QString* problem = nullptr);

// The readers of each format, on the file's bytes.
bool readOfx(const QByteArray& bytes, Statement& statement, QString* problem = nullptr,
             ReadProgress* progress = nullptr);
bool readCamt(const QByteArray& bytes, Statement& statement, QString* problem = nullptr);
// The program's own CSV table of a budget: every entry of every kind, as
// it was exported.
bool readBudgetTable(const QByteArray& bytes, Statement& statement, QString* problem = nullptr);
bool readQif(const QByteArray& bytes, const CsvProfile* given, Statement& statement, CsvQuestions& questions,
             QString* problem = nullptr);

// The name of the copy of a statement that libofx reads, in the temporary
// folder: it names the process that made it.
QString statementCopyPattern();
// Removes the copies of statements that imports killed halfway left in
// folder (by default the temporary folder): the program's own, of
// processes that no longer run, and the copy libofx made of each. The
// count removed.
int sweepStatementCopies(const QString& folder = QString());

} // namespace Statement

#endif
