#include "test_kinds_probe.h"

#include <QRandomGenerator>

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "savings_apr.h"

// Undo acts on its own entry, always: the two cases as a user meets them,
// and a seeded random walk over every kind and every road that changes a
// list, checked after each step against a small model of what each list
// must hold and what the undo stack must offer. The walk takes
// ZQB_WALK_STEPS steps (3000 by default) from seed ZQB_WALK_SEED.

namespace {

QAction* editAction(MainBudget* m, const QString& text)
{
    for (QAction* action : P::editMenu(m)->actions()) {
        // The stack's actions add the text of the step they would take.
        const QString shown = QString(action->text()).remove(QLatin1Char('&'));
        if (shown == text || shown.startsWith(text + ' '))
            return action;
    }
    return nullptr;
}

QAction* undoAction(MainBudget* m) { return editAction(m, "Undo"); }
QAction* redoAction(MainBudget* m) { return editAction(m, "Redo"); }

QStringList savingsHeld(MainBudget* m)
{
    return textsOf(P::sList(m), [](const Savings& e) { return heldAmount(e); });
}

// ---- The walk's model ----

enum KindIndex { IncomeKind, DebtKind, ExpenseKind, SavingsKind, ItemKind, ReminderKind };
constexpr int kindCount = 6;

bool isMoneyKind(int kind) { return kind <= SavingsKind; }

// Budget entries and money moves are dated 10 March 2012, all on one month
// page. Savings are added dated 10 January 2012; an interest pass on 15
// March credits them and dates them that day.
const QDate budgetDay(2012, 3, 10);
const QDate savingsDay(2012, 1, 10);
const Date creditDay(2012, 3, 15, 0, 0, 0);

struct ModelEntry
{
    int id = 0;          // the model's own name for the entry
    QString name;        // name, or a reminder's subject
    double amount = 0;   // money kinds
    bool credited = false;   // savings: dated by an interest pass
};

QString summary(int kind, const ModelEntry& e)
{
    if (!isMoneyKind(kind))
        return e.name;
    return e.name + ' ' + exact(e.amount) + (e.credited ? " credited" : "");
}

template <typename Entry>
QString moneySummary(const Entry& e)
{
    return latin1(e.getName()) + ' '
           + exact(e.getAmountType() == "long" ? e.getLAmount() : e.getAmount());
}

QStringList realSummaries(MainBudget* m, int kind)
{
    switch (kind) {
    case IncomeKind: return textsOf(P::iList(m), [](const Income& e) { return moneySummary(e); });
    case DebtKind: return textsOf(P::dList(m), [](const Debt& e) { return moneySummary(e); });
    case ExpenseKind:
        return textsOf(P::eList(m), [](const Expense& e) { return moneySummary(e); });
    case SavingsKind:
        return textsOf(P::sList(m), [](const Savings& e) {
            const Date d = e.getDate();
            const bool credited = d.getYear() == creditDay.getYear()
                                  && d.getMonth() == creditDay.getMonth()
                                  && d.getDay() == creditDay.getDay();
            return moneySummary(e) + (credited ? " credited" : "");
        });
    case ItemKind: return textsOf(P::itList(m), [](const Items& e) { return latin1(e.getName()); });
    default:
        return textsOf(P::rList(m), [](const Reminder& e) { return latin1(e.getSubject()); });
    }
}

struct ModelCommand
{
    int kind = 0;
    bool add = true;
    ModelEntry copy;
    int code = 0;   // a deletion's place, for its undo
    // An edit: the entry copy.id before and after. A money move: the
    // account before and after, copy the entry it recorded in kind's list.
    enum Step { Entry, Edit, Move } step = Entry;
    ModelEntry before;
    ModelEntry after;
};

ModelCommand entryStep(int kind, bool add, const ModelEntry& copy, int code)
{
    ModelCommand c;
    c.kind = kind;
    c.add = add;
    c.copy = copy;
    c.code = code;
    return c;
}

// What the lists must hold and what the stack must offer, by the rules the
// commands keep: each finds its entry by identity, an add's undo and redo
// and a deletion's redo carry the entry as it then is, a paste is an add and
// a cut a deletion, and a command whose entry is gone (none should be)
// leaves the stack when it comes next in line.
struct Model
{
    std::array<std::vector<ModelEntry>, kindCount> lists;
    std::vector<ModelCommand> stack;
    std::size_t index = 0;
    QString entryType;
    std::array<std::optional<ModelEntry>, kindCount> clipboard;
    int lastId = 0;

    int position(int kind, int id) const
    {
        const auto& list = lists[std::size_t(kind)];
        for (std::size_t p = 0; p < list.size(); ++p) {
            if (list[p].id == id)
                return int(p);
        }
        return -1;
    }

    void push(const ModelCommand& command)
    {
        stack.resize(index);
        stack.push_back(command);
        ++index;
    }

    void append(int kind, ModelEntry e)
    {
        e.id = ++lastId;
        lists[std::size_t(kind)].push_back(e);
    }

    ModelEntry takeOut(int kind, int at)
    {
        auto& list = lists[std::size_t(kind)];
        const ModelEntry e = list[std::size_t(at)];
        list.erase(list.begin() + at);
        return e;
    }

    void replace(int kind, const ModelEntry& e)
    {
        const int at = position(kind, e.id);
        if (at >= 0)
            lists[std::size_t(kind)][std::size_t(at)] = e;
    }

    // An account's edit or money move is taken back and made again by
    // difference: neither changes its date, so an interest pass made since
    // keeps the date it gave.
    void shiftAccount(const ModelEntry& e)
    {
        const int at = position(SavingsKind, e.id);
        if (at < 0)
            return;
        ModelEntry& account = lists[SavingsKind][std::size_t(at)];
        const bool credited = account.credited;
        account = e;
        account.credited = credited;
    }

    void change(int kind, const ModelEntry& e)
    {
        if (kind == SavingsKind)
            shiftAccount(e);
        else
            replace(kind, e);
    }

    void undo()
    {
        ModelCommand& c = stack[--index];
        auto& list = lists[std::size_t(c.kind)];
        if (c.step == ModelCommand::Edit) {
            change(c.kind, c.before);
        } else if (c.step == ModelCommand::Move) {
            const int at = position(c.kind, c.copy.id);
            c.copy = takeOut(c.kind, at);
            c.code = at + 1;
            shiftAccount(c.before);
        } else if (c.add) {
            c.copy = takeOut(c.kind, position(c.kind, c.copy.id));
        } else {
            const int at = std::min(c.code, int(list.size()) + 1) - 1;
            list.insert(list.begin() + at, c.copy);
        }
        dropLost();
    }

    void redo()
    {
        ModelCommand& c = stack[index++];
        if (c.step == ModelCommand::Edit) {
            change(c.kind, c.after);
        } else if (c.step == ModelCommand::Move) {
            shiftAccount(c.after);
            auto& list = lists[std::size_t(c.kind)];
            const int at = std::min(c.code, int(list.size()) + 1) - 1;
            list.insert(list.begin() + at, c.copy);
        } else if (c.add) {
            lists[std::size_t(c.kind)].push_back(c.copy);
        } else {
            const int at = position(c.kind, c.copy.id);
            c.copy = takeOut(c.kind, at);
            c.code = at + 1;
        }
        dropLost();
    }

    bool undoLost(const ModelCommand& c) const
    {
        switch (c.step) {
        case ModelCommand::Edit: return position(c.kind, c.before.id) < 0;
        case ModelCommand::Move:
            return position(SavingsKind, c.before.id) < 0 || position(c.kind, c.copy.id) < 0;
        default: return c.add && position(c.kind, c.copy.id) < 0;
        }
    }

    bool redoLost(const ModelCommand& c) const
    {
        switch (c.step) {
        case ModelCommand::Edit: return position(c.kind, c.before.id) < 0;
        case ModelCommand::Move: return position(SavingsKind, c.before.id) < 0;
        default: return !c.add && position(c.kind, c.copy.id) < 0;
        }
    }

    void dropLost()
    {
        for (;;) {
            if (index > 0 && undoLost(stack[index - 1])) {
                stack.erase(stack.begin() + std::ptrdiff_t(--index));
            } else if (index < stack.size() && redoLost(stack[index])) {
                stack.erase(stack.begin() + std::ptrdiff_t(index));
            } else {
                return;
            }
        }
    }
};

const char* const kindWords[kindCount] = {"income", "debt", "expenses", "savings", "items",
                                          "reminders"};

// The walk: one step of a random kind on a random row, through the road a
// user takes (the roads' own slots and buttons, for speed), and the same
// step on the model.
class Walk
{
public:
    Walk(MainWin& w, quint32 seed)
        : w(w), m(P::mb(w)), random(seed), interest(&P::sList(m), &P::listLock(m))
    {
        P::stopWorkers(m);   // the walk runs the interest passes itself
        P::bd(m)->calendar->setSelectedDate(budgetDay);
    }

    // One step; returns what it did, for the failure message.
    QString step()
    {
        const int kind = int(random.bounded(kindCount));
        const int size = int(model.lists[std::size_t(kind)].size());
        const int row = size > 0 ? int(random.bounded(size)) : -1;
        // Lists stay short (money moves lengthen the budget lists too), so
        // look-alikes keep meeting.
        if (size > 8)
            return random.bounded(2) ? remove(kind, row) : cut(kind, row);
        const int roll = int(random.bounded(100));
        if (roll < 8 || row < 0)
            return add(kind);
        if (roll < 16)
            return edit(kind, row);
        if (roll < 24)
            return remove(kind, row);
        if (roll < 30)
            return cut(kind, row);
        if (roll < 36)
            return copy(kind, row);
        if (roll < 44)
            return paste(kind);
        if (roll < 48)
            return saveMoney();
        if (roll < 52)
            return getMoney();
        if (roll < 54)
            return creditInterest();
        if (roll < 80)
            return undo();
        return redo();
    }

    // Empty when the window agrees with the model.
    QString mismatch()
    {
        for (int kind = 0; kind < kindCount; ++kind) {
            QStringList expected;
            for (const ModelEntry& e : model.lists[std::size_t(kind)])
                expected << summary(kind, e);
            const QStringList actual = realSummaries(m, kind);
            if (actual != expected)
                return QString("%1 holds [%2], expected [%3]")
                    .arg(kindWords[kind], actual.join(", "), expected.join(", "));
            const QList<unsigned long long> identities =
                kindOf(kindWords[kind]).identities(m);
            for (int p = 0; p < identities.size(); ++p) {
                const unsigned long long identity = identities[p];
                const int id = model.lists[std::size_t(kind)][std::size_t(p)].id;
                const auto known = identityOf.find(id);
                if (known == identityOf.end()) {
                    if (identity == 0 || !usedIdentities.insert(identity).second)
                        return QString("%1 row %2: new entry without an identity of its own")
                            .arg(kindWords[kind]).arg(p);
                    identityOf[id] = identity;
                } else if (known->second != identity) {
                    return QString("%1 row %2 is not the entry the model has there")
                        .arg(kindWords[kind]).arg(p);
                }
            }
        }
        QUndoStack& stack = P::stack(m);
        if (std::size_t(stack.count()) != model.stack.size()
            || std::size_t(stack.index()) != model.index)
            return QString("the stack holds %1 commands at %2, expected %3 at %4")
                .arg(stack.count()).arg(stack.index())
                .arg(model.stack.size()).arg(model.index);
        if (undoAction(m)->isEnabled() != (model.index > 0)
            || redoAction(m)->isEnabled() != (model.index < model.stack.size()))
            return QString("Undo or Redo offered wrongly");
        return calendarMismatch(m);
    }

private:
    QString pick(const QStringList& pool) { return pool[int(random.bounded(pool.size()))]; }
    QString name() { return pick({"A", "B"}); }
    double amount(int kind) { return kind == SavingsKind ? pick({"100", "5000"}).toDouble()
                                                         : pick({"10", "20"}).toDouble(); }

    QTableWidget* table(int kind) { return kindOf(kindWords[kind]).table(m); }

    void select(int kind, int row) { clickRow(table(kind), row); }

    QString add(int kind)
    {
        ModelEntry e{0, name(), isMoneyKind(kind) ? amount(kind) : 0.0, false};
        const QString amountText = exact(e.amount);
        switch (kind) {
        case IncomeKind:
            addIncome(w, IncomeInput{e.name, budgetDay, 0, amountText, "0", ""});
            break;
        case DebtKind:
            addDebt(w, DebtInput{e.name, budgetDay, 0, amountText, "0", "12", ""});
            break;
        case ExpenseKind:
            addExpense(w, ExpenseInput{e.name, budgetDay, 0, amountText, "0", ""});
            break;
        case SavingsKind: {
            P::sd(m)->addButton->click();
            SavingsDialog* d = P::svDialog(m);
            d->nameLineEdit->setText(e.name);
            d->amountLineEdit->setText(amountText);
            d->APRLineEdit->setText("0");
            d->dueDateEdit->setDate(savingsDay);
            d->okButton->click();
            break;
        }
        case ItemKind: {
            P::id(m)->addButton->click();
            ItemDialog* d = P::itDialog(m);
            d->nameLineEdit->setText(e.name);
            d->amountLineEdit->setText("1");
            d->priceLineEdit->setText("2.5");
            d->okButton->click();
            break;
        }
        default: {
            P::rd(m)->addButton->click();
            ReminderDialog* d = P::rmDialog(m);
            d->subjectLineEdit->setText(e.name);
            d->dateTimeEdit->setDateTime(QDateTime(QDate(2012, 4, 2), QTime(9, 0)));
            d->okButton->click();
            break;
        }
        }
        model.append(kind, e);
        model.push(entryStep(kind, true, model.lists[std::size_t(kind)].back(), 0));
        return QString("add %1 %2").arg(kindWords[kind], summary(kind, e));
    }

    QString edit(int kind, int row)
    {
        ModelEntry& e = model.lists[std::size_t(kind)][std::size_t(row)];
        const ModelEntry before = e;
        e.name = name();
        if (isMoneyKind(kind))
            e.amount = amount(kind);
        if (e.name != before.name || e.amount != before.amount) {
            ModelCommand edit{kind, false, e, 0, ModelCommand::Edit, before, e};
            model.push(edit);
        }
        select(kind, row);
        const QString amountText = exact(e.amount);
        switch (kind) {
        case IncomeKind:
            P::edit(m);
            P::eiDialog(m)->nameLineEdit->setText(e.name);
            P::eiDialog(m)->amountLineEdit->setText(amountText);
            P::eiDialog(m)->okButton->click();
            break;
        case DebtKind:
            P::edit(m);
            P::edDialog(m)->nameLineEdit->setText(e.name);
            P::edDialog(m)->amountLineEdit->setText(amountText);
            P::edDialog(m)->okButton->click();
            break;
        case ExpenseKind:
            P::edit(m);
            P::eeDialog(m)->nameLineEdit->setText(e.name);
            P::eeDialog(m)->amountLineEdit->setText(amountText);
            P::eeDialog(m)->okButton->click();
            break;
        case SavingsKind:
            P::editSavings(m);
            P::esvDialog(m)->nameLineEdit->setText(e.name);
            P::esvDialog(m)->amountLineEdit->setText(amountText);
            P::esvDialog(m)->okButton->click();
            break;
        case ItemKind:
            P::editItem(m);
            P::eitDialog(m)->nameLineEdit->setText(e.name);
            P::eitDialog(m)->okButton->click();
            break;
        default:
            P::editReminder(m);
            P::ermDialog(m)->subjectLineEdit->setText(e.name);
            P::ermDialog(m)->okButton->click();
            break;
        }
        return QString("edit %1 row %2 to %3").arg(kindWords[kind]).arg(row).arg(summary(kind, e));
    }

    QString remove(int kind, int row)
    {
        select(kind, row);
        kindOf(kindWords[kind]).deleteButton(m)->click();
        const ModelEntry e = model.takeOut(kind, row);
        model.push(entryStep(kind, false, e, row + 1));
        return QString("delete %1 row %2").arg(kindWords[kind]).arg(row);
    }

    void clip(int kind, int row, int action)
    {
        select(kind, row);
        P::toolBarClipboard(m)[action]->trigger();
        model.entryType = kindWords[kind];
        model.clipboard[std::size_t(kind)] = model.lists[std::size_t(kind)][std::size_t(row)];
    }

    QString cut(int kind, int row)
    {
        clip(kind, row, 0);
        const ModelEntry e = model.takeOut(kind, row);
        model.push(entryStep(kind, false, e, row + 1));
        return QString("cut %1 row %2").arg(kindWords[kind]).arg(row);
    }

    QString copy(int kind, int row)
    {
        clip(kind, row, 1);
        return QString("copy %1 row %2").arg(kindWords[kind]).arg(row);
    }

    // Into a table with a row to click, where every version of the paste
    // rules agrees: the money kinds take what was copied last if it was of
    // their kind, items and reminders whatever of theirs was copied.
    QString paste(int kind)
    {
        if (model.lists[std::size_t(kind)].empty())
            return add(kind);
        select(kind, 0);
        P::toolBarClipboard(m)[2]->trigger();
        const std::optional<ModelEntry>& held = model.clipboard[std::size_t(kind)];
        if (held && (!isMoneyKind(kind) || model.entryType == kindWords[kind])) {
            model.append(kind, *held);
            model.push(entryStep(kind, true, model.lists[std::size_t(kind)].back(), 0));
        }
        return QString("paste %1").arg(kindWords[kind]);
    }

    QString saveMoney()
    {
        auto& savings = model.lists[SavingsKind];
        if (savings.empty())
            return add(SavingsKind);
        const int index = int(random.bounded(int(savings.size())));
        const double moved = pick({"1", "2"}).toDouble();
        P::saveMoneyClick(m);
        P::smDialog(m)->selectSavingsComboBox->setCurrentIndex(index);
        P::smDialog(m)->amountLineEdit->setText(exact(moved));
        P::smDialog(m)->okButton->click();
        const ModelEntry before = savings[std::size_t(index)];
        savings[std::size_t(index)].amount += moved;
        model.append(ExpenseKind, {0, savings[std::size_t(index)].name, moved, false});
        model.push({ExpenseKind, true, model.lists[ExpenseKind].back(), 0, ModelCommand::Move, before,
                    savings[std::size_t(index)]});
        return QString("save %1 into savings %2").arg(moved).arg(index);
    }

    QString getMoney()
    {
        auto& savings = model.lists[SavingsKind];
        if (savings.empty())
            return add(SavingsKind);
        const int row = int(random.bounded(int(savings.size())));
        const double moved = pick({"1", "2"}).toDouble();
        select(SavingsKind, row);
        P::getMoneyClick(m);
        P::gmDialog(m)->amountLineEdit->setText(exact(moved));
        P::gmDialog(m)->okButton->click();
        const ModelEntry before = savings[std::size_t(row)];
        savings[std::size_t(row)].amount -= moved;
        model.append(IncomeKind, {0, savings[std::size_t(row)].name, moved, false});
        model.push({IncomeKind, true, model.lists[IncomeKind].back(), 0, ModelCommand::Move, before,
                    savings[std::size_t(row)]});
        return QString("get %1 from savings %2").arg(moved).arg(row);
    }

    // A pass of the interest worker, here on the GUI thread; the accounts
    // have no rate, so it is only a look and changes nothing, dates included.
    QString creditInterest()
    {
        const bool credited = interest.checkAndDealWithSavingsAndAPR(P::sList(m));
        return credited ? "interest pass credited an account at 0 %" : "interest pass";
    }

    QString undo()
    {
        if (model.index == 0)
            return "no undo";
        undoAction(m)->trigger();
        model.undo();
        return "undo";
    }

    QString redo()
    {
        if (model.index == model.stack.size())
            return "no redo";
        redoAction(m)->trigger();
        model.redo();
        return "redo";
    }

    MainWin& w;
    MainBudget* m;
    QRandomGenerator random;
    SavingsAPR interest;
    Model model;
    std::map<int, unsigned long long> identityOf;
    std::set<unsigned long long> usedIdentities;
};

int environmentNumber(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

} // namespace

class TestEntriesIdentity : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        fixToday();
        boxes = Boxes();
        boxes.install();
    }
    void cleanupTestCase()
    {
        UserPrompter::useRealDialogs();
        AppClock::useSystemTime();
    }

    void lookAlikeSavings();
    void addIncomeThenGetMoney();
    void cutAfterUndoneDeletion_data();
    void cutAfterUndoneDeletion();
    void randomWalk();

private:
    Boxes boxes;
};

// Two accounts named alike, the second cut, the first copied and pasted:
// Undo takes the pasted look-alike (never the account its own add made),
// the next Undo brings the cut 5000 back to its place, and Redo does both
// again.
void TestEntriesIdentity::lookAlikeSavings()
{
    MainWin w;
    MainBudget* m = openActiveBudget(w);
    addSavings(w, savings("Bank", "100"));
    addSavings(w, savings("Bank", "5000"));
    P::viewSavings(m);
    QTableWidget* table = P::sd(m)->savingsTable;
    const unsigned long long added = P::sList(m)[0].getIdentity();
    const unsigned long long cut = P::sList(m)[1].getIdentity();

    clickTableRow(table, 1);
    cutKeys(m);
    clickTableRow(table, 0);
    copyKeys(m);
    pasteKeys(m);
    QCOMPARE(savingsHeld(m), QStringList({"double 100", "double 100"}));
    const unsigned long long pasted = P::sList(m)[1].getIdentity();
    QVERIFY(pasted != added);
    QCOMPARE(P::stack(m).count(), 4);

    pressKey(m, Qt::Key_Z);
    QCOMPARE(identitiesOf(P::sList(m)), QList<unsigned long long>({added}));
    QCOMPARE(P::savingsBalance(m), QString("100"));
    pressKey(m, Qt::Key_Z);
    QCOMPARE(identitiesOf(P::sList(m)), QList<unsigned long long>({added, cut}));
    QCOMPARE(savingsHeld(m), QStringList({"double 100", "double 5000"}));
    QCOMPARE(P::savingsBalance(m), QString("5100"));

    pressKey(m, Qt::Key_Y);
    pressKey(m, Qt::Key_Y);
    QCOMPARE(identitiesOf(P::sList(m)), QList<unsigned long long>({added, pasted}));
    QCOMPARE(P::savingsBalance(m), QString("200"));
    QVERIFY(!redoAction(m)->isEnabled());
}

// An income added, then money taken from an account: the first Undo takes
// the added income, never the one the move recorded; the second takes the
// account as the move left it, and Redo brings it back so.
void TestEntriesIdentity::addIncomeThenGetMoney()
{
    MainWin w;
    MainBudget* m = openActiveBudget(w);
    P::bd(m)->calendar->setSelectedDate(QDate(2012, 3, 10));
    addSavings(w, savings("acct", "500"));
    P::viewBudget(m);
    click(P::page(m)->addIcomeButtom_2);
    type(P::iDialog(m)->nameLineEdit, "pay");
    type(P::iDialog(m)->amountLineEdit, "100");
    click(P::iDialog(m)->okButton);
    P::viewSavings(m);
    clickTableRow(P::sd(m)->savingsTable, 0);
    click(P::sd(m)->pushButton);
    type(P::gmDialog(m)->amountLineEdit, "200");
    click(P::gmDialog(m)->okButton);
    QCOMPARE(namesOf(P::iList(m)), QStringList({"pay:1", "acct:2"}));
    QCOMPARE(savingsHeld(m), QStringList({"double 300"}));

    // Get Money is a step of its own: Undo takes it back first.
    activate(m);
    pressKey(m, Qt::Key_Z);
    QCOMPARE(namesOf(P::iList(m)), QStringList({"pay:1"}));
    QCOMPARE(P::incomeTotal(m), QString("100"));
    QCOMPARE(savingsHeld(m), QStringList({"double 500"}));
    pressKey(m, Qt::Key_Z);
    QVERIFY(P::iList(m).empty());
    pressKey(m, Qt::Key_Z);
    QVERIFY(P::sList(m).empty());
    QVERIFY(!undoAction(m)->isEnabled());

    pressKey(m, Qt::Key_Y);
    pressKey(m, Qt::Key_Y);
    QCOMPARE(savingsHeld(m), QStringList({"double 500"}));
    QCOMPARE(namesOf(P::iList(m)), QStringList({"pay:1"}));
    pressKey(m, Qt::Key_Y);
    QCOMPARE(namesOf(P::iList(m)), QStringList({"pay:1", "acct:2"}));
    QCOMPARE(savingsHeld(m), QStringList({"double 300"}));
    QCOMPARE(P::savingsBalance(m), QString("300"));
    QCOMPARE(P::incomeTotal(m), QString("300"));
}

void TestEntriesIdentity::cutAfterUndoneDeletion_data()
{
    kindRows();
}

// A, B added, A deleted and the deletion undone, then A cut: the cut is the
// step Undo takes back (A returns as entry 1), the deletion's Redo is gone,
// and Redo cuts A again.
void TestEntriesIdentity::cutAfterUndoneDeletion()
{
    QFETCH(QString, word);
    const Kind& kind = kindOf(word);
    MainWin w;
    MainBudget* m = twoEntries(w, kind);
    QTableWidget* table = kind.table(m);
    clickTableRow(table, 0);
    clickThroughWindow(kind.deleteButton(m));
    pressKey(m, Qt::Key_Z);
    QVERIFY(redoAction(m)->isEnabled());
    const unsigned long long a = kind.identities(m).first();
    clickTableRow(table, 0);
    cutKeys(m);
    QCOMPARE(kind.names(m), QStringList({"B:1"}));
    QVERIFY(!redoAction(m)->isEnabled());
    QCOMPARE(P::stack(m).count(), 3);

    pressKey(m, Qt::Key_Z);
    QCOMPARE(kind.names(m), QStringList({"A:1", "B:2"}));
    QCOMPARE(kind.identities(m).first(), a);
    pressKey(m, Qt::Key_Y);
    QCOMPARE(kind.names(m), QStringList({"B:1"}));
    QCOMPARE(calendarMismatch(m), QString());
}

void TestEntriesIdentity::randomWalk()
{
    const int steps = environmentNumber("ZQB_WALK_STEPS", 3000);
    const quint32 seed = quint32(environmentNumber("ZQB_WALK_SEED", 16));
    MainWin w;
    openBudget(w);
    Walk walk(w, seed);
    QStringList recent;
    for (int i = 1; i <= steps; ++i) {
        recent << walk.step();
        if (recent.size() > 12)
            recent.removeFirst();
        const QString wrong = walk.mismatch();
        QVERIFY2(wrong.isEmpty(), qPrintable(QString("seed %1, step %2: %3\nlast steps: %4")
                                                 .arg(seed).arg(i).arg(wrong, recent.join("; "))));
    }
}

QTEST_MAIN(TestEntriesIdentity)
#include "test_entries_identity.moc"
