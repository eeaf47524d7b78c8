// The forms by keyboard and screen reader: Tab follows the reading order,
// every label names its field by shortcut and to a screen reader, and the
// figures, tables and calendar buttons have names.
#include <QtTest>

#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <memory>

#include "budget_dock.h"
#include "budget_frame.h"
#include "debt_dialog.h"
#include "donate_dialog.h"
#include "edited_debt_dialog.h"
#include "edited_expenses_dialog.h"
#include "edited_income_dialog.h"
#include "edited_savings_dialog.h"
#include "expenses_dialog.h"
#include "get_money_dialog.h"
#include "income_dialog.h"
#include "income_statement_dialog.h"
#include "inventory_dock.h"
#include "item_dialog.h"
#include "label_text.h"
#include "reminder_dialog.h"
#include "reminders_dock.h"
#include "save_money_dialog.h"
#include "savings_dialog.h"
#include "savings_dock.h"
#include "app_language.h"
#include "user_prompter.h"
#include "zelto_calenderwidget.h"

namespace {

// Every dialog with a field or a choice, by the road that opens it; the
// item and reminder classes serve adding and editing alike. The expected
// Tab stops read the form top to bottom, left to right, OK and Cancel last.
struct DialogCase
{
    const char* road;
    std::function<QDialog*()> make;
    QStringList stops;
};

const QStringList kIncomeStops = {"nameLineEdit",   "dateEdit",   "natureComboBox",
                                  "amountLineEdit", "taxLineEdt", "additionalInfoTextEdit",
                                  "okButton",       "cancelButton"};
const QStringList kDebtStops = {"nameLineEdit",   "dueDateEdit",           "priorityLevelComboBox",
                                "amountLineEdit", "APRLineEdit",           "numberOfMonthsLineEdit",
                                "additionalInfoTextEdit", "okButton",      "cancelButton"};
const QStringList kExpenseStops = {"nameLineEdit",   "dueDateEdit",     "priorityLevelComboBox",
                                   "amountLineEdit", "penaltyLineEdit", "additionalInfoTextEdit",
                                   "okButton",       "cancelButton"};
const QStringList kSavingsStops = {"nameLineEdit", "natureComboBox", "amountLineEdit",
                                   "APRLineEdit",  "dueDateEdit",    "descriptionTextEdit",
                                   "okButton",     "cancelButton"};
const QStringList kItemStops = {"nameLineEdit",  "IDCodeLineEdit", "amountLineEdit",
                                "priceLineEdit", "okButton",       "cancelButton"};
const QStringList kReminderStops = {"subjectLineEdit", "dateTimeEdit", "messageTextEdit", "okButton",
                                    "cancelButton"};

const QList<DialogCase>& dialogCases()
{
    static const QList<DialogCase> cases = {
        {"add income", [] { return new IncomeDialog(nullptr); }, kIncomeStops},
        {"edit income", [] { return new EditedIncomeDialog(nullptr); }, kIncomeStops},
        {"add debt", [] { return new DebtDialog(nullptr); }, kDebtStops},
        {"edit debt", [] { return new EditedDebtDialog(nullptr); }, kDebtStops},
        {"add expense", [] { return new ExpensesDialog(nullptr); }, kExpenseStops},
        {"edit expense", [] { return new EditedExpensesDialog(nullptr); }, kExpenseStops},
        {"add savings", [] { return new SavingsDialog(nullptr); }, kSavingsStops},
        {"edit savings", [] { return new EditedSavingsDialog(nullptr); }, kSavingsStops},
        {"add or edit item", [] { return new ItemDialog(nullptr); }, kItemStops},
        {"add or edit reminder", [] { return new ReminderDialog(nullptr); }, kReminderStops},
        {"save money", [] { return new SaveMoneyDialog(nullptr); },
         {"selectSavingsComboBox", "amountLineEdit", "okButton", "cancelButton"}},
        {"get money", [] { return new GetMoneyDialog(nullptr); },
         {"amountLineEdit", "okButton", "cancelButton"}},
        {"donate", [] { return new DonateDialog(nullptr); }, {"donateButton", "cancelButton"}},
        {"income statement", [] { return new IncomeStatementDialog(nullptr); },
         {"textBrowser", "closeButton"}},
    };
    return cases;
}

std::unique_ptr<QDialog> shown(int index)
{
    std::unique_ptr<QDialog> dialog(dialogCases()[index].make());
    dialog->show();
    dialog->activateWindow();
    if (!QTest::qWaitForWindowActive(dialog.get()))
        qWarning("dialog not active");
    return dialog;
}

QString focusName()
{
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("(none)");
}

// Presses Tab (or Shift+Tab) until the focus leaves the field it is in: a
// date field first steps through its day, month and year, as the toolkit's
// date fields do.
void pressTab(bool back = false)
{
    QWidget* from = QApplication::focusWidget();
    for (int press = 0; press < 8 && QApplication::focusWidget() == from; ++press) {
        if (back)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
}

QString accessibleName(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Name) : QString();
}

bool isField(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w)
           || qobject_cast<const QDateTimeEdit*>(w) || qobject_cast<const QTextEdit*>(w)
           || qobject_cast<const QPlainTextEdit*>(w);
}

// The fields a person types into or picks from, not the parts of them.
QList<QWidget*> fieldsOf(QWidget* form)
{
    QList<QWidget*> fields;
    for (QWidget* w : form->findChildren<QWidget*>())
        if (isField(w) && !isField(w->parentWidget()) && !qobject_cast<QTextBrowser*>(w))
            fields << w;
    return fields;
}

// The letter a label's text marks as its shortcut, or 0.
QChar mnemonic(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] != QLatin1Char('&'))
            return text[i + 1].toUpper();
        ++i;
    }
    return QChar();
}

} // namespace

class TestWidgetsAccess : public QObject
{
    Q_OBJECT

private slots:
    // As the program starts: the English forms of a count installed.
    void initTestCase() { useLanguageOf(QLocale::c()); }
    void tabFollowsTheReadingOrder_data();
    void tabFollowsTheReadingOrder();
    void typedAmountAndRateLandInTheirFields();
    void labelsNameTheirFields_data();
    void labelsNameTheirFields();
    void figuresNamedReachableAndCopyable();
    void tablesNamedByTheirHeadings();
    void calendarButtonsAndProgressNamed();
    void tablesSayTheirMonth();
    void calendarDaysReadAsDates();
    void calendarDaysCountTheirReminders_data();
    void calendarDaysCountTheirReminders();
    void calendarDaysReadAsDatesWhileAReaderListens();
    void messageBoxShowsItsWholeTitle();
};

void TestWidgetsAccess::tabFollowsTheReadingOrder_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < dialogCases().size(); ++i)
        QTest::newRow(dialogCases()[i].road) << i;
}

// Tab from the first stop visits every stop in order and comes back to the
// first; Shift+Tab walks the same way back. Text boxes pass Tab on; a date
// field takes a Tab per part of its date before passing it on.
void TestWidgetsAccess::tabFollowsTheReadingOrder()
{
    QFETCH(int, index);
    const auto dialog = shown(index);
    const QStringList& stops = dialogCases()[index].stops;
    // A form opens in its first field; where it has only buttons, the
    // walk starts at the first.
    auto* first = dialog->findChild<QWidget*>(stops.front());
    if (qobject_cast<QAbstractButton*>(first))
        first->setFocus();
    QCOMPARE(focusName(), stops.front());

    QStringList visited{focusName()};
    for (int i = 0; i < stops.size(); ++i) {
        pressTab();
        visited << focusName();
    }
    QCOMPARE(visited, stops + QStringList{stops.front()});

    QStringList back;
    for (int i = 0; i < stops.size(); ++i) {
        pressTab(true);
        back.prepend(focusName());
    }
    QCOMPARE(back, stops);

    // A Tab typed in a text box moved on and left no tab character behind.
    for (QTextEdit* box : dialog->findChildren<QTextEdit*>())
        QVERIFY(!box->toPlainText().contains(QLatin1Char('\t')));
    for (QPlainTextEdit* box : dialog->findChildren<QPlainTextEdit*>())
        QVERIFY(!box->toPlainText().contains(QLatin1Char('\t')));
}

// "12000 Tab 6.9" in the debt form: the amount, then the rate beside it.
void TestWidgetsAccess::typedAmountAndRateLandInTheirFields()
{
    DebtDialog debt(nullptr);
    debt.show();
    QVERIFY(QTest::qWaitForWindowActive(&debt));
    QTest::keyClick(&debt, Qt::Key_A, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), debt.amountLineEdit);
    QTest::keyClicks(debt.amountLineEdit, "12000");
    QTest::keyClick(debt.amountLineEdit, Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), "6.9");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), "24");
    QCOMPARE(debt.amountLineEdit->text(), QStringLiteral("12000"));
    QCOMPARE(debt.APRLineEdit->text(), QStringLiteral("6.9"));
    QCOMPARE(debt.numberOfMonthsLineEdit->text(), QStringLiteral("24"));
}

void TestWidgetsAccess::labelsNameTheirFields_data()
{
    tabFollowsTheReadingOrder_data();
}

// Every field has a label that marks a shortcut letter of its own; Alt and
// that letter go to the field, and a screen reader names the field by the
// label's text.
void TestWidgetsAccess::labelsNameTheirFields()
{
    QFETCH(int, index);
    const auto dialog = shown(index);

    QHash<QWidget*, QLabel*> labelOf;
    QHash<QChar, QString> letters;
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
        if (!label->buddy())
            continue;
        labelOf.insert(label->buddy(), label);
        const QChar letter = mnemonic(label->text());
        QVERIFY2(!letter.isNull(), qPrintable(label->objectName()));
        QVERIFY2(!letters.contains(letter),
                 qPrintable(QString("%1 and %2 share %3").arg(letters.value(letter), label->objectName(), letter)));
        letters.insert(letter, label->objectName());
    }

    for (QWidget* field : fieldsOf(dialog.get())) {
        QLabel* label = labelOf.value(field);
        QVERIFY2(label, qPrintable(field->objectName() + " has no label"));
        // A screen reader takes the label through the field's relation; a
        // combo box's name there is its current item, everything else is
        // named by the label.
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(field);
        bool labelled = false;
        for (const auto& [other, relation] : iface->relations(QAccessible::Label))
            labelled = labelled || other->object() == label;
        QVERIFY2(labelled, qPrintable(field->objectName()));
        if (!qobject_cast<QComboBox*>(field))
            QCOMPARE(accessibleName(field), shownText(label));
        else
            QCOMPARE(field->accessibleName(), shownText(label));

        // From the last stop, so the shortcut really moves the focus.
        dialog->findChild<QWidget*>("cancelButton")->setFocus();
        QTest::keyClick(dialog.get(), mnemonic(label->text()).toLatin1(), Qt::AltModifier);
        QCOMPARE(focusName(), field->objectName());
    }
}

// The totals and balances: named by their labels, reached by Tab after the
// dock's buttons, selected and copied by keys, never changed by typing.
void TestWidgetsAccess::figuresNamedReachableAndCopyable()
{
    BudgetDock budget(nullptr);
    SavingsDock savings(nullptr);
    const QList<QPair<QLabel*, QLineEdit*>> figures = {
        {budget.totalMonthlyIncomeLabel, budget.totalMonthlyIncomeLineEdit},
        {budget.totalMonthlyDebtLabel, budget.totalMonthlyDebtLineEdit},
        {budget.totalMonthlyExpenseLabel, budget.totalMonthlyExpensesLineEdit},
        {budget.currentBalanceLabel, budget.currentBalanceLineEdit},
        {savings.currentBalanceLabel, savings.currentBalanceLineEdit},
    };
    for (const auto& [label, field] : figures)
        QCOMPARE(accessibleName(field), shownText(label));
    QCOMPARE(accessibleName(budget.totalMonthlyIncomeLineEdit), QStringLiteral("Total Monthly Income:"));

    budget.show();
    QVERIFY(QTest::qWaitForWindowActive(&budget));
    budget.deleteButton->setFocus();
    QStringList visited;
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << focusName();
    }
    QCOMPARE(visited, (QStringList{"totalMonthlyIncomeLineEdit", "totalMonthlyDebtLineEdit",
                                   "totalMonthlyExpensesLineEdit", "currentBalanceLineEdit"}));

    QLineEdit* balance = budget.currentBalanceLineEdit;
    balance->setText(QStringLiteral("-1234567.89"));
    QTest::keyClick(balance, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(balance, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("-1234567.89"));
    QTest::keyClicks(balance, "42");
    QTest::keyClick(balance, Qt::Key_Backspace);
    QCOMPARE(balance->text(), QStringLiteral("-1234567.89"));
}

// Each entry table is named by the heading above it, and its column
// headers stay readable to a screen reader.
void TestWidgetsAccess::tablesNamedByTheirHeadings()
{
    BudgetFrame page(nullptr);
    SavingsDock savings(nullptr);
    InventoryDock inventory(nullptr);
    RemindersDock reminders(nullptr);
    const QList<QPair<QLabel*, QTableWidget*>> tables = {
        {page.incomeLabel_2, page.incomeTable_2},     {page.debtLabel_2, page.debtTable_2},
        {page.expensesLabel_2, page.expensesTable_2}, {savings.savingsLabel, savings.savingsTable},
        {inventory.inventoryLabel, inventory.inventoryTable},
        {reminders.remindersLabel, reminders.remindersTable},
    };
    for (const auto& [label, table] : tables) {
        QCOMPARE(accessibleName(table), label->text().trimmed());
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(table);
        QStringList headers;
        for (int i = 0; i < iface->childCount(); ++i)
            if (QAccessibleInterface* child = iface->child(i); child->role() == QAccessible::ColumnHeader)
                headers << child->text(QAccessible::Name);
        QCOMPARE(headers.size(), table->columnCount());
        QCOMPARE(headers.front(), table->horizontalHeaderItem(0)->text());
    }
    QCOMPARE(accessibleName(page.debtTable_2), QStringLiteral("Debt"));
}

void TestWidgetsAccess::calendarButtonsAndProgressNamed()
{
    BudgetDock dock(nullptr);
    QStringList names;
    for (const char* button : {"qt_calendar_prevmonth", "qt_calendar_nextmonth"})
        names << accessibleName(dock.calendar->findChild<QToolButton*>(button));
    QCOMPARE(names, (QStringList{"Previous Month", "Next Month"}));
    QCOMPARE(accessibleName(dock.progressBar), QStringLiteral("Save Progress"));
}

// A month page and each of its tables carry the month, so a screen reader
// hears which month's income it is in.
void TestWidgetsAccess::tablesSayTheirMonth()
{
    BudgetFrame page(nullptr);
    page.setMonth(12);
    page.setYear(2026);
    QCOMPARE(accessibleName(page.incomeTable_2), QStringLiteral("Income of 12/2026"));
    QCOMPARE(accessibleName(page.debtTable_2), QStringLiteral("Debt of 12/2026"));
    QCOMPARE(accessibleName(page.expensesTable_2), QStringLiteral("Expenses of 12/2026"));
    QCOMPARE(accessibleName(&page), QStringLiteral("Budget of 12/2026"));

    // A page whose form is built when first shown is named then.
    BudgetFrame later(nullptr, BudgetFrame::FormBuild::WhenShown);
    later.setMonth(3);
    later.setYear(2027);
    later.buildForm();
    QCOMPARE(accessibleName(later.incomeTable_2), QStringLiteral("Income of 3/2027"));
}

// The calendar is named; its days say their full date and whether a
// reminder falls due, the day the keyboard is on is the focused one, and
// Return or Space on it picks it as a click does.
void TestWidgetsAccess::calendarDaysReadAsDates()
{
    RemindersDock dock(nullptr);
    ZeltoCalendarWidget* calendar = dock.calendar;
    const QDate dentist(2026, 12, 15);
    calendar->setReminderDate(dentist);
    calendar->setSelectedDate(dentist);
    dock.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dock));
    auto* days = calendar->findChild<QTableView*>();
    QVERIFY(days);
    days->setFocus(Qt::TabFocusReason);
    QVERIFY(QTest::qWaitForWindowActive(&dock) || days->hasFocus());

    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(days);
    QVERIFY(!table->text(QAccessible::Name).isEmpty());
    QAccessibleInterface* day = table->focusChild();
    QVERIFY(day);
    const QString longDate = calendar->locale().toString(dentist, QLocale::LongFormat);
    QCOMPARE(day->text(QAccessible::Name), longDate + QStringLiteral(", a reminder is due"));
    QVERIFY(day->state().focused);
    QVERIFY(day->rect().isValid());

    // The next day holds none.
    QTest::keyClick(days, Qt::Key_Right);
    QCOMPARE(calendar->selectedDate(), dentist.addDays(1));
    QCOMPARE(table->focusChild()->text(QAccessible::Name),
             calendar->locale().toString(dentist.addDays(1), QLocale::LongFormat));

    QSignalSpy clicks(calendar, &QCalendarWidget::clicked);
    QTest::keyClick(days, Qt::Key_Left);
    QTest::keyClick(days, Qt::Key_Return);
    QTest::keyClick(days, Qt::Key_Space);
    QCOMPARE(clicks.size(), 2);
    QCOMPARE(clicks.at(0).at(0).toDate(), dentist);
    QCOMPARE(clicks.at(1).at(0).toDate(), dentist);
    // Space only picks: no box for typing a date opens over the days.
    const QList<QLabel*> labels = calendar->findChildren<QLabel*>();
    QVERIFY(std::none_of(labels.cbegin(), labels.cend(), [](const QLabel* label) { return label->isVisible(); }));
}

// One reminder or two on a day, as a screen reader hears the day in each
// language: the count in the language's own plural.
void TestWidgetsAccess::calendarDaysCountTheirReminders_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("due");
    QTest::addColumn<QString>("said");
    QTest::newRow("English, one") << "en" << 1 << ", a reminder is due";
    QTest::newRow("English, two") << "en" << 2 << ", 2 reminders are due";
    QTest::newRow("German, one") << "de" << 1 << ", eine Erinnerung ist fällig";
    QTest::newRow("German, two") << "de" << 2 << ", 2 Erinnerungen sind fällig";
    QTest::newRow("French, one") << "fr" << 1 << ", un rappel arrive à échéance";
    QTest::newRow("French, two") << "fr" << 2 << ", 2 rappels arrivent à échéance";
}

void TestWidgetsAccess::calendarDaysCountTheirReminders()
{
    QFETCH(QString, language);
    QFETCH(int, due);
    QFETCH(QString, said);
    QVERIFY(useLanguageOf(QLocale(language)) || language == QLatin1String("en"));
    const auto back = qScopeGuard([] { useLanguageOf(QLocale::c()); });
    RemindersDock dock(nullptr);
    ZeltoCalendarWidget* calendar = dock.calendar;
    const QDate dentist(2026, 12, 15);
    for (int i = 0; i < due; ++i)
        calendar->setReminderDate(dentist);
    calendar->setSelectedDate(dentist);
    dock.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dock));
    auto* days = calendar->findChild<QTableView*>();
    QVERIFY(days);
    days->setFocus(Qt::TabFocusReason);
    QAccessibleInterface* day = QAccessible::queryAccessibleInterface(days)->focusChild();
    QVERIFY(day);
    QCOMPARE(day->text(QAccessible::Name), calendar->locale().toString(dentist, QLocale::LongFormat) + said);
}

// A screen reader listening from the start, as on a desktop that runs one,
// asks for the day view while the calendar is still being built; the
// toolkit's table of the days made then never stands in for the calendar's
// own: every day cell a reader walks to says its date, none is a bare
// number, and no header row of "1" to "8" is read.
void TestWidgetsAccess::calendarDaysReadAsDatesWhileAReaderListens()
{
    // Stands for the reader's bridge: each day view is asked for as soon as
    // it has children of its own, inside the calendar's building.
    class EarlyReader : public QObject
    {
    protected:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::ChildAdded && watched->inherits("QCalendarView"))
                QAccessible::queryAccessibleInterface(watched);
            return false;
        }
    } reader;
    qApp->installEventFilter(&reader);
    const auto quiet = qScopeGuard([&reader] { qApp->removeEventFilter(&reader); });

    // Two calendars: the first built and the ones after it alike.
    for (int round = 0; round < 2; ++round) {
        RemindersDock dock(nullptr);
        ZeltoCalendarWidget* calendar = dock.calendar;
        const QDate due(2026, 12, 28);
        calendar->setReminderDate(due);
        calendar->setSelectedDate(due);
        dock.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dock));

        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(calendar->findChild<QTableView*>());
        QVERIFY(table);
        QCOMPARE(table->text(QAccessible::Name), QStringLiteral("Reminder calendar"));
        QStringList heard;
        for (int i = 0; i < table->childCount(); ++i) {
            QAccessibleInterface* child = table->child(i);
            QVERIFY(child);
            QVERIFY2(child->role() == QAccessible::Cell, qPrintable(child->text(QAccessible::Name)));
            heard << child->text(QAccessible::Name);
        }
        QCOMPARE(heard.size(), 42);
        const QString longDate = calendar->locale().toString(due, QLocale::LongFormat);
        QVERIFY(heard.contains(longDate + QStringLiteral(", a reminder is due")));
        QVERIFY(heard.contains(calendar->locale().toString(due.addDays(1), QLocale::LongFormat)));
        for (const QString& day : std::as_const(heard))
            QVERIFY2(day.toInt() == 0, qPrintable(day));
    }
}

// The box is at least as wide as its title needs, where the plain message
// box, sized by its short text alone, is not.
void TestWidgetsAccess::messageBoxShowsItsWholeTitle()
{
    const QString title = QStringLiteral("Savings Entry Deletion");
    const int needed = UserPrompter::titleWidth(title);
    QMessageBox plain(QMessageBox::Question, title, QStringLiteral("Delete?"), QMessageBox::Yes | QMessageBox::No);
    plain.show();
    QVERIFY(plain.width() < needed);
    plain.hide();

    int width = 0;
    QTimer::singleShot(0, this, [&width] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        width = box->width();
        box->done(QMessageBox::No);
    });
    PromptRequest request;
    request.title = title;
    request.text = QStringLiteral("Delete?");
    request.icon = QMessageBox::Question;
    request.buttons = QMessageBox::Yes | QMessageBox::No;
    QCOMPARE(UserPrompter::ask(request), QMessageBox::No);
    QVERIFY2(width >= needed, qPrintable(QString("%1 < %2").arg(width).arg(needed)));
}

QTEST_MAIN(TestWidgetsAccess)
#include "test_widgets_access.moc"
