// Editing income, debts and expenses through their dialogs.
#include "test_entries_probe.h"
#include "app_language.h"
#include "budget_document.h"
#include "text_box.h"

#include <QPointer>

// Editing income, debt and expense entries through their edit dialogs.

namespace {

// Seventeen significant digits tell any two different doubles apart, so two describe strings match
// only when the stored doubles are the same value.
QString num(double v) { return QString::number(v, 'g', 17); }
// A float needs nine significant digits for the same exactness; it is widened first so the double
// overload of QString::number formats it.
QString num(float v) { return QString::number(static_cast<double>(v), 'g', 9); }
QString date(const Date& d)
{
    // Seconds are included, so any change to the stored time of day shows up in the description.
    return QString("%1-%2-%3 %4:%5:%6")
        .arg(d.getYear()).arg(d.getMonth()).arg(d.getDay())
        .arg(d.getHour()).arg(d.getMinute()).arg(d.getSecond());
}
// Each byte maps to one character, explicitly sized, so bytes such as the 0xA0 in the markup test
// compare byte for byte rather than through a UTF-8 decode.
QString text(const std::string& s) { return QString::fromLatin1(s.data(), qsizetype(s.size())); }

// Every stored value of an entry, exactly.
QString describe(const Income& e)
{
    // Both amount forms and both net forms are listed, so a switch between the long and the double
    // form changes the string even when the value stays the same.
    return QStringList({text(e.getName()), text(e.getAmountType()), num(e.getAmount()),
                        num(e.getLAmount()), num(e.getNetAmount()), num(e.getNetLAmount()),
                        QString::number(e.getHasAPR()), num(e.getAPR()), date(e.getReceivedDate()),
                        QString::number(e.getNature()), QString::number(e.getIsTaxable()),
                        num(e.getTax()), text(e.getAdditionalInfo()),
                        QString::number(e.getIDCode()), QString::number(e.getTabIndex())})
        .join(" | ");
}

QString describe(const Debt& e)
{
    return QStringList({text(e.getName()), text(e.getAmountType()), num(e.getAmount()),
                        num(e.getLAmount()), num(e.getNetAmount()), num(e.getNetLAmount()),
                        QString::number(e.getHasAPR()), num(e.getAPR()),
                        QString::number(e.getPriorityLevel()), date(e.getDueDate()),
                        text(e.getAdditionalInfo()), QString::number(e.getNumberOfMonths()),
                        num(e.getPenalty()), QString::number(e.getIDCode()),
                        QString::number(e.getTabIndex())})
        .join(" | ");
}

QString describe(const Expense& e)
{
    return QStringList({text(e.getName()), text(e.getAmountType()), num(e.getAmount()),
                        num(e.getLAmount()), num(e.getNetAmount()), num(e.getNetLAmount()),
                        QString::number(e.getPriorityLevel()), num(e.getPenalty()),
                        date(e.getDueDate()), text(e.getAdditionalInfo()),
                        QString::number(e.getIDCode()), QString::number(e.getTabIndex())})
        .join(" | ");
}

} // namespace

class TestEntriesEdit : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls init before every test function, so each one starts from the same fixToday
    // state.
    void init() { fixToday(); }

    // Edits take the whole-number form for whole values above 999999 that
    // fit 32 bits; any other value keeps its full value in floating point.
    void amountFormOnEdit_data()
    {
        // kind picks the branch in amountFormOnEdit: 0 is income, 1 is debt, 2 is expense.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        // type is the stored amount form, "long" or "double", or "refused" when OK must be turned
        // down.
        QTest::addColumn<QString>("type");
        // value is the amount expected in whichever field the stored form uses.
        QTest::addColumn<double>("value");

        QTest::newRow("999999") << 0 << "999999" << "double" << 999999.0;
        QTest::newRow("999999.5") << 0 << "999999.5" << "double" << 999999.5;
        QTest::newRow("1234567.89 debt") << 1 << "1234567.89" << "double" << 1234567.89;
        QTest::newRow("1000000.75") << 2 << "1000000.75" << "double" << 1000000.75;
        // 1000000 is whole and above 999999, so it takes the long form.
        QTest::newRow("1000000") << 0 << "1000000" << "long" << 1000000.0;
        // "1e6" parses to 1000000, so the form follows the value, not how it was spelled.
        QTest::newRow("1e6") << 1 << "1e6" << "long" << 1000000.0;
        // Whole but below 999999, so it stays in floating point.
        QTest::newRow("-2000000") << 2 << "-2000000" << "double" << -2000000.0;
        // 2147483648 is one past the largest 32-bit int, 2147483647, so it stays double.
        QTest::newRow("2147483648") << 0 << "2147483648" << "double" << 2147483648.0;
        // An empty field is taken as 0 rather than refused.
        QTest::newRow("empty") << 1 << "" << "double" << 0.0;
        QTest::newRow("blank 42") << 0 << " 42" << "double" << 42.0;
        // The largest amount accepted; the 1e13 row below is refused.
        QTest::newRow("largest") << 2 << "999999999999.99" << "double" << 999999999999.99;
        // What the amount field does not take leaves the dialog open and
        // the entry as it was.
        QTest::newRow("abc") << 0 << "abc" << "refused" << 100.0;
        // For refused rows, value is the amount the entry held before and must keep: 100 for a
        // default income, 1200 for a debt, 50 for an expense.
        QTest::newRow("12abc") << 2 << "12abc" << "refused" << 50.0;
        // 1e999 overflows a double.
        QTest::newRow("1e999") << 1 << "1e999" << "refused" << 1200.0;
        QTest::newRow("1e13") << 0 << "1e13" << "refused" << 100.0;
    }

    // Each branch adds one entry of its kind, opens its editor on ID code 1, types the amount and
    // clicks OK. got reads the field that matches the stored form, and other reads the unused one.
    void amountFormOnEdit()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(QString, type);
        QFETCH(double, value);

        MainWin w;
        MainBudget* m = P::mb(w);
        // Created before OK is clicked, so any warning the dialog raises on OK is recorded.
        const RefusedOk refusals;
        QDialog* dialog = nullptr;
        std::string gotType;
        double got = 0.0;
        double other = -1.0;
        if (kind == 0) {
            addIncome(w, IncomeInput());
            QVERIFY(openEditor(m, P::page(m)->incomeTable_2, "income", 1));
            dialog = P::eiDialog(m);
            P::eiDialog(m)->amountLineEdit->setText(text);
            P::eiDialog(m)->okButton->click();
            const Income& e = P::iList(m).front();
            gotType = e.getAmountType();
            got = gotType == "long" ? e.getLAmount() : e.getAmount();
            other = gotType == "long" ? e.getAmount() : e.getLAmount();
        } else if (kind == 1) {
            addDebt(w, DebtInput());
            QVERIFY(openEditor(m, P::page(m)->debtTable_2, "debt", 1));
            dialog = P::edDialog(m);
            P::edDialog(m)->amountLineEdit->setText(text);
            P::edDialog(m)->okButton->click();
            const Debt& e = P::dList(m).front();
            gotType = e.getAmountType();
            got = gotType == "long" ? e.getLAmount() : e.getAmount();
            other = gotType == "long" ? e.getAmount() : e.getLAmount();
        } else {
            addExpense(w, ExpenseInput());
            QVERIFY(openEditor(m, P::page(m)->expensesTable_2, "expenses", 1));
            dialog = P::eeDialog(m);
            P::eeDialog(m)->amountLineEdit->setText(text);
            P::eeDialog(m)->okButton->click();
            const Expense& e = P::eList(m).front();
            gotType = e.getAmountType();
            got = gotType == "long" ? e.getLAmount() : e.getAmount();
            other = gotType == "long" ? e.getAmount() : e.getLAmount();
        }
        if (type == "refused") {
            // A refused amount must have warned by naming the field; the untouched entry then
            // keeps its double form and old value.
            QVERIFY(refusals.named(dialog, "Amount"));
            type = "double";
        }
        QCOMPARE(QString::fromStdString(gotType), type);
        QCOMPARE(got, value);
        // The unused form must be zero. For "1000000", for example, LAmount holds 1000000 and
        // Amount holds 0.
        QCOMPARE(other, 0.0);
    }

    void monthsOnEdit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("months");
        // An empty months field is taken as 12, not refused; the other refused rows leave the
        // stored 6.
        QTest::newRow("empty") << "" << 12;
        QTest::newRow("0: refused") << "0" << 6;
        QTest::newRow("-3: refused") << "-3" << 6;
        QTest::newRow("24") << "24" << 24;
        QTest::newRow("7x: refused") << "7x" << 6;
    }

    void monthsOnEdit()
    {
        QFETCH(QString, text);
        QFETCH(int, months);
        MainWin w;
        MainBudget* m = P::mb(w);
        const RefusedOk refusals;
        DebtInput in;
        in.months = "6";
        addDebt(w, in);
        QVERIFY(openEditor(m, P::page(m)->debtTable_2, "debt", 1));
        // The editor is prefilled with the stored month count.
        QCOMPARE(P::edDialog(m)->numberOfMonthsLineEdit->text(), QString("6"));
        P::edDialog(m)->numberOfMonthsLineEdit->setText(text);
        P::edDialog(m)->okButton->click();
        // Warnings are expected exactly when the data tag ends in "refused".
        QCOMPARE(refusals.warnings.isEmpty(), !QString(QTest::currentDataTag()).endsWith("refused"));
        QCOMPARE(P::dList(m).front().getNumberOfMonths(), months);
    }

    // The dialog shows every value whole and exactly; OK without a change
    // leaves every stored value as it was.
    void prefillAndUnchangedOk()
    {
        MainWin w;
        MainBudget* m = P::mb(w);
        // The 120-character name checks that the dialog does not shorten long names.
        const QString longName = QString(120, 'n');
        // Tags, an entity, a 0xA0 byte and a newline must come back as typed, not rendered. The
        // literal is split after \xa0 so the escape does not swallow the 'b' as a further hex
        // digit.
        const QString markup = QString::fromLatin1("<b>bold</b> &amp; a\xa0" "b\nsecond line");

        IncomeInput income;
        income.name = longName;
        income.amount = "123456.7";
        income.tax = "12.3";
        income.info = markup;
        addIncome(w, income);                        // 1: plain amount, float tax
        IncomeInput big;
        big.amount = "2147483648";
        addIncome(w, big);                           // 2: floating beyond 32 bits
        addIncome(w, IncomeInput());                 // 3: edited below to a whole number
        QVERIFY(openEditor(m, P::page(m)->incomeTable_2, "income", 3));
        // 1500000 is above 999999, so this edit stores the third income in the long form.
        P::eiDialog(m)->amountLineEdit->setText("1500000");
        P::eiDialog(m)->okButton->click();
        QCOMPARE(P::iList(m)[2].getAmountType(), std::string("long"));

        DebtInput debt;
        debt.amount = "0.1";
        debt.APR = "7.1";
        debt.months = "5";
        addDebt(w, debt);
        ExpenseInput expense;
        expense.amount = "1000000";
        expense.penalty = "0.3";
        expense.priority = 2;
        addExpense(w, expense);

        // What the dialog shows.
        QVERIFY(openEditor(m, P::page(m)->incomeTable_2, "income", 1));
        EditedIncomeDialog* d = P::eiDialog(m);
        QVERIFY(d->isVisible() && d->isModal());
        // The dialog is parented to the MainBudget itself.
        QCOMPARE(d->parent(), m);
        QCOMPARE(d->windowTitle(), QString("Income Info"));
        QCOMPARE(d->nameLineEdit->text(), longName);
        QCOMPARE(d->amountLineEdit->text(), QString("123456.7"));
        // Tax is stored as a float, yet the field must read "12.3", not a longer float expansion.
        QCOMPARE(d->taxLineEdt->text(), QString("12.3"));
        QCOMPARE(typedText(d->additionalInfoTextEdit), markup);
        QCOMPARE(d->dateEdit->date(), QDate(2012, 3, 10));
        d->cancelButton->click();

        // OK without touching anything, for every entry of every kind.
        const QStringList incomesBefore = [&] {
            QStringList s;
            for (const Income& e : P::iList(m)) s << describe(e);
            return s;
        }();
        // The three incomes cover a plain amount, a double beyond 32 bits and a long; index code -
        // 1 relies on the list order following ID codes.
        for (int code = 1; code <= 3; ++code) {
            QVERIFY(openEditor(m, P::page(m)->incomeTable_2, "income", code));
            P::eiDialog(m)->okButton->click();
            QCOMPARE(describe(P::iList(m)[code - 1]), incomesBefore[code - 1]);
        }
        const QString debtBefore = describe(P::dList(m).front());
        QVERIFY(openEditor(m, P::page(m)->debtTable_2, "debt", 1));
        QCOMPARE(P::edDialog(m)->APRLineEdit->text(), QString("7.1"));
        P::edDialog(m)->okButton->click();
        QCOMPARE(describe(P::dList(m).front()), debtBefore);
        const QString expenseBefore = describe(P::eList(m).front());
        QVERIFY(openEditor(m, P::page(m)->expensesTable_2, "expenses", 1));
        // A whole million added directly is shown without decimals.
        QCOMPARE(P::eeDialog(m)->amountLineEdit->text(), QString("1000000"));
        // Priority 2 reads back as "LOW" in the combo box.
        QCOMPARE(P::eeDialog(m)->priorityLevelComboBox->currentText(), QString("LOW"));
        P::eeDialog(m)->okButton->click();
        QCOMPARE(describe(P::eList(m).front()), expenseBefore);

        // The table shows the same value, to the cent.
        QCOMPARE(P::page(m)->incomeTable_2->item(0, 3)->text(), QString("123456.70"));
    }

    // Changed fields reach the entry; the taxable flag and the ID code stay;
    // the kind's total and the balance follow; Cancel changes nothing.
    void changedFieldsAndCancel()
    {
        MainWin w;
        MainBudget* m = P::mb(w);
        IncomeInput in;
        in.amount = "1000";
        in.tax = "20";
        addIncome(w, in);
        addIncome(w, IncomeInput());
        addExpense(w, ExpenseInput());
        // The 1000 income at 20% tax nets 800, plus the default 100 income gives 900; less the
        // default 50 expense, the balance is 850.
        QCOMPARE(P::incomeTotal(m), QString("900"));
        QCOMPARE(P::balance(m), QString("850"));

        QVERIFY(openEditor(m, P::page(m)->incomeTable_2, "income", 1));
        EditedIncomeDialog* d = P::eiDialog(m);
        d->nameLineEdit->setText("bonus");
        // Combo index 3 stands for IOU.
        d->natureComboBox->setCurrentIndex(3);   // IOU
        d->amountLineEdit->setText("2000");
        d->taxLineEdt->setText("10");
        d->dateEdit->setDate(QDate(2012, 3, 2));
        d->additionalInfoTextEdit->setPlainText("new info");
        d->okButton->click();
        const Income& e = P::iList(m).front();
        QCOMPARE(e.getName(), std::string("bonus"));
        QCOMPARE(e.getNature(), IOU);
        // The taxable flag was not touched and must still be true.
        QCOMPARE(e.getIsTaxable(), true);
        QCOMPARE(e.getAmount(), 2000.0);
        QCOMPARE(e.getTax(), 10.0f);
        QCOMPARE(e.getReceivedDate().getDay(), 2);
        QCOMPARE(e.getAdditionalInfo(), std::string("new info"));
        QCOMPARE(e.getIDCode(), 1);
        // 2000 at 10% nets 1800, plus 100 gives 1900; less 50, the balance is 1850.
        QCOMPARE(P::incomeTotal(m), QString("1900"));
        QCOMPARE(P::balance(m), QString("1850"));

        // Priority decoding on edit.
        QVERIFY(openEditor(m, P::page(m)->expensesTable_2, "expenses", 1));
        // Index 3 of the priority combo decodes to NONE.
        P::eeDialog(m)->priorityLevelComboBox->setCurrentIndex(3);
        P::eeDialog(m)->penaltyLineEdit->setText("5");
        P::eeDialog(m)->okButton->click();
        QCOMPARE(P::eList(m).front().getPriorityLevel(), NONE);
        // The 50 expense plus its 5 penalty gives 55, so the balance falls to 1900 - 55 = 1845.
        QCOMPARE(P::expenseTotal(m), QString("55"));
        QCOMPARE(P::balance(m), QString("1845"));

        const QString before = describe(P::iList(m).front());
        QVERIFY(openEditor(m, P::page(m)->incomeTable_2, "income", 1));
        P::eiDialog(m)->amountLineEdit->setText("5");
        P::eiDialog(m)->cancelButton->click();
        QCOMPARE(describe(P::iList(m).front()), before);
        QCOMPARE(P::incomeTotal(m), QString("1900"));
        // Three adds plus two OK edits make 5 steps; the cancelled edit adds none.
        QCOMPARE(P::stack(m).count(), 5);   // each edit a step, Cancel none
    }

    // In German the natures and priorities read in German, and are still
    // taken by their place in the list; the document keeps its own words.
    void naturesAndPrioritiesInGerman()
    {
        QVERIFY(useLanguageOf(QLocale(QStringLiteral("de_DE"))));
        // QVERIFY and QCOMPARE return early on failure, so the guard resets the language on every
        // exit path.
        const auto english = qScopeGuard([] { useLanguageOf(QLocale::c()); });
        MainWin w;
        MainBudget* m = P::mb(w);
        IncomeInput income;
        income.nature = DIVIDEND;
        addIncome(w, income);
        ExpenseInput expense;
        expense.priority = LOW;
        addExpense(w, expense);
        QCOMPARE(P::iList(m).front().getNature(), DIVIDEND);
        QCOMPARE(P::eList(m).front().getPriorityLevel(), LOW);
        QCOMPARE(P::page(m)->incomeTable_2->item(0, 2)->text(), QString("DIVIDENDE"));
        QCOMPARE(P::page(m)->expensesTable_2->item(0, 2)->text(), QString("NIEDRIG"));

        QVERIFY(openEditor(m, P::page(m)->incomeTable_2, "income", 1));
        QCOMPARE(P::eiDialog(m)->natureComboBox->currentText(), QString("DIVIDENDE"));
        // The enum value is used as the combo index, which relies on the combo listing natures in
        // enum order.
        P::eiDialog(m)->natureComboBox->setCurrentIndex(OTHER);
        P::eiDialog(m)->okButton->click();
        QCOMPARE(P::iList(m).front().getNature(), OTHER);
        QVERIFY(openEditor(m, P::page(m)->expensesTable_2, "expenses", 1));
        QCOMPARE(P::eeDialog(m)->priorityLevelComboBox->currentText(), QString("NIEDRIG"));
        P::eeDialog(m)->okButton->click();
        QCOMPARE(P::eList(m).front().getPriorityLevel(), LOW);
        QVERIFY(openEditor(m, P::page(m)->expensesTable_2, "expenses", 1));
        P::eeDialog(m)->priorityLevelComboBox->setCurrentIndex(NONE);
        P::eeDialog(m)->okButton->click();
        QCOMPARE(P::eList(m).front().getPriorityLevel(), NONE);

        // The other kinds are passed empty, so only the budget entries are written out.
        const SavingsList noSavings;
        const ItemList noItems;
        const ReminderList noReminders;
        const QByteArray document = BudgetDocument::toBytes(
            {P::iList(m), P::dList(m), P::eList(m), noSavings, noItems, noReminders});
        QVERIFY(document.contains(">OTHER<"));
        QVERIFY(document.contains(">NONE<"));
        // The serialized document must hold the English words, with no German.
        QVERIFY(!document.contains("SONSTIGES") && !document.contains("KEINE"));
    }

    // An edited entry dated in another month ends on that month's page.
    void editedDateMovesToItsMonth()
    {
        MainWin w;
        MainBudget* m = P::mb(w);
        IncomeInput in;
        in.amount = "400";
        addIncome(w, in);
        addIncome(w, IncomeInput());
        // The 400 income plus the default 100 gives 500.
        QCOMPARE(P::incomeTotal(m), QString("500"));

        // A month without a tab: the tab is made and the entry filed there.
        QVERIFY(openEditor(m, P::page(m)->incomeTable_2, "income", 1));
        // January has no tab yet, so this edit must create one.
        P::eiDialog(m)->dateEdit->setDate(QDate(2012, 1, 20));
        P::eiDialog(m)->okButton->click();
        // The new tab is listed after the existing March tab.
        QCOMPARE(tabTitles(m), QStringList({"3/2012", "1/2012"}));
        QCOMPARE(P::iList(m)[0].getTabIndex(), tabOf(m, "1/2012"));
        QCOMPARE(P::iList(m)[1].getTabIndex(), tabOf(m, "3/2012"));
        // The view follows the entry to its new month.
        QCOMPARE(P::tabs(m).currentIndex(), tabOf(m, "1/2012"));
        // January's page shows only the moved entry, so its total is 400 alone.
        QCOMPARE(P::page(m)->incomeTable_2->rowCount(), 1);
        QCOMPARE(P::incomeTotal(m), QString("400"));

        // A later tab insertion keeps every entry on its own month.
        addDebt(w, [] { DebtInput d; d.date = QDate(2012, 2, 1); return d; }());
        QCOMPARE(tabTitles(m), QStringList({"3/2012", "2/2012", "1/2012"}));
        QCOMPARE(P::iList(m)[0].getTabIndex(), tabOf(m, "1/2012"));
        QCOMPARE(P::iList(m)[1].getTabIndex(), tabOf(m, "3/2012"));

        // Back to a month whose tab exists but is not shown.
        QCOMPARE(P::tabs(m).currentIndex(), tabOf(m, "1/2012"));
        QVERIFY(openEditor(m, P::page(m)->incomeTable_2, "income", 1));
        P::eiDialog(m)->dateEdit->setDate(QDate(2012, 3, 31));
        P::eiDialog(m)->okButton->click();
        QCOMPARE(P::tabs(m).count(), 3);
        QCOMPARE(P::iList(m)[0].getTabIndex(), tabOf(m, "3/2012"));
        // The entry has left January, so this page is empty and totals 0.
        QCOMPARE(P::page(m)->incomeTable_2->rowCount(), 0);
        QCOMPARE(P::incomeTotal(m), QString("0"));
    }

    // No usable selection, or the focus on another table: nothing opens.
    // A second opening destroys the first dialog.
    void editGuardsAndProtocol()
    {
        MainWin w;
        MainBudget* m = P::mb(w);
        addIncome(w, IncomeInput());
        QTableWidget* incomes = P::page(m)->incomeTable_2;

        // With no current cell, the edit opens nothing.
        incomes->setCurrentCell(-1, -1);
        P::focus(m, "income");
        P::edit(m);
        QVERIFY(!P::eiDialog(m));

        incomes->setCurrentCell(0, 0);
        // A row is selected in incomes, but the focus word names debt, so neither dialog may open.
        P::focus(m, "debt");
        P::edit(m);
        QVERIFY(!P::eiDialog(m) && !P::edDialog(m));
        // A non-budget focus word does not open the income editor either.
        P::focus(m, "savings");
        P::edit(m);
        QVERIFY(!P::eiDialog(m));

        // Clicking a row sets the focus word; a double click edits.
        emit incomes->itemClicked(incomes->item(0, 1));
        emit incomes->itemDoubleClicked(incomes->item(0, 1));
        // The QPointer becomes null once the dialog is destroyed, which lets the check after the
        // second opening show that the first dialog was deleted.
        QPointer<EditedIncomeDialog> first = P::eiDialog(m);
        QVERIFY(first && first->isVisible());
        first->cancelButton->click();
        QVERIFY(!first->isVisible());
        QVERIFY(openEditor(m, incomes, "income", 1));
        QVERIFY(first.isNull());
        QVERIFY(P::eiDialog(m)->isVisible());
        // Escape closes the editor just as Cancel does.
        QTest::keyClick(P::eiDialog(m), Qt::Key_Escape);
        QVERIFY(!P::eiDialog(m)->isVisible());
    }
};

// QTEST_MAIN supplies main(), which runs every private slot of this class as a test.
QTEST_MAIN(TestEntriesEdit)
#include "test_entries_edit.moc"
