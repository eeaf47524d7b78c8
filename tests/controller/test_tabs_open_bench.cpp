// Open of large budgets through the main window against the toolkit's bare
// parse of the same file and a bare stream pass over it, and Open's cost per month tab; then adding an
// entry against one refill of the page shown.
//
// Each Open runs in a child process of its own, so every measured Open is
// the first of its process, and the bare parse and the Open of a document
// take turns going first. After Open, the window's handling of the events
// Open left it (the dock shown, its layout and paint) and then Close are
// timed too. Times are the main thread's CPU time; the peak memory of a
// step is the growth of the resident set while it runs.
//
// CTest measures a budget of 120 months and one of as many months as a
// budget holds, once each. With ZQB_BENCH_LARGE=1 the budgets are those of
// the Open speed targets: 10,000 entries over 120 and over 600 months, and
// 120 months of one entry each; and 10,000 and 100,000 months of one entry,
// more than a budget holds, which Open refuses. ZQB_BENCH_PASSES sets the
// number of passes.

#include <QtTest>

#include <QApplication>
#include <QDateEdit>
#include <QDomDocument>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <functional>
#include <map>
#include <sys/wait.h>
#include <unistd.h>

#include "budget_document.h"
#include "budget_frame.h"
#include "income_dialog.h"
#include "main_budget.h"
#include "main_window.h"
#include "user_prompter.h"

struct MainBudgetProbe
{
    static MainBudget* mb(MainWin& w) { return w.mb; }
    static ZeltoTabWidget& tabs(MainBudget* m) { return m->mainBudgetTab; }
    static void open(MainBudget* m) { m->open(); }
    static void close(MainBudget* m) { m->close(); }
    static void refillPage(MainBudget* m) { m->activateCurrentBudgetTab(); }
    static BudgetFrame* page(MainBudget* m) { return m->selectedBudgetFrame; }
    static IncomeDialog* iDialog(MainBudget* m) { return m->iDialog; }
};

using P = MainBudgetProbe;

namespace {

struct Budget
{
    const char* name;
    int entries;
    int months;
};

const Budget largeBudgets[] = {
    {"10000 entries over 120 months", 10000, 120},
    {"10000 entries over 600 months", 10000, 600},
    {"120 months of one entry", 120, 120},
    {"2400 months of one entry", MainBudget::largestMonthCount, MainBudget::largestMonthCount},
    {"10000 months of one entry", 10000, 10000},
    {"100000 months of one entry", 100000, 100000},
};

const Budget ciBudgets[] = {
    {"120 months of one entry", 120, 120},
    {"2400 months of one entry", MainBudget::largestMonthCount, MainBudget::largestMonthCount},
};

const Budget addBudget = {"10000 entries over 120 months", 10000, 120};

bool large()
{
    return qEnvironmentVariableIntValue("ZQB_BENCH_LARGE") == 1;
}

QList<Budget> budgets()
{
    return large() ? QList<Budget>(std::begin(largeBudgets), std::end(largeBudgets))
                   : QList<Budget>(std::begin(ciBudgets), std::end(ciBudgets));
}

int passes()
{
    return std::max(1, qEnvironmentVariableIntValue("ZQB_BENCH_PASSES"));
}

// The entries spread evenly over the months, with every kind in every month
// over the passes through them: incomes, debts in whole-number form and
// expenses, with savings, items and reminders beside them. A budget of one
// entry per month holds incomes, debts and expenses only.
BudgetDocument::Contents generatedBudget(const Budget& budget)
{
    BudgetDocument::Contents c;
    const bool onePerMonth = budget.entries == budget.months;
    for (int k = 0; k < budget.entries; ++k) {
        const int month = k % budget.months;
        const Date date(1800 + month / 12, month % 12 + 1, 1 + k % 28, 0, 0, 0);
        const std::string name = "Entry " + std::to_string(k);
        switch (onePerMonth ? k % 3 : (k / budget.months) % 20) {
        case 0: case 3: case 4: case 5:
            ::addIncome(name, 1500.25 + k, false, 0.0f, date, SALARY, 19.99f, "Monthly pay", 0, c.iList);
            break;
        case 1: case 6: case 7: case 8: case 9:
            ::addLDebt(name, 1200000 + k, true, 4.5f, MEDIUM, date, "Mortgage & fees", 240, 0, c.dList);
            break;
        case 2: case 10: case 11: case 12: case 13: case 14: case 15:
            ::addExpense(name, 12.5 + k % 100, LOW, 0.0, date, "", 0, c.eList);
            break;
        case 16:
            ::addSavings(name, 2500.75 + k, 2.0f, BANK, date, "Rainy day fund", c.sList);
            break;
        case 17: case 18:
            ::addItem(name, 99.99, 1 + k % 5, "INV-" + std::to_string(k), c.itList);
            break;
        default:
            ::addReminder(Date(date.getYear(), date.getMonth(), date.getDay(), 9, 30, 0), name,
                          "Pay before noon", HIGH, c.rList);
            break;
        }
    }
    return c;
}

double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

long statusKiB(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(std::strlen(field))).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// The peak of the resident set starts again from its present size.
void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// The time and the peak growth of the resident set of each step.
struct Measure
{
    static constexpr int steps = 3;
    double seconds[steps] = {-1, -1, -1};
    double peakMiB[steps] = {-1, -1, -1};
    int tabs = -1;   // the month tabs after the first step, when counted
};

// Runs prepare, then up to three steps, each measured on its own, in a
// child process of its own; tabs, when given, counts the month tabs after
// the first step.
Measure inChild(const std::function<void()>& prepare, const QList<std::function<void()>>& steps,
                const std::function<int()>& tabs = {})
{
    int channel[2];
    if (pipe(channel) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        prepare();
        Measure m;
        for (qsizetype i = 0; i < std::min<qsizetype>(steps.size(), Measure::steps); ++i) {
            resetPeak();
            const long before = statusKiB("VmRSS:");
            const double start = threadSeconds();
            steps[i]();
            m.seconds[i] = threadSeconds() - start;
            m.peakMiB[i] = double(statusKiB("VmHWM:") - before) / 1024.0;
            if (i == 0 && tabs)
                m.tabs = tabs();
        }
        (void)!write(channel[1], &m, sizeof m);
        _exit(0);
    }
    Measure m;
    (void)!read(channel[0], &m, sizeof m);
    close(channel[0]);
    close(channel[1]);
    waitpid(child, nullptr, 0);
    return m;
}

QString spread(QList<double> values, int decimals = 2)
{
    if (values.isEmpty())
        return QStringLiteral("-");
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return QStringLiteral("%1 [%2-%3]")
        .arg(median, 0, 'f', decimals).arg(values.first(), 0, 'f', decimals)
        .arg(values.last(), 0, 'f', decimals);
}

QList<double> ratios(const QList<double>& a, const QList<double>& b)
{
    QList<double> out;
    for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i)
        out << a[i] / b[i];
    return out;
}

// The add road as a user takes it: Add Income on the page shown, the
// fields typed, OK; the CPU time of the OK.
double addIncome(MainBudget* m, QDate date)
{
    QTest::mouseClick(P::page(m)->addIcomeButtom_2, Qt::LeftButton);
    IncomeDialog* d = P::iDialog(m);
    QTest::keyClicks(d->nameLineEdit, QStringLiteral("pay"));
    d->dateEdit->setDate(date);
    QTest::keyClicks(d->amountLineEdit, QStringLiteral("100"));
    const double start = threadSeconds();
    QTest::mouseClick(d->okButton, Qt::LeftButton);
    return threadSeconds() - start;
}

} // namespace

class TestTabsOpenBench : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir folder;

    QString path(const Budget& budget) const
    {
        return folder.filePath(QString::fromLatin1(budget.name).replace(' ', '_') + ".zqf");
    }

    bool write(const Budget& budget) const
    {
        const BudgetDocument::Contents c = generatedBudget(budget);
        return BudgetDocument::saveFile(path(budget), {c.iList, c.dList, c.eList, c.sList, c.itList, c.rList,
                                                       nullptr},
                                        {}, nullptr);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        for (const Budget& budget : budgets())
            QVERIFY(write(budget));
        UserPrompter::setMessageHandler([](const PromptRequest&) { return QMessageBox::No; });
    }

    // First, while this process has no threads of its own to fork with.
    void open()
    {
        struct Row
        {
            QList<double> bare, stream, window, barePeak, windowPeak, events, close, closePeak;
            int tabs = -1;
        };
        std::map<QString, Row> rows;
        for (int pass = 0; pass < passes(); ++pass) {
            for (const Budget& budget : budgets()) {
                const QString file = path(budget);
                Row& row = rows[QString::fromLatin1(budget.name)];
                const auto bare = [&] {
                    const Measure m = inChild([] {}, {[&file] {
                        QFile device(file);
                        device.open(QIODevice::ReadOnly);
                        QDomDocument document;
                        document.setContent(&device);
                    }});
                    row.bare << m.seconds[0];
                    row.barePeak << m.peakMiB[0];
                    // The least any reader of the file must do: one pass
                    // of the toolkit's stream reader, building nothing.
                    const Measure s = inChild([] {}, {[&file] {
                        QFile device(file);
                        device.open(QIODevice::ReadOnly);
                        QXmlStreamReader xml(&device);
                        while (!xml.atEnd())
                            xml.readNext();
                    }});
                    row.stream << s.seconds[0];
                };
                const auto window = [&] {
                    MainWin* win = nullptr;
                    const Measure m = inChild(
                        [&win, &file] {
                            win = new MainWin;
                            UserPrompter::setFileHandler([&file](const FileRequest&) { return file; });
                        },
                        {[&win] { P::open(P::mb(*win)); }, [] { QCoreApplication::processEvents(); },
                         [&win] { P::close(P::mb(*win)); }},
                        [&win] { return P::tabs(P::mb(*win)).count(); });
                    row.window << m.seconds[0];
                    row.events << m.seconds[1];
                    row.close << m.seconds[2];
                    row.windowPeak << m.peakMiB[0];
                    row.closePeak << m.peakMiB[2];
                    row.tabs = m.tabs;
                };
                if (pass % 2 == 0) {
                    bare();
                    window();
                } else {
                    window();
                    bare();
                }
            }
        }

        QList<double> perMonthFew, perMonthMany;
        int many = 0;
        for (const Budget& budget : budgets()) {
            const Row& row = rows[QString::fromLatin1(budget.name)];
            QVERIFY(!row.window.contains(-1.0) && !row.bare.contains(-1.0));
            QList<double> perMonth;
            for (double s : row.window)
                perMonth << s * 1e6 / budget.months;
            qInfo("%s, %lld bytes, %d passes: %s", budget.name, QFileInfo(path(budget)).size(), passes(),
                  row.tabs == 1 ? "refused" : qPrintable(QString("%1 tabs").arg(row.tabs)));
            qInfo("  Open %s s, bare parse %s s: Open %sx the bare parse; %s us per month",
                  qPrintable(spread(row.window, 3)), qPrintable(spread(row.bare, 3)),
                  qPrintable(spread(ratios(row.window, row.bare))), qPrintable(spread(perMonth, 1)));
            qInfo("  bare stream pass %s s: Open %sx the bare stream pass", qPrintable(spread(row.stream, 3)),
                  qPrintable(spread(ratios(row.window, row.stream))));
            qInfo("  then the window's events left by Open %s s, then Close %s s: Close %sx the bare parse",
                  qPrintable(spread(row.events, 3)), qPrintable(spread(row.close, 3)),
                  qPrintable(spread(ratios(row.close, row.bare))));
            qInfo("  peak growth: Open %s MiB, bare parse %s MiB: %sx; Close %s MiB: %sx",
                  qPrintable(spread(row.windowPeak, 1)), qPrintable(spread(row.barePeak, 1)),
                  qPrintable(spread(ratios(row.windowPeak, row.barePeak))), qPrintable(spread(row.closePeak, 1)),
                  qPrintable(spread(ratios(row.closePeak, row.barePeak))));
            // Open takes a budget of as many months as a budget holds, and
            // refuses more.
            QCOMPARE(row.tabs == 1, budget.months > MainBudget::largestMonthCount);
            if (budget.entries != budget.months || row.tabs == 1)
                continue;
            if (budget.months == 120) {
                perMonthFew = perMonth;
            } else if (budget.months > many) {
                perMonthMany = perMonth;
                many = budget.months;
            }
        }
        qInfo("Open per month at %d months %sx that at 120 months", many,
              qPrintable(spread(ratios(perMonthMany, perMonthFew))));
    }

    // An income added through its dialog into an open budget of 10,000
    // entries over 120 months, against one refill of the page shown (its
    // three tables and the totals): into the month shown, and into a month
    // of its own, whose tab is inserted in front of the others.
    void addAgainstRefill()
    {
        QVERIFY(write(addBudget));
        MainWin w;
        MainBudget* m = P::mb(w);
        const QString file = path(addBudget);
        UserPrompter::setFileHandler([&file](const FileRequest&) { return file; });
        P::open(m);
        QCOMPARE(P::tabs(m).count(), 121);

        const int rounds = std::max(5, passes());
        QList<double> refill, add, addNewMonth;
        for (int round = 0; round < rounds; ++round) {
            const double start = threadSeconds();
            P::refillPage(m);
            refill << threadSeconds() - start;
            add << addIncome(m, QDate(1800, 1, 12));   // the oldest month, shown
            addNewMonth << addIncome(m, QDate(2100 + round, 1, 12));
        }
        QCOMPARE(P::tabs(m).count(), 121 + rounds);
        QList<double> refillMs;
        for (double s : refill)
            refillMs << s * 1e3;
        qInfo("One refill of the page shown: %s ms, %d rounds", qPrintable(spread(refillMs, 3)), rounds);
        qInfo("  adding an income into the month shown %sx one refill", qPrintable(spread(ratios(add, refill))));
        qInfo("  adding an income into a month of its own %sx one refill",
              qPrintable(spread(ratios(addNewMonth, refill))));
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TestTabsOpenBench bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "test_tabs_open_bench.moc"
