#include "statement_reader.h"

#include <QFile>
#include <QFileInfo>

namespace Statement {

QString formatName(Format format)
{
    switch (format) {
    case Format::Csv: return QStringLiteral("CSV");
    case Format::Ofx: return QStringLiteral("OFX");
    case Format::Camt: return QStringLiteral("CAMT.053");
    case Format::Qif: return QStringLiteral("QIF");
    }
    return QString();
}

Format detectFormat(const QByteArray& bytes)
{
    const QString head = decodeText(bytes.left(4096), detectEncoding(bytes.left(4096))).trimmed();
    if (head.contains(QLatin1String("OFXHEADER"), Qt::CaseInsensitive)
        || head.contains(QLatin1String("<OFX>"), Qt::CaseInsensitive))
        return Format::Ofx;
    if (head.startsWith(u'<') && (head.contains(QLatin1String("BkToCstmrStmt"))
                                  || head.contains(QLatin1String("camt.053"))))
        return Format::Camt;
    if (head.startsWith(QLatin1String("!Type"), Qt::CaseInsensitive)
        || head.startsWith(QLatin1String("!Account"), Qt::CaseInsensitive)
        || head.startsWith(QLatin1String("!Option"), Qt::CaseInsensitive))
        return Format::Qif;
    return Format::Csv;
}

bool readStatementBytes(const QByteArray& bytes, const CsvProfile* given, StatementFile& file, QString* problem)
{
    file = StatementFile();
    if (bytes.size() > largestFile)
        return failed(problem, tr("It holds %1 MB; a statement holds at most %2 MB.")
                                   .arg((bytes.size() + (1 << 20) - 1) >> 20)
                                   .arg(largestFile >> 20));
    if (bytes.trimmed().isEmpty())
        return failed(problem, tr("It is empty."));
    const QByteArray head = bytes.left(4096 & ~1);
    if (!looksLikeText(decodeText(head, detectEncoding(head))))
        return failed(problem, tr("It is no text file: this is no statement."));
    file.format = detectFormat(bytes);
    switch (file.format) {
    case Format::Ofx:
        return readOfx(bytes, file.statement, problem);
    case Format::Camt:
        return readCamt(bytes, file.statement, problem);
    case Format::Qif:
        if (given)
            file.profile = *given;
        return readQif(bytes, given, file.statement, file.questions, problem);
    case Format::Csv:
        if (given) {
            file.profile = *given;
        } else if (!guessCsvProfile(bytes, file.profile, file.questions, problem)) {
            return false;
        }
        return readCsv(bytes, file.profile, file.statement, problem);
    }
    return false;
}

bool readStatementFile(const QString& path, const CsvProfile* given, StatementFile& file, QString* problem)
{
    const QFileInfo info(path);
    if (!info.exists())
        return failed(problem, tr("There is no such file."));
    if (!info.isFile())
        return failed(problem, tr("It is no ordinary file but a folder, a named pipe, a device or the like."));
    if (info.size() > largestFile)
        return failed(problem, tr("It holds %1 MB; a statement holds at most %2 MB.")
                                   .arg((info.size() + (1 << 20) - 1) >> 20)
                                   .arg(largestFile >> 20));
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly))
        return failed(problem, source.errorString());
    const QByteArray bytes = source.read(largestFile + 1);
    return readStatementBytes(bytes, given, file, problem);
}

} // namespace Statement
