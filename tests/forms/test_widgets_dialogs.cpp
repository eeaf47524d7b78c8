// The dialogs' forms: fields, combo items, texts and translation contexts.
#include <QtTest>

#include <QAccessible>

#include <QClipboard>
#include <QTranslator>

#include <memory>

#include "about_dialog.h"
#include "budget_dock.h"
#include "budget_frame.h"
#include "debt_dialog.h"
#include "dialog_protocol.h"
#include "donate_dialog.h"
#include "edited_debt_dialog.h"
#include "edited_expenses_dialog.h"
#include "edited_income_dialog.h"
#include "edited_savings_dialog.h"
#include "expenses_dialog.h"
#include "get_money_dialog.h"
#include "income_dialog.h"
#include "income_statement_dialog.h"
#include "item_dialog.h"
#include "save_money_dialog.h"
#include "savings_dialog.h"
#include "app_language.h"
#include "label_text.h"
#include "recovery_dialog.h"
#include "user_prompter.h"

namespace {

// One expected child widget of a form: its object name, its class and, for labels and buttons, its
// text.
struct Field {
    const char* name;
    const char* className;
    QString text; // label or button text as shown; empty for input widgets
};

// Checks the box's children against the expected list: names, classes,
// texts and creation order, each placed by the box's layout.
void checkFields(QWidget* box, const QList<Field>& expected)
{
    // QObject::children keeps creation order, which the expected list must follow. Widgets whose
    // object name starts with "qt_" are skipped.
    QList<QWidget*> children;
    for (QObject* child : box->children())
        if (auto* w = qobject_cast<QWidget*>(child); w && !w->objectName().startsWith("qt_"))
            children << w;
    // The counts must match exactly, so an extra or a missing widget fails before any name is
    // compared.
    QCOMPARE(children.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        QWidget* w = children[i];
        const Field& f = expected[i];
        QCOMPARE(w->objectName(), QString::fromLatin1(f.name));
        // QCOMPARE on two const char* compares the strings, not the pointers.
        QCOMPARE(w->metaObject()->className(), f.className);
        // The field's name is the failure message, which shows which widget lies outside the box's
        // layout.
        QVERIFY2(box->layout() && box->layout()->indexOf(w) >= 0, f.name);
        if (auto* label = qobject_cast<QLabel*>(w))
            QCOMPARE(shownText(label), f.text);
        // Button texts are compared raw.
        if (auto* button = qobject_cast<QPushButton*>(w))
            QCOMPARE(button->text(), f.text);
    }
}

// Item texts in index order, the order the dialogs read them back by.
QStringList comboItems(const QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// Order is creation order, as checkFields compares it, not the order on screen.
const QList<Field> kIncomeFields = {
    {"nameLineEdit", "QLineEdit", {}},
    {"nameLabel", "QLabel", "Name:"},
    {"dateLabel", "QLabel", "Date:"},
    {"natureLabel", "QLabel", "Nature:"},
    {"amountLabel", "QLabel", "Amount:"},
    {"taxLabel", "QLabel", "Tax(%):"},
    {"dateEdit", "QDateEdit", {}},
    {"natureComboBox", "QComboBox", {}},
    {"taxLineEdt", "QLineEdit", {}},
    {"amountLineEdit", "QLineEdit", {}},
    {"additionalInfoTextEdit", "QTextEdit", {}},
    {"additionalInfoLabel", "QLabel", "Additional Info:"},
    {"okButton", "QPushButton", "OK"},
    {"cancelButton", "QPushButton", "Cancel"},
};

// The months field and its label come last in creation order, though focus reaches the months
// field right after the rate field.
const QList<Field> kDebtFields = {
    {"nameLineEdit", "QLineEdit", {}},
    {"nameLabel", "QLabel", "Name:"},
    {"dueDateLabel", "QLabel", "Due Date:"},
    {"priorityLevelLabel", "QLabel", "Priority Level:"},
    {"amountLabel", "QLabel", "Amount:"},
    {"APRLabel", "QLabel", "APR(%):"},
    {"dueDateEdit", "QDateEdit", {}},
    {"priorityLevelComboBox", "QComboBox", {}},
    {"APRLineEdit", "QLineEdit", {}},
    {"amountLineEdit", "QLineEdit", {}},
    {"additionalInfoTextEdit", "QTextEdit", {}},
    {"additionalInfoLabel", "QLabel", "Additional Info:"},
    {"okButton", "QPushButton", "OK"},
    {"cancelButton", "QPushButton", "Cancel"},
    {"numberOfMonthsLineEdit", "QLineEdit", {}},
    {"numberOfMonthsLabel", "QLabel", "No. of Months:"},
};

const QList<Field> kExpensesFields = {
    {"nameLineEdit", "QLineEdit", {}},
    {"nameLabel", "QLabel", "Name:"},
    {"dueDateLabel", "QLabel", "Due Date:"},
    {"priorityLevelLabel", "QLabel", "Priority Level:"},
    {"amountLabel", "QLabel", "Amount:"},
    {"penaltyLabel", "QLabel", "Penalty:"},
    {"dueDateEdit", "QDateEdit", {}},
    {"priorityLevelComboBox", "QComboBox", {}},
    {"penaltyLineEdit", "QLineEdit", {}},
    {"amountLineEdit", "QLineEdit", {}},
    {"additionalInfoTextEdit", "QTextEdit", {}},
    {"additionalInfoLabel", "QLabel", "Additional Info:"},
    {"okButton", "QPushButton", "OK"},
    {"cancelButton", "QPushButton", "Cancel"},
};

// Index order matters: index 3 must read IOU and index 4 DIP.
const QStringList kNatures = {"SALARY", "DIVIDEND", "STOCK_SALE", "IOU", "DIP", "OTHER"};
const QStringList kPriorities = {"HIGH", "MEDIUM", "LOW", "NONE"};

// Marks every translated text with its context, so a test sees which
// context each form translates under.
class ContextMarker : public QTranslator
{
public:
    // Ignores disambiguation and plural count and returns "context|source". A form built while
    // this is installed shows, on each text, the context it asked under.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        return QString::fromLatin1(context) + QLatin1Char('|') + QString::fromUtf8(source);
    }
    // Reports itself as holding translations, since it loads no file yet answers every lookup.
    bool isEmpty() const override { return false; }
};

// Checks a freshly built entry dialog: still hidden and not modal, with its group box a direct
// child, titled and holding the expected fields.
void checkEntryDialog(QDialog* dialog, const char* objectName, QSize size, const char* title,
                      const char* boxName, const char* boxTitle, const QList<Field>& fields)
{
    QCOMPARE(dialog->objectName(), QString::fromLatin1(objectName));
    QCOMPARE(dialog->size(), size);
    QCOMPARE(dialog->windowTitle(), QString::fromLatin1(title));
    QVERIFY(!dialog->windowIcon().isNull());
    QVERIFY(!dialog->isVisible());
    QVERIFY(!dialog->isModal());
    // findChild searches the whole tree, so the next check pins the box as a direct child of the
    // dialog.
    auto* box = dialog->findChild<QGroupBox*>(boxName);
    QVERIFY(box);
    QCOMPARE(box->parentWidget(), dialog);
    QCOMPARE(box->title(), QString::fromLatin1(boxTitle));
    checkFields(box, fields);
}

// Every dialog that has a field to type into, made anew by its class name.
std::unique_ptr<QDialog> makeDialog(const QString& className)
{
    if (className == "IncomeDialog") return std::make_unique<IncomeDialog>(nullptr);
    if (className == "EditedIncomeDialog") return std::make_unique<EditedIncomeDialog>(nullptr);
    if (className == "DebtDialog") return std::make_unique<DebtDialog>(nullptr);
    if (className == "EditedDebtDialog") return std::make_unique<EditedDebtDialog>(nullptr);
    if (className == "ExpensesDialog") return std::make_unique<ExpensesDialog>(nullptr);
    if (className == "EditedExpensesDialog") return std::make_unique<EditedExpensesDialog>(nullptr);
    if (className == "SavingsDialog") return std::make_unique<SavingsDialog>(nullptr);
    if (className == "EditedSavingsDialog") return std::make_unique<EditedSavingsDialog>(nullptr);
    if (className == "ItemDialog") return std::make_unique<ItemDialog>(nullptr);
    if (className == "SaveMoneyDialog") return std::make_unique<SaveMoneyDialog>(nullptr);
    return std::make_unique<GetMoneyDialog>(nullptr);
}

const QString kBound = QStringLiteral("999999999999.99");
// The exact phrases warnings and tool tips must carry, compared character for character.
const QString kTakesMoney = QStringLiteral(
    "a sum of money in digits with \".\" as the decimal point and at most two decimals, "
    "from -999999999999.99 to 999999999999.99");
const QString kTakesPenalty = QStringLiteral(
    "a sum of money in digits with \".\" as the decimal point and at most two decimals, "
    "from 0 to 999999999999.99");
const QString kTakesTax = QStringLiteral(
    "a rate in per cent in digits with \".\" as the decimal point, from 0 to 100, in at most 6 significant digits");
const QString kTakesAPR = QStringLiteral(
    "a rate in per cent in digits with \".\" as the decimal point, from 0 to 1000, in at most 6 significant digits");
const QString kTakesPrice = QStringLiteral(
    "a price in digits with \".\" as the decimal point, from -999999999999.99 to 999999999999.99, "
    "in at most 15 significant digits");
const QString kTakesMonths = QStringLiteral("a number of months in digits, from 1 to 1200 (left empty: 12)");
const QString kTakesItems = QStringLiteral("a number of items in digits, from 0 to 2147483647");

// One number field of one dialog, with what its warning must say about it.
struct NumberField {
    const char* dialog;
    const char* field;
    const char* label;       // as the warning names it: the label without its colon
    const QString* takes;    // what the warning says it takes
    bool signedMoney;        // money or a price: takes a sign
};

// Drives the typed and the OK rows below; every dialog named here must be one makeDialog builds.
const QList<NumberField> kNumberFields = {
    {"IncomeDialog", "amountLineEdit", "Amount", &kTakesMoney, true},
    {"IncomeDialog", "taxLineEdt", "Tax(%)", &kTakesTax, false},
    {"EditedIncomeDialog", "amountLineEdit", "Amount", &kTakesMoney, true},
    {"EditedIncomeDialog", "taxLineEdt", "Tax(%)", &kTakesTax, false},
    {"DebtDialog", "amountLineEdit", "Amount", &kTakesMoney, true},
    {"DebtDialog", "APRLineEdit", "APR(%)", &kTakesAPR, false},
    {"DebtDialog", "numberOfMonthsLineEdit", "No. of Months", &kTakesMonths, false},
    {"EditedDebtDialog", "amountLineEdit", "Amount", &kTakesMoney, true},
    {"EditedDebtDialog", "APRLineEdit", "APR(%)", &kTakesAPR, false},
    {"EditedDebtDialog", "numberOfMonthsLineEdit", "No. of Months", &kTakesMonths, false},
    {"ExpensesDialog", "amountLineEdit", "Amount", &kTakesMoney, true},
    {"ExpensesDialog", "penaltyLineEdit", "Penalty", &kTakesPenalty, false},
    {"EditedExpensesDialog", "amountLineEdit", "Amount", &kTakesMoney, true},
    {"EditedExpensesDialog", "penaltyLineEdit", "Penalty", &kTakesPenalty, false},
    {"SavingsDialog", "amountLineEdit", "Amount", &kTakesMoney, true},
    {"SavingsDialog", "APRLineEdit", "APR(%)", &kTakesAPR, false},
    {"EditedSavingsDialog", "amountLineEdit", "Amount", &kTakesMoney, true},
    {"EditedSavingsDialog", "APRLineEdit", "APR(%)", &kTakesAPR, false},
    {"ItemDialog", "priceLineEdit", "Price", &kTakesPrice, true},
    {"ItemDialog", "amountLineEdit", "Number", &kTakesItems, false},
    {"SaveMoneyDialog", "amountLineEdit", "Amount", &kTakesMoney, true},
    {"GetMoneyDialog", "amountLineEdit", "Amount", &kTakesMoney, true},
};

// A field shown as wrong: a frame of its own and a tip saying what it takes.
bool markedWrong(const QLineEdit* field)
{
    // Both marks are needed: a non-empty style sheet and a tool tip starting "Takes ". A field
    // with only one of them counts as not wrong.
    return !field->styleSheet().isEmpty() && field->toolTip().startsWith("Takes ");
}

// Stands for the slot a dialog's OK runs.
struct OkReader : QObject
{
    // How many times OK's slot ran: 0 while a field is wrong, 1 once the fields are put right.
    int reads = 0;
    void read() { ++reads; }
};

// Keeps the warnings shown, answering each as a person would.
struct Warnings
{
    QList<PromptRequest> shown;
    Warnings()
    {
        // Each prompt is recorded and answered Ok at once, so no real message box waits for a
        // click. The lambda captures this, so the handler must not outlive the object.
        UserPrompter::setMessageHandler([this](const PromptRequest& r) {
            shown << r;
            return QMessageBox::Ok;
        });
    }
    // Puts the real dialogs back when the object goes out of scope, so each test's handler ends
    // with its test.
    ~Warnings() { UserPrompter::useRealDialogs(); }
};

// The field's text replaced by what a person types.
void typeInto(QLineEdit* field, const QString& text)
{
    // The field is cleared by keystrokes rather than by setText, so it reacts as it would to a
    // person deleting.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

} // namespace

// There is no init or cleanup, so each slot builds and frees its own dialogs.
class TestWidgetsDialogs : public QObject
{
    Q_OBJECT

private slots:
    void incomeDialogs();
    void debtDialogs();
    void expensesDialogs();
    void comboItemsFollowEnumerations();
    void formsTranslateUnderTheirContext();
    void aboutDialog();
    void donateDialog();
    void donateDialogWithoutPicture();
    void incomeStatementDialog();
    void numberFieldsKeepWhatIsTyped_data();
    void numberFieldsKeepWhatIsTyped();
    void numberFieldsKeepWhatIsPasted_data();
    void numberFieldsKeepWhatIsPasted();
    void wrongFieldSaysWhatItTakes();
    void okRefusesWhatAFieldDoesNotTake_data();
    void okRefusesWhatAFieldDoesNotTake();
    void okNamesEveryWrongField();
    void okNamesTheFieldInItsLanguage_data();
    void okNamesTheFieldInItsLanguage();
    void recoveryDialogIsChosenByKeys();
};

void TestWidgetsDialogs::incomeDialogs()
{
    QWidget parent;
    // Parented to the stack widget, which deletes both dialogs when the slot returns.
    auto* add = new IncomeDialog(&parent);
    auto* edit = new EditedIncomeDialog(&parent);
    QCOMPARE(add->parentWidget(), &parent);
    // Adding and editing share one form, with the same object name, size, title, box and fields.
    for (QDialog* dialog : std::initializer_list<QDialog*>{add, edit})
        checkEntryDialog(dialog, "incomeDialog", QSize(400, 300), "Income Info", "incomeBox", "Income",
                         kIncomeFields);
    // The edit form's widgets are members too.
    QCOMPARE(edit->taxLineEdt->objectName(), QStringLiteral("taxLineEdt"));
    QCOMPARE(edit->incomeBox->title(), QStringLiteral("Income"));
    // The first nature, at index 0, is selected by default.
    QCOMPARE(add->natureComboBox->currentText(), QStringLiteral("SALARY"));
    QVERIFY(!add->natureComboBox->isEditable());
    QVERIFY(!add->dateEdit->calendarPopup());
}

void TestWidgetsDialogs::debtDialogs()
{
    DebtDialog add(nullptr);
    EditedDebtDialog edit(nullptr);
    for (QDialog* dialog : std::initializer_list<QDialog*>{&add, &edit})
        checkEntryDialog(dialog, "debtDialog", QSize(407, 352), "Debt Info", "DebtBox", "Debt",
                         kDebtFields);
    QCOMPARE(add.priorityLevelComboBox->currentText(), QStringLiteral("HIGH"));
    // Focus follows the reading order: the months field after the rate.
    QCOMPARE(edit.APRLineEdit->nextInFocusChain(), edit.numberOfMonthsLineEdit);
}

void TestWidgetsDialogs::expensesDialogs()
{
    ExpensesDialog add(nullptr);
    EditedExpensesDialog edit(nullptr);
    for (QDialog* dialog : std::initializer_list<QDialog*>{&add, &edit})
        checkEntryDialog(dialog, "expensesDialog", QSize(400, 300), "Expense Info", "ExpensesBox",
                         "Expenses", kExpensesFields);
    QCOMPARE(edit.priorityLevelComboBox->currentText(), QStringLiteral("HIGH"));

    // Enlarged, the dialog gives its box and the text box the room.
    add.show();
    // Measured after show, so the layout has already placed the widgets.
    const int infoHeight = add.additionalInfoTextEdit->height();
    add.resize(600, 500);
    // Each size must pass its bound after the resize, so the box grows with the dialog.
    QVERIFY(add.ExpensesBox->width() > 381 && add.ExpensesBox->height() > 271);
    QVERIFY(add.additionalInfoTextEdit->height() > infoHeight);
    QVERIFY(add.amountLineEdit->width() > 111);
}

void TestWidgetsDialogs::comboItemsFollowEnumerations()
{
    IncomeDialog income(nullptr);
    EditedIncomeDialog editedIncome(nullptr);
    DebtDialog debt(nullptr);
    ExpensesDialog expenses(nullptr);
    // Each combo box lists the enumeration's names in its order.
    QCOMPARE(comboItems(income.natureComboBox), kNatures);
    QCOMPARE(comboItems(editedIncome.natureComboBox), kNatures);
    QCOMPARE(comboItems(debt.priorityLevelComboBox), kPriorities);
    QCOMPARE(comboItems(expenses.priorityLevelComboBox), kPriorities);

    // Reading by index: index 3 is IOU, index 4 is DIP.
    income.natureComboBox->setCurrentIndex(3);
    QCOMPARE(income.natureComboBox->currentText(), QStringLiteral("IOU"));
    income.natureComboBox->setCurrentIndex(4);
    QCOMPARE(income.natureComboBox->currentText(), QStringLiteral("DIP"));
    debt.priorityLevelComboBox->setCurrentIndex(2);
    QCOMPARE(debt.priorityLevelComboBox->currentText(), QStringLiteral("LOW"));
}

void TestWidgetsDialogs::formsTranslateUnderTheirContext()
{
    ContextMarker marker;
    // Texts are set while each form is built, so the marker only needs to be installed during
    // construction. It is removed before the marker object is destroyed.
    QVERIFY(QCoreApplication::installTranslator(&marker));

    EditedIncomeDialog editedIncome(nullptr);
    IncomeDialog income(nullptr);
    EditedDebtDialog debt(nullptr);
    ExpensesDialog expenses(nullptr);
    AboutDialog about(nullptr);
    DonateDialog donate(nullptr);
    BudgetDock dock(nullptr);
    BudgetFrame page(nullptr);
    QCoreApplication::removeTranslator(&marker);

    // The context is the form's object name. Adding and editing income both use "incomeDialog",
    // and DonateDialog uses "donationDialog".
    QCOMPARE(editedIncome.windowTitle(), QStringLiteral("incomeDialog|Income Info"));
    // text() keeps the mnemonic ampersand that checkFields compares without.
    QCOMPARE(editedIncome.taxLabel->text(), QStringLiteral("incomeDialog|Ta&x(%):"));
    QCOMPARE(income.okButton->text(), QStringLiteral("incomeDialog|OK"));
    QCOMPARE(debt.numberOfMonthsLabel->text(), QStringLiteral("debtDialog|No. of &Months:"));
    QCOMPARE(expenses.ExpensesBox->title(), QStringLiteral("expensesDialog|Expenses"));
    QCOMPARE(about.label_5->text(), QStringLiteral("aboutDialog|ZeltoQuelm Budget is budgeting and fiscal"));
    QCOMPARE(donate.donateButton->text(), QStringLiteral("donationDialog|Donate"));
    QCOMPARE(dock.windowTitle(), QStringLiteral("BudgetDock|Budget"));
    QCOMPARE(page.incomeTable_2->horizontalHeaderItem(4)->text(), QStringLiteral("BudgetFrame|Tax(%)"));

    // Natures and priorities are shown in the person's language too; they
    // are read back by their place, which the translation never moves.
    QStringList natures;
    // Expected items are the enumeration names, each prefixed with its form's context, in the same
    // order.
    for (const QString& nature : kNatures)
        natures << QStringLiteral("incomeDialog|") + nature;
    QStringList priorities;
    for (const QString& priority : kPriorities)
        priorities << QStringLiteral("debtDialog|") + priority;
    QCOMPARE(comboItems(editedIncome.natureComboBox), natures);
    QCOMPARE(comboItems(debt.priorityLevelComboBox), priorities);
}

void TestWidgetsDialogs::aboutDialog()
{
    QWidget parent;
    AboutDialog about(&parent);
    QCOMPARE(about.objectName(), QStringLiteral("aboutDialog"));
    QCOMPARE(about.size(), QSize(315, 186));
    QCOMPARE(about.windowTitle(), QStringLiteral("About"));
    QVERIFY(!about.windowIcon().isNull());
    // The dialog itself is the box. label_15's expected text is read from itself, so only its
    // name, class and place are checked here; the line below checks it has text.
    checkFields(&about, {
        {"okButton", "QPushButton", "OK"},
        {"label_16", "QLabel", ""},
        {"whyDonate", "QLabel", "ZeltoQuelm Budget v1.08"},
        {"label_17", "QLabel", "recording software."},
        {"label_5", "QLabel", "ZeltoQuelm Budget is budgeting and fiscal"},
        {"label_15", "QLabel", about.label_15->text()},
    });
    QVERIFY(!about.label_15->text().isEmpty());
    // The largest size at which the title fits its 254 pixels.
    QCOMPARE(about.whyDonate->font().pointSize(), 14);
    QVERIFY(about.whyDonate->alignment() & Qt::AlignTop);
    QVERIFY(about.label_5->alignment() & Qt::AlignTop);
}

void TestWidgetsDialogs::donateDialog()
{
    DonateDialog donate(nullptr);
    QCOMPARE(donate.objectName(), QStringLiteral("donationDialog"));
    QCOMPARE(donate.size(), QSize(543, 424));
    QCOMPARE(donate.windowTitle(), QStringLiteral("Donate? Why?"));
    // Zero margins: the picture and the text column touch the row's edges.
    QCOMPARE(donate.horizontalLayout->contentsMargins(), QMargins());
    QVERIFY(donate.layout()->indexOf(donate.horizontalLayoutWidget) >= 0);
    QVERIFY(donate.layout()->indexOf(donate.donateButton) >= 0);
    QCOMPARE(donate.cancelButton->text(), QStringLiteral("Cancel"));
    // The picture comes first, then the column of text.
    QCOMPARE(donate.horizontalLayout->itemAt(0)->widget(), donate.donationImage);
    QCOMPARE(donate.horizontalLayout->itemAt(1)->layout(), donate.verticalLayout);
    QCOMPARE(donate.whyDonate->text(), QStringLiteral("Donate? Why?"));
    QCOMPARE(donate.whyDonate->font().pointSize(), 18);

    // The picture stands beside the program in images/.
    QVERIFY(QFile::exists("images/zelto_quelm_icon_half.png"));
    QVERIFY(!donate.donationImage->pixmap().isNull());

    // Texts of layout items 1 to 15. Item 0 (whyDonate) is checked above, and the last item only
    // for being non-empty.
    const QStringList lines = {
        "\"Who donates for free software anyway?\" The",
        "answer is: Millions upon millions of people. Some of",
        "the greatest innovations in software were",
        "powered by generous donors. Donating benefits",
        "both creators and users. Benefits? What benefits?",
        "1. Donations fund bug fixes, useful additional",
        "features, new and better software. Donations",
        "fund the useful ZeltoQuelm Budget software, which",
        "of course, benefits users.",
        "2. Users become part of a community that suggests",
        "additional features that direct the development of",
        "ZeltoQuelm Budget. Thereby, maximizing benefit to",
        "the end user.",
        "3. Need more incentive. Donators will get discounts ",
        "for the upcoming commercial version called",
    };
    const QStringList names = {"whyDonate", "label_5", "label_17", "label_16", "label_15", "label_14",
                               "label_13", "label_12", "label_11", "label_10", "label_9", "label_8",
                               "label_4", "label_7", "label_3", "label_2", "label"};
    // 17 items, so the column holds nothing besides these labels.
    QCOMPARE(donate.verticalLayout->count(), names.size());
    for (int i = 0; i < names.size(); ++i) {
        // A spacer or nested layout has no widget, so the cast gives null and QVERIFY fails.
        auto* label = qobject_cast<QLabel*>(donate.verticalLayout->itemAt(i)->widget());
        QVERIFY(label);
        QCOMPARE(label->objectName(), names[i]);
        // Item i takes lines[i-1]: i=1 (label_5) gets the first line, i=15 (label_2) the last, and
        // i=16 (label) is skipped.
        if (i >= 1 && i <= lines.size())
            QCOMPARE(label->text(), lines[i - 1]);
    }
    QVERIFY(!donate.label->text().isEmpty());
}

void TestWidgetsDialogs::donateDialogWithoutPicture()
{
    // Run from a folder without images: the dialog still builds, silently.
    QTemporaryDir empty;
    // The directory is restored before any check, so a failing check cannot leave the process
    // inside the temporary directory, which is removed when empty goes out of scope.
    const QString home = QDir::currentPath();
    QVERIFY(QDir::setCurrent(empty.path()));
    auto donate = std::make_unique<DonateDialog>(nullptr);
    // A second form built in that directory shows other dialogs build there too.
    auto debt = std::make_unique<DebtDialog>(nullptr);
    QVERIFY(QDir::setCurrent(home));
    QVERIFY(donate->donationImage->pixmap().isNull());
    QCOMPARE(donate->donateButton->text(), QStringLiteral("Donate"));
    QCOMPARE(debt->windowTitle(), QStringLiteral("Debt Info"));
}

void TestWidgetsDialogs::incomeStatementDialog()
{
    IncomeStatementDialog statement(nullptr);
    QCOMPARE(statement.objectName(), QStringLiteral("incomeStatementDialog"));
    QCOMPARE(statement.size(), QSize(1025, 639));
    QCOMPARE(statement.windowTitle(), QStringLiteral("Income Statement"));
    QVERIFY(!statement.windowIcon().isNull());
    // With no parent the dialog is a window of its own.
    QVERIFY(statement.isWindow());
    // Only the box and the button are direct children; the text browser sits inside the box.
    checkFields(&statement, {
        {"incomeStatementBox", "QGroupBox", {}},
        {"closeButton", "QPushButton", "Close"},
    });
    QCOMPARE(statement.incomeStatementBox->title(), QStringLiteral("Income Statement"));
    checkFields(statement.incomeStatementBox, {
        {"textBrowser", "QTextBrowser", {}},
    });

    ContextMarker marker;
    QVERIFY(QCoreApplication::installTranslator(&marker));
    // Only the dialog built while the marker is installed shows the context; statement above was
    // built without it.
    IncomeStatementDialog translated(nullptr);
    QCoreApplication::removeTranslator(&marker);
    QCOMPARE(translated.windowTitle(), QStringLiteral("incomeStatementDialog|Income Statement"));
    QCOMPARE(translated.incomeStatementBox->title(), QStringLiteral("incomeStatementDialog|Income Statement"));
    QCOMPARE(translated.closeButton->text(), QStringLiteral("incomeStatementDialog|Close"));
}

// Typed key by key, what a person types stays as typed; a text the field
// does not take is marked wrong at once, and only such a text.
void TestWidgetsDialogs::numberFieldsKeepWhatIsTyped_data()
{
    // One row per typed text, with whether the field must take it.
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("takes");

    // Every number field: a decimal comma is wrong, digits fine; a sign only
    // where money or a price may be below 0.
    for (const NumberField& f : kNumberFields) {
        // Rows are named like "IncomeDialog amountLineEdit 12,50", three for every number field.
        QTest::addRow("%s %s 12,50", f.dialog, f.field) << f.dialog << f.field << "12,50" << false;
        QTest::addRow("%s %s 7", f.dialog, f.field) << f.dialog << f.field << "7" << true;
        // "-7" is taken exactly where signedMoney is true.
        QTest::addRow("%s %s -7", f.dialog, f.field) << f.dialog << f.field << "-7" << f.signedMoney;
    }
    // The text fields beside them take anything.
    QTest::newRow("name") << "IncomeDialog" << "nameLineEdit" << "12,5x0" << true;
    QTest::newRow("item ID") << "ItemDialog" << "IDCodeLineEdit" << "A-1,b" << true;

    // Money: digits, one point, a sign and an exponent, to the cent and no
    // further from zero than the largest amount; the reading looks at 99
    // characters. A figure the field would keep as another is refused.
    const QList<QPair<QString, bool>> amounts = {
        {"1.2.3", false}, {"99999999999", true}, {"12.50 EUR", false}, {"1e3", true},
        {"1e13", false}, {"999999999999.99", true}, {"-999999999999.99", true},
        {"999999999999.991", false}, {"1000000000000", false}, {"1e400", false},
        {"1e99999", false}, {"", true}, {"  ", true}, {" 42 ", true}, {"12 50", false},
        {"12.", true}, {".5", true}, {"-1.5e+3", true}, {".", false},
        {"-", false}, {"1e", false}, {"e5", false}, {"nan", false}, {"inf", false},
        {"0x1A", false}, {"0e99999", true}, {"1e-05", false}, {"0.004", false}, {"333.333", false},
        {"12.340", true}, {"1234e-2", true}, {"1234.5e-3", false}, {"1e-400", false},
        {"4.9e-324", false}, {"0.00", true}};
    // Traced through these rows: "1e3" is 1000 and is taken, while "1e13" is past 999999999999.99.
    // "1234e-2" is 12.34 and is taken, while "1234.5e-3" is 1.2345, past the cent. "12.340" ends
    // in a zero and is taken, while "0.004" is not. Empty and space-only texts are taken; " 42 "
    // passes but "12 50" does not.
    for (const auto& [typed, takes] : amounts)
        QTest::addRow("amount %s", qPrintable(typed))
            << "IncomeDialog" << "amountLineEdit" << typed << takes;
    // 97 zeros and "12" make 99 characters, the longest read.
    QTest::newRow("amount in 99 characters")
        << "IncomeDialog" << "amountLineEdit" << QString(97, '0') + "12" << true;
    // The same value 12 in 100 characters is refused on length alone.
    QTest::newRow("amount in 100 characters")
        << "IncomeDialog" << "amountLineEdit" << QString(98, '0') + "12" << false;
    QTest::newRow("penalty 0.75") << "ExpensesDialog" << "penaltyLineEdit" << "0.75" << true;
    // Three decimals pass the cent, so 0.755 is refused.
    QTest::newRow("penalty 0.755") << "ExpensesDialog" << "penaltyLineEdit" << "0.755" << false;

    // Rates: from 0 to their bound, in digits a rate keeps as typed.
    const QList<std::tuple<const char*, QString, bool>> rates = {
        {"IncomeDialog", "100", true},       {"IncomeDialog", "100.001", false},
        {"IncomeDialog", "150", false},      {"IncomeDialog", "15", true},
        {"IncomeDialog", "12.3456", true},   {"IncomeDialog", "12.34567", false},
        {"IncomeDialog", "0.000001", true},  {"IncomeDialog", "1e-400", false},
        {"IncomeDialog", "1e-46", false},    {"DebtDialog", "1000", true},
        {"DebtDialog", "1000.01", false},    {"DebtDialog", "999999999999.99", false},
        {"DebtDialog", "7.25", true},        {"DebtDialog", "1e13", false}};
    // Tax is bounded by 100 and APR by 1000. "12.3456" has 6 significant digits and is taken,
    // while "12.34567" has 7 and is refused.
    for (const auto& [dialog, typed, takes] : rates)
        QTest::addRow("%s rate %s", dialog, qPrintable(typed))
            << dialog << (QString(dialog) == "IncomeDialog" ? "taxLineEdt" : "APRLineEdit") << typed << takes;

    // A price keeps the digits typed.
    const QList<QPair<QString, bool>> prices = {
        {"0.125", true}, {"0.00001", true}, {"123456789012.345", true}, {"0.1234567890123456", false},
        {"1e-400", false}, {"1e13", false}};
    // "123456789012.345" has 15 significant digits and is taken; "0.1234567890123456" has 16 and
    // is refused.
    for (const auto& [typed, takes] : prices)
        QTest::addRow("price %s", qPrintable(typed)) << "ItemDialog" << "priceLineEdit" << typed << takes;

    // Counts: a sign and digits within the field's range.
    const QList<QPair<QString, bool>> months = {
        {"2.5", false}, {"0", false}, {"-1", false}, {"1", true}, {"1200", true}, {"1201", false},
        {"99999999999", false}, {"1e3", false}, {"12.50 EUR", false}, {"+6", true}, {"", true}, {"007", true}};
    // Months run from 1 to 1200. "+6" and "007" are taken, the empty text too, which kTakesMonths
    // says reads as 12. An exponent or a point is refused.
    for (const auto& [typed, takes] : months)
        QTest::addRow("months %s", qPrintable(typed))
            << "DebtDialog" << "numberOfMonthsLineEdit" << typed << takes;
    const QList<QPair<QString, bool>> items = {
        {"2.5", false}, {"0", true}, {"-1", false}, {"2147483647", true}, {"2147483648", false}};
    // The bound is 2147483647, so one more, 2147483648, is refused.
    for (const auto& [typed, takes] : items)
        QTest::addRow("items %s", qPrintable(typed)) << "ItemDialog" << "amountLineEdit" << typed << takes;
}

void TestWidgetsDialogs::numberFieldsKeepWhatIsTyped()
{
    QFETCH(QString, dialog);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(bool, takes);
    const std::unique_ptr<QDialog> d = makeDialog(dialog);
    // Shown, so the key clicks reach a visible field.
    d->show();
    auto* line = d->findChild<QLineEdit*>(field);
    QVERIFY(line);
    QTest::keyClicks(line, typed);
    // Comparing the whole text shows that no keystroke was dropped or changed, whether or not the
    // field takes it.
    QCOMPARE(line->text(), typed);
    // The mark must match exactly: present when the text is refused, absent when it is taken.
    QCOMPARE(markedWrong(line), !takes);
}

// Pasted with Ctrl+V, the text arrives whole, however long or wrong.
void TestWidgetsDialogs::numberFieldsKeepWhatIsPasted_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<bool>("takes");
    QTest::newRow("12.50 EUR") << "amountLineEdit" << "12.50 EUR" << false;
    QTest::newRow("12,50") << "amountLineEdit" << "12,50" << false;
    QTest::newRow("12.50") << "amountLineEdit" << "12.50" << true;
    // 120 digits are past both the value bound and the 99-character length.
    QTest::newRow("120 digits") << "amountLineEdit" << QString(120, '7') << false;
    QTest::newRow("count 2.5") << "numberOfMonthsLineEdit" << "2.5" << false;
    QTest::newRow("count 24") << "numberOfMonthsLineEdit" << "24" << true;
}

void TestWidgetsDialogs::numberFieldsKeepWhatIsPasted()
{
    QFETCH(QString, field);
    QFETCH(QString, pasted);
    QFETCH(bool, takes);
    DebtDialog d(nullptr);
    d.show();
    auto* line = d.findChild<QLineEdit*>(field);
    QGuiApplication::clipboard()->setText(pasted);
    // Ctrl+V pastes the clipboard into the field at once, with no per-key checks.
    QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(line->text(), pasted);
    QCOMPARE(markedWrong(line), !takes);
}

// The tip says what the field takes; once put right, the mark goes.
void TestWidgetsDialogs::wrongFieldSaysWhatItTakes()
{
    ItemDialog d(nullptr);
    d.show();
    QTest::keyClicks(d.priceLineEdit, "12,50");
    // A refused text gives "Takes", the field's phrase and a full stop.
    QCOMPARE(d.priceLineEdit->toolTip(), "Takes " + kTakesPrice + ".");
    QTest::keyClicks(d.amountLineEdit, "2.5");
    QCOMPARE(d.amountLineEdit->toolTip(), "Takes " + kTakesItems + ".");
    QGuiApplication::clipboard()->setText(QString(100, '1'));
    d.priceLineEdit->selectAll();
    // The selection is replaced by the 100 characters, so the tip adds the length clause.
    QTest::keyClick(d.priceLineEdit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(d.priceLineEdit->toolTip(),
             "Takes " + kTakesPrice + ", in at most 99 characters.");

    typeInto(d.priceLineEdit, "12.50");
    typeInto(d.amountLineEdit, "2");
    QVERIFY(!markedWrong(d.priceLineEdit) && !markedWrong(d.amountLineEdit));
    // Once the texts are put right, both the style sheet and the tip are emptied, not just the
    // tip.
    QVERIFY(d.priceLineEdit->styleSheet().isEmpty() && d.priceLineEdit->toolTip().isEmpty());
    // A text filled in by the program is marked as well.
    d.amountLineEdit->setText("-1");
    QVERIFY(markedWrong(d.amountLineEdit));
}

// OK pressed with a wrong field: the slot does not run, a warning names the
// field by its label and says what it takes, and the focus goes to the
// field. Put right, OK runs the slot once.
void TestWidgetsDialogs::okRefusesWhatAFieldDoesNotTake_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("takes");
    // One row per number field, carrying the label and the phrase its warning must show.
    for (const NumberField& f : kNumberFields)
        QTest::addRow("%s %s", f.dialog, f.field) << f.dialog << f.field << f.label << *f.takes;
}

void TestWidgetsDialogs::okRefusesWhatAFieldDoesNotTake()
{
    QFETCH(QString, dialog);
    QFETCH(QString, field);
    QFETCH(QString, label);
    QFETCH(QString, takes);
    // Declared before the dialog, so it is destroyed after it and the real dialogs come back last.
    const Warnings warnings;
    const std::unique_ptr<QDialog> d = makeDialog(dialog);
    OkReader reader;
    auto* ok = d->findChild<QPushButton*>("okButton");
    // OK is wired so that reader counts each time the slot runs.
    connectOk(d.get(), ok, &reader, [&reader] { reader.read(); });
    d->show();
    // Named, as an entry needs to be: only the number is wrong.
    if (auto* name = d->findChild<QLineEdit*>("nameLineEdit"))
        QTest::keyClicks(name, "Rent");
    auto* line = d->findChild<QLineEdit*>(field);
    // "12.50 EUR" is refused by every number field listed.
    QTest::keyClicks(line, "12.50 EUR");
    QTest::mouseClick(ok, Qt::LeftButton);

    QCOMPARE(reader.reads, 0);
    QVERIFY(d->isVisible());
    QCOMPARE(warnings.shown.size(), 1);
    const PromptRequest& warning = warnings.shown.front();
    // One sentence: the label in double quotes, then the phrase.
    QCOMPARE(warning.text, QString("The field \"%1\" takes %2.").arg(label, takes));
    QCOMPARE(warning.icon, QMessageBox::Warning);
    // The warning has the dialog as parent and its window title as title.
    QCOMPARE(warning.parent, d.get());
    QCOMPARE(warning.title, d->windowTitle());
    // Focus goes to the wrong field, whose text stays as typed.
    QCOMPARE(d->focusWidget(), line);
    QCOMPARE(line->text(), QString("12.50 EUR"));

    // After the text is put right, one click runs the slot once, with no further warning.
    typeInto(line, "12");
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(reader.reads, 1);
    QCOMPARE(warnings.shown.size(), 1);
}

// The warning quotes the field's name as its label reads, without the
// label's colon, in each language's quotation marks.
void TestWidgetsDialogs::okNamesTheFieldInItsLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("named");
    QTest::newRow("German") << "de_DE" << QString::fromUtf8("Das Feld „Säumnisgebühr“ nimmt ");
    QTest::newRow("French") << "fr_FR" << QString::fromUtf8("Le champ « Pénalité » accepte ");
}

void TestWidgetsDialogs::okNamesTheFieldInItsLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, named);
    // The scope guard goes back to the C locale even when a check returns early.
    QVERIFY(useLanguageOf(QLocale(language)));
    const auto english = qScopeGuard([] { useLanguageOf(QLocale::c()); });
    const Warnings warnings;
    ExpensesDialog d(nullptr);
    OkReader reader;
    // This overload takes the receiver's member function instead of a lambda.
    connectOk(&d, &reader, &OkReader::read);
    d.show();
    QTest::keyClicks(d.nameLineEdit, "Miete");
    QTest::keyClicks(d.penaltyLineEdit, "x");
    // Space on a focused push button clicks it, as a mouse click would.
    QTest::keyClick(d.okButton, Qt::Key_Space);
    QCOMPARE(reader.reads, 0);
    QCOMPARE(warnings.shown.size(), 1);
    QVERIFY2(warnings.shown.front().text.startsWith(named), qPrintable(warnings.shown.front().text));
}

// Every wrong field is named, in the order of the form, top to bottom and
// left to right; an empty field reads 0 and is never wrong.
void TestWidgetsDialogs::okNamesEveryWrongField()
{
    const Warnings warnings;
    DebtDialog d(nullptr);
    OkReader reader;
    connectOk(&d, &reader, &OkReader::read);
    d.show();
    QTest::keyClicks(d.nameLineEdit, "Loan");
    QTest::keyClicks(d.numberOfMonthsLineEdit, "0");
    // Typed in another order than the form's: months, rate, then amount. 1e13 is past the bound,
    // -3 is below 0 and 0 is below 1.
    QTest::keyClicks(d.APRLineEdit, "-3");
    QTest::keyClicks(d.amountLineEdit, "1e13");
    QTest::keyClick(d.okButton, Qt::Key_Space);
    QCOMPARE(reader.reads, 0);
    QCOMPARE(warnings.shown.size(), 1);
    QCOMPARE(warnings.shown.front().text,
             QString("The field \"Amount\" takes %1.\nThe field \"APR(%)\" takes %2.\n"
                     "The field \"No. of Months\" takes %3.")
                 .arg(kTakesMoney, kTakesAPR, kTakesMonths));
    // Focus goes to the first field named, the amount.
    QCOMPARE(d.focusWidget(), d.amountLineEdit);

    // Emptied, the amount and rate read 0 and the months field reads 12, so all are taken.
    d.amountLineEdit->clear();
    d.APRLineEdit->clear();
    d.numberOfMonthsLineEdit->clear();
    QTest::keyClick(d.okButton, Qt::Key_Space);
    QCOMPARE(reader.reads, 1);
    QCOMPARE(warnings.shown.size(), 1);

    // The item form holds its count above its price.
    ItemDialog item(nullptr);
    // reader is shared with the debt form, so its count is not checked again; the warning count
    // is.
    connectOk(&item, &reader, &OkReader::read);
    item.show();
    QTest::keyClicks(item.nameLineEdit, "Chair");
    QTest::keyClicks(item.priceLineEdit, "1e-400");
    QTest::keyClicks(item.amountLineEdit, "-1");
    QTest::keyClick(item.okButton, Qt::Key_Space);
    // One more warning, a second in all, since the list spans both forms.
    QCOMPARE(warnings.shown.size(), 2);
    QCOMPARE(warnings.shown.back().text,
             QString("The field \"Number\" takes %1.\nThe field \"Price\" takes %2.").arg(kTakesItems, kTakesPrice));
    QCOMPARE(item.focusWidget(), item.amountLineEdit);
}

// The kept budgets in one list, each marked by keys alone: arrows to a row,
// Alt and a letter to mark it, Enter to take the marks. One budget at most
// is restored; Escape keeps them all for later.
void TestWidgetsDialogs::recoveryDialogIsChosenByKeys()
{
    // The first entry's flag is true and shows "Read-only"; the second's is false and shows
    // "Unsaved changes".
    const QList<KeptBudget> kept = {{"/home/a/new.zqf", QDateTime(QDate(2012, 3, 15), QTime(9, 30)), true},
                                    {"Untitled.zqf", QDateTime(QDate(2012, 3, 15), QTime(9, 20)), false},
                                    {"/home/a/old.zqf", QDateTime(QDate(2012, 3, 14), QTime(18, 5)), false}};
    QWidget window;
    window.show();
    // The parent must be exposed before its modal dialog can take activation and keys.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    RecoveryAnswer answer;
    bool shown = false;
    // chooseRecovery blocks in the dialog's own event loop, so keys are sent from a zero timer
    // that fires inside it. keys is captured by copy because the timer outlives this call.
    const auto answerWithKeys = [&shown](const QList<std::pair<int, Qt::KeyboardModifiers>>& keys) {
        QTimer::singleShot(0, [&shown, keys] {
            auto* dialog = qobject_cast<RecoveryDialog*>(QApplication::activeModalWidget());
            // With no modal dialog, shown stays false and the QVERIFY after the call fails.
            if (!dialog)
                return;
            shown = true;
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Recover unsaved changes"));
            QCOMPARE(dialog->keptList->topLevelItemCount(), 3);
            QCOMPARE(dialog->keptList->topLevelItem(0)->text(0), QStringLiteral("/home/a/new.zqf"));
            // The time is shown as day/month/year with a 24-hour clock.
            QCOMPARE(dialog->keptList->topLevelItem(0)->text(1), QStringLiteral("15/3/2012 09:30"));
            QCOMPARE(dialog->keptList->topLevelItem(0)->text(2), QStringLiteral("Read-only"));
            QCOMPARE(dialog->keptList->topLevelItem(1)->text(2), QStringLiteral("Unsaved changes"));
            // The newest is marked to come back, as a Yes brought it.
            QCOMPARE(dialog->keptList->topLevelItem(0)->text(3), QStringLiteral("Restore in this window"));
            QCOMPARE(dialog->keptList->topLevelItem(2)->text(3), QStringLiteral("Keep for later"));
            // Activation is awaited so the keys reach the dialog, not the window behind it.
            dialog->activateWindow();
            QTRY_COMPARE(QApplication::activeWindow(), dialog);
            // Through the window, as the window system hands keys over.
            for (const auto& [key, modifiers] : keys) {
                QTest::keyClick(dialog->windowHandle(), Qt::Key(key), modifiers);
                if (modifiers & Qt::AltModifier)
                    QTest::qWait(200);   // a button's letter clicks it a moment later
            }
        });
    };

    RecoveryRequest request;
    request.parent = &window;
    request.kept = kept;
    // Traced: Down moves from row 0 to row 1, and Alt+D marks it discarded. Down moves to row 2,
    // Alt+R moves the restore mark there from row 0, and Return accepts, giving restore 2 and
    // discard {1}.
    answerWithKeys({{Qt::Key_Down, Qt::NoModifier}, {Qt::Key_D, Qt::AltModifier}, {Qt::Key_Down, Qt::NoModifier},
              {Qt::Key_R, Qt::AltModifier}, {Qt::Key_Return, Qt::NoModifier}});
    answer = UserPrompter::chooseRecovery(request);
    QVERIFY(shown);
    QCOMPARE(answer.restore, 2);
    QCOMPARE(answer.discard, QList<int>{1});

    // A second Restore moves the mark; Escape takes nothing.
    shown = false;
    // The same request is asked anew. Down and Alt+R move the mark to row 1, but Escape returns
    // restore -1 and nothing discarded.
    answerWithKeys({{Qt::Key_Down, Qt::NoModifier}, {Qt::Key_R, Qt::AltModifier}, {Qt::Key_Escape, Qt::NoModifier}});
    answer = UserPrompter::chooseRecovery(request);
    QVERIFY(shown);
    QCOMPARE(answer.restore, -1);
    QVERIFY(answer.discard.isEmpty());

    // Built directly, without the prompter, and driven through its buttons.
    RecoveryDialog dialog;
    dialog.setKept(kept);
    // A screen reader names the list it lands in.
    QCOMPARE(QAccessible::queryAccessibleInterface(dialog.keptList)->text(QAccessible::Name),
             QStringLiteral("Budgets with kept changes"));
    dialog.keptList->setCurrentItem(dialog.keptList->topLevelItem(1));
    // Restore goes to row 1, taking the mark from the preselected row 0.
    dialog.restoreButton->click();
    dialog.keptList->setCurrentItem(dialog.keptList->topLevelItem(0));
    dialog.discardButton->click();
    // Discard is disabled once the current row is discarded.
    QVERIFY(!dialog.discardButton->isEnabled());
    QCOMPARE(dialog.answer().restore, 1);
    QCOMPARE(dialog.answer().discard, QList<int>{0});
    // Keep puts row 0 back to KeepForLater and takes it out of the discard list.
    dialog.keepButton->click();
    QCOMPARE(dialog.choiceAt(0), RecoveryDialog::KeepForLater);
    QVERIFY(dialog.answer().discard.isEmpty());
}

// QTEST_MAIN builds the application, which the widgets and the clipboard need, and runs the
// private slots in order.
QTEST_MAIN(TestWidgetsDialogs)
#include "test_widgets_dialogs.moc"
