#include "statement_import_road.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QProgressDialog>
#include <QSettings>
#include <QThreadPool>
#include <QTimer>
#include <QUndoStack>

#include <atomic>
#include <memory>
#include <optional>
#include <set>
#include <thread>
#include <utility>

#include "app_clock.h"
#include "app_paths.h"
#include "commands.h"
#include "entry_access.h"
#include "import_session.h"
#include "statement_import_dialog.h"
#include "user_prompter.h"

namespace {

const char* const lastFolderKey = "statements/lastFolder";

// The dialog starts where the last statement came from, else where a
// browser puts what the bank hands out, else at home; never in the
// program's working folder.
FileRequest statementFileRequest(QWidget* parent, const QSettings* settings)
{
    FileRequest request;
    request.kind = FileDialogKind::Open;
    request.parent = parent;
    const QString last = settings ? settings->value(QLatin1String(lastFolderKey)).toString() : QString();
    request.directory = !last.isEmpty() && QFileInfo(last).isDir()
                            ? last
                            : existingUserFolder({QStandardPaths::DownloadLocation});
    request.caption = StatementImportRoad::tr("Choose a bank statement");
    request.filter =
        StatementImportRoad::tr("Bank statements (*.csv *.txt *.ofx *.qfx *.xml *.qif);;All files (*)");
    return request;
}

// A reading on another thread holds all it reads and writes: one given up
// runs out on its own, touching nothing of the window's.
struct ReadingAside
{
    QByteArray bytes;
    std::optional<Statement::CsvProfile> given;
    Statement::StatementFile file;
    QString problem;
    bool read = false;
    Statement::ReadProgress progress;
    std::atomic<bool> finished{false};
};

// Has the window go on with its events until the work on another thread has
// finished or the progress is cancelled; poll shows how far it got.
void waitFor(QProgressDialog& progress, const std::atomic<bool>& finished, const std::function<void()>& poll,
             QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents)
{
    progress.setWindowTitle(StatementImportRoad::tr("Import Statement"));
    progress.setWindowModality(Qt::WindowModal);
    // Shown only when the work takes a while.
    progress.setMinimumDuration(300);
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    QEventLoop waiting;
    QTimer timer;
    timer.setInterval(30);
    QObject::connect(&timer, &QTimer::timeout, &waiting, [&] {
        if (finished.load(std::memory_order_acquire))
            waiting.quit();
        else if (poll)
            poll();
    });
    QObject::connect(&progress, &QProgressDialog::canceled, &waiting, &QEventLoop::quit);
    timer.start();
    if (!finished.load(std::memory_order_acquire))
        waiting.exec(flags);
}

} // namespace

bool StatementImportRoad::readAside(QWidget* over, const QString& file, const QByteArray& bytes,
                                    const Statement::CsvProfile* given, Statement::StatementFile& read,
                                    QString* problem)
{
    const auto job = std::make_shared<ReadingAside>();
    job->bytes = bytes;
    if (given) {
        job->given = *given;
        // What a reading again takes of the last one: its split table.
        job->file.format = read.format;
        job->file.table = read.table;
        job->file.profile = read.profile;
    }
    QThreadPool::globalInstance()->start([job] {
        job->read = Statement::readOrReread(job->bytes, job->given ? &*job->given : nullptr, job->file,
                                            &job->problem, &job->progress);
        job->finished.store(true, std::memory_order_release);
    });

    QProgressDialog progress(tr("Reading %1…").arg(QFileInfo(file).fileName()), tr("Cancel"), 0, 0, over);
    waitFor(progress, job->finished, [&] {
        // Busy until the first transaction is read: libofx hands them over
        // only once it has parsed the file.
        const qint64 total = job->progress.total;
        const qint64 done = job->progress.done;
        if (total > 0 && done > 0) {
            progress.setMaximum(int(total));
            progress.setValue(int(std::min(done, total)));
        }
    });
    if (!job->finished.load(std::memory_order_acquire)) {
        itsCancelled = true;
        return false;
    }
    if (job->read)
        read = std::move(job->file);
    else if (problem)
        *problem = job->problem;
    return job->read;
}

void StatementImportRoad::planAside(QWidget* over, const std::function<void()>& work)
{
    std::atomic<bool> finished{false};
    // A thread of its own, not the pool's: readings given up may still hold
    // the pool, and the work is joined here whatever happens.
    std::thread matching([&work, &finished] {
        work();
        finished.store(true, std::memory_order_release);
    });
    // No Cancel: the work reads what is the window's, so it always ends
    // before this does, and it is bounded by the rows a statement may have.
    QProgressDialog progress(tr("Matching the rows with the budget…"), QString(), 0, 0, over);
    while (!finished.load(std::memory_order_acquire))
        waitFor(progress, finished, {}, QEventLoop::ExcludeUserInputEvents);
    matching.join();
}

void StatementImportRoad::run(const QString& given)
{
    const QString path =
        given.isEmpty() ? UserPrompter::chooseFile(statementFileRequest(its.window, its.settings)) : given;
    if (path.isEmpty())
        return;
    if (its.settings)
        its.settings->setValue(QLatin1String(lastFolderKey), QFileInfo(path).absolutePath());

    const BudgetModel& budget = its.budget;
    // The lists the workers share, as they stand now.
    const SavingsList savings = lockedCopy(budget.savings(), budget.listLock());
    const ReminderList reminders = lockedCopy(budget.reminders(), budget.listLock());
    Statement::ImportSession session(its.settings, {budget.incomes(), budget.debts(), budget.expenses(),
                                                    budget.storage().ledger, &savings, &budget.items(),
                                                    &reminders});
    // Over the window at first, over the preview once it is open.
    QWidget* readingOver = its.window;
    session.readBy([this, &path, &readingOver](const QByteArray& bytes, const Statement::CsvProfile* given,
                                               Statement::StatementFile& file, QString* problem) {
        return readAside(readingOver, path, bytes, given, file, problem);
    });
    session.planBy([&readingOver](const std::function<void()>& work) { planAside(readingOver, work); });
    QString problem;
    if (!session.open(path, &problem)) {
        if (std::exchange(itsCancelled, false))
            return;
        UserPrompter::warn(its.window, tr("Import Statement"), tr("Statement %1 could not be read.").arg(path),
                           problem);
        return;
    }

    StatementImportDialog dialog(its.window);
    readingOver = &dialog;
    dialog.setRows(&session.rows());
    // The nature and priority boxes show what the picked rows become.
    const auto showChoices = [&dialog, &session] {
        const QList<int> picked = dialog.selectedRows();
        const std::optional<Nature> nature = session.rows().sharedNature(picked);
        const std::optional<PriorityLevel> priority = session.rows().sharedPriority(picked);
        dialog.showChoices(nature ? int(*nature) : -1, priority ? int(*priority) : -1);
    };
    const auto showSession = [&dialog, &session, showChoices] {
        dialog.summaryLabel->setText(session.summary());
        dialog.setFaults(session.faultTexts());
        dialog.setImportable(session.rows().tickedCount());
        dialog.noteMostAboveZero(session.mostAboveZero());
        showChoices();
    };
    const Statement::StatementFile& file = session.file();
    const bool csv = file.format == Statement::Format::Csv;
    dialog.showReadingChoices(csv || file.format == Statement::Format::Qif, csv);
    dialog.dateOrderComboBox->setCurrentIndex(static_cast<int>(file.profile.dateOrder));
    dialog.decimalComboBox->setCurrentIndex(file.profile.decimalSeparator == u',' ? 1 : 0);
    dialog.reverseSignsCheckBox->setChecked(file.profile.reverseSigns);
    if (csv) {
        const Statement::CsvColumns read = session.columns();
        dialog.setColumns(session.columnHeadings(),
                          {read.date, read.amount, read.debit, read.credit, read.payee, read.id, read.mark});
    }
    dialog.profileNameLineEdit->setText(file.profile.name);
    dialog.askDateOrder(session.asksDateOrder());
    dialog.askDecimalSeparator(session.asksDecimalSeparator());
    showSession();
    QObject::connect(&session.rows(), &Statement::ImportRowsModel::tickedChanged, &dialog,
                     &StatementImportDialog::setImportable);
    QObject::connect(&dialog, &StatementImportDialog::readingChanged, &dialog, [&] {
        if (csv) {
            using Role = StatementImportDialog::ColumnRole;
            session.setColumns({dialog.chosenColumn(Role::DateColumn), dialog.chosenColumn(Role::AmountColumn),
                                dialog.chosenColumn(Role::DebitColumn), dialog.chosenColumn(Role::CreditColumn),
                                dialog.chosenColumn(Role::PayeeColumn), dialog.chosenColumn(Role::IdColumn),
                                dialog.chosenColumn(Role::MarkColumn)});
        }
        QString why;
        if (!session.reread(dialog.dateOrderComboBox->currentIndex(),
                            dialog.decimalComboBox->currentIndex(), dialog.reverseSignsCheckBox->isChecked(), &why)
            && !std::exchange(itsCancelled, false))
            UserPrompter::warn(its.window, tr("Import Statement"), tr("Statement %1 could not be read.").arg(path),
                               why);
        showSession();
    });
    QObject::connect(&dialog, &StatementImportDialog::rowsPicked, &dialog, showChoices);
    QObject::connect(&dialog, &StatementImportDialog::natureChosen, &dialog,
                     [&session, showChoices](const QList<int>& rows, int nature) {
                         session.rows().setNature(rows, static_cast<Nature>(nature));
                         showChoices();
                     });
    QObject::connect(&dialog, &StatementImportDialog::priorityChosen, &dialog,
                     [&session, showChoices](const QList<int>& rows, int priority) {
                         session.rows().setPriority(rows, static_cast<PriorityLevel>(priority));
                         showChoices();
                     });
    if (dialog.exec() != QDialog::Accepted)
        return;

    // The choices are kept only with the import they were made for.
    if (take(session.additions(AppClock::today()), session.fileName()))
        session.keepChoices(dialog.keepProfileCheckBox->isChecked() ? dialog.profileNameLineEdit->text()
                                                                    : QString());
}

bool StatementImportRoad::take(BudgetLists additions, const QString& file)
{
    const int count = static_cast<int>(additions.iList.size() + additions.dList.size() + additions.eList.size()
                                       + additions.sList.size() + additions.itList.size() + additions.rList.size());
    if (count == 0)
        return false;
    // The 2,400-month bound holds for an import as for one entry.
    std::set<std::pair<int, int>> months;
    for (const auto& [month, year] : its.budget.months())
        months.insert({month, year});
    std::vector<Date> dates;
    const auto month = [&months, &dates](const Date& date) {
        months.insert({date.getMonth(), date.getYear()});
        dates.push_back(date);
    };
    for (const Income& entry : additions.iList)
        month(entry.getReceivedDate());
    for (const Debt& entry : additions.dList)
        month(entry.getDueDate());
    for (const Expense& entry : additions.eList)
        month(entry.getDueDate());
    const QString tooMany = BudgetDocument::tooManyMonths(months.size());
    if (!tooMany.isEmpty()) {
        UserPrompter::warn(its.window, tr("Import Statement"), tr("Nothing was imported from %1.").arg(file),
                           tooMany);
        return false;
    }
    if (its.makeMonths)
        its.makeMonths(dates);
    its.undoStack.push(new StatementImportCommand(&its.budget, std::move(additions),
                                                  tr("Import %n entries from %1", nullptr, count).arg(file)));
    return true;
}
