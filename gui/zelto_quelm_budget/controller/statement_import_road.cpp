#include "statement_import_road.h"

#include <QUndoStack>

#include <set>

#include "app_clock.h"
#include "commands.h"
#include "entry_access.h"
#include "import_session.h"
#include "statement_import_dialog.h"
#include "user_prompter.h"

namespace {

FileRequest statementFileRequest(QWidget* parent)
{
    FileRequest request;
    request.kind = FileDialogKind::Open;
    request.parent = parent;
    request.caption = StatementImportRoad::tr("Choose a bank statement");
    request.filter =
        StatementImportRoad::tr("Bank statements (*.csv *.txt *.ofx *.qfx *.xml *.qif);;All files (*)");
    return request;
}

} // namespace

void StatementImportRoad::run(const QString& given)
{
    const QString path = given.isEmpty() ? UserPrompter::chooseFile(statementFileRequest(its.window)) : given;
    if (path.isEmpty())
        return;

    const BudgetModel& budget = its.budget;
    // The lists the workers share, as they stand now.
    const SavingsList savings = lockedCopy(budget.savings(), budget.listLock());
    const ReminderList reminders = lockedCopy(budget.reminders(), budget.listLock());
    Statement::ImportSession session(its.settings, {budget.incomes(), budget.debts(), budget.expenses(),
                                                    budget.storage().ledger, &savings, &budget.items(),
                                                    &reminders});
    QString problem;
    if (!session.open(path, &problem)) {
        UserPrompter::warn(its.window, tr("Import Statement"), tr("Statement %1 could not be read.").arg(path),
                           problem);
        return;
    }

    StatementImportDialog dialog(its.window);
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
    QObject::connect(&session.rows(), &Statement::ImportRowsModel::tickedChanged, &dialog,
                     &StatementImportDialog::setImportable);
    QObject::connect(&dialog, &StatementImportDialog::readingChanged, &dialog, [&] {
        if (csv) {
            using Role = StatementImportDialog::ColumnRole;
            session.setColumns({dialog.chosenColumn(Role::DateColumn), dialog.chosenColumn(Role::AmountColumn),
                                dialog.chosenColumn(Role::DebitColumn), dialog.chosenColumn(Role::CreditColumn),
                                dialog.chosenColumn(Role::PayeeColumn), dialog.chosenColumn(Role::IdColumn)});
        }
        QString why;
        if (!session.reread(dialog.dateOrderComboBox->currentIndex(),
                            dialog.decimalComboBox->currentIndex(), dialog.reverseSignsCheckBox->isChecked(), &why))
            UserPrompter::warn(its.window, tr("Import Statement"), tr("Statement %1 could not be read.").arg(path),
                               why);
        showSession();
    });
    QObject::connect(&dialog, &StatementImportDialog::natureChosen, &dialog,
                     [&session](const QList<int>& rows, int nature) {
                         session.rows().setNature(rows, static_cast<Nature>(nature));
                     });
    QObject::connect(&dialog, &StatementImportDialog::priorityChosen, &dialog,
                     [&session](const QList<int>& rows, int priority) {
                         session.rows().setPriority(rows, static_cast<PriorityLevel>(priority));
                     });
    if (dialog.exec() != QDialog::Accepted)
        return;

    session.keepChoices(dialog.keepProfileCheckBox->isChecked() ? dialog.profileNameLineEdit->text() : QString());
    take(session.additions(AppClock::today()), session.fileName());
}

void StatementImportRoad::take(BudgetLists additions, const QString& file)
{
    const int count = static_cast<int>(additions.iList.size() + additions.dList.size() + additions.eList.size()
                                       + additions.sList.size() + additions.itList.size() + additions.rList.size());
    if (count == 0)
        return;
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
        return;
    }
    if (its.makeMonths)
        its.makeMonths(dates);
    its.undoStack.push(new StatementImportCommand(&its.budget, std::move(additions),
                                                  tr("Import %n entries from %1", nullptr, count).arg(file)));
}
