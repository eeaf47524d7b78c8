// The entry roads change the rows their change touches, not the tables:
// after every step the month page reads exactly what a refill of it shows.
#include "test_kinds_probe.h"
#include "test_pages_probe.h"

#include <climits>

#include "entry_code_item.h"

namespace {

// The three tables, cell by cell, and the totals beside them.
QStringList shown(MainBudget* m)
{
    BudgetFrame* page = P::page(m);
    return rows(page->incomeTable_2) + QStringList{"--"} + rows(page->debtTable_2) + QStringList{"--"}
           + rows(page->expensesTable_2)
           + QStringList{P::incomeTotal(m), P::debtTotal(m), P::expenseTotal(m), P::balance(m)};
}

// What the window shows now, as its last paint left it, with no row picked
// (an edit keeps its row picked, which a refill drops).
QImage painted(MainBudget* m)
{
    BudgetFrame* page = P::page(m);
    for (QTableWidget* table : {page->incomeTable_2, page->debtTable_2, page->expensesTable_2}) {
        table->clearSelection();
        table->setCurrentIndex(QModelIndex());
    }
    // The views lay out and repaint a few passes later.
    for (int pass = 0; pass < 5; ++pass)
        QCoreApplication::processEvents();
    return m->windowHandle()->screen()->grabWindow(m->winId()).toImage();
}

// The budget shown: two months besides the one shown, their entries
// interleaved in every list.
const QDate shownDay(2012, 2, 10);
const QDate olderDay(2012, 1, 5);
const QDate newerDay(2012, 3, 20);

void fill(MainWin& w)
{
    int k = 0;
    for (const QDate& day : {shownDay, olderDay, newerDay, shownDay, newerDay, shownDay, olderDay, shownDay}) {
        const QString n = QString::number(++k);
        IncomeInput income;
        income.name = "pay " + n;
        income.date = day;
        income.amount = k % 2 ? "2000000" : "100.5" + n;   // whole-number and floating forms
        addIncome(w, income);
        DebtInput debt;
        debt.name = "loan " + n;
        debt.date = day;
        debt.amount = "12" + n;
        addDebt(w, debt);
        ExpenseInput expense;
        expense.name = "rent " + n;
        expense.date = day;
        expense.amount = "5" + n + ".25";
        addExpense(w, expense);
    }
}

void showMonth(MainBudget* m, const QString& title)
{
    P::tabs(m).setCurrentIndex(tabOf(m, title));
}

// The row in the middle of a table, picked as a click picks it.
void pickMiddle(MainBudget* m, QTableWidget* table, const char* word)
{
    clickRow(table, table->rowCount() / 2);
    P::focus(m, word);
}

} // namespace

class TestEntriesRows : public QObject
{
    Q_OBJECT

private slots:
    void everyStepShowsWhatARefillShows()
    {
        fixToday();
        Boxes boxes;
        boxes.install();
        MainWin w;
        MainBudget* m = openBudget(w);
        // Shown, wide enough for the ID code column, so the painted rows are
        // compared too: a cell whose text changed without the view hearing
        // of it still shows the old text.
        m->resize(1400, 900);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(m));
        fill(w);
        showMonth(m, "2/2012");
        BudgetFrame* page = P::page(m);
        QCOMPARE(page->incomeTable_2->rowCount(), 4);

        const auto middleCode = [](QTableWidget* table) {
            return table->item(table->rowCount() / 2, 6)->text().toInt();
        };
        const QList<std::pair<const char*, std::function<void()>>> steps = {
            {"add into the month shown", [&] { IncomeInput in; in.date = shownDay; addIncome(w, in); }},
            {"add into another month", [&] { DebtInput in; in.date = olderDay; addDebt(w, in); }},
            {"add into a month of its own", [&] {
                 ExpenseInput in;
                 in.date = QDate(2011, 7, 1);
                 addExpense(w, in);
                 showMonth(m, "2/2012");
             }},
            {"edit in place", [&] {
                 QVERIFY(openEditor(m, page->incomeTable_2, "income", middleCode(page->incomeTable_2)));
                 P::eiDialog(m)->amountLineEdit->setText("77.7");
                 P::eiDialog(m)->okButton->click();
             }},
            {"edit into another month", [&] {
                 QVERIFY(openEditor(m, page->expensesTable_2, "expenses", middleCode(page->expensesTable_2)));
                 P::eeDialog(m)->dueDateEdit->setDate(newerDay);
                 P::eeDialog(m)->okButton->click();
             }},
            {"delete", [&] {
                 pickMiddle(m, page->debtTable_2, "debt");
                 click(P::bd(m)->deleteButton);
             }},
            {"undo of the delete", [&] { P::stack(m).undo(); }},
            {"redo of the delete", [&] { P::stack(m).redo(); }},
            {"undo of the delete again", [&] { P::stack(m).undo(); }},
            {"delete of the month's first income, another month shown", [&] {
                 clickRow(page->incomeTable_2, 0);
                 P::focus(m, "income");
                 click(P::bd(m)->deleteButton);
                 showMonth(m, "3/2012");
             }},
            // Codes behind it move, though no row comes or goes here.
            {"undo of that delete", [&] { P::stack(m).undo(); }},
            {"the month shown again", [&] { showMonth(m, "2/2012"); }},
            {"undo of an add into another month", [&] {
                 P::stack(m).undo();   // the expense of a month of its own
                 P::stack(m).undo();
             }},
            {"undo of an add into the month shown", [&] { P::stack(m).undo(); }},
            {"redo of the adds", [&] {
                 P::stack(m).redo();
                 P::stack(m).redo();
             }},
            {"cut", [&] {
                 pickMiddle(m, page->incomeTable_2, "income");
                 P::toolBarClipboard(m)[0]->trigger();
             }},
            {"paste", [&] {
                 pickMiddle(m, page->incomeTable_2, "income");
                 P::toolBarClipboard(m)[1]->trigger();
                 P::toolBarClipboard(m)[2]->trigger();
             }},
        };
        for (const auto& [name, step] : steps) {
            step();
            if (QTest::currentTestFailed())
                QFAIL(name);
            page = P::page(m);
            const QStringList afterStep = shown(m);
            const QImage paintedAfterStep = painted(m);
            P::refillPage(m);
            if (afterStep != shown(m))
                qWarning() << name << afterStep << shown(m);
            QVERIFY2(afterStep == shown(m), name);
            QVERIFY2(!paintedAfterStep.isNull() && paintedAfterStep == painted(m), name);
        }
        QVERIFY(boxes.asked.size() == 2);
    }

    // An ID code cell makes its text when read: the text the ID code
    // formatters write, for every code an int holds.
    void codeCellsShowWhatTheFormatterWrites()
    {
        MainWin w;
        MainBudget* m = P::mb(w);
        for (const int code : {0, 1, 9, 10, 99, 100, 123456, -1, INT_MAX, INT_MIN}) {
            const QString shown = EntryCodeItem(code).text();
            QCOMPARE(P::idCodeTexts(m, code), (QStringList{shown, shown, shown}));
        }
    }
};

QTEST_MAIN(TestEntriesRows)
#include "test_entries_rows.moc"
