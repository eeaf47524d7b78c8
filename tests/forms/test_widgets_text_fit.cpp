// Every text of every form fits its widget, in the designed font and in a
// larger one that a desktop may ask for, in English and in every language
// the program is translated into.
#include <QtTest>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QTreeView>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>

#include <functional>
#include <map>
#include <memory>

#include "about_dialog.h"
#include "app_clock.h"
#include "app_language.h"
#include "app_setup.h"
#include "budget_dock.h"
#include "budget_frame.h"
#include "debt_dialog.h"
#include "donate_dialog.h"
#include "edited_debt_dialog.h"
#include "edited_expenses_dialog.h"
#include "edited_income_dialog.h"
#include "expenses_dialog.h"
#include "income_dialog.h"
#include "income_statement_dialog.h"
#include "inventory_dock.h"
#include "label_text.h"
#include "main_budget.h"
#include "main_window.h"
#include "edited_savings_dialog.h"
#include "get_money_dialog.h"
#include "item_dialog.h"
#include "recovery_dialog.h"
#include "reminder_dialog.h"
#include "save_money_dialog.h"
#include "savings_dialog.h"
#include "reminders_dock.h"
#include "savings_dock.h"
#include "import_session.h"
#include "statement_import_dialog.h"
#include "year_window.h"

struct MainBudgetProbe
{
    static MainBudget* mb(MainWin& w) { return w.mb; }
    static void letGo(MainWin& w) { w.mb = nullptr; }
};

namespace {

// Every form of the program, built as the program builds it. A new form is
// one more line here.
struct Form
{
    const char* name;
    std::function<QWidget*()> make;
};

// A year window reads the budget through this.
BudgetDocument::Source emptyBudget()
{
    static const IncomeList iList;
    static const DebtList dList;
    static const ExpenseList eList;
    static const SavingsList sList;
    static const ItemList itList;
    static const ReminderList rList;
    return {iList, dList, eList, sList, itList, rList};
}

// A year of names as people type them: long ones, one over two lines.
BudgetDocument::Source namedBudget()
{
    static IncomeList iList;
    static DebtList dList;
    static ExpenseList eList;
    static const SavingsList sList;
    static const ItemList itList;
    static const ReminderList rList;
    if (iList.empty()) {
        for (int month = 1; month <= 12; ++month) {
            const Date day(2026, month, 3, 0, 0, 0);
            addIncome("Gehalt Stadtwerke Musterstadt", 3250.4 + month, false, 0, day, SALARY, 0, "", 0, iList);
            addDebt("Autokredit Sparkasse", 412.35, true, 4.5f, MEDIUM, day, "", 48, 0, dList);
            addExpense("Strom\nund Wasser", 1268.2, LOW, 0, day, "", 0, eList);
            addExpense("Säumnisgebühr Versicherung", 12.4, HIGH, 0, day, "", 0, eList);
        }
    }
    return {iList, dList, eList, sList, itList, rList};
}

// The budget a year window follows: the source's entries, one for each source.
const BudgetModel& followed(const BudgetDocument::Source& source)
{
    static std::map<const IncomeList*, BudgetModel*> models;
    BudgetModel*& model = models[&source.iList];
    if (!model) {
        model = new BudgetModel(qApp);
        BudgetLists lists;
        lists.iList = source.iList;
        lists.dList = source.dList;
        lists.eList = source.eList;
        lists.sList = source.sList;
        model->replaceBudget(std::move(lists));
    }
    return *model;
}

// The preview of a bank's statement, its rows read as the window reads them.
QWidget* previewWithRows()
{
    static const IncomeList iList;
    static const DebtList dList;
    static const ExpenseList eList;
    static const ImportLedger ledger;
    static std::unique_ptr<Statement::ImportSession> session;
    session = std::make_unique<Statement::ImportSession>(nullptr, Statement::BudgetView{iList, dList, eList, ledger});
    auto* dialog = new StatementImportDialog(nullptr);
    if (!session->open(QStringLiteral(ZQB_STATEMENT_FIXTURES "/german_bank.csv"), nullptr))
        return dialog;
    dialog->setRows(&session->rows());
    dialog->showReadingChoices(true, true);
    dialog->setColumns(session->columnHeadings(), {0, 4, -1, -1, 2, -1});
    dialog->summaryLabel->setText(session->summary());
    // At the size it opens at on a usual screen, larger than the test's.
    dialog->resize(dialog->openingSize(QRect(0, 0, 1280, 1024)));
    return dialog;
}

// The main window as File > Open leaves it: the month page of this month
// shown in the Budget dock, its tables holding entries with the widest
// dates, names and figures a month has. The window goes with the test's
// deleting of it.
QWidget* mainWindowWithBudget()
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("household.zqf"));
    const QDate today = AppClock::today();
    const Date late(today.year(), today.month(), 28, 0, 0, 0);
    BudgetDocument::Contents c;
    addIncome("Gehalt Stadtwerke Musterstadt", 3250.4, false, 0, late, SALARY, 12.5f, "", 0, c.iList);
    addLIncome("Erbschaft", 2000000, false, 0, late, OTHER, 0, "", 0, c.iList);
    addDebt("Autokredit Sparkasse", 12412.35, true, 4.5f, MEDIUM, late, "", 48, 0, c.dList);
    addExpense("Säumnisgebühr Versicherung", 1268.2, HIGH, 12.5, late, "", 0, c.eList);
    addLExpense("Dachsanierung", 1500000, LOW, 0, late, "", 0, c.eList);
    if (!BudgetDocument::saveFile(path, {c.iList, c.dList, c.eList, c.sList, c.itList, c.rList, nullptr}, {},
                                  nullptr))
        qFatal("The budget was not written");
    auto* win = new MainWin();
    MainBudget* mb = MainBudgetProbe::mb(*win);
    win->openBudget(path);
    QObject::connect(mb, &QObject::destroyed, [win] {
        MainBudgetProbe::letGo(*win);
        delete win;
    });
    return mb;
}

const Form forms[] = {
    {"About", [] { return new AboutDialog(nullptr); }},
    {"Donate", [] { return new DonateDialog(nullptr); }},
    {"Income", [] { return new IncomeDialog(nullptr); }},
    {"Edited income", [] { return new EditedIncomeDialog(nullptr); }},
    {"Debt", [] { return new DebtDialog(nullptr); }},
    {"Edited debt", [] { return new EditedDebtDialog(nullptr); }},
    {"Expenses", [] { return new ExpensesDialog(nullptr); }},
    {"Edited expenses", [] { return new EditedExpensesDialog(nullptr); }},
    {"Income statement", [] { return new IncomeStatementDialog(nullptr); }},
    {"Savings", [] { return new SavingsDialog(nullptr); }},
    {"Edited savings", [] { return new EditedSavingsDialog(nullptr); }},
    {"Item", [] { return new ItemDialog(nullptr); }},
    {"Reminder", [] { return new ReminderDialog(nullptr); }},
    {"Save money", [] { return new SaveMoneyDialog(nullptr); }},
    {"Get money", [] { return new GetMoneyDialog(nullptr); }},
    {"Month page", [] { return new BudgetFrame(nullptr); }},
    {"Budget dock", [] { return new BudgetDock(nullptr); }},
    {"Savings dock", [] { return new SavingsDock(nullptr); }},
    {"Inventory dock", [] { return new InventoryDock(nullptr); }},
    {"Reminders dock", [] { return new RemindersDock(nullptr); }},
    {"Statement import", [] { return new StatementImportDialog(nullptr); }},
    {"Recovery", [] {
         auto* dialog = new RecoveryDialog(nullptr);
         dialog->setKept({{QStringLiteral("/home/someone/Budgets/household.zqf"), QDateTime(QDate(2012, 3, 15), QTime(9, 30)), true},
                          {QStringLiteral("Untitled.zqf"), QDateTime(QDate(2012, 3, 14), QTime(18, 5)), false}});
         return dialog;
     }},
    // The column choices as a bank's own headings fill them, a long one among them.
    {"Statement import's columns",
     [] {
         auto* dialog = new StatementImportDialog(nullptr);
         dialog->showReadingChoices(true, true);
         dialog->setColumns({QStringLiteral("Buchungstag"), QStringLiteral("Valuta"),
                             QStringLiteral("Auftraggeber/Empfänger"), QStringLiteral("Verwendungszweck"),
                             QStringLiteral("Betrag"), QStringLiteral("Währung"), QString(),
                             QStringLiteral("Kontonummer des Auftraggebers oder Empfängers (IBAN)")},
                            {0, 4, -1, -1, 2, 7});
         return dialog;
     }},
    {"Year", [] { return new YearWindow({[] { return emptyBudget(); }, [] { return QDate(); }, {}},
                                        followed(emptyBudget())); }},
    {"Year of names", [] { return new YearWindow({[] { return namedBudget(); }, [] { return QDate(); }, {}},
                                                 followed(namedBudget())); }},
    {"Statement import's rows", previewWithRows},
    {"Main window", mainWindowWithBudget},
};

// One text of a form: the width it needs and the width its widget gives it.
struct Fit
{
    QString where;
    QString text;
    int needed = 0;
    int available = 0;
};

QString describe(const QWidget* w)
{
    return QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName();
}

int textWidth(const QWidget* w, const QString& text)
{
    return w->fontMetrics().horizontalAdvance(text);
}

void labelFits(const QLabel* label, QList<Fit>& fits)
{
    if (label->text().isEmpty())
        return;
    // A wrapped text fits when every line it wraps into shows.
    if (label->wordWrap()) {
        fits.append({describe(label) + QStringLiteral(" height"), label->text(),
                     label->heightForWidth(label->contentsRect().width()) - label->contentsRect().height() + label->height(),
                     label->height()});
        return;
    }
    int indent = label->indent();
    if (indent < 0)
        indent = label->frameWidth() > 0 ? textWidth(label, QStringLiteral("x")) / 2 : 0;
    const int available = label->contentsRect().width() - 2 * label->margin() - indent;
    const QString shown = label->buddy() ? shownText(label) : label->text();
    const QStringList lines = shown.split(QLatin1Char('\n'));
    for (const QString& line : lines)
        fits.append({describe(label), line, textWidth(label, line), available});
}

void buttonFits(const QAbstractButton* button, QList<Fit>& fits)
{
    if (button->text().isEmpty())
        return;
    // A tool bar's button shows its text where its style says, and is whole
    // at the size it asks for; a picture alone says its text as a tip.
    if (const auto* tool = qobject_cast<const QToolButton*>(button)) {
        if (tool->toolButtonStyle() != Qt::ToolButtonIconOnly || tool->icon().isNull())
            fits.append({describe(button), button->text(), tool->sizeHint().width(), tool->width()});
        return;
    }
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(button))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(button))
        contents = QStyle::SE_RadioButtonContents;
    const QRect room = button->style()->subElementRect(contents, &option, button);

    // The style draws the icon at its own size (never enlarged), a small gap,
    // then the text.
    QString shown = button->text();
    shown.remove(QLatin1Char('&'));
    int needed = textWidth(button, shown);
    if (!button->icon().isNull())
        needed += button->icon().actualSize(button->iconSize()).width() + 4;
    fits.append({describe(button), shown, needed, room.width()});
}

void groupBoxFits(const QGroupBox* box, QList<Fit>& fits)
{
    if (box->title().isEmpty())
        return;
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.features = box->isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
    if (box->isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                     QStyle::SC_GroupBoxLabel, box);
    // The style places the title by its own measure: it must end inside the
    // box and be as wide as the text.
    fits.append({describe(box), box->title(), qMax(label.right() + 1, label.left() + textWidth(box, box->title())),
                 box->width()});
}

void comboFits(QComboBox* combo, QList<Fit>& fits)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    option.subControls = QStyle::SC_All;
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                       QStyle::SC_ComboBoxEditField, combo);
    // Closed, the box shows its current item, one pixel in from each side
    // of the field.
    const int frame = combo->width() - field.width() + 2;
    fits.append({describe(combo), combo->currentText(), textWidth(combo, combo->currentText()),
                 field.width() - 2});

    // Open, its list shows every item with the same frame around it.
    combo->showPopup();
    const int listWidth = combo->view()->window()->width();
    combo->hidePopup();
    for (int i = 0; i < combo->count(); ++i)
        fits.append({describe(combo) + QStringLiteral(" list"), combo->itemText(i),
                     textWidth(combo, combo->itemText(i)) + frame, listWidth});
}

void headerFits(const QHeaderView* header, QList<Fit>& fits)
{
    if (header->isHidden() || header->orientation() != Qt::Horizontal || !header->model())
        return;
    for (int i = 0; i < header->count(); ++i) {
        const QString text = header->model()->headerData(i, Qt::Horizontal).toString();
        if (text.isEmpty() || header->isSectionHidden(i))
            continue;
        fits.append({describe(header->parentWidget()) + QStringLiteral(" column %1").arg(i), text,
                     header->sectionSizeHint(i), header->sectionSize(i)});
    }
}

// A table's row labels each on one line, whole within the header.
void rowLabelsFit(const QHeaderView* header, QList<Fit>& fits)
{
    if (header->isHidden() || header->orientation() != Qt::Vertical || !header->model())
        return;
    const int margin = 2 * (header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header));
    for (int i = 0; i < header->count(); ++i) {
        const QString text = header->model()->headerData(i, Qt::Vertical).toString();
        QFont font = header->font();
        if (const QVariant bold = header->model()->headerData(i, Qt::Vertical, Qt::FontRole); bold.isValid())
            font.setBold(bold.value<QFont>().bold());
        const QString where = describe(header->parentWidget()) + QStringLiteral(" row %1").arg(i);
        fits.append({where, text, QFontMetrics(font).horizontalAdvance(text) + margin, header->width()});
        if (text.contains(QLatin1Char('\n')))
            fits.append({where + QStringLiteral(" lines"), text, 2, 1});
    }
}

// Every cell's text within its column, and at the designed font every
// column within the view: nothing to scroll sideways for at the size the
// form opens at (a larger font may need more than a screen). A last column
// that stretches takes what is left and shows its texts elided.
void tableFits(const QTableView* table, bool wholeWidth, QList<Fit>& fits)
{
    const QAbstractItemModel* model = table->model();
    const QHeaderView* columns = table->horizontalHeader();
    if (!model || columns->isHidden())
        return;
    if (wholeWidth) {
        fits.append({describe(table) + QStringLiteral(" columns"), QStringLiteral("every column"), columns->length(),
                     table->viewport()->width()});
        // Within the scroll area that holds it, if any, as far as it shows.
        for (const QWidget* w = table->parentWidget(); w; w = w->parentWidget()) {
            if (const auto* area = qobject_cast<const QScrollArea*>(w)) {
                fits.append({describe(table) + QStringLiteral(" in ") + describe(area), QStringLiteral("its right edge"),
                             table->mapTo(area->viewport(), QPoint(table->width(), 0)).x(),
                             area->viewport()->width()});
                break;
            }
        }
    }

    const int margin = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
    for (int column = 0; column < model->columnCount(); ++column) {
        if (table->isColumnHidden(column)
            || (columns->stretchLastSection() && column == model->columnCount() - 1))
            continue;
        for (int row = 0; row < std::min(model->rowCount(), 40); ++row) {
            const QModelIndex cell = model->index(row, column);
            const QString text = cell.data().toString();
            if (text.isEmpty())
                continue;
            QFont font = table->font();
            if (const QVariant bold = cell.data(Qt::FontRole); bold.isValid())
                font.setBold(bold.value<QFont>().bold());
            int needed = QFontMetrics(font).horizontalAdvance(text) + margin;
            if (cell.data(Qt::CheckStateRole).isValid())
                needed += table->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, table) + margin;
            fits.append({describe(table) + QStringLiteral(" cell %1,%2").arg(row).arg(column), text, needed,
                         table->columnWidth(column)});
        }
    }
}

// A list of columns shows every column whole, with no sideways scrolling.
void treeFits(const QTreeView* tree, QList<Fit>& fits)
{
    const QHeaderView* header = tree->header();
    if (!tree->model() || header->isHidden())
        return;
    const QAbstractItemView* view = tree;   // the widest cell, through the public door
    int needed = 0;
    for (int column = 0; column < header->count(); ++column)
        if (!header->isSectionHidden(column))
            needed += std::max(header->sectionSizeHint(column), view->sizeHintForColumn(column));
    fits.append({describe(tree) + QStringLiteral(" columns"), QStringLiteral("every column"), needed,
                 tree->viewport()->width()});
}

// A calendar's day names whole over their columns.
void calendarFits(const QCalendarWidget* calendar, QList<Fit>& fits)
{
    const auto* days = calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    if (!days || !days->model())
        return;
    for (int column = 0; column < days->model()->columnCount(); ++column) {
        const QString text = days->model()->index(0, column).data().toString();
        if (!text.isEmpty())
            fits.append({describe(calendar) + QStringLiteral(" day %1").arg(column), text,
                         days->fontMetrics().horizontalAdvance(text) + 4, days->columnWidth(column)});
    }
}

// The toolkit's own parts of a widget (a calendar's month buttons) size
// themselves; a scroll area's or a tab widget's holder of the program's
// own widgets is no such part.
bool isToolkitPart(const QWidget* w, const QWidget* form)
{
    for (; w && w != form; w = w->parentWidget()) {
        const QString name = w->objectName();
        if (name.startsWith(QLatin1String("qt_")) && name != QLatin1String("qt_scrollarea_viewport")
            && name != QLatin1String("qt_tabwidget_stackedwidget"))
            return true;
    }
    return false;
}

// Every text the form shows, each with the room its widget gives it.
QList<Fit> textsOf(QWidget* form, bool designedFont)
{
    QList<Fit> fits;
    // Opening a combo box's list moves the focus, and the focus ring, a
    // child of the focused widget, goes with it: the walk holds its widgets
    // guarded.
    const QList<QWidget*> children = form->findChildren<QWidget*>();
    const QList<QPointer<QWidget>> guarded(children.cbegin(), children.cend());
    for (QWidget* w : guarded) {
        if (!w || !w->isVisibleTo(form) || isToolkitPart(w, form))
            continue;
        if (auto* label = qobject_cast<QLabel*>(w))
            labelFits(label, fits);
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            buttonFits(button, fits);
        else if (auto* box = qobject_cast<QGroupBox*>(w))
            groupBoxFits(box, fits);
        else if (auto* combo = qobject_cast<QComboBox*>(w))
            comboFits(combo, fits);
        else if (auto* header = qobject_cast<QHeaderView*>(w)) {
            headerFits(header, fits);
            rowLabelsFit(header, fits);
        }
        if (auto* table = qobject_cast<QTableView*>(w))
            tableFits(table, designedFont, fits);
        else if (auto* tree = qobject_cast<QTreeView*>(w); tree && designedFont)
            treeFits(tree, fits);
        else if (auto* calendar = qobject_cast<QCalendarWidget*>(w))
            calendarFits(calendar, fits);
    }
    return fits;
}

} // namespace

class TestWidgetsTextFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fontFollowsTheDesktop_data();
    void fontFollowsTheDesktop();
    void everyTextFitsItsWidget_data();
    void everyTextFitsItsWidget();
};

void TestWidgetsTextFit::initTestCase()
{
    applyApplicationFont();
    // A missing family would fall back to another and prove nothing.
    const QFont font = QApplication::font();
    QCOMPARE(QFontInfo(font).family(), applicationFont().family());
}

// Where the desktop names no font, the toolkit reports "Sans Serif" at 9
// points: the designed 9 pixels at 96 dots per inch then.
void TestWidgetsTextFit::fontFollowsTheDesktop_data()
{
    QTest::addColumn<QFont>("desktop");
    QTest::addColumn<int>("pixels");
    QFont pixelFont(QStringLiteral("Noto Sans"));
    pixelFont.setPixelSize(16);
    QTest::newRow("none named") << QFont(QStringLiteral("Sans Serif"), 9) << 9;
    QTest::newRow("11 pt") << QFont(QStringLiteral("Cantarell"), 11) << 15;
    QTest::newRow("9 pt of a family") << QFont(QStringLiteral("Noto Sans"), 9) << 12;
    QTest::newRow("16 px") << pixelFont << 16;
}

void TestWidgetsTextFit::fontFollowsTheDesktop()
{
    QFETCH(QFont, desktop);
    QFETCH(int, pixels);
    const QFont font = applicationFont(desktop);
    QCOMPARE(font.family(), QStringLiteral("DejaVu Sans"));
    QLabel label;
    label.setFont(font);
    QCOMPARE(QFontInfo(label.font()).pixelSize(), pixels);
}

void TestWidgetsTextFit::everyTextFitsItsWidget_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QString>("language");
    const QFont designed = applicationFont();
    const QFont large = applicationFont(QFont(QStringLiteral("Cantarell"), 14));
    for (const char* language : {"en", "de", "fr"}) {
        for (std::size_t i = 0; i < std::size(forms); ++i) {
            QTest::addRow("%s, %s", forms[i].name, language) << static_cast<int>(i) << designed << language;
            QTest::addRow("%s, 14 pt, %s", forms[i].name, language) << static_cast<int>(i) << large << language;
        }
    }
}

void TestWidgetsTextFit::everyTextFitsItsWidget()
{
    QFETCH(int, form);
    QFETCH(QFont, font);
    QFETCH(QString, language);
    QCOMPARE(useLanguageOf(QLocale(language)), language != u"en");
    QApplication::setFont(font);
    std::unique_ptr<QWidget> widget(forms[form].make());
    const QSize formSize = widget->size();
    // Shown at the form's own size, or larger where its layout needs more
    // for a larger font, as a user sees the form.
    widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget.get()));
    // What the form does once it is shown (the main window's growing).
    QCoreApplication::processEvents();
    QVERIFY(widget->width() >= formSize.width() && widget->height() >= formSize.height());

    // At the designed font every table shows whole; at a larger one the main
    // window's and the recovery dialog's too, which grow for them where the
    // screen has room (this test's screen is 1920 by 1080).
    const bool wholeWidth = font == applicationFont() || qstrcmp(forms[form].name, "Main window") == 0
                            || qstrcmp(forms[form].name, "Recovery") == 0;
    const QList<Fit> fits = textsOf(widget.get(), wholeWidth);
    QVERIFY(!fits.isEmpty());
    QStringList cutOff;
    for (const Fit& fit : fits) {
        if (fit.needed > fit.available)
            cutOff << QStringLiteral("%1 \"%2\": needs %3 px, has %4")
                          .arg(fit.where, fit.text)
                          .arg(fit.needed)
                          .arg(fit.available);
    }
    QVERIFY2(cutOff.isEmpty(), qPrintable(cutOff.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestWidgetsTextFit)
#include "test_widgets_text_fit.moc"
