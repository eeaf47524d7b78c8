// The Budget dock's totals and balance, the savings balance and the figures
// of the tables, as a person meets them: typed through the dialogs, opened
// from a document, moved between savings and budget.
#include "test_pages_probe.h"

#include "local_format.h"

#include <QFile>
#include <QRegularExpression>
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
            << QStringList{"-100.50", "-2000000", "-0.50", "1999900"};
        QTest::newRow("net amounts, each as its cell shows it")
            << QStringList{"i 1234.56 tax 10", "d 1000 months 3", "d 1000 months 3", "d 1000 months 3",
                           "e 10 penalty 0.01"}
            << QStringList{"1111.10", "999.99", "10.01", "101.10"};
        QTest::newRow("whole-number nets past 32 bits")
            << QStringList{"e 2000000000 penalty 500000000", "d 2000000000 apr 1000 months 1"}
            << QStringList{"0", "3666666666.67", "2500000000", "-6166666666.67"};
        QTest::newRow("whole-number entries keep their cents")
            << QStringList{"e 1000000 penalty 0.75", "i 2000001 tax 15", "d 1200000 apr 1 months 7"}
            << QStringList{"1700000.85", "172428.57", "1000000.75", "527571.53"};
        QTest::newRow("at the bound")
            << QStringList{"i 999999999999.99", "e 999999999999.99", "d -999999999999.99"}
            << QStringList{"999999999999.99", "-999999999999.99", "999999999999.99", "999999999999.99"};
        QTest::newRow("totals past the bound, exact")
            << QStringList{"i 999999999999.99", "i 999999999999.99", "e -999999999999.99", "d 0.01"}
            << QStringList{"1999999999999.98", "0.01", "-999999999999.99", "2999999999999.96"};
        QStringList many;
        for (int i = 0; i < 40; ++i)
            many << (i % 2 ? "i 33.33" : "i 2000000");
        QTest::newRow("many entries") << many << QStringList{"40000666.60", "0", "0", "40000666.60"};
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
                                             "10/3/2012|taxed|SALARY|100|3.4028235e+38|out of range|2"}));
        QCOMPARE(rows(P::page(m)->debtTable_2), QStringList({"10/3/2012|rated|LOW|100|-1.1754944e-38|100|1"}));
        QCOMPARE(rows(P::page(m)->expensesTable_2),
                 QStringList({"10/3/2012|huge|LOW|out of range|out of range|out of range|1"}));
        // Totals that no figure can hold say so, and so does the balance;
        // the month's expenses are never silently left out. What that means
        // is told where it shows.
        QCOMPARE(dock(m), QStringList({"out of range", "100", "out of range", "out of range"}));
        QVERIFY(P::page(m)->expensesTable_2->item(0, 3)->toolTip().contains("cannot be counted to the cent"));
        QVERIFY(P::bd(m)->currentBalanceLineEdit->toolTip().contains("cannot be counted to the cent"));
        QVERIFY(P::bd(m)->totalMonthlyDebtLineEdit->toolTip().isEmpty());
        QCOMPARE(rows(P::sd(m)->savingsTable), QStringList({"far|BANK|3.4028235e+38|out of range"}));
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
        QCOMPARE(dock(m), QStringList({"1234567890123.45", "0", "0.10", "1234567890123.35"}));
        QCOMPARE(P::savingsBalance(m), QString("2000001.20"));
    }

    // A cell shows the figure its total counts, to the cent and never in
    // exponent notation, whatever digits the document holds.
    void cellsShowWhatTotalsCount()
    {
        BudgetDocument::Contents c;
        for (double amount : {0.004, 333.333, 0.00001, 4.9e-324, 0.005})
            addIncome("odd", amount, false, 0.0f, march, SALARY, 0.0f, "", 0, c.iList);
        addExpense("small", 0.00001, LOW, 1e-300, march, "", 0, c.eList);
        MainWin w;
        MainBudget* m = P::mb(w);
        openDocument(m, c);
        QCOMPARE(rows(P::page(m)->incomeTable_2),
                 QStringList({"10/3/2012|odd|SALARY|0|0|0|1", "10/3/2012|odd|SALARY|333.33|0|333.33|2",
                              "10/3/2012|odd|SALARY|0|0|0|3", "10/3/2012|odd|SALARY|0|0|0|4",
                              "10/3/2012|odd|SALARY|0.01|0|0.01|5"}));
        QCOMPARE(rows(P::page(m)->expensesTable_2), QStringList({"10/3/2012|small|LOW|0|0|0|1"}));
        QCOMPARE(dock(m), QStringList({"333.34", "0", "0", "333.34"}));
        QVERIFY(!P::statement(m).contains(QRegularExpression("[0-9]e[-+]")));
    }

    // A thousand incomes and a thousand expenses near the bound, and 512
    // incomes at it, typed through the dialogs: the totals are the sums of
    // the figures shown, to the cent.
    void sumsNearTheBound_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("512 at the bound")
            << QStringList(512, "i 999999999999.99")
            << QStringList{"511999999999994.88", "0", "0", "511999999999994.88"};
    }

    void sumsNearTheBound()
    {
        QFETCH(QStringList, entries);
        QFETCH(QStringList, shown);
        MainWin w;
        MainBudget* m = openBudget(w);
        for (const QString& entry : entries)
            typeEntry(m, entry);
        QCOMPARE(dock(m), shown);
    }

    // The same from a document: a thousand incomes and a thousand expenses
    // near the bound balance to the cent.
    void openedSumsNearTheBound()
    {
        BudgetDocument::Contents c;
        for (int i = 0; i < 1000; ++i) {
            addIncome("pay", 999999999999.99, false, 0.0f, march, SALARY, 0.0f, "", 0, c.iList);
            addExpense("rent", 999999999999.97, LOW, 0.0, march, "", 0, c.eList);
        }
        MainWin w;
        MainBudget* m = P::mb(w);
        openDocument(m, c);
        QCOMPARE(dock(m), QStringList({"999999999999990", "0", "999999999999970", "20"}));
    }

    // A whole-number entry keeps the cents of its penalty and tax on every
    // road: added, edited, undone and redone, saved and opened again, on
    // the statement; its net shows in whole-number form only when whole.
    void wholeNumberEntriesKeepTheirCents()
    {
        MainWin w;
        MainBudget* m = openBudget(w);
        typeEntry(m, "e 1000000 penalty 0.75");
        typeEntry(m, "i 2000001 tax 15");
        typeEntry(m, "e 2000000");
        const auto nets = [m] {
            return QStringList{P::page(m)->incomeTable_2->item(0, 5)->text(),
                               P::page(m)->expensesTable_2->item(0, 5)->text(),
                               P::page(m)->expensesTable_2->item(1, 5)->text()};
        };
        const QStringList expected{"1700000.85", "1000000.75", "2000000"};
        const QStringList totals{"1700000.85", "0", "3000000.75", "-1299999.90"};
        QCOMPARE(nets(), expected);
        QCOMPARE(dock(m), totals);
        QCOMPARE(P::eList(m).front().getAmountType(), std::string("long"));
        const QString statement = P::statement(m);
        QVERIFY(statement.contains("pay\t\t\t1700000.85\n"));
        QVERIFY(statement.contains("rent\t\t\t1000000.75\n"));

        // Edited (a new name only), undone and redone.
        QVERIFY(openEditor(m, P::page(m)->expensesTable_2, "expenses", 1));
        type(P::eeDialog(m)->nameLineEdit, "flat");
        click(P::eeDialog(m)->okButton);
        QCOMPARE(nets(), expected);
        P::stack(m).undo();
        P::stack(m).undo();
        P::stack(m).redo();
        P::stack(m).redo();
        QCOMPARE(nets(), expected);
        QCOMPARE(dock(m), totals);

        // Saved, closed (which lets the document go) and opened again in
        // another window.
        answers.file = folder.filePath("cents.zqf");
        fileEntry(m, "Save as...")->trigger();
        fileEntry(m, "Close")->trigger();
        MainWin again;
        MainBudget* opened = P::mb(again);
        fileEntry(opened, "Open...")->trigger();
        QCOMPARE(P::iList(opened).size(), std::size_t(1));
        QCOMPARE(P::page(opened)->expensesTable_2->item(0, 5)->text(), QString("1000000.75"));
        QCOMPARE(P::page(opened)->incomeTable_2->item(0, 5)->text(), QString("1700000.85"));
        QCOMPARE(dock(opened), totals);
    }

    // Every net the window shows is in the saved document, whole: no figure
    // cut to 32 bits or to a whole number.
    void savedNetsAreTheNetsShown()
    {
        MainWin w;
        MainBudget* m = openBudget(w);
        for (const char* entry : {"i 2000001 tax 15", "i 1234.56 tax 10", "d 2000000000 apr 1000 months 1",
                                  "d 1000 months 3", "e 2000000 penalty 5000000000", "e 1000000 penalty 0.75",
                                  "e 12.5"})
            typeEntry(m, entry);
        answers.file = folder.filePath("nets.zqf");
        fileEntry(m, "Save as...")->trigger();
        QFile file(answers.file);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString document = QString::fromUtf8(file.readAll());
        QStringList saved;
        QRegularExpression net("<netAmount>([^<]*)</netAmount>");
        for (const QRegularExpressionMatch& match : net.globalMatch(document))
            saved << LocalFormat::shownAmount(
                QString::fromStdString(Money::fromAmount(match.captured(1).toDouble()).text()),
                LocalFormat::Grouping::Grouped);
        QStringList shown;
        for (QTableWidget* table : {P::page(m)->incomeTable_2, P::page(m)->debtTable_2, P::page(m)->expensesTable_2})
            for (int row = 0; row < table->rowCount(); ++row)
                shown << table->item(row, 5)->text();
        QCOMPARE(shown, (QStringList{"1700000.85", "1111.10", "3666666666.67", "333.33", "5002000000",
                                     "1000000.75", "12.50"}));
        QCOMPARE(saved, shown);
        QVERIFY(!document.contains("2147483647"));
    }

    // Save Money and Get Money stay with what the accounts hold: no move
    // of a negative sum, none that takes out more than the account holds
    // or takes it past the bound. Each is refused with a warning naming
    // the account and what it holds, nothing changes, and the dialog stays
    // open for another amount.
    void movesStayWithTheAccounts()
    {
        MainWin w;
        MainBudget* m = openBudget(w);
        P::bd(m)->calendar->setSelectedDate(QDate(2012, 3, 10));   // the moves' day, in the month shown
        addSavings(w, savings("full", "999999999999.99"));
        addSavings(w, savings("bank", "2500"));
        const auto refused = [this](const char* title, const char* holds) {
            const PromptRequest& r = answers.asked.back();
            return r.title == title && r.icon == QMessageBox::Warning && r.informativeText.contains(holds);
        };

        click(P::page(m)->saveMoneyButton);
        SaveMoneyDialog* save = P::smDialog(m);
        save->selectSavingsComboBox->setCurrentIndex(0);
        type(save->amountLineEdit, "0.01");
        click(save->okButton);
        QCOMPARE(answers.asked.size(), 1);
        QVERIFY(refused("Save Money", "\"full\" holds 999999999999.99"));
        QVERIFY(save->isVisible());
        save->selectSavingsComboBox->setCurrentIndex(1);
        type(save->amountLineEdit, "-5");
        click(save->okButton);
        QCOMPARE(answers.asked.size(), 2);
        QVERIFY(refused("Save Money", "\"bank\" holds 2500"));
        QVERIFY(save->isVisible());
        QVERIFY(P::eList(m).empty());
        type(save->amountLineEdit, "100");
        click(save->okButton);
        QVERIFY(!save->isVisible());
        QCOMPARE(accountShown(m, 1), QString("2600"));

        clickRow(P::sd(m)->savingsTable, 1);
        click(P::sd(m)->pushButton);
        GetMoneyDialog* get = P::gmDialog(m);
        for (const char* amount : {"3000", "2600.01", "-5"}) {
            type(get->amountLineEdit, amount);
            click(get->okButton);
            QVERIFY(refused("Get Money", "\"bank\" holds 2600"));
            QVERIFY(get->isVisible());
        }
        QCOMPARE(answers.asked.size(), 5);
        QVERIFY(P::iList(m).empty());
        QCOMPARE(accountShown(m, 1), QString("2600"));
        type(get->amountLineEdit, "2600");
        click(get->okButton);
        QVERIFY(!get->isVisible());
        QCOMPARE(accountShown(m, 1), QString("0"));
        QCOMPARE(P::incomeTotal(m), QString("2600"));
        QCOMPARE(P::savingsBalance(m), QString("999999999999.99"));
        QCOMPARE(answers.asked.size(), 5);
    }

    // In a budget of as many months as it holds, every road that makes an
    // entry refuses one in a month more where it is made, with the words
    // Save would use: an edit of the date, a paste, Save Money, Get Money.
    void entryRoadsStayWithinTheMonths()
    {
        BudgetDocument::Contents c;
        for (int k = 0; k < MainBudget::largestMonthCount; ++k)
            addIncome("pay", 100, false, 0.0f, Date(1800 + k / 12, k % 12 + 1, 10, 0, 0, 0), SALARY, 0.0f, "", 0,
                      c.iList);
        addIncome("more pay", 100, false, 0.0f, Date(1800, 1, 20, 0, 0, 0), SALARY, 0.0f, "", 0, c.iList);
        addSavings("bank", 500, 0.0f, BANK, march, "", c.sList);
        MainWin w;
        MainBudget* m = P::mb(w);
        openDocument(m, c);
        const QString bound = QString("Its entries fall in more than %1 months, each shown on a tab of its own; "
                                      "a budget holds at most %1 months.")
                                  .arg(MainBudget::largestMonthCount);
        const auto before = describeAll(P::sList(m)) + namesOf(P::iList(m));
        const auto refusedHere = [&](int count) {
            return answers.asked.size() == count && answers.asked.back().informativeText == bound
                   && describeAll(P::sList(m)) + namesOf(P::iList(m)) == before;
        };

        // The edit of an entry's date into today's month, from a month of two.
        P::tabs(m).setCurrentIndex(tabOf(m, "1/1800"));
        QTableWidget* incomes = P::page(m)->incomeTable_2;
        QCOMPARE(incomes->rowCount(), 2);
        QVERIFY(openEditor(m, incomes, "income", incomes->item(0, 6)->text().toInt()));
        EditedIncomeDialog* edit = P::eiDialog(m);
        edit->dateEdit->setDate(QDate(2012, 3, 10));
        click(edit->okButton);
        QVERIFY(refusedHere(1));
        QVERIFY(edit->isVisible());
        click(edit->cancelButton);

        // A copy pasted: it is dated the day of the copy, today.
        clickRow(incomes, 0);
        P::toolBarClipboard(m)[1]->trigger();
        P::toolBarClipboard(m)[2]->trigger();
        QVERIFY(refusedHere(2));

        // The money moves, dated the Budget calendar's day.
        P::bd(m)->calendar->setSelectedDate(QDate(2012, 3, 10));
        click(P::page(m)->saveMoneyButton);
        type(P::smDialog(m)->amountLineEdit, "5");
        click(P::smDialog(m)->okButton);
        QVERIFY(refusedHere(3));
        QVERIFY(P::smDialog(m)->isVisible());
        click(P::smDialog(m)->cancelButton);
        clickRow(P::sd(m)->savingsTable, 0);
        click(P::sd(m)->pushButton);
        type(P::gmDialog(m)->amountLineEdit, "5");
        click(P::gmDialog(m)->okButton);
        QVERIFY(refusedHere(4));
        QCOMPARE(P::eList(m).size(), std::size_t(0));
    }
};

QTEST_MAIN(TestTabsTotals)
#include "test_tabs_totals.moc"
