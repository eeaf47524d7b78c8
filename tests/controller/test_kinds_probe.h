#ifndef TEST_KINDS_PROBE_H
#define TEST_KINDS_PROBE_H

// The six entry kinds driven alike through the real windows: adding one by
// name, showing its page, clicking its table's rows, its Delete button, and
// its list read back as names and codes.

#include "test_pages_probe.h"

#include <QApplication>
#include <QFile>

#include <array>
#include <functional>
#include <future>

#include "budget_document.h"
#include "user_prompter.h"

// Every stored value of a budget entry but its ID code and tab index.
inline QString dateText(const Date& d)
{
    return QString("%1-%2-%3").arg(d.getYear()).arg(d.getMonth()).arg(d.getDay());
}

inline QString describe(const Income& e)
{
    return QStringList({latin1(e.getName()), heldAmount(e), exact(e.getAPR()),
                        QString::number(e.getHasAPR()), dateText(e.getReceivedDate()),
                        QString::number(e.getNature()), exact(e.getTax()),
                        latin1(e.getAdditionalInfo())})
        .join(" | ");
}

inline QString describe(const Debt& e)
{
    return QStringList({latin1(e.getName()), heldAmount(e), exact(e.getAPR()),
                        QString::number(e.getHasAPR()), QString::number(e.getPriorityLevel()),
                        dateText(e.getDueDate()), QString::number(e.getNumberOfMonths()),
                        latin1(e.getAdditionalInfo())})
        .join(" | ");
}

inline QString describe(const Expense& e)
{
    return QStringList({latin1(e.getName()), heldAmount(e), QString::number(e.getPriorityLevel()),
                        exact(e.getPenalty()), dateText(e.getDueDate()),
                        latin1(e.getAdditionalInfo())})
        .join(" | ");
}

// One entry's values, without its ID code (the last field of the savings,
// item and reminder descriptions).
template <typename Entry>
QString valuesOf(const Entry& e)
{
    QString text = describe(e);
    const QString code = " | " + QString::number(e.getIDCode());
    if (text.endsWith(code))
        text.chop(code.size());
    return text;
}

struct Kind
{
    const char* word;   // what a click on its table stores in tableFocus
    void (*add)(MainWin& w, const QString& name);
    void (*show)(MainBudget* m);
    QTableWidget* (*table)(MainBudget* m);
    QPushButton* (*deleteButton)(MainBudget* m);
    QStringList (*names)(MainBudget* m);    // "name:code" in list order
    QStringList (*values)(MainBudget* m);   // valuesOf every entry
    QString (*held)(MainBudget* m, int index);   // heldAmount, money kinds only
    QList<unsigned long long> (*identities)(MainBudget* m);   // in list order
};

template <typename List>
QList<unsigned long long> identitiesOf(const List& list)
{
    QList<unsigned long long> out;
    for (const auto& e : list)
        out << e.getIdentity();
    return out;
}

template <typename List>
QStringList valuesOfAll(const List& list)
{
    return textsOf(list, [](const auto& e) { return valuesOf(e); });
}

inline QStringList subjectsOf(const ReminderList& list)
{
    return textsOf(list, [](const Reminder& r) {
        return latin1(r.getSubject()) + ':' + QString::number(r.getIDCode());
    });
}

inline const std::array<Kind, 6>& allKinds()
{
    static const std::array<Kind, 6> kinds = {{
        {"income",
         [](MainWin& w, const QString& name) {
             IncomeInput in;
             in.name = name;
             addIncome(w, in);
         },
         P::viewBudget, [](MainBudget* m) { return P::page(m)->incomeTable_2; },
         [](MainBudget* m) { return P::bd(m)->deleteButton; },
         [](MainBudget* m) { return namesOf(P::iList(m)); },
         [](MainBudget* m) { return valuesOfAll(P::iList(m)); },
         [](MainBudget* m, int i) { return heldAmount(P::iList(m)[std::size_t(i)]); },
         [](MainBudget* m) { return identitiesOf(P::iList(m)); }},
        {"debt",
         [](MainWin& w, const QString& name) {
             DebtInput in;
             in.name = name;
             addDebt(w, in);
         },
         P::viewBudget, [](MainBudget* m) { return P::page(m)->debtTable_2; },
         [](MainBudget* m) { return P::bd(m)->deleteButton; },
         [](MainBudget* m) { return namesOf(P::dList(m)); },
         [](MainBudget* m) { return valuesOfAll(P::dList(m)); },
         [](MainBudget* m, int i) { return heldAmount(P::dList(m)[std::size_t(i)]); },
         [](MainBudget* m) { return identitiesOf(P::dList(m)); }},
        {"expenses",
         [](MainWin& w, const QString& name) {
             ExpenseInput in;
             in.name = name;
             addExpense(w, in);
         },
         P::viewBudget, [](MainBudget* m) { return P::page(m)->expensesTable_2; },
         [](MainBudget* m) { return P::bd(m)->deleteButton; },
         [](MainBudget* m) { return namesOf(P::eList(m)); },
         [](MainBudget* m) { return valuesOfAll(P::eList(m)); },
         [](MainBudget* m, int i) { return heldAmount(P::eList(m)[std::size_t(i)]); },
         [](MainBudget* m) { return identitiesOf(P::eList(m)); }},
        {"savings",
         [](MainWin& w, const QString& name) {
             SavingsInput in;
             in.name = name;
             addSavings(w, in);
         },
         P::viewSavings, [](MainBudget* m) { return P::sd(m)->savingsTable; },
         [](MainBudget* m) { return P::sd(m)->deleteButton; },
         [](MainBudget* m) { return namesOf(P::sList(m)); },
         [](MainBudget* m) { return valuesOfAll(P::sList(m)); },
         [](MainBudget* m, int i) { return heldAmount(P::sList(m)[std::size_t(i)]); },
         [](MainBudget* m) { return identitiesOf(P::sList(m)); }},
        {"items",
         [](MainWin& w, const QString& name) {
             ItemInput in;
             in.name = name;
             addItem(w, in);
         },
         P::viewInventory, [](MainBudget* m) { return P::id(m)->inventoryTable; },
         [](MainBudget* m) { return P::id(m)->deleteButton; },
         [](MainBudget* m) { return namesOf(P::itList(m)); },
         [](MainBudget* m) { return valuesOfAll(P::itList(m)); },
         [](MainBudget*, int) { return QString(); },
         [](MainBudget* m) { return identitiesOf(P::itList(m)); }},
        {"reminders",
         [](MainWin& w, const QString& name) {
             ReminderInput in;
             in.subject = name;
             addReminder(w, in);
         },
         P::viewReminders, [](MainBudget* m) { return P::rd(m)->remindersTable; },
         [](MainBudget* m) { return P::rd(m)->deleteButton; },
         [](MainBudget* m) { return subjectsOf(P::rList(m)); },
         [](MainBudget* m) { return valuesOfAll(P::rList(m)); },
         [](MainBudget*, int) { return QString(); },
         [](MainBudget* m) { return identitiesOf(P::rList(m)); }},
    }};
    return kinds;
}

inline const Kind& kindOf(const QString& word)
{
    for (const Kind& kind : allKinds()) {
        if (word == kind.word)
            return kind;
    }
    qFatal("no entry kind %s", qPrintable(word));
}

// The boxes the windows asked, and the answer each gets.
struct Boxes
{
    QList<PromptRequest> asked;
    QMessageBox::StandardButton answer = QMessageBox::Yes;
    QList<bool> lockFree;   // whether another thread could take the list lock then
    std::function<bool()> lockTakenElsewhere;

    // Each box notes whether the list lock is free while it waits.
    template <typename Lock>
    void watch(Lock& lock)
    {
        lockTakenElsewhere = [&lock] {
            return std::async(std::launch::async, [&lock] {
                       const bool taken = lock.tryLock();
                       if (taken)
                           lock.unlock();
                       return taken;
                   }).get();
        };
    }

    void install()
    {
        UserPrompter::setMessageHandler([this](const PromptRequest& r) {
            asked << r;
            if (lockTakenElsewhere)
                lockFree << lockTakenElsewhere();
            return answer;
        });
    }
};

// The window takes the focus, as the window manager gives it to a window
// the user clicks (an add dialog had it last).
inline void activate(QWidget* window)
{
    QCoreApplication::processEvents();   // activations still on their way
    if (QApplication::activeWindow() == window)
        return;
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        qWarning("the window did not become active");
}

// A new budget on a window that is shown, as the user has it.
inline MainBudget* openActiveBudget(MainWin& w)
{
    MainBudget* m = openBudget(w);
    activate(m);
    return m;
}

// A left click on a row of a page table, delivered through the window: the
// row becomes current and the table's click handler stores its word.
inline void clickTableRow(QTableWidget* table, int row)
{
    QWidget* window = table->window();
    activate(window);
    const QRect cell = table->visualItemRect(table->item(row, 0));
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      table->viewport()->mapTo(window, cell.center()));
}

// Ctrl and a key, pressed while the main window is active.
inline void pressKey(MainBudget* m, Qt::Key key)
{
    QTest::keyClick(m->windowHandle(), key, Qt::ControlModifier);
}

// The contents written as a document at path and opened with Ctrl+O.
inline void openWithCtrlO(MainBudget* m, const QString& path, const BudgetDocument::Contents& contents)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(BudgetDocument::toBytes({contents.iList, contents.dList, contents.eList,
                                        contents.sList, contents.itList, contents.rList}));
    file.close();
    UserPrompter::setFileHandler([path](const FileRequest&) { return path; });
    activate(m);
    pressKey(m, Qt::Key_O);
}

inline void copyKeys(MainBudget* m) { pressKey(m, Qt::Key_C); }
inline void cutKeys(MainBudget* m) { pressKey(m, Qt::Key_X); }
inline void pasteKeys(MainBudget* m) { pressKey(m, Qt::Key_V); }

// Two entries, A and B, on the kind's page shown.
inline MainBudget* twoEntries(MainWin& w, const Kind& kind)
{
    MainBudget* m = openActiveBudget(w);
    kind.add(w, "A");
    kind.add(w, "B");
    kind.show(m);
    return m;
}

// The savings account on row gives amount to the budget (Get Money).
inline void takeMoney(MainBudget* m, int row, const QString& amount)
{
    clickTableRow(P::sd(m)->savingsTable, row);
    P::getMoneyClick(m);
    type(P::gmDialog(m)->amountLineEdit, amount);
    click(P::gmDialog(m)->okButton);
}

// An entry X of the kind with every field set, texts longer than any
// display buffer, and the amount typed (money kinds); a budget entry is
// dated today.
inline void addFullEntry(MainWin& w, const QString& word, const QString& amount)
{
    const QString name = "X" + QString(150, 'n');
    const QString info = QString(1200, 'i') + QChar(0xe9);
    const QDate today = AppClock::today();
    if (word == "income") {
        addIncome(w, IncomeInput{name, today, 2, amount, "12.5", info});
    } else if (word == "debt") {
        addDebt(w, DebtInput{name, today, 1, amount, "7.25", "30", info});
    } else if (word == "expenses") {
        addExpense(w, ExpenseInput{name, today, 3, amount, "0.5", info});
    } else if (word == "savings") {
        addSavings(w, SavingsInput{name, 0, amount, "3.5", today, info});
    } else if (word == "items") {
        addItem(w, ItemInput{name, QString(120, 'x'), "3", "19.99"});
    } else {
        addReminder(w, ReminderInput{"X" + QString(300, 's'),
                                     QDateTime(QDate(2013, 1, 2), QTime(23, 59, 58)), info});
    }
}

// One row per entry kind, named by its word.
inline void kindRows()
{
    QTest::addColumn<QString>("word");
    for (const Kind& kind : allKinds())
        QTest::newRow(kind.word) << QString(kind.word);
}

// Amounts as typed into an add dialog (and, for savings, what Get Money took
// out afterwards) and the form and value the entry holds them in.
inline void amountRows()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("taken");
    QTest::addColumn<QString>("held");
    QTest::newRow("income, whole number") << "income" << "2000000" << "" << "long 2000000";
    QTest::newRow("income, negative") << "income" << "-250.75" << "" << "double -250.75";
    QTest::newRow("debt, 999999") << "debt" << "999999" << "" << "double 999999";
    QTest::newRow("expenses, whole number") << "expenses" << "1234567" << "" << "long 1234567";
    QTest::newRow("expenses, negative") << "expenses" << "-20.25" << "" << "double -20.25";
    QTest::newRow("income, cents past a million") << "income" << "1234567.5" << "" << "double 1234567.5";
    QTest::newRow("debt, past 32 bits") << "debt" << "3000000000.25" << "" << "double 3000000000.25";
    QTest::newRow("savings, cents past a million") << "savings" << "2000000.75" << "" << "double 2000000.75";
    QTest::newRow("savings, zero") << "savings" << "0" << "" << "double 0";
    QTest::newRow("savings, whole number") << "savings" << "3000000" << "" << "long 3000000";
    // Get Money leaves an account of 500000 in floating form.
    QTest::newRow("savings, small whole number") << "savings" << "2000000" << "1500000"
                                                 << "double 500000";
    QTest::newRow("savings, negative") << "savings" << "-2000000" << "" << "double -2000000";
}

// The kind's entry X set up as a row of amountRows gives it, with the entry
// "A" before it, on its page shown.
inline MainBudget* entryAfterA(MainWin& w, const Kind& kind, const QString& amount,
                               const QString& taken)
{
    MainBudget* m = openActiveBudget(w);
    kind.add(w, "A");
    addFullEntry(w, kind.word, amount);
    kind.show(m);
    if (!taken.isEmpty())
        takeMoney(m, 1, taken);
    return m;
}

#endif
