// The keeping layer on a bare budget: the recovery file follows what its
// window says of the budget, and the lock decisions ask and answer as the
// window's roads rely on.
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "budget_model.h"
#include "document_holding.h"
#include "document_lock.h"
#include "keeping_notices.h"
#include "keeping_questions.h"
#include "recovery_keeper.h"

namespace {

Income income(const char* name, double amount)
{
    return Income(name, amount, false, 0.0f, Date(2026, 3, 3, 0, 0, 0), SALARY, 0.0f, "", 0);
}

// Answers as told and keeps what it was asked; a warning is kept as a
// question with no answers.
struct ScriptedQuestions : KeepingQuestions
{
    QList<Question> asked;
    Answer answer = Answer::Cancel;

    Answer ask(const Question& question) override
    {
        asked << question;
        return answer;
    }
    void warn(const QString& title, const QString& text, const QString& reason) override
    {
        asked << Question{title, text, reason, {}};
    }
    Choice chooseRecovery(const QList<Kept>&) override { return Choice(); }
};

} // namespace

class TestKeeping : public QObject
{
    Q_OBJECT

    ScriptedQuestions questions;
    const QList<ScriptedQuestions::Question>& asked = questions.asked;

private slots:
    void init()
    {
        questions.asked.clear();
        questions.answer = KeepingQuestions::Answer::Cancel;
        QDir(RecoveryKeeper::folder()).removeRecursively();
    }

    // A change is kept with what the window says of the budget; once the
    // window says nothing is unsaved, the file goes. A file the keeper
    // takes over becomes its own, with the time of its last change.
    void recoveryFileFollowsTheWindow()
    {
        QObject window;
        BudgetModel budget;
        KeepingNotices notices(questions);
        RecoveryKeeper::Standing standing{true, QStringLiteral("/budgets/home.zqf"), {}, true};
        RecoveryKeeper keeper(budget, notices, [&standing] { return standing; }, questions, &window);
        auto* timer = window.findChild<QTimer*>(QStringLiteral("recoveryTimer"));
        QVERIFY(timer);

        budget.add(income("Pension", 812.5));
        QVERIFY(timer->isActive());   // kept a while after the change
        keeper.keepNow();
        keeper.flush();
        const QString file = keeper.filePath();
        QVERIFY(QFile::exists(file));
        QVERIFY(file.startsWith(RecoveryKeeper::folder()));

        BudgetRecovery::Header header;
        BudgetDocument::Contents contents;
        QString problem;
        QCOMPARE(BudgetRecovery::readFile(file, header, contents, &problem), BudgetRecovery::ReadOutcome::Read);
        QCOMPARE(header.document, standing.document);
        QVERIFY(header.readOnly);
        QCOMPARE(contents.iList.size(), std::size_t(1));
        QCOMPARE(contents.iList[0].getName(), std::string("Pension"));

        standing.unsaved = false;   // saved: nothing left to keep
        keeper.keepNow();
        keeper.flush();
        QVERIFY(!QFile::exists(file));

        // An ended session's file, restored: it becomes this session's,
        // its header saying what the budget came back as (here unbound).
        const QString ended = RecoveryKeeper::folder() + QStringLiteral("/1-1.zqr");
        BudgetRecovery::Header endedHeader;
        endedHeader.document = QStringLiteral("/budgets/important.txt");
        endedHeader.changed = QDateTime(QDate(2026, 1, 2), QTime(3, 4));
        QVERIFY(BudgetRecovery::writeFile(ended, endedHeader,
                                          {contents.iList, contents.dList, contents.eList, contents.sList,
                                           contents.itList, contents.rList},
                                          &problem));
        standing.unsaved = true;
        BudgetRecovery::Header restored = endedHeader;
        restored.document.clear();
        keeper.takeOver(ended, restored);
        QVERIFY(!QFile::exists(ended));
        QVERIFY(QFile::exists(keeper.filePath()));
        QVERIFY(!timer->isActive());   // it holds this budget already
        BudgetDocument::Contents taken;
        QCOMPARE(BudgetRecovery::readFile(keeper.filePath(), header, taken, &problem),
                 BudgetRecovery::ReadOutcome::Read);
        QCOMPARE(header.document, QString());
        QCOMPARE(header.changed, endedHeader.changed);
        QCOMPARE(taken.iList.size(), std::size_t(1));
        QVERIFY(asked.isEmpty());
    }

    // A kept file that can never come back is deleted, and said so once.
    void unreadableKeptFileIsDeleted()
    {
        BudgetModel budget;
        KeepingNotices notices(questions);
        RecoveryKeeper keeper(budget, notices, [] { return RecoveryKeeper::Standing{}; }, questions, nullptr);
        QVERIFY(QDir().mkpath(RecoveryKeeper::folder()));
        const QString path = RecoveryKeeper::folder() + QStringLiteral("/2-2.zqr");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<zqr>not a kept budget");
        file.close();
        QVERIFY(!keeper.read(path));
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].title, QStringLiteral("Recover unsaved changes"));
        QVERIFY(asked[0].answers.isEmpty());   // told, not asked
    }

    // Another holder of the document: Open asks, and its three answers give
    // read-only, a cancelled Open or (on the window's own) the lock it has;
    // Save under that name warns and writes nothing.
    void heldDocumentIsAskedAbout()
    {
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("home.zqf"));
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        DocumentLock::Attempt other = DocumentLock::take(name);
        QCOMPARE(other.outcome, DocumentLock::Outcome::Locked);

        DocumentHold hold;
        questions.answer = KeepingQuestions::Answer::ReadOnly;
        QVERIFY(DocumentHolding::holdToRead(questions, name, false, hold));
        QVERIFY(hold.readOnly && !hold.lock);
        QCOMPARE(asked.size(), 1);
        // This computer's own holder cannot be taken over: read-only alone.
        QCOMPARE(asked[0].answers.size(), 1);
        QCOMPARE(asked[0].answers[0].first, KeepingQuestions::Answer::ReadOnly);
        QCOMPARE(asked[0].answers[0].second, QStringLiteral("Open Read-Only"));

        DocumentHold cancelled;
        questions.answer = KeepingQuestions::Answer::Cancel;
        QVERIFY(!DocumentHolding::holdToRead(questions, name, false, cancelled));

        DocumentHold own;
        QVERIFY(DocumentHolding::holdToRead(questions, name, true, own));
        QVERIFY(own.ownLock && !own.readOnly);
        QCOMPARE(asked.size(), 2);   // its own lock asks nothing

        DocumentHold saving;
        QVERIFY(!DocumentHolding::holdToSave(questions, name, saving));
        QCOMPARE(asked.size(), 3);
        QVERIFY(asked[2].answers.isEmpty());   // told, not asked

        other.lock.reset();   // free again: Save takes it
        QVERIFY(DocumentHolding::holdToSave(questions, name, saving));
        QVERIFY(saving.lock && saving.unprotected.isEmpty());
    }

    // Save over a document changed meanwhile: each answer as Save reads it.
    void changedDocumentAsksHowToSave()
    {
        using Answer = KeepingQuestions::Answer;
        using Over = DocumentHolding::OverwriteAnswer;
        const QList<QPair<Answer, Over>> cases = {
            {Answer::Proceed, Over::Overwrite}, {Answer::SaveAs, Over::SaveAs}, {Answer::Cancel, Over::Cancel}};
        for (const auto& [answer, expected] : cases) {
            questions.answer = answer;
            QCOMPARE(DocumentHolding::askOverwriteChanged(questions, QStringLiteral("home.zqf")), expected);
        }
        QCOMPARE(asked.size(), 3);
        QCOMPARE(asked[0].answers.size(), 2);
        QCOMPARE(asked[0].answers[1].second, QStringLiteral("Save As..."));
    }
};

QTEST_GUILESS_MAIN(TestKeeping)
#include "test_keeping.moc"
