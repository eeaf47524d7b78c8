// The Budget dock's totals and balance, the savings balance and the figures
// of the tables, as a person meets them: typed through the dialogs, opened
// from a document, moved between savings and budget.
#include "test_pages_probe.h"

#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>

#include <cfloat>

#include "budget_document.h"
#include "user_prompter.h"

namespace {

// One entry typed into its add dialog on the month page shown, dated today:
// "i <amount> [tax <t>]", "d <amount> [months <n>] [apr <r>]" or
// "e <amount> [penalty <p>]".
void typeEntry(MainBudget* m, const QString& entry)
{
    const QStringList words = entry.split(' ');
    const auto field = [&words](const char* name, const char* fallback) {
        const qsizetype at = words.indexOf(QLatin1String(name));
        return at > 0 ? words.value(at + 1) : QString::fromLatin1(fallback);
    };
    const QString& amount = words.value(1);
    if (words.first() == "i") {
        click(P::page(m)->addIcomeButtom_2);
        IncomeDialog* d = P::iDialog(m);
        type(d->nameLineEdit, "pay");
        type(d->amountLineEdit, amount);
        type(d->taxLineEdt, field("tax", "0"));
        click(d->okButton);
    } else if (words.first() == "d") {
        click(P::page(m)->addDebtButton_2);
        DebtDialog* d = P::dDialog(m);
        type(d->nameLineEdit, "loan");
        type(d->amountLineEdit, amount);
        type(d->APRLineEdit, field("apr", "0"));
        type(d->numberOfMonthsLineEdit, field("months", "1"));
        click(d->okButton);
    } else {
        click(P::page(m)->addExpenseButtom_2);
        ExpensesDialog* d = P::eDialog(m);
        type(d->nameLineEdit, "rent");
        type(d->amountLineEdit, amount);
        type(d->penaltyLineEdit, field("penalty", "0"));
        click(d->okButton);
    }
}

// What the Budget dock shows: income, debt and expense totals, balance.
QStringList dock(MainBudget* m)
{
    return {P::incomeTotal(m), P::debtTotal(m), P::expenseTotal(m), P::balance(m)};
}

// The amount the Savings table shows for the account in row.
QString accountShown(MainBudget* m, int row)
{
    return P::sd(m)->savingsTable->item(row, 3)->text();
}

QAction* fileEntry(MainBudget* m, const QString& text)
{
    for (QAction* menu : m->menuBar()->actions()) {
        if (QString(menu->text()).remove(QLatin1Char('&')) != "File")
            continue;
        for (QAction* action : menu->menu()->actions()) {
            if (QString(action->text()).remove(QLatin1Char('&')) == text)
                return action;
        }
    }
    return nullptr;
}

// Answers the window's questions: No to saving, the given file to open.
struct Answers
{
    QList<PromptRequest> asked;
    QString file;

    void install()
    {
        UserPrompter::setMessageHandler([this](const PromptRequest& r) {
            asked << r;
            return QMessageBox::No;
        });
        UserPrompter::setFileHandler([this](const FileRequest&) { return file; });
    }
};

const Date march(2012, 3, 10, 0, 0, 0);

} // namespace

class TestTabsTotals : public QObject
{
    Q_OBJECT

    Answers answers;
    QTemporaryDir folder;

    // Writes the lists as a document and opens it through File, Open.
    void openDocument(MainBudget* m, const BudgetDocument::Contents& c)
    {
        const QString path = folder.filePath("budget.zqf");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(BudgetDocument::toBytes({c.iList, c.dList, c.eList, c.sList, c.itList, c.rList, nullptr}));
        file.close();
        answers.file = path;
        fileEntry(m, "Open...")->trigger();
        QCOMPARE(P::iList(m).size(), c.iList.size());
    }

private slots:
    void initTestCase() { QVERIFY(folder.isValid()); }

    void init()
    {
        fixToday();
        answers = Answers();
        answers.install();
    }

    void cleanup() { UserPrompter::useRealDialogs(); }

    // A month's totals are exact to the cent and the balance is made from
    // them, whatever forms the entries are held in.
    void typedMonth_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("shown");   // income, debt, expenses, balance

        QTest::newRow("cents beside a whole-number income")
            << QStringList{"i 1239763.39", "i 2000000"}
            << QStringList{"3239763.39", "0", "0", "3239763.39"};
        QTest::newRow("whole and floating of every kind")
            << QStringList{"i 2000000", "d 1000000.75", "e 0.25", "e 1500000"}
            << QStringList{"2000000", "1000000.75", "1500000.25", "-500001"};
        QTest::newRow("the cents make a whole")
            << QStringList{"i 0.6", "i 0.6", "i 2000000", "i 0.8"}
            << QStringList{"2000002", "0", "0", "2000002"};
        QTest::newRow("negative entries")
            << QStringList{"i -100.5", "e -0.5", "d -2000000"}
            << QStringList{"-100.5", "-2000000", "-0.5", "1999900"};
        QTest::newRow("net amounts, rounded once")
            << QStringList{"i 1234.56 tax 10", "d 1000 months 3", "d 1000 months 3", "d 1000 months 3",
                           "e 10 penalty 0.005"}
            << QStringList{"1111.1", "1000", "10.01", "101.09"};
        QTest::newRow("a whole-number net past 32 bits")
            << QStringList{"e 2000000000 penalty 500000000", "i 2000000 tax -200000"}
            << QStringList{"4002000000", "0", "2500000000", "1502000000"};
        QTest::newRow("at the bound")
            << QStringList{"i 999999999999.99", "e 999999999999.99", "d -999999999999.99"}
            << QStringList{"999999999999.99", "-999999999999.99", "999999999999.99", "999999999999.99"};
        QTest::newRow("totals past the bound, exact")
            << QStringList{"i 999999999999.99", "i 999999999999.99", "e -999999999999.99", "d 0.01"}
            << QStringList{"1999999999999.98", "0.01", "-999999999999.99", "2999999999999.96"};
        QStringList many;
        for (int i = 0; i < 40; ++i)
            many << (i % 2 ? "i 33.33" : "i 2000000");
        QTest::newRow("many entries") << many << QStringList{"40000666.6", "0", "0", "40000666.6"};
    }

    void typedMonth()
    {
        QFETCH(QStringList, entries);
        QFETCH(QStringList, shown);
        MainWin w;
        MainBudget* m = openBudget(w);
        for (const QString& entry : entries)
            typeEntry(m, entry);
        QCOMPARE(P::iList(m).size() + P::dList(m).size() + P::eList(m).size(), std::size_t(entries.size()));
        QCOMPARE(dock(m), shown);

        // The statement prints the same figures.
        const QString statement = P::statement(m);
        QVERIFY(statement.contains("Total Income\t\t\t" + shown[0] + "\n"));
        QVERIFY(statement.endsWith("Net Income\t\t\t" + shown[3]));

    }

    // Figures a document holds past the amount range, or past what a
    // display buffer held before: every one shows as held, or says it has
    // no figure; none shows cut into another number.
    void openedFiguresShowWhole()
    {
        BudgetDocument::Contents c;
        addIncome("large", 1234567890123.45, false, 0.0f, march, SALARY, 0.0f, "", 0, c.iList);
        addIncome("taxed", 100.0, false, 0.0f, march, SALARY, FLT_MAX, "", 0, c.iList);
        addDebt("rated", 100.0, true, -FLT_MIN, LOW, march, "", 1, 0, c.dList);
        addExpense("huge", 1e308, LOW, 1e308, march, "", 0, c.eList);
        addSavings("far", 1e20, FLT_MAX, BANK, march, "", c.sList);
        addReminder(Date(2147483647, 12, 31, 9, 0, 0), "last", "", HIGH, c.rList);

        MainWin w;
        MainBudget* m = P::mb(w);
        openDocument(m, c);
        QTableWidget* incomes = P::page(m)->incomeTable_2;
        QCOMPARE(rows(incomes), QStringList({"10/3/2012|large|SALARY|1234567890123.45|0|1234567890123.45|1",
                                             "10/3/2012|taxed|SALARY|100|3.40282e+38|-3.4028234663852886e+38|2"}));
        QCOMPARE(rows(P::page(m)->debtTable_2), QStringList({"10/3/2012|rated|LOW|100|-1.17549e-38|100|1"}));
        QCOMPARE(rows(P::page(m)->expensesTable_2),
                 QStringList({"10/3/2012|huge|LOW|1e+308|1e+308|out of range|1"}));
        // Totals that no figure can hold say so, and so does the balance;
        // the month's expenses are never silently left out.
        QCOMPARE(dock(m), QStringList({"out of range", "100", "out of range", "out of range"}));
        QCOMPARE(rows(P::sd(m)->savingsTable), QStringList({"far|BANK|3.40282e+38|100000000000000000000"}));
        QCOMPARE(P::savingsBalance(m), QString("out of range"));
        QCOMPARE(P::rd(m)->remindersTable->item(0, 0)->text(), QString("31/12/2147483647"));
    }

    // The income past the bound: its every digit, in the table, the
    // total and the balance, and a balance exact to the cent.
    void openedIncomePastTheBound()
    {
        BudgetDocument::Contents c;
        addIncome("large", 1234567890123.45, false, 0.0f, march, SALARY, 0.0f, "", 0, c.iList);
        addExpense("rent", 0.1, LOW, 0.0, march, "", 0, c.eList);
        addSavings("a", 0.6, 0.0f, BANK, march, "", c.sList);
        addSavings("b", 0.6, 0.0f, BANK, march, "", c.sList);
        addLSavings("c", 2000000, 0.0f, BANK, march, "", c.sList);
        MainWin w;
        MainBudget* m = P::mb(w);
        openDocument(m, c);
        QCOMPARE(dock(m), QStringList({"1234567890123.45", "0", "0.1", "1234567890123.35"}));
        QCOMPARE(P::savingsBalance(m), QString("2000001.2"));
    }

    // Save Money and Get Money never take an account past the bound: the
    // move is refused with a warning that names it, nothing changes, and
    // the dialog stays open for another amount.
    void movesStayWithinTheBound()
    {
        MainWin w;
        MainBudget* m = openBudget(w);
        P::bd(m)->calendar->setSelectedDate(QDate(2012, 3, 10));   // the moves' day, in the month shown
        addSavings(w, savings("full", "999999999999.99"));
        addSavings(w, savings("owing", "-999999999999"));
        QCOMPARE(P::savingsBalance(m), QString("0.99"));

        // Save Money of a cent into the full account.
        click(P::page(m)->saveMoneyButton);
        SaveMoneyDialog* save = P::smDialog(m);
        save->selectSavingsComboBox->setCurrentIndex(0);
        type(save->amountLineEdit, "0.01");
        click(save->okButton);
        QCOMPARE(answers.asked.size(), 1);
        QCOMPARE(answers.asked[0].title, QString("Save Money"));
        QCOMPARE(answers.asked[0].icon, QMessageBox::Warning);
        QVERIFY(answers.asked[0].informativeText.contains("999999999999.99"));
        QVERIFY(save->isVisible());
        QVERIFY(P::eList(m).empty());
        QCOMPARE(accountShown(m, 0), QString("999999999999.99"));

        // Another amount in the same dialog moves.
        type(save->amountLineEdit, "-0.99");
        click(save->okButton);
        QVERIFY(!save->isVisible());
        QCOMPARE(answers.asked.size(), 1);
        QCOMPARE(accountShown(m, 0), QString("999999999999"));
        QCOMPARE(P::expenseTotal(m), QString("-0.99"));

        // Get Money below the bound from the owing account.
        clickRow(P::sd(m)->savingsTable, 1);
        click(P::sd(m)->pushButton);
        GetMoneyDialog* get = P::gmDialog(m);
        type(get->amountLineEdit, "1");
        click(get->okButton);
        QCOMPARE(answers.asked.size(), 2);
        QCOMPARE(answers.asked[1].title, QString("Get Money"));
        QVERIFY(answers.asked[1].informativeText.contains("999999999999.99"));
        QVERIFY(get->isVisible());
        QVERIFY(P::iList(m).empty());
        QCOMPARE(accountShown(m, 1), QString("-999999999999"));

        type(get->amountLineEdit, "0.99");
        click(get->okButton);
        QVERIFY(!get->isVisible());
        QCOMPARE(accountShown(m, 1), QString("-999999999999.99"));
        QCOMPARE(P::incomeTotal(m), QString("0.99"));
        QCOMPARE(P::savingsBalance(m), QString("-0.99"));
        QCOMPARE(P::balance(m), QString("1.98"));
    }
};

QTEST_MAIN(TestTabsTotals)
#include "test_tabs_totals.moc"
