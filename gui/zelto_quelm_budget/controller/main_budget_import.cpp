// MainBudget: a bank statement taken in, through its preview, as one undo
// step. The reading and matching are the statement layer's; here they are
// wired to the preview dialog and the budget model's door.
#include "main_budget.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>

#include <set>

#include "app_clock.h"
#include "commands.h"
#include "entry_access.h"
#include "import_session.h"
#include "window_memory.h"
#include "statement_import_dialog.h"
#include "user_prompter.h"

namespace {

FileRequest statementFileRequest(QWidget* parent)
{
    FileRequest request;
    request.kind = FileDialogKind::Open;
    request.parent = parent;
    request.caption = MainBudget::tr("Choose a bank statement");
    request.filter = MainBudget::tr("Bank statements (*.csv *.txt *.ofx *.qfx *.xml *.qif);;All files (*)");
    return request;
}

} // namespace

void MainBudget::importStatement()
{
    importStatementFile(QString());
}

void MainBudget::importStatementFile(const QString& given)
{
    if (!workSpaceActive) {
        showWarning(tr("Import Statement"), tr("There is no budget to import into."),
                    tr("Open a budget or start a new one first."));
        return;
    }
    const QString path = given.isEmpty() ? UserPrompter::chooseFile(statementFileRequest(this)) : given;
    if (path.isEmpty())
        return;

    QSettings* settings = windowMemory->settings();
    // The lists the workers share, as they stand now.
    const SavingsList savings = lockedCopy(sList, listLock);
    const ReminderList reminders = lockedCopy(rList, listLock);
    Statement::ImportSession session(settings,
                                     {iList, dList, eList, importLedger, &savings, &itList, &reminders});
    QString problem;
    if (!session.open(path, &problem)) {
        showWarning(tr("Import Statement"), tr("Statement %1 could not be read.").arg(path), problem);
        return;
    }

    StatementImportDialog dialog(this);
    dialog.setRows(&session.rows());
    const auto showSession = [&dialog, &session] {
        dialog.summaryLabel->setText(session.summary());
        dialog.setFaults(session.faultTexts());
        dialog.setImportable(session.rows().tickedCount());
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
                          {read.date, read.amount, read.debit, read.credit, read.payee, read.id});
    }
    dialog.profileNameLineEdit->setText(file.profile.name);
    dialog.askDateOrder(session.asksDateOrder());
    dialog.askDecimalSeparator(session.asksDecimalSeparator());
    showSession();
    connect(&session.rows(), &Statement::ImportRowsModel::tickedChanged, &dialog,
            &StatementImportDialog::setImportable);
    connect(&dialog, &StatementImportDialog::readingChanged, &dialog, [&] {
        if (csv) {
            using Role = StatementImportDialog::ColumnRole;
            session.setColumns({dialog.chosenColumn(Role::DateColumn), dialog.chosenColumn(Role::AmountColumn),
                                dialog.chosenColumn(Role::DebitColumn), dialog.chosenColumn(Role::CreditColumn),
                                dialog.chosenColumn(Role::PayeeColumn), dialog.chosenColumn(Role::IdColumn)});
        }
        QString why;
        if (!session.reread(dialog.dateOrderComboBox->currentIndex(),
                            dialog.decimalComboBox->currentIndex(), dialog.reverseSignsCheckBox->isChecked(), &why))
            showWarning(tr("Import Statement"), tr("Statement %1 could not be read.").arg(path), why);
        showSession();
    });
    connect(&dialog, &StatementImportDialog::natureChosen, &dialog, [&session](const QList<int>& rows, int nature) {
        session.rows().setNature(rows, static_cast<Nature>(nature));
    });
    connect(&dialog, &StatementImportDialog::priorityChosen, &dialog,
            [&session](const QList<int>& rows, int priority) {
                session.rows().setPriority(rows, static_cast<PriorityLevel>(priority));
            });
    if (dialog.exec() != QDialog::Accepted)
        return;

    session.keepChoices(dialog.keepProfileCheckBox->isChecked() ? dialog.profileNameLineEdit->text() : QString());
    BudgetDocument::Contents additions = session.additions(AppClock::today());
    takeStatementEntries(std::move(additions), session.fileName());
}

// A statement file dropped on the window is imported; a budget document
// is opened.
void MainBudget::dragEnterEvent(QDragEnterEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() == 1 && urls.first().isLocalFile())
        event->acceptProposedAction();
}

void MainBudget::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() != 1 || !urls.first().isLocalFile())
        return;
    event->acceptProposedAction();
    const QString path = urls.first().toLocalFile();
    // After the drop has ended: the preview is a modal dialog of its own.
    QMetaObject::invokeMethod(this, [this, path] {
        if (path.endsWith(QLatin1String(".zqf"), Qt::CaseInsensitive))
            openBudget(path);
        else
            importStatementFile(path);
    }, Qt::QueuedConnection);
}

void MainBudget::takeStatementEntries(BudgetDocument::Contents additions, const QString& file)
{
    const int count = static_cast<int>(additions.iList.size() + additions.dList.size() + additions.eList.size()
                                       + additions.sList.size() + additions.itList.size() + additions.rList.size());
    if (count == 0)
        return;
    // The 2,400-month bound holds for an import as for one entry.
    std::set<std::pair<int, int>> months;
    for (const auto& [month, year] : budget.months())
        months.insert({month, year});
    const auto month = [&months](const Date& date) { months.insert({date.getMonth(), date.getYear()}); };
    for (const Income& entry : additions.iList)
        month(entry.getReceivedDate());
    for (const Debt& entry : additions.dList)
        month(entry.getDueDate());
    for (const Expense& entry : additions.eList)
        month(entry.getDueDate());
    const QString tooMany = BudgetDocument::tooManyMonths(months.size());
    if (!tooMany.isEmpty()) {
        showWarning(tr("Import Statement"), tr("Nothing was imported from %1.").arg(file), tooMany);
        return;
    }
    undoStack.push(new StatementImportCommand(&budget, std::move(additions),
                                              tr("Import %n entries from %1", nullptr, count).arg(file)));
}
