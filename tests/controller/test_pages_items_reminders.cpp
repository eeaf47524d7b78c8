// The inventory and reminders pages: their rows, adding and editing.
#include "test_pages_probe.h"

#include <QGroupBox>
#include <QLabel>
#include <QPointer>

#include "label_text.h"

#include <climits>

// The inventory and reminders pages, the reminder days of the four dock
// calendars, and the forms of the savings, item, reminder and money dialogs.

namespace {

// Clicks the row first because the editor opens on the picked row of the inventory table. It
// returns whether an edit dialog now exists and is visible, so a caller's QVERIFY fails at the
// call site rather than on a null dialog later.
bool openItemEditor(MainBudget* m, int row)
{
    clickRow(P::id(m)->inventoryTable, row);
    P::editItem(m);
    return P::eitDialog(m) && P::eitDialog(m)->isVisible();
}

// Works like openItemEditor but on the reminders table: the row click comes before
// P::editReminder, and it returns false when no visible reminder editor came up.
bool openReminderEditor(MainBudget* m, int row)
{
    clickRow(P::rd(m)->remindersTable, row);
    P::editReminder(m);
    return P::ermDialog(m) && P::ermDialog(m)->isVisible();
}

// The item ID is the upper-cased name, so "chair" gives "CHAIR", as the expected row
// "CHAIR|chair|4|12.50" shows. An empty name gives an empty ID.
ItemInput item(const char* name, const char* number, const char* price)
{
    ItemInput in;
    in.name = name;
    in.itemID = QString(name).toUpper();
    in.number = number;
    in.price = price;
    return in;
}

// Copies the item at the row by value, then hands its fields to a DeleteItemCommand pushed on the
// undo stack, so the delete runs through the same undo path as the page. The row is not
// range-checked and must name an existing item.
void pushDeleteItem(MainBudget* m, int row)
{
    const Items e = P::itList(m)[std::size_t(row)];
    P::stack(m).push(new DeleteItemCommand(m, e.getName(), e.getPrice(), e.getNumber(),
                                           e.getItemID(), e.getIDCode()));
}

// Copies the reminder at the row and pushes a DeleteReminderCommand built from its fields. The
// fourth argument is the constant HIGH rather than a value read from the reminder. The row must
// exist.
void pushDeleteReminder(MainBudget* m, int row)
{
    const Reminder e = P::rList(m)[std::size_t(row)];
    P::stack(m).push(new DeleteReminderCommand(m, e.getDueDate(), e.getSubject(), e.getMessage(),
                                               HIGH, e.getIDCode()));
}

} // namespace

// Drives the inventory and reminders pages through their dialogs and undo stack, then checks the
// lists, the table rows, the id counters and the four calendars against each other.
class TestPagesItemsReminders : public QObject
{
    Q_OBJECT

private slots:
    // Fixes today before every test, which is why the add dialogs are expected to be dated
    // 2012-03-15.
    void init() { fixToday(); }

    // Adds three items that are accepted and one that is first refused. It then checks how the
    // table formats them against what the list stores.
    void inventoryRows()
    {
        MainWin w;
        MainBudget* m = openBudget(w);
        addItem(w, item("chair", "4", "12.5"));
        addItem(w, item("lamp", "0", "1234.5678"));
        // Starts from an empty name and replaces it with 120 'n' characters, so the item ID that
        // item() derived stays empty and the table row starts with "|".
        ItemInput longName = item("", "3", "0.00001");
        longName.name = QString(120, 'n');
        longName.itemID = "";
        addItem(w, longName);
        {
            // OK names both fields and leaves the dialog open; put right,
            // they go through.
            const RefusedOk refusals;
            // "7x" and "12abc" are both refused. The list stays at three items until the two
            // fields are retyped as "7" and "12", and only then does OK close the dialog.
            addItem(w, item("odd", "7x", "12abc"));
            ItemDialog* d = P::itDialog(m);
            QVERIFY(refusals.named(d, "Number"));
            QVERIFY(refusals.named(d, "Price"));
            QCOMPARE(P::itList(m).size(), std::size_t(3));
            type(d->amountLineEdit, "7");
            type(d->priceLineEdit, "12");
            click(d->okButton);
            QVERIFY(!d->isVisible());
        }

        // The table formats, while the list does not: 12.5 shows as "12.50", 1234.5678 and 0.00001
        // keep their digits, and the 120-character name is cut to 99 characters.
        QCOMPARE(rows(P::id(m)->inventoryTable),
                 QStringList({"CHAIR|chair|4|12.50", "LAMP|lamp|0|1234.5678",
                              "|" + QString(99, 'n') + "|3|0.00001", "ODD|odd|7|12"}));
        // The list keeps the whole 120-character name that the table shortened.
        QCOMPARE(P::itList(m)[2].getName(), std::string(120, 'n'));
        QCOMPARE(P::itList(m)[3].getNumber(), 7);
        // The item id counter counts the four accepted adds, including the one that was corrected
        // after its refusal.
        QCOMPARE(P::idForItem(m), 4);
    }

    // The item dialog shows every value whole and exactly; OK without a
    // change stores what was there.
    void inventoryEdit()
    {
        MainWin w;
        MainBudget* m = openBudget(w);
        addItem(w, item("chair", "4", "12.5"));
        addItem(w, item("lamp", "0", "1234.5678"));
        ItemInput longName = item("", "3", "0.1");
        longName.name = QString(120, 'n');
        addItem(w, longName);

        QVERIFY(openItemEditor(m, 1));
        // Held in a QPointer so that, after the following editor openings, the test can check this
        // dialog object was deleted rather than reused.
        QPointer<ItemDialog> d = P::eitDialog(m);
        // The edit dialog belongs to the MainBudget, while the savings add dialog in
        // addDialogProtocol belongs to the main window.
        QCOMPARE(d->parent(), m);
        QCOMPARE(d->windowTitle(), QString("Item Info"));
        QCOMPARE(d->nameLineEdit->text(), QString("lamp"));
        QCOMPARE(d->IDCodeLineEdit->text(), QString("LAMP"));
        QCOMPARE(d->amountLineEdit->text(), QString("0"));
        QCOMPARE(d->priceLineEdit->text(), QString("1234.5678"));
        click(d->cancelButton);

        // Snapshot taken before three OKs with nothing changed; each row must describe the same
        // afterwards, so an unchanged OK stores exactly what it showed.
        const QStringList before = describeAll(P::itList(m));
        for (int row = 0; row < 3; ++row) {
            QVERIFY(openItemEditor(m, row));
            click(P::eitDialog(m)->okButton);
        }
        QCOMPARE(describeAll(P::itList(m)), before);
        QVERIFY(d.isNull());

        QVERIFY(openItemEditor(m, 1));
        type(P::eitDialog(m)->nameLineEdit, "desk");
        type(P::eitDialog(m)->amountLineEdit, "2");
        type(P::eitDialog(m)->priceLineEdit, "3.25");
        type(P::eitDialog(m)->IDCodeLineEdit, "");
        click(P::eitDialog(m)->okButton);
        // An emptied IDCode field is stored as empty, which leaves an empty slot in the
        // description and an empty first cell in the table row.
        QCOMPARE(describe(P::itList(m)[1]), QString("desk | 3.25 | 2 |  | 2"));
        QCOMPARE(rows(P::id(m)->inventoryTable)[1], QString("|desk|2|3.25"));

        // Edit after another table was clicked does nothing.
        clickRow(P::id(m)->inventoryTable, 0);
        P::focus(m, "income");
        click(P::id(m)->editButton);
        QVERIFY(!P::eitDialog(m)->isVisible());
        QCOMPARE(describe(P::itList(m)[0]), before[0]);
        // Four commands on the stack: the three adds plus the desk edit. The unchanged OKs and the
        // ignored Edit pushed nothing.
        QCOMPARE(P::stack(m).count(), 4);   // the one edit that changed something
    }

    // Checks that undo and redo of adds and deletes restore both the list and the id counter, and
    // that a delete renumbers the remaining items.
    void inventoryUndoAndRedo()
    {
        MainWin w;
        MainBudget* m = openBudget(w);
        addItem(w, item("a", "1", "1"));
        addItem(w, item("b", "2", "2"));
        addItem(w, item("c", "3", "3"));
        P::stack(m).undo();
        // Undoing the third add removes "c" and steps the id counter back from 3 to 2.
        QCOMPARE(namesOf(P::itList(m)), QStringList({"a:1", "b:2"}));
        QCOMPARE(P::idForItem(m), 2);
        QCOMPARE(P::id(m)->inventoryTable->rowCount(), 2);
        P::stack(m).redo();
        QCOMPARE(namesOf(P::itList(m)), QStringList({"a:1", "b:2", "c:3"}));

        pushDeleteItem(m, 0);
        // Deleting "a" renumbers the rest: b goes from 2 to 1 and c from 3 to 2. Undo at the next
        // step restores a:1, b:2, c:3.
        QCOMPARE(namesOf(P::itList(m)), QStringList({"b:1", "c:2"}));
        QCOMPARE(rows(P::id(m)->inventoryTable)[0], QString("B|b|2|2"));
        P::stack(m).undo();
        QCOMPARE(namesOf(P::itList(m)), QStringList({"a:1", "b:2", "c:3"}));
        // Undoing the delete also puts the id counter back to 3.
        QCOMPARE(P::idForItem(m), 3);
        P::stack(m).redo();
        QCOMPARE(P::id(m)->inventoryTable->rowCount(), 2);
    }

    // A reminder keeps its time of day to the second; the table shows its
    // day and subject, a click its message.
    void remindersAddAndEdit()
    {
        MainWin w;
        MainBudget* m = openBudget(w);
        // Only the due time and message are set, so the subject is ReminderInput's default, which
        // the expected description shows as "call".
        ReminderInput first;
        first.due = QDateTime(QDate(2011, 3, 5), QTime(14, 30, 45));
        first.message = "<b>pay</b> the bank";
        addReminder(w, first);
        ReminderInput second = reminder("", QDate(2011, 12, 31));
        second.subject = QString(250, 's');
        second.message = QString(1200, 'm');
        addReminder(w, second);

        QCOMPARE(describe(P::rList(m)[0]),
                 QString("call | <b>pay</b> the bank | 2011-3-5 14:30:45 | 0 | 0 | 1"));
        QCOMPARE(P::rList(m)[1].getSubject(), std::string(250, 's'));
        // The table shows the day as day/month/year without padding ("5/3/2011") and cuts the
        // 250-character subject to 199 characters, while the list keeps all 250.
        QCOMPARE(rows(P::rd(m)->remindersTable),
                 QStringList({"5/3/2011|call", "31/12/2011|" + QString(199, 's')}));
        QCOMPARE(P::idForReminder(m), 2);

        clickRow(P::rd(m)->remindersTable, 0);
        QCOMPARE(P::rd(m)->textBrowser->toPlainText(), first.message);

        // The dialog shows the reminder whole; OK unchanged keeps it, the
        // time to the second and the dealt-with flag included.
        P::rList(m)[1].setIsReminderDealtWith(true);
        const QStringList before = describeAll(P::rList(m));
        QVERIFY(openReminderEditor(m, 1));
        QPointer<ReminderDialog> d = P::ermDialog(m);
        QCOMPARE(d->parent(), m);
        QCOMPARE(d->subjectLineEdit->text(), second.subject);
        QCOMPARE(d->messageTextEdit->toPlainText(), second.message);
        // The second reminder came from the reminder() helper with only a date, and the editor
        // shows it at 09:00:00.
        QCOMPARE(d->dateTimeEdit->dateTime(), QDateTime(QDate(2011, 12, 31), QTime(9, 0, 0)));
        click(d->okButton);
        QVERIFY(openReminderEditor(m, 0));
        // The first reminder's 14:30:45 reaches the editor with its seconds, so an unchanged OK
        // cannot round the time.
        QCOMPARE(P::ermDialog(m)->dateTimeEdit->time(), QTime(14, 30, 45));
        click(P::ermDialog(m)->okButton);
        QCOMPARE(describeAll(P::rList(m)), before);

        QVERIFY(openReminderEditor(m, 1));
        // Changes the date, time, subject and a two-line message together. The expected
        // description keeps the newline and the new time to the second.
        P::ermDialog(m)->dateTimeEdit->setDateTime(QDateTime(QDate(2011, 3, 9), QTime(10, 11, 12)));
        type(P::ermDialog(m)->subjectLineEdit, "moved");
        P::ermDialog(m)->messageTextEdit->setPlainText("new\nmessage");
        click(P::ermDialog(m)->okButton);
        QCOMPARE(describe(P::rList(m)[1]),
                 QString("moved | new\nmessage | 2011-3-9 10:11:12 | 0 | 1 | 2"));
        QCOMPARE(rows(P::rd(m)->remindersTable)[1], QString("9/3/2011|moved"));
        // The edited row stays picked, and the message box follows it.
        QCOMPARE(P::rd(m)->remindersTable->selectionModel()->selectedRows().size(), 1);
        QCOMPARE(P::rd(m)->remindersTable->currentRow(), 1);
        QCOMPARE(P::rd(m)->textBrowser->toPlainText(), QString("new\nmessage"));

        // Cancel and a wrong focus leave everything as it was.
        QVERIFY(openReminderEditor(m, 0));
        type(P::ermDialog(m)->subjectLineEdit, "x");
        click(P::ermDialog(m)->cancelButton);
        clickRow(P::rd(m)->remindersTable, 0);
        P::focus(m, "items");
        click(P::rd(m)->editButton);
        QVERIFY(!P::ermDialog(m)->isVisible());
        QCOMPARE(P::rList(m)[0].getSubject(), std::string("call"));
        QCOMPARE(calendarMismatch(m), QString());
    }

    // Every road that changes the reminder list changes the four calendars'
    // days once, index for index.
    void calendarDaysFollowTheList()
    {
        MainWin w;
        MainBudget* m = openBudget(w);
        const QDate may3(2012, 5, 3), may5(2012, 5, 5), may9(2012, 5, 9);
        addReminder(w, reminder("R0", may3));
        addReminder(w, reminder("R1", may5));
        addReminder(w, reminder("R2", may5));   // two on one day
        QCOMPARE(reminderDays(m), QList<QDate>({may3, may5, may5}));
        QCOMPARE(calendarMismatch(m), QString());

        QVERIFY(openReminderEditor(m, 0));
        P::ermDialog(m)->dateTimeEdit->setDate(may9);
        click(P::ermDialog(m)->okButton);
        QCOMPARE(reminderDays(m), QList<QDate>({may9, may5, may5}));
        QCOMPARE(calendarMismatch(m), QString());

        // A click on a framed day selects its reminder's row and shows the
        // reminders page; with two on one day the later row stays selected.
        P::sd(m)->calendar->setSelectedDate(may9);
        // Emits clicked directly, as a mouse click on the day would. May 9 belongs to row 0, and
        // the view switches from the savings page to the reminders page.
        emit P::sd(m)->calendar->clicked(may9);
        QCOMPARE(P::rd(m)->remindersTable->currentRow(), 0);
        QVERIFY(P::rd(m)->isVisible());
        QVERIFY(!P::sd(m)->isVisible());
        P::bd(m)->calendar->setSelectedDate(may5);
        emit P::bd(m)->calendar->clicked(may5);
        // May 5 belongs to rows 1 and 2, and row 2 ends up current.
        QCOMPARE(P::rd(m)->remindersTable->currentRow(), 2);

        // Labels each mismatch with the road that was just taken, so a failure names the undo,
        // redo or delete that broke the match.
        const auto step = [&](const char* what) {
            const QString mismatch = calendarMismatch(m);
            QVERIFY2(mismatch.isEmpty(), qPrintable(QString(what) + " " + mismatch));
        };
        P::stack(m).undo();   // the edit
        QCOMPARE(reminderDays(m), QList<QDate>({may3, may5, may5}));
        step("undo edit");
        P::stack(m).undo();
        QCOMPARE(P::rList(m).size(), std::size_t(2));
        step("undo add");
        P::stack(m).redo();
        P::stack(m).redo();   // the edit again
        QCOMPARE(reminderDays(m), QList<QDate>({may9, may5, may5}));
        step("redo add");
        // Deletes R1 at row 1, leaving the days May 9 and May 5.
        pushDeleteReminder(m, 1);
        QCOMPARE(reminderDays(m), QList<QDate>({may9, may5}));
        step("delete");
        P::stack(m).undo();
        QCOMPARE(reminderDays(m), QList<QDate>({may9, may5, may5}));
        QCOMPARE(P::idForReminder(m), 3);
        step("undo delete");
        P::stack(m).redo();
        step("redo delete");
        // Undoing twice after this reverses this delete and then the redone delete of row 1, which
        // brings all three days back.
        pushDeleteReminder(m, 0);
        step("delete first");
        P::stack(m).undo();
        P::stack(m).undo();
        QCOMPARE(reminderDays(m), QList<QDate>({may9, may5, may5}));
        step("undo both deletes");
        while (P::stack(m).canUndo())
            P::stack(m).undo();
        QVERIFY(P::rList(m).empty());
        step("all undone");
        while (P::stack(m).canRedo())
            P::stack(m).redo();
        // Redoing everything replays three adds, the edit and both deletes, so 3 − 2 leaves one
        // reminder.
        QCOMPARE(P::rList(m).size(), std::size_t(1));   // all three back, both deletions again
        step("all redone");

        // A mark removed by a position that names none changes nothing.
        P::rd(m)->calendar->repaintReminders(7);
        P::rd(m)->calendar->repaintReminders(-1);
        step("out of range");
    }

    // The forms, as the roads that open and read them rely on.
    void forms()
    {
        struct Widget
        {
            const char* name;
            const char* className;
            const char* text; // as the form shows it
        };
        // box is the group box's object name and boxTitle its shown title.
        struct Form
        {
            QDialog* dialog;
            const char* objectName;
            const char* title;
            QSize size;
            const char* box;
            const char* boxTitle;
            QList<Widget> widgets;
        };
        SavingsDialog savingsDialog(nullptr);
        EditedSavingsDialog editedSavingsDialog(nullptr);
        ItemDialog itemDialog(nullptr);
        ReminderDialog reminderDialog(nullptr);
        SaveMoneyDialog saveMoneyDialog(nullptr);
        GetMoneyDialog getMoneyDialog(nullptr);
        // Shared by both savings dialogs, which are checked against the same object name, title,
        // size and widgets.
        const QList<Widget> savingsWidgets = {
            {"nameLineEdit", "QLineEdit", ""},
            {"nameLabel", "QLabel", "Name:"},
            {"natureLabel", "QLabel", "Nature:"},
            {"amountLabel", "QLabel", "Amount:"},
            {"APRLabel", "QLabel", "APR(%):"},
            {"natureComboBox", "QComboBox", ""},
            {"APRLineEdit", "QLineEdit", ""},
            {"amountLineEdit", "QLineEdit", ""},
            {"okButton", "QPushButton", "OK"},
            {"cancelButton", "QPushButton", "Cancel"},
            {"descriptionLabel", "QLabel", "Description:"},
            {"descriptionTextEdit", "QTextEdit", ""},
            {"amountLabel_2", "QLabel", "Date:"},
            {"dueDateEdit", "QDateEdit", ""},
        };
        const QList<Form> forms = {
            {&savingsDialog, "savingsDialog", "Savings Info", {401, 296}, "savingsBox", "Savings", savingsWidgets},
            {&editedSavingsDialog, "savingsDialog", "Savings Info", {401, 296}, "savingsBox",
             "Savings", savingsWidgets},
            {&itemDialog, "itemDialog", "Item Info", {400, 214}, "itemBox", "Item",
             {{"nameLineEdit", "QLineEdit", ""},
              {"nameLabel", "QLabel", "Name:"},
              {"amountLabel", "QLabel", "Number:"},
              {"priceLabel", "QLabel", "Price:"},
              {"priceLineEdit", "QLineEdit", ""},
              {"amountLineEdit", "QLineEdit", ""},
              {"okButton", "QPushButton", "OK"},
              {"cancelButton", "QPushButton", "Cancel"},
              {"IDCodeLabel", "QLabel", "IDCode:"},
              {"IDCodeLineEdit", "QLineEdit", ""}}},
            {&reminderDialog, "reminderDialog", "Reminder Info", {253, 274}, "reminderBox",
             "Reminder",
             {{"subjectLabel", "QLabel", "Subject:"},
              {"subjectLineEdit", "QLineEdit", ""},
              {"dateTimeLabel", "QLabel", "Date & Time:"},
              {"dateTimeEdit", "QDateTimeEdit", ""},
              {"messageLabel", "QLabel", "Message:"},
              {"messageTextEdit", "QPlainTextEdit", ""},
              {"okButton", "QPushButton", "OK"},
              {"cancelButton", "QPushButton", "Cancel"}}},
            {&saveMoneyDialog, "saveMoneyDialog", "Save Money Info", {400, 177}, "saveMoneyBox",
             "Save Money",
             {{"selectSavingsLabel", "QLabel", "Select Savings:"},
              {"amountLabel", "QLabel", "Amount:"},
              {"selectSavingsComboBox", "QComboBox", ""},
              {"amountLineEdit", "QLineEdit", ""},
              {"okButton", "QPushButton", "OK"},
              {"cancelButton", "QPushButton", "Cancel"}}},
            {&getMoneyDialog, "getMoneyDialog", "Get Money info", {237, 115}, "getMoneyBox",
             "Get Money",
             {{"amountLineEdit", "QLineEdit", ""},
              {"amountLabel", "QLabel", "Amount:"},
              {"okButton", "QPushButton", "OK"},
              {"cancelButton", "QPushButton", "Cancel"}}},
        };
        for (const Form& form : forms) {
            // The dialog's class name prefixes every failure message so a failure shows which form
            // it came from.
            const QString where = QString::fromLatin1(form.dialog->metaObject()->className());
            QVERIFY2(form.dialog->objectName() == form.objectName, qPrintable(where));
            QVERIFY2(form.dialog->windowTitle() == form.title, qPrintable(where));
            QVERIFY2(form.dialog->size() == form.size, qPrintable(where));
            // A freshly built dialog is hidden and not modal. addDialogProtocol shows that the
            // page makes it modal when it opens one.
            QVERIFY2(!form.dialog->isVisible() && !form.dialog->isModal(), qPrintable(where));
            auto* box = form.dialog->findChild<QGroupBox*>(form.box);
            QVERIFY2(box && box->title() == form.boxTitle, qPrintable(where));
            // The box fills the dialog; its layout places every widget.
            QVERIFY2(form.dialog->layout()->indexOf(box) >= 0, qPrintable(where));
            QStringList order;
            for (const Widget& e : form.widgets) {
                auto* widget = form.dialog->findChild<QWidget*>(e.name);
                const QString at = where + ' ' + e.name;
                QVERIFY2(widget, qPrintable(at));
                QVERIFY2(QString(widget->metaObject()->className()) == e.className, qPrintable(at));
                // Every listed widget sits directly in the group box, not in a nested container.
                QVERIFY2(widget->parentWidget() == box, qPrintable(at));
                QVERIFY2(box->layout()->indexOf(widget) >= 0, qPrintable(at));
                // Only labels and push buttons have their text read. For every other widget the
                // text stays empty, which is why their expected text is "".
                QString text;
                if (auto* label = qobject_cast<QLabel*>(widget))
                    text = shownText(label);
                else if (auto* button = qobject_cast<QPushButton*>(widget))
                    text = button->text();
                QVERIFY2(text == e.text, qPrintable(at + " text " + text));
                if (auto* line = qobject_cast<QLineEdit*>(widget))
                    QVERIFY2(line->text().isEmpty(), qPrintable(at));
            }
        }
        QStringList natures;
        for (int i = 0; i < savingsDialog.natureComboBox->count(); ++i)
            natures << savingsDialog.natureComboBox->itemText(i);
        QCOMPARE(natures, QStringList({"STOCK", "BANK"}));
        QCOMPARE(savingsDialog.natureComboBox->currentText(), QString("STOCK"));
        // Running retranslateUi again must not add the two natures a second time.
        savingsDialog.retranslateUi(&savingsDialog);
        QCOMPARE(savingsDialog.natureComboBox->count(), 2);
        // A freshly built Save Money dialog has no accounts in its list.
        QCOMPARE(saveMoneyDialog.selectSavingsComboBox->count(), 0);
    }

    // Each add dialog opens fresh, dated today where it has a date, takes
    // texts of any length, and Cancel or Escape adds nothing.
    void addDialogProtocol()
    {
        MainWin w;
        MainBudget* m = openBudget(w);
        click(P::sd(m)->addButton);
        QPointer<SavingsDialog> first = P::svDialog(m);
        // The savings add dialog belongs to the main window, is shown and is modal.
        QCOMPARE(first->parent(), &w);
        QVERIFY(first->isVisible() && first->isModal());
        QCOMPARE(first->dueDateEdit->date(), QDate(2012, 3, 15));
        // 40000 characters are kept whole, beyond QLineEdit's default limit of 32767.
        first->nameLineEdit->setText(QString(40000, 'a'));
        QCOMPARE(first->nameLineEdit->text().size(), 40000);
        click(first->cancelButton);
        QVERIFY(!first->isVisible());
        click(P::sd(m)->addButton);
        // Opening Add again deletes the first dialog instead of reusing it, so a new dialog starts
        // fresh.
        QVERIFY(first.isNull());
        QTest::keyClick(P::svDialog(m), Qt::Key_Escape);
        QVERIFY(!P::svDialog(m)->isVisible());

        click(P::rd(m)->addButton);
        // A new reminder starts at midnight of the fixed today.
        QCOMPARE(P::rmDialog(m)->dateTimeEdit->dateTime(),
                 QDateTime(QDate(2012, 3, 15), QTime(0, 0)));
        // Raised from QLineEdit's default limit, so long subjects and names are not cut while
        // typing.
        QCOMPARE(P::rmDialog(m)->subjectLineEdit->maxLength(), INT_MAX);
        click(P::rmDialog(m)->cancelButton);
        click(P::id(m)->addButton);
        QCOMPARE(P::itDialog(m)->nameLineEdit->maxLength(), INT_MAX);
        click(P::itDialog(m)->cancelButton);

        // The cancelled and escaped dialogs added nothing and pushed no command, and the calendars
        // still match the empty reminder list.
        QVERIFY(P::sList(m).empty() && P::itList(m).empty() && P::rList(m).empty());
        QCOMPARE(P::stack(m).count(), 0);
        QCOMPARE(calendarMismatch(m), QString());
    }
};

// Expands to a main function that builds the application object and runs every private slot of the
// class as a test.
QTEST_MAIN(TestPagesItemsReminders)
#include "test_pages_items_reminders.moc"
