/*
 * Keeps a bank's CSV profiles and the choices made for payees in the program's QSettings, under
 * two groups of their own. Each profile is one subgroup, named by its percent-encoded name; save
 * writes every field and syncs, and load reads them back with defaults and drops out-of-range
 * columns. matching loads each kept profile in turn and compares its stored header. choiceFor and
 * noteChoice keep one integer per payee and direction.
 */
#include "csv_profiles.h"

#include <QUrl>

namespace Statement {

namespace {

const QString profilesGroup = QStringLiteral("statementProfiles");
const QString payeesGroup = QStringLiteral("statementPayees");

// A name as a key of its own: no slash may make it a group.
QString keyOf(const QString& text)
{
    // Percent-encoding turns a "/" into "%2F", so "Bank/Card" stays one key rather than a group
    // and a child; names() decodes it back.
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QString orderKey(DateOrder order)
{
    switch (order) {
    case DateOrder::DayMonthYear: return QStringLiteral("dmy");
    case DateOrder::MonthDayYear: return QStringLiteral("mdy");
    case DateOrder::YearMonthDay: return QStringLiteral("ymd");
    }
    // An empty text is stored for an order outside the switch; load then matches no order and
    // leaves the profile's own.
    return QString();
}

QString encodingKey(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8: return QStringLiteral("UTF-8");
    case TextEncoding::Utf16LE: return QStringLiteral("UTF-16LE");
    case TextEncoding::Utf16BE: return QStringLiteral("UTF-16BE");
    case TextEncoding::Windows1252: return QStringLiteral("windows-1252");
    }
    return QString();
}

} // namespace

QStringList CsvProfiles::names() const
{
    itsSettings.beginGroup(profilesGroup);
    QStringList names;
    for (const QString& key : itsSettings.childGroups())
        names << QUrl::fromPercentEncoding(key.toLatin1());
    itsSettings.endGroup();
    return names;
}

std::optional<CsvProfile> CsvProfiles::load(const QString& name) const
{
    // Checked first so that an unknown name gives nullopt rather than a profile made of defaults.
    if (!names().contains(name))
        return std::nullopt;
    itsSettings.beginGroup(profilesGroup + u'/' + keyOf(name));
    CsvProfile p;
    p.name = name;
    const QString encoding = itsSettings.value(QStringLiteral("encoding")).toString();
    // A missing or unknown encoding text matches no entry and leaves the encoding CsvProfile
    // starts with.
    for (const TextEncoding e : {TextEncoding::Utf8, TextEncoding::Utf16LE, TextEncoding::Utf16BE,
                                 TextEncoding::Windows1252}) {
        if (encoding == encodingKey(e))
            p.encoding = e;
    }
    const QString delimiter = itsSettings.value(QStringLiteral("delimiter"), QStringLiteral(",")).toString();
    // An empty stored delimiter falls back to a comma; a longer text keeps only its first
    // character.
    p.delimiter = delimiter.isEmpty() ? QChar(u',') : delimiter.front();
    // The lines around the rows are each file's own: none are kept.
    p.hasHeader = itsSettings.value(QStringLiteral("hasHeader"), true).toBool();
    // A column that was never stored reads as -1, which means no column.
    const auto column = [this](const char* key) { return itsSettings.value(QLatin1String(key), -1).toInt(); };
    p.dateColumn = column("dateColumn");
    p.amountColumn = column("amountColumn");
    p.debitColumn = column("debitColumn");
    p.creditColumn = column("creditColumn");
    p.payeeColumn = column("payeeColumn");
    p.memoColumn = column("memoColumn");
    p.idColumn = column("idColumn");
    p.markColumn = column("markColumn");
    const QString order = itsSettings.value(QStringLiteral("dateOrder")).toString();
    for (const DateOrder o : {DateOrder::DayMonthYear, DateOrder::MonthDayYear, DateOrder::YearMonthDay}) {
        if (order == orderKey(o))
            p.dateOrder = o;
    }
    const QString decimal = itsSettings.value(QStringLiteral("decimalSeparator"), QStringLiteral(".")).toString();
    // Any stored text other than "," reads as ".".
    p.decimalSeparator = decimal == QLatin1String(",") ? QChar(u',') : QChar(u'.');
    p.reverseSigns = itsSettings.value(QStringLiteral("reverseSigns"), false).toBool();
    p.header = itsSettings.value(QStringLiteral("header")).toStringList();
    itsSettings.endGroup();
    // Columns past what a row holds are no columns.
    for (int* c : {&p.dateColumn, &p.amountColumn, &p.debitColumn, &p.creditColumn, &p.payeeColumn, &p.memoColumn,
                   &p.idColumn, &p.markColumn}) {
        // A stored value below -1 or at or past mostColumns becomes -1, so later cell lookups
        // never index past a row.
        if (*c < -1 || *c >= mostColumns)
            *c = -1;
    }
    return p;
}

void CsvProfiles::save(const CsvProfile& p)
{
    itsSettings.beginGroup(profilesGroup + u'/' + keyOf(p.name));
    itsSettings.setValue(QStringLiteral("encoding"), encodingKey(p.encoding));
    itsSettings.setValue(QStringLiteral("delimiter"), QString(p.delimiter));
    itsSettings.setValue(QStringLiteral("hasHeader"), p.hasHeader);
    // Drops skip keys that may remain in the group, since load ignores them and each file's frame
    // is worked out anew.
    itsSettings.remove(QStringLiteral("skipTop"));
    itsSettings.remove(QStringLiteral("skipBottom"));
    itsSettings.setValue(QStringLiteral("dateColumn"), p.dateColumn);
    itsSettings.setValue(QStringLiteral("amountColumn"), p.amountColumn);
    itsSettings.setValue(QStringLiteral("debitColumn"), p.debitColumn);
    itsSettings.setValue(QStringLiteral("creditColumn"), p.creditColumn);
    itsSettings.setValue(QStringLiteral("payeeColumn"), p.payeeColumn);
    itsSettings.setValue(QStringLiteral("memoColumn"), p.memoColumn);
    itsSettings.setValue(QStringLiteral("idColumn"), p.idColumn);
    itsSettings.setValue(QStringLiteral("markColumn"), p.markColumn);
    itsSettings.setValue(QStringLiteral("dateOrder"), orderKey(p.dateOrder));
    itsSettings.setValue(QStringLiteral("decimalSeparator"), QString(p.decimalSeparator));
    itsSettings.setValue(QStringLiteral("reverseSigns"), p.reverseSigns);
    itsSettings.setValue(QStringLiteral("header"), p.header);
    itsSettings.endGroup();
    // Written to storage at once, so a profile is kept even if the program ends before QSettings
    // would write it.
    itsSettings.sync();
}

std::optional<CsvProfile> CsvProfiles::matching(const QStringList& header) const
{
    // A file without a header would otherwise match the first profile that was kept without one.
    if (header.isEmpty())
        return std::nullopt;
    for (const QString& name : names()) {
        std::optional<CsvProfile> profile = load(name);
        if (profile && profile->header == header)
            return profile;
    }
    return std::nullopt;
}

EntryChoice CsvProfiles::choiceFor(const QString& payee, bool income) const
{
    EntryChoice choice;
    // The sign prefix keeps income and spending apart and lower case joins spellings: an income
    // payee "ACME" is stored as "%2Bacme".
    const QString key = payeesGroup + u'/' + keyOf((income ? u'+' : u'-') + payee.toLower());
    const int value = itsSettings.value(key, -1).toInt();
    // A stored value outside the range for its direction, or none (-1), leaves the choice as
    // EntryChoice starts it.
    if (income && value >= SALARY && value <= OTHER)
        choice.nature = static_cast<Nature>(value);
    else if (!income && value >= HIGH && value <= NONE)
        choice.priority = static_cast<PriorityLevel>(value);
    return choice;
}

void CsvProfiles::noteChoice(const QString& payee, bool income, const EntryChoice& choice)
{
    const QString key = payeesGroup + u'/' + keyOf((income ? u'+' : u'-') + payee.toLower());
    // Unlike save, this does not sync: the value reaches storage when QSettings next writes.
    itsSettings.setValue(key, income ? int(choice.nature) : int(choice.priority));
}

} // namespace Statement
