// Save Money and Get Money: the amounts moved and the entries they file.
#include "test_pages_probe.h"

#include <QPointer>

#include "user_prompter.h"

// Save Money and Get Money: money moved between the budget and a savings
// account, recorded as an expense or an income of the Budget calendar's day.

namespace {

void selectDay(MainBudget* m, QDate day)
{
    P::bd(m)->calendar->setSelectedDate(day);
}

// Save Money from the shown month page into the account at index.
void saveMoney(MainBudget* m, int index, const QString& amount)
{
    click(P::page(m)->saveMoneyButton);
    SaveMoneyDialog* d = P::smDialog(m);
    d->selectSavingsComboBox->setCurrentIndex(index);
    type(d->amountLineEdit, amount);
    click(d->okButton);
}

// Get Money from the account in row.
void getMoney(MainBudget* m, int row, const QString& amount)
{
    clickRow(P::sd(m)->savingsTable, row);
    click(P::sd(m)->pushButton);
    type(P::gmDialog(m)->amountLineEdit, amount);
    click(P::gmDialog(m)->okButton);
}

QStringList comboItems(const QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

QString dateOf(const Date& d)
{
    return QString("%1-%2-%3").arg(d.getYear()).arg(d.getMonth()).arg(d.getDay());
}

} // namespace

class TestPagesMoney : public QObject
{
    Q_OBJECT

private slots:
    void init() { fixToday(); }

    // The whole-number move only for whole amounts above 999999 within 32
    // bits; the account takes the form of its new balance, past 32 bits in
    // full.
    void saveMoneyAmounts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("expense");
        QTest::newRow("999999") << "999999" << "long 1000099" << "double 999999";
        QTest::newRow("999999.5") << "999999.5" << "double 1000099.5" << "double 999999.5";
        QTest::newRow("1234567.5") << "1234567.5" << "double 1234667.5" << "double 1234567.5";
        QTest::newRow("1000000") << "1000000" << "long 1000100" << "long 1000000";
        // A negative sum is no move: the account is named with what it holds.
        QTest::newRow("-100") << "-100" << "double 100" << "not moved";
        QTest::newRow("2147483647") << "2147483647" << "double 2147483747" << "long 2147483647";
        QTest::newRow("2147483648") << "2147483648" << "double 2147483748" << "double 2147483648";
        QTest::newRow("3e9") << "3e9" << "double 3000000100" << "double 3000000000";
        // OK refuses what the field does not take: nothing moves.
        QTest::newRow("nan") << "nan" << "double 100" << "refused";
        QTest::newRow("12,50") << "12,50" << "double 100" << "refused";
        QTest::newRow("1e13") << "1e13" << "double 100" << "refused";
    }

    void saveMoneyAmounts()
    {
        QFETCH(QString, text);
        QFETCH(QString, account);
        QFETCH(QString, expense);
        MainWin w;
        MainBudget* m = openBudget(w);
        selectDay(m, QDate(2012, 3, 10));
        addSavings(w, savings("acct", "100"));
        const RefusedOk refusals;
        saveMoney(m, 0, text);
        QCOMPARE(heldAmount(P::sList(m).front()), account);
        if (expense == "refused") {
            QVERIFY(refusals.named(P::smDialog(m), "Amount"));
            QVERIFY(P::eList(m).empty());
            return;
        }
        if (expense == "not moved") {
            QVERIFY(refusals.warnings.size() == 1 && P::smDialog(m)->isVisible());
            QVERIFY(P::eList(m).empty());
            return;
        }
        QCOMPARE(P::eList(m).size(), std::size_t(1));
        QCOMPARE(heldAmount(P::eList(m).front()), expense);
    }

    void getMoneyAmounts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("income");
        QTest::newRow("999999") << "999999" << "double 4999000001" << "double 999999";
        QTest::newRow("999999.5") << "999999.5" << "double 4999000000.5" << "double 999999.5";
        QTest::newRow("1234567.5") << "1234567.5" << "double 4998765432.5" << "double 1234567.5";
        QTest::newRow("1000000") << "1000000" << "double 4999000000" << "long 1000000";
        QTest::newRow("2147483648") << "2147483648" << "double 2852516352" << "double 2147483648";
        QTest::newRow("3e9") << "3e9" << "long 2000000000" << "double 3000000000";
        QTest::newRow("all of it") << "5e9" << "double 0" << "double 5000000000";
        // A negative sum, or more than the account holds, is no move.
        QTest::newRow("-100") << "-100" << "double 5000000000" << "not moved";
        QTest::newRow("-3e9") << "-3e9" << "double 5000000000" << "not moved";
        QTest::newRow("5000000000.01") << "5000000000.01" << "double 5000000000" << "not moved";
        // OK refuses what the field does not take: nothing moves.
        QTest::newRow("nan") << "nan" << "double 5000000000" << "refused";
        QTest::newRow("-1e13") << "-1e13" << "double 5000000000" << "refused";
    }

    void getMoneyAmounts()
    {
        QFETCH(QString, text);
        QFETCH(QString, account);
        QFETCH(QString, income);
        MainWin w;
        MainBudget* m = openBudget(w);
        selectDay(m, QDate(2012, 3, 10));
        addSavings(w, savings("acct", "5000000000"));
        const RefusedOk refusals;
        getMoney(m, 0, text);
        QCOMPARE(heldAmount(P::sList(m).front()), account);
        if (income == "refused") {
            QVERIFY(refusals.named(P::gmDialog(m), "Amount"));
            QVERIFY(P::iList(m).empty());
            return;
        }
        if (income == "not moved") {
            QVERIFY(refusals.warnings.size() == 1 && P::gmDialog(m)->isVisible());
            QVERIFY(P::iList(m).empty());
            return;
        }
        QCOMPARE(P::iList(m).size(), std::size_t(1));
        QCOMPARE(heldAmount(P::iList(m).front()), income);
    }

    // The chosen account by position, the expense it records, and every
    // page that shows them.
    void saveMoneyRecordsAnExpense()
    {
        MainWin w;
        MainBudget* m = openBudget(w);
        selectDay(m, QDate(2012, 3, 10));
        SavingsInput stock = savings("S1", "10");
        stock.nature = 0;
        addSavings(w, stock);
        addSavings(w, savings("B2", "20"));
        addSavings(w, savings("B2", "30"));   // the same name, told apart by place
        SavingsInput longName = savings("", "0");
        longName.name = QString(150, 'L');
        addSavings(w, longName);

        click(P::page(m)->saveMoneyButton);
        QPointer<SaveMoneyDialog> d = P::smDialog(m);
        QCOMPARE(d->parent(), m);
        QVERIFY(d->isVisible() && d->isModal());
        QCOMPARE(comboItems(d->selectSavingsComboBox),
                 QStringList({"S1", "B2", "B2", QString(99, 'L')}));
        QCOMPARE(d->selectSavingsComboBox->currentIndex(), 0);
        d->selectSavingsComboBox->setCurrentIndex(2);
        type(d->amountLineEdit, "250");
        click(d->okButton);
        QVERIFY(!d->isVisible());

        QCOMPARE(heldAmount(P::sList(m)[2]), QString("double 280"));
        QCOMPARE(heldAmount(P::sList(m)[1]), QString("double 20"));
        const Expense& e = P::eList(m).back();
        QCOMPARE(e.getName(), std::string("B2"));
        QCOMPARE(e.getPriorityLevel(), LOW);
        QCOMPARE(e.getPenalty(), 0.0);
        QCOMPARE(e.getAdditionalInfo(), std::string("Rudimentary Saving"));
        QCOMPARE(dateOf(e.getDueDate()), QString("2012-3-10"));
        QCOMPARE(e.getTabIndex(), P::tabs(m).currentIndex());
        QCOMPARE(P::page(m)->expensesTable_2->rowCount(), 1);
        QCOMPARE(P::expenseTotal(m), QString("250"));
        QCOMPARE(P::balance(m), QString("-250"));
        QCOMPARE(P::sd(m)->savingsTable->item(2, 3)->text(), QString("280"));
        QCOMPARE(P::savingsBalance(m), QString("310"));

        saveMoney(m, 0, "5");
        QCOMPARE(P::eList(m).back().getAdditionalInfo(), std::string("Stock/Share Buy"));
        saveMoney(m, 3, "1");
        QCOMPARE(P::eList(m).back().getName(), std::string(150, 'L'));
        QCOMPARE(heldAmount(P::sList(m)[3]), QString("double 1"));
        QCOMPARE(P::expenseTotal(m), QString("256"));

        // A day of a month without a tab: the tab is made and the expense
        // filed under it; the other entries stay on their own month.
        selectDay(m, QDate(2012, 1, 20));
        saveMoney(m, 1, "7");
        QCOMPARE(tabTitles(m), QStringList({"3/2012", "1/2012"}));
        QCOMPARE(P::tabs(m).currentIndex(), tabOf(m, "1/2012"));
        QCOMPARE(P::eList(m).back().getTabIndex(), tabOf(m, "1/2012"));
        QCOMPARE(P::eList(m).front().getTabIndex(), tabOf(m, "3/2012"));
        QCOMPARE(P::page(m)->expensesTable_2->rowCount(), 1);
        QCOMPARE(P::expenseTotal(m), QString("7"));

        // A month whose tab exists but is not shown: the page shown stays.
        selectDay(m, QDate(2012, 3, 1));
        saveMoney(m, 1, "8");
        QCOMPARE(P::eList(m).back().getTabIndex(), tabOf(m, "3/2012"));
        QCOMPARE(P::tabs(m).currentIndex(), tabOf(m, "1/2012"));
        QCOMPARE(P::expenseTotal(m), QString("7"));
        QCOMPARE(P::savingsBalance(m), QString("331"));
    }

    // No account: Save Money says so and opens nothing. Cancel changes
    // nothing.
    void saveMoneyWithoutAChange()
    {
        QList<PromptRequest> warned;
        UserPrompter::setMessageHandler([&warned](const PromptRequest& r) {
            warned << r;
            return QMessageBox::Ok;
        });
        MainWin w;
        MainBudget* m = openBudget(w);
        click(P::page(m)->saveMoneyButton);
        UserPrompter::useRealDialogs();
        QVERIFY(!P::smDialog(m));
        QCOMPARE(warned.size(), 1);
        QCOMPARE(warned[0].title, QString("Save Money"));
        QCOMPARE(warned[0].text, QString("There is no savings account to put money into."));
        QCOMPARE(warned[0].informativeText, QString("Add an account on the Savings page first."));
        QCOMPARE(warned[0].icon, QMessageBox::Warning);
        QCOMPARE(warned[0].parent, m);
        QVERIFY(P::eList(m).empty());

        addSavings(w, savings("acct", "9"));
        click(P::page(m)->saveMoneyButton);
        type(P::smDialog(m)->amountLineEdit, "40");
        click(P::smDialog(m)->cancelButton);
        QVERIFY(!P::smDialog(m)->isVisible());
        QVERIFY(P::eList(m).empty());
        QCOMPARE(heldAmount(P::sList(m).front()), QString("double 9"));
        QCOMPARE(P::expenseTotal(m), QString("0"));
    }

    void getMoneyRecordsAnIncome()
    {
        AppClock::setNow(QDateTime(QDate(2012, 6, 20), QTime(8, 0)));
        MainWin w;
        MainBudget* m = openBudget(w);
        DebtInput debt;
        debt.date = QDate(2012, 4, 3);
        addDebt(w, debt);   // 4/2012 is shown
        QCOMPARE(tabTitles(m), QStringList({"6/2012", "4/2012"}));
        addSavings(w, savings("Bank A", "500"));

        selectDay(m, QDate(2012, 4, 9));
        getMoney(m, 0, "200");
        QVERIFY(!P::gmDialog(m)->isVisible());
        QCOMPARE(P::gmDialog(m)->parent(), m);
        QCOMPARE(heldAmount(P::sList(m).front()), QString("double 300"));
        QCOMPARE(P::sd(m)->savingsTable->item(0, 3)->text(), QString("300"));
        QCOMPARE(P::savingsBalance(m), QString("300"));
        const Income& i = P::iList(m).back();
        QCOMPARE(i.getName(), std::string("Bank A"));
        QCOMPARE(i.getNature(), DIP);
        QCOMPARE(i.getTax(), 0.0f);
        QCOMPARE(i.getAdditionalInfo(), std::string());
        QCOMPARE(dateOf(i.getReceivedDate()), QString("2012-4-9"));
        QCOMPARE(i.getTabIndex(), tabOf(m, "4/2012"));
        QCOMPARE(P::page(m)->incomeTable_2->rowCount(), 1);
        QCOMPARE(P::incomeTotal(m), QString("200"));
        QCOMPARE(P::balance(m), QString("100"));

        // After a move the table has no current row: a second move needs a
        // new click on an account.
        QVERIFY(!P::sd(m)->pushButton->isEnabled());

        // A day of a month without a tab: it is made in its sorted place and
        // the last tab is left current; every entry stays on its own month.
        selectDay(m, QDate(2012, 5, 2));
        getMoney(m, 0, "50");
        QCOMPARE(tabTitles(m), QStringList({"6/2012", "5/2012", "4/2012"}));
        QCOMPARE(P::tabs(m).currentIndex(), 2);
        QCOMPARE(P::iList(m).back().getTabIndex(), tabOf(m, "5/2012"));
        QCOMPARE(P::dList(m).front().getTabIndex(), tabOf(m, "4/2012"));
        QCOMPARE(P::page(m)->debtTable_2->rowCount(), 1);
        QCOMPARE(P::incomeTotal(m), QString("200"));
        QCOMPARE(P::debtTotal(m), QString("100"));
        QCOMPARE(P::savingsBalance(m), QString("250"));
    }

    // Without an account picked Get Money is off and says what to pick; OK
    // with the account gone from under its row only closes the dialog.
    void getMoneyWithoutASelection()
    {
        MainWin w;
        MainBudget* m = openBudget(w);
        addSavings(w, savings("acct", "500"));
        addIncome(w, IncomeInput());
        QTableWidget* table = P::sd(m)->savingsTable;
        QPushButton* getMoney = P::sd(m)->pushButton;
        const QString pickFirst("Pick the account to take the money from in the savings table first.");

        QVERIFY(!getMoney->isEnabled());   // no row selected
        QCOMPARE(getMoney->toolTip(), pickFirst);
        click(getMoney);
        QVERIFY(!P::gmDialog(m));

        clickRow(table, 0);
        QVERIFY(getMoney->isEnabled());
        QVERIFY(getMoney->toolTip().isEmpty());
        clickRow(P::page(m)->incomeTable_2, 0);   // another table picked last
        QVERIFY(!getMoney->isEnabled());
        QCOMPARE(getMoney->toolTip(), pickFirst);

        clickRow(table, 0);      // a row with no account behind it
        {
            QMutexLocker locker(&P::listLock(m));
            P::sList(m).clear();
        }
        click(getMoney);
        type(P::gmDialog(m)->amountLineEdit, "100");
        click(P::gmDialog(m)->okButton);
        QVERIFY(!P::gmDialog(m)->isVisible());

        QCOMPARE(P::iList(m).size(), std::size_t(1));
        QCOMPARE(P::incomeTotal(m), QString("100"));
        QCOMPARE(P::tabs(m).count(), 1);
    }

    // The moves change the lists outside the stack, and every command still
    // acts on its own entry: the account keeps its identity through both
    // moves, and the move's income is never taken for the one added.
    void movesAndTheUndoStack()
    {
        MainWin w;
        MainBudget* m = openBudget(w);
        selectDay(m, QDate(2012, 3, 10));
        addIncome(w, IncomeInput());
        addSavings(w, savings("acct", "500"));
        getMoney(m, 0, "20");
        saveMoney(m, 0, "5");
        QCOMPARE(heldAmount(P::sList(m).front()), QString("double 485"));

        // Each move is a step of its own, taken back before the adds.
        P::stack(m).undo();   // Save Money
        QCOMPARE(heldAmount(P::sList(m).front()), QString("double 480"));
        QVERIFY(P::eList(m).empty());
        P::stack(m).undo();   // Get Money
        QCOMPARE(heldAmount(P::sList(m).front()), QString("double 500"));
        QCOMPARE(namesOf(P::iList(m)), QStringList({"pay:1"}));
        P::stack(m).undo();   // the savings add
        QVERIFY(P::sList(m).empty());
        QCOMPARE(P::savingsBalance(m), QString("0"));
        P::stack(m).undo();   // the income add
        QVERIFY(P::iList(m).empty());
        while (P::stack(m).canRedo())
            P::stack(m).redo();
        QCOMPARE(namesOf(P::iList(m)), QStringList({"pay:1", "acct:2"}));
        QCOMPARE(heldAmount(P::sList(m).front()), QString("double 485"));
        QCOMPARE(P::savingsBalance(m), QString("485"));
        QCOMPARE(P::eList(m).size(), std::size_t(1));
    }
};

QTEST_MAIN(TestPagesMoney)
#include "test_pages_money.moc"
