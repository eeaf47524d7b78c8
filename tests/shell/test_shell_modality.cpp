// Every dialog gives the main window back its input once it closes.
#include <QtTest>

#include <QDesktopServices>
#include <QSettings>
#include <QTemporaryDir>

#include <functional>
#include <memory>

#include "app_setup.h"
#include "entry_fields.h"
#include "test_entries_probe.h"

// Every dialog closed by its own buttons must hand the main window back at
// once. The buttons are pressed, and the main window is used afterwards, the
// way the window system delivers input, so the toolkit's modal blocking
// applies as it does for a user.

namespace {

// One road: opens its dialog and names the button that closes it.
struct Road
{
    const char* name;
    std::function<QDialog*(MainWin&, MainBudget*)> open;
    std::function<QAbstractButton*(QDialog*)> button;
};

template <typename Dialog>
std::function<QAbstractButton*(QDialog*)> ok()
{
    return [](QDialog* d) { return static_cast<Dialog*>(d)->okButton; };
}

template <typename Dialog>
std::function<QAbstractButton*(QDialog*)> cancel()
{
    return [](QDialog* d) { return static_cast<Dialog*>(d)->cancelButton; };
}

// Opens the edit dialog of the first entry of one page table.
QDialog* openEdit(MainBudget* m, QTableWidget* table, const char* word, QDialog* (*dialog)(MainBudget*))
{
    return openEditor(m, table, word, 1) ? dialog(m) : nullptr;
}

QDialog* incomeEditor(MainBudget* m) { return P::eiDialog(m); }
QDialog* debtEditor(MainBudget* m) { return P::edDialog(m); }
QDialog* expensesEditor(MainBudget* m) { return P::eeDialog(m); }

QDialog* openAbout(MainWin&, MainBudget* m)
{
    P::popAbout(m);
    return P::about(m);
}

QDialog* openDonate(MainWin&, MainBudget* m)
{
    P::popDonate(m);
    return P::donate(m);
}

QDialog* openIncome(MainWin& w, MainBudget* m)
{
    P::addIncomeClick(w);
    P::iDialog(m)->nameLineEdit->setText(QStringLiteral("Named"));   // OK needs a name
    return P::iDialog(m);
}

QDialog* openDebt(MainWin& w, MainBudget* m)
{
    P::addDebtClick(w);
    P::dDialog(m)->nameLineEdit->setText(QStringLiteral("Named"));   // OK needs a name
    return P::dDialog(m);
}

QDialog* openExpenses(MainWin& w, MainBudget* m)
{
    P::addExpenseClick(w);
    P::eDialog(m)->nameLineEdit->setText(QStringLiteral("Named"));   // OK needs a name
    return P::eDialog(m);
}

QDialog* openIncomeEdit(MainWin&, MainBudget* m)
{
    return openEdit(m, P::page(m)->incomeTable_2, "income", incomeEditor);
}

QDialog* openDebtEdit(MainWin&, MainBudget* m)
{
    return openEdit(m, P::page(m)->debtTable_2, "debt", debtEditor);
}

QDialog* openExpensesEdit(MainWin&, MainBudget* m)
{
    return openEdit(m, P::page(m)->expensesTable_2, "expenses", expensesEditor);
}

const Road roads[] = {
    {"About, OK", openAbout, ok<AboutDialog>()},
    {"Donate, Donate", openDonate, [](QDialog* d) { return static_cast<DonateDialog*>(d)->donateButton; }},
    {"Donate, Cancel", openDonate, cancel<DonateDialog>()},
    {"add income, OK", openIncome, ok<IncomeDialog>()},
    {"add income, Cancel", openIncome, cancel<IncomeDialog>()},
    {"add debt, OK", openDebt, ok<DebtDialog>()},
    {"add debt, Cancel", openDebt, cancel<DebtDialog>()},
    {"add expense, OK", openExpenses, ok<ExpensesDialog>()},
    {"add expense, Cancel", openExpenses, cancel<ExpensesDialog>()},
    {"edit income, OK", openIncomeEdit, ok<EditedIncomeDialog>()},
    {"edit income, Cancel", openIncomeEdit, cancel<EditedIncomeDialog>()},
    {"edit debt, OK", openDebtEdit, ok<EditedDebtDialog>()},
    {"edit debt, Cancel", openDebtEdit, cancel<EditedDebtDialog>()},
    {"edit expense, OK", openExpensesEdit, ok<EditedExpensesDialog>()},
    {"edit expense, Cancel", openExpensesEdit, cancel<EditedExpensesDialog>()},
};

} // namespace

class TestShellModality : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void mainWindowTakesInputAfterClosing_data();
    void mainWindowTakesInputAfterClosing();
    void escapeAndButtonsAlike();

private:
    QTemporaryDir settingsDir;
    QObject desktop;
};

void TestShellModality::initTestCase()
{
    applyApplicationFont();
    fixToday();
    // Donate reads its address from the settings and hands it to the
    // desktop: neither may reach the real ones.
    QVERIFY(settingsDir.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    for (const char* scheme : {"http", "https", "file"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &desktop, "deleteLater");
    qApp->setQuitOnLastWindowClosed(false);
}

void TestShellModality::cleanupTestCase()
{
    for (const char* scheme : {"http", "https", "file"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    AppClock::useSystemTime();
}

void TestShellModality::mainWindowTakesInputAfterClosing_data()
{
    QTest::addColumn<int>("road");
    for (std::size_t i = 0; i < std::size(roads); ++i)
        QTest::newRow(roads[i].name) << static_cast<int>(i);
}

void TestShellModality::mainWindowTakesInputAfterClosing()
{
    QFETCH(int, road);
    MainWin win;
    MainBudget* m = P::mb(win);
    P::newRecord(m);
    QVERIFY(QTest::qWaitForWindowExposed(m));

    // One entry of each kind, pushed straight on the stack: something to
    // edit, and something for Ctrl+Z to take back.
    const int tab = P::tabs(m).currentIndex();
    const Date march(2012, 3, 10, 0, 0, 0);
    P::stack(m).push(new AddIncomeCommand(m, "pay", 100, 0, false, 0.0f, march, SALARY, 0.0f, "", tab, 0));
    P::stack(m).push(new AddDebtCommand(m, "loan", 1200, 0, true, 0.0f, HIGH, march, "", 12, tab, 0));
    P::stack(m).push(new AddExpenseCommand(m, "rent", 50, 0, HIGH, 0.0, march, "", tab, 0));
    QVERIFY(!QApplication::activeModalWidget());

    QPointer<QDialog> dialog = roads[road].open(win, m);
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QCOMPARE(QApplication::activeModalWidget(), dialog.data());
    clickThroughWindow(roads[road].button(dialog));

    // What the user sees of the closed dialog: hidden, result 0.
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->result(), 0);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);

    // The desktop hands the focus back to the main window, as its window
    // manager does when a dialog goes.
    m->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m));

    // A key: Ctrl+Z takes back the last addition.
    const int undoable = P::stack(m).index();
    QTest::keyClick(m->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(P::stack(m).index(), undoable - 1);

    // A click: "Add Income" opens a fresh add dialog.
    QPointer<IncomeDialog> before = P::iDialog(m);
    clickThroughWindow(P::page(m)->addIcomeButtom_2);
    IncomeDialog* opened = P::iDialog(m);
    QVERIFY(opened && opened != before.data());
    QVERIFY(opened->isVisible());
    QCOMPARE(QApplication::activeModalWidget(), opened);
}

void TestShellModality::escapeAndButtonsAlike()
{
    // Escape goes through the toolkit's own rejection: it too leaves the
    // main window free, and the next Cancel does as well.
    MainWin win;
    MainBudget* m = P::mb(win);
    P::newRecord(m);
    QVERIFY(QTest::qWaitForWindowExposed(m));

    for (int round = 0; round < 2; ++round) {
        P::addIncomeClick(win);
        IncomeDialog* dialog = P::iDialog(m);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        if (round == 0)
            QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
        else
            clickThroughWindow(dialog->cancelButton);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }
    QVERIFY(P::iList(m).empty());
}

QTEST_MAIN(TestShellModality)
#include "test_shell_modality.moc"
