/*
 * Fingerprints a document's bytes: DigestingReader hashes each block as it passes to the caller,
 * and fileDigest hashes a whole ordinary file, empty when it cannot.
 */
#include "document_digest.h"

#include <QFile>

#include "budget_document.h"

namespace BudgetDocument {

DigestingReader::DigestingReader(QIODevice& source) : itsSource(source)
{
    // Unbuffered, so there is no read-ahead and each read of the caller goes straight through
    // readData.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

qint64 DigestingReader::readData(char* data, qint64 maxSize)
{
    const qint64 got = itsSource.read(data, maxSize);
    if (got > 0)
        itsHash.addData(QByteArrayView(data, got));
    return got;
}

QByteArray fileDigest(const QString& path)
{
    // A named pipe may never open, and a device never end.
    if (!notOrdinaryFile(path).isEmpty())
        return QByteArray();
    QFile file(path);
    // A sequential device may never end, so it is refused even once open.
    if (!file.open(QIODevice::ReadOnly) || file.isSequential())
        return QByteArray();
    QCryptographicHash hash(digestAlgorithm);
    if (!hash.addData(&file))
        return QByteArray();
    return hash.result();
}

} // namespace BudgetDocument
