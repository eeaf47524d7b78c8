#include "import_session.h"

#include <QFileInfo>

#include "csv_profiles.h"

namespace Statement {

ImportSession::ImportSession(QSettings* settings, const BudgetView& budget) : itsSettings(settings), itsBudget(budget)
{
}

bool ImportSession::open(const QString& path, QString* problem)
{
    itsPath = path;
    itsFileName = QFileInfo(path).fileName();
    // Read once: every later reading works on these bytes.
    if (!readStatementFileBytes(itsPath, itsBytes, problem))
        return false;
    if (!readStatementBytes(itsBytes, nullptr, itsFile, problem))
        return false;
    if (itsFile.format == Format::Csv && itsSettings) {
        if (std::optional<CsvProfile> known = CsvProfiles(*itsSettings).matching(itsFile.profile.header)) {
            if (!readStatementBytes(itsBytes, &*known, itsFile, problem))
                return false;
            itsProfileGiven = true;
            itsAnswered = {true, true};
        }
    }
    plan();
    return true;
}

bool ImportSession::reread(int dateOrder, int decimalComma, bool reverseSigns, QString* problem)
{
    CsvProfile profile = itsFile.profile;
    const CsvQuestions questions = itsFile.questions;
    if (dateOrder >= 0) {
        profile.dateOrder = static_cast<DateOrder>(dateOrder);
        itsAnswered.dateOrder = true;
    }
    if (decimalComma >= 0) {
        profile.decimalSeparator = decimalComma ? u',' : u'.';
        itsAnswered.decimalSeparator = true;
    }
    profile.reverseSigns = reverseSigns;
    if (!readStatementBytes(itsBytes, &profile, itsFile, problem))
        return false;
    itsFile.questions = questions;   // still what the file alone leaves open
    plan();
    return true;
}

void ImportSession::plan()
{
    ChoiceFor choice;
    if (itsSettings) {
        choice = [settings = itsSettings](const QString& payee, bool income) {
            return CsvProfiles(*settings).choiceFor(payee, income);
        };
    }
    Plan planned = planImport(itsFile.statement, itsFileName, itsBudget, choice);
    itsRows.show(itsFile.statement, std::move(planned));
}

QStringList ImportSession::faultTexts() const
{
    QStringList texts;
    for (const RowFault& fault : itsRows.plan().faults)
        texts << tr("Line %1: %2").arg(fault.line).arg(fault.reason);
    return texts;
}

QString ImportSession::summary() const
{
    const Plan& plan = itsRows.plan();
    const int rows = int(plan.rows.size());
    const int already = int(std::count_if(plan.rows.begin(), plan.rows.end(), [](const PlannedRow& row) {
        return row.verdict == Verdict::Imported || row.verdict == Verdict::DeletedAfterImport;
    }));
    const int twins = int(std::count_if(plan.rows.begin(), plan.rows.end(),
                                        [](const PlannedRow& row) { return row.verdict == Verdict::LikelyDuplicate; }));
    QString text = tr("%1 (%2): %3 rows; %4 imported before, %5 likely typed by hand already.")
                       .arg(itsFileName, formatName(itsFile.format))
                       .arg(rows)
                       .arg(already)
                       .arg(twins);
    if (!plan.faults.empty())
        text += u' ' + tr("%1 rows could not be read.").arg(plan.faults.size());
    text += u' ' + tr("Ticked rows are imported; nothing changes until Import.");
    return text;
}

BudgetDocument::Contents ImportSession::additions(QDate today) const
{
    BudgetDocument::Contents added;
    for (const PlannedRow& row : itsRows.plan().rows) {
        if (!row.ticked)
            continue;
        if (row.income)
            added.iList.push_back(incomeOf(row));
        else
            added.eList.push_back(expenseOf(row));
        added.ledger.push_back(recordOf(row, itsFileName, today));
    }
    return added;
}

void ImportSession::keepChoices(const QString& profileName)
{
    if (!itsSettings)
        return;
    CsvProfiles profiles(*itsSettings);
    for (const PlannedRow& row : itsRows.plan().rows) {
        if (row.ticked)
            profiles.noteChoice(row.name, row.income, row.choice);
    }
    if (itsFile.format == Format::Csv && !profileName.trimmed().isEmpty()) {
        CsvProfile profile = itsFile.profile;
        profile.name = profileName.trimmed();
        profiles.save(profile);
    }
    itsSettings->sync();
}

} // namespace Statement
