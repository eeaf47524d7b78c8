// Save, Save As and Open in the main window: the names, titles and bars,
// the failures that must never cost a budget, and the month tabs, tables,
// totals and calendars an opened document leaves.

#include <QtTest>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMutexLocker>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTableWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolBar>
#include <QUndoCommand>

#include <memory>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include "app_clock.h"
#include "budget_document.h"
#include "budget_dock.h"
#include "budget_frame.h"
#include "document_samples.h"
#include "document_window_helpers.h"
#include "entry_fields.h"
#include "inventory_dock.h"
#include "local_file_name.h"
#include "main_budget.h"
#include "main_window.h"
#include "reminders_dock.h"
#include "savings_dock.h"
#include "user_prompter.h"
#include "zelto_calenderwidget.h"

using samples::describe;

struct MainBudgetProbe
{
    static MainBudget* mb(MainWin& w) { return w.mb; }
    static bool& workSpaceActive(MainBudget* m) { return m->workSpaceActive; }
    static bool& savedAlready(MainBudget* m) { return m->savedAlready; }
    static bool& openCanceled(MainBudget* m) { return m->openCanceled; }
    static QString& fileName(MainBudget* m) { return m->fileName; }
    static QString& saveFileName(MainBudget* m) { return m->saveFileName; }
    static QUndoStack& undoStack(MainBudget* m) { return m->undoStack; }
    static ZeltoTabWidget& tabs(MainBudget* m) { return m->mainBudgetTab; }

    static void newRecord(MainBudget* m) { m->newFiscalRecord(); }
    static void closeBudget(MainBudget* m) { m->close(); }
    static void save(MainBudget* m) { m->save(); }
    static void saveAs(MainBudget* m) { m->saveAs(); }
    static void open(MainBudget* m) { m->open(); }

    static QList<QProgressBar*> bars(MainBudget* m)
    {
        return {m->bd->progressBar, m->sd->progressBar, m->id->progressBar, m->rd->progressBar};
    }
    static QList<QDockWidget*> docks(MainBudget* m) { return {m->bd, m->sd, m->id, m->rd}; }

    // The six lists, as the document unit takes and gives them.
    static samples::Contents contents(MainBudget* m)
    {
        QMutexLocker locker(&m->listLock);
        return {m->budget.storage().iList, m->budget.storage().dList, m->budget.storage().eList, m->budget.storage().sList, m->budget.storage().itList, m->budget.storage().rList};
    }
    static void fill(MainBudget* m, const samples::Contents& c)
    {
        m->budget.storage().iList = c.iList;
        m->budget.storage().dList = c.dList;
        m->budget.storage().eList = c.eList;
        m->budget.storage().itList = c.itList;
        {
            QMutexLocker locker(&m->listLock);
            m->budget.storage().sList = c.sList;
            m->budget.storage().rList = c.rList;
        }
        m->noteBudgetChanged();   // filled behind the window's back: unsaved
    }

    // Everything an opened budget shows, tab by tab: titles, the month of
    // every page, the tables and totals of each tab when it is current, the
    // current tab, every entry's tab index and the calendars' days.
    static QStringList state(MainBudget* m)
    {
        QStringList out;
        const int current = m->mainBudgetTab.currentIndex();
        out << QStringLiteral("current %1 of %2").arg(current).arg(m->mainBudgetTab.count());
        out << shownTab(m);
        for (int i = 0; i < m->mainBudgetTab.count(); ++i) {
            auto* page = static_cast<BudgetFrame*>(m->mainBudgetTab.widget(i));
            out << QStringLiteral("tab %1 '%2' %3/%4").arg(i).arg(m->mainBudgetTab.tabText(i))
                       .arg(page->getMonth()).arg(page->getYear());
        }
        for (const Income& e : m->budget.storage().iList)
            out << QStringLiteral("income %1 tab %2").arg(e.getIDCode()).arg(e.getTabIndex());
        for (const Debt& e : m->budget.storage().dList)
            out << QStringLiteral("debt %1 tab %2").arg(e.getIDCode()).arg(e.getTabIndex());
        for (const Expense& e : m->budget.storage().eList)
            out << QStringLiteral("expense %1 tab %2").arg(e.getIDCode()).arg(e.getTabIndex());
        for (ZeltoCalendarWidget* c : {m->bd->calendar, m->sd->calendar, m->id->calendar, m->rd->calendar}) {
            QStringList days;
            for (const QDate& d : c->reminderDate)
                days << d.toString(Qt::ISODate);
            out << QStringLiteral("calendar ") + days.join(',');
        }
        out << QStringLiteral("savings balance ") + m->sd->currentBalanceLineEdit->text();
        out << rows(m->sd->savingsTable) << rows(m->id->inventoryTable) << rows(m->rd->remindersTable);
        out << QStringLiteral("budget dock shown %1").arg(!m->bd->isHidden());
        out << describe(contents(m));
        return out;
    }

    // The tables and totals of the current tab.
    static QStringList shownTab(MainBudget* m)
    {
        QStringList out;
        BudgetFrame* page = m->selectedBudgetFrame;
        out << QStringLiteral("shown page is current %1")
                   .arg(page == m->mainBudgetTab.currentWidget());
        for (QTableWidget* table : {page->incomeTable_2, page->debtTable_2, page->expensesTable_2})
            out << rows(table);
        out << QStringLiteral("totals %1 %2 %3 %4")
                   .arg(m->bd->totalMonthlyIncomeLineEdit->text(), m->bd->totalMonthlyDebtLineEdit->text(),
                        m->bd->totalMonthlyExpensesLineEdit->text(), m->bd->currentBalanceLineEdit->text());
        return out;
    }

    static QStringList rows(QTableWidget* table)
    {
        QStringList out;
        for (int r = 0; r < table->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < table->columnCount(); ++c)
                cells << (table->item(r, c) ? table->item(r, c)->text() : QString());
            out << table->objectName() + ": " + cells.join('|');
        }
        return out;
    }

    // Open as read entry by entry: the tab of each income, debt and expense
    // made before the entry is added, the calendars marked reminder by
    // reminder, then the finishing steps.
    static void openStepByStep(MainBudget* m, const samples::Contents& c)
    {
        m->workSpaceActive = true;
        const auto tabFor = [m](const Date& date) { m->insertBudgetTabs({date}); };
        for (const Income& e : c.iList) {
            tabFor(e.getReceivedDate());
            m->budget.storage().iList.push_back(e);
        }
        for (const Debt& e : c.dList) {
            tabFor(e.getDueDate());
            m->budget.storage().dList.push_back(e);
        }
        for (const Expense& e : c.eList) {
            tabFor(e.getDueDate());
            m->budget.storage().eList.push_back(e);
        }
        {
            QMutexLocker locker(&m->listLock);
            m->budget.storage().sList = c.sList;
        }
        m->budget.storage().itList = c.itList;
        for (const Reminder& e : c.rList) {
            for (ZeltoCalendarWidget* cal : {m->bd->calendar, m->sd->calendar, m->id->calendar, m->rd->calendar})
                cal->setReminderDate(calendarDate(e.getDueDate()));
            QMutexLocker locker(&m->listLock);
            m->budget.storage().rList.push_back(e);
        }
        m->reassignTabIndexes();
        m->populateIncomeTable(m->budget.storage().iList);
        m->populateDebtTable(m->budget.storage().dList);
        m->populateExpensesTable(m->budget.storage().eList);
        {
            QMutexLocker locker(&m->listLock);
            m->populateSavingsTable(m->budget.storage().sList);
            m->populateInventoryTable(m->budget.storage().itList);
            m->populateReminderTable(m->budget.storage().rList);
        }
        m->refreshMonthlyTotals(MainBudget::AllTotals);
        m->refreshSavingsBalance();
        m->bd->setVisible(true);
    }
};

using P = MainBudgetProbe;

namespace {

class NoOpCommand : public QUndoCommand
{
public:
    void undo() override {}
    void redo() override {}
};

QByteArray fileHead(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(1000) : QByteArray("<missing>");
}

Date day(int d, int m, int y)
{
    return Date(y, m, d, 0, 0, 0);
}

// A budget over the given months of 2011 (and beyond), one entry of each
// kind per month, with reminders.
samples::Contents budgetOver(const QList<QPair<int, int>>& months)
{
    samples::Contents c;
    int n = 0;
    for (const auto& [month, year] : months) {
        ++n;
        addIncome("pay " + std::to_string(n), 100.0 * n, false, 0.0f, day(n % 28 + 1, month, year), SALARY, 10.0f,
                  "", 5, c.iList);
        if (n % 2)
            addLDebt("loan " + std::to_string(n), 1200000 + n, true, 3.0f, LOW, day(3, month, year), "", 12, 0,
                     c.dList);
        if (n % 3)
            addExpense("rent " + std::to_string(n), 50.5 * n, MEDIUM, 1.0, day(9, month, year), "", 2, c.eList);
        addReminder(Date(year, month, 20, 9, 30, 0), "due " + std::to_string(n), "m", HIGH, c.rList);
    }
    // Dated after the clock's day, so the interest worker never credits them
    // while a test looks.
    addSavings("fund", 2500.75, 2.0f, BANK, day(20, 5, 2011), "rainy day", c.sList);
    addLSavings("big", 3000000, 1.0f, STOCK, day(20, 5, 2011), "", c.sList);
    addItem("chair", 20.0, 2, "C-1", c.itList);
    return c;
}

QStringList tabTitles(MainBudget* m)
{
    QStringList titles;
    for (int i = 0; i < P::tabs(m).count(); ++i)
        titles << P::tabs(m).tabText(i);
    return titles;
}

QAction* fileMenuEntry(MainBudget* m, const QString& text)
{
    for (QAction* a : m->menuBar()->actions().first()->menu()->actions()) {
        if (QString(a->text()).remove(QLatin1Char('&')) == text)
            return a;
    }
    return nullptr;
}

// The box that tells of a document that could not be written or read.
void verifyWarning(const PromptRequest& warning, const QString& title, const QString& text)
{
    QCOMPARE(warning.title, title);
    QCOMPARE(warning.text, text);
    QVERIFY(!warning.informativeText.isEmpty());   // the reason
    QCOMPARE(warning.textFormat, Qt::PlainText);
    QCOMPARE(warning.icon, QMessageBox::Warning);
    QCOMPARE(warning.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

// One more item, so the next save writes something new.
void addLamp(MainBudget* m)
{
    samples::Contents more = P::contents(m);
    addItem("lamp", 5.0, 1, "L", more.itList);
    P::fill(m, more);
}

// Lets the process take only so much more address space while it lives.
class AddressSpaceLimit
{
public:
    explicit AddressSpaceLimit(qint64 room)
    {
        getrlimit(RLIMIT_AS, &itsBefore);
        QFile status(QStringLiteral("/proc/self/status"));
        qint64 size = 0;
        if (status.open(QIODevice::ReadOnly)) {
            for (const QByteArray& line : status.readAll().split('\n')) {
                if (line.startsWith("VmSize:"))
                    size = line.mid(7).trimmed().split(' ').value(0).toLongLong() * 1024;
            }
        }
        rlimit limit = itsBefore;
        limit.rlim_cur = rlim_t(size + room);
        setrlimit(RLIMIT_AS, &limit);
    }
    ~AddressSpaceLimit() { setrlimit(RLIMIT_AS, &itsBefore); }
    AddressSpaceLimit(const AddressSpaceLimit&) = delete;
    AddressSpaceLimit& operator=(const AddressSpaceLimit&) = delete;

private:
    rlimit itsBefore{};
};

QList<int> barValues(MainBudget* m)
{
    QList<int> values;
    for (QProgressBar* bar : P::bars(m))
        values << bar->value();
    return values;
}

} // namespace

using MonthList = QList<QPair<int, int>>;

class TestDocumentsWindow : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MainWin> win;
    MainBudget* mb = nullptr;
    Prompter prompter;
    std::unique_ptr<QTemporaryDir> folder;

    QString path(const QString& name) const { return folder->filePath(name); }

    // A bound budget, as Open leaves one.
    void openDocument(const QString& name, const samples::Contents& c)
    {
        QVERIFY(BudgetDocument::saveFile(path(name), samples::sourceOf(c), {}, nullptr));
        prompter.names << path(name);
        P::open(mb);
        QVERIFY(P::savedAlready(mb));
    }

    // Open refused the file with a warning that gives the reason; the
    // budget shown before stays as it was, bound to its own file, its
    // unsaved changes still marked.
    void verifyOpenRefused(const QString& name, const QString& reason, const QString& home,
                           const QStringList& before)
    {
        QVERIFY(!prompter.asked.isEmpty());
        verifyWarning(prompter.asked.last(), "Open file", "File " + name + " could not be opened.");
        QVERIFY2(prompter.asked.last().informativeText.contains(reason),
                 qPrintable(prompter.asked.last().informativeText));
        QVERIFY(P::workSpaceActive(mb));
        QVERIFY(P::savedAlready(mb));
        QCOMPARE(P::fileName(mb), home);
        QCOMPARE(P::saveFileName(mb), home);
        QCOMPARE(mb->windowTitle(), "ZeltoQuelm Budget 1.08 - " + home + "[*]");
        QVERIFY(mb->isWindowModified());
        QCOMPARE(P::state(mb), before);
    }

private slots:
    void initTestCase()
    {
        AppClock::setNow(QDateTime(QDate(2011, 5, 15), QTime(10, 0)));
        qApp->setQuitOnLastWindowClosed(false);
    }

    void cleanupTestCase()
    {
        UserPrompter::useRealDialogs();
        AppClock::useSystemTime();
    }

    void init()
    {
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
        prompter = Prompter();
        prompter.install();
        win = std::make_unique<MainWin>();
        mb = P::mb(*win);
    }

    void cleanup()
    {
        win.reset();
        mb = nullptr;
        folder.reset();
    }

    // ---- Save and Save As ----

    void saveWithoutBudgetDoesNothing()
    {
        P::save(mb);
        P::saveAs(mb);
        QVERIFY(prompter.files.isEmpty());
        QVERIFY(prompter.asked.isEmpty());
        QVERIFY(!P::savedAlready(mb));
        QCOMPARE(mb->windowTitle(), QStringLiteral("ZeltoQuelm Budget 1.08"));
        QCOMPARE(barValues(mb), (QList<int>{-1, -1, -1, -1}));   // empty: nothing saved yet
    }

    void saveNewBudget()
    {
        P::newRecord(mb);
        P::fill(mb, budgetOver({{3, 2011}, {4, 2011}}));

        // Cancelled name: nothing written, nothing bound, asked again next time.
        fileMenuEntry(mb, "Save")->trigger();
        QCOMPARE(prompter.files.size(), 1);
        const FileRequest& request = prompter.files[0];
        QCOMPARE(request.kind, FileDialogKind::Save);
        QCOMPARE(request.parent, static_cast<QWidget*>(mb));
        QCOMPARE(request.caption, QStringLiteral("Save file as"));
        // Where people keep documents (a folder that is there), not the
        // program's working folder.
        QVERIFY(QFileInfo(request.directory).isDir());
        QVERIFY(QDir(request.directory) != QDir::current());
        QCOMPARE(request.filter, QStringLiteral("*.zqf"));
        QVERIFY(!P::savedAlready(mb));
        QCOMPARE(mb->windowTitle(), QStringLiteral("ZeltoQuelm Budget 1.08 - Untitled.zqf[*]"));
        QCOMPARE(barValues(mb), (QList<int>{-1, -1, -1, -1}));   // empty: nothing saved yet

        // The name as the dialog gives it. Ctrl+S typed into the window.
        const QString name = path("march.zqf");
        prompter.names << name;
        QSignalSpy steps(P::bars(mb)[0], &QProgressBar::valueChanged);
        mb->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(mb));
        QTest::keyClick(mb->windowHandle(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(prompter.files.size(), 2);
        QCOMPARE(fileBytes(name), samples::bytesOf(P::contents(mb)));
        QVERIFY(P::savedAlready(mb));
        QCOMPARE(P::fileName(mb), name);
        QCOMPARE(P::saveFileName(mb), name);
        QCOMPARE(mb->windowTitle(), "ZeltoQuelm Budget 1.08 - " + name + "[*]");
        QList<int> values;
        for (const QList<QVariant>& step : steps)
            values << step.at(0).toInt();
        QCOMPARE(values, (QList<int>{17, 34, 50, 67, 83, 100}));
        QCOMPARE(barValues(mb), (QList<int>{100, 100, 100, 100}));

        // Bound: the tool bar's Save writes again without asking.
        addLamp(mb);
        QAction* saveButton = nullptr;
        for (QToolBar* bar : mb->findChildren<QToolBar*>()) {
            for (QAction* a : bar->actions())
                if (a->text() == QLatin1String("Save"))
                    saveButton = a;
        }
        QVERIFY(saveButton);
        saveButton->trigger();
        QCOMPARE(prompter.files.size(), 2);
        QCOMPARE(fileBytes(name), samples::bytesOf(P::contents(mb)));
        QVERIFY(fileBytes(name).contains("<name>lamp</name>"));
    }

    // A file whose name is not UTF-8 opens by the name given on the command
    // line and by the one the file dialog shows (its bytes as U+FFFD). The
    // toolkit writes no file by such a name: the budget reads as any other,
    // and Save asks for a new name, leaving the file as it was.
    void opensANameThatIsNotUtf8()
    {
        const samples::Contents c = budgetOver({{3, 2011}});
        const QByteArray bytes = samples::bytesOf(c);
        const QByteArray raw = QFile::encodeName(folder->path()) + "/bad\xff\xfename.zqf";
        const int handle = ::open(raw.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        QVERIFY(handle >= 0);
        QCOMPARE(::write(handle, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
        ::close(handle);
        const QString shown = QFile::decodeName(raw);
        QVERIFY(!QFileInfo::exists(shown));
        // The toolkit cannot remove it either.
        const auto removeRaw = qScopeGuard([&raw] { ::unlink(raw.constData()); });
        openDocument("plain.zqf", c);
        const QStringList opened = P::state(mb);
        P::closeBudget(mb);

        const auto verifyOpened = [&] {
            QVERIFY2(prompter.asked.isEmpty(), qPrintable(prompter.asked.value(0).informativeText));
            QCOMPARE(P::state(mb), opened);
            QCOMPARE(mb->windowTitle(), "ZeltoQuelm Budget 1.08 - " + shown + " (read-only)[*]");
        };
        win->openBudget(LocalFileName::fromLocal(raw));   // the command line's road
        verifyOpened();
        if (QTest::currentTestFailed())
            return;
        P::closeBudget(mb);
        prompter.names << shown;
        P::open(mb);
        verifyOpened();

        addLamp(mb);
        prompter.names << path("copy.zqf");
        const qsizetype asked = prompter.files.size();
        P::save(mb);
        QCOMPARE(prompter.files.size(), asked + 1);
        QVERIFY(fileBytes(path("copy.zqf")).contains("<name>lamp</name>"));
        QFile original;
        QVERIFY(LocalFileName::openForReading(original, LocalFileName::fromLocal(raw)).isEmpty());
        QCOMPARE(original.readAll(), bytes);
        // No lock was taken for a name that is written by no one here.
        QCOMPARE(QDir(folder->path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".lock")),
                 QStringList{QStringLiteral(".copy.zqf.lock")});
    }

    void saveAsRebinds()
    {
        openDocument("old.zqf", budgetOver({{3, 2011}}));
        const QByteArray oldBytes = fileBytes(path("old.zqf"));

        // Cancel: title, names and binding stay.
        fileMenuEntry(mb, "Save as...")->trigger();
        QCOMPARE(prompter.files.size(), 2);
        QCOMPARE(P::fileName(mb), path("old.zqf"));
        QCOMPARE(mb->windowTitle(), "ZeltoQuelm Budget 1.08 - " + path("old.zqf") + "[*]");

        addLamp(mb);
        prompter.names << path("new.zqf");
        QSignalSpy steps(P::bars(mb)[3], &QProgressBar::valueChanged);
        P::saveAs(mb);
        QList<int> values;
        for (const QList<QVariant>& step : steps)
            values << step.at(0).toInt();
        QCOMPARE(values, (QList<int>{17, 33, 50, 67, 83, 100}));
        QCOMPARE(fileBytes(path("new.zqf")), samples::bytesOf(P::contents(mb)));
        QCOMPARE(fileBytes(path("old.zqf")), oldBytes);
        QCOMPARE(P::fileName(mb), path("new.zqf"));
        QCOMPARE(P::saveFileName(mb), path("new.zqf"));
        QCOMPARE(mb->windowTitle(), "ZeltoQuelm Budget 1.08 - " + path("new.zqf") + "[*]");

        // The save question, after the next change, names the new file.
        addLamp(mb);
        prompter.answers << QMessageBox::Cancel;
        P::closeBudget(mb);
        QCOMPARE(prompter.asked.last().text, "File " + path("new.zqf") + " has been modified...");
    }

    void failedSaveKeepsEverything_data()
    {
        QTest::addColumn<bool>("bound");
        QTest::newRow("new budget") << false;
        QTest::newRow("bound budget, Save As") << true;
    }

    void failedSaveKeepsEverything()
    {
        QFETCH(bool, bound);
        if (bound) {
            openDocument("home.zqf", budgetOver({{3, 2011}}));
        } else {
            P::newRecord(mb);
            P::fill(mb, budgetOver({{3, 2011}}));
        }
        const QString title = mb->windowTitle();
        const QString name = P::fileName(mb);
        const QStringList before = describe(P::contents(mb));

        const QString nowhere = path("no/such/folder/b.zqf");
        prompter.names << nowhere;
        if (bound)
            P::saveAs(mb);
        else
            P::save(mb);

        QCOMPARE(prompter.asked.size(), 1);
        verifyWarning(prompter.asked[0], "Save file", "File " + nowhere + " could not be saved.");

        // Not bound to a name the budget is not in.
        QCOMPARE(mb->windowTitle(), title);
        QCOMPARE(P::fileName(mb), name);
        QCOMPARE(P::saveFileName(mb), name);
        QCOMPARE(P::savedAlready(mb), bound);
        QCOMPARE(describe(P::contents(mb)), before);
        QVERIFY(!QFileInfo::exists(nowhere));
    }

    // A disk that takes no more: one warning gives the system's reason
    // (the backup that failed for the same cause is not told again), the
    // file keeps what it held and the backup the version before it.
    void saveOnAFullDiskSaysWhy()
    {
        openDocument("home.zqf", budgetOver({{3, 2011}, {4, 2011}}));
        const QByteArray opened = fileBytes(path("home.zqf"));
        addLamp(mb);
        P::save(mb);
        const QByteArray before = fileBytes(path("home.zqf"));
        QCOMPARE(fileBytes(path("home.zqf~")), opened);
        addLamp(mb);
        {
            const samples::FileSizeLimit limit(rlim_t(before.size() / 2));
            mb->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(mb));
            QTest::keyClick(mb->windowHandle(), Qt::Key_S, Qt::ControlModifier);
        }
        QCOMPARE(prompter.asked.size(), 1);
        verifyWarning(prompter.asked[0], "Save file", "File " + path("home.zqf") + " could not be saved.");
        QCOMPARE(prompter.asked[0].informativeText, QStringLiteral("File too large"));
        QCOMPARE(fileBytes(path("home.zqf")), before);
        QCOMPARE(fileBytes(path("home.zqf~")), opened);
        QCOMPARE(QDir(folder->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 (QStringList{"home.zqf", "home.zqf~"}));
        QVERIFY(mb->isWindowModified());
    }

    // Yes to the save question, then no save: the road stops, nothing lost.
    void yesWithoutSaveStopsTheRoad_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<bool>("nameGiven");   // given but not writable, or cancelled
        for (const char* road : {"close", "new", "open", "quit", "window"}) {
            QTest::addRow("%s, name cancelled", road) << road << false;
            QTest::addRow("%s, write failed", road) << road << true;
        }
    }

    void yesWithoutSaveStopsTheRoad()
    {
        QFETCH(QString, road);
        QFETCH(bool, nameGiven);
        P::newRecord(mb);
        const samples::Contents budget = budgetOver({{3, 2011}, {4, 2011}});
        P::fill(mb, budget);
        P::undoStack(mb).push(new NoOpCommand);

        prompter.answers << QMessageBox::Yes;
        if (nameGiven)
            prompter.names << path("missing/b.zqf");
        bool quitCalled = false;
        if (road == "close") {
            P::closeBudget(mb);
        } else if (road == "new") {
            P::newRecord(mb);
        } else if (road == "open") {
            P::open(mb);
        } else if (road == "quit") {
            QTimer::singleShot(0, fileMenuEntry(mb, "Quit"), &QAction::trigger);
            QTimer::singleShot(300, [&quitCalled] { quitCalled = true; QCoreApplication::exit(7); });
            QCOMPARE(QCoreApplication::exec(), 7);
            QVERIFY(quitCalled);
        } else {
            QVERIFY(!static_cast<QWidget*>(mb)->close());
            QVERIFY(mb->isVisible());
        }

        QCOMPARE(prompter.files.size(), 1);   // the name dialog only, no file to open
        QCOMPARE(prompter.asked.size(), nameGiven ? 2 : 1);   // the question, the failure
        QVERIFY(P::workSpaceActive(mb));
        // New and Open read the Cancel themselves and clear it.
        QCOMPARE(P::openCanceled(mb), road != "new" && road != "open");
        QCOMPARE(describe(P::contents(mb)), describe(budget));
        QCOMPARE(P::undoStack(mb).count(), 1);
        QCOMPARE(mb->windowTitle(), QStringLiteral("ZeltoQuelm Budget 1.08 - Untitled.zqf[*]"));
    }

    void yesSavesThenCloses()
    {
        openDocument("b.zqf", budgetOver({{3, 2011}}));
        addLamp(mb);
        const QByteArray expected = samples::bytesOf(P::contents(mb));
        prompter.answers << QMessageBox::Yes;
        P::closeBudget(mb);
        QCOMPARE(fileBytes(path("b.zqf")), expected);
        QVERIFY(!P::workSpaceActive(mb));
        QCOMPARE(prompter.files.size(), 1);   // the Open only: a bound budget is saved without asking
    }

    // ---- Open ----

    void openShowsTheDocument()
    {
        // Incomes of January, March and February 2011, opened in May 2011.
        samples::Contents c;
        addIncome("jan", 100.0, false, 0.0f, day(5, 1, 2011), SALARY, 10.0f, "", 3, c.iList);
        addIncome("mar", 300.0, false, 0.0f, day(5, 3, 2011), SALARY, 0.0f, "", 0, c.iList);
        addIncome("feb", 200.0, false, 0.0f, day(5, 2, 2011), IOU, 10.0f, "", 0, c.iList);
        addLDebt("car", 1200000, true, 0.0f, HIGH, day(9, 1, 2011), "", 12, 0, c.dList);
        addExpense("rent", 50.0, LOW, 5.0, day(2, 1, 2011), "", 0, c.eList);
        addSavings("fund", 2500.5, 2.0f, BANK, day(20, 5, 2011), "", c.sList);   // earns nothing yet
        addItem("chair", 20.0, 2, "C-1", c.itList);
        addReminder(Date(2011, 1, 20, 9, 0, 0), "a", "first", HIGH, c.rList);
        addReminder(Date(2011, 2, 30, 9, 0, 0), "b", "impossible day", HIGH, c.rList);
        addReminder(Date(2011, 6, 1, 9, 0, 0), "c", "third", HIGH, c.rList);
        const QString name = path("budget.zqf");
        QVERIFY(BudgetDocument::saveFile(name, samples::sourceOf(c), {}, nullptr));
        P::undoStack(mb).push(new NoOpCommand);

        prompter.names << name;
        fileMenuEntry(mb, "Open...")->trigger();

        QCOMPARE(prompter.files.size(), 1);
        const FileRequest& request = prompter.files[0];
        QCOMPARE(request.kind, FileDialogKind::Open);
        QCOMPARE(request.parent, static_cast<QWidget*>(mb));
        QCOMPARE(request.caption, QStringLiteral("Choose a budget file"));
        QVERIFY(request.directory.isEmpty());
        QCOMPARE(request.filter, QStringLiteral("*.zqf"));
        QVERIFY(prompter.asked.isEmpty());   // no budget was open: no question

        QVERIFY(P::workSpaceActive(mb));
        QVERIFY(P::savedAlready(mb));
        QCOMPARE(P::fileName(mb), name);
        QCOMPARE(P::saveFileName(mb), name);
        QCOMPARE(mb->windowTitle(), "ZeltoQuelm Budget 1.08 - " + name + "[*]");
        QCOMPARE(P::undoStack(mb).count(), 0);

        QCOMPARE(tabTitles(mb), (QStringList{"5/2011", "3/2011", "2/2011", "1/2011"}));
        // May has no entries: the latest month that has some is shown.
        QCOMPARE(P::shownTab(mb), (QStringList{"shown page is current 1",
                                               "incomeTable_2: 5/3/2011|mar|SALARY|300|0|300|2",
                                               "totals 300 0 0 300"}));
        QCOMPARE(barValues(mb), (QList<int>{-1, -1, -1, -1}));
        for (QProgressBar* bar : P::bars(mb))
            QVERIFY(bar->text().isEmpty());
        P::tabs(mb).setCurrentIndex(3);
        const QStringList state = P::state(mb);
        QCOMPARE(state.mid(0, 2), (QStringList{"current 3 of 4", "shown page is current 1"}));
        QVERIFY(state.contains("incomeTable_2: 5/1/2011|jan|SALARY|100|10|90|1"));
        QVERIFY(state.contains("debtTable_2: 9/1/2011|car|HIGH|1200000|0|100000|1"));
        QVERIFY(state.contains("expensesTable_2: 2/1/2011|rent|LOW|50|5|55|1"));
        QVERIFY(state.contains("totals 90 100000 55 -99965"));
        QVERIFY(state.contains("income 1 tab 3"));   // stored 3, January's tab is 3
        QVERIFY(state.contains("income 2 tab 1"));
        QVERIFY(state.contains("income 3 tab 2"));
        QVERIFY(state.contains("calendar 2011-01-20,,2011-06-01"));
        QCOMPARE(state.filter(QRegularExpression("^calendar ")).size(), 4);
        QVERIFY(state.contains("savings balance 2500.50"));
        QVERIFY(state.contains("savingsTable: fund|BANK|2|2500.50"));
        QVERIFY(state.contains("inventoryTable: C-1|chair|2|20"));
        QCOMPARE(state.filter("remindersTable: "),
                 (QStringList{"remindersTable: 20/1/2011|a", "remindersTable: 30/2/2011|b",
                              "remindersTable: 1/6/2011|c"}));
        QCOMPARE(P::docks(mb)[0]->isHidden(), false);
        for (int i = 1; i < 4; ++i)
            QVERIFY(P::docks(mb)[i]->isHidden());
    }

    // Opened in May 2011: May when it has entries, else the latest month
    // with some (an impossible month sorts by its numbers), else May's
    // empty page.
    void openShowsTheMonthOfToday_data()
    {
        QTest::addColumn<MonthList>("months");   // of one income each
        QTest::addColumn<QString>("shown");
        QTest::newRow("today's month") << MonthList{{1, 2011}, {5, 2011}, {3, 2010}}
                                       << "5/2011";
        QTest::newRow("a later month") << MonthList{{5, 2011}, {7, 2011}} << "5/2011";
        QTest::newRow("older months") << MonthList{{2, 2009}, {11, 2010}, {3, 2010}}
                                      << "11/2010";
        QTest::newRow("only later months") << MonthList{{8, 2012}, {7, 2011}}
                                           << "8/2012";
        QTest::newRow("an impossible month") << MonthList{{13, 2010}, {12, 2010}}
                                             << "13/2010";
        QTest::newRow("no entries") << MonthList{} << "5/2011";
    }

    void openShowsTheMonthOfToday()
    {
        QFETCH(MonthList, months);
        QFETCH(QString, shown);
        samples::Contents c;
        for (const auto& [month, year] : months)
            addIncome("pay", 10.0, false, 0.0f, day(3, month, year), SALARY, 0.0f, "", 0, c.iList);
        openDocument("months.zqf", c);
        QCOMPARE(P::tabs(mb).tabText(P::tabs(mb).currentIndex()), shown);
        QCOMPARE(P::shownTab(mb).first(), QStringLiteral("shown page is current 1"));
        const QPair<int, int> shownMonth(shown.section('/', 0, 0).toInt(), shown.section('/', 1).toInt());
        QCOMPARE(P::shownTab(mb).filter("incomeTable_2").size(), int(months.count(shownMonth)));
    }

    void openAsksAboutTheOpenBudget()
    {
        openDocument("a.zqf", budgetOver({{3, 2011}}));
        const QStringList before = P::state(mb);

        // Unchanged, it is not asked about; changed, Cancel: no file
        // dialog, nothing changed.
        addLamp(mb);
        const QStringList changed = P::state(mb);
        prompter.answers << QMessageBox::Cancel;
        P::open(mb);
        QCOMPARE(prompter.files.size(), 1);
        QVERIFY(!P::openCanceled(mb));
        QCOMPARE(P::state(mb), changed);
        QVERIFY(changed != before);

        // No, then no file: the budget stays, changes and all, until
        // another is read.
        prompter.answers << QMessageBox::No;
        P::open(mb);
        QCOMPARE(prompter.files.size(), 2);
        QVERIFY(P::workSpaceActive(mb));
        QCOMPARE(P::fileName(mb), path("a.zqf"));
        QCOMPARE(P::state(mb), changed);
    }

    void refusedFileKeepsTheBudget_data()
    {
        QTest::addColumn<QByteArray>("bytes");   // null: no such file
        QTest::addColumn<qint64>("sparse");      // a file of this size holding nothing, instead
        QTest::addColumn<QString>("reason");     // what the warning's reason says
        const qint64 none = 0;
        QTest::newRow("missing") << QByteArray() << none << "No such file or directory";
        QTest::newRow("empty") << QByteArray("") << none << "Line ";
        QTest::newRow("no XML") << QByteArray("just text") << none << "Line ";
        QTest::newRow("cut short") << samples::bytesOf(budgetOver({{3, 2011}})).left(700) << none << "Line ";
        QTest::newRow("1,000,000 deep") << QByteArray("<zqf>").repeated(1000000) << none << "Line ";
        const QString other = QStringLiteral("This is not a budget document.");
        QTest::newRow("another root") << QByteArray("<html><body>hi</body></html>") << none << other;
        QTest::newRow("empty zqf") << QByteArray("<zqf></zqf>") << none << other;
        QTest::newRow("zqf of text only") << QByteArray("<zqf>hi</zqf>") << none << other;
        QTest::newRow("larger than any budget") << QByteArray() << BudgetDocument::largestDocument + 1
                                                << "a budget document holds at most 256 MB";
        // Ten megabytes once expanded: the shape, not the size.
        QTest::newRow("an entity used 2,500 times") << samples::entityDocument(4000, 2500) << none
                                                    << "declares a document type";
        QTest::newRow("a document type, and how to open it anyway")
            << QByteArray("<!DOCTYPE zqf>\n") + samples::bytesOf(budgetOver({{3, 2011}})) << none
            << "Line 1: It declares a document type, which a budget document never does. "
               "Remove the line that begins with <!DOCTYPE and it opens.";
        // Values that are no figure: the element, its line, the text found.
        const QByteArray budget = samples::bytesOf(budgetOver({{3, 2011}}));
        const auto lineOf = [&budget](const char* text) {
            return QString::number(budget.left(budget.indexOf(text)).count('\n') + 1);
        };
        QTest::newRow("an amount with a comma")
            << QByteArray(budget).replace("<amount>100</amount>", "<amount>12,50</amount>") << none
            << "Line " + lineOf("<amount>100</amount>") + ": <amount> holds \"12,50\", which is not a number";
        QTest::newRow("a tax past the floats")
            << QByteArray(budget).replace("<tax>10</tax>", "<tax>1e400</tax>") << none
            << "Line " + lineOf("<tax>10</tax>") + ": <tax> holds \"1e400\", which is beyond the largest number";
        QTest::newRow("a byte no UTF-8 at column 118")
            << QByteArray(budget).replace("<name>pay 1</name>", "<name>" + QByteArray(117 - 26, 'p') + "\xe9</name>")
            << none << "Line " + lineOf("<name>pay 1</name>") + ", column 118: The byte 0xE9 begins no UTF-8 character";
        QTest::newRow("an unseen character")
            << QByteArray(budget).replace("<name>pay 1</name>", "<name>pay\x02</name>") << none
            << "Line " + lineOf("<name>pay 1</name>") + ", column 30: Unexpected 'U+0002'.";
    }

    void refusedFileKeepsTheBudget()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, sparse);
        QFETCH(QString, reason);
        const QString name = path("their.zqf");
        if (!bytes.isNull())
            writeFile(name, bytes);
        if (sparse > 0) {
            QFile file(name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.resize(sparse));
        }
        const QByteArray before = fileHead(name);

        // Over a bound budget with a change: No to the save question, then
        // the file that cannot be read.
        openDocument("home.zqf", budgetOver({{3, 2011}}));
        addLamp(mb);
        const QStringList shown = P::state(mb);
        prompter.answers << QMessageBox::No;
        prompter.names << name;
        fileMenuEntry(mb, "Open...")->trigger();

        QCOMPARE(prompter.asked.first().text, "File " + path("home.zqf") + " has been modified...");
        verifyOpenRefused(name, reason, path("home.zqf"), shown);
        if (QTest::currentTestFailed())
            return;

        // The next Save writes the budget to its own file, without asking;
        // the file that was not read stays.
        P::save(mb);
        QCOMPARE(prompter.files.size(), 2);
        QCOMPARE(fileBytes(path("home.zqf")), samples::bytesOf(P::contents(mb)));
        QVERIFY(!mb->isWindowModified());
        QCOMPARE(fileHead(name), before);
    }

    // What may never end is refused before it is opened: a pipe whose
    // writer never closes it, a device.
    void specialFilesAreRefusedAtOnce_data()
    {
        QTest::addColumn<QString>("special");
        QTest::newRow("named pipe") << QString();
        if (QFileInfo::exists(QStringLiteral("/dev/zero")))
            QTest::newRow("device") << QStringLiteral("/dev/zero");
    }

    void specialFilesAreRefusedAtOnce()
    {
        QFETCH(QString, special);
        const samples::EndlessPipe pipe(path("pipe.zqf"));
        QVERIFY(pipe.isValid());
        const QString name = special.isEmpty() ? path("pipe.zqf") : special;

        openDocument("home.zqf", budgetOver({{3, 2011}}));
        addLamp(mb);
        const QStringList shown = P::state(mb);
        prompter.answers << QMessageBox::No;
        prompter.names << name;
        fileMenuEntry(mb, "Open...")->trigger();
        verifyOpenRefused(name, "It is no ordinary file", path("home.zqf"), shown);
    }

    // Save writes no document that Open would refuse: past the bound it
    // warns, and the file keeps what it held.
    void saveBeyondTheBoundKeepsTheFile()
    {
        openDocument("home.zqf", budgetOver({{3, 2011}}));
        const QByteArray before = fileBytes(path("home.zqf"));
        const samples::Contents fits = P::contents(mb);
        samples::Contents more = fits;
        addItem("lamp", 5.0, 1, std::string(2 << 20, 'w'), more.itList);
        P::fill(mb, more);
        const samples::LoweredDocumentBound bound(1 << 20);
        const QList<int> bars = barValues(mb);

        mb->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(mb));
        QTest::keyClick(mb->windowHandle(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(prompter.asked.size(), 1);
        verifyWarning(prompter.asked[0], "Save file", "File " + path("home.zqf") + " could not be saved.");
        QCOMPARE(prompter.asked[0].informativeText,
                 QStringLiteral("It would hold more than 1 MB; a budget document holds at most 1 MB."));
        QCOMPARE(fileBytes(path("home.zqf")), before);
        QCOMPARE(barValues(mb), bars);
        QCOMPARE(mb->windowTitle(), "ZeltoQuelm Budget 1.08 - " + path("home.zqf") + "[*]");

        // Save As makes no file, and the budget stays bound to its own.
        prompter.names << path("new.zqf");
        fileMenuEntry(mb, "Save as...")->trigger();
        QCOMPARE(prompter.asked.size(), 2);
        QCOMPARE(P::saveFileName(mb), path("home.zqf"));
        QCOMPARE(QDir(folder->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"home.zqf"});

        // Within the bound again, it saves.
        P::fill(mb, fits);
        addLamp(mb);
        P::save(mb);
        QCOMPARE(prompter.asked.size(), 2);
        QCOMPARE(fileBytes(path("home.zqf")), samples::bytesOf(P::contents(mb)));
    }

    void laterVersionOpens()
    {
        const samples::Contents c = budgetOver({{3, 2011}, {4, 2011}});
        openDocument("plain.zqf", c);
        const QStringList plain = P::state(mb);

        // Elements and attributes this version does not know, around and
        // inside the same budget: it opens as the plain one did.
        QByteArray bytes = samples::bytesOf(c);
        bytes.replace("<zqf>", "<zqf version=\"2\">\n    <settings><currency>EUR</currency></settings>");
        bytes.replace("</dateItem>", "</dateItem><category><name>work</name></category>");
        bytes.replace("<year>2011</year>", "<year>2011</year><week>10</week>");
        bytes.replace("<incomeItem>", "<incomeItem id=\"7\">");
        bytes.replace("</reminders>", "</reminders>\n        <budgets><budget>food</budget></budgets>");
        writeFile(path("later.zqf"), bytes);
        prompter.names << path("later.zqf");
        P::open(mb);

        QVERIFY(prompter.asked.isEmpty());   // unchanged: no question, and no warning
        QVERIFY(P::savedAlready(mb));
        QCOMPARE(mb->windowTitle(), "ZeltoQuelm Budget 1.08 - " + path("later.zqf") + "[*]");
        QCOMPARE(P::state(mb), plain);
    }

    // Texts of blanks and texts longer than any field shows come back as
    // they were typed; the tables show what their fields hold.
    void textsComeBackAsTyped()
    {
        const std::string longName(1 << 20, 'w');
        samples::Contents c;
        // In the month of the one tab: no tab is made, every entry shows.
        addIncome(" ", 10.0, false, 0.0f, day(5, 5, 2011), SALARY, 0.0f, "   ", 0, c.iList);
        addExpense(longName, 5.0, LOW, 0.0, day(6, 5, 2011), " \n ", 0, c.eList);
        addSavings("\xc2\xa0", 7.0, 1.0f, BANK, day(20, 5, 2011), " \n ", c.sList);   // no-break space
        addItem("   ", 1.0, 1, " ", c.itList);
        addReminder(Date(2011, 6, 1, 9, 0, 0), " ", "   ", HIGH, c.rList);
        P::newRecord(mb);
        P::fill(mb, c);
        prompter.names << path("blanks.zqf");
        P::save(mb);

        prompter.names << path("blanks.zqf");
        P::open(mb);
        QVERIFY(prompter.asked.isEmpty());   // saved: no question, and no warning
        QCOMPARE(describe(P::contents(mb)), describe(c));
        QCOMPARE(P::contents(mb).eList.at(0).getName().size(), longName.size());
        const QStringList state = P::state(mb);
        QVERIFY(state.contains("incomeTable_2: 5/5/2011| |SALARY|10|0|10|1"));
        QVERIFY(state.contains("expensesTable_2: 6/5/2011|" + QString(99, 'w') + "|LOW|5|0|5|1"));
        QVERIFY(state.contains("inventoryTable:  |   |1|1"));
    }

    // Memory that runs out while a document is read costs the program
    // nothing: a warning, the budget shown stays, and the next Open reads
    // as ever.
    void memoryRunningOutKeepsTheBudget()
    {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
        QSKIP("the sanitizers reserve address space a limit on it would take away");
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
        QSKIP("the sanitizers reserve address space a limit on it would take away");
#endif
#endif
        const QString name = path("long.zqf");
        QByteArray bytes = samples::bytesOf(budgetOver({{3, 2011}}));
        bytes.replace("<name>pay 1</name>", "<name>" + QByteArray(24 << 20, 'w') + "</name>");
        writeFile(name, bytes);
        bytes.clear();
        bytes.squeeze();

        openDocument("home.zqf", budgetOver({{4, 2011}}));
        addLamp(mb);
        const QStringList shown = P::state(mb);
        prompter.answers << QMessageBox::No;
        prompter.names << name;
        {
            // Room for the window, not for the text read as characters.
            const AddressSpaceLimit limit(32 << 20);
            P::open(mb);
        }

        QCOMPARE(prompter.asked.size(), 2);   // the save question, the warning
        QCOMPARE(prompter.asked[1].informativeText, QStringLiteral("There is not enough memory to read it."));
        verifyOpenRefused(name, "memory", path("home.zqf"), shown);

        prompter.answers << QMessageBox::No;
        prompter.names << path("home.zqf");
        P::open(mb);
        QCOMPARE(prompter.asked.size(), 3);
        QCOMPARE(tabTitles(mb), (QStringList{"5/2011", "4/2011"}));
        QVERIFY(!mb->isWindowModified());
    }

    void staleTabIndexesAreRetagged()
    {
        // Every entry in the month of the one tab: no tab is made, yet each
        // is shown and counted there.
        samples::Contents c;
        addIncome("pay", 100.0, false, 0.0f, day(5, 5, 2011), SALARY, 0.0f, "", 1, c.iList);
        addExpense("rent", 40.0, LOW, 0.0, day(6, 5, 2011), "", 4, c.eList);
        openDocument("may.zqf", c);
        QCOMPARE(tabTitles(mb), QStringList{"5/2011"});
        const QStringList state = P::state(mb);
        QVERIFY(state.contains("income 1 tab 0"));
        QVERIFY(state.contains("expense 1 tab 0"));
        QVERIFY(state.contains("totals 100 0 40 60"));
    }

    void datesFromAFileNeverBreakTheTabs()
    {
        samples::Contents c;
        addIncome("far", 1.0, false, 0.0f, day(5, 12, 10000), SALARY, 0.0f, "", 0, c.iList);
        addIncome("far too", 2.0, false, 0.0f, day(6, 12, 10000), SALARY, 0.0f, "", 0, c.iList);
        addIncome("farther", 3.0, false, 0.0f, day(1, 1, 10000), SALARY, 0.0f, "", 0, c.iList);
        addIncome("past", 4.0, false, 0.0f, day(1, 3, -44), SALARY, 0.0f, "", 0, c.iList);
        addDebt("leap", 5.0, true, 0.0f, LOW, day(30, 2, 2011), "", 1, 0, c.dList);
        addExpense("no month", 6.0, LOW, 0.0, day(1, 13, 2011), "", 0, c.eList);
        addExpense("no date", 7.0, LOW, 0.0, day(0, 0, 0), "", 0, c.eList);
        addExpense("huge", 8.0, LOW, 0.0, day(INT_MAX, INT_MAX, INT_MAX), "", 0, c.eList);
        openDocument("odd.zqf", c);

        // Every month and year as stored has a tab of its own, in the order
        // of their numbers; an impossible one is titled as stored.
        const QStringList titles{"2147483647/2147483647", "12/10000", "1/10000", "13/2011", "5/2011",
                                 "2/2011", "0/0", "3/-44"};
        QCOMPARE(tabTitles(mb), titles);
        const QStringList state = P::state(mb);
        QVERIFY(state.contains("income 1 tab 1"));
        QVERIFY(state.contains("income 2 tab 1"));
        QVERIFY(state.contains("income 3 tab 2"));
        QVERIFY(state.contains("income 4 tab 7"));
        QVERIFY(state.contains("debt 1 tab 5"));   // an impossible day goes under its month
        QVERIFY(state.contains("expense 1 tab 3"));
        QVERIFY(state.contains("expense 2 tab 6"));
        QVERIFY(state.contains("expense 3 tab 0"));

        // Opened again after saving: the same tabs, no duplicates.
        P::save(mb);
        prompter.answers << QMessageBox::No;
        prompter.names << path("odd.zqf");
        P::open(mb);
        QCOMPARE(tabTitles(mb), titles);
    }

    // One insertion of all month tabs ends exactly where inserting them
    // entry by entry ends.
    void openEqualsReadingStepByStep()
    {
        QList<QPair<int, int>> months;
        for (int i = 0; i < 40; ++i)
            months << qMakePair((i * 5) % 12 + 1, 2008 + (i * 7) % 5);   // scattered
        months << months[3] << months[17];   // and repeated
        months << qMakePair(5, 2011) << qMakePair(12, 2013);
        const samples::Contents c = budgetOver(months);
        openDocument("many.zqf", c);

        MainWin other;
        MainBudget* reference = P::mb(other);
        samples::Contents read;
        QVERIFY(BudgetDocument::readFile(path("many.zqf"), read, nullptr));
        P::openStepByStep(reference, read);
        // Open then turns to the month it shows first.
        P::tabs(reference).setCurrentIndex(P::tabs(mb).currentIndex());

        QCOMPARE(P::state(mb), P::state(reference));
        QVERIFY(P::tabs(mb).count() > 20);
        // Every tab shows the same when made current.
        for (int i = 0; i < P::tabs(mb).count(); ++i) {
            P::tabs(mb).setCurrentIndex(i);
            P::tabs(reference).setCurrentIndex(i);
            QCOMPARE(P::shownTab(mb), P::shownTab(reference));
        }
    }

    void savedBudgetReopensAsItWas()
    {
        openDocument("first.zqf", budgetOver({{1, 2011}, {3, 2011}, {5, 2011}, {12, 2010}}));
        P::tabs(mb).setCurrentIndex(0);
        prompter.names << path("second.zqf");
        P::saveAs(mb);
        const QStringList before = P::state(mb);

        prompter.answers << QMessageBox::No;
        prompter.names << path("second.zqf");
        P::open(mb);
        // Reopened in May 2011, May is current; the first shows as before.
        QCOMPARE(P::tabs(mb).tabText(P::tabs(mb).currentIndex()), QStringLiteral("5/2011"));
        P::tabs(mb).setCurrentIndex(0);
        QCOMPARE(P::state(mb), before);
    }
};

QTEST_MAIN(TestDocumentsWindow)
#include "test_documents_window.moc"
