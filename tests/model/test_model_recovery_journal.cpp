// Keeping unsaved work through the change journal: the window hands the
// recovery writer only what changed, the writer adds it to the recovery
// file, and reading the file back gives exactly the budget the model holds.
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QTest>

#include <functional>

#include "budget_recovery.h"
#include "change_journal.h"

namespace {

Income income(const std::string& name, double amount, int month)
{
    return Income(name, amount, false, 0.0f, Date(2026, month, 3, 0, 0, 0), SALARY, 0.0f, "", 0);
}

Expense expense(const std::string& name, long amount, int month)
{
    return Expense(name, amount, LOW, 0.0, Date(2026, month, 9, 0, 0, 0), "", 0);
}

QByteArray bytesOf(const BudgetDocument::Contents& c)
{
    return BudgetDocument::toBytes({c.iList, c.dList, c.eList, c.sList, c.itList, c.rList, nullptr, &c.ledger});
}

BudgetLists smallBudget(int incomes)
{
    BudgetLists lists;
    for (int i = 0; i < incomes; ++i)
        addIncome("pay " + std::to_string(i), 100 + i, false, 0.0f, Date(2026, 1 + i % 12, 1 + i % 28, 0, 0, 0),
                  SALARY, 0.0f, "", 0, lists.iList);
    addSavings("bank", 500, 2.0f, BANK, Date(2026, 3, 1, 0, 0, 0), "", lists.sList);
    addSavings("cash", 50, 0.0f, BANK, Date(2026, 3, 1, 0, 0, 0), "", lists.sList);
    addReminder(Date(2026, 5, 1, 9, 0, 0), "rent", "due", HIGH, lists.rList);
    addReminder(Date(2026, 6, 1, 9, 0, 0), "tax", "due", HIGH, lists.rList);
    addItem("chair", 20.0, 2, "C-1", lists.itList);
    return lists;
}

struct Kept
{
    BudgetRecovery::Header header;
    BudgetDocument::Contents contents;
    BudgetRecovery::ReadOutcome outcome;
};

Kept readBack(const QString& path)
{
    Kept kept;
    QString problem;
    kept.outcome = BudgetRecovery::readFile(path, kept.header, kept.contents, &problem);
    if (kept.outcome != BudgetRecovery::ReadOutcome::Read)
        qWarning("%s", qPrintable(problem));
    return kept;
}

// The model, its journal and a writer, as the window wires them; a first
// follower of the model, when given, hears of each change before the journal.
struct Rig
{
    explicit Rig(const QString& path, const std::function<void(BudgetModel&)>& firstFollower = {})
        : journal{followedFirst(firstFollower)},
          writer(path, [](const QString& why) { qWarning("%s", qPrintable(why)); })
    {
    }
    BudgetModel& followedFirst(const std::function<void(BudgetModel&)>& follower)
    {
        if (follower)
            follower(model);
        return model;
    }
    void keep(const QDateTime& when = QDateTime(QDate(2026, 3, 15), QTime(9, 30), Qt::UTC))
    {
        journal.handTo(writer);
        BudgetRecovery::Header header;
        header.changed = when;
        writer.write(header);
        writer.flush();
    }
    BudgetModel model;
    ChangeJournal journal{model};
    BudgetRecovery::Writer writer;
};

} // namespace

class TestModelRecoveryJournal : public QObject
{
    Q_OBJECT

private slots:
    // Every door of the model, kept after each step, reads back as the
    // model's budget; after the first write the file only grows by the
    // changes, until a new budget is written whole.
    void everyDoorReadsBack()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("s.zqr");
        Rig rig(path);
        rig.model.replaceBudget(smallBudget(300));
        rig.model.add(income("first", 1, 3));   // the budget is written whole with it
        rig.keep();
        qint64 size = QFileInfo(path).size();
        const qint64 base = readBack(path).header.base;
        QVERIFY(base > 0);

        BudgetModel& m = rig.model;
        const std::vector<std::pair<const char*, std::function<void()>>> steps = {
            {"add", [&] { m.add(expense("food", 12, 4)); }},
            {"put back in the middle",
             [&] {
                 Income back = income("back", 7, 2);
                 back.setIDCode(5);
                 m.putBack(back);
             }},
            {"take", [&] { QVERIFY(m.take<Income>(m.incomes()[10].getIdentity())); }},
            {"replace",
             [&] {
                 Income renamed = m.incomes()[20];
                 renamed.setName("renamed & <escaped>");
                 QVERIFY(m.replace(renamed));
             }},
            {"save money", [&] { QVERIFY(m.saveMoney(1, 25.5, 0, false, Date(2026, 3, 2, 0, 0, 0), "x", 0)); }},
            {"get money", [&] { QVERIFY(m.getMoney(2, 0, 10, true, Date(2026, 3, 2, 0, 0, 0))); }},
            {"take a reminder", [&] { QVERIFY(m.take<Reminder>(m.reminders()[0].getIdentity())); }},
            {"many entries and import records",
             [&] {
                 BudgetLists more;
                 more.iList = {income("imported", 3, 3), income("imported 2", 4, 3)};
                 more.eList = {expense("imported 3", 5, 3)};
                 ImportRecord record;
                 record.id = "row-1";
                 record.file = "march.csv";
                 record.importedOn = Date(2026, 3, 15, 0, 0, 0);
                 record.kind = ImportedAs::Income;
                 record.date = Date(2026, 3, 3, 0, 0, 0);
                 record.amount = 3;
                 record.name = "imported";
                 more.ledger = {record};
                 QCOMPARE(m.addEntries(more), std::size_t(3));
             }},
            {"interest credited in place",
             [&] {
                 {
                     QMutexLocker<ListLock> locker(&m.listLock());
                     m.workerSavings()->at(0).setAmount(512.25);
                 }
                 m.noteSavingsCredited();
             }},
            {"a reminder marked dealt with by its worker, telling no one",
             [&] {
                 QMutexLocker<ListLock> locker(&m.listLock());
                 m.workerReminders()->at(0).setIsReminderDealtWith(true);
             }},
            {"many entries taken back",
             [&] {
                 BudgetLists back;
                 back.iList = {m.incomes()[m.incomes().size() - 2]};
                 back.ledger = m.storage().ledger;
                 QCOMPARE(m.takeEntries(back).iList.size(), std::size_t(1));
             }},
        };
        for (const auto& [name, step] : steps) {
            step();
            rig.keep();
            const Kept kept = readBack(path);
            QVERIFY2(kept.outcome == BudgetRecovery::ReadOutcome::Read, name);
            QVERIFY2(bytesOf(kept.contents) == bytesOf(m.storage()), name);
            QCOMPARE(kept.header.base, base);   // added to, never written whole
            const qint64 grown = QFileInfo(path).size() - size;
            // Taking many entries back writes their list again, as it now is.
            QVERIFY2(grown > 0 && (grown < base / 4 || name == steps.back().first), name);
            size = QFileInfo(path).size();
        }

        // A new budget is written whole.
        rig.model.replaceBudget(smallBudget(3));
        rig.model.add(income("after", 1, 3));
        rig.keep();
        const Kept kept = readBack(path);
        QCOMPARE(bytesOf(kept.contents), bytesOf(rig.model.storage()));
        QVERIFY(kept.header.base < base);
    }

    // The entries' month tabs are kept as the model places them, though a
    // placement tells no change of the budget: a whole list placed, an entry
    // placed by the door it joins through, and one placed and then moved
    // down by an insertion or taken out before the hand-over.
    void placementsReadBack()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("s.zqr");
        MonthTabs tabs;
        for (int month = 1; month <= 12; ++month)
            tabs[monthKey(month, 2026)] = 12 - month;
        Rig rig(path);
        BudgetModel& m = rig.model;
        m.replaceBudget(smallBudget(300));
        m.add(income("first", 1, 3));
        rig.keep();

        const Income lone("lone", 6.0, false, 0.0f, Date(2027, 1, 3, 0, 0, 0), SALARY, 0.0f, "", 0);
        const std::vector<std::pair<const char*, std::function<void()>>> steps = {
            {"a whole list placed", [&] { QVERIFY(m.placeInMonths(tabs) > 1); }},
            {"placed as it joins", [&] { m.add(income("july", 5, 7)); }},
            {"a month without a tab", [&] { m.add(lone); }},
            {"placed, then moved down",
             [&] {
                 tabs[monthKey(1, 2027)] = 12;
                 QCOMPARE(m.placeInMonths(tabs), std::size_t(1));
                 Income front = income("front", 2, 2);
                 front.setIDCode(1);
                 m.putBack(front);
             }},
            {"placed, then taken out",
             [&] {
                 tabs[monthKey(1, 2027)] = 13;
                 QCOMPARE(m.placeInMonths(tabs), std::size_t(1));
                 QVERIFY(m.take<Income>(m.incomes()[1].getIdentity()));
                 QVERIFY(m.take<Income>(m.incomes().back().getIdentity()));
             }},
        };
        for (const auto& [name, step] : steps) {
            step();
            rig.keep();
            const Kept kept = readBack(path);
            QVERIFY2(kept.outcome == BudgetRecovery::ReadOutcome::Read, name);
            QVERIFY2(bytesOf(kept.contents) == bytesOf(std::as_const(m).storage()), name);
        }
    }

    // The time of the last change is written again in place; a discard
    // removes the file, and the next write holds the whole budget again;
    // changes that outgrow the budget are folded into a whole copy.
    void headerDiscardAndFold()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("s.zqr");
        Rig rig(path);
        rig.model.replaceBudget(smallBudget(50));
        rig.model.add(income("a", 1, 3));
        const QDateTime first(QDate(2026, 3, 15), QTime(9, 30), Qt::UTC);
        rig.keep(first);
        rig.model.add(income("b", 2, 3));
        rig.keep(first.addSecs(60));
        QCOMPARE(readBack(path).header.changed, first.addSecs(60));
        BudgetRecovery::Header header;
        QVERIFY(BudgetRecovery::readHeader(path, header));
        QCOMPARE(header.changed, first.addSecs(60));

        rig.writer.discard();
        rig.writer.flush();
        QVERIFY(!QFile::exists(path));
        rig.model.add(income("c", 3, 3));
        rig.keep();
        QCOMPARE(bytesOf(readBack(path).contents), bytesOf(rig.model.storage()));

        // A change larger than the budget: kept, then folded in at the next.
        Income big = rig.model.incomes()[0];
        big.setName(std::string(3 << 20, 'n'));
        QVERIFY(rig.model.replace(big));
        rig.keep();
        QVERIFY(QFileInfo(path).size() > 3 << 20);
        const qint64 beforeFold = readBack(path).header.base;
        rig.model.add(income("d", 4, 3));
        rig.keep();
        const Kept folded = readBack(path);
        QVERIFY(folded.header.base > beforeFold);
        QVERIFY(QFileInfo(path).size() - folded.header.base <= 4096);   // the header, no changes after it
        QCOMPARE(bytesOf(folded.contents), bytesOf(rig.model.storage()));
    }

    // Files of the previous version (a header, then the budget to the end)
    // still read; a change cut short by a kill ends the journal; a change
    // that does not fit the budget makes the file unrecoverable.
    void olderAndDamagedFiles()
    {
        QTemporaryDir dir;
        const BudgetLists budget = smallBudget(5);
        QJsonObject object;
        object["document"] = "";
        object["changed"] = "2026-03-15T09:30:00.000Z";
        const QByteArray older = QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n' + bytesOf(budget);
        const QString olderPath = dir.filePath("older.zqr");
        {
            QFile f(olderPath);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(older) == older.size());
        }
        QCOMPARE(bytesOf(readBack(olderPath).contents), bytesOf(budget));

        const QString path = dir.filePath("s.zqr");
        Rig rig(path);
        rig.model.replaceBudget(budget);
        rig.model.add(income("a", 1, 3));
        rig.keep();
        const QByteArray whole = bytesOf(rig.model.storage());
        rig.model.add(income("b", 2, 3));
        rig.keep();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray written = file.readAll();
        file.close();

        struct Case
        {
            const char* name;
            QByteArray bytes;
            bool read;
            QByteArray expected;
        };
        const QByteArray lastCut = written.left(written.size() - 20);
        QByteArray misfit = written;
        misfit.replace("@zqj i 0 ", "@zqj r 0 ");   // removes an entry past the end
        const Case cases[] = {
            {"cut short", lastCut, true, whole},
            {"torn line", written + "@zqj i 0 ", true, bytesOf(rig.model.storage())},
            {"does not fit", misfit, false, {}},
        };
        for (const Case& c : cases) {
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(c.bytes) == c.bytes.size());
            out.close();
            const Kept kept = readBack(path);
            QCOMPARE(kept.outcome == BudgetRecovery::ReadOutcome::Read, c.read);
            if (c.read)
                QVERIFY2(bytesOf(kept.contents) == c.expected, c.name);
        }
    }
};

QTEST_GUILESS_MAIN(TestModelRecoveryJournal)
#include "test_model_recovery_journal.moc"
