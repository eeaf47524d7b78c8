// The savings page: adding and editing savings, the table and the description.
#include "test_pages_probe.h"

#include <QPointer>

// The savings page: adding, the table and the balance, editing, and undo
// and redo of additions and deletions.

namespace {

QStringList balanceEntries(MainBudget* m)
{
    return rows(P::sd(m)->savingsTable);
}

void pushDeleteSavings(MainBudget* m, int row)
{
    const Savings e = P::sList(m)[std::size_t(row)];
    const long lAmount = e.getAmountType() == "long" ? static_cast<long>(e.getLAmount()) : 0;
    P::stack(m).push(new DeleteSavingsCommand(m, e.getName(), e.getAmount(), lAmount, e.getAPR(),
                                              e.getNature(), e.getDate(), e.getDescription(),
                                              e.getIDCode()));
}

// What the interest worker does to an entry: an updated copy, new amount
// and date, put in its place under the lock.
void creditInterest(MainBudget* m, int row, double newAmount, Date newDate)
{
    QMutexLocker locker(&P::listLock(m));
    Savings credited = P::sList(m)[std::size_t(row)];
    credited.setAmount(newAmount);
    credited.setDate(newDate);
    P::sList(m)[std::size_t(row)] = credited;
}

bool openSavingsEditor(MainBudget* m, int row)
{
    clickRow(P::sd(m)->savingsTable, row);
    P::editSavings(m);
    return P::esvDialog(m) && P::esvDialog(m)->isVisible();
}

} // namespace

class TestPagesSavings : public QObject
{
    Q_OBJECT

private slots:
    void init() { fixToday(); }

    // Whole values above 999999 that fit 32 bits are held whole; every other
    // amount keeps its full value in floating point, shown to the cent.
    void addAmountForms_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("held");
        QTest::addColumn<QString>("cell");
        QTest::newRow("999999") << "999999" << "double 999999" << "999999";
        QTest::newRow("999999.5") << "999999.5" << "double 999999.5" << "999999.50";
        QTest::newRow("1000000") << "1000000" << "long 1000000" << "1000000";
        QTest::newRow("1234567.89") << "1234567.89" << "double 1234567.8899999999" << "1234567.89";
        QTest::newRow("-100") << "-100" << "double -100" << "-100";
        QTest::newRow("-2000000") << "-2000000" << "double -2000000" << "-2000000";
        QTest::newRow("2147483648") << "2147483648" << "double 2147483648" << "2147483648";
        QTest::newRow("3e9") << "3e9" << "double 3000000000" << "3000000000";
        QTest::newRow("empty") << "" << "double 0" << "0";
        QTest::newRow("largest") << "999999999999.99" << "double 999999999999.98999"
                                 << "999999999999.99";
        // OK leaves the dialog open with what the field does not take.
        QTest::newRow("nan") << "nan" << "refused" << "";
        QTest::newRow("12abc") << "12abc" << "refused" << "";
        QTest::newRow("12,50") << "12,50" << "refused" << "";
        QTest::newRow("1e13") << "1e13" << "refused" << "";
    }

    void addAmountForms()
    {
        QFETCH(QString, text);
        QFETCH(QString, held);
        QFETCH(QString, cell);
        MainWin w;
        MainBudget* m = openBudget(w);
        const RefusedOk refusals;
        addSavings(w, savings("acct", text.toLatin1().constData()));
        if (held == "refused") {
            QVERIFY(refusals.named(P::svDialog(m), "Amount"));
            QCOMPARE(P::svDialog(m)->amountLineEdit->text(), text);
            QVERIFY(P::sList(m).empty());
            return;
        }
        QCOMPARE(P::sList(m).size(), std::size_t(1));
        QCOMPARE(heldAmount(P::sList(m).front()), held);
        QCOMPARE(P::sd(m)->savingsTable->item(0, 3)->text(), cell);
        QCOMPARE(P::savingsBalance(m), cell);
    }

    // Edits take the same forms as adding.
    void editAmountForms_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("held");
        QTest::newRow("999999") << "999999" << "double 999999";
        QTest::newRow("999999.5") << "999999.5" << "double 999999.5";
        QTest::newRow("1000000") << "1000000" << "long 1000000";
        QTest::newRow("1000000.01") << "1000000.01" << "double 1000000.01";
        QTest::newRow("-100") << "-100" << "double -100";
        QTest::newRow("2147483648") << "2147483648" << "double 2147483648";
        QTest::newRow("3e9") << "3e9" << "double 3000000000";
        // OK refuses what the field does not take; the entry stays.
        QTest::newRow("letters are refused") << "nan" << "long 2000000";
        QTest::newRow("beyond the largest") << "1000000000000" << "long 2000000";
    }

    void editAmountForms()
    {
        QFETCH(QString, text);
        QFETCH(QString, held);
        MainWin w;
        MainBudget* m = openBudget(w);
        addSavings(w, savings("acct", "2000000"));
        QVERIFY(openSavingsEditor(m, 0));
        const RefusedOk refusals;
        type(P::esvDialog(m)->amountLineEdit, text);
        click(P::esvDialog(m)->okButton);
        QCOMPARE(P::esvDialog(m)->isVisible(), !refusals.warnings.isEmpty());
        QCOMPARE(refusals.warnings.isEmpty(), held != "long 2000000");
        QCOMPARE(heldAmount(P::sList(m).front()), held);
        QCOMPARE(P::sList(m).front().getIDCode(), 1);
    }

    // The fields reach the entry, the table shows it, a click shows its
    // description as plain text.
    void fieldsTableAndDescription()
    {
        MainWin w;
        MainBudget* m = openBudget(w);
        SavingsInput in;
        in.name = QString(120, 'n');
        in.nature = 0;
        in.amount = "1234.57";
        in.APR = "5.5";
        in.date = QDate(2011, 3, 5);
        in.description = "<b>bold</b> <img src=\"/etc/passwd\">";
        addSavings(w, in);
        addSavings(w, savings("second", "2000000"));

        const Savings& e = P::sList(m).front();
        QCOMPARE(e.getName(), std::string(120, 'n'));
        QCOMPARE(e.getNature(), STOCK);
        QCOMPARE(e.getAPR(), 5.5f);
        QCOMPARE(describe(e).section(" | ", 6, 6), QString("2011-3-5 0:0:0"));
        QCOMPARE(latin1(e.getDescription()), in.description);
        QCOMPARE(P::idForSavings(m), 2);
        QCOMPARE(P::stack(m).count(), 2);
        QCOMPARE(balanceEntries(m),
                 QStringList({QString(99, 'n') + "|STOCK|5.5|1234.57", "second|BANK|0|2000000"}));

        clickRow(P::sd(m)->savingsTable, 0);
        QCOMPARE(P::sd(m)->textBrowser->toPlainText(), in.description);
        QVERIFY(!P::sd(m)->textBrowser->toHtml().contains("<img"));

        // The savings page shows no month: the budget's totals stay.
        QCOMPARE(P::balance(m), QString("0"));
        QCOMPARE(P::tabs(m).count(), 1);
    }

    // The balance adds both fields of every entry, exactly to the cent,
    // whatever form each is held in.
    void balanceWithMixedForms_data()
    {
        QTest::addColumn<QStringList>("amounts");
        QTest::addColumn<QString>("balance");
        QTest::addColumn<QString>("afterUndo");
        QTest::newRow("none") << QStringList() << "0" << "0";
        QTest::newRow("100.5 and 2000000") << QStringList({"100.5", "2000000"}) << "2000100.50"
                                           << "100.50";
        QTest::newRow("0.6, 0.6, 2000000") << QStringList({"0.6", "0.6", "2000000"}) << "2000001.20"
                                           << "1.20";
        QTest::newRow("2000000 and -0.5") << QStringList({"2000000", "-0.5"}) << "1999999.50"
                                          << "2000000";
    }

    void balanceWithMixedForms()
    {
        QFETCH(QStringList, amounts);
        QFETCH(QString, balance);
        QFETCH(QString, afterUndo);
        MainWin w;
        MainBudget* m = openBudget(w);
        for (const QString& amount : amounts)
            addSavings(w, savings("a", amount.toLatin1().constData()));
        QCOMPARE(P::savingsBalance(m), balance);
        if (!amounts.isEmpty())
            P::stack(m).undo();
        QCOMPARE(P::savingsBalance(m), afterUndo);
        QCOMPARE(P::sd(m)->savingsTable->rowCount(), std::max(0, int(amounts.size()) - 1));
    }

    // The dialog shows every value whole and exactly; OK without a change
    // leaves every stored value as it was.
    void editPrefillAndUnchangedOk()
    {
        MainWin w;
        MainBudget* m = openBudget(w);
        SavingsInput first;
        first.name = QString(120, 'x');
        first.amount = "123456.78";
        first.APR = "0.1";
        first.date = QDate(2011, 12, 31);
        first.description = QString::fromLatin1("<b>w</b> &amp; a\xa0" "b\nline");
        addSavings(w, first);
        addSavings(w, savings("whole", "2000000"));
        // Held with more digits than a cent (as interest leaves it): the
        // field shows it to the cent, and an unchanged OK keeps it whole.
        addSavings(w, savings("tiny", "0.01"));
        P::sList(m)[2].setAmount(0.000123456789);

        QVERIFY(openSavingsEditor(m, 0));
        QPointer<EditedSavingsDialog> d = P::esvDialog(m);
        QCOMPARE(d->parent(), m);
        QVERIFY(d->isModal());
        QCOMPARE(d->windowTitle(), QString("Savings Info"));
        QCOMPARE(d->nameLineEdit->text(), first.name);
        QCOMPARE(d->amountLineEdit->text(), QString("123456.78"));
        QCOMPARE(d->APRLineEdit->text(), QString("0.1"));
        QCOMPARE(d->natureComboBox->currentText(), QString("BANK"));
        QCOMPARE(d->dueDateEdit->date(), QDate(2011, 12, 31));
        QCOMPARE(d->descriptionTextEdit->toPlainText().replace(QChar(0xa0), ' '),
                 QString(first.description).replace(QChar(0xa0), ' '));
        click(d->cancelButton);
        QVERIFY(!d->isVisible());

        const QStringList before = describeAll(P::sList(m));
        for (int row = 0; row < 3; ++row) {
            QVERIFY(openSavingsEditor(m, row));
            click(P::esvDialog(m)->okButton);
        }
        QCOMPARE(describeAll(P::sList(m)), before);
        QVERIFY(d.isNull());   // each opening replaced the dialog before

        // A changed field changes that field alone.
        QVERIFY(openSavingsEditor(m, 1));
        P::esvDialog(m)->natureComboBox->setCurrentIndex(0);
        type(P::esvDialog(m)->APRLineEdit, "2.25");
        click(P::esvDialog(m)->okButton);
        QCOMPARE(P::sList(m)[1].getNature(), STOCK);
        QCOMPARE(P::sList(m)[1].getAPR(), 2.25f);
        QCOMPARE(heldAmount(P::sList(m)[1]), QString("long 2000000"));
        QCOMPARE(P::sd(m)->savingsTable->item(1, 1)->text(), QString("STOCK"));
        QCOMPARE(P::stack(m).count(), 4);   // an edit that changed something is a step
    }

    // Interest credited while the dialog is open is not overwritten by the
    // fields the user left alone; an entry gone by OK changes nothing.
    void editConfirmedAfterTheListChanged()
    {
        MainWin w;
        MainBudget* m = openBudget(w);
        addSavings(w, savings("first", "1000"));
        addSavings(w, savings("second", "50"));

        QVERIFY(openSavingsEditor(m, 0));
        creditInterest(m, 0, 1005.0, Date(2012, 4, 15, 0, 0, 0));
        type(P::esvDialog(m)->nameLineEdit, "renamed");
        click(P::esvDialog(m)->okButton);
        const Savings& e = P::sList(m).front();
        QCOMPARE(e.getName(), std::string("renamed"));
        QCOMPARE(heldAmount(e), QString("double 1005"));
        QCOMPARE(describe(e).section(" | ", 6, 6), QString("2012-4-15 0:0:0"));
        QCOMPARE(P::savingsBalance(m), QString("1055"));

        // A typed amount wins over the credit.
        QVERIFY(openSavingsEditor(m, 0));
        creditInterest(m, 0, 1010.0, Date(2012, 5, 15, 0, 0, 0));
        type(P::esvDialog(m)->amountLineEdit, "7");
        click(P::esvDialog(m)->okButton);
        QCOMPARE(heldAmount(P::sList(m).front()), QString("double 7"));

        // The entry leaves the list while the dialog is open.
        QVERIFY(openSavingsEditor(m, 1));
        {
            QMutexLocker locker(&P::listLock(m));
            deleteSavings(P::sList(m), 2);
        }
        type(P::esvDialog(m)->nameLineEdit, "ghost");
        click(P::esvDialog(m)->okButton);
        QVERIFY(!P::esvDialog(m)->isVisible());
        QCOMPARE(namesOf(P::sList(m)), QStringList({"renamed:1"}));
        QCOMPARE(P::sd(m)->savingsTable->rowCount(), 1);
        QCOMPARE(P::savingsBalance(m), QString("7"));
    }

    // Edit needs a current row of this table, the focus on it, and an
    // entry behind the row.
    void editGuards()
    {
        MainWin w;
        MainBudget* m = openBudget(w);
        addSavings(w, savings("a", "1"));
        QTableWidget* table = P::sd(m)->savingsTable;

        P::focus(m, "savings");
        P::editSavings(m);   // no current row after the refill
        QVERIFY(!P::esvDialog(m));

        clickRow(table, 0);
        P::focus(m, "income");
        click(P::sd(m)->editButton);
        QVERIFY(!P::esvDialog(m));

        // A row the list no longer has behind it is no selection.
        clickRow(table, 0);
        {
            QMutexLocker locker(&P::listLock(m));
            P::sList(m).clear();
        }
        clickRow(table, 0);
        QCOMPARE(P::sd(m)->textBrowser->toPlainText(), QString());
        click(P::sd(m)->editButton);
        QVERIFY(!P::esvDialog(m));

        // A double click edits.
        addSavings(w, savings("b", "2"));
        emit table->itemClicked(table->item(0, 0));
        table->setCurrentCell(0, 0);
        emit table->itemDoubleClicked(table->item(0, 0));
        QVERIFY(P::esvDialog(m) && P::esvDialog(m)->isVisible());
        QTest::keyClick(P::esvDialog(m), Qt::Key_Escape);
        QVERIFY(!P::esvDialog(m)->isVisible());
    }

    // Add and delete commands on the stack, the whole-number form kept by
    // every redo, and the stack's hold on the list.
    void undoAndRedo()
    {
        MainWin w;
        MainBudget* m = openBudget(w);
        addSavings(w, savings("A", "100"));
        addSavings(w, savings("B", "1000000"));
        addSavings(w, savings("C", "999999.5"));
        QCOMPARE(P::savingsBalance(m), QString("2000099.50"));

        P::stack(m).undo();
        QCOMPARE(namesOf(P::sList(m)), QStringList({"A:1", "B:2"}));
        QCOMPARE(P::idForSavings(m), 2);
        QCOMPARE(P::savingsBalance(m), QString("1000100"));
        P::stack(m).undo();
        QCOMPARE(P::savingsBalance(m), QString("100"));
        P::stack(m).redo();
        P::stack(m).redo();
        QCOMPARE(heldAmount(P::sList(m)[1]), QString("long 1000000"));
        QCOMPARE(heldAmount(P::sList(m)[2]), QString("double 999999.5"));
        QCOMPARE(P::idForSavings(m), 3);

        pushDeleteSavings(m, 0);
        QCOMPARE(namesOf(P::sList(m)), QStringList({"B:1", "C:2"}));
        QCOMPARE(P::sd(m)->savingsTable->rowCount(), 2);
        P::stack(m).undo();
        QCOMPARE(namesOf(P::sList(m)), QStringList({"A:1", "B:2", "C:3"}));
        QCOMPARE(P::idForSavings(m), 3);   // the undo of a delete leaves it
        pushDeleteSavings(m, 1);
        P::stack(m).undo();
        QCOMPARE(heldAmount(P::sList(m)[1]), QString("long 1000000"));
        P::stack(m).redo();
        QCOMPARE(namesOf(P::sList(m)), QStringList({"A:1", "C:2"}));
        QCOMPARE(P::savingsBalance(m), QString("1000099.50"));   // no whole entry left
        QCOMPARE(P::balance(m), QString("0"));   // the budget balance never moves

        // Interest and an edit keep every entry in place: the commands hold.
        creditInterest(m, 0, 150.0, Date(2012, 4, 1, 0, 0, 0));
        QVERIFY(openSavingsEditor(m, 1));
        type(P::esvDialog(m)->nameLineEdit, "C2");
        click(P::esvDialog(m)->okButton);
        P::stack(m).undo();   // the edit
        QCOMPARE(namesOf(P::sList(m)), QStringList({"A:1", "C:2"}));
        P::stack(m).undo();   // the deletion of B comes back
        QCOMPARE(namesOf(P::sList(m)), QStringList({"A:1", "B:2", "C:3"}));

        // An entry taken out behind the stack's back: the commands that
        // knew it leave the stack when they come next, the others still
        // act on their own entries.
        {
            QMutexLocker locker(&P::listLock(m));
            deleteSavings(P::sList(m), 1);   // A
        }
        P::stack(m).undo();   // C's add takes C
        QCOMPARE(namesOf(P::sList(m)), QStringList({"B:1"}));
        P::stack(m).undo();   // B's add; A's add then leaves the stack
        QVERIFY(P::sList(m).empty());
        QVERIFY(!P::stack(m).canUndo());
        P::stack(m).redo();
        P::stack(m).redo();   // C comes back as its undo took it
        QCOMPARE(namesOf(P::sList(m)), QStringList({"B:1", "C:2"}));
    }
};

QTEST_MAIN(TestPagesSavings)
#include "test_pages_savings.moc"
