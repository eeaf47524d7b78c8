// The save question comes only when the budget has unsaved changes, the
// title marks them, and Open lets a budget go only for one it really read.
#include <QtTest>

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QWindow>

#include <memory>

#include "app_clock.h"
#include "budget_document.h"
#include "budget_frame.h"
#include "income_dialog.h"
#include "main_budget.h"
#include "main_window.h"
#include "user_prompter.h"

struct MainBudgetProbe
{
    static MainBudget* mb(MainWin& w) { return w.mb; }
    static BudgetFrame* page(MainBudget* m) { return m->selectedBudgetFrame; }
    static IncomeDialog* incomeDialog(MainBudget* m) { return m->iDialog; }
    static std::size_t incomes(MainBudget* m) { return m->iList.size(); }
    static void restartWorkers(MainBudget* m)
    {
        m->stopWorkers();
        m->startWorkers();
    }
};
using P = MainBudgetProbe;

namespace {

// Every question and file dialog, in the order they came.
struct Prompter
{
    QStringList events;
    QList<QMessageBox::StandardButton> answers;
    QString fileAnswer;

    void install()
    {
        UserPrompter::setMessageHandler([this](const PromptRequest& r) {
            events << QStringLiteral("ask:") + r.text;
            return answers.isEmpty() ? QMessageBox::Cancel : answers.takeFirst();
        });
        UserPrompter::setFileHandler([this](const FileRequest& r) {
            events << QStringLiteral("file:") + r.caption;
            return fileAnswer;
        });
    }
    int saveQuestions() const
    {
        int n = 0;
        for (const QString& e : events)
            n += e.startsWith(QLatin1String("ask:File ")) && e.endsWith(QLatin1String("has been modified..."));
        return n;
    }
};

void writeDocument(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// One income and one saving, the saving a month old: the interest worker
// credits it at its next pass.
QByteArray budgetBytes(bool interestDue)
{
    IncomeList iList;
    DebtList dList;
    ExpenseList eList;
    SavingsList sList;
    ItemList itList;
    ReminderList rList;
    addIncome("Salary", 100.0, false, 0.0f, Date(2011, 3, 1, 0, 0, 0), SALARY, 0.0f, "", 0, iList);
    if (interestDue)
        addSavings("Bank", 1000.0, 6.0f, BANK, Date(2011, 2, 1, 0, 0, 0), "", sList);
    return BudgetDocument::toBytes({iList, dList, eList, sList, itList, rList, nullptr});
}

} // namespace

class TestShellUnsaved : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void askedOnlyAfterAChange_data();
    void askedOnlyAfterAChange();
    void openKeepsTheBudgetUntilAnotherIsRead_data();
    void openKeepsTheBudgetUntilAnotherIsRead();
    void interestCreditIsAChange();

private:
    void press(int key);
    void step(QChar what);

    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<MainWin> win;
    MainBudget* mb = nullptr;
    Prompter prompter;
    QString document;
};

void TestShellUnsaved::initTestCase()
{
    AppClock::setNow(QDateTime(QDate(2011, 3, 15), QTime(10, 0)));
    qApp->setQuitOnLastWindowClosed(false);
}

void TestShellUnsaved::init()
{
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    document = folder->filePath("home.zqf");
    writeDocument(document, budgetBytes(false));
    prompter = Prompter();
    prompter.install();
    win = std::make_unique<MainWin>();
    mb = P::mb(*win);
    mb->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(mb));
}

void TestShellUnsaved::cleanup()
{
    win.reset();
    UserPrompter::useRealDialogs();
}

void TestShellUnsaved::press(int key)
{
    // A dialog just closed leaves the window to be activated again.
    mb->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(mb));
    QTest::keyClick(mb->windowHandle(), Qt::Key(key), Qt::ControlModifier);
}

// n New, o Open the document, a add an income by typing it, s Save, z Undo,
// y Redo, x cut the first income, v paste it.
void TestShellUnsaved::step(QChar what)
{
    switch (what.toLatin1()) {
    case 'n':
        press(Qt::Key_N);
        break;
    case 'o':
        prompter.fileAnswer = document;
        prompter.answers << QMessageBox::No;   // should a question come
        press(Qt::Key_O);
        break;
    case 'a': {
        QTest::mouseClick(P::page(mb)->addIcomeButtom_2, Qt::LeftButton);
        IncomeDialog* dialog = P::incomeDialog(mb);
        QVERIFY(dialog);
        QTest::keyClicks(dialog->nameLineEdit, QStringLiteral("Bonus"));
        QTest::keyClicks(dialog->amountLineEdit, QStringLiteral("25"));
        QTest::mouseClick(dialog->okButton, Qt::LeftButton);
        break;
    }
    case 's':
        press(Qt::Key_S);
        break;
    case 'z':
        press(Qt::Key_Z);
        break;
    case 'y':
        press(Qt::Key_Y);
        break;
    case 'x': {
        QTableWidget* table = P::page(mb)->incomeTable_2;
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                          table->visualItemRect(table->item(0, 0)).center());
        press(Qt::Key_X);
        break;
    }
    case 'v':
        press(Qt::Key_V);
        break;
    }
}

void TestShellUnsaved::askedOnlyAfterAChange_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<bool>("changed");
    QTest::newRow("opened") << "o" << false;
    QTest::newRow("new") << "n" << false;
    QTest::newRow("added") << "oa" << true;
    QTest::newRow("added, saved") << "oas" << false;
    QTest::newRow("saved at once") << "os" << false;
    QTest::newRow("added, undone") << "oaz" << false;
    QTest::newRow("added, undone, redone") << "oazy" << true;
    QTest::newRow("added, saved, undone") << "oasz" << true;
    QTest::newRow("added, saved, undone, redone") << "oaszy" << false;
    QTest::newRow("cut") << "ox" << true;
    QTest::newRow("cut, saved, pasted") << "oxsv" << true;
    QTest::newRow("added, opened again without saving") << "oao" << false;
}

// The question by its absence, after real key presses: Ctrl+W closes an
// unchanged budget at once; a changed one is asked about (Cancel keeps it).
void TestShellUnsaved::askedOnlyAfterAChange()
{
    QFETCH(QString, steps);
    QFETCH(bool, changed);

    for (QChar s : steps)
        step(s);
    QCOMPARE(mb->isWindowModified(), changed);
    // The title the window system shows: the Part's text, marked.
    QVERIFY(mb->windowTitle().endsWith(QLatin1String("[*]")));
    QCOMPARE(mb->windowHandle()->title().endsWith(QLatin1Char('*')), changed);

    prompter.events.clear();
    prompter.answers = {QMessageBox::Cancel};
    press(Qt::Key_W);

    QCOMPARE(prompter.saveQuestions(), changed ? 1 : 0);
    QCOMPARE(mb->windowTitle() == QLatin1String("ZeltoQuelm Budget 1.08"), !changed);
}

void TestShellUnsaved::openKeepsTheBudgetUntilAnotherIsRead_data()
{
    QTest::addColumn<QString>("chosen");   // what the file dialog gives
    QTest::addColumn<bool>("warned");
    QTest::newRow("file dialog cancelled") << "" << false;
    QTest::newRow("file refused") << "refused.zqf" << true;
}

void TestShellUnsaved::openKeepsTheBudgetUntilAnotherIsRead()
{
    QFETCH(QString, chosen);
    QFETCH(bool, warned);
    writeDocument(folder->filePath("refused.zqf"), "no budget here");

    step('o');
    step('a');
    const QString title = mb->windowTitle();
    QCOMPARE(P::incomes(mb), std::size_t(2));

    prompter.events.clear();
    prompter.answers = {QMessageBox::No, QMessageBox::Ok};
    prompter.fileAnswer = chosen.isEmpty() ? QString() : folder->filePath(chosen);
    press(Qt::Key_O);

    // The question first, then the file dialog, as before.
    QCOMPARE(prompter.events.size(), warned ? 3 : 2);
    QVERIFY(prompter.events[0].endsWith(QLatin1String("has been modified...")));
    QVERIFY(prompter.events[1].startsWith(QLatin1String("file:")));
    if (warned)
        QVERIFY(prompter.events[2].contains(QLatin1String("could not be opened")));

    QCOMPARE(P::incomes(mb), std::size_t(2));
    QCOMPARE(mb->windowTitle(), title);
    QVERIFY(mb->isWindowModified());
}

void TestShellUnsaved::interestCreditIsAChange()
{
    writeDocument(document, budgetBytes(true));
    step('o');
    QVERIFY(!mb->isWindowModified());
    P::restartWorkers(mb);   // a pass at once rather than within five seconds
    QTRY_VERIFY(mb->isWindowModified());
}

QTEST_MAIN(TestShellUnsaved)
#include "test_shell_unsaved.moc"
