// The save question comes only when the budget has unsaved changes, the
// title marks them, and Open lets a budget go only for one it really read.
#include "test_kinds_probe.h"

#include <QTemporaryDir>
#include <QWindow>

#include <memory>

#include "budget_document.h"
#include "session_memory.h"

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
    BudgetDocument::Contents c;
    addIncome("Salary", 100.0, false, 0.0f, Date(2011, 3, 1, 0, 0, 0), SALARY, 0.0f, "", 0, c.iList);
    if (interestDue)
        addSavings("Bank", 1000.0, 6.0f, BANK, Date(2011, 2, 1, 0, 0, 0), "", c.sList);
    return BudgetDocument::toBytes({c.iList, c.dList, c.eList, c.sList, c.itList, c.rList, nullptr});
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
    void everyRoadMarksTheBudget_data();
    void everyRoadMarksTheBudget();
    void openKeepsTheBudgetUntilAnotherIsRead_data();
    void openKeepsTheBudgetUntilAnotherIsRead();
    void interestCreditIsAChange();

private:
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier);
    void step(QChar what);

    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<SessionMemory> memory;
    std::unique_ptr<MainWin> win;
    MainBudget* mb = nullptr;
    Prompter prompter;
    QString document;
};

void TestShellUnsaved::initTestCase()
{
    fixToday();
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
    memory = std::make_unique<SessionMemory>(folder->filePath("settings.ini"));
    win = std::make_unique<MainWin>(memory.get());
    mb = P::mb(*win);
    mb->show();
    activate(mb);
}

void TestShellUnsaved::cleanup()
{
    win.reset();
    memory.reset();
    UserPrompter::useRealDialogs();
}

void TestShellUnsaved::press(int key, Qt::KeyboardModifiers modifiers)
{
    // A dialog just closed leaves the window to be activated again.
    activate(mb);
    QTest::keyClick(mb->windowHandle(), Qt::Key(key), modifiers);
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
        IncomeDialog* dialog = P::iDialog(mb);
        QVERIFY(dialog);
        QTest::keyClicks(dialog->nameLineEdit, QStringLiteral("Bonus"));
        QTest::keyClicks(dialog->amountLineEdit, QStringLiteral("25"));
        QTest::mouseClick(dialog->okButton, Qt::LeftButton);
        break;
    }
    case 's':
        prompter.fileAnswer = document;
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

void TestShellUnsaved::everyRoadMarksTheBudget_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("road");
    for (const Kind& kind : allKinds()) {
        for (const char* road : {"add", "edit", "delete", "cut", "paste"})
            QTest::addRow("%s, %s", kind.word, road) << QString(kind.word) << QString(road);
    }
    QTest::newRow("save money") << "savings" << "save money";
    QTest::newRow("get money") << "savings" << "get money";
}

// Each kind's every road, by real input, on a budget just saved: the title
// is marked and Ctrl+W asks; a step on the undo stack undone is no change
// and redone is one again. Picking, copying and an edit cancelled or
// confirmed as filled are none.
void TestShellUnsaved::everyRoadMarksTheBudget()
{
    QFETCH(QString, word);
    QFETCH(QString, road);
    const Kind& kind = kindOf(word);
    twoEntries(*win, kind);
    prompter.fileAnswer = folder->filePath("kinds.zqf");
    press(Qt::Key_S);
    QVERIFY(!mb->isWindowModified());

    QTableWidget* table = kind.table(mb);
    clickTableRow(table, 0);
    press(Qt::Key_C);
    press(Qt::Key_F2, Qt::NoModifier);
    auto* editor = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    QVERIFY(editor);
    click(editor->findChild<QPushButton*>("cancelButton"));
    QVERIFY(!mb->isWindowModified());
    // OK on an edit dialog left as filled changes nothing either.
    press(Qt::Key_F2, Qt::NoModifier);
    editor = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    QVERIFY(editor);
    click(editor->findChild<QPushButton*>("okButton"));
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(!mb->isWindowModified());
    prompter.events.clear();

    bool undoable = true;
    if (road == "add") {
        kind.add(*win, "C");
    } else if (road == "edit") {
        undoable = false;
        clickTableRow(table, 1);
        press(Qt::Key_Return, Qt::NoModifier);
        editor = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(editor);
        auto* name = editor->findChild<QLineEdit*>(word == "reminders" ? "subjectLineEdit" : "nameLineEdit");
        QVERIFY(name);
        type(name, "Z");
        click(editor->findChild<QPushButton*>("okButton"));
        QVERIFY(kind.names(mb).join(' ').contains("Z:"));
    } else if (road == "delete") {
        prompter.answers = {QMessageBox::Yes};
        clickTableRow(table, 0);
        press(Qt::Key_Delete, Qt::NoModifier);
        QCOMPARE(kind.names(mb).size(), 1);
    } else if (road == "cut") {
        clickTableRow(table, 0);
        press(Qt::Key_X);
        QCOMPARE(kind.names(mb).size(), 1);
    } else if (road == "paste") {
        press(Qt::Key_V);
        QCOMPARE(kind.names(mb).size(), 3);
    } else if (road == "save money") {
        undoable = false;
        P::viewBudget(mb);
        click(P::page(mb)->saveMoneyButton);
        type(P::smDialog(mb)->amountLineEdit, "40");
        click(P::smDialog(mb)->okButton);
        QCOMPARE(P::eList(mb).size(), std::size_t(1));
    } else {
        undoable = false;
        takeMoney(mb, 0, "40");
        QCOMPARE(P::iList(mb).size(), std::size_t(1));
    }
    QVERIFY(mb->isWindowModified());
    QVERIFY(mb->windowHandle()->title().endsWith(QLatin1Char('*')));

    if (undoable) {
        press(Qt::Key_Z);
        QVERIFY(!mb->isWindowModified());
        press(Qt::Key_Y);
        QVERIFY(mb->isWindowModified());
    }
    prompter.events.clear();
    prompter.answers = {QMessageBox::Cancel};
    press(Qt::Key_W);
    QCOMPARE(prompter.saveQuestions(), 1);
}

void TestShellUnsaved::openKeepsTheBudgetUntilAnotherIsRead_data()
{
    QTest::addColumn<QString>("road");     // File > Open, a recent budget, a name at start
    QTest::addColumn<QString>("chosen");   // what the file dialog gives
    QTest::newRow("open, file dialog cancelled") << "open" << "";
    QTest::newRow("open, file refused") << "open" << "refused.zqf";
    QTest::newRow("recent budget refused") << "recent" << "refused.zqf";
    QTest::newRow("named budget refused") << "named" << "refused.zqf";
}

void TestShellUnsaved::openKeepsTheBudgetUntilAnotherIsRead()
{
    QFETCH(QString, road);
    QFETCH(QString, chosen);
    const QString refused = folder->filePath("refused.zqf");
    writeDocument(refused, "no budget here");
    memory->noteBudget(refused);   // opened in a run before, changed since

    step('o');
    step('a');
    const QString title = mb->windowTitle();
    QCOMPARE(P::iList(mb).size(), std::size_t(2));

    prompter.events.clear();
    prompter.answers = {QMessageBox::No, QMessageBox::Ok};
    prompter.fileAnswer = chosen.isEmpty() ? QString() : folder->filePath(chosen);
    if (road == "open") {
        press(Qt::Key_O);
    } else if (road == "recent") {
        QMenu* recent = mb->findChild<QMenu*>(QStringLiteral("recentBudgetsMenu"));
        QVERIFY(recent);
        recent->popup(mb->mapToGlobal(QPoint(20, 20)));
        QVERIFY(QTest::qWaitForWindowExposed(recent));
        QVERIFY(recent->actions().at(1)->text().endsWith("refused.zqf"));
        QTest::keyClick(recent, Qt::Key_2);
    } else {
        win->openBudget(refused);
    }

    // The question first, then the file dialog, as before.
    QStringList expected{QStringLiteral("ask:File %1 has been modified...").arg(document)};
    if (road == "open")
        expected << QStringLiteral("file:Choose a budget file");
    if (!chosen.isEmpty())
        expected << QStringLiteral("ask:File %1 could not be opened.").arg(refused);
    QTRY_COMPARE(prompter.events, expected);

    QCOMPARE(P::iList(mb).size(), std::size_t(2));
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
