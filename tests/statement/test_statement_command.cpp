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
#include "ofx_samples.h"

namespace {

// Joins the fixtures folder, fixed when the test is built, to the bare file name. The program
// reads the fixture where it lies, so its messages name only that last part, such as
// "german_bank.csv".
QString fixture(const char* name)
{
    return QStringLiteral(ZQB_STATEMENT_FIXTURES "/") + QLatin1String(name);
}

// What one run of the program left behind: its exit code and its standard output and standard
// error, each decoded from UTF-8.
struct Run
{
    // Stays -1 when the program did not finish within run's wait. run sets -2 when it ended by a
    // crash or a kill, so neither can pass for exit 0, 2 or 3.
    int exit = -1;
    QString out;
    QString err;
};

// Gives the whole file, or an empty array when it cannot be opened. So a file that does not exist
// reads as no bytes.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The bytes as a statement file of the test's own.
QString writtenStatement(const QString& path, const QByteArray& bytes)
{
    // Returns the path only when every byte was written, and an empty string otherwise, which the
    // callers check before running the program.
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() ? path : QString();
}

// Gives the file's inode number through POSIX stat, or 0 when stat fails, so callers check for 0
// first. A rename keeps a file's inode and a newly written file gets another, which is how the
// backup test tells a moved file from a copy.
ino_t inodeOf(const QString& path)
{
    struct stat status;
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

} // namespace

// Runs the built program as a child process with no window system, then checks its exit code, its
// words and the budget left on disk. Every test starts in init's fresh folder with an empty
// budget.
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
    void takesOverALockNamingNoProgram_data();
    void takesOverALockNamingNoProgram();
    void roundTripsTheProgramsOwnTable();
    void keepsTheOldFileAsItsBackup();
    void readsSignsByTheFilesOwnWords();
    void appliesACardsProfileOnlyWhenNamed();
    void saysWhatItCouldNotTake_data();
    void saysWhatItCouldNotTake();
    void namesASkippedOfxTransactionByItsPlace();
    void readsOfxAndCamtAsTheBankMeantThem();
    void sweepsWhatAKilledImportLeft();

private:
    // Reads a fixture to get the profile the reader detects for it, gives it a name and a sign
    // rule, and saves it where the child looks for kept profiles.
    void keepProfile(const char* file, const QString& name, bool reverseSigns);
    // Always writes statement.csv in the test folder, so messages say "statement.csv" whatever the
    // bytes hold, even OFX, QIF or CAMT.
    QString statementFile(const QByteArray& bytes)
    {
        return writtenStatement(dir->filePath(QStringLiteral("statement.csv")), bytes);
    }
    // The extra entries are laid over environment()'s base, and each one replaces a variable of
    // the same name.
    Run run(const QStringList& arguments, const QProcessEnvironment& more = {});
    QProcessEnvironment environment(const QProcessEnvironment& more) const;
    // language: the desktop's (LANG) for the run.
    Run run(const QStringList& arguments, const QString& language);
    BudgetDocument::Contents budgetRead();

    // A new folder for each test, made in init. Replacing the pointer destroys the previous
    // QTemporaryDir, and with it that test's folder.
    std::unique_ptr<QTemporaryDir> dir;
    // home.zqf in that folder: the budget each import writes into and each check reads back.
    QString budget;
};

// Qt Test calls this before every test function. Saving an empty budget gives each import the same
// starting bytes, and this folder has no backup yet.
void TestStatementCommand::init()
{
    dir = std::make_unique<QTemporaryDir>();
    budget = dir->filePath(QStringLiteral("home.zqf"));
    const BudgetDocument::Contents empty;
    QString problem;
    // All six lists come from one default Contents, so the budget holds no entries. On failure the
    // reason goes into problem.
    QVERIFY(BudgetDocument::saveFile(budget, {empty.iList, empty.dList, empty.eList, empty.sList, empty.itList,
                                              empty.rList},
                                     {}, &problem));
}

Run TestStatementCommand::run(const QStringList& arguments, const QString& language)
{
    // An empty variable counts as unset, to the toolkit as to the C library.
    QProcessEnvironment desktop;
    // Set empty rather than removed. environment() starts from the system's variables, where
    // LC_ALL or LANGUAGE could be set and would outrank LANG.
    desktop.insert(QStringLiteral("LC_ALL"), QString());
    desktop.insert(QStringLiteral("LANGUAGE"), QString());
    // "de_DE" becomes "de_DE.UTF-8". That is the only language setting the child is left to go by.
    desktop.insert(QStringLiteral("LANG"), language + QStringLiteral(".UTF-8"));
    return run(arguments, desktop);
}

// Starts the program at ZQB_PROGRAM_PATH and waits up to 60 seconds for it to end. Output is read
// only after it has finished.
Run TestStatementCommand::run(const QStringList& arguments, const QProcessEnvironment& more)
{
    QProcess program;
    program.setProcessEnvironment(environment(more));
    program.start(QStringLiteral(ZQB_PROGRAM_PATH), arguments);
    Run result;
    // On a timeout the Run keeps exit -1 and empty output, which fails the callers' exit checks.
    if (!program.waitForFinished(60000))
        return result;
    result.exit = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -2;
    // Both streams are decoded as UTF-8, so the German and French rows compare with their accented
    // letters intact.
    result.out = QString::fromUtf8(program.readAllStandardOutput());
    result.err = QString::fromUtf8(program.readAllStandardError());
    return result;
}

// Reads the budget fresh from disk on each call, so every check sees what the last run saved. When
// reading fails, the problem is logged and the contents come back as readFile left them.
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
    // Kept so it can be compared with the backup after the first import.
    const QByteArray before = fileBytes(budget);
    Run first = run({QStringLiteral("--import"), fixture("german_bank.csv"), budget});
    QCOMPARE(first.err, QString());
    QCOMPARE(first.exit, 0);
    // The summary adds up: 6 entries, 1 income and 5 expenses, and the 5 match eList below.
    QVERIFY2(first.out.endsWith(QStringLiteral("Imported 6 entries from german_bank.csv into %1: 1 income, 5 expenses.\n")
                                    .arg(budget)),
             qPrintable(first.out));
    QCOMPARE(budgetRead().eList.size(), std::size_t(5));
    QCOMPARE(fileBytes(DocumentFiles::backupPathFor(budget)), before);   // the version before, kept

    // The repeat must leave these exact bytes. Nothing new means no save at all.
    const QByteArray saved = fileBytes(budget);
    const Run again = run({QStringLiteral("--import"), fixture("german_bank.csv"), budget});
    QCOMPARE(again.exit, 0);
    // Each of the file's 6 rows is reported as one already taken.
    QCOMPARE(again.out.count(QStringLiteral(": imported on ")), 6);
    // A skipped row is named by its line in the file, with its date, amount and payee in brackets.
    QVERIFY(again.out.contains(QStringLiteral("Skipped line 6 (3/11/2026, -54.20, REWE Markt GmbH): imported on ")));
    QVERIFY(again.out.endsWith(QStringLiteral("Nothing new in german_bank.csv; budget %1 is unchanged.\n").arg(budget)));
    QCOMPARE(fileBytes(budget), saved);

    // The overlap file shares rows with the first. Only 2 are new, so expenses go from 5 to 7.
    const Run overlap = run({QStringLiteral("--import"), fixture("german_bank_overlap.csv"), budget});
    QCOMPARE(overlap.exit, 0);
    QVERIFY2(overlap.out.contains(QStringLiteral("Imported 2 entries from german_bank_overlap.csv")), qPrintable(overlap.out));
    QCOMPARE(budgetRead().eList.size(), std::size_t(7));
    // The ledger holds 8, that is 6 plus 2; the repeated import added nothing to it.
    QCOMPARE(budgetRead().ledger.size(), std::size_t(8));
}

// Each row gives the desktop language, the expected summary with %1 for the budget's path, and the
// refusal shown when no budget is named.
void TestStatementCommand::answersInThePersonsLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("English") << "en_US" << "Imported 6 entries from german_bank.csv into %1: 1 income, 5 expenses."
                             << "Give one budget file to import into.";
    QTest::newRow("German") << "de_DE" << "6 Einträge aus german_bank.csv in %1 importiert: 1 Einnahme, 5 Ausgaben."
                            << "Geben Sie eine Budgetdatei an, in die importiert wird.";
    // The French summary puts its words in another order, with a space before the colon, so the
    // whole sentence is compared, not only the counts.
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
    // The path is filled in here because the budget's folder differs on every run.
    QVERIFY2(imported.out.endsWith(summary.arg(budget) + u'\n'), qPrintable(imported.out));
    // Without a budget argument the program refuses on standard error with exit 2, in the same
    // language as the summary.
    const Run refused = run({QStringLiteral("--import"), fixture("german_bank.csv")}, language);
    QCOMPARE(refused.exit, 2);
    QCOMPARE(refused.err, refusal + u'\n');
}

void TestStatementCommand::readsByAKeptProfile()
{
    // The card's profile, kept as the window keeps it: purchases above zero.
    Statement::StatementFile card;
    // No profile is passed in, so the reader detects one from the file. The test then changes that
    // detected profile.
    QVERIFY(Statement::readStatementFile(fixture("card.csv"), nullptr, card));
    Statement::CsvProfile profile = card.profile;
    profile.name = QStringLiteral("Visa card");
    profile.reverseSigns = true;
    {
        // The path matches XDG_CONFIG_HOME as environment() sets it, so the child reads this file.
        // The inner braces end the QSettings before the run, so it has been written by then.
        QSettings settings(dir->filePath(QStringLiteral("config/zelto_quelm_budget/zelto_quelm_budget.ini")),
                           QSettings::IniFormat);
        Statement::CsvProfiles(settings).save(profile);
    }
    const Run named = run({QStringLiteral("--import"), fixture("card.csv"), QStringLiteral("--profile"),
                           QStringLiteral("Visa card"), budget});
    QCOMPARE(named.exit, 0);
    QVERIFY2(named.out.contains(QStringLiteral("2 expenses")), qPrintable(named.out));
    const BudgetDocument::Contents read = budgetRead();
    // With its signs reversed, the card's purchase comes in as an expense and its payment as an
    // income.
    QCOMPARE(read.eList.at(0).getName(), std::string("AMAZON MKTPLACE"));
    QCOMPARE(read.iList.at(0).getName(), std::string("PAYMENT - THANK YOU"));

    // A profile name that was never kept is refused before anything is read, with exit 2.
    const Run unknown = run({QStringLiteral("--import"), fixture("card.csv"), QStringLiteral("--profile"),
                             QStringLiteral("Amex"), budget});
    QCOMPARE(unknown.exit, 2);
    QCOMPARE(unknown.err, QStringLiteral("There is no statement profile named Amex.\n"));
}

// Each row gives bytes the whole file is refused for, and words the error output must hold.
void TestStatementCommand::refusesWhole_data()
{
    QTest::addColumn<QByteArray>("statement");
    QTest::addColumn<QString>("words");
    QTest::newRow("no statement") << QByteArray("Dear customer,\nyour statement is attached.\n")
                                  << QStringLiteral("could not be read. It holds no rows of columns");
    // Every day and month here is 12 or less, so nothing shows which one comes first.
    QTest::newRow("days and months both 12 or less")
        << QByteArray("Date,Payee,Amount\n03/04/2026,A,-1.50\n05/06/2026,B,-2.50\n")
        << QStringLiteral("every date in column 1 (Date) reads both as day/month and as month/day");
    // The length is given outright because the bytes hold zeros, which would cut the array short
    // without it.
    QTest::newRow("binary") << QByteArray("\x7f" "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0", 16)
                            << QStringLiteral("It is no text file");
    // A QIF has no columns to name.
    QTest::newRow("QIF days and months both 12 or less")
        << QByteArray("!Type:Bank\nD03/04/2026\nT-1.00\nPA\n^\nD05/06/2026\nT-2.00\nPB\n^\n")
        << QStringLiteral("statement.csv: every date reads both as day/month and as month/day. Import it once");
    // The fixture's bytes are written out as statement.csv. The expected words show the program
    // still reads them as OFX.
    QFile cut(fixture("cut.ofx"));
    QVERIFY(cut.open(QIODevice::ReadOnly));
    QTest::newRow("OFX cut short") << cut.readAll()
                                   << QStringLiteral("It ends inside its transaction 3, before the statement's end: "
                                                     "the file is cut short.");
    QFile camt(fixture("camt053.xml"));
    QVERIFY(camt.open(QIODevice::ReadOnly));
    QByteArray badByte = camt.readAll();
    badByte.insert(badByte.indexOf("<Id>2026-11-30</Id>") + 4, "\xe9");
    QTest::newRow("CAMT.053 with a byte that is no UTF-8 on line 6")
        << badByte << QStringLiteral("could not be read. Line 6: It holds bytes that are no UTF-8 text.");
    // The message gives the limit of 32, not how deep the sample is.
    QTest::newRow("OFX nested 50,000 deep") << ofx_samples::nested() << QStringLiteral("Its tags are nested more than 32 deep");
}

void TestStatementCommand::refusesWhole()
{
    QFETCH(QByteArray, statement);
    QFETCH(QString, words);
    // statementFile gives an empty path if the bytes could not all be written.
    const QString path = statementFile(statement);
    QVERIFY(!path.isEmpty());
    const QByteArray before = fileBytes(budget);
    const Run refused = run({QStringLiteral("--import"), path, budget});
    QCOMPARE(refused.exit, 2);
    QVERIFY2(refused.err.contains(words), qPrintable(refused.err));
    // Columns are counted from 1 in what the program says.
    QVERIFY2(!refused.err.contains(QStringLiteral("column 0")), qPrintable(refused.err));
    // A refused file changes nothing: the budget keeps its bytes and no backup is made.
    QCOMPARE(fileBytes(budget), before);
    QVERIFY(!QFile::exists(DocumentFiles::backupPathFor(budget)));
}

void TestStatementCommand::leavesAHeldBudgetAlone_data()
{
    // The window's lock, met through whatever name the budget is given.
    QTest::addColumn<bool>("throughLink");
    // foreign means the lock is written by hand with another computer's details, instead of being
    // held by this process.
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
    // It takes the lock only in the local rows. If it is held, it is released when this object is
    // destroyed at the end of the test.
    QLockFile held(DocumentFiles::lockPathFor(budget));
    if (foreign) {
        QFile lock(DocumentFiles::lockPathFor(budget));
        QVERIFY(lock.open(QIODevice::WriteOnly));
        // The lock holds the process id, the program name, the host name and two ids, one per
        // line. The host is the third line, and the end of the test reads it back.
        lock.write("4242\nzelto_quelm_budget\nlaptop\nforeign-machine-id\nforeign-boot-id\n");
    } else {
        // A wait of 0 tries once. The lock is held by this test's own process, which the program
        // treats as "held here".
        QVERIFY(held.tryLock(0));
    }
    QString name = budget;
    if (throughLink) {
        QVERIFY(QDir().mkpath(dir->filePath(QStringLiteral("links"))));
        name = dir->filePath(QStringLiteral("links/budget.zqf"));
        // The name the program is given is a symbolic link in another folder, yet the expected
        // refusal shows it still finds the lock kept beside the real file.
        QVERIFY(QFile::link(budget, name));
    }
    const QByteArray before = fileBytes(budget);
    const Run refused = run({QStringLiteral("--import"), fixture("us_bank.csv"), name});
    // Exit 3 is kept for a held budget, apart from exit 2 for a refused statement.
    QCOMPARE(refused.exit, 3);
    QVERIFY2(refused.err.contains(words), qPrintable(refused.err));
    QCOMPARE(fileBytes(budget), before);
    if (foreign)   // another computer's lock is left for the window to take over
        QCOMPARE(fileBytes(DocumentFiles::lockPathFor(budget)).split('\n').value(2), QByteArray("laptop"));
}

// An empty or garbage lock three days old has no holder: taken over as a
// killed program's is, and released at the end.
void TestStatementCommand::takesOverALockNamingNoProgram_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    // The length is given outright because of the zero byte.
    QTest::newRow("garbage") << QByteArray("\xff\xfe\x00zz\n", 6);
}

void TestStatementCommand::takesOverALockNamingNoProgram()
{
    QFETCH(QByteArray, bytes);
    const QString lockPath = DocumentFiles::lockPathFor(budget);
    {
        QFile lock(lockPath);
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.write(bytes);
        lock.close();
        // The file is reopened because setFileTime works only on an open file.
        QVERIFY(lock.open(QIODevice::ReadWrite));
        QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addDays(-3), QFileDevice::FileModificationTime));
    }
    const Run imported = run({QStringLiteral("--import"), fixture("german_bank.csv"), budget});
    // On a failure the program's error output is shown.
    QVERIFY2(imported.exit == 0, qPrintable(imported.err));
    // Something was imported, either an expense or an income.
    QVERIFY(!budgetRead().eList.empty() || !budgetRead().iList.empty());
    // The lock the program took over is gone after it ends.
    QVERIFY(!QFile::exists(lockPath));
}

void TestStatementCommand::keepsTheOldFileAsItsBackup()
{
    // The backup is the replaced file itself, kept under a second name: no
    // copy, and nothing half-made left beside the budget.
    // A person's own copies beside it, named as they please, are theirs.
    const QStringList persons{QStringLiteral("home.zqf.2026Q4"), QStringLiteral("home.zqf.backup"),
                              QStringLiteral("home.zqf.before")};
    // Names that look like backups but belong to the person. The program must leave them where
    // they are.
    for (const QString& name : persons)
        QVERIFY(QFile::copy(budget, dir->filePath(name)));
    const ino_t old = inodeOf(budget);
    QVERIFY(old != 0);
    const Run imported = run({QStringLiteral("--import"), fixture("german_bank.csv"), budget});
    QCOMPARE(imported.exit, 0);
    // The backup has the old inode, so the old file was renamed, not copied.
    QCOMPARE(inodeOf(DocumentFiles::backupPathFor(budget)), old);
    QVERIFY(inodeOf(budget) != old);
    // QDir lists by name. With Hidden and System included, any stray lock or half-written file
    // would also show, and "home.zqf~", the backup, sorts after the person's copies.
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{QStringLiteral("home.zqf")} + persons + QStringList{QStringLiteral("home.zqf~")});
}

void TestStatementCommand::keepProfile(const char* file, const QString& name, bool reverseSigns)
{
    Statement::StatementFile read;
    QVERIFY(Statement::readStatementFile(fixture(file), nullptr, read));
    Statement::CsvProfile profile = read.profile;
    profile.name = name;
    profile.reverseSigns = reverseSigns;
    QSettings settings(dir->filePath(QStringLiteral("config/zelto_quelm_budget/zelto_quelm_budget.ini")),
                       QSettings::IniFormat);
    Statement::CsvProfiles(settings).save(profile);
}

void TestStatementCommand::readsSignsByTheFilesOwnWords()
{
    // S and H in a column of their own: two payments and a salary.
    const Run marked = run({QStringLiteral("--import"), fixture("german_mark_column.csv"), budget});
    QCOMPARE(marked.exit, 0);
    // The signs are taken from the S/H column: one income, two expenses.
    QVERIFY2(marked.out.contains(QStringLiteral("1 income, 2 expenses")), qPrintable(marked.out));
    QCOMPARE(budgetRead().iList.at(0).getName(), std::string("ACME GmbH"));

    // A card file whose words say nothing and whose rows are mostly above
    // zero could be either way round: refused, unless a profile says.
    const QByteArray before = fileBytes(budget);
    // Without a profile, this card file cannot be read either way. It is refused with exit 2 and
    // the budget is left as it was.
    const Run card = run({QStringLiteral("--import"), fixture("card.csv"), budget});
    QCOMPARE(card.exit, 2);
    QVERIFY2(card.err.contains(QStringLiteral("most of its rows are above zero")), qPrintable(card.err));
    QCOMPARE(fileBytes(budget), before);
    // Its type column says it: purchases are expenses.
    const Run typed = run({QStringLiteral("--import"), fixture("card_type.csv"), budget});
    QCOMPARE(typed.exit, 0);
    // The type column settles the signs, so no profile is needed here.
    QVERIFY2(typed.out.contains(QStringLiteral("2 incomes, 2 expenses")), qPrintable(typed.out));
}

void TestStatementCommand::appliesACardsProfileOnlyWhenNamed()
{
    // A card's profile, kept for "Date,Description,Amount", met by a
    // checking account's file of the same header.
    keepProfile("card.csv", QStringLiteral("Visa card"), true);
    const Run checking = run({QStringLiteral("--import"), fixture("checking.csv"), budget});
    QCOMPARE(checking.exit, 0);
    // A profile that matches only by header and reverses signs is not applied unless it is named.
    // The program says so and reads the file by its own detection.
    QVERIFY2(checking.out.contains(QStringLiteral("Profile Visa card, kept for files with this header, reverses signs; "
                                                  "it reads checking.csv only when named with --profile.")),
             qPrintable(checking.out));
    QVERIFY2(checking.out.contains(QStringLiteral("1 income, 2 expenses")), qPrintable(checking.out));
    // The salary stays an income because the card's reversal was not applied.
    QCOMPARE(budgetRead().iList.at(0).getName(), std::string("PAYROLL ACME"));

    const Run named = run({QStringLiteral("--import"), fixture("card.csv"), QStringLiteral("--profile"),
                           QStringLiteral("Visa card"), budget});
    QCOMPARE(named.exit, 0);
    // When named, the profile is applied, and the first line of output says so.
    QVERIFY2(named.out.startsWith(QStringLiteral("Read by profile Visa card.\n")), qPrintable(named.out));

    // A matched profile that keeps the signs reads the file, and says so.
    keepProfile("german_bank.csv", QStringLiteral("Giro"), false);
    const Run giro = run({QStringLiteral("--import"), fixture("german_bank_no_footer.csv"), budget});
    QCOMPARE(giro.exit, 0);
    QVERIFY2(giro.out.startsWith(QStringLiteral("Read by profile Giro.\n")), qPrintable(giro.out));
    QVERIFY2(giro.out.contains(QStringLiteral("Imported 3 entries")), qPrintable(giro.out));
}

void TestStatementCommand::saysWhatItCouldNotTake_data()
{
    // Each row gives the statement's bytes, the expected exit code, and words to find in the
    // output or the errors.
    QTest::addColumn<QByteArray>("statement");
    QTest::addColumn<int>("exit");
    QTest::addColumn<QString>("words");
    QTest::newRow("every row beyond the bound")
        << QByteArray("Date,Payee,Amount\n2026-11-02,A,-99999999999999.00\n2026-11-03,B,-1.005\n") << 2
        << QStringLiteral("Nothing was imported from statement.csv: none of its 2 rows could be taken.");
    // A header alone, ending in CRLF, is a statement with no rows. The run still ends with exit 0.
    QTest::newRow("a month without transactions") << QByteArray("Date,Description,Amount\r\n") << 0
        << QStringLiteral("There are no transactions in statement.csv; budget %1 is unchanged.");
    QTest::newRow("UTF-8 but for one line")
        << QByteArray("Date,Payee,Amount\n2026-11-02,Caf\xc3\xa9,-3.50\n2026-11-03,Bad \xe9 byte,-1.00\n") << 0
        << QStringLiteral("Skipped line 3: It holds bytes that are no UTF-8 text.");
}

void TestStatementCommand::saysWhatItCouldNotTake()
{
    QFETCH(QByteArray, statement);
    QFETCH(int, exit);
    QFETCH(QString, words);
    const QString path = statementFile(statement);
    QVERIFY(!path.isEmpty());
    const Run ran = run({QStringLiteral("--import"), path, budget});
    QCOMPARE(ran.exit, exit);
    const QString said = ran.out + ran.err;
    // %1 is filled in only for rows that name the budget. Output and errors are searched together.
    QVERIFY2(said.contains(words.contains(QStringLiteral("%1")) ? words.arg(budget) : words), qPrintable(said));
    // Only the row with "Café" checks that the accented name reached the budget intact.
    if (statement.contains("Caf"))
        QCOMPARE(budgetRead().eList.at(0).getName(), std::string("Café"));
}

// --export, --import into an empty budget, --export again: the same bytes,
// and a second import adds nothing.
void TestStatementCommand::roundTripsTheProgramsOwnTable()
{
    const QString full = dir->filePath(QStringLiteral("full.zqf"));
    // A budget holding every sample kind is saved beside the test's own budget and exported from
    // there.
    QVERIFY(BudgetDocument::saveFile(full, samples::sourceOf(samples::everyKind()), {}, nullptr));
    const QString first = dir->filePath(QStringLiteral("first.csv"));
    const QString second = dir->filePath(QStringLiteral("second.csv"));
    QCOMPARE(run({QStringLiteral("--export"), first, full}).exit, 0);

    const Run imported = run({QStringLiteral("--import"), first, budget});
    QCOMPARE(imported.err, QString());
    QCOMPARE(imported.exit, 0);
    QVERIFY2(imported.out.contains(QStringLiteral("Imported 12 entries from first.csv")), qPrintable(imported.out));
    QCOMPARE(run({QStringLiteral("--export"), second, budget}).exit, 0);
    // Exporting the re-imported budget gives the first export's bytes exactly.
    QCOMPARE(fileBytes(second), fileBytes(first));

    const QByteArray saved = fileBytes(budget);
    const Run again = run({QStringLiteral("--import"), first, budget});
    QCOMPARE(again.exit, 0);
    // All 12 entries are found already imported, and the file is not saved.
    QCOMPARE(again.out.count(QStringLiteral(": imported on ")), 12);
    QCOMPARE(fileBytes(budget), saved);
    // Each entry by its place in the table; an item or an account without
    // a date shows none.
    QCOMPARE(again.out.count(QStringLiteral("Skipped entry ")), 12);
    // No skip report shows an empty date as "0/0/0" or an empty first field as "(, ".
    QVERIFY2(!again.out.contains(QStringLiteral("0/0/0")) && !again.out.contains(QStringLiteral("(, ")),
             qPrintable(again.out));
}

// An OFX file has no lines to speak of: its transactions are counted.
void TestStatementCommand::namesASkippedOfxTransactionByItsPlace()
{
    // The first import brings the transactions in, so the second one skips them.
    QCOMPARE(run({QStringLiteral("--import"), fixture("statement_2.ofx"), budget}).exit, 0);
    const Run again = run({QStringLiteral("--import"), fixture("statement_2.ofx"), budget});
    QCOMPARE(again.exit, 0);
    QVERIFY2(again.out.startsWith(QStringLiteral("Skipped transaction 1 (8/11/2026, -63.20, GROCERY OUTLET): "
                                                 "imported on ")),
             qPrintable(again.out));
    QVERIFY2(again.out.contains(QStringLiteral("\nSkipped transaction 2 (")), qPrintable(again.out));
    // The word "line" never appears: every report counts transactions.
    QVERIFY(!again.out.contains(QStringLiteral("line")));
}

QProcessEnvironment TestStatementCommand::environment(const QProcessEnvironment& more) const
{
    // Each run starts from the test's own environment. Settings and kept profiles are redirected
    // to the test folder's config.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir->filePath(QStringLiteral("config")));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));   // no window system is needed at all
    // Entries from more go in last, so they replace any of the above, such as TZ, TMPDIR or the
    // language variables.
    env.insert(more);
    return env;
}

void TestStatementCommand::readsOfxAndCamtAsTheBankMeantThem()
{
    // Impossible amounts and dates are skipped by name; what comes in opens again.
    const Run ofx = run({QStringLiteral("--import"), fixture("impossible.ofx"), budget});
    QCOMPARE(ofx.exit, 0);
    // An amount that overflows a double, "nan", and a date that cannot exist are each skipped by
    // number, and the run still ends with exit 0.
    QVERIFY2(ofx.out.contains(QStringLiteral("Skipped transaction 2: \"1e309\" is no amount.\n")), qPrintable(ofx.out));
    QVERIFY(ofx.out.contains(QStringLiteral("Skipped transaction 3: \"nan\" is no amount.\n")));
    QVERIFY(ofx.out.contains(QStringLiteral("Skipped transaction 4: \"20260231\" is no date.\n")));
    QVERIFY(ofx.out.contains(QStringLiteral("Skipped transaction 8: \"x\" is no date.\n")));
    QVERIFY(ofx.out.contains(QStringLiteral("Imported 1 entry from impossible.ofx")));
    BudgetDocument::Contents read;
    QString problem;
    QVERIFY2(BudgetDocument::readFile(budget, read, &problem), qPrintable(problem));
    // The one entry that was taken reads back from disk.
    QCOMPARE(read.eList.size(), std::size_t(1));

    // The days the bank wrote, on a machine far east of every zone named.
    QProcessEnvironment east;
    // Only TZ changes. The dates read back below must still be the days the file wrote.
    east.insert(QStringLiteral("TZ"), QStringLiteral("Pacific/Kiritimati"));
    QCOMPARE(run({QStringLiteral("--import"), fixture("midnight.ofx"), budget}, east).exit, 0);
    // A batch's transactions each a row; a fault names its entry.
    const Run camt = run({QStringLiteral("--import"), fixture("camt_batch.xml"), budget});
    QCOMPARE(camt.exit, 0);
    // A CAMT batch is counted by entry, so the fault names entry 3.
    QVERIFY2(camt.out.contains(QStringLiteral("Skipped entry 3: \"12,5x\" is no amount.\n")), qPrintable(camt.out));
    QVERIFY(BudgetDocument::readFile(budget, read, &problem));
    // Each entry becomes its name followed by year-month-day, with the month and day not
    // zero-padded. Expenses come first, in stored order, then incomes.
    QStringList days;
    for (const Expense& e : read.eList)
        days << QStringLiteral("%1 %2-%3-%4").arg(QString::fromStdString(e.getName())).arg(e.getDueDate().getYear())
                    .arg(e.getDueDate().getMonth()).arg(e.getDueDate().getDay());
    for (const Income& e : read.iList)
        days << QStringLiteral("%1 %2-%3-%4").arg(QString::fromStdString(e.getName())).arg(e.getReceivedDate().getYear())
                    .arg(e.getReceivedDate().getMonth()).arg(e.getReceivedDate().getDay());
    QCOMPARE(days, QStringList({QStringLiteral("GOOD COFFEE 2026-11-2"), QStringLiteral("LATE TAXI 2026-10-31"),
                                QStringLiteral("NIGHT BAKERY 2026-11-1"), QStringLiteral("KONBINI 2026-11-30"),
                                QStringLiteral("Vermieter Krause 2026-11-5"), QStringLiteral("Sportverein 2026-11-5"),
                                QStringLiteral("Zeitungsverlag 2026-11-5"),
                                QStringLiteral("Batch of 4 transactions 2026-11-6"),
                                QStringLiteral("PAYROLL 2026-12-1")}));
}

void TestStatementCommand::sweepsWhatAKilledImportLeft()
{
    // An import killed while libofx reads: its copies stay behind in the
    // temporary folder until the next start.
    const QString temporary = dir->filePath(QStringLiteral("tmp"));
    QVERIFY(QDir().mkpath(temporary));
    const QString statement = dir->filePath(QStringLiteral("year.ofx"));
    {
        QFile file(statement);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file holds as many payments as Statement::mostOfxTransactions allows.
        file.write(ofx_samples::payments(Statement::mostOfxTransactions));
    }
    QProcessEnvironment inFolder;
    inFolder.insert(QStringLiteral("TMPDIR"), temporary);
    QProcess program;
    program.setProcessEnvironment(environment(inFolder));
    program.start(QStringLiteral(ZQB_PROGRAM_PATH), {QStringLiteral("--import"), statement, budget});
    QVERIFY(program.waitForStarted());
    // Counts only files named like the program's statement copies and libofx's temporary files.
    const auto left = [&temporary] {
        return QDir(temporary).entryList({QStringLiteral("zqb-statement-*"), QStringLiteral("libofxtmp*")},
                                         QDir::Files | QDir::Hidden);
    };
    // Both copies made: the program's and libofx's.
    QTRY_COMPARE_WITH_TIMEOUT(left().size(), 2, 60000);
    // kill ends the child without letting it clean up, so both copies stay.
    program.kill();
    QVERIFY(program.waitForFinished());
    QCOMPARE(left().size(), 2);

    // The next run, with the same TMPDIR and a CSV statement, clears out the files left behind.
    const Run next = run({QStringLiteral("--import"), fixture("us_bank.csv"), budget}, inFolder);
    QCOMPARE(next.exit, 0);
    QCOMPARE(left(), QStringList());
    // The folder ends empty: the next run's own files are gone too.
    QCOMPARE(QDir(temporary).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// Builds main with a QCoreApplication only, no GUI. The moc file is included because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestStatementCommand)
#include "test_statement_command.moc"
