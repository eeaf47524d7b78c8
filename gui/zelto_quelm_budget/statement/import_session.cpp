/*
 * Drives one statement through the preview. open() reads the file's bytes once and turns them into
 * a statement by itsReading; when the settings keep a CSV profile for the file's header, it reads
 * the bytes again by that profile. reread() reads the same bytes again by the choices the person
 * gives. Each successful reading ends in plan(), which matches the rows against the budget through
 * itsPlanning and hands statement and plan to the row model. From then on that model holds the
 * ticks and choices, and summary, faultTexts, additions and keepChoices read the plan back from
 * it.
 */
#include "import_session.h"

#include <QFileInfo>

#include <optional>

#include "csv_profiles.h"

namespace Statement {

// Both hooks default to doing the work at once on the caller's thread, so a session works without
// a window; readBy and planBy replace them. itsSettings may be null, and then no profile is looked
// up and no choice is kept.
ImportSession::ImportSession(QSettings* settings, const BudgetView& budget)
    : itsSettings(settings),
      itsReading([](const QByteArray& bytes, const CsvProfile* given, StatementFile& file, QString* problem) {
          return readOrReread(bytes, given, file, problem);
      }),
      itsPlanning([](const std::function<void()>& work) { work(); }),
      itsBudget(budget)
{
}

bool ImportSession::open(const QString& path, QString* problem)
{
    itsPath = path;
    itsFileName = QFileInfo(path).fileName();
    // Read once: every later reading works on these bytes.
    if (!readStatementFileBytes(itsPath, itsBytes, problem))
        return false;
    // The first reading is given no profile and works everything out from the bytes.
    if (!itsReading(itsBytes, nullptr, itsFile, problem))
        return false;
    if (itsFile.format == Format::Csv && itsSettings) {
        // A kept profile is looked up by the header the first reading found. Once the file reads
        // by it, it counts as the person's answer to both the date order and the decimal
        // separator, so neither is asked.
        if (std::optional<CsvProfile> known = CsvProfiles(*itsSettings).matching(itsFile.profile.header)) {
            if (!itsReading(itsBytes, &*known, itsFile, problem))
                return false;
            itsProfileGiven = true;
            itsAnswered = {true, true};
        }
    }
    plan();
    return true;
}

// A dateOrder or decimalComma of -1 keeps what the last reading had; any other value sets it and
// marks it answered, and any nonzero decimalComma means a comma. reverseSigns is set every time.
// Example: reread(-1, 1, false, …) keeps the date order, reads amounts with a decimal comma and
// marks only the separator answered.
bool ImportSession::reread(int dateOrder, int decimalComma, bool reverseSigns, QString* problem)
{
    CsvProfile profile = itsFile.profile;
    // Saved before the reading replaces itsFile, which would lose what the file itself left open.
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
    // A reading refused leaves the last one standing, and the choices made.
    if (!itsReading(itsBytes, &profile, itsFile, problem)) {
        itsFile.profile = profile;
        return false;
    }
    // Still what the file alone leaves open.
    itsFile.questions.dateOrder = questions.dateOrder;
    itsFile.questions.decimalSeparator = questions.decimalSeparator;
    plan();
    return true;
}

QString ImportSession::profileText() const
{
    if (!itsProfileGiven)
        return QString();
    const CsvProfile& p = itsFile.profile;
    QStringList choices;
    choices << (p.reverseSigns ? tr("signs reversed (a card statement)") : tr("signs as written"));
    choices << tr("dates %1").arg(dateOrderName(p.dateOrder));
    choices << (p.decimalSeparator == u',' ? tr("decimal comma") : tr("decimal point"));
    // markColumn counts from zero and is shown counting from one, so index 2 reads "column 3"; a
    // negative value means no mark column and adds nothing.
    if (p.markColumn >= 0)
        choices << tr("debit/credit mark in column %1").arg(p.markColumn + 1);
    return tr("Read by the profile \"%1\", kept for this header: %2.").arg(p.name, choices.join(QLatin1String(", ")));
}

// A file without a header, or with an empty one, gets blank headings, one for each column of the
// first record after the rows skipped at the top.
QStringList ImportSession::columnHeadings() const
{
    const CsvProfile& profile = itsFile.profile;
    if (profile.hasHeader && !profile.header.isEmpty())
        return profile.header;
    // The first row's width, from the top of the file alone.
    const CsvTable records(decodeText(itsBytes.left(16384), profile.encoding), profile.delimiter);
    // A negative skipTop counts as zero.
    const std::size_t first = std::size_t(std::max(0, profile.skipTop));
    // The width is capped at mostColumns. It is zero, giving no headings, when the sample holds no
    // record at that place.
    const int width = first < records.size() ? std::min(records.record(first).columns, mostColumns) : 0;
    return QStringList(width, QString());
}

CsvColumns ImportSession::columns() const
{
    const CsvProfile& p = itsFile.profile;
    return {p.dateColumn, p.amountColumn, p.debitColumn, p.creditColumn, p.payeeColumn, p.idColumn, p.markColumn};
}

// Changes only the profile. The rows and the plan stay as they are until a reread reads by these
// columns.
void ImportSession::setColumns(const CsvColumns& columns)
{
    CsvProfile& p = itsFile.profile;
    p.dateColumn = columns.date;
    p.amountColumn = columns.amount;
    p.debitColumn = columns.debit;
    p.creditColumn = columns.credit;
    p.payeeColumn = columns.payee;
    p.idColumn = columns.id;
    p.markColumn = columns.mark;
}

void ImportSession::plan()
{
    Plan planned;
    // The settings' file name and format are read here on the session's thread; the work builds
    // its own QSettings from them. Without settings, choice stays empty and planImport is given no
    // ChoiceFor.
    const QString settingsFile = itsSettings ? itsSettings->fileName() : QString();
    const QSettings::Format settingsFormat = itsSettings ? itsSettings->format() : QSettings::NativeFormat;
    itsPlanning([&] {
        // Settings of the planning's own thread: the window's object is
        // the window's.
        std::optional<QSettings> settings;
        ChoiceFor choice;
        if (!settingsFile.isEmpty()) {
            settings.emplace(settingsFile, settingsFormat);
            // Captures settings by reference. That holds because the function is called only
            // inside planImport, while settings is still alive.
            choice = [&settings](const QString& payee, bool income) {
                return CsvProfiles(*settings).choiceFor(payee, income);
            };
        }
        // planned is filled by reference, which works only because Planning must finish the work
        // before it returns.
        planned = planImport(itsFile.statement, itsFileName, itsBudget, choice);
    });
    // Set before show(), so the new rows show "?" for their dates while the date order is still to
    // be said.
    itsRows.setDatesOpen(asksDateOrder());
    itsRows.show(itsFile.statement, std::move(planned));
}

QStringList ImportSession::faultTexts() const
{
    QStringList texts;
    // The plan's faults come first (rows that could not be read, or that have no amount), then the
    // lines the reader skipped as no transactions, all worded for the file's format.
    for (const RowFault& fault : itsRows.plan().faults)
        texts << faultText(itsFile.format, fault);
    for (const RowFault& line : itsFile.statement.skipped)
        texts << faultText(itsFile.format, line);
    return texts;
}

QString ImportSession::summary() const
{
    const Plan& plan = itsRows.plan();
    const int rows = int(plan.rows.size());
    // A plan with no rows and no faults gets the short "no transactions" text, even when lines
    // were skipped.
    if (rows == 0 && plan.faults.empty()) {
        QString text = tr("%1 (%2): there are no transactions in it.").arg(itsFileName, formatName(itsFile.format));
        if (!profileText().isEmpty())
            text += u'\n' + profileText();
        return text;
    }
    // Rows whose id is in the ledger count together, whether their entry is still in the budget or
    // not. Example: 10 rows, 3 Imported, 1 DeletedAfterImport and 2 LikelyDuplicate read "10 rows;
    // 4 imported before, 2 likely typed by hand already."
    const int already = int(std::count_if(plan.rows.begin(), plan.rows.end(), [](const PlannedRow& row) {
        return row.verdict == Verdict::Imported || row.verdict == Verdict::DeletedAfterImport;
    }));
    const int twins = int(std::count_if(plan.rows.begin(), plan.rows.end(),
                                        [](const PlannedRow& row) { return row.verdict == Verdict::LikelyDuplicate; }));
    QString text = tr("%1 (%2): %3; %4, %5.")
                       .arg(itsFileName, formatName(itsFile.format), tr("%n rows", nullptr, rows),
                            tr("%n imported before", nullptr, already),
                            tr("%n likely typed by hand already", nullptr, twins));
    if (!plan.faults.empty())
        text += u' ' + tr("%n rows could not be read.", nullptr, int(plan.faults.size()));
    if (!itsFile.statement.skipped.empty())
        text += u' ' + tr("%n lines are no transactions.", nullptr, int(itsFile.statement.skipped.size()));
    text += u' ' + tr("Ticked rows are imported; nothing changes until Import.");
    if (!profileText().isEmpty())
        text += u'\n' + profileText();
    return text;
}

BudgetDocument::Contents ImportSession::additions(QDate today) const
{
    // Built from the ticks and choices as the model holds them now.
    return additionsOf(itsRows.plan(), today);
}

void ImportSession::keepChoices(const QString& profileName)
{
    if (!itsSettings)
        return;
    CsvProfiles profiles(*itsSettings);
    // Only ticked incomes and expenses teach a payee's choice. Debts, reminders, savings, items
    // and every unticked row teach nothing.
    for (const PlannedRow& row : itsRows.plan().rows) {
        if (row.ticked && (row.kind == RowKind::Income || row.kind == RowKind::Expense))
            profiles.noteChoice(row.name, row.income, row.choice);
    }
    // The profile is saved only for a CSV file and a name that is not blank once trimmed. It is
    // saved as it stands now, so columns set since the last reading are saved too.
    if (itsFile.format == Format::Csv && !profileName.trimmed().isEmpty()) {
        CsvProfile profile = itsFile.profile;
        profile.name = profileName.trimmed();
        profiles.save(profile);
    }
    // Writes the kept choices and the profile to storage before returning.
    itsSettings->sync();
}

} // namespace Statement
