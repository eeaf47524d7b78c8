// What keeping unsaved work safe costs, as ratios in one run. The window
// thread's share of a change (the change itself and the hand-over of what
// it touched to the recovery writer) at a small and a large budget, and
// with a very long text elsewhere in the large one; beside it the whole copy
// the window made before the writer kept a copy of its own. The writer's
// share of a change against a Save of the same budget. The end of Open on
// the window thread with the recovery writer's first snapshot against
// without, and against that snapshot copied on the window thread.
//
// CTest measures 1,000 against 20,000 entries and a 10 MB text;
// ZQB_BENCH_LARGE=1 measures 1,000 against 100,000 entries and a 100 MB
// text. Times are the fastest of the passes; instructions, where the system
// lets a process count its own, beside them. Nothing is timed pass/fail.

#include <QElapsedTimer>
#include <QMutexLocker>
#include <QTemporaryDir>
#include <QTest>


#include <algorithm>
#include <cstdio>
#include <optional>

#include "../document/bench_budget.h"
#include "budget_recovery.h"
#include "change_journal.h"

namespace {

bool large()
{
    return qEnvironmentVariableIntValue("ZQB_BENCH_LARGE") == 1;
}

struct Cost
{
    double ms = 1e300;
    long long instructions = -1;
    void take(double passMs, long long passInstructions)
    {
        ms = std::min(ms, passMs);
        if (passInstructions >= 0)
            instructions = instructions < 0 ? passInstructions : std::min(instructions, passInstructions);
    }
};

BudgetLists budgetOf(int entries, std::size_t longText)
{
    BudgetLists lists;
    for (int i = 0; i < entries; ++i) {
        const Date date(2002 + i % 10, 1 + i % 12, 1 + i % 28, 0, 0, 0);
        switch (i % 3) {
        case 0: addIncome("pay " + std::to_string(i), 100 + i % 50, false, 0.0f, date, SALARY, 0.0f, "", 0, lists.iList); break;
        case 1: addDebt("loan " + std::to_string(i), 1000 + i, true, 5.0f, HIGH, date, "", 12, 0, lists.dList); break;
        default: addExpense("rent " + std::to_string(i), 50 + i % 7, LOW, 0.0, date, "", 0, lists.eList); break;
        }
    }
    if (longText > 0)
        lists.dList.front().setName(std::string(longText, 'n'));
    return lists;
}

struct Figures
{
    Cost change;      // the change alone
    Cost share;       // the change and its hand-over
    Cost wholeCopy;   // what the window copied per change before
    Cost write;       // the writer's share of one change
    Cost save;        // a Save of the budget
    Cost open;        // the budget replaced whole, as Open ends, with nobody following
    Cost openKept;    // the same with the journal, and its first hand-over to the writer
    bool saved = false;
};

// Open's end on the window thread: the budget read taken whole by the
// model, without and with the recovery journal's first snapshot of it.
void measureOpen(const BudgetLists& read, Figures& f)
{
    QTemporaryDir dir;
    bench::Instructions counter;
    QElapsedTimer timer;
    for (int pass = 0; pass < 3; ++pass) {
        for (const bool kept : {false, true}) {
            BudgetModel model;
            std::optional<ChangeJournal> journal;
            if (kept)
                journal.emplace(model);
            BudgetRecovery::Writer writer(dir.filePath("o.zqr"));
            BudgetLists lists = read;
            counter.start();
            timer.start();
            model.replaceBudget(std::move(lists));
            if (journal)
                journal->handTo(writer);
            (kept ? f.openKept : f.open).take(timer.nsecsElapsed() / 1e6, counter.stop());
            writer.flush();
        }
    }
}

Figures measure(int entries, std::size_t longText, int passes)
{
    QTemporaryDir dir;
    BudgetModel model;
    ChangeJournal journal(model);
    BudgetRecovery::Writer writer(dir.filePath("s.zqr"));
    Figures f;
    {
        const BudgetLists read = budgetOf(entries, longText);
        measureOpen(read, f);
        model.replaceBudget(read);
    }
    BudgetRecovery::Header header;
    header.changed = QDateTime::currentDateTimeUtc();
    journal.handTo(writer);
    writer.write(header);   // the first snapshot, whole
    writer.flush();

    bench::Instructions counter;
    QElapsedTimer timer;
    for (int pass = 0; pass < passes; ++pass) {
        Income edited = model.incomes()[std::size_t(pass * 7) % model.incomes().size()];
        edited.setAmount(edited.getAmount() + 1);
        counter.start();
        timer.start();
        model.replace(edited);
        f.change.take(timer.nsecsElapsed() / 1e6, counter.stop());

        edited.setAmount(edited.getAmount() + 1);
        counter.start();
        timer.start();
        model.replace(edited);
        journal.handTo(writer);
        f.share.take(timer.nsecsElapsed() / 1e6, counter.stop());

        timer.start();
        writer.write(header);
        writer.flush();
        f.write.take(timer.nsecsElapsed() / 1e6, -1);
    }
    for (int pass = 0; pass < std::min(passes, 3); ++pass) {
        counter.start();
        timer.start();
        {
            QMutexLocker<ListLock> locker(&model.listLock());
            const BudgetLists copy = model.storage();
        }
        f.wholeCopy.take(timer.nsecsElapsed() / 1e6, counter.stop());

        const BudgetLists& l = model.storage();
        timer.start();
        f.saved = BudgetDocument::saveFile(dir.filePath("s.zqf"),
                                           {l.iList, l.dList, l.eList, l.sList, l.itList, l.rList, nullptr,
                                            &l.ledger},
                                           {}, nullptr);
        f.save.take(timer.nsecsElapsed() / 1e6, -1);
    }
    return f;
}

} // namespace

class TestModelRecoveryBench : public QObject
{
    Q_OBJECT

private slots:
    void keepingAChange()
    {
        const int largeEntries = large() ? 100000 : 20000;
        const std::size_t longText = large() ? std::size_t(100) << 20 : std::size_t(10) << 20;
        const int passes = 20;
        const Figures small = measure(1000, 0, passes);
        const Figures big = measure(largeEntries, 0, passes);
        const Figures withText = measure(largeEntries, longText, passes);
        QVERIFY(small.saved && big.saved && withText.saved);

        const auto line = [](const char* what, const Cost& c) {
            std::printf("  %-44s %10.3f ms  %14lld instructions\n", what, c.ms, c.instructions);
        };
        const auto ratio = [](const char* what, const Cost& a, const Cost& b) {
            std::printf("  %-44s %8.2fx time", what, a.ms / b.ms);
            if (a.instructions > 0 && b.instructions > 0)
                std::printf("  %8.2fx instructions", double(a.instructions) / double(b.instructions));
            std::printf("\n");
        };
        std::printf("\nKeeping a change safe (fastest of %d passes)\n", passes);
        const std::pair<const char*, const Figures*> budgets[] = {
            {"1,000 entries", &small}, {large() ? "100,000 entries" : "20,000 entries", &big},
            {"the same with a long text", &withText}};
        for (const auto& [name, f] : budgets) {
            std::printf(" %s\n", name);
            line("change alone", f->change);
            line("change and hand-over (window thread)", f->share);
            line("whole copy (the window's share before)", f->wholeCopy);
            line("writer's share of the change", f->write);
            line("Save", f->save);
            line("Open's end, nobody following", f->open);
            line("Open's end with the first snapshot", f->openKept);
        }
        std::printf(" Ratios\n");
        ratio("window share, large / small", big.share, small.share);
        ratio("window share, long text / without", withText.share, big.share);
        ratio("window share before, large / small", big.wholeCopy, small.wholeCopy);
        ratio("writer's share / Save, large", big.write, big.save);
        ratio("writer's share / Save, long text", withText.write, withText.save);
        // The first snapshot after Open: once the whole copy on the window
        // thread, now made beside it.
        const auto copiedHere = [](const Figures& f) {
            Cost before = f.open;
            before.ms += f.wholeCopy.ms;
            if (before.instructions >= 0 && f.wholeCopy.instructions >= 0)
                before.instructions += f.wholeCopy.instructions;
            return before;
        };
        ratio("Open's end with snapshot / without, large", big.openKept, big.open);
        ratio("the same, copied on the window thread", copiedHere(big), big.open);
        ratio("Open's end with snapshot / without, text", withText.openKept, withText.open);
        ratio("the same, copied on the window thread", copiedHere(withText), withText.open);
        std::fflush(stdout);
    }
};

QTEST_GUILESS_MAIN(TestModelRecoveryBench)
#include "test_model_recovery_bench.moc"
