// What a person does after Open, measured on budgets from a generator of
// its own: the entry roads on a month of few entries against the same road
// on a month of many, a month switch beside a huge text, Open of many
// months against fewer, text crossing against a Latin-1 copy, and the
// window's start. Every step runs in a fresh process of its own, under
// callgrind for its instruction count on the window's thread (when
// valgrind is installed) and five times more without it for its least
// time; only the step itself is counted, from the window settled after the
// setting up to the window settled after the step.
//
//   zqb_touch_bench                 every step and its ratios
//   zqb_touch_bench STEP...         those steps only
//   zqb_touch_bench --run STEP SIZE one step in this process (the driver's)
//
// Run it from the run folder (build/run), with QT_QPA_PLATFORM=offscreen.

#include <QtTest>

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>

#include <clocale>
#include <cstdio>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define ZQB_CALLGRIND_REQUESTS 1
#else
#define ZQB_CALLGRIND_REQUESTS 0
#endif

#include "app_setup.h"
#include "budget_document.h"
#include "budget_dock.h"
#include "budget_frame.h"
#include "edited_income_dialog.h"
#include "income_dialog.h"
#include "main_budget.h"
#include "main_window.h"
#include "text_conversion.h"
#include "user_prompter.h"

struct MainBudgetProbe
{
    static MainBudget* mb(MainWin& w) { return w.mb; }
    static ZeltoTabWidget& tabs(MainBudget* m) { return m->mainBudgetTab; }
    static BudgetFrame* page(MainBudget* m) { return m->selectedBudgetFrame; }
    static IncomeList& iList(MainBudget* m) { return m->budget.storage().iList; }
    static QUndoStack& stack(MainBudget* m) { return m->undoStack; }
    static IncomeDialog* iDialog(MainBudget* m) { return m->iDialog; }
    static EditedIncomeDialog* eiDialog(MainBudget* m) { return m->eiDialog; }
    static BudgetDock* bd(MainBudget* m) { return m->bd; }
    static void open(MainBudget* m) { m->open(); }
    static void edit(MainBudget* m) { m->editSelectedItem(); }
    static void cut(MainBudget* m) { m->cutEntry(); }
    static void copy(MainBudget* m) { m->copyEntry(); }
    static void paste(MainBudget* m) { m->pasteEntry(); }
    static QTimer& recoveryTimer(MainBudget* m) { return *m->findChild<QTimer*>(QStringLiteral("recoveryTimer")); }
};

using P = MainBudgetProbe;

namespace {

double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// The one function callgrind counts: the driver collects inside it only.
__attribute__((noinline)) void measuredStep(const std::function<void()>& step)
{
#if ZQB_CALLGRIND_REQUESTS
    CALLGRIND_START_INSTRUMENTATION;
#endif
    step();
#if ZQB_CALLGRIND_REQUESTS
    CALLGRIND_STOP_INSTRUMENTATION;
#endif
}

// ---- Documents ----

// The month the steps act on: the oldest.
constexpr int shownYear = 2011;
constexpr int shownMonth = 1;

void addEntries(BudgetDocument::Contents& c, int year, int month, int perKind, int first)
{
    for (int k = first; k < first + perKind; ++k) {
        const Date date(year, month, 1 + k % 28, 0, 0, 0);
        const std::string name = "Entry " + std::to_string(k);
        ::addIncome(name, 1500.25 + k, false, 0.0f, date, SALARY, 19.99f, "Monthly pay", 0, c.iList);
        if (k % 2)
            ::addLDebt(name, 1200000 + k, true, 4.5f, MEDIUM, date, "Mortgage", 240, 0, c.dList);
        else
            ::addDebt(name, 310.5 + k, true, 4.5f, LOW, date, "Card", 12, 0, c.dList);
        ::addExpense(name, 12.5 + k % 100, LOW, 0.0, date, "", 0, c.eList);
    }
}

// The month shown holds perKind incomes, debts and expenses; eleven later
// months ten of each, so a table shows part of its list, in three blocks.
BudgetDocument::Contents monthBudget(int perKind)
{
    BudgetDocument::Contents c;
    for (int m = 1; m < 12; ++m)
        addEntries(c, shownYear, shownMonth + m, 5, 100000 + m * 10);
    addEntries(c, shownYear, shownMonth, perKind, 0);
    for (int m = 1; m < 12; ++m)
        addEntries(c, shownYear, shownMonth + m, 5, 200000 + m * 10);
    return c;
}

// The month shown holds entries entries, a third of each kind (incomes take
// what is left over); eleven later months hold five of each kind.
BudgetDocument::Contents switchBudget(int entries, std::size_t nameBytes)
{
    BudgetDocument::Contents c;
    for (int m = 1; m < 12; ++m)
        addEntries(c, shownYear, shownMonth + m, 5, 100000 + m * 10);
    for (int k = 0; k < entries; ++k) {
        const Date date(shownYear, shownMonth, 1 + k % 28, 0, 0, 0);
        const std::string name = k == 0 && nameBytes ? std::string(nameBytes, 'x') : "Entry " + std::to_string(k);
        switch (k % 3) {
        case 0: ::addIncome(name, 1500.25 + k, false, 0.0f, date, SALARY, 19.99f, "Monthly pay", 0, c.iList); break;
        case 1: ::addLDebt(name, 1200000 + k, true, 4.5f, MEDIUM, date, "Mortgage", 240, 0, c.dList); break;
        default: ::addExpense(name, 12.5 + k % 100, LOW, 0.0, date, "", 0, c.eList); break;
        }
    }
    return c;
}

// months months of one entry each.
BudgetDocument::Contents monthsBudget(int months)
{
    BudgetDocument::Contents c;
    for (int k = 0; k < months; ++k) {
        const Date date(1800 + k / 12, k % 12 + 1, 1 + k % 28, 0, 0, 0);
        const std::string name = "Entry " + std::to_string(k);
        switch (k % 3) {
        case 0: ::addIncome(name, 1500.25 + k, false, 0.0f, date, SALARY, 19.99f, "", 0, c.iList); break;
        case 1: ::addLDebt(name, 1200000 + k, true, 4.5f, MEDIUM, date, "", 240, 0, c.dList); break;
        default: ::addExpense(name, 12.5, LOW, 0.0, date, "", 0, c.eList); break;
        }
    }
    return c;
}

// The same entries however many months they spread over: entry k in month
// k modulo months, the kinds taking turns.
BudgetDocument::Contents spreadBudget(int entries, int months)
{
    BudgetDocument::Contents c;
    for (int k = 0; k < entries; ++k) {
        const int month = k % months;
        const Date date(1800 + month / 12, month % 12 + 1, 1 + k % 28, 0, 0, 0);
        const std::string name = "Entry " + std::to_string(k);
        switch (k / months % 3) {
        case 0: ::addIncome(name, 1500.25 + k, false, 0.0f, date, SALARY, 19.99f, "Monthly pay", 0, c.iList); break;
        case 1: ::addLDebt(name, 1200000 + k, true, 4.5f, MEDIUM, date, "Mortgage", 240, 0, c.dList); break;
        default: ::addExpense(name, 12.5 + k % 100, LOW, 0.0, date, "", 0, c.eList); break;
        }
    }
    return c;
}

bool save(const QString& path, const BudgetDocument::Contents& c)
{
    return BudgetDocument::saveFile(path, {c.iList, c.dList, c.eList, c.sList, c.itList, c.rList, nullptr},
                                    {}, nullptr);
}

// ---- Driving the window ----

void click(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

void clickRow(QTableWidget* table, int row)
{
    table->setCurrentCell(row, 0);
    emit table->itemClicked(table->item(row, 0));
}

// The window with the document open, every question answered Yes.
MainWin* openWindow(const QString& file)
{
    UserPrompter::setMessageHandler([](const PromptRequest&) { return QMessageBox::Yes; });
    UserPrompter::setFileHandler([file](const FileRequest&) { return file; });
    auto* w = new MainWin;
    // The recovery copy a second after a change is no part of the step that
    // made the change (under callgrind a step can outlast that second).
    P::recoveryTimer(P::mb(*w)).blockSignals(true);
    P::open(P::mb(*w));
    // The month measured, whichever month Open shows first.
    ZeltoTabWidget& tabs = P::tabs(P::mb(*w));
    for (int i = 0; i < tabs.count(); ++i) {
        if (tabs.tabText(i) == QStringLiteral("%1/%2").arg(shownMonth).arg(shownYear))
            tabs.setCurrentIndex(i);
    }
    QCoreApplication::processEvents();
    return w;
}

// The Add Income dialog filled in for the month shown, up to its OK.
QPushButton* fillAddIncome(MainBudget* m)
{
    click(P::page(m)->addIcomeButtom_2);
    IncomeDialog* d = P::iDialog(m);
    QTest::keyClicks(d->nameLineEdit, QStringLiteral("pay"));
    d->dateEdit->setDate(QDate(shownYear, shownMonth, 12));
    QTest::keyClicks(d->amountLineEdit, QStringLiteral("100"));
    return d->okButton;
}

// The row a road acts on: the middle of the month's incomes, so the rows
// behind it change their ID codes.
int middleRow(MainBudget* m)
{
    return P::page(m)->incomeTable_2->rowCount() / 2;
}

struct Step
{
    const char* name;
    const char* what;
    QList<long long> sizes;   // the first is the base of the ratios
    const char* sizeUnit;
    bool perSize;             // the ratio is per unit of size
    // Sets up in this process and returns the step to measure.
    std::function<std::function<void()>(long long size, const QString& folder)> prepare;
    // A step of a few milliseconds runs this many times over: its time is
    // the fastest round, its instructions a round's share.
    int rounds = 1;
};

// The window's pending events, to the end: a dialog's paint, the window
// activated again, its repaint. Each pass may post the next.
void settle()
{
    for (int pass = 0; pass < 5; ++pass)
        QCoreApplication::processEvents();
}

std::function<void()> entryStep(const QString& folder, long long size,
                                const std::function<std::function<void()>(MainWin&, MainBudget*)>& road)
{
    const QString file = folder + QStringLiteral("/month.zqf");
    save(file, monthBudget(int(size)));
    MainWin* w = openWindow(file);
    MainBudget* m = P::mb(*w);
    std::function<void()> measured = road(*w, m);
    // What the setting up left is not the step's.
    settle();
    // The step ends once the window has shown what it did.
    return [step = measured] {
        step();
        settle();
    };
}

QList<Step> steps()
{
    const QList<long long> month = {10, 10000};
    QList<Step> list;
    list.append({"add", "Add Income, OK", month, "entries of each kind in the month", false,
                 [](long long n, const QString& f) {
                     return entryStep(f, n, [](MainWin&, MainBudget* m) {
                         QPushButton* ok = fillAddIncome(m);
                         return std::function<void()>([ok] { click(ok); });
                     });
                 }});
    // Checks the above: nothing is left for a step to do.
    list.append({"idle", "nothing, after the setting up", month, "entries of each kind in the month", false,
                 [](long long n, const QString& f) {
                     return entryStep(f, n, [](MainWin&, MainBudget*) { return std::function<void()>([] {}); });
                 }});
    list.append({"edit", "edit of the middle income, OK", month, "entries of each kind in the month", false,
                 [](long long n, const QString& f) {
                     return entryStep(f, n, [](MainWin&, MainBudget* m) {
                         clickRow(P::page(m)->incomeTable_2, middleRow(m));
                         P::edit(m);
                         EditedIncomeDialog* d = P::eiDialog(m);
                         d->amountLineEdit->selectAll();
                         QTest::keyClicks(d->amountLineEdit, QStringLiteral("77"));
                         QPushButton* ok = d->okButton;
                         return std::function<void()>([ok] { click(ok); });
                     });
                 }});
    list.append({"delete", "Delete of the middle income, Yes", month, "entries of each kind in the month", false,
                 [](long long n, const QString& f) {
                     return entryStep(f, n, [](MainWin&, MainBudget* m) {
                         clickRow(P::page(m)->incomeTable_2, middleRow(m));
                         QPushButton* del = P::bd(m)->deleteButton;
                         return std::function<void()>([del] { click(del); });
                     });
                 }});
    list.append({"undo-add", "Undo of an add", month, "entries of each kind in the month", false,
                 [](long long n, const QString& f) {
                     return entryStep(f, n, [](MainWin&, MainBudget* m) {
                         click(fillAddIncome(m));
                         return std::function<void()>([m] { P::stack(m).undo(); });
                     });
                 }});
    list.append({"redo-add", "Redo of an add", month, "entries of each kind in the month", false,
                 [](long long n, const QString& f) {
                     return entryStep(f, n, [](MainWin&, MainBudget* m) {
                         click(fillAddIncome(m));
                         P::stack(m).undo();
                         return std::function<void()>([m] { P::stack(m).redo(); });
                     });
                 }});
    list.append({"undo-delete", "Undo of the middle income's delete", month, "entries of each kind in the month",
                 false, [](long long n, const QString& f) {
                     return entryStep(f, n, [](MainWin&, MainBudget* m) {
                         clickRow(P::page(m)->incomeTable_2, middleRow(m));
                         click(P::bd(m)->deleteButton);
                         return std::function<void()>([m] { P::stack(m).undo(); });
                     });
                 }});
    list.append({"redo-delete", "Redo of the middle income's delete", month, "entries of each kind in the month",
                 false, [](long long n, const QString& f) {
                     return entryStep(f, n, [](MainWin&, MainBudget* m) {
                         clickRow(P::page(m)->incomeTable_2, middleRow(m));
                         click(P::bd(m)->deleteButton);
                         P::stack(m).undo();
                         return std::function<void()>([m] { P::stack(m).redo(); });
                     });
                 }});
    list.append({"cut", "Cut of the middle income", month, "entries of each kind in the month", false,
                 [](long long n, const QString& f) {
                     return entryStep(f, n, [](MainWin&, MainBudget* m) {
                         clickRow(P::page(m)->incomeTable_2, middleRow(m));
                         return std::function<void()>([m] { P::cut(m); });
                     });
                 }});
    list.append({"paste", "Paste of a copied income", month, "entries of each kind in the month", false,
                 [](long long n, const QString& f) {
                     return entryStep(f, n, [](MainWin&, MainBudget* m) {
                         clickRow(P::page(m)->incomeTable_2, middleRow(m));
                         P::copy(m);
                         return std::function<void()>([m] { P::paste(m); });
                     });
                 }});
    list.append({"switch", "switch to a month of ten entries, beside a text held in another month",
                 {10, 100000000}, "bytes of that text", false, [](long long n, const QString& f) {
                     return entryStep(f, 10, [n](MainWin&, MainBudget* m) {
                         // The text sits in the month of the second tab; the
                         // switch goes to the third.
                         ZeltoTabWidget& tabs = P::tabs(m);
                         auto* held = static_cast<BudgetFrame*>(tabs.widget(1));
                         ::addIncome(std::string(std::size_t(n), 'x'), 1.0, false, 0.0f,
                                     Date(held->getYear(), held->getMonth(), 2, 0, 0, 0), SALARY, 0.0f, "",
                                     1, P::iList(m));
                         return std::function<void()>([&tabs] { tabs.setCurrentIndex(2); });
                     });
                 }});
    // Into the month shown after Open and back: the setting up has shown it
    // once, then another month; the step comes back to it.
    const auto switchBack = [](long long entries, std::size_t nameBytes, const QString& f) {
        const QString file = f + QStringLiteral("/switch.zqf");
        save(file, switchBudget(int(entries), nameBytes));
        MainWin* w = openWindow(file);
        ZeltoTabWidget& tabs = P::tabs(P::mb(*w));
        const int shown = tabs.currentIndex();
        tabs.setCurrentIndex(shown == 0 ? 1 : shown - 1);
        settle();
        return std::function<void()>([&tabs, shown] {
            tabs.setCurrentIndex(shown);
            settle();
        });
    };
    list.append({"switch-month", "switch back into a month shown before, of so many entries", month,
                 "entries in the month", false,
                 [switchBack](long long n, const QString& f) { return switchBack(n, 0, f); }});
    list.append({"switch-name", "switch back into a month of 30 entries, one of them named by a long text",
                 {10, 100000000}, "bytes of that name", false,
                 [switchBack](long long n, const QString& f) { return switchBack(30, std::size_t(n), f); }});
    // The first switch into a month since Open: Open shows the latest
    // month, the step goes to the oldest.
    list.append({"switch-first", "first switch into a month of so many entries since Open", month,
                 "entries in the month", false, [](long long n, const QString& f) {
                     const QString file = f + QStringLiteral("/switch.zqf");
                     save(file, switchBudget(int(n), 0));
                     UserPrompter::setMessageHandler([](const PromptRequest&) { return QMessageBox::Yes; });
                     UserPrompter::setFileHandler([file](const FileRequest&) { return file; });
                     auto* w = new MainWin;
                     P::recoveryTimer(P::mb(*w)).blockSignals(true);
                     P::open(P::mb(*w));
                     settle();
                     ZeltoTabWidget& tabs = P::tabs(P::mb(*w));
                     const int oldest = tabs.count() - 1;
                     return std::function<void()>([&tabs, oldest] {
                         tabs.setCurrentIndex(oldest);
                         settle();
                     });
                 }});
    list.append({"open", "Open of months of one entry each, and the events it leaves", {240, 2400}, "months",
                 true, [](long long n, const QString& f) {
                     const QString file = f + QStringLiteral("/months.zqf");
                     save(file, monthsBudget(int(n)));
                     UserPrompter::setFileHandler([file](const FileRequest&) { return file; });
                     auto* w = new MainWin;
                     MainBudget* m = P::mb(*w);
                     return std::function<void()>([m] {
                         P::open(m);
                         QCoreApplication::processEvents();
                     });
                 }});
    list.append({"open-spread", "Open of 10,000 entries spread over so many months, and the events it leaves",
                 {120, 2400}, "months", true, [](long long n, const QString& f) {
                     const QString file = f + QStringLiteral("/spread.zqf");
                     save(file, spreadBudget(10000, int(n)));
                     UserPrompter::setFileHandler([file](const FileRequest&) { return file; });
                     auto* w = new MainWin;
                     MainBudget* m = P::mb(*w);
                     return std::function<void()>([m] {
                         P::open(m);
                         QCoreApplication::processEvents();
                     });
                 }});
    // Texts as the tables show them, both ways; the base is the same texts
    // copied as Latin-1. Cell texts are short; the long ones are notes.
    const auto texts = [](long long n, std::size_t padding) {
        auto model = std::make_shared<std::vector<std::string>>();
        auto shown = std::make_shared<std::vector<QString>>();
        for (long long k = 0; k < n; ++k) {
            model->push_back("Entry " + std::to_string(k) + " Monthly pay" + std::string(padding, '.'));
            shown->push_back(QString::fromStdString(model->back()));
        }
        return std::make_pair(model, shown);
    };
    // Both ways over the texts: model text in, the toolkit's text out.
    const auto bothWays = [texts](std::size_t padding, auto in, auto out) {
        return [texts, padding, in, out](long long n, const QString&) {
            auto [model, shown] = texts(n, padding);
            return std::function<void()>([model, shown, in, out] {
                std::size_t total = 0;
                for (const std::string& s : *model)
                    total += std::size_t(in(s).size());
                for (const QString& s : *shown)
                    total += out(s).size();
                std::printf("(%zu)\n", total);
            });
        };
    };
    const auto latin1 = [bothWays](std::size_t padding) {
        return bothWays(
            padding, [](const std::string& s) { return QString::fromLatin1(s.data(), qsizetype(s.size())); },
            [](const QString& s) {
                const QByteArray bytes = s.toLatin1();
                return std::string(bytes.constData(), std::size_t(bytes.size()));
            });
    };
    const auto crossing = [bothWays](std::size_t padding) {
        return bothWays(
            padding, [](const std::string& s) { return fromModelText(s); },
            [](const QString& s) { return toModelText(s); });
    };
    list.append({"latin1", "Latin-1 copy of cell texts, both ways (the base of crossing)", {100000}, "texts",
                 false, latin1(0), 20});
    list.append({"crossing", "text crossing of the same texts, both ways", {100000}, "texts", false, crossing(0),
                 20});
    list.append({"latin1-long", "Latin-1 copy of texts of 1,000 characters, both ways", {10000}, "texts", false,
                 latin1(980), 20});
    list.append({"crossing-long", "text crossing of the same texts, both ways", {10000}, "texts", false,
                 crossing(980), 20});
    list.append({"start", "the window's start: construction, first paint, pages built, events", {1}, "window",
                 false, [](long long, const QString&) {
                     return std::function<void()>([] {
                         auto* w = new MainWin;
                         QCoreApplication::processEvents();
                         (void)w;
                     });
                 }});
    return list;
}

// ---- One step, in this process ----

int runStep(const QString& name, long long size)
{
    // The program's own setup, as main() makes it.
    setlocale(LC_NUMERIC, "C");
    applyApplicationFont();
    applyApplicationStyle();
    QTemporaryDir folder;
    for (const Step& step : steps()) {
        if (name != QLatin1String(step.name))
            continue;
        const std::function<void()> measured = step.prepare(size, folder.path());
        double fastest = -1;
        measuredStep([&measured, &fastest, rounds = step.rounds] {
            for (int round = 0; round < rounds; ++round) {
                const double start = threadSeconds();
                measured();
                const double seconds = threadSeconds() - start;
                if (fastest < 0 || seconds < fastest)
                    fastest = seconds;
            }
        });
        std::printf("seconds %.6f\n", fastest);
        std::fflush(stdout);
        // No teardown: the process ends here.
        std::_Exit(0);
    }
    std::fprintf(stderr, "no step %s\n", qPrintable(name));
    return 2;
}

// ---- The driver ----

struct Figure
{
    double seconds = -1;
    double instructions = -1;
};

double secondsOf(const QByteArray& output)
{
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("seconds ([0-9.]+)")).match(QString::fromLatin1(output));
    return match.hasMatch() ? match.captured(1).toDouble() : -1;
}

Figure measure(const QString& self, const Step& step, long long size, const QString& valgrind,
               const QString& folder)
{
    Figure figure;
    const QStringList args = {QStringLiteral("--run"), QLatin1String(step.name), QString::number(size)};
    // The least of a few runs: the others running on the machine only
    // ever add time.
    for (int run = 0; run < 5; ++run) {
        QProcess plain;
        plain.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        plain.start(self, args);
        plain.waitForFinished(-1);
        const double seconds = secondsOf(plain.readAllStandardOutput());
        if (seconds >= 0 && (figure.seconds < 0 || seconds < figure.seconds))
            figure.seconds = seconds;
    }

    if (valgrind.isEmpty())
        return figure;
    const QString out = folder + QStringLiteral("/callgrind.%1.%2").arg(step.name).arg(size);
    // The window's own thread only: a worker's pass is not the step's.
    QStringList vargs = {QStringLiteral("--tool=callgrind"), QStringLiteral("--separate-threads=yes"),
                         QStringLiteral("--callgrind-out-file=") + out};
#if ZQB_CALLGRIND_REQUESTS
    vargs << QStringLiteral("--instr-atstart=no");
#else
    vargs << QStringLiteral("--collect-atstart=no") << QStringLiteral("--toggle-collect=*measuredStep*");
#endif
    vargs << self << args;
    QProcess counted;
    counted.setProcessChannelMode(QProcess::MergedChannels);
    counted.start(valgrind, vargs);
    counted.waitForFinished(-1);
    QFile file(out + QStringLiteral("-01"));
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray text = file.readAll();
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("\\ntotals: ([0-9]+)")).match(QString::fromLatin1(text));
        if (match.hasMatch())
            figure.instructions = match.captured(1).toDouble() / step.rounds;
    }
    return figure;
}

int drive(const QStringList& wanted)
{
    const QString self = QCoreApplication::applicationFilePath();
    const QString valgrind = QStandardPaths::findExecutable(QStringLiteral("valgrind"));
    if (valgrind.isEmpty())
        std::printf("valgrind is not installed: times only\n");
    QTemporaryDir folder;
    std::map<QString, Figure> bases;
    for (const Step& step : steps()) {
        if (!wanted.isEmpty() && !wanted.contains(QLatin1String(step.name)))
            continue;
        std::printf("%s: %s\n", step.name, step.what);
        Figure base;
        for (qsizetype i = 0; i < step.sizes.size(); ++i) {
            const long long size = step.sizes[i];
            const Figure f = measure(self, step, size, valgrind, folder.path());
            const double per = step.perSize ? double(size) : 1.0;
            std::printf("  %lld %s: %.1f M instructions, %.2f ms", size, step.sizeUnit, f.instructions / 1e6,
                        f.seconds * 1e3);
            if (step.perSize)
                std::printf(" (%.0f instructions, %.1f us per one)", f.instructions / per, f.seconds * 1e6 / per);
            if (i == 0) {
                base = f;
                base.instructions /= per;
                base.seconds /= per;
            } else {
                std::printf(": %.2fx instructions, %.2fx time", f.instructions / per / base.instructions,
                            f.seconds / per / base.seconds);
                if (step.perSize)
                    std::printf(" per one; %.2fx instructions, %.2fx time in all",
                                f.instructions / (base.instructions * step.sizes[0]),
                                f.seconds / (base.seconds * step.sizes[0]));
            }
            std::printf("\n");
            std::fflush(stdout);
        }
        bases[QLatin1String(step.name)] = base;
    }
    for (const char* suffix : {"", "-long"}) {
        const QString base = QStringLiteral("latin1") + QLatin1String(suffix);
        const QString crossing = QStringLiteral("crossing") + QLatin1String(suffix);
        if (bases.count(base) && bases.count(crossing)) {
            const Figure& l = bases[base];
            const Figure& c = bases[crossing];
            std::printf("%s: %.2fx instructions, %.2fx time of the Latin-1 copy\n", qPrintable(crossing),
                        c.instructions / l.instructions, c.seconds / l.seconds);
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 3 && args[0] == QLatin1String("--run"))
        return runStep(args[1], args[2].toLongLong());
    return drive(args);
}
