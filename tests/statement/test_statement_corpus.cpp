// The statement fuzz targets' checks over the statement tests' fixtures and
// the fuzz corpus, each file through every reader: a file is refused with a
// reason or read into rows of finite, bounded amounts and real dates, whose
// import writes a document that reads back.

#include <QtTest>

#include <QDir>

#include "fuzz/statement_fuzz_check.h"

class TestStatementCorpus : public QObject
{
    Q_OBJECT

private slots:
    void everyReaderHoldsOnEveryFile_data();
    void everyReaderHoldsOnEveryFile();
};

void TestStatementCorpus::everyReaderHoldsOnEveryFile_data()
{
    using statementfuzz::Reader;
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("reader");
    int files = 0;
    for (const char* folder : {ZQB_STATEMENT_FIXTURES, ZQB_STATEMENT_CORPUS}) {
        const QDir dir(QString::fromUtf8(folder));
        for (const QFileInfo& info : dir.entryInfoList(QDir::Files, QDir::Name)) {
            ++files;
            for (Reader reader : {Reader::Csv, Reader::Ofx, Reader::Camt, Reader::Qif, Reader::BudgetTable})
                QTest::addRow("%s %s", qPrintable(info.fileName()), statementfuzz::readerName(reader))
                    << info.filePath() << int(reader);
        }
    }
    QVERIFY2(files > 0, "no fixture found");
}

void TestStatementCorpus::everyReaderHoldsOnEveryFile()
{
    QFETCH(QString, path);
    QFETCH(int, reader);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString problem = statementfuzz::checkStatement(statementfuzz::Reader(reader), file.readAll());
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

QTEST_GUILESS_MAIN(TestStatementCorpus)
#include "test_statement_corpus.moc"
