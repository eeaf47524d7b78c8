#ifndef DOCUMENT_DIGEST_H
#define DOCUMENT_DIGEST_H

#include <QCryptographicHash>
#include <QIODevice>

// A fingerprint of a document's bytes, taken as they are read or written,
// so that a rewrite of the same size within the file system's time
// resolution is still told from the document the window knows. It guards
// against accidents, not against an adversary: the fastest hash the
// toolkit has.
namespace BudgetDocument {

inline constexpr QCryptographicHash::Algorithm digestAlgorithm = QCryptographicHash::Md5;

// Reads through to another device, taking the fingerprint of what passes.
class DigestingReader final : public QIODevice
{
public:
    explicit DigestingReader(QIODevice& source);
    bool isSequential() const override { return itsSource.isSequential(); }
    qint64 size() const override { return itsSource.size(); }
    // A fault is described from the bytes again: the fingerprint is then
    // of no use, and none is taken of a document that failed.
    bool seek(qint64 pos) override { return QIODevice::seek(pos) && itsSource.seek(pos); }
    QByteArray digest() const { return itsHash.result(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QIODevice& itsSource;
    QCryptographicHash itsHash{digestAlgorithm};
};

// The fingerprint of a whole file; empty when it cannot be read.
QByteArray fileDigest(const QString& path);

} // namespace BudgetDocument

#endif
