#include "test_kinds_probe.h"

#include <QMenuBar>
#include <QScrollArea>
#include <QTimer>

#include "dialog_protocol.h"
#include "text_box.h"

// The keyboard alone reaches everything: Tab leaves tables and text boxes,
// the focus follows the page shown, Enter, F2 and Delete act on the row
// picked, and every menu opens by its letter.

namespace {

QWidget* focused() { return QApplication::focusWidget(); }

// The edit dialog of a kind's entries.
QDialog* editDialog(MainBudget* m, const QString& word)
{
    if (word == "income")
        return P::eiDialog(m);
    if (word == "debt")
        return P::edDialog(m);
    if (word == "expenses")
        return P::eeDialog(m);
    if (word == "savings")
        return P::esvDialog(m);
    if (word == "items")
        return P::eitDialog(m);
    return P::ermDialog(m);
}

bool shown(QDialog* dialog) { return dialog && dialog->isVisible(); }

// A key pressed while the window is active: it goes where the focus is.
void press(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(window->windowHandle(), key, modifiers);
}

QString withoutMnemonic(const QAction* action)
{
    return QString(action->text()).remove(QLatin1Char('&'));
}

} // namespace

class TestPagesKeys : public QObject
{
    Q_OBJECT

private slots:
    void init() { fixToday(); }
    void cleanupTestCase() { AppClock::useSystemTime(); }

    void tabLeavesEveryTable_data() { kindRows(); }
    void tabLeavesEveryTable();
    void textBoxesPassTabOn_data();
    void textBoxesPassTabOn();
    void focusFollowsThePageShown();
    void keyboardStartsOnThePageAfterNew();
    void dateFieldsLeaveOnTab_data();
    void dateFieldsLeaveOnTab();
    void datesTypedWhole_data();
    void datesTypedWhole();
    void keysActOnThePickedRow_data() { kindRows(); }
    void keysActOnThePickedRow();
    void contextMenuOffersDelete();
    void menusOpenByTheirLetter();
    void printHasThePlatformShortcut();
};

// With rows in the table, Tab and Shift+Tab each take the focus out of it,
// and the arrows still move from row to row inside.
void TestPagesKeys::tabLeavesEveryTable()
{
    QFETCH(QString, word);
    const Kind& kind = kindOf(word);
    MainWin w;
    MainBudget* m = twoEntries(w, kind);
    QTableWidget* table = kind.table(m);
    clickTableRow(table, 0);
    QCOMPARE(focused(), table);

    press(m, Qt::Key_Down);
    QCOMPARE(table->currentRow(), 1);
    QCOMPARE(focused(), table);

    press(m, Qt::Key_Tab);
    QVERIFY(focused() != table);
    QVERIFY(focused() && !table->isAncestorOf(focused()));

    table->setFocus();
    press(m, Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(focused() != table);
    QCOMPARE(table->currentRow(), 1);
}

void TestPagesKeys::textBoxesPassTabOn_data()
{
    QTest::addColumn<QString>("box");
    QTest::newRow("Additional Info") << "income";
    QTest::newRow("Description") << "savings";
    QTest::newRow("Message") << "reminders";
}

// Tab in a multi-line box moves to the next field and stores no tab.
void TestPagesKeys::textBoxesPassTabOn()
{
    QFETCH(QString, box);
    MainWin w;
    MainBudget* m = openActiveBudget(w);
    QWidget* text = nullptr;
    QDialog* dialog = nullptr;
    if (box == "income") {
        P::addIncomeClick(w);
        dialog = P::iDialog(m);
        text = P::iDialog(m)->additionalInfoTextEdit;
    } else if (box == "savings") {
        P::viewSavings(m);
        click(P::sd(m)->addButton);
        dialog = P::svDialog(m);
        text = P::svDialog(m)->descriptionTextEdit;
    } else {
        P::viewReminders(m);
        click(P::rd(m)->addButton);
        dialog = P::rmDialog(m);
        text = P::rmDialog(m)->messageTextEdit;
    }
    QVERIFY(shown(dialog));
    activate(dialog);
    text->setFocus();
    QCOMPARE(focused(), text);
    press(dialog, Qt::Key_A);
    press(dialog, Qt::Key_Tab);
    QVERIFY(focused() != text);
    press(dialog, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focused(), text);
    press(dialog, Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(focused() != text);

    const QString typed = qobject_cast<QTextEdit*>(text)
                              ? typedText(qobject_cast<QTextEdit*>(text))
                              : typedText(qobject_cast<QPlainTextEdit*>(text));
    QCOMPARE(typed, QString("a"));
}

// A page shown from the View menu takes the focus; the popup menu's Edit
// then never opens an entry of the page left.
void TestPagesKeys::focusFollowsThePageShown()
{
    MainWin w;
    MainBudget* m = openActiveBudget(w);
    addSavings(w, savings("bank", "100"));
    addIncome(w, IncomeInput{});
    P::viewSavings(m);
    clickTableRow(P::sd(m)->savingsTable, 0);
    QCOMPARE(focused(), P::sd(m)->savingsTable);

    QMenu* view = m->menuBar()->actions().at(2)->menu();
    view->actions().at(0)->trigger();   // Budget
    QVERIFY(P::bd(m)->isVisible());
    QCOMPARE(focused(), P::page(m)->incomeTable_2);

    P::popupMenu(m)->actions().at(0)->trigger();   // Edit
    QVERIFY(!shown(P::esvDialog(m)));

    view->actions().at(3)->trigger();   // Reminders
    QCOMPARE(focused(), P::rd(m)->remindersTable);
}

// New leaves the keyboard on the page shown, not nowhere; Tab then walks
// every control of the window and no frame around a page is a stop.
void TestPagesKeys::keyboardStartsOnThePageAfterNew()
{
    MainWin w;
    MainBudget* m = P::mb(w);
    activate(m);
    m->menuBar()->actions().at(0)->menu()->actions().at(0)->trigger();   // New Fiscal Record
    QVERIFY(P::bd(m)->isVisible());
    QCOMPARE(focused(), P::page(m)->incomeTable_2);

    QSet<QWidget*> stops;
    for (int i = 0; i < 60; ++i) {
        press(m, Qt::Key_Tab);
        QWidget* now = focused();
        QVERIFY(now);
        QVERIFY2(!qobject_cast<QScrollArea*>(now), now->metaObject()->className());
        stops << now;
    }
    QVERIFY(stops.contains(P::page(m)->incomeTable_2));
    QVERIFY(stops.contains(P::page(m)->expensesTable_2));
}

void TestPagesKeys::dateFieldsLeaveOnTab_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("income date") << "income";
    QTest::newRow("reminder date and time") << "reminder";
}

// Tab leaves a date field as it leaves any other, from whatever part the
// keyboard is in; Left and Right move between its parts, Up changes one.
void TestPagesKeys::dateFieldsLeaveOnTab()
{
    QFETCH(QString, kind);
    MainWin w;
    MainBudget* m = openActiveBudget(w);
    QDialog* dialog = nullptr;
    QDateTimeEdit* date = nullptr;
    if (kind == "income") {
        P::addIncomeClick(w);
        dialog = P::iDialog(m);
        date = P::iDialog(m)->dateEdit;
    } else {
        P::viewReminders(m);
        click(P::rd(m)->addButton);
        dialog = P::rmDialog(m);
        date = P::rmDialog(m)->dateTimeEdit;
    }
    activate(dialog);
    date->setFocus(Qt::TabFocusReason);
    date->setCurrentSectionIndex(0);
    QCOMPARE(focused(), date);
    press(dialog, Qt::Key_Tab);
    QVERIFY2(focused() != date, "Tab stayed in the date field");
    press(dialog, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focused(), date);

    // Right moves part by part; Up changes the part the keyboard is in.
    date->setCurrentSectionIndex(0);
    const QDateTime before = date->dateTime();
    press(dialog, Qt::Key_Right);
    QCOMPARE(date->currentSectionIndex(), 1);
    press(dialog, Qt::Key_Right);
    QCOMPARE(date->currentSectionIndex(), 2);
    press(dialog, Qt::Key_Left);
    QCOMPARE(date->currentSectionIndex(), 1);
    press(dialog, Qt::Key_Up);
    QVERIFY(date->dateTime() != before);
    QCOMPARE(focused(), date);

    // From the last part too, Tab moves on; nothing typed lands in it.
    date->setCurrentSectionIndex(date->sectionCount() - 1);
    const QDateTime kept = date->dateTime();
    press(dialog, Qt::Key_Tab);
    QVERIFY(focused() != date);
    QCOMPARE(date->dateTime(), kept);
}

void TestPagesKeys::datesTypedWhole_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("shown");
    QTest::newRow("fr_FR") << "fr_FR" << "24/11/2025" << QDate(2025, 11, 24) << "24/11/2025";
    QTest::newRow("de_DE") << "de_DE" << "24.11.2025" << QDate(2025, 11, 24) << "24.11.2025";
    QTest::newRow("en_US") << "en_US" << "11/05/2026" << QDate(2026, 11, 5) << "11/5/2026";
    QTest::newRow("en_US short") << "en_US" << "5/3/2011" << QDate(2011, 5, 3) << "5/3/2011";
    QTest::newRow("C") << "C" << "24/11/2025" << QDate(2025, 11, 24) << "24/11/2025";
}

// A date typed whole, with the desktop's marks between its parts, is the
// date the field takes: each part lands in its own place, none keeps
// today's month or year.
void TestPagesKeys::datesTypedWhole()
{
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(QDate, date);
    QFETCH(QString, shown);
    QLocale::setDefault(QLocale(locale));
    const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::system()); });
    MainWin w;
    MainBudget* m = openActiveBudget(w);
    P::addIncomeClick(w);
    IncomeDialog* dialog = P::iDialog(m);
    activate(dialog);
    dialog->dateEdit->setFocus(Qt::TabFocusReason);
    QCOMPARE(focused(), dialog->dateEdit);
    for (const QChar c : typed)
        QTest::keyClick(dialog->windowHandle(), c.toLatin1());
    QCOMPARE(dialog->dateEdit->date(), date);
    // As the field shows it once left.
    QTest::keyClick(dialog->windowHandle(), Qt::Key_Tab);
    QCOMPARE(dialog->dateEdit->text(), shown);
}

// On the picked row Enter and F2 open its edit dialog, and Delete asks
// before it deletes, as the page's Delete button does.
void TestPagesKeys::keysActOnThePickedRow()
{
    QFETCH(QString, word);
    const Kind& kind = kindOf(word);
    Boxes boxes;
    boxes.install();
    MainWin w;
    MainBudget* m = twoEntries(w, kind);
    QTableWidget* table = kind.table(m);
    clickTableRow(table, 0);
    press(m, Qt::Key_Down);   // B, by the keyboard

    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_F2}) {
        press(m, key);
        QVERIFY2(shown(editDialog(m, word)), qPrintable(QKeySequence(key).toString()));
        closeDialog(editDialog(m, word));
        activate(m);
    }

    boxes.answer = QMessageBox::No;
    press(m, Qt::Key_Delete);
    QCOMPARE(boxes.asked.size(), 1);
    QCOMPARE(kind.names(m).size(), 2);

    boxes.answer = QMessageBox::Yes;
    press(m, Qt::Key_Delete);
    QCOMPARE(boxes.asked.size(), 2);
    // The question names the entry the keyboard picked.
    QVERIFY2(boxes.asked.last().informativeText.contains("\"B\""), qPrintable(boxes.asked.last().informativeText));
    QCOMPARE(kind.names(m).size(), 1);
    QVERIFY(kind.names(m).first().startsWith("A:"));
    UserPrompter::setMessageHandler(nullptr);
}

// A right click on a row offers Delete, reached by its letter.
void TestPagesKeys::contextMenuOffersDelete()
{
    Boxes boxes;
    boxes.install();
    MainWin w;
    const Kind& kind = kindOf("debt");
    MainBudget* m = twoEntries(w, kind);
    QTableWidget* table = kind.table(m);
    clickTableRow(table, 1);

    QStringList offered;
    QTimer::singleShot(0, this, [&] {
        QWidget* popup = QApplication::activePopupWidget();
        if (auto* menu = qobject_cast<QMenu*>(popup)) {
            for (QAction* a : menu->actions())
                offered << (a->isSeparator() ? QString("-") : withoutMnemonic(a));
            QTest::keyClick(menu, Qt::Key_D);
        }
    });
    const QRect cell = table->visualItemRect(table->item(1, 0));
    QTest::mouseClick(m->windowHandle(), Qt::RightButton, Qt::NoModifier,
                      table->viewport()->mapTo(m, cell.center()));
    QTRY_COMPARE(boxes.asked.size(), 1);
    QCOMPARE(offered, (QStringList{"Edit", "Delete", "-", "Cut", "Copy", "Paste"}));
    QCOMPARE(kind.names(m).size(), 1);
    QVERIFY(kind.names(m).first().startsWith("A:"));
    UserPrompter::setMessageHandler(nullptr);
}

// Alt and a menu's letter open it; within each menu no two entries share a
// letter, and every entry has one. Alt alone lights the bar's first menu.
void TestPagesKeys::menusOpenByTheirLetter()
{
    MainWin w;
    MainBudget* m = P::mb(w);
    activate(m);
    const QList<QAction*> menus = m->menuBar()->actions();
    QCOMPARE(menus.size(), 5);
    const QList<Qt::Key> letters = {Qt::Key_F, Qt::Key_E, Qt::Key_V, Qt::Key_T, Qt::Key_H};
    for (int i = 0; i < menus.size(); ++i) {
        QMenu* menu = menus[i]->menu();
        press(m, letters[i], Qt::AltModifier);
        QTRY_VERIFY2(menu->isVisible(), qPrintable(withoutMnemonic(menus[i])));
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!menu->isVisible());
        QTest::keyClick(m->menuBar(), Qt::Key_Escape);   // leave the bar

        QSet<QString> taken;
        for (QAction* entry : menu->actions()) {
            if (entry->isSeparator())
                continue;
            const QString letter = QKeySequence::mnemonic(entry->text()).toString();
            QVERIFY2(!letter.isEmpty(), qPrintable(entry->text()));
            QVERIFY2(!taken.contains(letter), qPrintable(entry->text()));
            taken.insert(letter);
        }
    }

    // Alt alone puts the keyboard on the bar, File lit first.
    QTest::keyPress(m->windowHandle(), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(m->windowHandle(), Qt::Key_Alt, Qt::NoModifier);
    QTRY_COMPARE(m->menuBar()->activeAction(), menus.first());
    QCOMPARE(focused(), static_cast<QWidget*>(m->menuBar()));
}

void TestPagesKeys::printHasThePlatformShortcut()
{
    MainWin w;
    MainBudget* m = openActiveBudget(w);   // printing waits for a budget
    UserPrompter::setPrintHandler([](const PrintRequest&) { return false; });
    QAction* print = nullptr;
    for (QAction* a : m->menuBar()->actions().first()->menu()->actions())
        if (withoutMnemonic(a) == "Print...")
            print = a;
    QVERIFY(print);
    QCOMPARE(print->shortcut(), QKeySequence(QKeySequence::Print));
    QSignalSpy triggered(print, &QAction::triggered);
    press(m, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(triggered.size(), 1);
    UserPrompter::useRealDialogs();
}

QTEST_MAIN(TestPagesKeys)
#include "test_pages_keys.moc"
