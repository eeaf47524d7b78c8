// Adding income, debts and expenses through their dialogs: amount forms, fields, totals.
#include "label_text.h"
#include "test_entries_probe.h"

#include <QGroupBox>
#include <QLabel>
#include <QPointer>

#include <clocale>

// Adding income, debt and expense entries through their dialogs, the
// dialogs' forms and the protocol by which every entry dialog opens and
// closes.
class TestEntriesAdd : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs init before every test function, so each one starts from the same fixToday call.
    // dialogProtocol's expectations of a new dialog dated 15 March 2012 and a single "3/2012" tab
    // depend on what that call sets; newMonthTabs resets the clock itself afterwards.
    void init() { fixToday(); }

    // Whole values from 1000000 up to the 32-bit limit are held whole,
    // anything else in floating point with its full value.
    void amountFormOnAdd_data()
    {
        // kind picks which add helper, dialog and entry list a row goes through; type is the
        // amount form the entry should report ("long", "double"), or "refused" when the dialog
        // should keep the text back.
        QTest::addColumn<int>("kind");   // 0 income, 1 debt, 2 expense
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("type");
        QTest::addColumn<double>("value");

        // 999999 is whole but below 1000000, so it still takes the floating-point form.
        QTest::newRow("999999") << 0 << "999999" << "double" << 999999.0;
        QTest::newRow("999999.5") << 0 << "999999.5" << "double" << 999999.5;
        QTest::newRow("999999.99") << 1 << "999999.99" << "double" << 999999.99;
        // 1000000 is the first value held whole; 1000000.75 in the next row is not whole and stays
        // double.
        QTest::newRow("1000000") << 2 << "1000000" << "long" << 1000000.0;
        QTest::newRow("1000000.75") << 0 << "1000000.75" << "double" << 1000000.75;
        QTest::newRow("1234567.89 debt") << 1 << "1234567.89" << "double" << 1234567.89;
        // The form follows the value, not the spelling: "1000000.0" and "1e6" both come out whole
        // and are held as long.
        QTest::newRow("1000000.0") << 2 << "1000000.0" << "long" << 1000000.0;
        QTest::newRow("1e6") << 1 << "1e6" << "long" << 1000000.0;
        // -2000000 is whole but below the 1000000 floor, so it stays double.
        QTest::newRow("-2000000") << 2 << "-2000000" << "double" << -2000000.0;
        // 2147483647 is the largest 32-bit signed value and the last one held whole; 2147483648,
        // one more, goes to double.
        QTest::newRow("2147483647") << 0 << "2147483647" << "long" << 2147483647.0;
        QTest::newRow("2147483647.5") << 2 << "2147483647.5" << "double" << 2147483647.5;
        QTest::newRow("2147483648") << 0 << "2147483648" << "double" << 2147483648.0;
        QTest::newRow("3e9 debt") << 1 << "3000000000" << "double" << 3e9;
        // An empty amount is not refused; it is taken as 0.0.
        QTest::newRow("empty") << 0 << "" << "double" << 0.0;
        // A leading blank is accepted, so " 42" reads as 42.
        QTest::newRow("blank 42") << 1 << " 42" << "double" << 42.0;
        // 999999999999.99 and its negative are the bounds that are still accepted; "1e13" further
        // down is past them and refused.
        QTest::newRow("largest") << 2 << "999999999999.99" << "double" << 999999999999.99;
        QTest::newRow("-largest") << 0 << "-999999999999.99" << "double" << -999999999999.99;
        // 97 zeros plus "12" make 99 characters and are accepted as 12; the 98-zero row makes 100
        // characters and is refused, so the length limit falls between the two.
        QTest::newRow("99 chars") << 1 << QString(97, '0') + "12" << "double" << 12.0;
        // What the amount field does not take leaves the dialog open.
        QTest::newRow("abc") << 2 << "abc" << "refused" << 0.0;
        QTest::newRow("12abc") << 0 << "12abc" << "refused" << 0.0;
        // Only "." is taken as the decimal point, so "1,5" is refused instead of being read as 1.5
        // or as 15.
        QTest::newRow("comma") << 0 << "1,5" << "refused" << 0.0;
        // "inf" and "nan" are refused even though a plain floating-point parse would take them.
        QTest::newRow("inf") << 0 << "inf" << "refused" << 0.0;
        QTest::newRow("nan") << 2 << "nan" << "refused" << 0.0;
        QTest::newRow("1e13") << 1 << "1e13" << "refused" << 0.0;
        // 1e999 and -1e999 lie far outside the double range and are refused instead of being
        // turned into an infinity.
        QTest::newRow("1e999") << 0 << "1e999" << "refused" << 0.0;
        QTest::newRow("-1e999") << 1 << "-1e999" << "refused" << 0.0;
        QTest::newRow("100 chars") << 0 << QString(98, '0') + "12" << "refused" << 0.0;
    }

    void amountFormOnAdd()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(QString, type);
        QFETCH(double, value);

        MainWin w;
        MainBudget* m = P::mb(w);
        // refusals is built before the add, so the add happens while it is alive; it is then asked
        // whether the dialog refused the field labelled "Amount".
        const RefusedOk refusals;
        if (type == "refused") {
            QDialog* dialog = nullptr;
            if (kind == 0) {
                IncomeInput in;
                in.amount = text;
                addIncome(w, in);
                // The dialog is read after the add because a refused amount leaves it open (see
                // the row comment in the data function).
                dialog = P::iDialog(m);
            } else if (kind == 1) {
                DebtInput in;
                in.amount = text;
                addDebt(w, in);
                dialog = P::dDialog(m);
            } else {
                ExpenseInput in;
                in.amount = text;
                addExpense(w, in);
                dialog = P::eDialog(m);
            }
            QVERIFY(refusals.named(dialog, "Amount"));
            // All three lists are checked, so a refused amount of one kind must not produce an
            // entry of any kind.
            QVERIFY(P::iList(m).empty() && P::dList(m).empty() && P::eList(m).empty());
            return;
        }
        // The entry reports its form through getAmountType; got reads the getter that matches that
        // form and other reads the getter for the other form. For "1000000" as an expense, the
        // type is "long", got is getLAmount() = 1000000 and other is getAmount().
        std::string gotType;
        double got = 0.0;
        double other = -1.0;
        if (kind == 0) {
            IncomeInput in;
            in.amount = text;
            addIncome(w, in);
            QCOMPARE(P::iList(m).size(), std::size_t(1));
            const Income& e = P::iList(m).back();
            gotType = e.getAmountType();
            got = gotType == "long" ? e.getLAmount() : e.getAmount();
            other = gotType == "long" ? e.getAmount() : e.getLAmount();
        } else if (kind == 1) {
            DebtInput in;
            in.amount = text;
            addDebt(w, in);
            QCOMPARE(P::dList(m).size(), std::size_t(1));
            const Debt& e = P::dList(m).back();
            gotType = e.getAmountType();
            got = gotType == "long" ? e.getLAmount() : e.getAmount();
            other = gotType == "long" ? e.getAmount() : e.getLAmount();
        } else {
            ExpenseInput in;
            in.amount = text;
            addExpense(w, in);
            QCOMPARE(P::eList(m).size(), std::size_t(1));
            const Expense& e = P::eList(m).back();
            gotType = e.getAmountType();
            got = gotType == "long" ? e.getLAmount() : e.getAmount();
            other = gotType == "long" ? e.getAmount() : e.getLAmount();
        }
        // The type is compared before the value so that a wrong form is reported as such, not as a
        // wrong number.
        QCOMPARE(QString::fromStdString(gotType), type);
        QCOMPARE(got, value);
        QCOMPARE(other, 0.0);   // the form not in use holds zero
    }

    // What was typed is what every page shows: the table's amount and net
    // amount, the month's total, the balance and the income statement.
    void typedAmountShownInFull_data()
    {
        // shown is the text expected in the table, the total and the statement; balance carries
        // the sign. Income counts positive; debt and expense count negative.
        QTest::addColumn<int>("kind");   // 0 income, 1 debt, 2 expense
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("balance");
        // Expected display: whole values have no decimals, other values have two. So 1234567.89
        // shows as typed, 999999.5 shows as 999999.50, and 3e9 shows as 3000000000.
        QTest::newRow("income 1234567.89") << 0 << "1234567.89" << "1234567.89" << "1234567.89";
        QTest::newRow("debt 1000000.75") << 1 << "1000000.75" << "1000000.75" << "-1000000.75";
        QTest::newRow("expense 999999.5") << 2 << "999999.5" << "999999.50" << "-999999.50";
        QTest::newRow("income 2000000") << 0 << "2000000" << "2000000" << "2000000";
        QTest::newRow("expense 3e9") << 2 << "3e9" << "3000000000" << "-3000000000";
        QTest::newRow("income at the bound") << 0 << "999999999999.99" << "999999999999.99"
                                             << "999999999999.99";
        // A negative debt at the bound is subtracted from the balance, so the balance shows the
        // positive 999999999999.99.
        QTest::newRow("debt at the bound") << 1 << "-999999999999.99" << "-999999999999.99"
                                           << "999999999999.99";
    }

    void typedAmountShownInFull()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QFETCH(QString, balance);

        MainWin w;
        MainBudget* m = P::mb(w);
        QTableWidget* table = nullptr;
        QString total;
        if (kind == 0) {
            IncomeInput in;
            in.amount = text;
            addIncome(w, in);
            table = P::page(m)->incomeTable_2;
            total = P::incomeTotal(m);
        } else if (kind == 1) {
            DebtInput in;
            in.amount = text;
            // With a single month, the debt's monthly total equals its full amount, so total can
            // be compared to shown. By default the 1200 debt in fieldsTotalsAndBalance shows a
            // total of 100.
            in.months = "1";
            addDebt(w, in);
            table = P::page(m)->debtTable_2;
            total = P::debtTotal(m);
        } else {
            ExpenseInput in;
            in.amount = text;
            addExpense(w, in);
            table = P::page(m)->expensesTable_2;
            total = P::expenseTotal(m);
        }
        // Columns 3 and 5 hold the amount and the net amount. No tax, rate or penalty is given, so
        // both should read the same.
        QCOMPARE(table->item(0, 3)->text(), shown);
        QCOMPARE(table->item(0, 5)->text(), shown);   // no tax, rate or penalty
        QCOMPARE(total, shown);
        QCOMPARE(P::balance(m), balance);
        // Each statement line ends with three tabs, the amount and a newline. The statement's
        // final text is the "Net Income" line carrying the balance, with no newline after it.
        QVERIFY(P::statement(m).contains("\t\t\t" + shown + "\n"));
        QVERIFY(P::statement(m).endsWith("Net Income\t\t\t" + balance));
    }

    // Every field reaches the entry; an income never has a rate, a debt
    // always has one; the other kinds' totals are shown for the same tab.
    void fieldsTotalsAndBalance()
    {
        MainWin w;
        MainBudget* m = P::mb(w);

        IncomeInput income;
        // The name mixes accented and non-Latin characters. The compare below checks its UTF-8
        // bytes, so the entry must store names as UTF-8.
        income.name = QString::fromUtf8("Caf\u00e9\u4e2d tail");
        // Index 1 of the nature combo decodes to DIVIDEND, following the item order checked in
        // forms.
        income.nature = 1;
        income.amount = "1000";
        income.tax = "15";
        income.info = "line one\nline two";
        addIncome(w, income);
        const Income& i = P::iList(m).back();
        QCOMPARE(i.getName(), std::string("Caf\xc3\xa9\xe4\xb8\xad tail"));
        QCOMPARE(i.getAdditionalInfo(), std::string("line one\nline two"));
        // The received date is kept with hour 0, so no time of day is stored with it.
        QCOMPARE(i.getReceivedDate().getDay(), 10);
        QCOMPARE(i.getReceivedDate().getHour(), 0);
        QCOMPARE(i.getNature(), DIVIDEND);
        QCOMPARE(i.getTax(), 15.0f);
        QCOMPARE(i.getHasAPR(), false);
        QCOMPARE(i.getAPR(), 0.0f);
        QCOMPARE(i.getIDCode(), 1);
        QCOMPARE(P::idForIncome(m), 1);
        // A 15% tax on 1000 leaves 850: 1000 - 150. With nothing else added, that is also the
        // balance.
        QCOMPARE(P::incomeTotal(m), QString("850"));
        QCOMPARE(P::balance(m), QString("850"));

        DebtInput debt;
        // An empty APR still marks the debt as having a rate, with value 0.
        debt.APR = "";
        debt.amount = "1200";
        addDebt(w, debt);
        const Debt& d = P::dList(m).back();
        QCOMPARE(d.getHasAPR(), true);
        QCOMPARE(d.getAPR(), 0.0f);
        // The 1200 debt shows 100 for the month, which is 1200 spread over the 12 months an empty
        // months field yields (see monthsBelowOneOnAdd). The balance becomes 850 - 100 = 750.
        QCOMPARE(P::debtTotal(m), QString("100"));
        QCOMPARE(P::balance(m), QString("750"));

        ExpenseInput expense;
        expense.amount = "50";
        expense.penalty = "2.5";
        addExpense(w, expense);
        QCOMPARE(P::eList(m).back().getPenalty(), 2.5);
        // The penalty is added to the amount: 50 + 2.5 = 52.50. The balance becomes 750 - 52.50 =
        // 697.50, shown with two decimals because it is not whole.
        QCOMPARE(P::expenseTotal(m), QString("52.50"));
        QCOMPARE(P::balance(m), QString("697.50"));
        // Each kind has its own counter. After one entry, each reads 1, which matches the income's
        // ID code checked above.
        QCOMPARE(P::idForDebt(m), 1);
        QCOMPARE(P::idForExpense(m), 1);

        // Each kind's table shows its entry on the current page.
        QCOMPARE(P::page(m)->incomeTable_2->rowCount(), 1);
        QCOMPARE(P::page(m)->debtTable_2->rowCount(), 1);
        QCOMPARE(P::page(m)->expensesTable_2->rowCount(), 1);
        // The stack grows by one per added entry, so three adds leave three items; in
        // dialogProtocol, cancelled dialogs leave it empty.
        QCOMPARE(P::stack(m).count(), 3);
    }

    // A name longer than a line edit's default limit of 32767 characters
    // reaches the entry whole, for every kind.
    void longNamesKeptWhole()
    {
        MainWin w;
        MainBudget* m = P::mb(w);
        // 40000 is above QLineEdit's default maxLength of 32767, so the name only survives whole
        // if the dialog lifts that limit.
        const QString name(40000, QLatin1Char('n'));

        IncomeInput income;
        income.name = name;
        addIncome(w, income);
        DebtInput debt;
        debt.name = name;
        addDebt(w, debt);
        ExpenseInput expense;
        expense.name = name;
        addExpense(w, expense);

        // The name is all ASCII, so its byte length in the std::string equals its character count.
        QCOMPARE(P::iList(m).back().getName().size(), std::size_t(40000));
        QCOMPARE(P::dList(m).back().getName().size(), std::size_t(40000));
        QCOMPARE(P::eList(m).back().getName().size(), std::size_t(40000));
    }

    void monthsBelowOneOnAdd_data()
    {
        QTest::addColumn<QString>("text");
        // A months value of 0 marks a row whose text the OK button must refuse; any other value is
        // what the debt should store.
        QTest::addColumn<int>("months");   // 0: OK refused
        // An empty field is not refused; it yields 12 months.
        QTest::newRow("empty") << "" << 12;
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("-4") << "-4" << 0;
        QTest::newRow("6") << "6" << 6;
        // 1200 is the largest count accepted; 1201 is refused.
        QTest::newRow("largest") << "1200" << 1200;
        QTest::newRow("past the largest") << "1201" << 0;
        QTest::newRow("letter") << "x" << 0;
        // Only whole numbers count: "2.9" and "7x" are refused, not rounded or cut at the first
        // non-digit.
        QTest::newRow("2.9") << "2.9" << 0;
        QTest::newRow("7x") << "7x" << 0;
        // A count too large for an int is refused instead of wrapping.
        QTest::newRow("overflow") << "99999999999" << 0;
    }

    void monthsBelowOneOnAdd()
    {
        QFETCH(QString, text);
        QFETCH(int, months);
        MainWin w;
        const RefusedOk refusals;
        DebtInput in;
        in.months = text;
        addDebt(w, in);
        if (months == 0) {
            // The refusal is identified by the field's label text, "No. of Months".
            QVERIFY(refusals.named(P::dDialog(P::mb(w)), "No. of Months"));
            QVERIFY(P::dList(P::mb(w)).empty());
            return;
        }
        QCOMPARE(P::dList(P::mb(w)).back().getNumberOfMonths(), months);
    }

    // The combo items decode to the enumerator of the same index.
    void comboDecoding()
    {
        MainWin w;
        MainBudget* m = P::mb(w);
        // All six natures are tried, and the combo index must equal the enumerator's value.
        for (int nature = 0; nature < 6; ++nature) {
            IncomeInput in;
            in.nature = nature;
            addIncome(w, in);
            QCOMPARE(static_cast<int>(P::iList(m).back().getNature()), nature);
        }
        // The same four levels serve both debts and expenses, so each level is added once of each
        // kind.
        for (int level = 0; level < 4; ++level) {
            DebtInput debt;
            debt.priority = level;
            addDebt(w, debt);
            QCOMPARE(static_cast<int>(P::dList(m).back().getPriorityLevel()), level);
            ExpenseInput expense;
            expense.priority = level;
            addExpense(w, expense);
            QCOMPARE(static_cast<int>(P::eList(m).back().getPriorityLevel()), level);
        }
        // Untouched, a new dialog gives SALARY and HIGH.
        P::addIncomeClick(w);
        QCOMPARE(P::iDialog(m)->natureComboBox->currentText(), QString("SALARY"));
        QTest::keyClicks(P::iDialog(m)->nameLineEdit, "Pay");   // a name is needed
        // Only a name is typed. Every other field keeps its default, including an empty amount,
        // which is accepted as 0.
        P::iDialog(m)->okButton->click();
        QCOMPARE(P::iList(m).back().getNature(), SALARY);
        P::addDebtClick(w);
        QCOMPARE(P::dDialog(m)->priorityLevelComboBox->currentText(), QString("HIGH"));
        // Cancel closes the debt dialog so none is left open when the window goes away.
        P::dDialog(m)->cancelButton->click();
    }

    // A month without a tab gets one; the tabs stay newest first, the last
    // tab is current, and every entry ends on its own month's page.
    void newMonthTabs()
    {
        // The clock is set after init has run, so this test works in June 2012 and the first tab
        // is "6/2012".
        AppClock::setNow(QDateTime(QDate(2012, 6, 20), QTime(8, 0)));
        MainWin w;
        MainBudget* m = P::mb(w);
        QCOMPARE(tabTitles(m), QStringList({"6/2012"}));

        DebtInput april;
        april.date = QDate(2012, 4, 3);
        april.amount = "1200";
        // An April debt adds a tab after June, keeping the order newest first. The new last tab,
        // index 1, becomes current, so the debt shows on it.
        addDebt(w, april);
        QCOMPARE(tabTitles(m), QStringList({"6/2012", "4/2012"}));
        QCOMPARE(P::tabs(m).currentIndex(), 1);
        QCOMPARE(P::page(m)->debtTable_2->rowCount(), 1);
        QCOMPARE(P::debtTotal(m), QString("100"));

        IncomeInput may;
        may.date = QDate(2012, 5, 9);
        may.amount = "300";
        addIncome(w, may);
        // May is inserted between June and April. April moves to index 2 and stays current, so
        // adding a May entry does not switch pages.
        QCOMPARE(tabTitles(m), QStringList({"6/2012", "5/2012", "4/2012"}));
        QCOMPARE(P::tabs(m).currentIndex(), 2);   // 4/2012 stays shown
        QCOMPARE(P::page(m)->debtTable_2->rowCount(), 1);
        QCOMPARE(P::page(m)->incomeTable_2->rowCount(), 0);
        QCOMPARE(P::incomeTotal(m), QString("0"));
        QCOMPARE(P::debtTotal(m), QString("100"));
        QCOMPARE(P::expenseTotal(m), QString("0"));
        // Totals and balance cover only the shown April page: 0 income minus the 100 monthly debt.
        QCOMPARE(P::balance(m), QString("-100"));
        QCOMPARE(P::iList(m).back().getTabIndex(), tabOf(m, "5/2012"));
        QCOMPARE(P::dList(m).back().getTabIndex(), tabOf(m, "4/2012"));

        // A month whose tab exists but is not shown: no tab, no change shown.
        ExpenseInput june;
        june.date = QDate(2012, 6, 1);
        // June already has a tab, so the expense creates none and switches nothing; it is only
        // filed under June's tab index.
        addExpense(w, june);
        QCOMPARE(P::tabs(m).count(), 3);
        QCOMPARE(P::tabs(m).currentIndex(), 2);
        QCOMPARE(P::page(m)->expensesTable_2->rowCount(), 0);
        QCOMPARE(P::expenseTotal(m), QString("0"));
        QCOMPARE(P::eList(m).back().getTabIndex(), tabOf(m, "6/2012"));

        // The shown month: the entry is the table's last row, totals follow.
        IncomeInput april2;
        april2.date = QDate(2012, 4, 28);
        april2.amount = "250";
        addIncome(w, april2);
        QCOMPARE(P::page(m)->incomeTable_2->rowCount(), 1);
        // Column 6 reads "2": this April income is the second income added, after the May one.
        QCOMPARE(P::page(m)->incomeTable_2->item(0, 6)->text(), QString("2"));
        QCOMPARE(P::incomeTotal(m), QString("250"));
        // The April page now balances 250 income against the 100 debt: 150.
        QCOMPARE(P::balance(m), QString("150"));

        // Switching pages shows each month's own entries.
        P::tabs(m).setCurrentIndex(tabOf(m, "5/2012"));
        QCOMPARE(P::page(m)->incomeTable_2->rowCount(), 1);
        // On the May page, the income total is the 300 May entry alone.
        QCOMPARE(P::incomeTotal(m), QString("300"));
        P::tabs(m).setCurrentIndex(tabOf(m, "6/2012"));
        QCOMPARE(P::page(m)->expensesTable_2->rowCount(), 1);
    }

    // "." is the decimal point whatever the user's locale.
    void decimalCommaLocale()
    {
        // The current C locale is copied into a std::string because the pointer setlocale returns
        // can be overwritten by the next setlocale call.
        const std::string saved = std::setlocale(LC_ALL, nullptr);
        // de_DE formats numbers with a decimal comma, which is what could make "." misread.
        // Without that locale installed, the test is skipped.
        if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
            QSKIP("de_DE.UTF-8 is not installed");
        MainWin w;
        MainBudget* m = P::mb(w);
        IncomeInput in;
        in.amount = "1234.5";
        in.tax = "12.5";
        addIncome(w, in);
        DebtInput debt;
        debt.amount = "1000000.75";
        debt.APR = "7.25";
        addDebt(w, debt);
        // The edit dialog shows and reads the same texts.
        QVERIFY(openEditor(m, P::page(m)->incomeTable_2, "income", 1));
        const QString amountShown = P::eiDialog(m)->amountLineEdit->text();
        const QString taxShown = P::eiDialog(m)->taxLineEdt->text();
        P::eiDialog(m)->amountLineEdit->setText("99.25");
        P::eiDialog(m)->okButton->click();
        const double edited = P::iList(m).back().getAmount();
        // The locale is restored before any QCOMPARE. A failing compare returns from the function,
        // which would otherwise leave de_DE in force for the tests that follow.
        std::setlocale(LC_ALL, saved.c_str());

        QCOMPARE(amountShown, QString("1234.5"));
        QCOMPARE(taxShown, QString("12.5"));
        QCOMPARE(edited, 99.25);
        QCOMPARE(P::iList(m).back().getTax(), 12.5f);
        // Under the comma locale, 1000000.75 must still parse in full and stay double, not be cut
        // to a whole 1000000.
        QCOMPARE(P::dList(m).back().getAmountType(), std::string("double"));
        QCOMPARE(P::dList(m).back().getAmount(), 1000000.75);
        QCOMPARE(P::dList(m).back().getAPR(), 7.25f);
    }

    // The names, texts and items the roads rely on, for all six dialogs.
    void forms()
    {
        // For widgets that are not labels, buttons or group boxes, the compared text stays empty,
        // so their expected text is "".
        struct Expected
        {
            const char* name;
            const char* className;
            const char* text;
        };
        const QList<Expected> incomeForm = {
            {"incomeBox", "QGroupBox", "Income"},
            {"nameLabel", "QLabel", "Name:"},          {"nameLineEdit", "QLineEdit", ""},
            {"dateLabel", "QLabel", "Date:"},          {"dateEdit", "QDateEdit", ""},
            {"natureLabel", "QLabel", "Nature:"},      {"natureComboBox", "QComboBox", ""},
            {"amountLabel", "QLabel", "Amount:"},      {"amountLineEdit", "QLineEdit", ""},
            {"taxLabel", "QLabel", "Tax(%):"},         {"taxLineEdt", "QLineEdit", ""},
            {"additionalInfoLabel", "QLabel", "Additional Info:"},
            {"additionalInfoTextEdit", "QTextEdit", ""},
            {"okButton", "QPushButton", "OK"},         {"cancelButton", "QPushButton", "Cancel"},
        };
        const QList<Expected> debtForm = {
            {"DebtBox", "QGroupBox", "Debt"},
            {"nameLabel", "QLabel", "Name:"},           {"nameLineEdit", "QLineEdit", ""},
            {"dueDateLabel", "QLabel", "Due Date:"},    {"dueDateEdit", "QDateEdit", ""},
            {"priorityLevelLabel", "QLabel", "Priority Level:"},
            {"priorityLevelComboBox", "QComboBox", ""},
            {"amountLabel", "QLabel", "Amount:"},       {"amountLineEdit", "QLineEdit", ""},
            {"APRLabel", "QLabel", "APR(%):"},          {"APRLineEdit", "QLineEdit", ""},
            {"additionalInfoLabel", "QLabel", "Additional Info:"},
            {"additionalInfoTextEdit", "QTextEdit", ""},
            {"numberOfMonthsLabel", "QLabel", "No. of Months:"},
            {"numberOfMonthsLineEdit", "QLineEdit", ""},
            {"okButton", "QPushButton", "OK"},          {"cancelButton", "QPushButton", "Cancel"},
        };
        const QList<Expected> expensesForm = {
            {"ExpensesBox", "QGroupBox", "Expenses"},
            {"nameLabel", "QLabel", "Name:"},           {"nameLineEdit", "QLineEdit", ""},
            {"dueDateLabel", "QLabel", "Due Date:"},    {"dueDateEdit", "QDateEdit", ""},
            {"priorityLevelLabel", "QLabel", "Priority Level:"},
            {"priorityLevelComboBox", "QComboBox", ""},
            {"amountLabel", "QLabel", "Amount:"},       {"amountLineEdit", "QLineEdit", ""},
            {"penaltyLabel", "QLabel", "Penalty:"},     {"penaltyLineEdit", "QLineEdit", ""},
            {"additionalInfoLabel", "QLabel", "Additional Info:"},
            {"additionalInfoTextEdit", "QTextEdit", ""},
            {"okButton", "QPushButton", "OK"},          {"cancelButton", "QPushButton", "Cancel"},
        };
        // Combo items must appear in this order, which comboDecoding ties to the enumerator
        // values.
        const QStringList natures = {"SALARY", "DIVIDEND", "STOCK_SALE", "IOU", "DIP", "OTHER"};
        const QStringList levels = {"HIGH", "MEDIUM", "LOW", "NONE"};

        struct Form
        {
            QDialog* dialog;
            const char* objectName;
            const char* title;
            const QList<Expected>* widgets;
            const char* combo;
            const QStringList* items;
        };
        // The dialogs are built directly with no parent, so the check sees them as constructed:
        // hidden and not modal.
        IncomeDialog income(nullptr);
        EditedIncomeDialog editedIncome(nullptr);
        DebtDialog debt(nullptr);
        EditedDebtDialog editedDebt(nullptr);
        ExpensesDialog expenses(nullptr);
        EditedExpensesDialog editedExpenses(nullptr);
        // Each edit dialog must match its add dialog's object name, title, widgets and combo items
        // exactly.
        const QList<Form> dialogs = {
            {&income, "incomeDialog", "Income Info", &incomeForm, "natureComboBox", &natures},
            {&editedIncome, "incomeDialog", "Income Info", &incomeForm, "natureComboBox", &natures},
            {&debt, "debtDialog", "Debt Info", &debtForm, "priorityLevelComboBox", &levels},
            {&editedDebt, "debtDialog", "Debt Info", &debtForm, "priorityLevelComboBox", &levels},
            {&expenses, "expensesDialog", "Expense Info", &expensesForm, "priorityLevelComboBox",
             &levels},
            {&editedExpenses, "expensesDialog", "Expense Info", &expensesForm,
             "priorityLevelComboBox", &levels},
        };
        for (const Form& form : dialogs) {
            // The dialog's class name labels every failure message, which tells apart the add and
            // edit dialogs that share an object name.
            const QString where = QString::fromLatin1(form.dialog->metaObject()->className());
            QVERIFY2(form.dialog->objectName() == form.objectName, qPrintable(where));
            QVERIFY2(form.dialog->windowTitle() == form.title, qPrintable(where));
            QVERIFY2(!form.dialog->isVisible() && !form.dialog->isModal(), qPrintable(where));
            for (const Expected& e : *form.widgets) {
                auto* widget = form.dialog->findChild<QWidget*>(e.name);
                const QString at = where + ' ' + e.name;
                QVERIFY2(widget, qPrintable(at));
                // The class name must match exactly, so a subclass of the expected widget type
                // fails.
                QVERIFY2(QString(widget->metaObject()->className()) == e.className, qPrintable(at));
                QString text;
                if (auto* label = qobject_cast<QLabel*>(widget))
                    text = shownText(label);
                else if (auto* button = qobject_cast<QPushButton*>(widget))
                    text = button->text();
                else if (auto* box = qobject_cast<QGroupBox*>(widget))
                    text = box->title();
                QVERIFY2(text == e.text, qPrintable(at + " text " + text));
            }
            auto* combo = form.dialog->findChild<QComboBox*>(form.combo);
            QStringList items;
            for (int i = 0; i < combo->count(); ++i)
                items << combo->itemText(i);
            // The items must match in content and order. A non-editable combo only yields the
            // listed values, which the enumerator decoding relies on.
            QVERIFY2(items == *form.items, qPrintable(where));
            QVERIFY2(!combo->isEditable(), qPrintable(where));
        }
    }

    // Each opening makes a new dialog dated today and destroys the one
    // before; Cancel and Escape add nothing.
    void dialogProtocol()
    {
        MainWin w;
        MainBudget* m = P::mb(w);

        P::addIncomeClick(w);
        // QPointer becomes null when the dialog is deleted, which lets the test see whether a
        // later opening destroyed it.
        QPointer<IncomeDialog> first = P::iDialog(m);
        QVERIFY(first->isVisible());
        QVERIFY(first->isModal());
        QCOMPARE(first->parent(), &w);
        // A new dialog is dated today as set by init: 15 March 2012.
        QCOMPARE(first->dateEdit->date(), QDate(2012, 3, 15));
        // The amount and date are changed before cancelling; the second dialog showing today's
        // date again proves that no state carries over.
        first->amountLineEdit->setText("70");
        first->dateEdit->setDate(QDate(2011, 1, 1));
        first->cancelButton->click();
        QVERIFY(!first->isVisible());
        QVERIFY(!first->isModal());
        // A result of 0 is QDialog::Rejected.
        QCOMPARE(first->result(), 0);

        P::addIncomeClick(w);
        // The first dialog is already gone right after the next opening click.
        QVERIFY(first.isNull());
        QPointer<IncomeDialog> second = P::iDialog(m);
        QCOMPARE(second->dateEdit->date(), QDate(2012, 3, 15));
        // Escape rejects a QDialog just as Cancel does.
        QTest::keyClick(second.data(), Qt::Key_Escape);
        QVERIFY(!second->isVisible());

        P::addDebtClick(w);
        QTest::keyClick(P::dDialog(m), Qt::Key_Escape);
        P::addExpenseClick(w);
        P::eDialog(m)->cancelButton->click();
        QVERIFY(P::iList(m).empty() && P::dList(m).empty() && P::eList(m).empty());
        // No cancelled or escaped dialog pushed anything, and none added a month tab beyond
        // today's.
        QCOMPARE(P::stack(m).count(), 0);
        QCOMPARE(tabTitles(m), QStringList({"3/2012"}));

        // OK closes the dialog inside the push.
        P::addIncomeClick(w);
        QPointer<IncomeDialog> third = P::iDialog(m);
        // A name alone is enough for OK to accept the entry.
        third->nameLineEdit->setText("Pay");
        third->okButton->click();
        QVERIFY(!third->isVisible());
        QVERIFY(!third->isModal());
        QCOMPARE(P::iList(m).size(), std::size_t(1));

        // The page's own buttons open the dialogs.
        P::page(m)->addDebtButton_2->click();
        QVERIFY(P::dDialog(m)->isVisible());
        P::dDialog(m)->cancelButton->click();
    }
};

// QTEST_MAIN supplies main and runs every private slot. The moc include is needed because this
// Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestEntriesAdd)
#include "test_entries_add.moc"
