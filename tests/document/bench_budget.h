#ifndef BENCH_BUDGET_H
#define BENCH_BUDGET_H

// What the benchmarks share: a large budget of every kind, and the fastest
// of a few timed passes.
#include <QElapsedTimer>

#include <algorithm>
#include <functional>
#include <ctime>
#include <string>

#include <linux/perf_event.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "budget_document.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define ZQB_BENCH_CALLGRIND 1
#else
#define ZQB_BENCH_CALLGRIND 0
#endif

namespace bench {

// Entries of every kind over 120 months from firstYear, with cents,
// whole-number amounts and texts of everyday length (a comma and an
// ampersand among them); names repeat every `names` entries (0: never).
// Incomes, debts and expenses carry identities, as the model gives them.
inline BudgetDocument::Contents generatedBudget(int entries, int firstYear = 2001, int names = 0)
{
    BudgetDocument::Contents c;
    for (int k = 0; k < entries; ++k) {
        const int month = k % 120;
        const Date date(firstYear + month / 12, month % 12 + 1, 1 + k % 28, 0, 0, 0);
        const std::string name = "Entry " + std::to_string(names > 0 ? k % names : k);
        switch (k % 20) {
        case 0: case 1: case 2: case 3: case 4: case 5:
            addIncome(name, 1500.25 + k, false, 0.0f, date, SALARY, 19.99f, "Monthly pay", 0, c.iList);
            break;
        case 6: case 7: case 8: case 9:
            addLDebt(name, 1200000 + k, true, 4.5f, MEDIUM, date, "Mortgage, fees & charges", 240, 0, c.dList);
            break;
        case 10: case 11: case 12: case 13: case 14: case 15:
            addExpense(name, 12.5 + k % 100, LOW, 0.0, date, "", 0, c.eList);
            break;
        case 16:
            addSavings(name, 2500.75 + k, 2.0f, BANK, date, "Rainy day fund", c.sList);
            break;
        case 17: case 18:
            addItem(name, 99.99, 1 + k % 5, "INV-" + std::to_string(k), c.itList);
            break;
        default:
            addReminder(Date(date.getYear(), date.getMonth(), date.getDay(), 9, 30, 0), name, "Pay before noon",
                        HIGH, c.rList);
            break;
        }
    }
    unsigned long long identity = 0;
    for (Income& e : c.iList)
        e.setIdentity(++identity);
    for (Debt& e : c.dList)
        e.setIdentity(++identity);
    for (Expense& e : c.eList)
        e.setIdentity(++identity);
    return c;
}

// The fastest of `passes` runs of pass, in nanoseconds (never 0).
inline qint64 fastest(int passes, const std::function<void()>& pass)
{
    qint64 best = -1;
    for (int i = 0; i < passes; ++i) {
        QElapsedTimer timer;
        timer.start();
        pass();
        const qint64 took = timer.nsecsElapsed();
        best = best < 0 ? took : std::min(best, took);
    }
    return std::max<qint64>(best, 1);
}

// The calling thread's processor time, in nanoseconds: on a machine that
// others share, what a pass cost without the time it waited.
inline qint64 threadCpuNanoseconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// The least processor time of `passes` runs of pass (never 0).
inline qint64 leastCpu(int passes, const std::function<void()>& pass)
{
    qint64 best = -1;
    for (int i = 0; i < passes; ++i) {
        const qint64 start = threadCpuNanoseconds();
        pass();
        const qint64 took = threadCpuNanoseconds() - start;
        best = best < 0 ? took : std::min(best, took);
    }
    return std::max<qint64>(best, 1);
}

// Counts the instructions of this thread between start and stop; -1 where
// the system does not let it.
class Instructions
{
public:
    Instructions()
    {
        perf_event_attr attr{};
        attr.type = PERF_TYPE_HARDWARE;
        attr.size = sizeof(attr);
        attr.config = PERF_COUNT_HW_INSTRUCTIONS;
        attr.disabled = 1;
        attr.exclude_kernel = 1;
        attr.exclude_hv = 1;
        itsFd = int(syscall(SYS_perf_event_open, &attr, 0, -1, -1, 0));
    }
    ~Instructions()
    {
        if (itsFd >= 0)
            close(itsFd);
    }
    void start()
    {
        if (itsFd >= 0) {
            ioctl(itsFd, PERF_EVENT_IOC_RESET, 0);
            ioctl(itsFd, PERF_EVENT_IOC_ENABLE, 0);
        }
    }
    long long stop()
    {
        if (itsFd < 0)
            return -1;
        ioctl(itsFd, PERF_EVENT_IOC_DISABLE, 0);
        long long count = 0;
        return read(itsFd, &count, sizeof(count)) == sizeof(count) ? count : -1;
    }

private:
    int itsFd = -1;
};

// With ZQB_BENCH_INSTRUCTIONS=1 under callgrind (valgrind --tool=callgrind
// --collect-atstart=no), one more pass of work counted alone and dumped
// under its name, so that the instructions stand beside the times;
// elsewhere nothing.
inline void counted(const char* name, const std::function<void()>& pass)
{
#if ZQB_BENCH_CALLGRIND
    if (RUNNING_ON_VALGRIND && qEnvironmentVariableIntValue("ZQB_BENCH_INSTRUCTIONS") == 1) {
        CALLGRIND_ZERO_STATS;
        CALLGRIND_TOGGLE_COLLECT;
        pass();
        CALLGRIND_TOGGLE_COLLECT;
        CALLGRIND_DUMP_STATS_AT(name);
    }
#else
    Q_UNUSED(name);
    Q_UNUSED(pass);
#endif
}

// The benchmark's size: 10,000 entries under CTest, 100,000 with
// ZQB_BENCH_LARGE=1.
inline bool large()
{
    return qEnvironmentVariableIntValue("ZQB_BENCH_LARGE") == 1;
}

} // namespace bench

#endif
