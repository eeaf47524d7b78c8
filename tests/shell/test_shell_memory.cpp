// A budget named at start, File > Recent Budgets, and the window's places
// kept from one run to the next.
#include <QtTest>

#include <QAction>
#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

#include "budget_frame.h"
#include "main_budget.h"
#include "main_window.h"
#include "session_memory.h"
#include "user_prompter.h"

// Gives the tests the main window's MainBudget and that budget's selected BudgetFrame, which they
// read and drive directly.
struct MainBudgetProbe
{
    static MainBudget* mb(MainWin& w) { return w.mb; }
    static BudgetFrame* page(MainBudget* m) { return m->selectedBudgetFrame; }
};

using P = MainBudgetProbe;

// Each test gets a fresh temporary folder with a SessionMemory kept in a settings file inside it.
// Every message the window asks for is recorded in asked, and file dialogs are answered in turn
// from fileAnswers.
class TestShellMemory : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void aBudgetNamedAtStartOpensAsOpenWould_data();
    void aBudgetNamedAtStartOpensAsOpenWould();
    void recentBudgetsNewestFirst();
    void recentBudgetsLeaveOutMissingAndKeepTheNewest();
    void aRecentBudgetOpensFromTheMenu();
    void windowPlacesComeBack();
    void withoutMemoryTheFileMenuIsAsAlways();

private:
    QString budgetFile(const QString& name);
    QStringList recentEntries(MainBudget* mb);
    void endTheRun();

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<SessionMemory> memory;
    // Messages asked since init or since the last outcome was taken, in the order they came.
    QList<PromptRequest> asked;
    // Paths handed to file dialogs, first in first out.
    QStringList fileAnswers;
};

namespace {

// A budget from the source tree, copied into the test's folder under each name a test needs.
const QString worked = QStringLiteral(ZQB_SOURCE_DIR "/tests/fuzz/corpus/worked.zqf");

QMenu* fileMenu(MainBudget* mb)
{
    // The first menu of the menu bar is taken as File; every lookup below depends on File staying
    // first.
    return mb->menuBar()->actions().first()->menu();
}

// An entry by its text, whatever letter it underlines.
QAction* fileEntry(MainBudget* mb, const QString& text)
{
    // Mnemonic ampersands are dropped before comparing, so an entry shown as "&Open..." matches
    // "Open...".
    for (QAction* action : fileMenu(mb)->actions())
        if (QString(action->text()).remove(u'&') == text)
            return action;
    // Triggering callers assume the entry exists; recentEntries checks for null and reports a
    // missing menu as one text instead.
    return nullptr;
}

} // namespace

void TestShellMemory::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    // A settings file of the test's own, never a person's.
    memory = std::make_unique<SessionMemory>(dir->filePath(QStringLiteral("settings.ini")));
    asked.clear();
    fileAnswers.clear();
    // Every message is kept for later comparison and answered No.
    UserPrompter::setMessageHandler([this](const PromptRequest& request) {
        asked << request;
        return QMessageBox::No;
    });
    UserPrompter::setFileHandler([this](const FileRequest&) {
        // Once the queue is empty, a dialog gets an empty QString.
        return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
    });
}

void TestShellMemory::cleanup()
{
    // The handlers installed in init are replaced, so no later test sees this test's answers.
    UserPrompter::useRealDialogs();
    // The memory is dropped before the folder holding its settings file is removed.
    memory.reset();
    dir.reset();
}

QString TestShellMemory::budgetFile(const QString& name)
{
    const QString path = dir->filePath(name);
    // QFile::copy does not overwrite, so a copy already under this name is removed first. A failed
    // copy returns an empty path.
    QFile::remove(path);
    return QFile::copy(worked, path) ? path : QString();
}

QStringList TestShellMemory::recentEntries(MainBudget* mb)
{
    // As a person sees it: File, then Recent Budgets opens.
    QAction* entry = fileEntry(mb, QStringLiteral("Recent Budgets"));
    QMenu* recent = entry ? entry->menu() : nullptr;
    if (!recent)
        return {QStringLiteral("no Recent Budgets menu")};
    // The submenu is opened so anything it does on showing happens before its entries are read,
    // then it is closed again.
    recent->popup(QPoint(0, 0));
    QStringList texts;
    for (QAction* action : recent->actions())
        texts << (action->isEnabled() ? action->text() : QStringLiteral("(") + action->text() + QStringLiteral(")"));
    recent->hide();
    return texts;
}

void TestShellMemory::endTheRun()
{
    // The event loop ends as after File > Quit.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
}

void TestShellMemory::aBudgetNamedAtStartOpensAsOpenWould_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a budget") << QStringLiteral("budget");
    QTest::newRow("not a budget") << QStringLiteral("text");
    QTest::newRow("no such file") << QStringLiteral("none");
}

void TestShellMemory::aBudgetNamedAtStartOpensAsOpenWould()
{
    QFETCH(QString, kind);
    // For "none" the path stays as it is and no file is ever made there.
    QString path = dir->filePath(QStringLiteral("start.zqf"));
    if (kind == QLatin1String("budget")) {
        path = budgetFile(QStringLiteral("start.zqf"));
    } else if (kind == QLatin1String("text")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("hello");
    }

    // Once named at start, once chosen in File > Open: the same window, the
    // same messages.
    struct Outcome
    {
        QString title;
        bool budgetShown = false;
        int incomeRows = -1;
        QStringList messages;
    };
    // Takes what a person would see after an Open and clears asked, so the second window starts
    // with no messages recorded.
    const auto outcome = [this](MainWin& w) {
        MainBudget* mb = P::mb(w);
        Outcome o;
        o.title = mb->windowTitle();
        o.budgetShown = mb->findChild<QDockWidget*>(QStringLiteral("BudgetDock"))->isVisible();
        o.incomeRows = P::page(mb)->incomeTable_2->rowCount();
        for (const PromptRequest& r : asked)
            o.messages << r.title + QLatin1Char('|') + r.text;
        asked.clear();
        return o;
    };
    Outcome named;
    {
        // Named at start: this window has a memory.
        MainWin w(memory.get());
        w.openBudget(path);
        named = outcome(w);
    }
    Outcome chosen;
    {
        // Chosen in File > Open: no memory, and the file handler returns path.
        MainWin w;
        fileAnswers << path;
        fileEntry(P::mb(w), QStringLiteral("Open..."))->trigger();
        chosen = outcome(w);
    }
    QCOMPARE(named.title, chosen.title);
    QCOMPARE(named.budgetShown, chosen.budgetShown);
    QCOMPARE(named.incomeRows, chosen.incomeRows);
    QCOMPARE(named.messages, chosen.messages);
    if (kind == QLatin1String("budget")) {
        QCOMPARE(named.title, QStringLiteral("ZeltoQuelm Budget 1.08 - ") + path + QStringLiteral("[*]"));
        QVERIFY(named.incomeRows > 0);
        QVERIFY(named.messages.isEmpty());
    } else {
        // A text file and a missing file both give exactly this one message.
        QCOMPARE(named.messages, QStringList{QStringLiteral("Open file|File %1 could not be opened.").arg(path)});
    }
}

void TestShellMemory::recentBudgetsNewestFirst()
{
    const QString a = budgetFile(QStringLiteral("a.zqf"));
    // The ampersand in this name must show doubled in the menu (e.g. "b && c.zqf") so it is not
    // taken as a mnemonic.
    const QString b = budgetFile(QStringLiteral("b & c.zqf"));
    const QString saved = dir->filePath(QStringLiteral("saved.zqf"));
    {
        MainWin w(memory.get());
        MainBudget* mb = P::mb(w);
        QCOMPARE(recentEntries(mb), QStringList{QStringLiteral("(No recent budgets)")});
        w.openBudget(a);
        w.openBudget(b);
        fileAnswers << saved;
        fileEntry(mb, QStringLiteral("Save as..."))->trigger();
        // The list was saved, b, a. Opening a again moves it to the top and leaves no second
        // entry, giving a, saved, b.
        w.openBudget(a);   // again: first, and once
        QCOMPARE(recentEntries(mb), (QStringList{"&1 " + a, "&2 " + saved, "&3 " + QString(b).replace("&", "&&")}));
    }
    // The next run offers the same.
    MainWin next(memory.get());
    // The same settings file gives the next window the list kept by the last one.
    QCOMPARE(recentEntries(P::mb(next)).size(), 3);
    QCOMPARE(recentEntries(P::mb(next)).first(), "&1 " + a);
}

void TestShellMemory::recentBudgetsLeaveOutMissingAndKeepTheNewest()
{
    QStringList opened;
    MainWin w(memory.get());
    for (int i = 1; i <= 10; ++i) {
        // Prepending keeps opened[0] as the newest, matching the menu's order.
        opened.prepend(budgetFile(QStringLiteral("budget %1.zqf").arg(i)));
        w.openBudget(opened.first());
    }
    QStringList shown = recentEntries(P::mb(w));
    // Ten were opened but only recentCount are shown, oldest dropped. The check on the last entry
    // expects that count to be 8.
    QCOMPARE(shown.size(), SessionMemory::recentCount);
    QCOMPARE(shown.first(), "&1 " + opened[0]);
    QCOMPARE(shown.last(), "&8 " + opened[7]);

    // A budget moved away since is left out; the others keep their order.
    QVERIFY(QFile::remove(opened[1]));
    shown = recentEntries(P::mb(w));
    QCOMPARE(shown.size(), SessionMemory::recentCount - 1);
    QCOMPARE(shown[0], "&1 " + opened[0]);
    QCOMPARE(shown[1], "&2 " + opened[2]);
}

void TestShellMemory::aRecentBudgetOpensFromTheMenu()
{
    const QString a = budgetFile(QStringLiteral("a.zqf"));
    const QString b = budgetFile(QStringLiteral("b.zqf"));
    MainWin w(memory.get());
    MainBudget* mb = P::mb(w);
    w.openBudget(a);
    w.openBudget(b);
    QVERIFY(QTest::qWaitForWindowExposed(mb));

    // File > Recent Budgets > 2 with the keyboard: the budget before.
    QMenu* recent = mb->findChild<QMenu*>(QStringLiteral("recentBudgetsMenu"));
    QVERIFY(recent);
    // Opened at the window as a person would, then key 2 picks the second entry: a, since b was
    // opened last.
    recent->popup(mb->mapToGlobal(QPoint(20, 20)));
    QVERIFY(QTest::qWaitForWindowExposed(recent));
    QTest::keyClick(recent, Qt::Key_2);
    QTRY_COMPARE(mb->windowTitle(), QStringLiteral("ZeltoQuelm Budget 1.08 - ") + a + QStringLiteral("[*]"));
    QCOMPARE(recentEntries(mb).first(), "&1 " + a);
}

void TestShellMemory::windowPlacesComeBack()
{
    QRect normalPlace;
    {
        MainWin w(memory.get());
        MainBudget* mb = P::mb(w);
        QVERIFY(QTest::qWaitForWindowExposed(mb));
        // Only the size is compared in the next run, not the position.
        mb->setGeometry(QRect(40, 50, 1100, 800));
        normalPlace = mb->geometry();
        // The Savings dock moved out of the window, the Reminders dock to
        // the right.
        auto* savings = mb->findChild<QDockWidget*>(QStringLiteral("SavingsDock"));
        auto* reminders = mb->findChild<QDockWidget*>(QStringLiteral("RemindersDock"));
        // A fiscal record is opened first, so the docks are moved while they are in use.
        fileEntry(mb, QStringLiteral("New Fiscal Record"))->trigger();
        savings->setFloating(true);
        mb->addDockWidget(Qt::RightDockWidgetArea, reminders);
        // The run ends through the event loop before w is destroyed, as a real run would.
        endTheRun();
    }

    MainWin w(memory.get());
    MainBudget* mb = P::mb(w);
    QVERIFY(QTest::qWaitForWindowExposed(mb));
    // A floating Savings dock and Reminders on the right must come back, yet no dock may show
    // before a budget is open.
    QCOMPARE(mb->geometry().size(), normalPlace.size());
    auto* savings = mb->findChild<QDockWidget*>(QStringLiteral("SavingsDock"));
    auto* reminders = mb->findChild<QDockWidget*>(QStringLiteral("RemindersDock"));
    QVERIFY(savings->isFloating());
    QCOMPARE(mb->dockWidgetArea(reminders), Qt::RightDockWidgetArea);
    // Places only: no page shows before a budget is open.
    for (QDockWidget* dock : mb->findChildren<QDockWidget*>())
        QVERIFY2(!dock->isVisible(), qPrintable(dock->objectName()));
    // With a record open, the Budget dock shows, but the floating Savings dock stays hidden.
    fileEntry(mb, QStringLiteral("New Fiscal Record"))->trigger();
    QVERIFY(mb->findChild<QDockWidget*>(QStringLiteral("BudgetDock"))->isVisible());
    QVERIFY(!savings->isVisible());

    // Maximized, it comes back maximized.
    mb->showMaximized();
    QTRY_VERIFY(mb->isMaximized());
    // The maximized state is kept by a second ending of the run and read back by a third window.
    endTheRun();
    MainWin again(memory.get());
    QTRY_VERIFY(P::mb(again)->isMaximized());
}

void TestShellMemory::withoutMemoryTheFileMenuIsAsAlways()
{
    // The window of the tests and of the Parts' road: nothing is read or
    // kept, and File has no Recent Budgets: its one submenu is Export.
    MainWin w;
    // Any submenu of File must be the Export menu, so a Recent Budgets menu fails here and by name
    // below.
    for (QAction* action : fileMenu(P::mb(w))->actions())
        QVERIFY(!action->menu() || action->menu()->objectName() == QLatin1String("exportMenu"));
    QVERIFY(!P::mb(w)->findChild<QMenu*>(QStringLiteral("recentBudgetsMenu")));
}

QTEST_MAIN(TestShellMemory)
#include "test_shell_memory.moc"
