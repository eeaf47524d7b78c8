// Texts of any script, typed as a person types them, come back whole in
// every view, through the edit dialogs and through a saved document; a text
// longer than its display buffer is cut between characters; a document
// written before texts were held as UTF-8 opens and saves as it did.
#include "test_pages_probe.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <functional>
#include <memory>

#include "income_statement_dialog.h"
#include "mainwindow.h"
#include "text_box.h"
#include "user_prompter.h"

namespace {

QString u(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

QByteArray bytes(const std::string& text)
{
    return QByteArray::fromStdString(text);
}

// One key event per character, carrying it as the window system does: a
// character beyond the basic plane travels as its two UTF-16 halves in one
// event. A line break is the Return key.
void typeText(QWidget* field, const QString& text)
{
    field->setFocus();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n') {
            QTest::keyClick(field, Qt::Key_Return);
            continue;
        }
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, text.mid(i, length), Qt::NoModifier);
        i += length - 1;
    }
}

// In place of what a one-line field held.
void retype(QLineEdit* field, const QString& text)
{
    field->selectAll();
    typeText(field, text);
}

// At the end of what a text box held.
template <typename TextBox>
void typeAtEnd(TextBox* box, const QString& text)
{
    box->moveCursor(QTextCursor::End);
    typeText(box, text);
}

template <typename Dialog>
Dialog* shownDialog()
{
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    if (!dialog)
        qWarning("no %s is shown", Dialog::staticMetaObject.className());
    return dialog;
}

// A click on the row's first cell, then a double click, as a person opens an
// entry.
void openRow(QTableWidget* table, int row)
{
    const QPoint at = table->visualItemRect(table->item(row, 0)).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

// Presses an Add button and types into the dialog it opens the name, the
// amount (when the dialog has one) and the note, then presses OK.
template <typename Dialog, auto Name, auto Note, auto Amount = nullptr>
void typeEntry(QAbstractButton* add, const QString& name, const QString& note, const QString& amount = QString(),
               const std::function<void(Dialog*)>& alsoFill = nullptr)
{
    click(add);
    auto* d = shownDialog<Dialog>();
    if (!d)
        return;
    typeText(d->*Name, name);
    if constexpr (Amount != nullptr)
        QTest::keyClicks(d->*Amount, amount);
    typeText(d->*Note, note);
    if (alsoFill)
        alsoFill(d);
    click(d->okButton);
}

QString fieldText(const QLineEdit* field)
{
    return field->text();
}

template <typename TextBox>
QString fieldText(const TextBox* box)
{
    return typedText(box);
}

void typeAtEnd(QLineEdit* field, const QString& text)
{
    field->end(false);
    typeText(field, text);
}

// Opens the table's first entry in its edit dialog, types a new name in
// place of the one shown (when given) and more text after the note (when
// given), and presses OK. The name and note the dialog was filled with.
template <typename Dialog, auto Name, auto Note>
QStringList editFirstRow(QTableWidget* table, const QString& newName, const QString& noteTail)
{
    openRow(table, 0);
    auto* d = shownDialog<Dialog>();
    if (!d)
        return {};
    const QStringList filled{fieldText(d->*Name), fieldText(d->*Note)};
    if (!newName.isEmpty())
        retype(d->*Name, newName);
    if (!noteTail.isEmpty())
        typeAtEnd(d->*Note, noteTail);
    click(d->okButton);
    return filled;
}

QAction* menuEntry(QMainWindow* window, const QString& text)
{
    for (QAction* menu : window->menuBar()->actions()) {
        if (menu->menu()) {
            for (QAction* action : menu->menu()->actions())
                if (QString(action->text()).remove(QLatin1Char('&')) == text)
                    return action;
        }
    }
    return nullptr;
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QString corpusFile(const char* name)
{
    return QDir(QStringLiteral(ZQB_FUZZ_CORPUS)).filePath(QString::fromLatin1(name));
}

template <typename Window>
Window* newestTopLevel()
{
    Window* found = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<Window*>(w); window && window->isVisible())
            found = window;
    return found;
}

// Every text of the budget: one entry of each kind, each text field.
QStringList modelTexts(MainBudget* m)
{
    QStringList out;
    const auto text = [](const std::string& s) { return fromModelText(s); };
    for (const Income& e : P::iList(m))
        out << text(e.getName()) << text(e.getAdditionalInfo());
    for (const Debt& e : P::dList(m))
        out << text(e.getName()) << text(e.getAdditionalInfo());
    for (const Expense& e : P::eList(m))
        out << text(e.getName()) << text(e.getAdditionalInfo());
    for (const Savings& e : P::sList(m))
        out << text(e.getName()) << text(e.getDescription());
    for (const Items& e : P::itList(m))
        out << text(e.getName()) << text(e.getItemID());
    for (const Reminder& e : P::rList(m))
        out << text(e.getSubject()) << text(e.getMessage());
    return out;
}

// What the pages show of the texts: the name columns of the tables, the
// savings description and the reminder message of their first rows.
QStringList shownTexts(MainBudget* m)
{
    BudgetFrame* page = P::page(m);
    QStringList out;
    for (QTableWidget* table : {page->incomeTable_2, page->debtTable_2, page->expensesTable_2})
        out << (table->rowCount() ? table->item(0, 1)->text() : QString());
    out << P::sd(m)->savingsTable->item(0, 0)->text();
    clickRow(P::sd(m)->savingsTable, 0);
    out << typedText(P::sd(m)->textBrowser);
    out << P::id(m)->inventoryTable->item(0, 1)->text() << P::id(m)->inventoryTable->item(0, 0)->text();
    out << P::rd(m)->remindersTable->item(0, 1)->text();
    clickRow(P::rd(m)->remindersTable, 0);
    out << typedText(P::rd(m)->textBrowser);
    return out;
}

} // namespace

class TestEntriesScripts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void typedTextsShowWhole_data();
    void typedTextsShowWhole();
    void editDialogsFillAndReadBackWhole_data();
    void editDialogsFillAndReadBackWhole();
    void statementAndChartShowWhole_data();
    void statementAndChartShowWhole();
    void documentKeepsTexts_data();
    void documentKeepsTexts();
    void longTextsAreCutBetweenCharacters();
    void documentsOfOtherScriptsOpen_data();
    void documentsOfOtherScriptsOpen();
    void documentWrittenBeforeOpensAndSavesAsBefore();

private:
    void texts();
    // One entry of each kind, every text field typed: the name (with a
    // suffix of its kind for the IDs and subjects) and the note.
    void typeBudget(MainWin& w, const QString& name, const QString& note);

    QString startDir;
    std::unique_ptr<QTemporaryDir> workDir;
    QStringList fileAnswers;
};

void TestEntriesScripts::initTestCase()
{
    startDir = QDir::currentPath();
    fixToday();
    qApp->setQuitOnLastWindowClosed(false);
    UserPrompter::setMessageHandler([](const PromptRequest&) { return QMessageBox::No; });
    UserPrompter::setFileHandler([this](const FileRequest&) {
        return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
    });
}

void TestEntriesScripts::cleanupTestCase()
{
    UserPrompter::useRealDialogs();
    AppClock::useSystemTime();
}

void TestEntriesScripts::init()
{
    // A folder of its own: the chart data file is relative.
    workDir = std::make_unique<QTemporaryDir>();
    QVERIFY(workDir->isValid());
    QVERIFY(QDir::setCurrent(workDir->path()));
    fileAnswers.clear();
}

void TestEntriesScripts::cleanup()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<MainWindow*>(w) || qobject_cast<IncomeStatementDialog*>(w))
            w->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QDir::setCurrent(startDir);
    workDir.reset();
}

void TestEntriesScripts::texts()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("note");
    QTest::newRow("Latin-1 accents") << u("Caf\u00e9 cr\u00e8me d\u00e9j\u00e0") << u("Gr\u00fc\u00dfe\n\u00e0 bient\u00f4t");
    QTest::newRow("Cyrillic") << u("Caf\u00e9 \u041c\u0438\u0448\u0430 \u20bd") << u("\u0421\u043f\u0430\u0441\u0438\u0431\u043e");
    QTest::newRow("CJK") << u("\u6771\u4eac\u306e\u5bb6\u8cc3") << u("note: \u6771\u4eac");
    QTest::newRow("euro") << u("Rent \u20ac") << u("\u20ac 12,50");
    QTest::newRow("no-break spaces") << u("10\u00a0000 kr") << u("a\u00a0b\nc\u00a0d");
    QTest::newRow("emoji, beyond the basic plane") << u("Gift \U0001F642") << u("\U0001F389 party\n\U0001F44D");
}

void TestEntriesScripts::typeBudget(MainWin& w, const QString& name, const QString& note)
{
    MainBudget* m = openBudget(w);
    BudgetFrame* page = P::page(m);
    using I = IncomeDialog;
    using D = DebtDialog;
    using E = ExpensesDialog;
    using S = SavingsDialog;
    using R = ReminderDialog;
    typeEntry<I, &I::nameLineEdit, &I::additionalInfoTextEdit, &I::amountLineEdit>(page->addIcomeButtom_2, name, note,
                                                                                 QStringLiteral("100"));
    typeEntry<D, &D::nameLineEdit, &D::additionalInfoTextEdit, &D::amountLineEdit>(page->addDebtButton_2, name, note,
                                                                                 QStringLiteral("60"));
    typeEntry<E, &E::nameLineEdit, &E::additionalInfoTextEdit, &E::amountLineEdit>(page->addExpenseButtom_2, name,
                                                                                 note, QStringLiteral("40"));
    P::viewSavings(m);
    typeEntry<S, &S::nameLineEdit, &S::descriptionTextEdit, &S::amountLineEdit>(P::sd(m)->addButton, name, note,
                                                                              QStringLiteral("500"));
    P::viewInventory(m);
    typeEntry<ItemDialog, &ItemDialog::nameLineEdit, &ItemDialog::IDCodeLineEdit>(P::id(m)->addButton, name,
                                                                                  name + u(" \u2116"));
    P::viewReminders(m);
    typeEntry<R, &R::subjectLineEdit, &R::messageTextEdit>(P::rd(m)->addButton, name, note, QString(), [](R* d) {
        d->dateTimeEdit->setDateTime(QDateTime(QDate(2012, 3, 20), QTime(9, 0)));   // not yet due
    });
}

void TestEntriesScripts::typedTextsShowWhole_data()
{
    texts();
}

// The model holds what was typed as UTF-8; every page shows it whole.
void TestEntriesScripts::typedTextsShowWhole()
{
    QFETCH(QString, name);
    QFETCH(QString, note);
    MainWin w;
    MainBudget* m = P::mb(w);
    typeBudget(w, name, note);

    const QString itemID = name + u(" \u2116");
    QCOMPARE(modelTexts(m), (QStringList{name, note, name, note, name, note, name, note, name, itemID, name, note}));
    QCOMPARE(bytes(P::iList(m).at(0).getName()), name.toUtf8());
    QCOMPARE(bytes(P::rList(m).at(0).getMessage()), note.toUtf8());
    QCOMPARE(shownTexts(m), (QStringList{name, name, name, name, note, name, itemID, name, note}));

    // The savings names offered by Save Money.
    click(P::page(m)->saveMoneyButton);
    if (auto* d = shownDialog<SaveMoneyDialog>()) {
        QCOMPARE(d->selectSavingsComboBox->itemText(0), name);
        click(d->cancelButton);
    }
}

void TestEntriesScripts::editDialogsFillAndReadBackWhole_data()
{
    texts();
}

// Each edit dialog shows the texts whole; OK as filled keeps them; texts
// typed into it are what the entry then holds.
void TestEntriesScripts::editDialogsFillAndReadBackWhole()
{
    QFETCH(QString, name);
    QFETCH(QString, note);
    MainWin w;
    MainBudget* m = P::mb(w);
    typeBudget(w, name, note);
    BudgetFrame* page = P::page(m);
    const QStringList typed = modelTexts(m);

    // Every kind's edit dialog, in the order of modelTexts.
    const auto editAll = [&](const QString& newName, const QString& noteTail) {
        using EI = EditedIncomeDialog;
        using ED = EditedDebtDialog;
        using EE = EditedExpensesDialog;
        using ES = EditedSavingsDialog;
        return editFirstRow<EI, &EI::nameLineEdit, &EI::additionalInfoTextEdit>(page->incomeTable_2, newName, noteTail)
               + editFirstRow<ED, &ED::nameLineEdit, &ED::additionalInfoTextEdit>(page->debtTable_2, newName, noteTail)
               + editFirstRow<EE, &EE::nameLineEdit, &EE::additionalInfoTextEdit>(page->expensesTable_2, newName,
                                                                                  noteTail)
               + editFirstRow<ES, &ES::nameLineEdit, &ES::descriptionTextEdit>(P::sd(m)->savingsTable, newName,
                                                                               noteTail)
               + editFirstRow<ItemDialog, &ItemDialog::nameLineEdit, &ItemDialog::IDCodeLineEdit>(
                   P::id(m)->inventoryTable, newName, noteTail)
               + editFirstRow<ReminderDialog, &ReminderDialog::subjectLineEdit, &ReminderDialog::messageTextEdit>(
                   P::rd(m)->remindersTable, newName, noteTail);
    };

    QCOMPARE(editAll(QString(), QString()), typed);   // filled whole
    QCOMPARE(modelTexts(m), typed);                    // and kept by OK

    // Typed into: a name in another script, a note that goes on.
    const QString renamed = u("\u03a9 ") + name;
    const QString tail = u(" \u2713\U0001F642");
    editAll(renamed, tail);
    const QString longer = note + tail;
    const QString itemID = name + u(" \u2116") + tail;
    QCOMPARE(modelTexts(m), (QStringList{renamed, longer, renamed, longer, renamed, longer, renamed, longer,
                                         renamed, itemID, renamed, longer}));
    QCOMPARE(shownTexts(m), (QStringList{renamed, renamed, renamed, renamed, longer, renamed, itemID, renamed,
                                         longer}));
}

void TestEntriesScripts::statementAndChartShowWhole_data()
{
    texts();
}

// The statement on screen and the chart, its file and its window.
void TestEntriesScripts::statementAndChartShowWhole()
{
    QFETCH(QString, name);
    QFETCH(QString, note);
    MainWin w;
    MainBudget* m = P::mb(w);
    typeBudget(w, name, note);

    menuEntry(m, QStringLiteral("Income Statement"))->trigger();
    auto* statement = newestTopLevel<IncomeStatementDialog>();
    QVERIFY(statement);
    const QString shown = typedText(statement->textBrowser);
    QVERIFY2(shown.contains("\n" + name + "\t\t\t100\n"), qPrintable(shown));
    QVERIFY2(shown.contains("\t" + name + "\t\t\t5\n"), qPrintable(shown));   // the debt's month of 12
    QVERIFY2(shown.contains("\t" + name + "\t\t\t40\n"), qPrintable(shown));
    click(statement->closeButton);

    menuEntry(m, QStringLiteral("Spending Chart"))->trigger();
    QCOMPARE(fileBytes(QStringLiteral("data/pie_data.cht")),
             name.toUtf8() + ",5,#854313\n" + name.toUtf8() + ",40,#00f47a\n");
    auto* chart = newestTopLevel<MainWindow>();
    QVERIFY(chart);
    auto* table = chart->findChild<QTableView*>();
    QVERIFY(table);
    QCOMPARE(table->model()->index(0, 0).data().toString(), name);
    QCOMPARE(table->model()->index(1, 0).data().toString(), name);
    QCOMPARE(table->model()->index(1, 1).data().toString(), QStringLiteral("40"));
}

void TestEntriesScripts::documentKeepsTexts_data()
{
    texts();
}

// Saved, and opened again in place of the budget: the same texts, shown the
// same way.
void TestEntriesScripts::documentKeepsTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, note);
    MainWin w;
    MainBudget* m = P::mb(w);
    typeBudget(w, name, note);
    const QStringList typed = modelTexts(m);
    const QStringList shown = shownTexts(m);

    fileAnswers << QStringLiteral("budget.zqf");
    menuEntry(m, QStringLiteral("Save as..."))->trigger();
    const QByteArray saved = fileBytes(QStringLiteral("budget.zqf"));
    QVERIFY(saved.contains("<name>" + name.toUtf8() + "</name>"));
    QVERIFY(saved.contains("<additionalInfo>" + note.toUtf8() + "</additionalInfo>"));

    fileAnswers << QStringLiteral("budget.zqf");
    menuEntry(m, QStringLiteral("Open..."))->trigger();
    QCOMPARE(modelTexts(m), typed);
    QCOMPARE(shownTexts(m), shown);

    // Saved again, byte for byte the same.
    fileAnswers << QStringLiteral("again.zqf");
    menuEntry(m, QStringLiteral("Save as..."))->trigger();
    QCOMPARE(fileBytes(QStringLiteral("again.zqf")), saved);
}

// A table shows at most 99 characters of a name, whatever their script, and
// never part of one; the entry, its edit dialog, the statement and the
// document keep the whole name.
void TestEntriesScripts::longTextsAreCutBetweenCharacters()
{
    MainWin w;
    MainBudget* m = openBudget(w);
    const QString emojiAtCut = QString(98, u'n') + u("\U0001F642tail");
    const QString euros = QString(99, QChar(0x20ac)) + u("\u00e9");
    for (const QString& name : {emojiAtCut, euros}) {
        click(P::page(m)->addExpenseButtom_2);
        if (auto* d = shownDialog<ExpensesDialog>()) {
            typeText(d->nameLineEdit, name);
            click(d->okButton);
        }
    }
    const QString emojiCut = QString(98, u'n') + u("\U0001F642");
    const QString eurosCut(99, QChar(0x20ac));
    QCOMPARE(rows(P::page(m)->expensesTable_2).size(), 2);
    QCOMPARE(P::page(m)->expensesTable_2->item(0, 1)->text(), emojiCut);
    QCOMPARE(P::page(m)->expensesTable_2->item(1, 1)->text(), eurosCut);
    QCOMPARE(fromModelText(P::eList(m).at(0).getName()), emojiAtCut);
    QCOMPARE(fromModelText(P::eList(m).at(1).getName()), euros);

    openRow(P::page(m)->expensesTable_2, 0);
    if (auto* d = shownDialog<EditedExpensesDialog>()) {
        QCOMPARE(d->nameLineEdit->text(), emojiAtCut);
        click(d->cancelButton);
    }
    menuEntry(m, QStringLiteral("Income Statement"))->trigger();
    auto* statement = newestTopLevel<IncomeStatementDialog>();
    QVERIFY(statement);
    QVERIFY(typedText(statement->textBrowser).contains("\t" + emojiAtCut + "\t"));
    QVERIFY(typedText(statement->textBrowser).contains("\t" + euros + "\t"));
    click(statement->closeButton);

    // The chart keeps the names whole; rows without a slice take no colour
    // of their own.
    menuEntry(m, QStringLiteral("Spending Chart"))->trigger();
    QCOMPARE(fileBytes(QStringLiteral("data/pie_data.cht")),
             emojiAtCut.toUtf8() + ",0,#854313\n" + euros.toUtf8() + ",0,#854313\n");

    fileAnswers << QStringLiteral("long.zqf");
    menuEntry(m, QStringLiteral("Save as..."))->trigger();
    fileAnswers << QStringLiteral("long.zqf");
    menuEntry(m, QStringLiteral("Open..."))->trigger();
    QCOMPARE(fromModelText(P::eList(m).at(0).getName()), emojiAtCut);
    QCOMPARE(fromModelText(P::eList(m).at(1).getName()), euros);
}

void TestEntriesScripts::documentsOfOtherScriptsOpen_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("UTF-8") << corpusFile("scripts.zqf");
    QTest::newRow("UTF-16") << corpusFile("scripts-utf16.zqf");
}

// Texts in other scripts and as character references, as another program
// may write them.
void TestEntriesScripts::documentsOfOtherScriptsOpen()
{
    QFETCH(QString, file);
    MainWin w;
    MainBudget* m = P::mb(w);
    fileAnswers << file;
    menuEntry(m, QStringLiteral("Open..."))->trigger();
    QCOMPARE(modelTexts(m),
             (QStringList{u("Caf\u00e9 \u041c\u0438\u0448\u0430 \u20bd"), u("note: \u6771\u4eac\n\u7b2c\u4e8c\u884c"),
                          u("Rent \u20ac"), u("\U0001F642 \u041c\u0438\u0448\u0430 \u20ac"),
                          u("\U0001F642 <gift> \u6771\u4eac"), QString(),
                          u("\u0395\u03bb\u03bb\u03b7\u03bd\u03b9\u03ba\u03ac"),
                          u("\u05e2\u05d1\u05e8\u05d9\u05ea \u0627\u0644\u0639\u0631\u0628\u064a\u0629 "
                            "\u0939\u093f\u0928\u094d\u0926\u0940"),
                          u("\u6905\u5b50 \U0001FA91"), u("\u2116 5"), u("R\u00e9union \u4f1a\u8b70"),
                          u("\u00c7a va? \U0001F389\ufffd")}));
    QCOMPARE(P::eList(m).at(0).getAmount(), 12.5);
}

// A document the program wrote while it held texts as Latin-1 bytes shows
// the same letters, and Save writes it again byte for byte.
void TestEntriesScripts::documentWrittenBeforeOpensAndSavesAsBefore()
{
    const QString original = corpusFile("latin1-letters.zqf");
    QVERIFY(QFile::copy(original, QStringLiteral("old.zqf")));
    MainWin w;
    MainBudget* m = P::mb(w);
    fileAnswers << QStringLiteral("old.zqf");
    menuEntry(m, QStringLiteral("Open..."))->trigger();

    // As the Latin-1 bytes read.
    const auto l = [](const char* latin1) { return QString::fromLatin1(latin1); };
    QCOMPARE(modelTexts(m),
             (QStringList{l("Caf\xe9 cr\xe8me"), l("Gr\xfc\xdf" "e\n\xe0 bient\xf4t"), l("D\xe9p\xf4t \xbd na\xefve"),
                          l("\xa9 \xae \xb0 \xb1 \xb5"), l("Loyer \xa3 \xa5 \xa2"), l("\xbf Qu\xe9 tal? \xa1 S\xed!"),
                          l("\xc9pargne"), l("\xc6sop \xd8re \xc5s \xfe\xff\xd0"), l("Chaise \xab rouge \xbb"),
                          l("N\xba 5 \xa7 3"), l("R\xe9union \xe0 9h"), l("\xc7" "a va\xa0? \xb9\xb2\xb3 \xbc\xbe")}));
    P::viewSavings(m);
    P::viewInventory(m);
    P::viewReminders(m);
    QCOMPARE(shownTexts(m), (QStringList{l("Caf\xe9 cr\xe8me"), l("D\xe9p\xf4t \xbd na\xefve"), l("Loyer \xa3 \xa5 \xa2"),
                                         l("\xc9pargne"), l("\xc6sop \xd8re \xc5s \xfe\xff\xd0"),
                                         l("Chaise \xab rouge \xbb"), l("N\xba 5 \xa7 3"), l("R\xe9union \xe0 9h"),
                                         l("\xc7" "a va\xa0? \xb9\xb2\xb3 \xbc\xbe")}));

    menuEntry(m, QStringLiteral("Save"))->trigger();
    QCOMPARE(fileBytes(QStringLiteral("old.zqf")), fileBytes(original));
}

QTEST_MAIN(TestEntriesScripts)
#include "test_entries_scripts.moc"
