#ifndef CSV_PROFILES_H
#define CSV_PROFILES_H

#include <QSettings>
#include <QString>
#include <QStringList>

#include <optional>

#include "csv_reader.h"
#include "import_plan.h"

// The person's choices kept between imports in the program's settings:
// a bank's CSV profile by name, known again by its file's header, and the
// nature or priority last chosen for a payee.
namespace Statement {

class CsvProfiles
{
public:
    explicit CsvProfiles(QSettings& settings) : itsSettings(settings) {}

    QStringList names() const;
    std::optional<CsvProfile> load(const QString& name) const;
    void save(const CsvProfile& profile);   // under its name
    // The first profile kept for a file with this header.
    std::optional<CsvProfile> matching(const QStringList& header) const;

    EntryChoice choiceFor(const QString& payee, bool income) const;
    void noteChoice(const QString& payee, bool income, const EntryChoice& choice);

private:
    QSettings& itsSettings;
};

} // namespace Statement

#endif
