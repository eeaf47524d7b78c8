// A statement imported through the window: File > Import Statement... and
// its preview, one undo step, nothing twice, and the question of what reads
// two ways.
#include "test_pages_probe.h"

#include <QTemporaryDir>

#include <functional>

#include "budget_document.h"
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

QTEST_MAIN(TestStatementWindow)
#include "test_statement_window.moc"
