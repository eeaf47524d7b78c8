// A statement imported through the window: File > Import Statement... and
// its preview, one undo step, nothing twice, and the question of what reads
// two ways.
#include "test_pages_probe.h"

#include <QProgressDialog>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QThreadPool>

#include <functional>

#include "budget_csv.h"
#include "budget_document.h"
#include "session_memory.h"
#include "../document/document_samples.h"
#include "../exchange/every_kind_budget.h"
#include "ofx_samples.h"
#include "statement.h"
#include "statement_import_dialog.h"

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
    void readsOffTheWindowThread();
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
        d->dateOrderComboBox->setFocus();
        QTest::keyClick(d->dateOrderComboBox, Qt::Key_Down);
        QCOMPARE(d->dateOrderComboBox->currentIndex(), 0);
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

QTEST_MAIN(TestStatementWindow)
#include "test_statement_window.moc"
