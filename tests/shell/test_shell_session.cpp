// New, Close, Quit and the views of a budget session.
#include <QtTest>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMutexLocker>
#include <QPointer>
#include <QTableWidget>
#include <QTextBrowser>
#include <QToolBar>
#include <QUndoCommand>

#include <memory>

#include "app_clock.h"
#include "budget_dock.h"
#include "inventory_dock.h"
#include "main_budget.h"
#include "main_window.h"
#include "reminders_dock.h"
#include "savings_dock.h"
#include "user_prompter.h"
#include "zelto_calenderwidget.h"

struct MainBudgetProbe
{
    // The tests work on the budget window that MainWin holds, never on MainWin itself, which the
    // startup tests show stays hidden.
    static MainBudget* mb(MainWin& w) { return w.mb; }
    static ZeltoTabWidget& tabs(MainBudget* m) { return m->mainBudgetTab; }
    static BudgetFrame* firstPage(MainBudget* m) { return &m->bf; }
    // The order is budget, savings, inventory, reminders; dockVisibility and every expected list
    // of four bools read it in this order.
    static QList<QDockWidget*> docks(MainBudget* m) { return {m->bd, m->sd, m->id, m->rd}; }
    // There is one calendar per dock, in the same order as docks, so index 0 is the budget dock's
    // calendar.
    static QList<ZeltoCalendarWidget*> calendars(MainBudget* m)
    {
        return {m->bd->calendar, m->sd->calendar, m->id->calendar, m->rd->calendar};
    }
    static QToolBar* pagesBar(MainBudget* m) { return m->tbSide; }
    static QUndoStack& undoStack(MainBudget* m) { return m->undoStack; }

    // These return references, so a test can write through them and fake a budget saved under a
    // name without a real save.
    static bool& workSpaceActive(MainBudget* m) { return m->workSpaceActive; }
    static bool& savedAlready(MainBudget* m) { return m->savedAlready; }
    static bool& openCanceled(MainBudget* m) { return m->openCanceled; }
    static QString& fileName(MainBudget* m) { return m->fileName; }
    static QString& saveFileName(MainBudget* m) { return m->saveFileName; }

    // These call the slots behind the menus and tool bars directly, so a test need not find the
    // action first.
    static void newRecord(MainBudget* m) { m->newFiscalRecord(); }
    static void closeBudget(MainBudget* m) { m->close(); }
    static void quit(MainBudget* m) { m->quit(); }
    static void viewBudget(MainBudget* m) { m->viewBudget(); }
    static void viewSavings(MainBudget* m) { m->viewSavings(); }
    static void viewInventory(MainBudget* m) { m->viewInventory(); }
    static void viewReminders(MainBudget* m) { m->viewReminders(); }

    // One entry of every kind, a reminder mark on every calendar, a second
    // month tab, totals and descriptions on screen: a budget worth closing.
    static QPointer<QWidget> fill(MainBudget* m)
    {
        addIncome("Salary", 100.0, false, 0.0f, Date(2011, 3, 1, 0, 0, 0), SALARY, 0.0f, "", 0, m->budget.storage().iList);
        addDebt("Car", 1200.0, true, 5.0f, HIGH, Date(2011, 3, 2, 0, 0, 0), "", 12, 0, m->budget.storage().dList);
        addExpense("Food", 50.0, LOW, 0.0, Date(2011, 3, 3, 0, 0, 0), "", 0, m->budget.storage().eList);
        addItem("Chair", 20.0, 2, "C-1", m->budget.storage().itList);
        {
            // The savings and reminder lists are filled under listLock, the same lock listsEmpty
            // and listsFilled take when they read all the lists.
            QMutexLocker locker(&m->listLock);
            addSavings("Bank", 500.0, 2.0f, BANK, Date(2011, 3, 4, 0, 0, 0), "rainy day", m->budget.storage().sList);
            addReminder(Date(2011, 3, 20, 9, 0, 0), "Pay", "rent", HIGH, m->budget.storage().rList);
        }
        // Every calendar gets the same reminder day; closeOpenBudget expects the marks gone after
        // a close and one left after a cancel.
        for (ZeltoCalendarWidget* c : calendars(m))
            c->setReminderDate(QDate(2011, 3, 20));

        // The returned QPointer turns null if closing deletes this page, which is how
        // closeOpenBudget tells the extra tab was dropped.
        auto* page = new BudgetFrame(nullptr);
        m->mainBudgetTab.insertTab(0, page, QStringLiteral("4/2011"));
        m->mainBudgetTab.setCurrentIndex(0);
        // btl gets exactly one item, which listsFilled counts alongside the six entry lists.
        m->btl.push_back(BudgetTabItem("4/2011", 4, 2011, 0));

        m->bd->totalMonthlyIncomeLineEdit->setText("100");
        m->bd->currentBalanceLineEdit->setText("7");
        m->sd->currentBalanceLineEdit->setText("500");
        m->sd->textBrowser->setText("rainy day");
        m->rd->textBrowser->setText("rent");
        // 10000 cents is the 100 put in the income field; 50000 cents is the 500 savings balance.
        m->monthlyIncome = Money::fromCents(10000);
        m->savingsBalance = Money::fromCents(50000);
        m->currentLBalance = 7;
        m->noteBudgetChanged();   // filled behind the window's back: unsaved
        return page;
    }

    // True only when all six entry lists and the tab list are empty, read under listLock.
    static bool listsEmpty(MainBudget* m)
    {
        QMutexLocker locker(&m->listLock);
        return m->budget.storage().iList.empty() && m->budget.storage().dList.empty() && m->budget.storage().eList.empty() && m->budget.storage().sList.empty()
               && m->budget.storage().itList.empty() && m->budget.storage().rList.empty() && m->btl.empty();
    }

    // Exactly one of each, the counts fill leaves, so a partial reset or a second fill both fail
    // it.
    static bool listsFilled(MainBudget* m)
    {
        QMutexLocker locker(&m->listLock);
        return m->budget.storage().iList.size() == 1 && m->budget.storage().dList.size() == 1 && m->budget.storage().eList.size() == 1
               && m->budget.storage().sList.size() == 1 && m->budget.storage().itList.size() == 1 && m->budget.storage().rList.size() == 1
               && m->btl.size() == 1;
    }

    // The order is income, debt, expenses, current balance, then the savings dock's balance; after
    // a close all five must read "0".
    static QStringList shownTotals(MainBudget* m)
    {
        return {m->bd->totalMonthlyIncomeLineEdit->text(), m->bd->totalMonthlyDebtLineEdit->text(),
                m->bd->totalMonthlyExpensesLineEdit->text(), m->bd->currentBalanceLineEdit->text(),
                m->sd->currentBalanceLineEdit->text()};
    }

    // Each Money must both have a figure and hold zero cents, so a reset has to set a real zero.
    // The L-suffixed members are plain numbers compared with 0.
    static bool numbersZero(MainBudget* m)
    {
        const auto zero = [](const Money& money) { return money.hasFigure() && money.cents() == 0; };
        return zero(m->monthlyIncome) && zero(m->monthlyDebt) && zero(m->monthlyExpenses)
               && m->monthlyLIncome == 0 && m->monthlyLDebt == 0 && m->monthlyLExpenses == 0
               && zero(m->currentBalance) && m->currentLBalance == 0 && zero(m->savingsBalance)
               && m->savingsLBalance == 0;
    }

    // Only the savings and reminder text browsers are checked, the two that fill writes to.
    static bool viewersEmpty(MainBudget* m)
    {
        return m->sd->textBrowser->toPlainText().isEmpty() && m->rd->textBrowser->toPlainText().isEmpty();
    }
};

using P = MainBudgetProbe;

namespace {

// Answers every question with the next planned button and keeps the requests.
struct Prompter
{
    // Every message request, in the order the window asked.
    QList<PromptRequest> asked;
    // Answers are taken from the front; once the list runs out, every further question gets
    // Cancel.
    QList<QMessageBox::StandardButton> answers;
    QString fileAnswer;   // the name every file dialog returns; empty: cancelled

    // Both handlers capture this, so the Prompter must keep its address while they are installed;
    // the test object's member does.
    void install()
    {
        UserPrompter::setMessageHandler([this](const PromptRequest& r) {
            asked << r;
            return answers.isEmpty() ? QMessageBox::Cancel : answers.takeFirst();
        });
        UserPrompter::setFileHandler([this](const FileRequest&) { return fileAnswer; });
    }
};

// This joins text and informative text with '|', the form shownQuestion gives a request, so one
// string comparison checks both. For home.zqf it begins "File home.zqf has been modified...".
QString saveQuestion(const QString& name)
{
    return QStringLiteral("File %1 has been modified...|Do you want to save the changes?").arg(name);
}

QString shownQuestion(const PromptRequest& request)
{
    return request.text + QLatin1Char('|') + request.informativeText;
}

// One bool per dock in probe order, true when the dock is not hidden. {true, false, false, false}
// means only the budget dock shows.
QList<bool> dockVisibility(MainBudget* m)
{
    QList<bool> shown;
    for (QDockWidget* d : P::docks(m))
        shown << !d->isHidden();
    return shown;
}

// An undo step with no effect, pushed only so closeOpenBudget can see whether closing empties the
// undo stack.
class NoOpCommand : public QUndoCommand
{
public:
    void undo() override {}
    void redo() override {}
};

}

class TestShellSession : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void newRightAfterStart();
    void newOnOpenBudgetAsksFirst_data();
    void newOnOpenBudgetAsksFirst();
    void closeAsksOnlyAfterAChange_data();
    void closeAsksOnlyAfterAChange();
    void closeOpenBudget_data();
    void closeOpenBudget();
    void cancelElsewhereDoesNotStopLaterNew();
    void quitEndsLoopWithZero_data();
    void quitEndsLoopWithZero();
    void closeButton_data();
    void closeButton();
    void viewSlotsNeedABudget();
    void viewSlotsShowOneDock();

private:
    // Each test gets a fresh MainWin, built in init and destroyed in cleanup.
    std::unique_ptr<MainWin> win;
    // Borrowed from win and cleared with it.
    MainBudget* mb = nullptr;
    Prompter prompter;
    std::unique_ptr<QTemporaryDir> folder;   // every document these tests write
};

void TestShellSession::initTestCase()
{
    // With the clock fixed on 15 March 2011, every new month tab reads "3/2011".
    AppClock::setNow(QDateTime(QDate(2011, 3, 15), QTime(10, 0)));
    // Hiding the main window must not post a quit that a later test's
    // event loop would pick up.
    qApp->setQuitOnLastWindowClosed(false);
}

void TestShellSession::cleanupTestCase()
{
    // Puts back the real dialogs and clock once all tests have run.
    UserPrompter::useRealDialogs();
    AppClock::useSystemTime();
}

void TestShellSession::init()
{
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    // Assigning in place clears asked, answers and fileAnswer but keeps the address the handlers
    // capture.
    prompter = Prompter();
    // The handlers are installed before the window is built, so any question asked while it is
    // built also reaches the Prompter.
    prompter.install();
    win = std::make_unique<MainWin>();
    mb = P::mb(*win);
}

void TestShellSession::cleanup()
{
    win.reset();
    mb = nullptr;
    folder.reset();
}

// A fresh window has nothing to lose, so New asks nothing. It opens an untitled budget with only
// the budget dock shown and one tab for the fixed month.
void TestShellSession::newRightAfterStart()
{
    P::newRecord(mb);

    QVERIFY(prompter.asked.isEmpty());
    QVERIFY(P::workSpaceActive(mb));
    QVERIFY(!P::savedAlready(mb));
    QVERIFY(P::fileName(mb).isEmpty());
    QCOMPARE(mb->windowTitle(), QStringLiteral("ZeltoQuelm Budget 1.08 - Untitled.zqf[*]"));
    QCOMPARE(dockVisibility(mb), (QList<bool>{true, false, false, false}));
    QCOMPARE(P::tabs(mb).count(), 1);
    QCOMPARE(P::tabs(mb).tabText(0), QStringLiteral("3/2011"));
}

void TestShellSession::newOnOpenBudgetAsksFirst_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("replaced");
    // Yes and No both replace the budget; only Cancel keeps the old one.
    QTest::newRow("yes") << int(QMessageBox::Yes) << true;
    QTest::newRow("no") << int(QMessageBox::No) << true;
    QTest::newRow("cancel") << int(QMessageBox::Cancel) << false;
}

void TestShellSession::newOnOpenBudgetAsksFirst()
{
    QFETCH(int, answer);
    QFETCH(bool, replaced);

    // This fakes a budget already saved as home.zqf in the temporary folder. Yes can then save
    // without a file dialog, and whether the file exists shows whether it did.
    const QString home = folder->filePath("home.zqf");
    P::newRecord(mb);
    P::fill(mb);
    P::fileName(mb) = P::saveFileName(mb) = home;
    P::savedAlready(mb) = true;
    mb->setWindowTitle("ZeltoQuelm Budget 1.08 - " + home + "[*]");

    prompter.answers << QMessageBox::StandardButton(answer);
    P::newRecord(mb);

    QCOMPARE(prompter.asked.size(), 1);
    QCOMPARE(shownQuestion(prompter.asked[0]), saveQuestion(home));
    QCOMPARE(QFile::exists(home), answer == QMessageBox::Yes);   // Yes saved it first
    QVERIFY(!P::openCanceled(mb));   // New reads and clears it
    QVERIFY(P::workSpaceActive(mb));
    QCOMPARE(dockVisibility(mb), (QList<bool>{true, false, false, false}));
    // After Yes or No the budget is new and untitled. After Cancel the filled lists, the saved
    // flag, the name and the title all stay as they were.
    if (replaced) {
        QVERIFY(P::listsEmpty(mb));
        QVERIFY(!P::savedAlready(mb));
        QVERIFY(P::fileName(mb).isEmpty());
        QCOMPARE(mb->windowTitle(), QStringLiteral("ZeltoQuelm Budget 1.08 - Untitled.zqf[*]"));
    } else {
        QVERIFY(P::listsFilled(mb));
        QVERIFY(P::savedAlready(mb));
        QCOMPARE(P::saveFileName(mb), home);
        QCOMPARE(mb->windowTitle(), "ZeltoQuelm Budget 1.08 - " + home + "[*]");
    }
}

void TestShellSession::closeAsksOnlyAfterAChange_data()
{
    QTest::addColumn<bool>("budgetOpen");
    QTest::newRow("no budget") << false;
    QTest::newRow("new budget, nothing changed") << true;
}

// Nothing to lose, nothing asked: the window goes back to no budget.
void TestShellSession::closeAsksOnlyAfterAChange()
{
    QFETCH(bool, budgetOpen);
    if (budgetOpen)
        P::newRecord(mb);

    // With no budget open, and with one just made by New, close asks no question.
    P::closeBudget(mb);

    QVERIFY(prompter.asked.isEmpty());
    QVERIFY(!P::openCanceled(mb));
    QVERIFY(!P::workSpaceActive(mb));
    QCOMPARE(mb->windowTitle(), QStringLiteral("ZeltoQuelm Budget 1.08"));
    // The window's own first page is still there as its one tab.
    QCOMPARE(P::tabs(mb).count(), 1);
}

void TestShellSession::closeOpenBudget_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("yes") << int(QMessageBox::Yes);
    QTest::newRow("no") << int(QMessageBox::No);
    QTest::newRow("cancel") << int(QMessageBox::Cancel);
}

void TestShellSession::closeOpenBudget()
{
    QFETCH(int, answer);
    const bool cancelled = answer == QMessageBox::Cancel;

    const QString budgetFile = folder->filePath("budget.zqf");
    P::newRecord(mb);
    QPointer<QWidget> secondPage = P::fill(mb);
    P::fileName(mb) = P::saveFileName(mb) = budgetFile;
    P::savedAlready(mb) = true;
    // This leaves one undo step, so the test can check whether close clears the stack.
    P::undoStack(mb).push(new NoOpCommand);
    // Only the savings dock is shown, which a cancelled close must leave as it is.
    P::viewSavings(mb);

    prompter.answers << QMessageBox::StandardButton(answer);
    P::closeBudget(mb);

    QCOMPARE(prompter.asked.size(), 1);
    // The whole shape of the question is checked: title, text, format, icon, window icon, the
    // three buttons, Yes as default and no parent.
    const PromptRequest& q = prompter.asked[0];
    QCOMPARE(q.title, QStringLiteral("Save file"));
    QCOMPARE(shownQuestion(q), saveQuestion(budgetFile));
    QCOMPARE(q.textFormat, Qt::PlainText);
    QCOMPARE(q.icon, QMessageBox::NoIcon);
    QCOMPARE(q.windowIconPath, QStringLiteral("images/zelto_quelm_icon.png"));
    QCOMPARE(q.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QCOMPARE(q.defaultButton, QMessageBox::Yes);
    QVERIFY(!q.parent);
    QCOMPARE(P::openCanceled(mb), cancelled);
    // Only Yes writes the file, because the faked name lets it save directly.
    QCOMPARE(QFile::exists(budgetFile), answer == QMessageBox::Yes);

    // A cancelled close keeps everything fill left: the second tab and its page, the savings dock,
    // the undo step and the one reminder mark on the budget calendar.
    if (cancelled) {
        QVERIFY(P::listsFilled(mb));
        QVERIFY(P::workSpaceActive(mb));
        QVERIFY(P::savedAlready(mb));
        QCOMPARE(P::fileName(mb), budgetFile);
        QCOMPARE(P::tabs(mb).count(), 2);
        QVERIFY(secondPage);
        QCOMPARE(dockVisibility(mb), (QList<bool>{false, true, false, false}));
        QCOMPARE(P::undoStack(mb).count(), 1);
        QCOMPARE(P::calendars(mb)[0]->reminderDate.size(), std::size_t(1));
        return;
    }

    // Yes and No both reset the window to no budget: empty lists, no name, bare title and all
    // docks hidden.
    QVERIFY(P::listsEmpty(mb));
    QVERIFY(!P::workSpaceActive(mb));
    QVERIFY(!P::savedAlready(mb));
    QVERIFY(P::fileName(mb).isEmpty());
    QVERIFY(P::saveFileName(mb).isEmpty());
    QCOMPARE(mb->windowTitle(), QStringLiteral("ZeltoQuelm Budget 1.08"));
    QCOMPARE(dockVisibility(mb), (QList<bool>{false, false, false, false}));

    // The page built with the window stays, retitled for today; the other goes.
    QCOMPARE(P::tabs(mb).count(), 1);
    QCOMPARE(P::tabs(mb).currentIndex(), 0);
    QCOMPARE(P::tabs(mb).widget(0), static_cast<QWidget*>(P::firstPage(mb)));
    QCOMPARE(P::tabs(mb).tabText(0), QStringLiteral("3/2011"));
    QCOMPARE(P::firstPage(mb)->getMonth(), 3);
    QCOMPARE(P::firstPage(mb)->getYear(), 2011);
    QVERIFY(!secondPage);

    for (ZeltoCalendarWidget* c : P::calendars(mb))
        QVERIFY(c->reminderDate.empty());
    // Every total and balance field shows "0", as at start.
    QCOMPARE(P::shownTotals(mb), (QStringList{"0", "0", "0", "0", "0"}));
    QVERIFY(P::numbersZero(mb));
    QVERIFY(P::viewersEmpty(mb));
    QCOMPARE(P::undoStack(mb).count(), 0);
}

// Cancelling Quit leaves openCanceled set. The next New must not take that leftover flag as its
// own cancel: answered No, it asks a second question, clears the flag and opens an untitled
// budget.
void TestShellSession::cancelElsewhereDoesNotStopLaterNew()
{
    P::newRecord(mb);
    P::fill(mb);
    prompter.answers << QMessageBox::Cancel;
    P::quit(mb);
    QVERIFY(P::openCanceled(mb));

    prompter.answers << QMessageBox::No;
    P::newRecord(mb);

    QCOMPARE(prompter.asked.size(), 2);
    QVERIFY(!P::openCanceled(mb));
    QVERIFY(P::workSpaceActive(mb));
    QCOMPARE(mb->windowTitle(), QStringLiteral("ZeltoQuelm Budget 1.08 - Untitled.zqf[*]"));
}

void TestShellSession::quitEndsLoopWithZero_data()
{
    QTest::addColumn<bool>("budgetOpen");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("exitCode");
    // The columns are: whether a budget is open, the answer, the name the save dialog returns, how
    // many questions are asked, and the loop's exit code. 99 is the give-up timer's code, so it
    // means quit never ended the loop.
    QTest::newRow("no budget") << false << int(QMessageBox::Cancel) << "" << 0 << 0;
    QTest::newRow("yes") << true << int(QMessageBox::Yes) << "b.zqf" << 1 << 0;
    // Yes, then no name: nothing saved, so nothing may end.
    QTest::newRow("yes, name cancelled") << true << int(QMessageBox::Yes) << "" << 1 << 99;
    QTest::newRow("no") << true << int(QMessageBox::No) << "" << 1 << 0;
    QTest::newRow("cancel") << true << int(QMessageBox::Cancel) << "" << 1 << 99;
}

void TestShellSession::quitEndsLoopWithZero()
{
    QFETCH(bool, budgetOpen);
    QFETCH(int, answer);
    QFETCH(QString, name);
    QFETCH(int, questions);
    QFETCH(int, exitCode);

    if (budgetOpen) {
        P::newRecord(mb);
        P::fill(mb);
    }
    prompter.answers << QMessageBox::StandardButton(answer);
    // The budget from fill has no file name, so Yes asks for one. Only a non-empty name becomes a
    // path in the temporary folder; otherwise fileAnswer stays empty and the dialog counts as
    // cancelled.
    if (!name.isEmpty())
        prompter.fileAnswer = folder->filePath(name);

    // Quit from the File menu, as the user does; the loop would otherwise
    // end with 99 after a while.
    QAction* quitEntry = nullptr;
    // The first menu is File; if no entry there reads "&Quit", the QVERIFY below fails.
    for (QAction* a : mb->menuBar()->actions().first()->menu()->actions())
        if (a->text() == QLatin1String("&Quit"))
            quitEntry = a;
    QVERIFY(quitEntry);
    // A fallback that ends the loop with 99 after 1.5 seconds when quit declines.
    QTimer giveUp;
    giveUp.setSingleShot(true);
    connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    giveUp.start(1500);
    // Posting the trigger with no delay makes it run inside the loop that exec starts, so the quit
    // ends that loop.
    QTimer::singleShot(0, quitEntry, &QAction::trigger);
    const int code = QCoreApplication::exec();

    QCOMPARE(code, exitCode);
    QCOMPARE(prompter.asked.size(), questions);   // the close handler never asks again
    // openCanceled is set exactly in the rows where the loop did not end.
    QCOMPARE(P::openCanceled(mb), exitCode != 0);
    QCOMPARE(P::workSpaceActive(mb), budgetOpen);   // nothing is reset
    QCOMPARE(QFileInfo::exists(prompter.fileAnswer), !name.isEmpty());
}

void TestShellSession::closeButton_data()
{
    QTest::addColumn<bool>("budgetOpen");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("questions");
    QTest::addColumn<bool>("closes");
    // These are the same rows as for Quit, but the result is whether the window closes rather than
    // an exit code.
    QTest::newRow("no budget") << false << int(QMessageBox::Cancel) << "" << 0 << true;
    QTest::newRow("yes") << true << int(QMessageBox::Yes) << "b.zqf" << 1 << true;
    QTest::newRow("yes, name cancelled") << true << int(QMessageBox::Yes) << "" << 1 << false;
    QTest::newRow("no") << true << int(QMessageBox::No) << "" << 1 << true;
    QTest::newRow("cancel") << true << int(QMessageBox::Cancel) << "" << 1 << false;
}

void TestShellSession::closeButton()
{
    QFETCH(bool, budgetOpen);
    QFETCH(int, answer);
    QFETCH(QString, name);
    QFETCH(int, questions);
    QFETCH(bool, closes);

    if (budgetOpen) {
        P::newRecord(mb);
        P::fill(mb);
    }
    prompter.answers << QMessageBox::StandardButton(answer);
    if (!name.isEmpty())
        prompter.fileAnswer = folder->filePath(name);

    // What the window system's close button does: QWidget's close, not the
    // File menu's.
    QWidget* window = mb;
    // QWidget::close returns whether the close event was accepted. An accepted close hides the
    // window; a refused one leaves it visible with openCanceled set.
    QCOMPARE(window->close(), closes);

    QCOMPARE(prompter.asked.size(), questions);
    QCOMPARE(mb->isVisible(), !closes);
    QCOMPARE(P::openCanceled(mb), !closes);
    if (budgetOpen)
        QVERIFY(P::listsFilled(mb));   // closing the window resets nothing
}

// With no budget open, every Pages button and every view slot does nothing, and all four docks
// stay hidden.
void TestShellSession::viewSlotsNeedABudget()
{
    for (QAction* a : P::pagesBar(mb)->actions())
        a->trigger();
    P::viewBudget(mb);
    P::viewSavings(mb);
    P::viewInventory(mb);
    P::viewReminders(mb);
    QCOMPARE(dockVisibility(mb), (QList<bool>{false, false, false, false}));
}

void TestShellSession::viewSlotsShowOneDock()
{
    P::newRecord(mb);

    // The Pages buttons follow the dock order, so button i shows dock i and hides the other three.
    const QList<QAction*> pages = P::pagesBar(mb)->actions();
    pages[1]->trigger();
    QCOMPARE(dockVisibility(mb), (QList<bool>{false, true, false, false}));
    pages[2]->trigger();
    QCOMPARE(dockVisibility(mb), (QList<bool>{false, false, true, false}));
    pages[3]->trigger();
    QCOMPARE(dockVisibility(mb), (QList<bool>{false, false, false, true}));
    pages[0]->trigger();
    QCOMPARE(dockVisibility(mb), (QList<bool>{true, false, false, false}));

    // View is the third menu. Its entries 0 and 3 are Budget and Reminders, and they behave like
    // the matching Pages buttons.
    QMenu* view = mb->menuBar()->actions().at(2)->menu();
    view->actions().at(3)->trigger();
    QCOMPARE(dockVisibility(mb), (QList<bool>{false, false, false, true}));
    view->actions().at(0)->trigger();
    QCOMPARE(dockVisibility(mb), (QList<bool>{true, false, false, false}));
}

QTEST_MAIN(TestShellSession)
#include "test_shell_session.moc"
