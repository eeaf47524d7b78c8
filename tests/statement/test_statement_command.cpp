// zelto_quelm_budget --import: the program itself, without a window, as a
// monthly script runs it.
#include <QDir>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "budget_document.h"
#include "csv_profiles.h"
#include "document_files.h"
#include "../document/document_samples.h"
#include "../exchange/every_kind_budget.h"
#include "statement_reader.h"

#include <sys/stat.h>

namespace {

QString fixture(const char* name)
{
    return QStringLiteral(ZQB_STATEMENT_FIXTURES "/") + QLatin1String(name);
}

struct Run
{
    int exit = -1;
    QString out;
    QString err;
};

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

ino_t inodeOf(const QString& path)
{
    struct stat status;
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

} // namespace

class TestStatementCommand : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void importsSavesAndNeverTwice();
    void answersInThePersonsLanguage_data();
    void answersInThePersonsLanguage();
    void readsByAKeptProfile();
    void refusesWhole_data();
    void refusesWhole();
    void leavesAHeldBudgetAlone_data();
    void leavesAHeldBudgetAlone();
    void roundTripsTheProgramsOwnTable();
    void keepsTheOldFileAsItsBackup();

private:
    // language: the desktop's (LANG) for the run; the suite's own when empty.
    Run run(const QStringList& arguments, const QString& language = QString());
    BudgetDocument::Contents budgetRead();

    std::unique_ptr<QTemporaryDir> dir;
    QString budget;
};

void TestStatementCommand::init()
{
    dir = std::make_unique<QTemporaryDir>();
    budget = dir->filePath(QStringLiteral("home.zqf"));
    const BudgetDocument::Contents empty;
    QString problem;
    QVERIFY(BudgetDocument::saveFile(budget, {empty.iList, empty.dList, empty.eList, empty.sList, empty.itList,
                                              empty.rList},
                                     {}, &problem));
}

Run TestStatementCommand::run(const QStringList& arguments, const QString& language)
{
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!language.isEmpty()) {
        env.remove(QStringLiteral("LC_ALL"));
        env.remove(QStringLiteral("LANGUAGE"));
        env.insert(QStringLiteral("LANG"), language + QStringLiteral(".UTF-8"));
    }
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir->filePath(QStringLiteral("config")));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));   // no window system is needed at all
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(ZQB_PROGRAM_PATH), arguments);
    Run result;
    if (!program.waitForFinished(60000))
        return result;
    result.exit = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -2;
    result.out = QString::fromUtf8(program.readAllStandardOutput());
    result.err = QString::fromUtf8(program.readAllStandardError());
    return result;
}

BudgetDocument::Contents TestStatementCommand::budgetRead()
{
    BudgetDocument::Contents contents;
    QString problem;
    if (!BudgetDocument::readFile(budget, contents, &problem))
        qWarning() << problem;
    return contents;
}

void TestStatementCommand::importsSavesAndNeverTwice()
{
    const QByteArray before = fileBytes(budget);
    Run first = run({QStringLiteral("--import"), fixture("german_bank.csv"), budget});
    QCOMPARE(first.err, QString());
    QCOMPARE(first.exit, 0);
    QVERIFY2(first.out.endsWith(QStringLiteral("Imported 6 entries from german_bank.csv into %1: 1 income, 5 expenses.\n")
                                    .arg(budget)),
             qPrintable(first.out));
    QCOMPARE(budgetRead().eList.size(), std::size_t(5));
    QCOMPARE(fileBytes(DocumentFiles::backupPathFor(budget)), before);   // the version before, kept

    const QByteArray saved = fileBytes(budget);
    const Run again = run({QStringLiteral("--import"), fixture("german_bank.csv"), budget});
    QCOMPARE(again.exit, 0);
    QCOMPARE(again.out.count(QStringLiteral(": imported on ")), 6);
    QVERIFY(again.out.contains(QStringLiteral("Skipped line 6 (3/11/2026, -54.20, REWE Markt GmbH): imported on ")));
    QVERIFY(again.out.endsWith(QStringLiteral("Nothing new in german_bank.csv; budget %1 is unchanged.\n").arg(budget)));
    QCOMPARE(fileBytes(budget), saved);

    const Run overlap = run({QStringLiteral("--import"), fixture("german_bank_overlap.csv"), budget});
    QCOMPARE(overlap.exit, 0);
    QVERIFY2(overlap.out.contains(QStringLiteral("Imported 2 entries from german_bank_overlap.csv")), qPrintable(overlap.out));
    QCOMPARE(budgetRead().eList.size(), std::size_t(7));
    QCOMPARE(budgetRead().ledger.size(), std::size_t(8));
}

void TestStatementCommand::answersInThePersonsLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("English") << "en_US" << "Imported 6 entries from german_bank.csv into %1: 1 income, 5 expenses."
                             << "Give one budget file to import into.";
    QTest::newRow("German") << "de_DE" << "6 Einträge aus german_bank.csv in %1 importiert: 1 Einnahme, 5 Ausgaben."
                            << "Geben Sie eine Budgetdatei an, in die importiert wird.";
    QTest::newRow("French") << "fr_FR" << "Importé de german_bank.csv dans %1 : 6 entrées (1 revenu, 5 dépenses)."
                            << "Indiquez un fichier de budget dans lequel importer.";
}

// The summary and a refusal in the desktop's language, each count in its
// own number: one income, five expenses.
void TestStatementCommand::answersInThePersonsLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, summary);
    QFETCH(QString, refusal);
    const Run imported = run({QStringLiteral("--import"), fixture("german_bank.csv"), budget}, language);
    QCOMPARE(imported.exit, 0);
    QVERIFY2(imported.out.endsWith(summary.arg(budget) + u'\n'), qPrintable(imported.out));
    const Run refused = run({QStringLiteral("--import"), fixture("german_bank.csv")}, language);
    QCOMPARE(refused.exit, 2);
    QCOMPARE(refused.err, refusal + u'\n');
}

void TestStatementCommand::readsByAKeptProfile()
{
    // The card's profile, kept as the window keeps it: purchases above zero.
    Statement::StatementFile card;
    QVERIFY(Statement::readStatementFile(fixture("card.csv"), nullptr, card));
    Statement::CsvProfile profile = card.profile;
    profile.name = QStringLiteral("Visa card");
    profile.reverseSigns = true;
    {
        QSettings settings(dir->filePath(QStringLiteral("config/zelto_quelm_budget/zelto_quelm_budget.ini")),
                           QSettings::IniFormat);
        Statement::CsvProfiles(settings).save(profile);
    }
    const Run named = run({QStringLiteral("--import"), fixture("card.csv"), QStringLiteral("--profile"),
                           QStringLiteral("Visa card"), budget});
    QCOMPARE(named.exit, 0);
    QVERIFY2(named.out.contains(QStringLiteral("2 expenses")), qPrintable(named.out));
    const BudgetDocument::Contents read = budgetRead();
    QCOMPARE(read.eList.at(0).getName(), std::string("AMAZON MKTPLACE"));
    QCOMPARE(read.iList.at(0).getName(), std::string("PAYMENT - THANK YOU"));

    const Run unknown = run({QStringLiteral("--import"), fixture("card.csv"), QStringLiteral("--profile"),
                             QStringLiteral("Amex"), budget});
    QCOMPARE(unknown.exit, 2);
    QCOMPARE(unknown.err, QStringLiteral("There is no statement profile named Amex.\n"));
}

void TestStatementCommand::refusesWhole_data()
{
    QTest::addColumn<QByteArray>("statement");
    QTest::addColumn<QString>("words");
    QTest::newRow("no statement") << QByteArray("Dear customer,\nyour statement is attached.\n")
                                  << QStringLiteral("could not be read. It holds no rows of columns");
    QTest::newRow("days and months both 12 or less")
        << QByteArray("Date,Payee,Amount\n03/04/2026,A,-1.50\n05/06/2026,B,-2.50\n")
        << QStringLiteral("every date in column 1 (Date) reads both as day/month and as month/day");
    QTest::newRow("binary") << QByteArray("\x7f" "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0", 16)
                            << QStringLiteral("It is no text file");
}

void TestStatementCommand::refusesWhole()
{
    QFETCH(QByteArray, statement);
    QFETCH(QString, words);
    const QString path = dir->filePath(QStringLiteral("statement.csv"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(statement);
    file.close();
    const QByteArray before = fileBytes(budget);
    const Run refused = run({QStringLiteral("--import"), path, budget});
    QCOMPARE(refused.exit, 2);
    QVERIFY2(refused.err.contains(words), qPrintable(refused.err));
    QCOMPARE(fileBytes(budget), before);
    QVERIFY(!QFile::exists(DocumentFiles::backupPathFor(budget)));
}

void TestStatementCommand::leavesAHeldBudgetAlone_data()
{
    // The window's lock, met through whatever name the budget is given.
    QTest::addColumn<bool>("throughLink");
    QTest::addColumn<bool>("foreign");
    QTest::addColumn<QString>("words");
    QTest::newRow("held here") << false << false << QStringLiteral("close it there first.");
    QTest::newRow("held here, named by a link") << true << false << QStringLiteral("close it there first.");
    QTest::newRow("held on another computer")
        << false << true << QStringLiteral("(process 4242 on laptop, another computer) since ");
}

void TestStatementCommand::leavesAHeldBudgetAlone()
{
    QFETCH(bool, throughLink);
    QFETCH(bool, foreign);
    QFETCH(QString, words);
    QLockFile held(DocumentFiles::lockPathFor(budget));
    if (foreign) {
        QFile lock(DocumentFiles::lockPathFor(budget));
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.write("4242\nzelto_quelm_budget\nlaptop\nforeign-machine-id\nforeign-boot-id\n");
    } else {
        QVERIFY(held.tryLock(0));
    }
    QString name = budget;
    if (throughLink) {
        QVERIFY(QDir().mkpath(dir->filePath(QStringLiteral("links"))));
        name = dir->filePath(QStringLiteral("links/budget.zqf"));
        QVERIFY(QFile::link(budget, name));
    }
    const QByteArray before = fileBytes(budget);
    const Run refused = run({QStringLiteral("--import"), fixture("us_bank.csv"), name});
    QCOMPARE(refused.exit, 3);
    QVERIFY2(refused.err.contains(words), qPrintable(refused.err));
    QCOMPARE(fileBytes(budget), before);
    if (foreign)   // another computer's lock is left for the window to take over
        QCOMPARE(fileBytes(DocumentFiles::lockPathFor(budget)).split('\n').value(2), QByteArray("laptop"));
}

void TestStatementCommand::keepsTheOldFileAsItsBackup()
{
    // The backup is the replaced file itself, kept under a second name: no
    // copy, and nothing half-made left beside the budget.
    const ino_t old = inodeOf(budget);
    QVERIFY(old != 0);
    const Run imported = run({QStringLiteral("--import"), fixture("german_bank.csv"), budget});
    QCOMPARE(imported.exit, 0);
    QCOMPARE(inodeOf(DocumentFiles::backupPathFor(budget)), old);
    QVERIFY(inodeOf(budget) != old);
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList({QStringLiteral("home.zqf"), QStringLiteral("home.zqf~")}));
}

// --export, --import into an empty budget, --export again: the same bytes,
// and a second import adds nothing.
void TestStatementCommand::roundTripsTheProgramsOwnTable()
{
    const QString full = dir->filePath(QStringLiteral("full.zqf"));
    QVERIFY(BudgetDocument::saveFile(full, samples::sourceOf(samples::everyKind()), {}, nullptr));
    const QString first = dir->filePath(QStringLiteral("first.csv"));
    const QString second = dir->filePath(QStringLiteral("second.csv"));
    QCOMPARE(run({QStringLiteral("--export"), first, full}).exit, 0);

    const Run imported = run({QStringLiteral("--import"), first, budget});
    QCOMPARE(imported.err, QString());
    QCOMPARE(imported.exit, 0);
    QVERIFY2(imported.out.contains(QStringLiteral("Imported 12 entries from first.csv")), qPrintable(imported.out));
    QCOMPARE(run({QStringLiteral("--export"), second, budget}).exit, 0);
    QCOMPARE(fileBytes(second), fileBytes(first));

    const QByteArray saved = fileBytes(budget);
    const Run again = run({QStringLiteral("--import"), first, budget});
    QCOMPARE(again.exit, 0);
    QCOMPARE(again.out.count(QStringLiteral(": imported on ")), 12);
    QCOMPARE(fileBytes(budget), saved);
}

QTEST_GUILESS_MAIN(TestStatementCommand)
#include "test_statement_command.moc"
