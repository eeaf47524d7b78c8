// The program in German and in French shows no English: every window,
// dialog, menu and message a person reaches, the printed statement and the
// charts, walked under the program's own translators, and the command
// line's answers; and the menus' Alt
// letters are unique in every language.
#include <QtTest>

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QtCharts/QAbstractAxis>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QChartView>
#include <QtCharts/QLegendMarker>

#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>
#include <QXmlStreamReader>

#include <algorithm>
#include <functional>
#include <memory>

#include "about_dialog.h"
#include "app_clock.h"
#include "app_language.h"
#include "app_paths.h"
#include "budget_dock.h"
#include "budget_frame.h"
#include "budget_csv.h"
#include "budget_document.h"
#include "budget_recovery.h"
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
#include "main_budget.h"
#include "main_window.h"
#include "mainwindow.h"
#include "reminder_dialog.h"
#include "reminders_dock.h"
#include "save_money_dialog.h"
#include "savings_dialog.h"
#include "savings_dock.h"
#include "session_memory.h"
#include "user_prompter.h"
#include "year_window.h"

// Calls the private slots and reads the dialog members of MainWin and MainBudget, so the walk can
// open each window as its menu entry or button would.
struct MainBudgetProbe
{
    static MainBudget* mb(MainWin& w) { return w.mb; }
    static void addIncome(MainWin& w) { w.addIncomeClick(); }
    static void addDebt(MainWin& w) { w.addDebtClick(); }
    static void addExpense(MainWin& w) { w.addExpenseClick(); }
    static void addSavings(MainWin& w) { w.addSavingsClick(); }
    static void addItem(MainWin& w) { w.addItemClick(); }
    static void addReminder(MainWin& w) { w.addReminderClick(); }
    static void deleteIncome(MainWin& w) { w.deleteSelectedItem(); }

    static void newBudget(MainBudget* m) { m->newFiscalRecord(); }
    static void open(MainBudget* m) { m->open(); }
    static void saveAs(MainBudget* m) { m->saveAs(); }
    static void print(MainBudget* m) { m->filePrint(); }
    static void printPreview(MainBudget* m) { m->filePrintPreview(); }
    static void importStatement(MainBudget* m) { m->importStatement(); }
    static void exportMonth(MainBudget* m) { m->exportEntries(BudgetCsv::Scope::Month); }
    // Pages 0 to 3 are budget, savings, inventory and reminders; any other number shows the
    // reminders.
    static void view(MainBudget* m, int page)
    {
        switch (page) {
        case 0: m->viewBudget(); break;
        case 1: m->viewSavings(); break;
        case 2: m->viewInventory(); break;
        default: m->viewReminders(); break;
        }
    }
    // Picks the first row of a page's table, as a click does, and opens its editor.
    static void editFirst(MainBudget* m, const char* table)
    {
        const QByteArray word(table);
        // A word other than the five named ones picks the reminders table.
        QTableWidget* rows = word == "income"  ? m->bf.incomeTable_2
                             : word == "debt"  ? m->bf.debtTable_2
                             : word == "expenses" ? m->bf.expensesTable_2
                             : word == "savings"  ? m->sd->savingsTable
                             : word == "inventory" ? m->id->inventoryTable
                                                  : m->rd->remindersTable;
        // Column 1 is made current and itemClicked is emitted, as a person's click would do,
        // before the editor is asked for.
        rows->setCurrentCell(0, 1);
        emit rows->itemClicked(rows->item(0, 1));
        // The inventory's focus is stored as "items"; every other word is stored as given.
        m->tableFocus = word == "inventory" ? "items" : table;
        if (word == "savings")
            m->editSelectedSavings();
        else if (word == "inventory")
            m->editSelectedInventoryItem();
        else if (word == "reminders")
            m->editSelectedReminder();
        else
            m->editSelectedItem();
    }
    // Returns the first edit dialog that is visible, checked in this fixed order, or null when
    // none is.
    static QWidget* openEditor(MainBudget* m)
    {
        for (QDialog* d : std::initializer_list<QDialog*>{m->eiDialog, m->edDialog, m->eeDialog, m->esvDialog,
                                                          m->eitDialog, m->ermDialog})
            if (d && d->isVisible())
                return d;
        return nullptr;
    }
    static IncomeDialog* incomeDialog(MainBudget* m) { return m->iDialog; }
    static DebtDialog* debtDialog(MainBudget* m) { return m->dDialog; }
    static ExpensesDialog* expensesDialog(MainBudget* m) { return m->eDialog; }
    static SavingsDialog* savingsDialog(MainBudget* m) { return m->svDialog; }
    static ItemDialog* itemDialog(MainBudget* m) { return m->itDialog; }
    static ReminderDialog* reminderDialog(MainBudget* m) { return m->rmDialog; }
    // Each of these calls the slot first and then returns the member it set; a null result is
    // noted as not reached.
    static QWidget* saveMoney(MainBudget* m) { m->saveMoneyClick(); return m->smDialog; }
    static QWidget* getMoney(MainBudget* m) { m->getMoneyClick(); return m->gmDialog; }
    static QWidget* about(MainBudget* m) { m->popAboutMessageBox(); return m->aDialog; }
    static QWidget* donate(MainBudget* m) { m->popDonateMessageBox(); return m->donDialog; }
    static QWidget* statement(MainBudget* m) { m->showIncomeStatement(); return m->isDialog; }
    static QWidget* chart(MainBudget* m) { m->loadPieChart(); return m->window; }
    static QWidget* year(MainBudget* m) { m->showYearWindow(); return m->yearWindow; }
    static QMenu* popupMenu(MainBudget* m) { return m->popupMenu; }
};

using P = MainBudgetProbe;

namespace {

// One text a person sees, and where.
struct Shown
{
    // The place the text was seen, such as a window label followed by a widget's class and object
    // name.
    QString where;
    QString text;
    // Set for texts of file, print and print-preview dialogs, of dock title buttons and
    // message-box standard buttons, and for each command-line line. noEnglishIsLeft compares these
    // only as whole texts, never word by word.
    bool toolkits = false;   // a text of the toolkit's own dialogs and parts
};

// What the walk writes where it could not reach a window.
const QString unreached = QStringLiteral("NOT REACHED: ");

// Rich text is turned into plain text, so that tags are not counted as words.
QString plainOf(const QString& text)
{
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

// The class name, followed by the object name when one is set, as in "QPushButton okButton".
QString nameOf(const QObject* o)
{
    return QString::fromLatin1(o->metaObject()->className())
           + (o->objectName().isEmpty() ? QString() : u' ' + o->objectName());
}

// The letter after a lone "&", lower case; none: a null character.
QChar altLetter(const QString& text)
{
    // The loop stops before the last character, so a trailing "&" gives no letter. For "Save &&
    // &Quit" the "&&" is skipped and 'q' is returned.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] == u'&') {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return QChar();
}

// Where a walk notes the Alt letters that clash within a window; none: not
// noted.
QStringList* letterClashes = nullptr;

// The Alt letters a window offers at once: its menu bar's menus, and the
// labels of fields, the buttons, group boxes and tabs shown; each letter
// that two of them share.
QStringList clashesIn(QWidget* window, const QString& label)
{
    // Each letter maps to the first text that used it; a later text with the same letter is
    // reported against that first one.
    QHash<QChar, QString> taken;
    QStringList clashes;
    auto take = [&](const QString& text) {
        const QChar letter = altLetter(text);
        if (letter.isNull())
            return;
        if (taken.contains(letter))
            clashes << label + QStringLiteral(": \"") + taken[letter] + QStringLiteral("\" and \"") + text
                           + QStringLiteral("\" share ") + letter;
        else
            taken.insert(letter, text);
    };
    // Only the window's own menu bar, and only its visible menus, offer Alt letters together.
    if (auto* bar = window->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly)) {
        for (QAction* a : bar->actions())
            if (a->isVisible() && a->menu())
                take(a->menu()->title());
    }
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // Widgets hidden within the window, widgets belonging to another window, and toolbar
        // buttons are left out; child windows are checked when they are walked themselves.
        if (!w->isVisibleTo(window) || w->window() != window || qobject_cast<QToolBar*>(w->parentWidget()))
            continue;
        // A label's letter works only through its buddy, so labels without a buddy are not
        // counted.
        if (auto* l = qobject_cast<QLabel*>(w); l && l->buddy())
            take(l->text());
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            take(b->text());
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            take(g->title());
        else if (auto* t = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < t->count(); ++i)
                take(t->tabText(i));
    }
    return clashes;
}

// Walks a window's visible widgets and collects every text they show or
// speak.
class TextWalk
{
public:
    // The walk appends into the caller's list by reference, so the list must outlive it.
    explicit TextWalk(QList<Shown>& out) : out(out) {}

    void window(QWidget* window, const QString& label)
    {
        // Every text recorded while this window is walked is marked as the toolkit's, and its Alt
        // letters are not checked.
        toolkitsWindow = window->inherits("QFileDialog") || window->inherits("QAbstractPrintDialog")
                         || window->inherits("QPrintPreviewDialog");
        add(label + QStringLiteral(" title"), window->windowTitle());
        if (letterClashes && !toolkitsWindow)
            *letterClashes += clashesIn(window, label);
        // The window itself, then each descendant visible within it. A descendant that is a window
        // of its own is skipped here and walked on its own.
        widget(window, label);
        for (QWidget* w : window->findChildren<QWidget*>())
            if (w->isVisibleTo(window) && !w->isWindow())
                widget(w, label);
    }

    void menu(QMenu* menu, const QString& where)
    {
        // toolkitsPart is cleared first, so a menu walked after a dock title button is not marked
        // as the toolkit's.
        toolkitsPart = false;
        add(where, menu->title());
        // Places nest with ">" and without "&", as in "table menu>Edit" for a submenu.
        actions(menu->actions(), where + u'>' + QString(menu->title()).remove(u'&'));
    }

private:
    void add(const QString& where, const QString& text)
    {
        // Texts are trimmed, and empty ones are dropped, so an unset tooltip adds nothing.
        const QString plain = plainOf(text).trimmed();
        if (!plain.isEmpty())
            out.append({where, plain, toolkitsWindow || toolkitsPart});
    }

    void actions(const QList<QAction*>& list, const QString& where)
    {
        for (QAction* a : list) {
            if (a->isSeparator() || !a->isVisible())
                continue;
            // A submenu is walked as a menu of its own, with its title as a text.
            if (a->menu()) {
                menu(a->menu(), where);
                continue;
            }
            add(where, a->text());
            add(where + QStringLiteral(" tip"), a->toolTip());
            add(where + QStringLiteral(" status"), a->statusTip());
        }
    }

    // The files and folders a file dialog lists are the person's, as are the
    // days of a calendar.
    static bool listsThePersonsFiles(const QWidget* w)
    {
        // Climbs the widget's parents and answers true on the first file dialog among them.
        for (const QWidget* p = w; p; p = p->parentWidget())
            if (qobject_cast<const QFileDialog*>(p))
                return true;
        return false;
    }

    void itemView(QAbstractItemView* view, const QString& where)
    {
        QAbstractItemModel* model = view->model();
        if (!model)
            return;
        auto* header = view->findChild<QHeaderView*>();
        // Views that are not tables count their header; tables count it only when their horizontal
        // header is shown.
        const bool tableHeaders = !qobject_cast<QTableView*>(view)
                                  || !static_cast<QTableView*>(view)->horizontalHeader()->isHidden();
        if (header && tableHeaders) {
            for (int c = 0; c < model->columnCount(); ++c) {
                add(where + QStringLiteral(" column"), model->headerData(c, Qt::Horizontal).toString());
                add(where + QStringLiteral(" column tip"),
                    model->headerData(c, Qt::Horizontal, Qt::ToolTipRole).toString());
            }
        }
        if (auto* table = qobject_cast<QTableView*>(view); table && !table->verticalHeader()->isHidden()) {
            // At most 60 header rows and 60 body rows are read per view.
            for (int r = 0; r < model->rowCount() && r < 60; ++r)
                add(where + QStringLiteral(" row"), model->headerData(r, Qt::Vertical).toString());
        }
        // A calendar's days and a file dialog's sidebar are the person's and the desktop's, so
        // their cells are skipped.
        if (view->inherits("QCalendarView") || view->objectName() == u"sidebar")
            return;
        // A file dialog's files are the person's: only the kind of each is
        // the toolkit's text.
        const bool files = listsThePersonsFiles(view);
        for (int r = 0; r < model->rowCount(view->rootIndex()) && r < 60; ++r)
            for (int c = files ? 2 : 0; c < model->columnCount(view->rootIndex()) && (!files || c == 2); ++c) {
                // As the view's delegate shows it (a figure in the desktop's format).
                const QModelIndex index = model->index(r, c, view->rootIndex());
                QString shown = index.data().toString();
                // The styled delegate formats the value in the view's locale, which is how a
                // figure really appears on screen.
                if (auto* delegate = qobject_cast<QStyledItemDelegate*>(view->itemDelegateForIndex(index)))
                    shown = delegate->displayText(index.data(), view->locale());
                add(where + QStringLiteral(" cell"), shown);
                add(where + QStringLiteral(" cell tip"), index.data(Qt::ToolTipRole).toString());
            }
    }

    // Reads the chart's title, each legend label, each axis title and each bar category.
    void chart(QChartView* view, const QString& where)
    {
        QChart* chart = view->chart();
        add(where + QStringLiteral(" chart"), chart->title());
        for (QLegendMarker* marker : chart->legend()->markers())
            add(where + QStringLiteral(" legend"), marker->label());
        for (QAbstractAxis* axis : chart->axes()) {
            add(where + QStringLiteral(" axis"), axis->titleText());
            if (auto* categories = qobject_cast<QBarCategoryAxis*>(axis))
                for (const QString& category : categories->categories())
                    add(where + QStringLiteral(" axis"), category);
        }
    }

    // What a screen reader says of a drawn view's parts (a pie's slices).
    void spoken(QWidget* w, const QString& where)
    {
        // A widget without an accessible interface adds nothing; at most 60 children are read.
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
        if (!face)
            return;
        for (int i = 0; i < face->childCount() && i < 60; ++i) {
            if (QAccessibleInterface* child = face->child(i)) {
                add(where + QStringLiteral(" spoken"), child->text(QAccessible::Name));
                add(where + QStringLiteral(" spoken"), child->text(QAccessible::Description));
            }
        }
    }

    void widget(QWidget* w, const QString& label)
    {
        // The dock's title buttons and a message box's standard buttons.
        toolkitsPart = w->inherits("QDockWidgetTitleButton")
                       || (qobject_cast<QAbstractButton*>(w) && qobject_cast<QDialogButtonBox*>(w->parentWidget())
                           && qobject_cast<QMessageBox*>(w->window()));
        const QString where = label + QStringLiteral(": ") + nameOf(w);
        add(where + QStringLiteral(" tip"), w->toolTip());
        add(where + QStringLiteral(" what's this"), w->whatsThis());
        add(where + QStringLiteral(" status"), w->statusTip());
        add(where + QStringLiteral(" spoken name"), w->accessibleName());
        add(where + QStringLiteral(" spoken description"), w->accessibleDescription());
        // A menu bar's or toolbar's entries are walked as actions, including their tips.
        if (qobject_cast<QMenuBar*>(w) || qobject_cast<QToolBar*>(w))
            actions(w->actions(), where);
        if (auto* l = qobject_cast<QLabel*>(w))
            add(where, l->text());
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            add(where, b->text());
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            add(where, g->title());
        else if (auto* t = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < t->count(); ++i) {
                add(where, t->tabText(i));
                add(where + QStringLiteral(" tip"), t->tabToolTip(i));
            }
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            // A file dialog's combos list the person's folders; only the file-type combo shows the
            // program's and the toolkit's texts.
            if (!listsThePersonsFiles(c) || c->objectName() == u"fileTypeCombo")
                for (int i = 0; i < c->count(); ++i)
                    add(where, c->itemText(i));
            if (c->lineEdit())
                add(where + QStringLiteral(" placeholder"), c->lineEdit()->placeholderText());
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            add(where + QStringLiteral(" placeholder"), e->placeholderText());
            // An editable field's text is what the person typed, so it is read only when the field
            // is read-only.
            if (e->isReadOnly())
                add(where, e->text());
        } else if (auto* te = qobject_cast<QTextEdit*>(w)) {
            add(where + QStringLiteral(" placeholder"), te->placeholderText());
            if (te->isReadOnly())
                add(where, te->toPlainText());
        } else if (auto* pe = qobject_cast<QPlainTextEdit*>(w)) {
            add(where + QStringLiteral(" placeholder"), pe->placeholderText());
            if (pe->isReadOnly())
                add(where, pe->toPlainText());
        } else if (auto* s = qobject_cast<QAbstractSpinBox*>(w)) {
            // The special-value text and the shown text, such as a date as the spin box writes it.
            add(where, s->specialValueText());
            add(where, s->text());
        } else if (auto* p = qobject_cast<QProgressBar*>(w)) {
            if (p->isTextVisible())
                add(where, p->text());
        } else if (auto* bar = qobject_cast<QStatusBar*>(w)) {
            add(where, bar->currentMessage());
        } else if (auto* d = qobject_cast<QDockWidget*>(w)) {
            add(where, d->windowTitle());
        } else if (auto* cv = qobject_cast<QChartView*>(w)) {
            chart(cv, where);
        } else if (auto* v = qobject_cast<QAbstractItemView*>(w)) {
            itemView(v, where);
            if (w->inherits("PieView"))
                spoken(w, where);
        }
        // A toolbar's title is added apart from the chain above, since no branch there handles
        // toolbars.
        if (auto* tb = qobject_cast<QToolBar*>(w))
            add(where, tb->windowTitle());
    }

    QList<Shown>& out;
    bool toolkitsWindow = false;
    bool toolkitsPart = false;
};

// Every modal window that opens while a road runs is walked, then closed as
// a person who wants nothing done closes it.
class ModalWalk : public QObject
{
public:
    // The 20 ms timer keeps firing inside a modal dialog's own event loop, so it sees each window
    // the road opens while the road is blocked waiting on it.
    ModalWalk(QList<Shown>& out, const QString& label) : out(out), label(label)
    {
        timer.setInterval(20);
        connect(&timer, &QTimer::timeout, this, &ModalWalk::look);
        timer.start();
    }

    int seen = 0;

private:
    void look()
    {
        QWidget* modal = QApplication::activeModalWidget();
        // busy blocks a second walk while the wait below spins events. lastClosed keeps a window
        // that is closing from being walked and counted twice.
        if (busy || !modal || !modal->isVisible() || modal == lastClosed)
            return;
        ++seen;
        // A file dialog lists its folder as the toolkit reads it, a moment
        // later (an empty folder lists nothing).
        if (auto* files = modal->findChild<QTreeView*>(QStringLiteral("treeView")); files && files->model()) {
            busy = true;
            [[maybe_unused]] const bool listed =
                QTest::qWaitFor([files] { return files->model()->rowCount(files->rootIndex()) > 0; }, 1000);
            busy = false;
        }
        TextWalk(out).window(modal, label + u' ' + nameOf(modal));
        lastClosed = modal;
        // The first of Cancel, No and Ok that the box offers is clicked, the answer that asks for
        // nothing to be done.
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            for (QMessageBox::StandardButton b : {QMessageBox::Cancel, QMessageBox::No, QMessageBox::Ok}) {
                if (QAbstractButton* button = box->button(b)) {
                    button->click();
                    return;
                }
            }
        }
        // Other dialogs are rejected, and any other window is closed.
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }

    QList<Shown>& out;
    QString label;
    QTimer timer;
    QPointer<QWidget> lastClosed;
    bool busy = false;
};

// Runs a road whose windows wait for an answer; each is walked and closed.
// A road that showed fewer than it should is noted as not reached.
void walkModals(QList<Shown>& out, const QString& label, const std::function<void()>& road, int shows = 1)
{
    // The walk lives only as long as the road runs. Its count of windows seen is checked against
    // shows afterwards; the start road, for one, must raise two.
    ModalWalk walk(out, label);
    road();
    QCoreApplication::processEvents();
    if (walk.seen < shows)
        out.append({label, unreached + QStringLiteral("%1 of %2 windows").arg(walk.seen).arg(shows)});
}

// Sets the text directly rather than sending keys.
void type(QLineEdit* field, const QString& text)
{
    field->setText(text);
}

// ZQB_SOURCE_DIR comes from the build, so the fixtures are found wherever the tests run.
QString sourceFile(const char* path)
{
    return QStringLiteral(ZQB_SOURCE_DIR "/") + QLatin1String(path);
}

const char* const statementFixture = "tests/statement/fixtures/german_bank.csv";

// Runs of letters in any script: digits and punctuation split words, so "Name:" yields "Name".
const QRegularExpression wordPattern(QStringLiteral("\\p{L}+"));

// What the person's own files put on screen: the words of the bank's
// column names and payees, in its own language whatever the program's.
QSet<QString> personsWords()
{
    // A file that cannot be read yields an empty set.
    QSet<QString> words;
    QFile file(sourceFile(statementFixture));
    if (file.open(QIODevice::ReadOnly)) {
        const QString text = QString::fromUtf8(file.readAll());
        for (auto it = wordPattern.globalMatch(text); it.hasNext();)
            words.insert(it.next().captured());
    }
    return words;
}

// Every word the program's translation into a language uses.
QSet<QString> translationWords(const QString& language)
{
    // The words of each translation element, child elements included. A missing file yields an
    // empty set, which the check for more than 500 words in noEnglishIsLeft catches.
    QSet<QString> words;
    QFile file(QStringLiteral(ZQB_SOURCE_DIR "/translations/zelto_quelm_budget_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly))
        return words;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"translation") {
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            for (auto it = wordPattern.globalMatch(text); it.hasNext();)
                words.insert(it.next().captured());
        }
    }
    return words;
}

// The words the locale itself writes: its month and day names, as dates
// and the year's columns show them.
QSet<QString> localesWords(const QLocale& locale)
{
    // Months 1 to 12 in long and short form, both as used in dates and standing alone; day names
    // only for the first seven.
    QString names;
    for (int i = 1; i <= 12; ++i)
        for (QLocale::FormatType type : {QLocale::LongFormat, QLocale::ShortFormat})
            names += locale.monthName(i, type) + u' ' + locale.standaloneMonthName(i, type) + u' '
                     + (i <= 7 ? locale.dayName(i, type) + u' ' : QString());
    QSet<QString> words;
    for (auto it = wordPattern.globalMatch(names); it.hasNext();)
        words.insert(it.next().captured());
    return words;
}

// The words of the files a walk shows by name: the recovery folder and its
// files, the chart's data file and the bank's statement.
QSet<QString> filesWords()
{
    // The walk shows these paths by name, so their words are allowed in any language.
    const QString names = MainBudget::recoveryFolder() + QStringLiteral("/1-1.zqr ")
                          + AppPaths::current().chartData() + u' ' + QLatin1String(statementFixture);
    QSet<QString> words;
    for (auto it = wordPattern.globalMatch(names); it.hasNext();)
        words.insert(it.next().captured());
    return words;
}

// Answers true when every word of the text is in the set; a text with no words answers true as
// well.
bool onlyPersonsWords(const QString& text, const QSet<QString>& words)
{
    for (auto it = wordPattern.globalMatch(text); it.hasNext();)
        if (!words.contains(it.next().captured()))
            return false;
    return true;
}

// The Alt letters of one language's menus: each entry by its place (menu
// bar, menu and entry by position, the same in every language), its text,
// and the clashes within each menu bar or menu.
struct MenuLetters
{
    // Keyed by place, as in "main window/2/5", so each place matches across languages.
    QHash<QString, QString> textAt;   // place -> text as set
    QSet<QString> lettered;           // places whose text has a letter
    QStringList clashes;
};

// The program in one language: what the desktop's locale gives it, through
// the road main() takes.
// The program's command line, run as a person runs it on a desktop in the
// language (LANG), with no window system: its help, a refused option and
// a refused year, and an import's summary, line by line. Every run works in
// the same folder, so that names and figures read alike in every language.
QList<Shown> commandLineShown(const QString& language, const QString& folder)
{
    QList<Shown> out;
    // The folder is wiped and remade, so each language's runs start from the same files and show
    // the same names and figures.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    const BudgetDocument::Contents empty;
    // An empty budget to import into; if saving it fails, that is noted as not reached.
    if (!BudgetDocument::saveFile(QDir(folder).filePath(QStringLiteral("home.zqf")),
                                  {empty.iList, empty.dList, empty.eList, empty.sList, empty.itList, empty.rList},
                                  {}, nullptr))
        out.append({QStringLiteral("command line"), unreached + QStringLiteral("the budget to import into")});
    const auto run = [&](const QString& where, const QStringList& arguments) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // LC_ALL and LANGUAGE would override LANG, and a display variable would give the program a
        // window system, so all of them are removed.
        for (const char* name : {"LC_ALL", "LANGUAGE", "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(name));
        // For example "de_DE.UTF-8", the form a desktop in that language sets.
        env.insert(QStringLiteral("LANG"), language + QStringLiteral(".UTF-8"));
        // The program's settings go inside the run's folder and stay apart from the user's.
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), QDir(folder).filePath(QStringLiteral("config")));
        QProcess program;
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(folder);
        program.start(QStringLiteral(ZQB_PROGRAM_PATH), arguments);
        // A run that does not finish within 60 seconds is noted with its arguments as not reached.
        if (!program.waitForFinished(60000)) {
            out.append({QStringLiteral("command line ") + where, unreached + arguments.join(u' ')});
            return;
        }
        // Standard output and standard error are read together. Each non-empty line is trimmed and
        // marked as the toolkit's, so it is compared only as a whole line.
        const QString said = QString::fromUtf8(program.readAllStandardOutput() + program.readAllStandardError());
        // The help's layout is the toolkit's: its lines are compared whole.
        for (const QString& line : said.split(u'\n', Qt::SkipEmptyParts))
            out.append({QStringLiteral("command line ") + where, line.trimmed(), true});
    };
    run(QStringLiteral("--help"), {QStringLiteral("--help")});
    run(QStringLiteral("refused option"), {QStringLiteral("--bogus")});
    // "next" is no year, so this run shows how the program refuses one.
    run(QStringLiteral("refused year"), {QStringLiteral("--export"), QStringLiteral("out.csv"), QStringLiteral("--year"),
                                         QStringLiteral("next"), QStringLiteral("home.zqf")});
    run(QStringLiteral("--import"), {QStringLiteral("--import"), sourceFile(statementFixture), QStringLiteral("home.zqf")});
    return out;
}

void speak(const QString& language)
{
    // The default locale is set first, and useLanguageOf must report a translation loaded exactly
    // when the language is not "en".
    const QLocale locale(language);
    QLocale::setDefault(locale);
    QCOMPARE(useLanguageOf(locale), language != u"en");
}

} // namespace

class TestShellLanguages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void noEnglishIsLeft_data();
    void noEnglishIsLeft();
    void printedStatementIsInTheLanguage_data();
    void printedStatementIsInTheLanguage();
    void menuLettersAreUnique_data();
    void menuLettersAreUnique();
    void windowLettersAreUnique_data();
    void windowLettersAreUnique();

private:
    // Every window, dialog, menu and message a person reaches, walked.
    QList<Shown> everythingShown(QStringList* clashes = nullptr);
    QString printedStatement();
    MenuLetters menuLetters(const QString& language);
    void fillBudget(MainWin& w, QList<Shown>& out);

    // The session memory, the command line's folder and the printed PDFs live here.
    QTemporaryDir home;
    // The English walk and command line; texts in the other languages are compared against it.
    QList<Shown> english;
    QString englishPrinted;
    // The Alt letters that clash within a window, by language, as the walks
    // above found them.
    QHash<QString, QStringList> clashesIn;
};

void TestShellLanguages::initTestCase()
{
    QVERIFY(home.isValid());
    // A fixed clock makes every window show the same dates in each language's walk.
    AppClock::setNow(QDateTime(QDate(2012, 3, 15), QTime(9, 30)));
    // Closing windows and dropping the main window between walks must not end the application.
    qApp->setQuitOnLastWindowClosed(false);
    // English is walked first, and its clashes are kept for windowLettersAreUnique's English row.
    speak(QStringLiteral("en"));
    english = everythingShown(&clashesIn[QStringLiteral("en")]);
    // More than 500 texts shows the walk reached most of the program, not a window that failed
    // early.
    QVERIFY(english.size() > 500);
    english += commandLineShown(QStringLiteral("en_US"), home.filePath(QStringLiteral("command line")));
    englishPrinted = printedStatement();
    QVERIFY(englishPrinted.contains(QStringLiteral("INCOME STATEMENT")));
}

void TestShellLanguages::cleanupTestCase()
{
    // The default locale and the program's translators go back to the C locale.
    QLocale::setDefault(QLocale::c());
    useLanguageOf(QLocale::c());
    AppClock::useSystemTime();
}

// Each add dialog is walked as it opens, then filled with digits only, so the entries hold no
// words and read alike in every language.
void TestShellLanguages::fillBudget(MainWin& w, QList<Shown>& out)
{
    MainBudget* m = P::mb(w);
    TextWalk walk(out);
    // Each add dialog as it opens, then its entry: names and figures only,
    // the same in every language.
    P::addIncome(w);
    IncomeDialog* income = P::incomeDialog(m);
    walk.window(income, QStringLiteral("add income"));
    type(income->nameLineEdit, QStringLiteral("101"));
    type(income->amountLineEdit, QStringLiteral("2000"));
    income->okButton->click();
    P::addDebt(w);
    DebtDialog* debt = P::debtDialog(m);
    walk.window(debt, QStringLiteral("add debt"));
    type(debt->nameLineEdit, QStringLiteral("202"));
    type(debt->amountLineEdit, QStringLiteral("1200"));
    debt->okButton->click();
    P::addExpense(w);
    ExpensesDialog* expense = P::expensesDialog(m);
    walk.window(expense, QStringLiteral("add expense"));
    type(expense->nameLineEdit, QStringLiteral("303"));
    type(expense->amountLineEdit, QStringLiteral("300"));
    expense->okButton->click();
    P::addSavings(w);
    SavingsDialog* savings = P::savingsDialog(m);
    walk.window(savings, QStringLiteral("add savings"));
    type(savings->nameLineEdit, QStringLiteral("404"));
    type(savings->amountLineEdit, QStringLiteral("500"));
    type(savings->APRLineEdit, QStringLiteral("1"));
    savings->okButton->click();
    P::addItem(w);
    ItemDialog* item = P::itemDialog(m);
    walk.window(item, QStringLiteral("add item"));
    type(item->nameLineEdit, QStringLiteral("505"));
    type(item->IDCodeLineEdit, QStringLiteral("5-5"));
    type(item->amountLineEdit, QStringLiteral("4"));
    type(item->priceLineEdit, QStringLiteral("12"));
    item->okButton->click();
    P::addReminder(w);
    ReminderDialog* reminder = P::reminderDialog(m);
    walk.window(reminder, QStringLiteral("add reminder"));
    type(reminder->subjectLineEdit, QStringLiteral("606"));
    reminder->dateTimeEdit->setDateTime(QDateTime(QDate(2012, 3, 20), QTime(14, 30)));
    reminder->messageTextEdit->setPlainText(QStringLiteral("707"));
    reminder->okButton->click();
}

QList<Shown> TestShellLanguages::everythingShown(QStringList* clashes)
{
    // The scope guard clears letterClashes on every way out of this function.
    letterClashes = clashes;
    const auto unnoted = qScopeGuard([] { letterClashes = nullptr; });
    QList<Shown> out;
    TextWalk walk(out);

    // A session that ended without closing left changes behind, and a file
    // that holds none.
    const QString recovery = MainBudget::recoveryFolder();
    // An empty recovery file, plus one of another name that holds no valid recovery content.
    // Together they give the start road the two windows it is expected to raise.
    QDir().mkpath(recovery);
    BudgetRecovery::Header header;
    header.changed = QDateTime(QDate(2012, 3, 14), QTime(18, 0));
    IncomeList keptIncome;
    DebtList keptDebt;
    ExpenseList keptExpenses;
    SavingsList keptSavings;
    ItemList keptItems;
    ReminderList keptReminders;
    BudgetRecovery::writeFile(recovery + QStringLiteral("/3-3.zqr"), header,
                              {keptIncome, keptDebt, keptExpenses, keptSavings, keptItems, keptReminders}, nullptr);
    {
        QFile junk(recovery + QStringLiteral("/1-1.zqr"));
        junk.open(QIODevice::WriteOnly);
        junk.write("\x01\x02 no kept changes");
    }

    // A recent budget, so the File menu lists one.
    SessionMemory memory(home.filePath(QStringLiteral("settings.ini")));
    memory.noteBudget(home.filePath(QStringLiteral("1234.zqf")));

    std::unique_ptr<MainWin> w;
    walkModals(out, QStringLiteral("start"), [&] { w = std::make_unique<MainWin>(&memory); }, 2);
    // Cancel kept the budget for the next start: later windows start clean.
    QFile::remove(recovery + QStringLiteral("/3-3.zqr"));
    MainBudget* m = P::mb(*w);
    walk.window(m, QStringLiteral("main window, no budget"));

    // The walk reads the window once before a budget and once after, since a new budget changes
    // what it shows.
    P::newBudget(m);
    walk.window(m, QStringLiteral("main window, new budget"));
    walkModals(out, QStringLiteral("open"), [m] { P::open(m); });
    walkModals(out, QStringLiteral("save as"), [m] { P::saveAs(m); });
    walkModals(out, QStringLiteral("import"), [m] { P::importStatement(m); });
    walkModals(out, QStringLiteral("export"), [m] { P::exportMonth(m); });

    fillBudget(*w, out);
    // Pages 0 to 3: budget, savings, inventory and reminders.
    for (int page = 0; page < 4; ++page) {
        P::view(m, page);
        walk.window(m, QStringLiteral("main window, page %1").arg(page));
    }
    P::view(m, 0);
    walk.menu(P::popupMenu(m), QStringLiteral("table menu"));

    // A figure OK refuses: the warning names the field.
    walkModals(out, QStringLiteral("refused"), [&] {
        P::addIncome(*w);
        IncomeDialog* income = P::incomeDialog(m);
        type(income->nameLineEdit, QStringLiteral("111"));
        type(income->amountLineEdit, QStringLiteral("1x"));
        income->okButton->click();
        income->cancelButton->click();
    });

    for (const char* kind : {"income", "debt", "expenses", "savings", "inventory", "reminders"}) {
        // Savings, inventory and reminders each have their page; income, debt and expenses share
        // the budget page.
        P::view(m, QByteArray(kind) == "savings" ? 1 : QByteArray(kind) == "inventory" ? 2
                                                     : QByteArray(kind) == "reminders" ? 3 : 0);
        P::editFirst(m, kind);
        QWidget* editor = P::openEditor(m);
        // An editor that did not open is noted as not reached, and the loop moves on.
        if (!editor) {
            out.append({QStringLiteral("edit"), unreached + QStringLiteral("the editor of %1").arg(QLatin1String(kind))});
            continue;
        }
        walk.window(editor, QStringLiteral("edit %1").arg(QLatin1String(kind)));
        // Rejecting closes the editor without changing the entry.
        qobject_cast<QDialog*>(editor)->reject();
    }
    P::view(m, 0);

    for (const auto& [name, open] : std::initializer_list<std::pair<const char*, QWidget* (*)(MainBudget*)>>{
             {"save money", P::saveMoney},
             {"get money", P::getMoney},
             {"about", P::about},
             {"donate", P::donate},
             {"income statement", P::statement},
             {"chart", P::chart},
             {"year", P::year}}) {
        QWidget* shown = open(m);
        // A null result from the opener is noted as not reached.
        if (!shown) {
            out.append({QLatin1String(name), unreached + QLatin1String(name)});
            continue;
        }
        walk.window(shown, QLatin1String(name));
        if (auto* dialog = qobject_cast<QDialog*>(shown))
            dialog->reject();
        else
            shown->close();
    }
    // The fixture's path is given directly, so only the import's preview window opens.
    walkModals(out, QStringLiteral("import preview"),
               [m] { m->importStatementFile(sourceFile(statementFixture)); });
    walkModals(out, QStringLiteral("print"), [m] { P::print(m); });
    walkModals(out, QStringLiteral("print preview"), [m] { P::printPreview(m); });
    // Opening and rejecting the first income's editor selects its row and sets the focus, so the
    // delete acts on that row.
    walkModals(out, QStringLiteral("delete"), [&] {
        P::editFirst(m, "income");
        if (QWidget* editor = P::openEditor(m))
            qobject_cast<QDialog*>(editor)->reject();
        P::deleteIncome(*w);
    });
    // The budget changed: a new one asks to save it first.
    walkModals(out, QStringLiteral("save question"), [m] { P::newBudget(m); });
    walk.window(m, QStringLiteral("main window, changed"));

    // The recovery file of this session is discarded with its window.
    w.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return out;
}

// The income statement printed to a PDF file, as pdftotext reads it.
QString TestShellLanguages::printedStatement()
{
    // One file per locale, for example statement-de_DE.pdf.
    const QString pdf = home.filePath(QStringLiteral("statement-%1.pdf").arg(QLocale().name()));
    // Every prompt is answered No, with no box shown.
    UserPrompter::setMessageHandler([](const PromptRequest&) { return QMessageBox::No; });
    // Stands in for the print dialog: it sends the output to the PDF file and returns true, as an
    // accepted dialog would.
    UserPrompter::setPrintHandler([pdf](const PrintRequest& request) {
        request.printer->setOutputFormat(QPrinter::PdfFormat);
        request.printer->setOutputFileName(pdf);
        return true;
    });
    {
        // The window lives only in this block, so it is gone before the PDF is read.
        MainWin w;
        MainBudget* m = P::mb(w);
        P::newBudget(m);
        QList<Shown> ignored;
        fillBudget(w, ignored);
        P::print(m);
    }
    UserPrompter::useRealDialogs();
    QProcess text;
    // -layout keeps the columns in place, and "-" sends the text to standard output.
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // A failed or timed-out conversion gives an empty string, which the callers reject.
    if (!text.waitForFinished(30000) || text.exitCode() != 0)
        return QString();
    return QString::fromUtf8(text.readAllStandardOutput());
}

namespace {

bool hasLetter(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

// Texts that are rightly the same in English and in the language, each with
// why.
struct Same
{
    // The empty string matches every language; otherwise it is a two-letter code such as "de".
    const char* language;   // "" for every language
    const char* text;
    const char* why;
};

// Texts and words the checks allow even though they also appear in English, each with the reason.
const Same sameInBoth[] = {
    {"", "ZeltoQuelm Budget 1.08", "the program's name and version"},
    {"", "ZeltoQuelm Budget v1.08", "the program's name and version"},
    {"", "ZeltoQuelm Budget", "the program's name"},
    {"", "ZeltoQuelm Budget Professional.", "a program's name"},
    {"", "*.zqf", "a file name pattern"},
    {"", "*.cht", "a file name pattern"},
    {"", "OK", "the button's word in German and French too"},
    {"", "UTC", "the time zone's name in every language"},
    {"", "Budget", "the word in German and French too"},
    {"de", "Name", "the German word"},
    {"de", "Name:", "the German word"},
    {"de", "Info", "the German word"},
    {"de", "BANK", "the German word (a bank account's nature)"},
    {"fr", "Date", "the French word"},
    {"fr", "Date:", "the French word"},
    {"fr", "Total", "the French word"},
    {"fr", "Description", "the French word"},
    {"fr", "Description:", "the French word"},
    {"fr", "Message", "the French word"},
    {"fr", "Nature", "the French word"},
    {"fr", "Pages", "the French word"},
    {"fr", "Type", "the French word"},
    {"fr", "Portrait", "the French word (the page's orientation)"},
    {"fr", "Options >>", "the French word (the print dialog's button)"},
    {"fr", "point (1,234.56)", "the French word for the decimal point, and a bank's figure as written"},
    {"fr", "virgule (1.234,56)", "a bank's figure as written"},
};

// "&" marks are removed before comparing, so "&OK" matches "OK".
bool rightlySame(const QString& language, const QString& text)
{
    return std::any_of(std::begin(sameInBoth), std::end(sameInBoth), [&](const Same& same) {
        return (!*same.language || language == QLatin1String(same.language))
               && QString(text).remove(u'&') == QLatin1String(same.text);
    });
}

} // namespace

void TestShellLanguages::noEnglishIsLeft_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << QStringLiteral("de_DE");
    QTest::newRow("French") << QStringLiteral("fr_FR");
}

void TestShellLanguages::noEnglishIsLeft()
{
    QFETCH(QString, language);
    speak(language);
    // The clashes are kept under the two-letter code, and windowLettersAreUnique reuses them for
    // the same language.
    const QList<Shown> shown = everythingShown(&clashesIn[language.left(2)])
                               + commandLineShown(language, home.filePath(QStringLiteral("command line")));
    QSet<QString> englishTexts;
    for (const Shown& s : english)
        englishTexts.insert(s.text);
    const QSet<QString> data = personsWords();
    // Each English text once, with the first place it was seen.
    QMap<QString, QString> left;
    for (const Shown& s : shown) {
        // A text is reported when it was not reached, or when it equals an English text with
        // letters, is not made only of the person's words, and is not on the allowed list. Only
        // the first place it was seen is kept.
        if ((s.text.startsWith(unreached) || (hasLetter(s.text) && englishTexts.contains(s.text) && !onlyPersonsWords(s.text, data)
                           && !rightlySame(language.left(2), s.text)))
            && !left.contains(s.text))
            left.insert(s.text, s.where);
    }
    // English inside a text (a name or date put into a translated
    // sentence): a word the English program shows that no translation into
    // the language uses.
    QSet<QString> translated = translationWords(language.left(2));
    // More than 500 words shows the translation file was found and read.
    QVERIFY(translated.size() > 500);
    // Month and day names and the shown file names are words the language rightly uses too.
    translated += localesWords(QLocale(language)) + filesWords();
    QSet<QString> englishWords;
    for (const QString& text : englishTexts)
        for (auto it = wordPattern.globalMatch(text); it.hasNext();)
            englishWords.insert(it.next().captured());
    // The word check catches English inside a translated sentence. A word is reported when the
    // English program shows it and no translation, locale name, file name or bank text uses it.
    for (const Shown& s : shown) {
        if (s.toolkits)
            continue;   // the toolkit's translations are whole texts
        for (auto it = wordPattern.globalMatch(QString(s.text).remove(u'&')); it.hasNext();) {
            const QString word = it.next().captured();
            if (englishWords.contains(word) && !translated.contains(word) && !data.contains(word)
                && !rightlySame(language.left(2), word) && !left.contains(s.text))
                left.insert(s.text, s.where + QStringLiteral(", the word ") + word);
        }
    }
    // A figure in the plain form ("25.0"), where the locale writes no point
    // in figures or dates; the version in the program's name is no figure.
    const QLocale locale(language);
    // The check runs only where the locale writes no point in figures or short dates. German, for
    // one, groups thousands with a point, so it is skipped there.
    if (locale.decimalPoint() != u"." && locale.groupSeparator() != u"."
        && !locale.dateFormat(QLocale::ShortFormat).contains(u'.')) {
        // Digits, a point, then digits, with no letter, digit or point on either side, so "25.0"
        // matches while "1.2.3" and "v25.0" do not.
        const QRegularExpression plainFigure(QStringLiteral("(?<![\\w.])\\d+\\.\\d+(?![\\w.])"));
        for (const Shown& s : shown) {
            // The version number is removed first, so the program's name is not taken for a
            // figure.
            const QString text = QString(s.text).remove(QStringLiteral("1.08"));
            if (!s.toolkits && plainFigure.match(text).hasMatch() && !rightlySame(language.left(2), s.text)
                && !left.contains(s.text))
                left.insert(s.text, s.where + QStringLiteral(", a figure in the plain form"));
        }
    }
    for (auto it = left.cbegin(); it != left.cend(); ++it)
        qInfo().noquote() << QStringLiteral("English: \"%1\" (%2)").arg(it.key(), it.value());
    QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("%1 English texts, listed above").arg(left.size())));
}

void TestShellLanguages::printedStatementIsInTheLanguage_data()
{
    // The same German and French rows as noEnglishIsLeft.
    noEnglishIsLeft_data();
}

// The printed statement's headings are in the language; its names and
// figures are the person's.
void TestShellLanguages::printedStatementIsInTheLanguage()
{
    QFETCH(QString, language);
    speak(language);
    const QString printed = printedStatement();
    // An empty text means the PDF was not written or could not be read.
    QVERIFY(!printed.isEmpty());
    const QRegularExpression& word = wordPattern;
    QSet<QString> englishWords;
    for (auto it = word.globalMatch(englishPrinted); it.hasNext();)
        englishWords.insert(it.next().captured());
    QStringList left;
    for (auto it = word.globalMatch(printed); it.hasNext();) {
        const QString w = it.next().captured();
        // Any word of the English print that appears here is reported, unless it is on the allowed
        // list.
        if (englishWords.contains(w) && !rightlySame(language.left(2), w))
            left << w;
    }
    left.removeDuplicates();
    QVERIFY2(left.isEmpty(), qPrintable(left.join(u' ') + QStringLiteral("\n in:\n") + printed));
    // The heading must appear in its translated form.
    QVERIFY(printed.contains(QCoreApplication::translate("MainBudget", "INCOME STATEMENT")));
}

void TestShellLanguages::menuLettersAreUnique_data()
{
    QTest::addColumn<QString>("language");
    // English is checked too, so its own menus may not share a letter.
    QTest::newRow("English") << QStringLiteral("en");
    noEnglishIsLeft_data();
}

namespace {

// Positions count only visible entries that are not separators. Each menu checks clashes against
// its own letters; a submenu starts a new set.
void readLetters(const QList<QAction*>& entries, const QString& place, MenuLetters& letters)
{
    QHash<QChar, QString> taken;
    int position = 0;
    for (QAction* a : entries) {
        if (a->isSeparator() || !a->isVisible())
            continue;
        const QString at = place + u'/' + QString::number(position++);
        // A submenu's entry shows its menu's title, not its action's text.
        const QString text = a->menu() ? a->menu()->title() : a->text();
        letters.textAt.insert(at, text);
        const QChar letter = altLetter(text);
        if (!letter.isNull()) {
            letters.lettered.insert(at);
            if (taken.contains(letter))
                letters.clashes << place + QStringLiteral(": \"") + text + QStringLiteral("\" and \"") + taken[letter]
                                       + QStringLiteral("\" share ") + letter;
            else
                taken.insert(letter, text);
        }
        if (a->menu())
            readLetters(a->menu()->actions(), at, letters);
    }
}

} // namespace

MenuLetters TestShellLanguages::menuLetters(const QString& language)
{
    MenuLetters letters;
    speak(language);
    // Any question raised while the window closes is answered No.
    UserPrompter::setMessageHandler([](const PromptRequest&) { return QMessageBox::No; });
    SessionMemory memory(home.filePath(QStringLiteral("letters.ini")));
    memory.noteBudget(home.filePath(QStringLiteral("1234.zqf")));
    {
        MainWin w(&memory);
        MainBudget* m = P::mb(w);
        // A new budget puts the menus into the state a person works in.
        P::newBudget(m);
        readLetters(m->menuBar()->actions(), QStringLiteral("main window"), letters);
        readLetters(P::popupMenu(m)->actions(), QStringLiteral("table menu"), letters);
        // The year and chart windows have menu bars of their own, read under their own names; a
        // window that did not open is skipped.
        if (QWidget* year = P::year(m))
            readLetters(year->findChild<QMenuBar*>()->actions(), QStringLiteral("year window"), letters);
        if (QWidget* chart = P::chart(m))
            readLetters(chart->findChild<QMenuBar*>()->actions(), QStringLiteral("chart window"), letters);
    }
    UserPrompter::useRealDialogs();
    return letters;
}

void TestShellLanguages::menuLettersAreUnique()
{
    QFETCH(QString, language);
    const MenuLetters english = menuLetters(QStringLiteral("en"));
    // More than 30 lettered English entries shows the menus were read at all.
    QVERIFY(english.lettered.size() > 30);
    const MenuLetters here = menuLetters(language);
    QStringList faults = here.clashes;
    // Each place that has a letter in English must have one in the language. For the English row
    // this adds nothing, so only clashes count there.
    for (const QString& at : english.lettered)
        if (!here.lettered.contains(at))
            faults << at + QStringLiteral(": \"") + here.textAt.value(at) + QStringLiteral("\" has no letter, \"")
                          + english.textAt.value(at) + QStringLiteral("\" has");
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void TestShellLanguages::windowLettersAreUnique_data()
{
    menuLettersAreUnique_data();
}

// Within each window and dialog a person reaches, one Alt letter leads to
// one place, in every language: its menus, field labels, buttons and tabs.
void TestShellLanguages::windowLettersAreUnique()
{
    QFETCH(QString, language);
    const QString code = language.left(2);
    // Walks the language only when no earlier test did. The English row reuses initTestCase's
    // walk, and a German or French row reuses noEnglishIsLeft's when it ran first.
    if (!clashesIn.contains(code)) {
        speak(language);
        everythingShown(&clashesIn[code]);
    }
    QStringList clashes = clashesIn.value(code);
    // A window walked more than once reports the same clash each time, so duplicates are removed.
    clashes.removeDuplicates();
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(u'\n')));
}

QTEST_MAIN(TestShellLanguages)
#include "test_shell_languages.moc"
