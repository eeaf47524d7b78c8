// The number fields of every dialog road: OK refuses what a field does not
// take, and takes it once put right.
#include "test_kinds_probe.h"

namespace {

struct Field
{
    const char* name;
    const char* label;
    bool count;
};

// One road to a dialog with number fields, opened on a budget that holds
// one entry of each kind.
struct Road
{
    const char* name;
    QDialog* (*open)(MainWin& w, MainBudget* m);
    QList<Field> fields;
};

const QList<Field> kIncomeFields = {{"amountLineEdit", "Amount:", false},
                                    {"taxLineEdt", "Tax(%):", false}};
const QList<Field> kDebtFields = {{"amountLineEdit", "Amount:", false},
                                  {"APRLineEdit", "APR(%):", false},
                                  {"numberOfMonthsLineEdit", "No. of Months:", true}};
const QList<Field> kExpenseFields = {{"amountLineEdit", "Amount:", false},
                                     {"penaltyLineEdit", "Penalty:", false}};
const QList<Field> kSavingsFields = {{"amountLineEdit", "Amount:", false},
                                     {"APRLineEdit", "APR(%):", false}};
const QList<Field> kItemFields = {{"amountLineEdit", "Number:", true},
                                  {"priceLineEdit", "Price:", false}};
const QList<Field> kMoneyFields = {{"amountLineEdit", "Amount:", false}};

QDialog* editBudgetEntry(MainBudget* m, QTableWidget* table, const char* word)
{
    if (!openEditor(m, table, word, 1))
        return nullptr;
    if (QString(word) == "income")
        return P::eiDialog(m);
    if (QString(word) == "debt")
        return P::edDialog(m);
    return P::eeDialog(m);
}

const QList<Road> kRoads = {
    {"add income", [](MainWin& w, MainBudget* m) -> QDialog* {
         P::addIncomeClick(w);
         return P::iDialog(m);
     }, kIncomeFields},
    {"add debt", [](MainWin& w, MainBudget* m) -> QDialog* {
         P::addDebtClick(w);
         return P::dDialog(m);
     }, kDebtFields},
    {"add expense", [](MainWin& w, MainBudget* m) -> QDialog* {
         P::addExpenseClick(w);
         return P::eDialog(m);
     }, kExpenseFields},
    {"edit income", [](MainWin&, MainBudget* m) {
         return editBudgetEntry(m, P::page(m)->incomeTable_2, "income");
     }, kIncomeFields},
    {"edit debt", [](MainWin&, MainBudget* m) {
         return editBudgetEntry(m, P::page(m)->debtTable_2, "debt");
     }, kDebtFields},
    {"edit expense", [](MainWin&, MainBudget* m) {
         return editBudgetEntry(m, P::page(m)->expensesTable_2, "expenses");
     }, kExpenseFields},
    {"add savings", [](MainWin&, MainBudget* m) -> QDialog* {
         click(P::sd(m)->addButton);
         return P::svDialog(m);
     }, kSavingsFields},
    {"edit savings", [](MainWin&, MainBudget* m) -> QDialog* {
         clickRow(P::sd(m)->savingsTable, 0);
         P::editSavings(m);
         return P::esvDialog(m);
     }, kSavingsFields},
    {"add item", [](MainWin&, MainBudget* m) -> QDialog* {
         click(P::id(m)->addButton);
         return P::itDialog(m);
     }, kItemFields},
    {"edit item", [](MainWin&, MainBudget* m) -> QDialog* {
         clickRow(P::id(m)->inventoryTable, 0);
         P::editItem(m);
         return P::eitDialog(m);
     }, kItemFields},
    {"save money", [](MainWin&, MainBudget* m) -> QDialog* {
         click(P::page(m)->saveMoneyButton);
         return P::smDialog(m);
     }, kMoneyFields},
    {"get money", [](MainWin&, MainBudget* m) -> QDialog* {
         clickRow(P::sd(m)->savingsTable, 0);
         click(P::sd(m)->pushButton);
         return P::gmDialog(m);
     }, kMoneyFields},
};

// The roads where a name (a reminder's subject) is typed, by their name in
// kRoads, and the two reminder roads.
struct NamedRoad
{
    const char* name;
    QDialog* (*open)(MainWin& w, MainBudget* m);
    const char* field;
    const char* label;
};

QList<NamedRoad> namedRoads()
{
    QList<NamedRoad> roads;
    for (const Road& road : kRoads) {
        if (QByteArray(road.name).endsWith("money"))
            continue;
        roads << NamedRoad{road.name, road.open, "nameLineEdit", "Name:"};
    }
    roads << NamedRoad{"add reminder", [](MainWin&, MainBudget* m) -> QDialog* {
                           click(P::rd(m)->addButton);
                           return P::rmDialog(m);
                       }, "subjectLineEdit", "Subject:"};
    roads << NamedRoad{"edit reminder", [](MainWin&, MainBudget* m) -> QDialog* {
                           clickRow(P::rd(m)->remindersTable, 0);
                           P::editReminder(m);
                           return P::ermDialog(m);
                       }, "subjectLineEdit", "Subject:"};
    return roads;
}

// Every stored value of every entry.
QStringList everything(MainBudget* m)
{
    QStringList all;
    for (const Kind& kind : allKinds())
        all << kind.values(m);
    return all;
}

} // namespace

class TestEntriesFields : public QObject
{
    Q_OBJECT

private slots:
    void init() { fixToday(); }

    void okRefusesUntilPutRight_data()
    {
        QTest::addColumn<int>("road");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("wrong");
        // What no number field takes, and what only some do not.
        for (int r = 0; r < kRoads.size(); ++r) {
            for (int f = 0; f < kRoads[r].fields.size(); ++f) {
                const Field& field = kRoads[r].fields[f];
                QTest::addRow("%s %s 12,50", kRoads[r].name, field.name) << r << f << "12,50";
                QTest::addRow("%s %s %s", kRoads[r].name, field.name,
                              field.count ? "2.5" : "1e13")
                    << r << f << (field.count ? "2.5" : "1e13");
            }
        }
    }

    // Typed key by key and OK clicked: the dialog stays open with what was
    // typed and a warning that names the field, and no entry changes. Put
    // right, the same OK goes through.
    void okRefusesUntilPutRight()
    {
        QFETCH(int, road);
        QFETCH(int, field);
        QFETCH(QString, wrong);
        const Road& r = kRoads[road];
        const Field& f = r.fields[field];

        MainWin w;
        MainBudget* m = openBudget(w);
        for (const Kind& kind : allKinds())
            kind.add(w, kind.word);
        const QStringList before = everything(m);

        QDialog* dialog = r.open(w, m);
        QVERIFY(dialog && dialog->isVisible());
        auto* line = dialog->findChild<QLineEdit*>(f.name);
        QVERIFY(line);
        // Named, as every entry is: only the number is wrong.
        if (auto* name = dialog->findChild<QLineEdit*>("nameLineEdit"); name && name->text().isEmpty())
            type(name, "Rent");
        const RefusedOk refusals;
        type(line, wrong);
        click(dialog->findChild<QPushButton*>("okButton"));
        QVERIFY(refusals.named(dialog, f.label));
        QCOMPARE(line->text(), wrong);
        QCOMPARE(everything(m), before);

        type(line, f.count ? "7" : "12.25");
        click(dialog->findChild<QPushButton*>("okButton"));
        QVERIFY(!dialog->isVisible());
        QCOMPARE(refusals.warnings.size(), 1);
        QVERIFY(everything(m) != before);
    }

    void nameIsNeeded_data()
    {
        QTest::addColumn<int>("road");
        QTest::addColumn<QString>("typed");
        const QList<NamedRoad> roads = namedRoads();
        for (int r = 0; r < roads.size(); ++r) {
            QTest::addRow("%s, empty", roads[r].name) << r << "";
            QTest::addRow("%s, blanks", roads[r].name) << r << "   ";
        }
    }

    // OK with no name, or blanks only, keeps the dialog open with a warning
    // naming the field, which then shows it is wrong; typed, OK goes
    // through.
    void nameIsNeeded()
    {
        QFETCH(int, road);
        QFETCH(QString, typed);
        const NamedRoad r = namedRoads()[road];

        MainWin w;
        MainBudget* m = openBudget(w);
        for (const Kind& kind : allKinds())
            kind.add(w, kind.word);
        const QStringList before = everything(m);

        QDialog* dialog = r.open(w, m);
        QVERIFY(dialog && dialog->isVisible());
        auto* name = dialog->findChild<QLineEdit*>(r.field);
        QVERIFY(name);
        QVERIFY(name->styleSheet().isEmpty());   // not marked before OK
        const RefusedOk refusals;
        type(name, typed);
        click(dialog->findChild<QPushButton*>("okButton"));
        QVERIFY2(refusals.named(dialog, r.label), qPrintable(refusals.warnings.join('|')));
        QCOMPARE(everything(m), before);
        QVERIFY(!name->styleSheet().isEmpty());
        QCOMPARE(dialog->focusWidget(), name);

        type(name, "Rent");
        QVERIFY(name->styleSheet().isEmpty());
        click(dialog->findChild<QPushButton*>("okButton"));
        QVERIFY(!dialog->isVisible());
        QCOMPARE(refusals.warnings.size(), 1);
        QVERIFY(everything(m) != before);
    }

    // An amount stored past the bound (read from a document) opens marked
    // wrong; OK waits for an amount the field takes, Cancel keeps the entry.
    void storedAmountPastTheBound()
    {
        MainWin w;
        MainBudget* m = openBudget(w);
        addIncome(w, IncomeInput());
        P::iList(m).front().setAmount(1e13);
        QVERIFY(openEditor(m, P::page(m)->incomeTable_2, "income", 1));
        EditedIncomeDialog* d = P::eiDialog(m);
        QCOMPARE(d->amountLineEdit->text(), QString("10000000000000"));
        QVERIFY(!d->amountLineEdit->toolTip().isEmpty());

        const RefusedOk refusals;
        type(d->nameLineEdit, "renamed");
        click(d->okButton);
        QVERIFY(refusals.named(d, "Amount"));
        QCOMPARE(P::iList(m).front().getName(), std::string("pay"));

        type(d->amountLineEdit, "1e11");
        click(d->okButton);
        QVERIFY(!d->isVisible());
        QCOMPARE(P::iList(m).front().getName(), std::string("renamed"));
        QCOMPARE(P::iList(m).front().getAmount(), 1e11);
    }
};

QTEST_MAIN(TestEntriesFields)
#include "test_entries_fields.moc"
