// Commands that need a budget wait for one; windows open where the eye is:
// every dialog over the main window, a second program window offset.
#include <QtTest>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolBar>

#include <memory>

#include "budget_frame.h"
#include "income_dialog.h"
#include "main_budget.h"
#include "main_window.h"
#include "mainwindow.h"
#include "session_memory.h"
#include "user_prompter.h"

struct MainBudgetProbe
{
    static MainBudget* mb(MainWin& w) { return w.mb; }
    static BudgetFrame* page(MainBudget* m) { return m->selectedBudgetFrame; }
    static IncomeDialog* iDialog(MainBudget* m) { return m->iDialog; }
    static QToolBar* generalBar(MainBudget* m) { return m->tbTop; }
};

using P = MainBudgetProbe;

namespace {

QAction* menuEntry(MainBudget* mb, const QString& text)
{
    for (QAction* menu : mb->menuBar()->actions())
        for (QAction* action : menu->menu()->actions())
            if (QString(action->text()).remove(u'&') == text)
                return action;
    return nullptr;
}

void activate(QWidget* window)
{
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

// Where a window's middle is, on the screen.
QPoint middle(const QWidget* window)
{
    return window->frameGeometry().center();
}

// Within a few pixels: a window's odd size rounds its middle.
bool near(QPoint a, QPoint b)
{
    return (a - b).manhattanLength() <= 4;
}

// The modal box shown next, answered with No once looked at.
struct NextBox
{
    QRect geometry;
    bool seen = false;

    void watch()
    {
        QTimer::singleShot(0, [this] { look(); });
    }

    void look()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) {
            QTimer::singleShot(10, [this] { look(); });
            return;
        }
        seen = true;
        geometry = box->frameGeometry();
        box->button(QMessageBox::No) ? box->button(QMessageBox::No)->click() : box->reject();
    }
};

} // namespace

class TestShellPlaces : public QObject
{
    Q_OBJECT

private slots:
    void commandsWaitForABudget();
    void dialogsOpenOverTheMainWindow();
    void aSecondWindowOpensOffset();
};

// With no budget open, what needs one is offered disabled, so neither its
// menu entry nor its keys do anything; New offers it, Close takes it back.
void TestShellPlaces::commandsWaitForABudget()
{
    MainWin w;
    MainBudget* mb = P::mb(w);
    activate(mb);
    QList<QAction*> commands;
    for (const char* text : {"Save", "Save as...", "Print...", "Print preview...", "Income Statement",
                             "Spending Chart"}) {
        QAction* entry = menuEntry(mb, QString::fromLatin1(text));
        QVERIFY2(entry, text);
        commands << entry;
    }
    for (QAction* action : P::generalBar(mb)->actions())
        if (action->text() == QStringLiteral("Save"))
            commands << action;
    QCOMPARE(commands.size(), 7);

    int asked = 0;
    UserPrompter::setFileHandler([&](const FileRequest&) { ++asked; return QString(); });
    UserPrompter::setPrintHandler([&](const PrintRequest&) { ++asked; return false; });
    for (QAction* command : commands)
        QVERIFY2(!command->isEnabled(), qPrintable(command->text()));
    QTest::keyClick(mb->windowHandle(), Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(mb->windowHandle(), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(asked, 0);

    menuEntry(mb, QStringLiteral("New Fiscal Record"))->trigger();
    for (QAction* command : commands)
        QVERIFY2(command->isEnabled(), qPrintable(command->text()));
    QTest::keyClick(mb->windowHandle(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(asked, 1);   // Save asks for a name

    menuEntry(mb, QStringLiteral("Close"))->trigger();
    for (QAction* command : commands)
        QVERIFY2(!command->isEnabled(), qPrintable(command->text()));
    UserPrompter::useRealDialogs();
}

// An add dialog (whose parent, the controller, is never shown), the
// delete question and a chart window open with their middle on the main
// window's; the add dialog's warning over the dialog.
void TestShellPlaces::dialogsOpenOverTheMainWindow()
{
    MainWin w;
    MainBudget* mb = P::mb(w);
    // Inside the screen, with room around it on every side.
    mb->setGeometry(QRect(120, 90, 560, 420));
    activate(mb);
    menuEntry(mb, QStringLiteral("New Fiscal Record"))->trigger();

    QTest::mouseClick(P::page(mb)->addIcomeButtom_2, Qt::LeftButton);
    IncomeDialog* dialog = P::iDialog(mb);
    QVERIFY(dialog && dialog->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QVERIFY2(near(middle(dialog), middle(mb)),
             qPrintable(QStringLiteral("%1,%2").arg(middle(dialog).x()).arg(middle(dialog).y())));

    // OK with a wrong amount: the warning stands over the dialog.
    QTest::keyClicks(dialog->nameLineEdit, "Pension");
    QTest::keyClicks(dialog->amountLineEdit, "abc");
    NextBox warning;
    warning.watch();
    QTest::mouseClick(dialog->okButton, Qt::LeftButton);
    QTRY_VERIFY(warning.seen);
    QVERIFY(near(warning.geometry.center(), middle(dialog)));

    dialog->amountLineEdit->clear();
    QTest::keyClicks(dialog->amountLineEdit, "1200");
    QTest::mouseClick(dialog->okButton, Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    activate(mb);

    // The delete question has no parent of its own.
    QTableWidget* table = P::page(mb)->incomeTable_2;
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                      table->visualItemRect(table->item(0, 1)).center());
    NextBox question;
    question.watch();
    QTest::keyClick(table, Qt::Key_Delete);
    QTRY_VERIFY(question.seen);
    QVERIFY2(near(question.geometry.center(), middle(mb)),
             qPrintable(QStringLiteral("%1,%2").arg(question.geometry.center().x()).arg(question.geometry.center().y())));

    // A chart window has no parent either; a second one steps aside.
    menuEntry(mb, QStringLiteral("Spending Chart"))->trigger();
    QList<MainWindow*> charts;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* chart = qobject_cast<MainWindow*>(top); chart && chart->isVisible())
            charts << chart;
    QCOMPARE(charts.size(), 1);
    // Level with the main window's middle; across too where the screen is
    // wide enough for the chart there.
    QVERIFY(std::abs(middle(charts.first()).y() - middle(mb).y()) <= 4);
    const QRect room = mb->screen()->availableGeometry();
    if (room.width() >= charts.first()->width() + 2 * std::abs(middle(mb).x() - room.center().x()))
        QVERIFY(near(middle(charts.first()), middle(mb)));
    QVERIFY(room.contains(charts.first()->frameGeometry().topLeft()));
    menuEntry(mb, QStringLiteral("Spending Chart"))->trigger();
    MainWindow* second = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* chart = qobject_cast<MainWindow*>(top); chart && chart->isVisible() && chart != charts.first())
            second = chart;
    QVERIFY(second);
    QVERIFY(second->pos() != charts.first()->pos());
    for (QWidget* top : QApplication::topLevelWidgets())
        if (qobject_cast<MainWindow*>(top))
            top->deleteLater();
}

// Windows of the program that run at the same time open one below and
// right of the other; the first place is free again once its window goes.
void TestShellPlaces::aSecondWindowOpensOffset()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    SessionMemory memory(dir.filePath(QStringLiteral("settings.ini")));

    auto first = std::make_unique<MainWin>(&memory);
    MainBudget* one = P::mb(*first);
    one->setGeometry(QRect(100, 80, 400, 300));
    // Kept from a run before: where every start begins.
    memory.keepWindow(one->saveGeometry(), one->saveState());

    auto second = std::make_unique<MainWin>(&memory);
    auto third = std::make_unique<MainWin>(&memory);
    first.reset();
    // The first place is free again: a window there opens where kept.
    auto fourth = std::make_unique<MainWin>(&memory);
    const QPoint kept = P::mb(*fourth)->geometry().topLeft();

    const QPoint step = P::mb(*second)->geometry().topLeft() - kept;
    QVERIFY2(step.x() >= 16 && step.x() == step.y(), qPrintable(QStringLiteral("%1,%2").arg(step.x()).arg(step.y())));
    QCOMPARE(P::mb(*third)->geometry().topLeft() - kept, step * 2);
}

QTEST_MAIN(TestShellPlaces)
#include "test_shell_places.moc"
