// What keeping unsaved work costs, on a budget of 10,000 entries open in
// the window, against a plain Save of the same budget in the same run:
//
// - the window's part of a recovery write (the hand-over of what changed,
//   all the window waits for) and the writer thread's part (the file);
// - the interval achieved: from a change to the recovery file holding it,
//   after a pause and while changes come without one;
// - a key typed while the writer writes, against one typed with it idle.
//
//   zqb_recovery_bench [PASSES]     (default 15)
//
// ZQB_BENCH_LARGE=1 measures a budget of 100,000 entries.
//
// Run it from the run folder (build/run), with QT_QPA_PLATFORM=offscreen.

#include <QtTest>

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <string>
#include <vector>

#include "budget_document.h"
#include "budget_frame.h"
#include "budget_recovery.h"
#include "income_dialog.h"
#include "large_budget.h"
#include "main_budget.h"
#include "main_window.h"
#include "user_prompter.h"

struct MainBudgetProbe
{
    static MainBudget* mb(MainWin& w) { return w.mb; }
    static BudgetFrame* page(MainBudget* m) { return m->selectedBudgetFrame; }
    static IncomeDialog* incomeDialog(MainBudget* m) { return m->iDialog; }
    static void open(MainBudget* m) { m->open(); }
    static bool save(MainBudget* m) { return m->saveBudget(false, false); }
    static void keep(MainBudget* m) { m->recovery.keepNow(); }
    static QUndoStack& stack(MainBudget* m) { return m->undoStack; }
    static void flush(MainBudget* m) { m->recovery.flush(); }
    static QString recoveryPath(MainBudget* m) { return m->recovery.filePath(); }
    static bool timerActive(MainBudget* m) { return m->findChild<QTimer*>(QStringLiteral("recoveryTimer"))->isActive(); }
};
using P = MainBudgetProbe;

namespace {

struct Figures
{
    std::vector<double> ms;

    void add(double value) { ms.push_back(value); }
    double median() const
    {
        std::vector<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        return sorted.empty() ? 0.0 : sorted[sorted.size() / 2];
    }
    double max() const { return ms.empty() ? 0.0 : *std::max_element(ms.begin(), ms.end()); }
};

double msSince(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

void press(MainBudget* m, int key)
{
    // A dialog just closed leaves the window to be activated again.
    m->activateWindow();
    (void)QTest::qWaitForWindowActive(m);
    QTest::keyClick(m->windowHandle(), Qt::Key(key), Qt::ControlModifier);
}

// When the recovery file last said it held the budget's changes.
QDateTime keptUpTo(const QString& path)
{
    BudgetRecovery::Header header;
    return BudgetRecovery::readHeader(path, header) ? header.changed : QDateTime();
}

// Runs the event loop until the recovery file holds every change made at
// or after since; the time from since, or -1.
double waitUntilKept(MainBudget* m, const QDateTime& since, const QElapsedTimer& from)
{
    QDateTime lastSeen;
    while (from.elapsed() < 10000) {
        QTest::qWait(2);
        const QString path = P::recoveryPath(m);
        const QDateTime modified = QFileInfo(path).lastModified();
        if (path.isEmpty() || !modified.isValid() || modified == lastSeen)
            continue;
        lastSeen = modified;
        if (keptUpTo(path) >= since)
            return msSince(from);
    }
    return -1;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir dir;
    qputenv("XDG_DATA_HOME", dir.filePath("data").toLocal8Bit());   // never a person's recovery files
    QApplication app(argc, argv);
    setlocale(LC_NUMERIC, "C");
    const int passes = argc > 1 ? std::max(3, std::atoi(argv[1])) : 15;

    const QString document = dir.filePath("large.zqf");
    const int times = qEnvironmentVariableIntValue("ZQB_BENCH_LARGE") == 1 ? 10 : 1;
    if (!saveContents(document, largeBudget(times))) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(document));
        return 1;
    }
    UserPrompter::setMessageHandler([](const PromptRequest&) { return QMessageBox::Yes; });
    UserPrompter::setFileHandler([&](const FileRequest&) { return document; });
    MainWin window;
    MainBudget* m = P::mb(window);
    m->activateWindow();
    (void)QTest::qWaitForWindowActive(m);
    P::open(m);
    QCoreApplication::processEvents();

    // A change through the window, as a person makes it.
    int added = 0;
    auto addIncome = [&] {
        QTest::mouseClick(P::page(m)->addIcomeButtom_2, Qt::LeftButton);
        IncomeDialog* d = P::incomeDialog(m);
        QTest::keyClicks(d->nameLineEdit, QStringLiteral("typed %1").arg(++added));
        QTest::keyClicks(d->amountLineEdit, QStringLiteral("12"));
        QTest::mouseClick(d->okButton, Qt::LeftButton);
    };

    // The baseline: Save of the budget, as Ctrl+S does it.
    Figures save;
    for (int i = 0; i < passes; ++i) {
        QElapsedTimer t;
        t.start();
        if (!P::save(m)) {
            std::fprintf(stderr, "Save failed\n");
            return 1;
        }
        save.add(msSince(t));
    }

    // Undo and Redo from here never bring the budget back to its saved
    // state, which would remove the file rather than write it.
    addIncome();
    addIncome();
    // A real change before each keep, the last add taken back or made again:
    // a keep with nothing to keep would time nothing.
    int changesMade = 0;
    const auto change = [&] {
        if (changesMade++ % 2)
            P::stack(m).redo();
        else
            P::stack(m).undo();
    };

    // The two parts of one recovery write, the timer left out.
    Figures copy, write;
    for (int i = 0; i < passes; ++i) {
        P::flush(m);
        change();
        QElapsedTimer t;
        t.start();
        P::keep(m);
        copy.add(msSince(t));
        t.start();
        P::flush(m);
        write.add(msSince(t));
    }

    if (changesMade % 2)
        P::stack(m).redo();

    // The interval: one change after a pause...
    Figures afterPause;
    for (int i = 0; i < passes; ++i) {
        P::flush(m);
        while (P::timerActive(m))
            QTest::qWait(10);
        P::flush(m);
        QTest::qWait(50);
        const QDateTime since = QDateTime::currentDateTime();
        QElapsedTimer t;
        t.start();
        press(m, i % 2 ? Qt::Key_Y : Qt::Key_Z);
        afterPause.add(waitUntilKept(m, since, t));
    }

    // ...and changes every 100 ms for six seconds: each until a file holds it.
    P::flush(m);
    while (P::timerActive(m))
        QTest::qWait(10);
    struct Change
    {
        QDateTime at;
        qint64 startMs;
        double keptAfter = -1;
    };
    std::vector<Change> changes;
    QElapsedTimer run;
    run.start();
    QDateTime lastSeen;
    int key = 0;
    while (run.elapsed() < 6000 || std::any_of(changes.begin(), changes.end(),
                                                [](const Change& c) { return c.keptAfter < 0; })) {
        if (run.elapsed() < 6000 && run.elapsed() >= qint64(changes.size()) * 100) {
            changes.push_back({QDateTime::currentDateTime(), run.elapsed()});
            press(m, key++ % 2 ? Qt::Key_Y : Qt::Key_Z);
        }
        QTest::qWait(2);
        const QString path = P::recoveryPath(m);
        const QDateTime modified = QFileInfo(path).lastModified();
        if (modified.isValid() && modified != lastSeen) {
            lastSeen = modified;
            const QDateTime kept = keptUpTo(path);
            for (Change& c : changes)
                if (c.keptAfter < 0 && kept >= c.at)
                    c.keptAfter = double(run.elapsed() - c.startMs);
        }
        if (run.elapsed() > 20000)
            break;
    }
    Figures typing;
    for (const Change& c : changes)
        typing.add(c.keptAfter);

    // A key typed into a dialog, with the writer idle and while it writes.
    QTest::mouseClick(P::page(m)->addIcomeButtom_2, Qt::LeftButton);
    QLineEdit* field = P::incomeDialog(m)->nameLineEdit;
    Figures keyIdle, keyWriting;
    auto typeKeys = [&](Figures& into) {
        for (int k = 0; k < 10; ++k) {
            QElapsedTimer t;
            t.start();
            QTest::keyClick(field, Qt::Key_A);
            into.add(msSince(t));
        }
    };
    for (int i = 0; i < passes; ++i) {
        P::flush(m);
        typeKeys(keyIdle);
        change();
        P::keep(m);
        typeKeys(keyWriting);
        field->clear();
    }
    P::flush(m);

    const double base = save.median();
    std::printf("A budget of %d,000 entries, %d passes: medians, the largest, and the cost's ratio to Save.\n\n",
                10 * times, passes);
    std::printf("%-52s %9s %9s %9s\n", "", "ms", "max ms", "x Save");
    auto row = [&](const char* what, const Figures& f, bool ratio) {
        std::printf("%-52s %9.2f %9.2f", what, f.median(), f.max());
        if (ratio)
            std::printf(" %9.3f", f.median() / base);
        std::printf("\n");
    };
    row("plain Save (the baseline)", save, true);
    row("recovery, the window's part (hand-over)", copy, true);
    row("recovery, the writer thread's part (the file)", write, true);
    row("interval: change after a pause -> kept", afterPause, false);
    row("interval: changes every 100 ms -> each kept", typing, false);
    row("a key typed, writer idle", keyIdle, false);
    row("a key typed while the writer writes", keyWriting, false);
    std::printf("\nThe recovery delay is %d ms; a key typed while the writer writes takes %.2fx one typed "
                "with it idle.\n",
                MainBudget::recoveryDelayMs, keyWriting.median() / keyIdle.median());
    return 0;
}
