// zelto_quelm_budget --export FILE.csv [--year YYYY] BUDGET.zqf: the table
// of the budget written with no window system to be had, and why not when
// it cannot be.
#include <QtTest>

#include <QProcess>
#include <QTemporaryDir>

#include "budget_csv.h"

namespace {

// Three entries over two years. The income falls in 2025 and the expense in 2026, so a 2026 export
// must differ from the whole table, and the item carries no date.
BudgetDocument::Contents aBudget()
{
    BudgetDocument::Contents c;
    addIncome("Pay, net", 2000, false, 0, Date(2025, 12, 1, 0, 0, 0), SALARY, 0, "", 0, c.iList);
    addExpense("Rent", 700, HIGH, 0, Date(2026, 1, 3, 0, 0, 0), "", 0, c.eList);
    addItem("Lamp", 20, 1, "", c.itList);
    return c;
}

// Wraps the six lists as the Source that both the budget file and the CSV writer take, with
// nullptr as its last member.
BudgetDocument::Source sourceOf(const BudgetDocument::Contents& c)
{
    return {c.iList, c.dList, c.eList, c.sList, c.itList, c.rList, nullptr};
}

struct Run
{
    // A code of -1 with no errors is what a program that never finished reports, and it matches no
    // expected code.
    int code = -1;
    QByteArray errors;
};

// The program with no display and the X11 platform asked for: a start that
// made a window would fail.
Run runProgram(const QStringList& arguments)
{
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With both display variables removed and xcb asked for, a start that reaches for the window
    // system fails, so an exit of 0 shows the export ran without one.
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(ZQB_PROGRAM_PATH), arguments);
    // A run still going after a minute gives back the default Run.
    if (!program.waitForFinished(60000))
        return {};
    return {program.exitCode(), program.readAllStandardError()};
}

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    // A missing output reads as empty bytes, which fails against any table that has a header.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestExchangeCommand : public QObject
{
    Q_OBJECT

private slots:
    void exportsWithoutAWindow()
    {
        QTemporaryDir dir;
        const QString budget = dir.filePath(QStringLiteral("budget.zqf"));
        const BudgetDocument::Contents c = aBudget();
        // The budget is saved first so the program reads it from disk, while the expected tables
        // come straight from the same contents.
        QVERIFY(BudgetDocument::saveFile(budget, sourceOf(c), {}, nullptr));

        const QString whole = dir.filePath(QStringLiteral("whole.csv"));
        Run run = runProgram({QStringLiteral("--export"), whole, budget});
        QCOMPARE(run.code, 0);
        // Success must be silent, with nothing on the error stream.
        QCOMPARE(run.errors, QByteArray());
        QCOMPARE(contentsOf(whole), BudgetCsv::toBytes(sourceOf(c)));

        const QString year = dir.filePath(QStringLiteral("2026.csv"));
        // The budget file comes before the options here, so the arguments are not taken by
        // position.
        run = runProgram({budget, QStringLiteral("--export"), year, QStringLiteral("--year"), QStringLiteral("2026")});
        QCOMPARE(run.code, 0);
        QCOMPARE(contentsOf(year), BudgetCsv::toBytes(sourceOf(c), BudgetCsv::Scope::ofYear(2026)));
    }

    // Each refusal says why on the error stream and ends with a code that
    // is not 0; no table is left half written.
    void saysWhyItCannot_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("why");
        // Usage errors end with 2, and files that cannot be read or written end with 1. @out,
        // @budget and @dir are replaced with real paths in the test.
        QTest::newRow("no budget") << QStringList{"--export", "@out"} << 2 << "needs one budget file";
        QTest::newRow("a year in words") << QStringList{"--export", "@out", "--year", "next", "@budget"} << 2
                                         << "--year takes a year in digits";
        QTest::newRow("no such budget") << QStringList{"--export", "@out", "@dir/none.zqf"} << 1 << "cannot be read";
        QTest::newRow("no such folder") << QStringList{"--export", "@dir/none/out.csv", "@budget"} << 1
                                        << "cannot be written";
    }
    void saysWhyItCannot()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(QString, why);
        QTemporaryDir dir;
        const QString budget = dir.filePath(QStringLiteral("budget.zqf"));
        QVERIFY(BudgetDocument::saveFile(budget, sourceOf(aBudget()), {}, nullptr));
        // Each row gets paths inside its own temporary directory, so every out.csv starts absent.
        for (QString& argument : arguments) {
            argument.replace(QLatin1String("@out"), dir.filePath(QStringLiteral("out.csv")));
            argument.replace(QLatin1String("@budget"), budget);
            argument.replace(QLatin1String("@dir"), dir.path());
        }
        const Run run = runProgram(arguments);
        QCOMPARE(run.code, code);
        // On failure the raw error stream is printed alongside.
        QVERIFY2(QString::fromLocal8Bit(run.errors).contains(why), run.errors.constData());
        // No out.csv may exist afterwards, so no refusal leaves a part-written table behind.
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("out.csv"))));
    }
};

QTEST_GUILESS_MAIN(TestExchangeCommand)
#include "test_exchange_command.moc"
