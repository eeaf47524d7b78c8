// The docks' and the month page's forms and their resize rules.
#include <QtTest>

#include <QHeaderView>
#include <QScrollArea>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include <algorithm>
#include <cmath>
#include <memory>

#include "app_setup.h"
#include "budget_dock.h"
#include "page_layout.h"
#include "budget_frame.h"
#include "inventory_dock.h"
#include "reminders_dock.h"
#include "savings_dock.h"

namespace {

// Names of the widget children of parent, in creation order.
QStringList childNames(const QObject* parent)
{
    // Collects objectName() of each direct child that is a widget; children() keeps insertion
    // order, so the list follows the order the form created them in.
    QStringList names;
    // Layouts and other non-widget children are skipped, as are unnamed widgets and those whose
    // name starts with "qt_", so only the widgets the form named itself are compared.
    for (const QObject* child : parent->children()) {
        if (child->isWidgetType() && !child->objectName().isEmpty()
            && !child->objectName().startsWith(QLatin1String("qt_")))
            names << child->objectName();
    }
    return names;
}

// One entry per column, left to right, read from the live header, so the result reflects any
// resizing done since the form was built.
QList<int> columnWidths(const QTableWidget* table)
{
    QList<int> widths;
    for (int column = 0; column < table->columnCount(); ++column)
        widths << table->columnWidth(column);
    return widths;
}

// Every column must have a horizontal header item, because its text is read without a check.
QStringList headers(const QTableWidget* table)
{
    QStringList texts;
    for (int column = 0; column < table->columnCount(); ++column)
        texts << table->horizontalHeaderItem(column)->text();
    return texts;
}

// Children of a visible parent get their resize events at once, the way the
// docks and pages get them inside the main window.
template <class W>
struct Shown {
    // Declared before widget, so the host exists when widget is constructed with it as parent; the
    // host owns widget and deletes it when the Shown goes out of scope.
    QWidget host;
    W* widget;
    Shown()
    {
        // Big enough that the docks' 825 x 620 forms and the test sizes up to 1300 wide fit inside
        // the host.
        host.resize(1400, 1000);
        widget = new W(&host);
        // Showing the host also shows widget, which counts as its first resize; the tests below
        // rely on that.
        host.show();
    }
};

// The exact style sheet every big section label carries; compared as a string, so any change in
// spacing or quoting fails the checks.
const QString kLabelStyle = QStringLiteral("font: 18pt \"MS Shell Dlg 2\";");

// Contrast of two colours as a reader's eye takes it: relative luminances
// (sRGB), (lighter + 0.05) / (darker + 0.05); 1 for equal colours, 21 for
// black on white.
double luminance(QRgb colour)
{
    // Turns one 0..255 channel into linear light: small values are divided by 12.92, larger ones
    // follow the 2.4 power curve; 0 gives 0 and 255 gives 1.
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // Green weighs most and blue least, so pure white sums to 1.0 and pure black to 0.0.
    return 0.2126 * channel(qRed(colour)) + 0.7152 * channel(qGreen(colour))
           + 0.0722 * channel(qBlue(colour));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The 0.05 added to both keeps black from dividing by zero; black on white gives 1.05 / 0.05 =
    // 21, and two equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// How a field's text stands out on screen: inside its frame, the commonest
// colour is the background and the pixel furthest from it the ink.
double textContrast(QWidget* field)
{
    // Renders the widget as it would appear on screen, so the text colour, background and style
    // sheet all count.
    const QImage image = field->grab().toImage();
    // Trims 3 px from each side so the frame drawn around the field does not count as background
    // or ink.
    const QRect inside = image.rect().adjusted(3, 3, -3, -3);
    QHash<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    // Starts from 0, which no key can equal because each key has its alpha byte set, so
    // counts.value(0) is 0 and the first colour seen takes over; on a tie the colour met first in
    // hash order stays.
    QRgb background = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(background))
            background = it.key();
    // Starts at 1.0, the ratio of a colour with itself, so a field filled with a single colour
    // reports 1 and fails the 4.5 check.
    double strongest = 1.0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        strongest = std::max(strongest, contrast(it.key(), background));
    return strongest;
}

// Counts the cells measured, and keeps the widest measure of one text.
class CountingDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Returns the base class hint unchanged, so the table lays out exactly as it would without
    // this delegate; only the counters change.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QSize hint = QStyledItemDelegate::sizeHint(option, index);
        // Every sizeHint call counts, including repeats for the same cell.
        ++measured;
        if (index.data().toString() == watched)
            watchedWidth = std::max(watchedWidth, hint.width());
        return hint;
    }
    // Mutable because sizeHint is const; the test resets it to 0 after filling the table so only
    // measuring done by the event loop is counted.
    mutable int measured = 0;
    // Stays 0 until a cell holding the watched text is measured, so 0 shows that cell was never
    // looked at.
    mutable int watchedWidth = 0;
    // Compared with the cell's display text; it must be set before the cells are measured for
    // watchedWidth to grow.
    QString watched;
};

} // namespace

// Each private slot is one QtTest test function, run in declaration order after initTestCase.
class TestWidgetsDocks : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this once before the first test, so every form is built and measured after
    // applyApplicationFont has run.
    void initTestCase() { applyApplicationFont(); }
    void budgetDockForm();
    void spreadColumnsFitTheirTable();
    void figuresReadableNotEditable();
    void otherDockForms();
    void dockResizeRule_data();
    void dockResizeRule();
    void dockTablesTakeTheRoom();
    void firstResizeLeavesFormColumnWidths();
    void monthPageForm();
    void monthPageResizeRule_data();
    void monthPageResizeRule();
    void monthPageGivesHeightToTablesAndKeepsBaseWidths();
    void monthPageBuiltWhenShown();
    void monthPageMeasuresTheRowsInView();
};

// Built without a parent and never shown, so the sizes and column widths checked here are the ones
// the form sets, before any resize rule runs.
void TestWidgetsDocks::budgetDockForm()
{
    BudgetDock dock(nullptr);
    QCOMPARE(dock.objectName(), QStringLiteral("BudgetDock"));
    QCOMPARE(dock.size(), QSize(825, 620));
    QCOMPARE(dock.windowTitle(), QStringLiteral("Budget"));
    QCOMPARE(dock.widget(), dock.dockWidgetContents);
    QCOMPARE(childNames(dock.dockWidgetContents),
             (QStringList{"progressBar", "deleteButton", "balanceBox", "scrollArea", "addButton",
                          "calendar", "editButton", "totalsBox"}));
    QCOMPARE(childNames(dock.totalsBox),
             (QStringList{"totalMonthlyIncomeLabel", "totalMonthlyIncomeLineEdit",
                          "totalMonthlyDebtLabel", "totalMonthlyDebtLineEdit",
                          "totalMonthlyExpenseLabel", "totalMonthlyExpensesLineEdit"}));

    // Exact form values; a change in the form shows up here.
    QCOMPARE(dock.progressBar->value(), 24);
    QCOMPARE(dock.deleteButton->text(), QStringLiteral("Delete"));
    QCOMPARE(dock.deleteButton->iconSize(), QSize(30, 18));
    QCOMPARE(dock.addButton->text(), QStringLiteral("Add"));
    QCOMPARE(dock.addButton->iconSize(), QSize(32, 22));
    QCOMPARE(dock.editButton->text(), QStringLiteral("Edit"));
    QCOMPARE(dock.editButton->iconSize(), QSize(34, 24));
    for (QWidget* w : {static_cast<QWidget*>(dock.scrollArea), static_cast<QWidget*>(dock.addButton),
                       static_cast<QWidget*>(dock.calendar), static_cast<QWidget*>(dock.totalsBox)})
        QVERIFY(dock.dockWidgetContents->layout()->indexOf(w) >= 0);
    QCOMPARE(dock.calendar->objectName(), QStringLiteral("calendar"));
    // A fresh dock's calendar starts with no reminder dates.
    QVERIFY(dock.calendar->reminderDate.empty());

    QCOMPARE(dock.balanceBox->title(), QStringLiteral("Balance"));
    QCOMPARE(dock.currentBalanceLabel->text(), QStringLiteral("Current Budget Balance:"));
    QCOMPARE(dock.totalsBox->title(), QStringLiteral("Totals"));
    QCOMPARE(dock.totalMonthlyIncomeLabel->text(), QStringLiteral("Total Monthly Income:"));
    QCOMPARE(dock.totalMonthlyDebtLabel->text(), QStringLiteral("Total Monthly Debt:"));
    QCOMPARE(dock.totalMonthlyExpenseLabel->text(), QStringLiteral("Total Monthly Expenses:"));
    QVERIFY(dock.totalsBox->layout()->indexOf(dock.totalMonthlyExpensesLineEdit) >= 0);

    // The month tab widget replaces this empty contents widget later.
    QCOMPARE(dock.scrollArea->widget(), dock.scrollAreaWidgetContents_2);
    QVERIFY(dock.scrollArea->widgetResizable());
    // The scroll area holds an empty placeholder, so the month pages can be put in later without
    // anything else to remove.
    QVERIFY(dock.scrollAreaWidgetContents_2->children().isEmpty());
}

// The totals and balances are read first: they show as plain text on the
// field's background, take the focus by Tab so they can be copied, yet
// typing changes nothing.
void TestWidgetsDocks::figuresReadableNotEditable()
{
    BudgetDock budget(nullptr);
    SavingsDock savings(nullptr);
    budget.show();
    savings.show();
    // Waits for the second window only; both were shown together, and the fields are grabbed only
    // after this returns.
    QVERIFY(QTest::qWaitForWindowExposed(&savings));
    for (QLineEdit* field : {budget.totalMonthlyIncomeLineEdit, budget.totalMonthlyDebtLineEdit,
                             budget.totalMonthlyExpensesLineEdit, budget.currentBalanceLineEdit,
                             savings.currentBalanceLineEdit}) {
        const char* name = qPrintable(field->objectName());
        // A long negative figure, so the text fills much of the field and the grab has enough ink
        // pixels to measure.
        field->setText(QStringLiteral("-1234567.89"));
        QVERIFY2(field->isEnabled() && field->isReadOnly(), name);
        // TabFocus lets keyboard users reach the field and copy its text even though it is
        // read-only.
        QVERIFY2(field->focusPolicy() & Qt::TabFocus, name);
        // Must reach at least 4.5:1 between the commonest colour and the strongest ink, so greyed,
        // low-contrast read-only styling fails.
        const double shown = textContrast(field);
        QVERIFY2(shown >= 4.5, qPrintable(QStringLiteral("%1: %2:1").arg(field->objectName()).arg(shown)));

        // Click, type and erase: if the field accepted input, the text would change to
        // "-1234567.8942" and then "-1234567.894".
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClicks(field, "42");
        QTest::keyClick(field, Qt::Key_Backspace);
        QCOMPARE(field->text(), QStringLiteral("-1234567.89"));
    }
}

void TestWidgetsDocks::otherDockForms()
{
    SavingsDock savings(nullptr);
    QCOMPARE(savings.windowTitle(), QStringLiteral("Savings"));
    QCOMPARE(childNames(savings.dockWidgetContents),
             (QStringList{"calendar", "pushButton", "balanceBox", "deleteButton", "progressBar",
                          "editButton", "scrollArea", "addButton"}));
    QCOMPARE(childNames(savings.scrollAreaWidgetContents),
             (QStringList{"savingsTable", "savingsLabel", "descriptionBox"}));
    QCOMPARE(savings.pushButton->text(), QStringLiteral("Get Money"));
    QVERIFY(savings.pushButton->icon().isNull());
    QCOMPARE(savings.currentBalanceLabel->text(), QStringLiteral("Current Savings Balance:"));
    QCOMPARE(headers(savings.savingsTable), (QStringList{"Name", "Nature", "APR(%)", "Amount"}));
    // The form's widths, before any resize; a shown dock switches to different base widths (see
    // firstResizeLeavesFormColumnWidths).
    QCOMPARE(columnWidths(savings.savingsTable), (QList<int>{278, 100, 100, 100}));
    QCOMPARE(savings.savingsLabel->text(), QStringLiteral("   Savings"));
    QCOMPARE(savings.savingsLabel->styleSheet(), kLabelStyle);
    QCOMPARE(savings.descriptionBox->title(), QStringLiteral("Description"));
    QCOMPARE(savings.textBrowser->parentWidget(), savings.descriptionBox);

    InventoryDock inventory(nullptr);
    QCOMPARE(inventory.windowTitle(), QStringLiteral("Inventory"));
    QCOMPARE(childNames(inventory.dockWidgetContents),
             (QStringList{"deleteButton", "editButton", "scrollArea", "addButton", "calendar",
                          "progressBar"}));
    QCOMPARE(childNames(inventory.scrollAreaWidgetContents),
             (QStringList{"inventoryTable", "inventoryLabel"}));
    QCOMPARE(headers(inventory.inventoryTable), (QStringList{"IDCode", "Name", "No. Items", "Price"}));
    QCOMPARE(columnWidths(inventory.inventoryTable), (QList<int>{120, 218, 120, 120}));
    QCOMPARE(inventory.inventoryLabel->text(), QStringLiteral("   Inventory"));
    QCOMPARE(inventory.inventoryLabel->styleSheet(), kLabelStyle);

    RemindersDock reminders(nullptr);
    QCOMPARE(reminders.windowTitle(), QStringLiteral("Reminders"));
    QCOMPARE(childNames(reminders.dockWidgetContents),
             (QStringList{"calendar", "scrollArea", "progressBar", "addButton", "deleteButton",
                          "editButton"}));
    QCOMPARE(childNames(reminders.scrollAreaWidgetContents),
             (QStringList{"remindersTable", "messageBox", "remindersLabel"}));
    QCOMPARE(headers(reminders.remindersTable), (QStringList{"Date", "Subject"}));
    QCOMPARE(columnWidths(reminders.remindersTable), (QList<int>{150, 428}));
    QCOMPARE(reminders.messageBox->title(), QStringLiteral("Message"));
    QCOMPARE(reminders.remindersLabel->text(), QStringLiteral("   Reminders"));

    // Buttons, progress bar and calendar stand alike in every dock, placed
    // by its layout.
    for (QDockWidget* dock : std::initializer_list<QDockWidget*>{&savings, &inventory, &reminders}) {
        // Each dock's contents widget is looked up through QDockWidget::widget(), so the same
        // checks run for all three kinds.
        auto* contents = dock->widget();
        for (const char* name : {"progressBar", "editButton", "deleteButton", "calendar", "scrollArea"})
            QVERIFY2(contents->layout()->indexOf(contents->findChild<QWidget*>(name)) >= 0, name);
        QCOMPARE(dock->size(), QSize(825, 620));
    }
}

// In every row dx is the width minus 824 and dy the height minus 621; the last three columns are
// dy/2, dx/4 and dx/2 as C++ integer division gives them.
void TestWidgetsDocks::dockResizeRule_data()
{
    // Expected quotients are spelt out: they must truncate toward zero.
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    QTest::addColumn<int>("halfDy");
    QTest::addColumn<int>("quarterDx");
    QTest::addColumn<int>("halfDx");
    // At the form size, dx 1 and dy -1 still give 0 for all three quotients.
    QTest::newRow("form size") << QSize(825, 620) << 1 << -1 << 0 << 0 << 0;
    QTest::newRow("dy 3, dx 7") << QSize(831, 624) << 7 << 3 << 1 << 1 << 3;
    // Truncation toward zero: -3 / 2 is -1, not -2, and 3 / 4 is 0.
    QTest::newRow("dy -3, dx 3") << QSize(827, 618) << 3 << -3 << -1 << 0 << 1;
    QTest::newRow("dx 8, dy 2") << QSize(832, 623) << 8 << 2 << 1 << 2 << 4;
    // Negative widths shrink the columns: -7 / 4 is -1, -7 / 2 is -3 and -10 / 2 is -5.
    QTest::newRow("narrow: dx -7") << QSize(817, 611) << -7 << -10 << -5 << -1 << -3;
    // -1 / 2 truncates to 0, so a one-pixel-shorter height leaves halfDy at 0.
    QTest::newRow("dx -3, dy -1") << QSize(821, 620) << -3 << -1 << 0 << 0 << -1;
    QTest::newRow("large") << QSize(1225, 921) << 401 << 300 << 150 << 100 << 200;
}

// Only size, quarterDx and halfDx affect the checks; dx, dy and halfDy are fetched and then marked
// unused.
void TestWidgetsDocks::dockResizeRule()
{
    QFETCH(QSize, size);
    QFETCH(int, dx);
    QFETCH(int, dy);
    Q_UNUSED(dy);
    QFETCH(int, halfDy);
    QFETCH(int, quarterDx);
    QFETCH(int, halfDx);
    Q_UNUSED(dx);
    Q_UNUSED(halfDy);

    // The four docks share nothing; each sits in its own visible host so its resize event is
    // handled during resize().
    Shown<BudgetDock> budget;
    Shown<SavingsDock> savings;
    Shown<InventoryDock> inventory;
    Shown<RemindersDock> reminders;
    for (QWidget* dock : std::initializer_list<QWidget*>{budget.widget, savings.widget,
                                                        inventory.widget, reminders.widget}) {
        // The same target size is applied to each dock, and the size is checked first so a dock
        // with a larger minimum fails clearly here.
        dock->resize(size);
        QCOMPARE(dock->size(), size);
        QWidget* contents = static_cast<QDockWidget*>(dock)->widget();
        const QString name = dock->objectName();
        // The scroll area fills the left and the height; the buttons and
        // the calendar keep to the right edge, the calendar to the bottom.
        const QRect room = contents->rect();   // the dock's layout has no margins
        // Found by object name, so every dock must keep these names for this loop to work.
        const QRect scroll = contents->findChild<QWidget*>("scrollArea")->geometry();
        const QRect calendar = contents->findChild<QWidget*>("calendar")->geometry();
        QVERIFY2(scroll.left() == room.left() && scroll.top() == room.top(), qPrintable(name));
        QVERIFY2(scroll.bottom() == room.bottom(), qPrintable(name));
        QVERIFY2(calendar.right() == room.right() && calendar.bottom() == room.bottom(), qPrintable(name));
        // Each control must lie wholly right of the scroll area and above the calendar at every
        // tested size.
        for (const char* control : {"progressBar", "addButton", "editButton", "deleteButton"}) {
            const QRect place = contents->findChild<QWidget*>(control)->geometry();
            QVERIFY2(place.left() > scroll.right() && place.bottom() < calendar.top(),
                     qPrintable(name + ' ' + control));
        }
    }

    BudgetDock* b = budget.widget;
    // Top to bottom on the right: totals, then balance, then calendar, with no overlap.
    QVERIFY(b->totalsBox->geometry().bottom() < b->balanceBox->geometry().top());
    QVERIFY(b->balanceBox->geometry().bottom() < b->calendar->geometry().top());

    // The tables take the room their page gains; the columns share the
    // width by the rule.
    SavingsDock* s = savings.widget;
    QVERIFY(s->savingsTable->geometry().bottom() < s->descriptionBox->geometry().top());
    QCOMPARE(s->descriptionBox->width(), s->savingsTable->width());
    // Every savings column gains the same dx/4; for "dy 3, dx 7" that is {279, 61, 101, 101}.
    QCOMPARE(columnWidths(s->savingsTable),
             (QList<int>{278 + quarterDx, 60 + quarterDx, 100 + quarterDx, 100 + quarterDx}));

    InventoryDock* i = inventory.widget;
    // The inventory bases differ from the form's {120, 218, 120, 120} in the last two columns, and
    // each gains dx/4; for "large" this gives {220, 318, 201, 201}.
    QCOMPARE(columnWidths(i->inventoryTable),
             (QList<int>{120 + quarterDx, 218 + quarterDx, 101 + quarterDx, 101 + quarterDx}));

    RemindersDock* r = reminders.widget;
    QVERIFY(r->remindersTable->geometry().bottom() < r->messageBox->geometry().top());
    // Two columns, each gaining dx/2; for "narrow: dx -7" the widths are {57, 477}.
    QCOMPARE(columnWidths(r->remindersTable), (QList<int>{60 + halfDx, 480 + halfDx}));
}

// Grown by 400 x 300, a dock gives nearly all of it to its table.
void TestWidgetsDocks::dockTablesTakeTheRoom()
{
    // Both docks are first set to the form size so the base table sizes are taken at a known
    // point.
    Shown<InventoryDock> inventory;
    Shown<SavingsDock> savings;
    inventory.widget->resize(825, 620);
    savings.widget->resize(825, 620);
    const QSize inventoryTable = inventory.widget->inventoryTable->size();
    const QSize savingsTable = savings.widget->savingsTable->size();
    inventory.widget->resize(1225, 920);
    savings.widget->resize(1225, 920);
    // The whole 400 x 300 growth must reach the table, so the labels, description box and
    // right-hand controls keep their sizes.
    QCOMPARE(inventory.widget->inventoryTable->size(), inventoryTable + QSize(400, 300));
    QCOMPARE(savings.widget->savingsTable->size(), savingsTable + QSize(400, 300));
}

void TestWidgetsDocks::firstResizeLeavesFormColumnWidths()
{
    // Being shown at the form's size is the first resize: the columns drop
    // the form's widths for the base widths, and the reference size does
    // not move with later resizes.
    Shown<SavingsDock> savings;
    // Showing counts as the first resize, so the second savings column already holds its base 60
    // instead of the form's 100.
    QCOMPARE(columnWidths(savings.widget->savingsTable), (QList<int>{278, 60, 100, 100}));
    // Growing and shrinking back must land on the same widths: the rule is measured from a fixed
    // reference size, not from the previous size.
    savings.widget->resize(900, 700);
    savings.widget->resize(825, 620);
    QCOMPARE(columnWidths(savings.widget->savingsTable), (QList<int>{278, 60, 100, 100}));
}

void TestWidgetsDocks::monthPageForm()
{
    // Built hidden and without a parent, so these are the form's own values.
    BudgetFrame page(nullptr);
    QCOMPARE(page.objectName(), QStringLiteral("BudgetFrame"));
    QCOMPARE(page.size(), QSize(590, 570));
    QCOMPARE(page.windowTitle(), QStringLiteral("Frame"));
    QCOMPARE(page.frameShape(), QFrame::StyledPanel);
    QCOMPARE(page.frameShadow(), QFrame::Raised);
    QCOMPARE(childNames(&page),
             (QStringList{"debtLabel_2", "incomeTable_2", "expensesTable_2", "incomeLabel_2",
                          "addDebtButton_2", "addExpenseButtom_2", "addIcomeButtom_2",
                          "expensesLabel_2", "debtTable_2", "saveMoneyButton"}));

    QCOMPARE(headers(page.incomeTable_2),
             (QStringList{"Date", "Name", "Nature", "Amount", "Tax(%)", "Net Amount", "IDCode"}));
    QCOMPARE(headers(page.debtTable_2),
             (QStringList{"Date", "Name", "Priority Level", "Amount", "APR(%)", "Net Amount", "IDCode"}));
    QCOMPARE(headers(page.expensesTable_2),
             (QStringList{"Date", "Name", "Priority Level", "Amount", "Penalty", "Net Amount", "IDCode"}));

    // Its layout places every child; it is never smaller than designed.
    for (QWidget* child : page.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        QVERIFY2(page.layout()->indexOf(child) >= 0, qPrintable(child->objectName()));
    // The minimum equals the designed size, so the layout never squeezes the page below it.
    QCOMPARE(page.minimumSize(), QSize(590, 570));

    QCOMPARE(page.addIcomeButtom_2->text(), QStringLiteral("Add Income"));
    QCOMPARE(page.addDebtButton_2->text(), QStringLiteral("Add Debt"));
    QCOMPARE(page.addExpenseButtom_2->text(), QStringLiteral("Add Expense"));
    QCOMPARE(page.saveMoneyButton->text(), QStringLiteral("Save Money"));
    QCOMPARE(page.incomeLabel_2->text(), QStringLiteral("   Income"));
    QCOMPARE(page.debtLabel_2->text(), QStringLiteral("  Debt"));
    QCOMPARE(page.expensesLabel_2->text(), QStringLiteral("   Expenses"));
    for (QLabel* label : {page.incomeLabel_2, page.debtLabel_2, page.expensesLabel_2})
        QCOMPARE(label->styleSheet(), kLabelStyle);

    // A plain round trip: the values set must come back unchanged.
    page.setMonth(11);
    page.setYear(2024);
    QCOMPARE(page.getMonth(), 11);
    QCOMPARE(page.getYear(), 2024);
}

// dx is the width minus 589 and step is dx / 7, truncated: 6 / 7 is 0, 7 / 7 is 1, 13 / 7 is 1 and
// 711 / 7 is 101.
void TestWidgetsDocks::monthPageResizeRule_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("step");
    QTest::newRow("form width") << 590 << 1 << 0;
    QTest::newRow("dx 6") << 595 << 6 << 0;
    QTest::newRow("dx 7") << 596 << 7 << 1;
    QTest::newRow("dx 13") << 602 << 13 << 1;
    QTest::newRow("wide") << 1300 << 711 << 101;
}

void TestWidgetsDocks::monthPageResizeRule()
{
    QFETCH(int, width);
    QFETCH(int, dx);
    QFETCH(int, step);

    Shown<BudgetFrame> shown;
    BudgetFrame* page = shown.widget;
    // Read before resizing; columns left at the header's default size are expected to keep that
    // size, plus the step.
    const int fallback = page->incomeTable_2->horizontalHeader()->defaultSectionSize();
    // Only the width changes; the height stays at the form's 570.
    page->resize(width, 570);

    QCOMPARE(page->width(), width);
    Q_UNUSED(dx);
    // The tables span the page; Save Money keeps to its right edge, the add
    // buttons to its left.
    const QRect room = page->incomeTable_2->geometry();
    // The tables may lose at most 14 px of the page width to the layout's margins.
    QVERIFY(room.width() >= width - 14);
    for (QTableWidget* table : {page->debtTable_2, page->expensesTable_2}) {
        QCOMPARE(table->x(), room.left());
        QCOMPARE(table->width(), room.width());
    }
    QCOMPARE(page->saveMoneyButton->geometry().right(), room.right());
    QCOMPARE(page->addExpenseButtom_2->x(), room.left());
    QCOMPARE(page->saveMoneyButton->y(), page->addExpenseButtom_2->y());

    // Adds the same step to every base width; a step of 0 leaves the bases unchanged.
    auto plus = [step](QList<int> base) {
        for (int& w : base)
            w += step;
        return base;
    };
    // Columns without a base of their own start from the header default; the others keep fixed
    // bases, so at width 602 (step 1) the income columns begin {61, 107, 71}.
    QCOMPARE(columnWidths(page->incomeTable_2), plus({60, 106, 70, fallback, 52, fallback, 60}));
    QCOMPARE(columnWidths(page->debtTable_2), plus({60, 98, fallback, 85, 60, 85, 60}));
    QCOMPARE(columnWidths(page->expensesTable_2), plus({60, 98, fallback, 85, 60, 85, 60}));
}

void TestWidgetsDocks::monthPageGivesHeightToTablesAndKeepsBaseWidths()
{
    // Width 602 is dx 13, step 1, so the widths recorded here already include one step.
    Shown<BudgetFrame> first;
    first.widget->resize(602, 570);
    const QList<int> widths = columnWidths(first.widget->debtTable_2);
    const int tableHeight = first.widget->expensesTable_2->height();
    const int labelHeight = first.widget->debtLabel_2->height();
    // Grows only the height by 330 px; the width rule must not change any column.
    first.widget->resize(602, 900);
    QCOMPARE(columnWidths(first.widget->debtTable_2), widths);
    // The three tables share the new height; labels and buttons keep theirs.
    for (QTableWidget* table : {first.widget->incomeTable_2, first.widget->debtTable_2,
                                first.widget->expensesTable_2})
        QVERIFY(qAbs(table->height() - (tableHeight + 110)) <= 1);
    QCOMPARE(first.widget->debtLabel_2->height(), labelHeight);

    // Growing and shrinking back returns to the same widths: the bases
    // never change, and a second page starts from the same ones.
    first.widget->resize(800, 570);
    first.widget->resize(602, 570);
    QCOMPARE(columnWidths(first.widget->debtTable_2), widths);
    // A second page built later must start from the same bases and reach the same widths at the
    // same size.
    Shown<BudgetFrame> second;
    second.widget->resize(602, 570);
    QCOMPARE(columnWidths(second.widget->debtTable_2), widths);
}

// A page that puts off its form has none until it is shown or asked for;
// then it is the page the form gives, at the size it was given meanwhile.
void TestWidgetsDocks::monthPageBuiltWhenShown()
{
    // A visible host is needed because in WhenShown mode the page builds its form on the first
    // show.
    QWidget host;
    host.resize(1400, 1000);
    // With FormBuild::WhenShown the constructor creates no child widgets, so the form pointers
    // stay null until the build.
    auto* page = new BudgetFrame(&host, BudgetFrame::FormBuild::WhenShown);
    QVERIFY(!page->isFormBuilt());
    QVERIFY(!page->incomeTable_2 && !page->saveMoneyButton);
    QVERIFY(childNames(page).isEmpty());
    // The size is set while nothing is built; 602 is dx 13, step 1.
    page->resize(602, 570);   // dx = 13

    // Showing the host shows the page, which builds its form without losing the size given
    // earlier.
    host.show();
    QVERIFY(page->isFormBuilt());
    // A deferred build must create the same named children, in the same order, as a page built at
    // once.
    QCOMPARE(childNames(page), childNames(std::make_unique<BudgetFrame>().get()));
    QCOMPARE(page->size(), QSize(602, 570));
    // Lets the layout and the resize rule run on the built form before geometry is checked.
    QCoreApplication::processEvents();
    QVERIFY(page->expensesTable_2->width() >= 602 - 14);
    QCOMPARE(page->saveMoneyButton->geometry().right(), page->expensesTable_2->geometry().right());
    // Debt bases 60 and 98 plus step 1 give 61 and 99, matching a page built at once and resized
    // to 602.
    QCOMPARE(columnWidths(page->debtTable_2).mid(0, 2), (QList<int>{61, 99}));

    // Asked for while hidden, a page builds without showing.
    BudgetFrame hidden(nullptr, BudgetFrame::FormBuild::WhenShown);
    // An explicit build while hidden creates the form at its designed size and does not show the
    // page.
    hidden.buildForm();
    QVERIFY(hidden.isFormBuilt() && hidden.isHidden());
    QCOMPARE(hidden.size(), QSize(590, 570));
    QCOMPARE(headers(hidden.incomeTable_2).first(), QStringLiteral("Date"));
}

// A page's columns share the width it has; a heading wider than its share
// (a longer word in another language) takes its room from the others, so
// the table scrolls sideways only where its headings cannot fit at all.
void TestWidgetsDocks::spreadColumnsFitTheirTable()
{
    // One row is enough: only the header labels matter, and the third is far wider than a 100 px
    // share.
    QTableWidget table(1, 4);
    table.setHorizontalHeaderLabels({QStringLiteral("Datum"), QStringLiteral("Name"),
                                     QStringLiteral("Säumnisgebühr der Versicherung"), QStringLiteral("ID")});
    const QHeaderView* header = table.horizontalHeader();
    const int base = 100;
    // Calls run on the same table one after another, so each must stand on its own whatever the
    // widths left by the previous call.
    for (const int dx : {-60, 0, 80}) {
        // Every base is 100, so the table's share is 340, 400 and 480 px for dx -60, 0 and 80.
        PageLayout::spreadColumns(&table, dx, {base, base, base, base});
        int total = 0;
        for (int column = 0; column < 4; ++column) {
            // No column may be narrower than its heading needs, so the long heading gets its room
            // from the other columns.
            QVERIFY(table.columnWidth(column) >= header->sectionSizeHint(column));
            total += table.columnWidth(column);
        }
        // The sum must stay within the share: at dx -60 the four columns together take no more
        // than 340 px.
        QVERIFY2(total <= 4 * base + dx, qPrintable(QStringLiteral("dx %1: %2 px").arg(dx).arg(total)));
    }
}

// A month of thousands of entries is measured by the rows in view, not
// whole on every change; a row scrolled into view gets the room its cells
// need.
void TestWidgetsDocks::monthPageMeasuresTheRowsInView()
{
    Shown<BudgetFrame> shown;
    QTableWidget* table = shown.widget->incomeTable_2;
    // Parented to the table, which deletes it; installed for every column so all measuring passes
    // through it.
    auto* delegate = new CountingDelegate(table);
    delegate->watched = QStringLiteral("Nebenkostenabrechnung");
    table->setItemDelegate(delegate);
    // 5000 rows with the distinct text only at row 4000, far below what the viewport shows.
    const int rows = 5000;
    const int far = 4000;
    table->setRowCount(rows);
    for (int row = 0; row < rows; ++row)
        table->setItem(row, 1, new QTableWidgetItem(row == far ? delegate->watched : QStringLiteral("Rent")));
    // Counting starts only after the table is filled, so only the measuring done by the event loop
    // is counted.
    delegate->measured = 0;
    QCoreApplication::processEvents();

    // Rows from the top of the viewport to the row under its bottom edge, inclusive; far fewer
    // than 100 at this page size.
    const int inView = table->rowAt(table->viewport()->height()) - table->rowAt(0) + 1;
    QVERIFY(inView > 0 && inView < 100);
    // At most one measure per cell in view: a page that measured all 5000 rows would exceed this
    // bound many times over.
    QVERIFY2(delegate->measured > 0 && delegate->measured <= table->columnCount() * inView,
             qPrintable(QStringLiteral("%1 cells measured, %2 rows in view").arg(delegate->measured).arg(inView)));
    // Row 4000 is out of view, so its long text must not have been measured yet.
    QCOMPARE(delegate->watchedWidth, 0);
    const int before = table->columnWidth(1);

    // Brings row 4000 into view; the next event pass must measure it and widen column 1 to fit.
    table->scrollToItem(table->item(far, 1));
    QCoreApplication::processEvents();
    // The watched text needs more room than column 1 had before, so the column must grow to at
    // least that width.
    QVERIFY(delegate->watchedWidth > before);
    QVERIFY(table->columnWidth(1) >= delegate->watchedWidth);
}

// Creates the application and runs every test slot; the moc include below supplies the meta-object
// for the Q_OBJECT class defined in this file.
QTEST_MAIN(TestWidgetsDocks)
#include "test_widgets_docks.moc"
