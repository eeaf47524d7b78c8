// A statement imported through the window: File > Import Statement... and
// its preview, one undo step, nothing twice, and the question of what reads
// two ways.
#include "test_pages_probe.h"

#include <QAccessible>
#include <QSaveFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

#include "budget_csv.h"
#include "app_language.h"
#include "budget_document.h"
#include "session_memory.h"
#include "../document/document_samples.h"
#include "../exchange/every_kind_budget.h"
#include "import_rows_model.h"
#include "statement_import_dialog.h"
#include "app_language.h"
#include "app_setup.h"
#include <QProgressDialog>
#include <QThreadPool>
#include "ofx_samples.h"
#include "statement.h"

namespace {

QString fixture(const char* name)
{
    return QStringLiteral(ZQB_STATEMENT_FIXTURES "/") + QLatin1String(name);
}

// Answers the next preview as a person would, once it is shown.
void answerPreview(std::function<void(StatementImportDialog*)> answer)
{
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
        auto* dialog = qobject_cast<StatementImportDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        poll->stop();
        poll->deleteLater();
        answer(dialog);
    });
    poll->start();
}

// A month of many purchases, each at its own shop.
QString writeLongStatement(const QTemporaryDir& dir, int rows)
{
    const QString path = dir.filePath(QStringLiteral("long.csv"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write("Date,Payee,Amount\n");
    for (int row = 0; row < rows; ++row)
        file.write(QStringLiteral("2026-11-%1,Shop %2,-%3.50\n").arg(1 + row % 28).arg(row).arg(row % 90).toLatin1());
    return path;
}

void pressImport(StatementImportDialog* d)
{
    QPushButton* import = d->buttonBox->button(QDialogButtonBox::Ok);
    QVERIFY(import->isEnabled());
    QTest::mouseClick(import, Qt::LeftButton);
}

} // namespace

class TestStatementWindow : public QObject
{
    Q_OBJECT

private slots:
    void init() { AppClock::setNow(QDateTime(QDate(2026, 12, 3), QTime(10, 0))); }
    void cleanup() { AppClock::useSystemTime(); }
    void importsAsOneUndoStep();
    void asksBeforeItReadsTwoWays();
    void roundTripsTheProgramsOwnTable();
    void takesColumnsSaidByHand();
    void previewByKeyboardAndScreenReader();
    void namesWhatGivesTheSigns();
    void keepsChoicesOnlyWithTheImport();
    void choosingStartsWhereStatementsAre();
    void choiceBoxesShowWhatThePickedRowsBecome();
    void opensShowingAScreenfulOfRows();
    void readsOffTheWindowThread();
    void readsAgainOffTheWindowThread();
    void plansOffTheWindowThread();

    void countsInTheirNumber_data();
    void countsInTheirNumber();
};

void TestStatementWindow::importsAsOneUndoStep()
{
    MainWin w;
    MainBudget* m = openBudget(w);
    int shownRows = 0;
    answerPreview([&shownRows](StatementImportDialog* d) {
        shownRows = d->rowsView->model()->rowCount();
        pressImport(d);
    });
    m->importStatementFile(fixture("german_bank.csv"));
    QCOMPARE(shownRows, 6);
    QCOMPARE(P::iList(m).size(), std::size_t(1));
    QCOMPARE(P::eList(m).size(), std::size_t(5));
    QCOMPARE(P::stack(m).count(), 1);
    QCOMPARE(P::stack(m).undoText(), QStringLiteral("Import 6 entries from german_bank.csv"));
    QVERIFY(m->isWindowModified());

    P::stack(m).undo();
    QVERIFY(P::eList(m).empty());
    QVERIFY(P::iList(m).empty());
    P::stack(m).redo();
    QCOMPARE(P::eList(m).size(), std::size_t(5));
    QCOMPARE(P::eList(m).at(4).getIDCode(), 5);

    // The same statement again: every row shown, none ticked, Import off.
    QString note;
    bool importable = true;
    answerPreview([&](StatementImportDialog* d) {
        note = d->rowsView->model()->index(1, 5).data().toString();
        importable = d->buttonBox->button(QDialogButtonBox::Ok)->isEnabled();
        d->reject();
    });
    m->importStatementFile(fixture("german_bank.csv"));
    QCOMPARE(note, QStringLiteral("imported on 3/12/2026 from german_bank.csv"));
    QVERIFY(!importable);
    QCOMPARE(P::eList(m).size(), std::size_t(5));
    QCOMPARE(P::stack(m).count(), 1);

    // Saved through the window, the budget keeps what it imported.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("home.zqf"));
    UserPrompter::setFileHandler([path](const FileRequest&) { return path; });
    QMetaObject::invokeMethod(m, "saveAs");
    UserPrompter::useRealDialogs();
    BudgetDocument::Contents saved;
    QVERIFY(BudgetDocument::readFile(path, saved));
    QCOMPARE(saved.ledger.size(), std::size_t(6));
    QCOMPARE(saved.eList.size(), std::size_t(5));
}

void TestStatementWindow::asksBeforeItReadsTwoWays()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("april.csv"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Date,Payee,Amount\n03/04/2026,Florist,-12.50\n05/06/2026,Garage,-80.00\n");
    file.close();

    MainWin w;
    MainBudget* m = openBudget(w);
    bool waited = false;
    bool asked = false;
    answerPreview([&](StatementImportDialog* d) {
        asked = d->questionLabel->isVisible();
        waited = !d->buttonBox->button(QDialogButtonBox::Ok)->isEnabled();
        // Day first, as the person knows their bank writes it.
        // No reading of the dates shows before the person says which.
        const QAbstractItemModel* rows = d->rowsView->model();
        QCOMPARE(rows->index(0, 1).data().toString(), QStringLiteral("?"));
        QVERIFY2(!rows->index(0, 4).data().toString().contains(QStringLiteral("2026")),
                 qPrintable(rows->index(0, 4).data().toString()));
        d->dateOrderComboBox->setFocus();
        QTest::keyClick(d->dateOrderComboBox, Qt::Key_Down);
        QCOMPARE(d->dateOrderComboBox->currentIndex(), 0);
        QCOMPARE(rows->index(0, 1).data().toString(), QStringLiteral("3/4/2026"));
        pressImport(d);
    });
    m->importStatementFile(path);
    QVERIFY(asked);
    QVERIFY(waited);
    QCOMPARE(P::eList(m).size(), std::size_t(2));
    QCOMPARE(P::eList(m).at(0).getDueDate().getMonth(), 4);
    QCOMPARE(P::eList(m).at(0).getDueDate().getDay(), 3);
}

// File > Export of a budget of every kind, File > Import Statement... of
// that table into an empty budget, File > Export again: the same bytes.
// One undo step takes every kind out; imported again, nothing is ticked.
void TestStatementWindow::roundTripsTheProgramsOwnTable()
{
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first.csv"));
    const QString second = dir.filePath(QStringLiteral("second.csv"));
    {
        QSaveFile table(first);
        QVERIFY(table.open(QIODevice::WriteOnly));
        QVERIFY(BudgetCsv::write(table, samples::sourceOf(samples::everyKind())));
        QVERIFY(table.commit());
    }

    MainWin w;
    MainBudget* m = openBudget(w);
    P::stopWorkers(m);   // no interest credited between the two exports
    int shownRows = 0;
    answerPreview([&shownRows](StatementImportDialog* d) {
        shownRows = d->rowsView->model()->rowCount();
        pressImport(d);
    });
    m->importStatementFile(first);
    QCOMPARE(shownRows, 12);
    QCOMPARE(P::stack(m).undoText(), QStringLiteral("Import 12 entries from first.csv"));
    UserPrompter::setFileHandler([second](const FileRequest&) { return second; });
    QMetaObject::invokeMethod(m, "exportEntries", Q_ARG(int, BudgetCsv::Scope::WholeBudget));
    UserPrompter::useRealDialogs();
    QFile a(first);
    QFile b(second);
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    const QByteArray exportedAgain = b.readAll();
    const QByteArray exportedFirst = a.readAll();
    QCOMPARE(exportedAgain, exportedFirst);

    P::stack(m).undo();
    QVERIFY(P::iList(m).empty() && P::dList(m).empty() && P::eList(m).empty() && P::sList(m).empty()
            && P::itList(m).empty() && P::rList(m).empty());
    P::stack(m).redo();
    int tickedAgain = -1;
    answerPreview([&tickedAgain](StatementImportDialog* d) {
        tickedAgain = 0;
        for (int row = 0; row < d->rowsView->model()->rowCount(); ++row)
            tickedAgain += d->rowsView->model()->index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked;
        d->reject();
    });
    m->importStatementFile(first);
    QCOMPARE(tickedAgain, 0);
}

// A column the reading took wrongly is said by hand, the rows read again
// by it, and kept with the profile: the bank's next file is read by it.
void TestStatementWindow::takesColumnsSaidByHand()
{
    QTemporaryDir config;
    SessionMemory memory(config.filePath(QStringLiteral("settings.ini")));
    MainWin w;
    MainBudget* m = openBudget(w);
    m->rememberWith(&memory);
    int detected = -1;
    QString nameRead;
    answerPreview([&](StatementImportDialog* d) {
        detected = d->chosenColumn(StatementImportDialog::PayeeColumn);
        // The purpose, one column on, names the row better here.
        d->payeeColumnComboBox->setFocus();
        QTest::keyClick(d->payeeColumnComboBox, Qt::Key_Down);
        nameRead = d->rowsView->model()->index(0, 3).data().toString();
        d->keepProfileCheckBox->setChecked(true);
        d->profileNameLineEdit->setText(QStringLiteral("Giro"));
        pressImport(d);
    });
    m->importStatementFile(fixture("german_bank.csv"));
    QCOMPARE(detected, 2);
    QCOMPARE(nameRead, QStringLiteral("Abschlag Strom November"));
    QCOMPARE(P::eList(m).at(0).getName(), std::string("Abschlag Strom November"));

    int kept = -1;
    answerPreview([&kept](StatementImportDialog* d) {
        kept = d->chosenColumn(StatementImportDialog::PayeeColumn);
        d->reject();
    });
    m->importStatementFile(fixture("german_bank_overlap.csv"));
    QCOMPARE(kept, 3);
}

// Each choice of how the file is read is named to a screen reader by its
// own label, its "labelled by" relation and its name alike, so the column
// choices tell apart while they all read "(none)"; Space ticks or unticks the row the keyboard is on from any cell.
void TestStatementWindow::previewByKeyboardAndScreenReader()
{
    MainWin w;
    MainBudget* m = openBudget(w);
    QStringList names;
    QStringList unnamed;
    QList<bool> ticks;
    QList<bool> importable;
    answerPreview([&](StatementImportDialog* d) {
        for (QComboBox* box : d->findChildren<QComboBox*>()) {
            if (!box->isVisible())
                continue;
            QString name;
            for (const auto& [other, relation] :
                 QAccessible::queryAccessibleInterface(box)->relations(QAccessible::Label))
                if (qobject_cast<QLabel*>(other->object()) && name.isEmpty())
                    name = other->text(QAccessible::Name);
            // Through the relation on this desktop; by the name elsewhere.
            if (name.isEmpty() || box->accessibleName() != name)
                unnamed << box->objectName();
            names << name;
        }

        QTableView* rows = d->rowsView;
        rows->setFocus();
        QAbstractItemModel* model = rows->model();
        auto ticked = [model](int row) { return model->index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked; };
        auto import = [d] { return d->buttonBox->button(QDialogButtonBox::Ok)->isEnabled(); };
        rows->setCurrentIndex(model->index(1, 3));
        ticks << ticked(1);
        QTest::keyClick(rows, Qt::Key_Space);
        ticks << ticked(1);
        QTest::keyClick(rows, Qt::Key_Right);
        QTest::keyClick(rows, Qt::Key_Space);
        ticks << ticked(1);
        // Every row unticked by Space: nothing left to import.
        for (int row = 0; row < model->rowCount(); ++row) {
            rows->setCurrentIndex(model->index(row, 2));
            if (ticked(row))
                QTest::keyClick(rows, Qt::Key_Space);
        }
        importable << import();
        rows->setCurrentIndex(model->index(0, 4));
        QTest::keyClick(rows, Qt::Key_Space);
        importable << import();
        d->reject();
    });
    m->importStatementFile(fixture("german_bank.csv"));
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u' ')));
    QVERIFY(names.contains(QStringLiteral("Debit:")));
    QVERIFY(names.contains(QStringLiteral("Transaction id:")));
    QCOMPARE(QSet<QString>(names.cbegin(), names.cend()).size(), names.size());
    QCOMPARE(ticks, (QList<bool>{true, false, true}));
    QCOMPARE(importable, (QList<bool>{false, true}));
}

// The preview names what gives a file's signs: its debit/credit mark
// column, the card option where nothing does, the profile that read it.
void TestStatementWindow::namesWhatGivesTheSigns()
{
    QTemporaryDir config;
    SessionMemory memory(config.filePath(QStringLiteral("settings.ini")));
    MainWin w;
    MainBudget* m = openBudget(w);
    m->rememberWith(&memory);
    QString mark;
    answerPreview([&mark](StatementImportDialog* d) {
        mark = d->markColumnLabel->text().remove(u'&') + u' ' + d->markColumnComboBox->currentText();
        pressImport(d);
    });
    m->importStatementFile(fixture("german_mark_column.csv"));
    QCOMPARE(mark, QStringLiteral("Debit/credit mark: column 13"));
    QCOMPARE(P::iList(m).size(), std::size_t(1));
    QCOMPARE(P::eList(m).size(), std::size_t(2));

    // A card file that says nothing: said beside the option, which the
    // person ticks and keeps with the profile.
    QString note;
    answerPreview([&note](StatementImportDialog* d) {
        note = d->signsNoteLabel->isVisible() ? d->signsNoteLabel->text() : QString();
        d->reverseSignsCheckBox->setChecked(true);
        d->keepProfileCheckBox->setChecked(true);
        d->profileNameLineEdit->setText(QStringLiteral("Visa card"));
        pressImport(d);
    });
    m->importStatementFile(fixture("card.csv"));
    QVERIFY2(note.startsWith(QStringLiteral("Most rows are above zero")), qPrintable(note));
    QCOMPARE(P::iList(m).size(), std::size_t(2));   // the card's payment

    // A checking account's file of the same header: the profile that
    // would read it is named with its choices, before anything is taken.
    QString summary;
    answerPreview([&summary](StatementImportDialog* d) {
        summary = d->summaryLabel->text();
        d->reject();
    });
    m->importStatementFile(fixture("checking.csv"));
    QVERIFY2(summary.contains(QStringLiteral("Read by the profile \"Visa card\", kept for this header: signs reversed")),
             qPrintable(summary));
}

// An import the budget refuses (a month past the most it holds) keeps
// neither the profile nor the payees' choices made in its preview.
void TestStatementWindow::keepsChoicesOnlyWithTheImport()
{
    QTemporaryDir dir;
    BudgetDocument::Contents full;
    for (int k = 0; k < BudgetDocument::largestMonthCount; ++k)
        full.eList.push_back(Expense("rent", 100.0, MEDIUM, 0.0, Date(1800 + k / 12, k % 12 + 1, 10, 0, 0, 0), "", 0));
    const QString path = dir.filePath(QStringLiteral("full.zqf"));
    QVERIFY(BudgetDocument::saveFile(path, {full.iList, full.dList, full.eList, full.sList, full.itList, full.rList},
                                     {}, nullptr));
    SessionMemory memory(dir.filePath(QStringLiteral("settings.ini")));
    MainWin w;
    MainBudget* m = P::mb(w);
    m->rememberWith(&memory);
    m->openBudget(path);
    QCOMPARE(P::eList(m).size(), std::size_t(BudgetDocument::largestMonthCount));
    int warnings = 0;
    UserPrompter::setMessageHandler([&warnings](const PromptRequest&) {
        ++warnings;
        return QMessageBox::Ok;
    });
    answerPreview([](StatementImportDialog* d) {
        d->keepProfileCheckBox->setChecked(true);
        d->profileNameLineEdit->setText(QStringLiteral("Giro"));
        pressImport(d);
    });
    m->importStatementFile(fixture("checking.csv"));
    UserPrompter::useRealDialogs();
    QCOMPARE(warnings, 1);
    QCOMPARE(P::eList(m).size(), std::size_t(BudgetDocument::largestMonthCount));
    // The folder the file was chosen in is kept as soon as it is chosen.
    const QStringList kept = memory.settings()->childGroups();
    QVERIFY2(kept.filter(QStringLiteral("statementP")).isEmpty(), qPrintable(kept.join(u',')));
}

// File > Import Statement... starts in the folder of the last statement
// imported, else in the downloads folder, else at home: never in the
// program's working folder, nor in a folder that is not there.
void TestStatementWindow::choosingStartsWhereStatementsAre()
{
    QTemporaryDir home;
    QTemporaryDir bank;
    const QByteArray homeBefore = qgetenv("HOME");
    const QByteArray configBefore = qgetenv("XDG_CONFIG_HOME");
    const auto restore = qScopeGuard([&] {
        qputenv("HOME", homeBefore);
        qputenv("XDG_CONFIG_HOME", configBefore);
        UserPrompter::useRealDialogs();
    });
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
    const QString statement = bank.filePath(QStringLiteral("november.csv"));
    QVERIFY(QFile::copy(fixture("german_bank.csv"), statement));

    QTemporaryDir config;
    SessionMemory memory(config.filePath(QStringLiteral("settings.ini")));
    MainWin w;
    MainBudget* m = openBudget(w);
    m->rememberWith(&memory);
    QStringList startedIn;
    QString answer;
    UserPrompter::setFileHandler([&](const FileRequest& request) {
        startedIn << request.directory;
        return answer;
    });
    m->importStatement();   // cancelled
    QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Downloads")));
    answer = statement;
    answerPreview([](StatementImportDialog* d) { d->reject(); });
    m->importStatement();
    answer.clear();
    m->importStatement();
    QCOMPARE(startedIn, (QStringList{home.path(), home.filePath(QStringLiteral("Downloads")), bank.path()}));

    // Kept for the next start too.
    MainWin later;
    MainBudget* again = openBudget(later);
    again->rememberWith(&memory);
    again->importStatement();
    QCOMPARE(startedIn.size(), 4);
    QCOMPARE(startedIn.last(), bank.path());
}

// The nature and priority boxes show what the picked rows become, and
// nothing while no row of their kind is picked.
void TestStatementWindow::choiceBoxesShowWhatThePickedRowsBecome()
{
    MainWin w;
    MainBudget* m = openBudget(w);
    QStringList shown;
    answerPreview([&shown](StatementImportDialog* d) {
        const auto boxes = [d] { return d->natureComboBox->currentText() + u'|' + d->priorityComboBox->currentText(); };
        shown << boxes();
        const QAbstractItemModel* rows = d->rowsView->model();
        int income = -1;
        for (int row = 0; row < rows->rowCount() && income < 0; ++row)
            if (rows->index(row, 4).data().toString().startsWith(QStringLiteral("Income")))
                income = row;
        d->rowsView->setFocus();
        d->rowsView->selectRow(income);
        shown << boxes() + u'|' + rows->index(income, 4).data().toString();
        d->rowsView->selectRow(income == 0 ? 1 : 0);
        shown << boxes() + u'|' + rows->index(income == 0 ? 1 : 0, 4).data().toString();
        d->reject();
    });
    m->importStatementFile(fixture("german_bank.csv"));
    QCOMPARE(shown.size(), 3);
    QCOMPARE(shown[0], QStringLiteral("|"));
    QCOMPARE(shown[1].section(u'|', 0, 1), QStringLiteral("OTHER|"));
    QVERIFY2(shown[1].endsWith(QStringLiteral(", OTHER")), qPrintable(shown[1]));
    QCOMPARE(shown[2].section(u'|', 0, 1), QStringLiteral("|MEDIUM"));
    QVERIFY2(shown[2].endsWith(QStringLiteral(", MEDIUM")), qPrintable(shown[2]));
}

// On a screen of a usual size the preview opens with room for a screenful
// of rows, at the designed font and at a larger one, in French too.
void TestStatementWindow::opensShowingAScreenfulOfRows()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("long.csv"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Date,Payee,Amount\n");
    for (int day = 1; day <= 28; ++day)
        file.write(QStringLiteral("2026-11-%1,Shop %1,-%1.50\n").arg(day, 2, 10, QLatin1Char('0')).toLatin1());
    file.close();

    const QFont before = QApplication::font();
    const auto restore = qScopeGuard([before] {
        QApplication::setFont(before);
        useLanguageOf(QLocale::c());
    });
    for (const bool large : {false, true}) {
        for (const char* language : {"en", "fr"}) {
            useLanguageOf(QLocale(QLatin1String(language)));
            QApplication::setFont(large ? applicationFont(QFont(QStringLiteral("Cantarell"), 14)) : applicationFont());
            MainWin w;
            MainBudget* m = openBudget(w);
            int shown = 0;
            int wanted = 0;
            answerPreview([&](StatementImportDialog* d) {
                d->resize(d->openingSize(QRect(0, 0, 1280, 1024)));
                d->layout()->activate();
                wanted = std::min(d->rowsView->model()->rowCount(), StatementImportDialog::rowsWanted);
                shown = d->rowsView->viewport()->height() / d->rowsView->verticalHeader()->defaultSectionSize();
                d->reject();
            });
            m->importStatementFile(path);
            QVERIFY2(shown >= std::min(wanted, 10), qPrintable(QStringLiteral("%1, %2: %3 rows shown")
                                                                  .arg(QLatin1String(language))
                                                                  .arg(large ? "14 pt" : "designed")
                                                                  .arg(shown)));
        }
    }
}

// The statement is read while the window answers: a file past libofx's
// bounds is refused by name, a long reading shows its progress and stops
// at Cancel, and nothing joins the budget.
void TestStatementWindow::readsOffTheWindowThread()
{
    MainWin w;
    MainBudget* m = openBudget(w);
    QTemporaryDir dir;
    const auto write = [&dir](const char* name, const QByteArray& bytes) {
        const QString path = dir.filePath(QLatin1String(name));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    };
    QStringList warned;
    UserPrompter::setMessageHandler([&warned](const PromptRequest& request) {
        warned << request.informativeText;
        return QMessageBox::Ok;
    });
    m->importStatementFile(write("nested.ofx", ofx_samples::nested()));
    QCOMPARE(warned, QStringList(QStringLiteral("Its tags are nested more than 32 deep: this is no statement.")));

    // A year of transactions takes libofx a while: the window paints on,
    // the progress shows, Cancel ends the wait.
    const QString year = write("year.ofx", ofx_samples::payments(Statement::mostOfxTransactions));
    int ticks = 0;
    QTimer beat;
    QObject::connect(&beat, &QTimer::timeout, [&ticks] { ++ticks; });
    beat.start(5);
    bool previewShown = false;
    QString label;
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, &previewShown, &label] {
        QWidget* modal = QApplication::activeModalWidget();
        previewShown = previewShown || qobject_cast<StatementImportDialog*>(modal);
        auto* progress = qobject_cast<QProgressDialog*>(modal);
        if (!progress || !progress->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        label = progress->labelText();
        QPushButton* cancel = progress->findChild<QPushButton*>();
        QVERIFY(cancel);
        QTest::mouseClick(cancel, Qt::LeftButton);
    });
    poll->start();
    m->importStatementFile(year);
    QVERIFY(ticks > 10);
    QCOMPARE(label, QStringLiteral("Reading year.ofx…"));
    QVERIFY(!previewShown);
    QCOMPARE(warned.size(), 1);
    QVERIFY(P::eList(m).empty());
    QCOMPARE(P::stack(m).count(), 0);
    UserPrompter::useRealDialogs();
    QThreadPool::globalInstance()->waitForDone();
}

// A reading choice changed in the preview reads the file again while the
// window answers, as the first reading does.
void TestStatementWindow::readsAgainOffTheWindowThread()
{
    QTemporaryDir dir;
    const QString path = writeLongStatement(dir, 60000);
    QVERIFY(!path.isEmpty());
    MainWin w;
    MainBudget* m = openBudget(w);
    int ticksWhileReading = -1;
    double first = 0;
    double reversed = 0;
    answerPreview([&](StatementImportDialog* d) {
        const auto& rows = static_cast<const Statement::ImportRowsModel&>(*d->rowsView->model());
        first = rows.statement().rows.front().amount;
        int ticks = 0;
        QTimer beat;
        QObject::connect(&beat, &QTimer::timeout, [&ticks] { ++ticks; });
        beat.start(1);
        d->reverseSignsCheckBox->setChecked(!d->reverseSignsCheckBox->isChecked());
        ticksWhileReading = ticks;
        reversed = rows.statement().rows.front().amount;
        d->reject();
    });
    m->importStatementFile(path);
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(reversed, -first);
    QVERIFY2(ticksWhileReading > 0, "the window stood still while the file was read again");
}

// The rows are matched with the budget beside the window too: it goes on
// with its events meanwhile, and the preview shows the whole plan.
void TestStatementWindow::plansOffTheWindowThread()
{
    QTemporaryDir dir;
    const int rows = 60000;
    const QString path = writeLongStatement(dir, rows);
    QVERIFY(!path.isEmpty());
    MainWin w;
    MainBudget* m = openBudget(w);
    bool seenWhilePlanning = false;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        for (const QProgressDialog* progress : m->findChildren<QProgressDialog*>())
            seenWhilePlanning |= progress->labelText().startsWith(QLatin1String("Matching"));
    });
    look.start(1);
    int shownRows = 0;
    answerPreview([&shownRows](StatementImportDialog* d) {
        shownRows = d->rowsView->model()->rowCount();
        d->reject();
    });
    m->importStatementFile(path);
    QVERIFY2(seenWhilePlanning, "the window stood still while the rows were matched");
    QCOMPARE(shownRows, rows);
}

void TestStatementWindow::countsInTheirNumber_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("step");
    QTest::newRow("English") << "en" << "one.csv (CSV): 1 row; 0 imported before, 0 likely typed by hand already."
                             << "Import 1 entry from one.csv";
    QTest::newRow("German") << "de_DE"
                            << "one.csv (CSV): 1 Zeile; 0 schon früher importiert, 0 wohl schon von Hand eingegeben."
                            << "1 Eintrag aus one.csv importieren";
}

// A statement of one row: the preview and the undo step count it as one,
// in the language's own form for one.
void TestStatementWindow::countsInTheirNumber()
{
    QFETCH(QString, language);
    QFETCH(QString, summary);
    QFETCH(QString, step);
    useLanguageOf(QLocale(language));
    const auto english = qScopeGuard([] { useLanguageOf(QLocale::c()); });
    QTemporaryDir dir;
    const QString one = dir.filePath(QStringLiteral("one.csv"));
    {
        QFile in(fixture("german_bank.csv"));
        QVERIFY(in.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = in.readAll().split('\n');
        QSaveFile out(one);
        QVERIFY(out.open(QIODevice::WriteOnly));
        for (const int line : {0, 1, 2, 3, 8})   // the heading and the salary
            out.write(lines.at(line) + '\n');
        QVERIFY(out.commit());
    }
    MainWin w;
    MainBudget* m = openBudget(w);
    QString shown;
    answerPreview([&shown](StatementImportDialog* d) {
        shown = d->summaryLabel->text();
        pressImport(d);
    });
    m->importStatementFile(one);
    QVERIFY2(shown.startsWith(summary), qPrintable(shown));
    QCOMPARE(P::stack(m).undoText(), step);
}

QTEST_MAIN(TestStatementWindow)
#include "test_statement_window.moc"
