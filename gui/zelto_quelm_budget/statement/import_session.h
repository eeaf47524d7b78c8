#ifndef IMPORT_SESSION_H
#define IMPORT_SESSION_H

#include <QByteArray>
#include <QCoreApplication>
#include <QSettings>
#include <QString>
#include <QStringList>

#include <functional>

#include "budget_document.h"
#include "import_plan.h"
#include "import_rows_model.h"
#include "statement_reader.h"

// One statement's preview, from the file to the entries an import adds:
// the file read (by the profile kept for its header, when there is one),
// read again as the person changes how, its rows matched against the
// budget, and the ticked ones made into entries and ledger records.
// Without settings no choices are kept.
namespace Statement {

// The columns a CSV file is read by, as the person says them when the
// reading took the wrong ones; -1 for none.
struct CsvColumns
{
    int date = -1;
    int amount = -1;
    int debit = -1;
    int credit = -1;
    int payee = -1;
    int id = -1;
    int mark = -1;   // debit/credit marks
};

class ImportSession
{
    Q_DECLARE_TR_FUNCTIONS(Statement::ImportSession)

public:
    ImportSession(QSettings* settings, const BudgetView& budget);

    // How the file's bytes become a statement, first and again by the
    // choices given: by default here and now, by readOrReread; the window
    // has them read on another thread.
    using Reading =
        std::function<bool(const QByteArray& bytes, const CsvProfile* given, StatementFile& file, QString* problem)>;
    void readBy(Reading reading) { itsReading = std::move(reading); }
    // How the rows are matched against the budget: by default here and now;
    // the window has it done on another thread while it keeps painting.
    // work reads the session and the budget and must end before planning
    // returns.
    using Planning = std::function<void(const std::function<void()>& work)>;
    void planBy(Planning planning) { itsPlanning = std::move(planning); }

    bool open(const QString& path, QString* problem);
    // Reads the file again: dateOrder and decimalComma -1 leave them as
    // they are.
    bool reread(int dateOrder, int decimalComma, bool reverseSigns, QString* problem);
    // A CSV file's columns: its header's cells (or empty ones as many as a
    // row has), and those it is read by now. The next reread reads by the
    // columns set.
    QStringList columnHeadings() const;
    CsvColumns columns() const;
    void setColumns(const CsvColumns& columns);

    ImportRowsModel& rows() { return itsRows; }
    const StatementFile& file() const { return itsFile; }
    QString fileName() const { return itsFileName; }
    QStringList faultTexts() const;
    QString summary() const;
    // Whether the date order or decimal separator is still to be said.
    bool asksDateOrder() const { return itsFile.questions.dateOrder && !itsAnswered.dateOrder; }
    bool asksDecimalSeparator() const { return itsFile.questions.decimalSeparator && !itsAnswered.decimalSeparator; }
    // Said beside the card option: nothing in the file says which way its
    // amounts run and most are above zero.
    bool mostAboveZero() const { return itsFile.questions.mostAboveZero; }
    // The profile kept for this file's header that reads it, and each
    // choice it carries; empty when none does.
    QString profileText() const;

    // The ticked rows as entries of the lists and their ledger records.
    BudgetDocument::Contents additions(QDate today) const;
    // Keeps the person's choices: each payee's nature or priority, and
    // for a CSV file the profile under the name given (none when empty).
    void keepChoices(const QString& profileName);

private:
    void plan();

    QSettings* itsSettings;
    Reading itsReading;
    Planning itsPlanning;
    BudgetView itsBudget;
    QString itsPath;
    QString itsFileName;
    QByteArray itsBytes;
    StatementFile itsFile;
    CsvQuestions itsAnswered;
    bool itsProfileGiven = false;
    ImportRowsModel itsRows;
};

} // namespace Statement

#endif
