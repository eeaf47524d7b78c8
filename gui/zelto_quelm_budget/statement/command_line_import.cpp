/*
 * Imports a bank statement into a budget file from the command line, without the window, and
 * writes every message to out or err. runImport first checks that the budget exists, takes its
 * document lock and reads it, then reads the statement, by a profile named with --profile or by a
 * kept profile whose header matches. It refuses whenever the file leaves a question (date order,
 * decimal separator, sign of mostly positive rows) that only the window or a named profile can
 * answer. It then plans the import against all of the budget's lists, applies the plan to the
 * contents in memory, reports each row left out in the file's order, and saves while trying to
 * keep the previous version as a backup. The result is one of the codes ImportSaved,
 * ImportRefused, ImportBudgetHeld and ImportNotSaved.
 */
#include "command_line_import.h"

#include <QFileInfo>
#include <QLocale>

#include <algorithm>

#include "app_clock.h"
#include "budget_document.h"
#include "csv_profiles.h"
#include "document_backup.h"
#include "document_lock.h"
#include "import_plan.h"
#include "local_format.h"
#include "statement_reader.h"

namespace Statement {

namespace {

// Columns are named 1-based, with the header text in parentheses when the profile has a header and
// that column's name is not empty; for example, index 0 with header "Date" gives "1 (Date)", and
// index -1 gives just "0".
QString columnName(const CsvProfile& profile, int column)
{
    if (profile.hasHeader && column >= 0 && column < profile.header.size() && !profile.header[column].isEmpty())
        return QStringLiteral("%1 (%2)").arg(column + 1).arg(profile.header[column]);
    return QString::number(column + 1);
}

QString amountText(double amount)
{
    // The figure is fixed to two decimals first, so -1234.5 becomes "-1234.50" before local
    // grouping is applied.
    return LocalFormat::shownFigure(QString::number(amount, 'f', 2), LocalFormat::Grouping::Grouped);
}

// A row left out, named as the file counts its rows: a line of a text
// file, a transaction of an OFX file, an entry of a CAMT file or of the
// program's own table.
QString skippedText(Format format, qint64 place, const QString& shown, const QString& why)
{
    // Faults carry no date, amount or payee, so they come without parentheses.
    if (shown.isEmpty()) {
        switch (format) {
        case Format::Ofx: return tr("Skipped transaction %1: %2").arg(place).arg(why);
        // CAMT files and the program's own table count entries, OFX files count transactions, and
        // every other format counts lines.
        case Format::Camt:
        case Format::BudgetTable: return tr("Skipped entry %1: %2").arg(place).arg(why);
        default: return tr("Skipped line %1: %2").arg(place).arg(why);
        }
    }
    switch (format) {
    case Format::Ofx: return tr("Skipped transaction %1 (%2): %3").arg(place).arg(shown, why);
    case Format::Camt:
    case Format::BudgetTable: return tr("Skipped entry %1 (%2): %3").arg(place).arg(shown, why);
    default: return tr("Skipped line %1 (%2): %3").arg(place).arg(shown, why);
    }
}

} // namespace

int runImport(const CommandLineImport& command, QSettings& settings, QTextStream& out, QTextStream& err)
{
    const QString statementName = QFileInfo(command.statement).fileName();
    const QString budgetPath = QFileInfo(command.budget).absoluteFilePath();
    // Every refusal writes its text to err and returns the code it was given, so each early return
    // below is one line.
    const auto refuse = [&err](int code, const QString& text) {
        err << text << Qt::endl;
        return code;
    };

    // A missing path and a directory are both refused here, before any lock is taken.
    if (!QFileInfo(budgetPath).isFile())
        return refuse(ImportRefused, tr("There is no budget %1.").arg(command.budget));

    // One writer per document, by the window's own lock: a program on
    // another computer is not judged from here, so the import leaves its
    // lock to the window, where a person may take it over.
    DocumentLock::Attempt lock = DocumentLock::take(budgetPath);
    // A lock that names no program has no holder to wait for: taken over
    // as a dead holder's is.
    if (lock.outcome == DocumentLock::Outcome::Unreadable)
        lock = DocumentLock::takeOver(budgetPath);
    switch (lock.outcome) {
    case DocumentLock::Outcome::Locked:
        // The sweep runs only once the lock is held, so no other writer is changing the file
        // during it.
        DocumentBackup::sweep(budgetPath);   // what a Save killed halfway left
        break;
    case DocumentLock::Outcome::HeldHere:
    case DocumentLock::Outcome::HeldElsewhere:
    case DocumentLock::Outcome::Unreadable: {   // written again meanwhile: a holder after all
        const DocumentLock::Holder& holder = lock.holder;
        const QString program = holder.program.isEmpty() ? tr("another program") : holder.program;
        // When the holder is on this computer, the message gives no start time and no way to take
        // the lock over.
        if (lock.outcome == DocumentLock::Outcome::HeldHere)
            return refuse(ImportBudgetHeld, tr("Budget %1 is open in %2 (process %3 on %4); close it there first.")
                                                .arg(command.budget, program)
                                                .arg(holder.pid)
                                                .arg(holder.host));
        return refuse(ImportBudgetHeld,
                      tr("Budget %1 is open in %2 (process %3 on %4, another computer) since %5; close it there "
                         "first, or open it in the window to take its lock over.")
                          .arg(command.budget, program)
                          .arg(holder.pid)
                          .arg(holder.host, QLocale().toString(holder.since, QLocale::ShortFormat)));
    }
    // Without a lock file the import still goes ahead; the warning goes to out, not err.
    case DocumentLock::Outcome::Unprotected:
        out << tr("Budget %1 is not protected against a second program writing it: its lock file cannot be made.")
                   .arg(command.budget)
            << Qt::endl;
        break;
    }

    BudgetDocument::Contents budget;
    QString problem;
    if (!BudgetDocument::readFile(budgetPath, budget, &problem))
        return refuse(ImportRefused, tr("Budget %1 could not be opened. %2").arg(command.budget, problem));

    CsvProfiles profiles(settings);
    std::optional<CsvProfile> profile;
    if (!command.profile.isEmpty()) {
        // An unknown profile name is refused before the statement is read at all.
        profile = profiles.load(command.profile);
        if (!profile)
            return refuse(ImportRefused, tr("There is no statement profile named %1.").arg(command.profile));
    }
    StatementFile file;
    QByteArray bytes;
    // The bytes are kept because a matching profile may have to read them a second time.
    if (!readStatementFileBytes(command.statement, bytes, &problem)
        || !readStatementBytes(bytes, profile ? &*profile : nullptr, file, &problem))
        return refuse(ImportRefused, tr("Statement %1 could not be read. %2").arg(command.statement, problem));
    // Header matching applies only to CSV files when no profile was named.
    if (!profile && file.format == Format::Csv) {
        // A bank's file read before is read by the choices kept for it;
        // but a header is shared by many banks, and a profile that turns
        // every sign round reads only the file it is named for.
        if (std::optional<CsvProfile> known = profiles.matching(file.profile.header)) {
            // A matching profile that reverses signs is not applied; the import goes on without
            // any profile and says so.
            if (known->reverseSigns) {
                out << tr("Profile %1, kept for files with this header, reverses signs; it reads %2 only when "
                          "named with --profile.")
                           .arg(known->name, statementName)
                    << Qt::endl;
            } else {
                profile = known;
                // rereadCsv replaces the file as first read with its reading by the matched
                // profile.
                if (!rereadCsv(bytes, *profile, file, &problem))
                    return refuse(ImportRefused,
                                  tr("Statement %1 could not be read. %2").arg(command.statement, problem));
            }
        }
    }
    if (profile && file.format == Format::Csv)
        out << tr("Read by profile %1.").arg(profile->name) << Qt::endl;
    // QIF has no columns, so its date-order message names none; it is checked before the general
    // one, so a QIF file gets this message.
    if (!profile && file.questions.dateOrder && file.format == Format::Qif)
        return refuse(ImportRefused,
                      tr("Statement %1: every date reads both as day/month and as month/day. "
                         "Import it once in the window to say which, or name a profile with --profile.")
                          .arg(command.statement));
    if (!profile && file.questions.dateOrder)
        return refuse(ImportRefused,
                      tr("Statement %1: every date in column %2 reads both as day/month and as month/day. "
                         "Import it once in the window to say which, or name a profile with --profile.")
                          .arg(command.statement, columnName(file.profile, file.profile.dateColumn)));
    if (!profile && file.questions.decimalSeparator)
        return refuse(ImportRefused,
                      tr("Statement %1: every amount reads both with \".\" and with \",\" as the decimal separator. "
                         "Import it once in the window to say which, or name a profile with --profile.")
                          .arg(command.statement));
    // This tests whether a profile was named, not just found: a profile picked by a matching
    // header does not settle the sign question.
    if (command.profile.isEmpty() && file.questions.mostAboveZero)
        return refuse(ImportRefused,
                      tr("Statement %1: most of its rows are above zero and nothing in it says whether they are "
                         "payments or purchases, as on a card statement that lists its purchases above zero. "
                         "Import it once in the window to say which, or name a profile with --profile.")
                          .arg(command.statement));
    // A file with no rows and no faults is not refused: its skipped lines are listed and the
    // budget is left unsaved.
    if (file.statement.rows.empty() && file.statement.faults.empty()) {
        for (const RowFault& line : file.statement.skipped)
            out << tr("Skipped line %1: %2").arg(line.line).arg(line.reason) << Qt::endl;
        out << tr("There are no transactions in %1; budget %2 is unchanged.").arg(statementName, command.budget)
            << Qt::endl;
        return ImportSaved;
    }

    // Rows are matched against every list of the budget; the callback asks the stored profiles for
    // the choice kept for each payee, split by whether the row is income.
    const Plan plan = planImport(file.statement, statementName,
                                 {budget.iList, budget.dList, budget.eList, budget.ledger, &budget.sList,
                                  &budget.itList, &budget.rList},
                                 [&profiles](const QString& payee, bool income) { return profiles.choiceFor(payee, income); });
    // These counts are taken before the apply, so the final report can give how many incomes,
    // expenses and other entries were added.
    const std::size_t incomesBefore = budget.iList.size();
    const std::size_t expensesBefore = budget.eList.size();
    const std::size_t othersBefore = budget.dList.size() + budget.sList.size() + budget.itList.size()
                                     + budget.rList.size();
    int added = 0;
    // The plan is applied to the contents in memory only; nothing reaches the file until the save
    // below.
    if (!applyToContents(plan, budget, AppClock::today(), &added, &problem))
        return refuse(ImportRefused, tr("Nothing was imported into %1. %2").arg(command.budget, problem));

    // What was left out, and why, row by row, each by its place as the
    // file counts it.
    for (const PlannedRow& row : plan.rows) {
        // Ticked rows were taken; every other planned row is reported with its verdict.
        if (row.ticked)
            continue;
        // row.row indexes the statement's rows, and read.line is that row's place as the file
        // counts it.
        const Row& read = file.statement.rows[row.row];
        QStringList shown;
        if (read.date.isValid())   // an item or an account has no date
            shown << LocalFormat::shownDate(read.date.day(), read.date.month(), read.date.year());
        shown << amountText(read.amount);
        if (!read.payee.isEmpty())
            shown << read.payee;
        out << skippedText(file.statement.format, read.line, shown.join(QStringLiteral(", ")), verdictText(row))
            << Qt::endl;
    }
    // Every line left out, in the file's order. The table's reader says a
    // fault's line in the file, not its entry's place.
    std::vector<RowFault> notTaken = plan.faults;
    // Faults found by the plan and lines skipped by the reader go into one list.
    notTaken.insert(notTaken.end(), file.statement.skipped.begin(), file.statement.skipped.end());
    // Sorting by line only with stable_sort keeps faults that share a line in order, the plan's
    // before the reader's.
    std::stable_sort(notTaken.begin(), notTaken.end(),
                     [](const RowFault& a, const RowFault& b) { return a.line < b.line; });
    // For the program's own table, faults carry file lines, so they are worded as "Skipped line",
    // as a CSV file's would be.
    const Format counted = file.statement.format == Format::BudgetTable ? Format::Csv : file.statement.format;
    for (const RowFault& fault : notTaken)
        out << skippedText(counted, fault.line, QString(), fault.reason) << Qt::endl;

    // Nothing taken because nothing could be read is no success; all of it
    // imported before is.
    if (plan.rows.empty() && !plan.faults.empty())
        return refuse(ImportRefused, tr("Nothing was imported from %1: none of its %2 rows could be taken.")
                                         .arg(statementName)
                                         .arg(plan.faults.size()));
    // When everything was already imported, the run succeeds without saving, so the budget file is
    // left as it was.
    if (added == 0) {
        out << tr("Nothing new in %1; budget %2 is unchanged.").arg(statementName, command.budget) << Qt::endl;
        return ImportSaved;
    }

    // The seventh slot is passed as nullptr, and the ledger is passed by address.
    const BudgetDocument::Source source{budget.iList,  budget.dList, budget.eList, budget.sList,
                                        budget.itList, budget.rList, nullptr,      &budget.ledger};
    QString backupFault;
    // A failed backup does not fail the save; its reason comes back in backupFault and is reported
    // after the summary.
    const bool saved = DocumentBackup::saveKeepingPrevious(budgetPath, source, {}, &problem, &backupFault);
    if (!saved)
        return refuse(ImportNotSaved, tr("Budget %1 could not be saved; nothing was imported. %2")
                                          .arg(command.budget, problem));
    // The income and expense counts are the growth of their lists since before the apply.
    out << tr("Imported %1 from %2 into %3: %4, %5.")
               .arg(tr("%n entries", nullptr, int(added)), statementName, command.budget,
                    tr("%n incomes", nullptr, int(budget.iList.size() - incomesBefore)),
                    tr("%n expenses", nullptr, int(budget.eList.size() - expensesBefore)));
    // The program's own table brings every kind.
    if (budget.dList.size() + budget.sList.size() + budget.itList.size() + budget.rList.size() > othersBefore)
        out << u' ' << tr("With them debts, savings accounts, items and reminders, as the table holds them.");
    // The summary line ends here, whether or not the sentence about other kinds was added.
    out << Qt::endl;
    // A missing backup is only reported, and the result code stays ImportSaved.
    if (!backupFault.isEmpty())
        out << tr("No backup of the previous version of %1 is kept: %2").arg(command.budget, backupFault) << Qt::endl;
    return ImportSaved;
}

} // namespace Statement
