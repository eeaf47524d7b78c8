#include "document_layout.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <iterator>

#include <QDate>
#include <QIODevice>
#include <QXmlStreamReader>

#include "text_conversion.h"

namespace BudgetDocument {

namespace {

// The values of one entry turned into the figures the entry keeps. A value
// that is no such figure (no number, beyond its type, or kept as another
// figure than the one written, like 1e-400 as 0) is the entry's fault: the
// first one found is kept, and the entry is not made. An empty value is 0.
class Figures
{
    Q_DECLARE_TR_FUNCTIONS(BudgetDocument::Figures)

public:
    explicit Figures(Values& values) : itsValues(values) {}

    bool ok() const { return itsFault.isEmpty(); }
    const QString& fault() const { return itsFault; }
    qint64 faultLine() const { return itsFaultLine; }
    qint64 entryLine() const { return itsValues.entryLine; }

    int count(Slot slot)
    {
        const std::string& text = itsValues[slot];
        const NumberShape shape = numberShape(text);
        if (shape.kind == NumberShape::Empty)
            return 0;
        if (shape.kind != NumberShape::Whole)
            return refuse(slot, tr("which is not a whole number in digits"));
        const long long value = plainWholeFromModelText(text);
        if (value < INT_MIN || value > INT_MAX)
            return refuse(slot, tr("which is beyond the whole numbers from %1 to %2").arg(INT_MIN).arg(INT_MAX));
        return static_cast<int>(value);
    }

    double decimal(Slot slot)
    {
        const double value = decimalOf(slot);
        if (ok() && !keptAsWritten(slot, getQStringForAmountSave(value), figureText(value), value, DBL_DIG, DBL_MIN))
            return 0.0;
        return value;
    }

    float rate(Slot slot)
    {
        // From half a step past the largest float on, rounding gives no float.
        constexpr double beyondFloats = double(FLT_MAX) + 0x1p103;
        const double wide = decimalOf(slot);
        const float value = narrowToFloat(wide);
        if (ok() && std::fabs(wide) >= beyondFloats)
            return refuse(slot, tr("which is beyond the largest rate, %1").arg(getQStringForTaxSave(FLT_MAX)));
        if (ok() && !keptAsWritten(slot, getQStringForTaxSave(value), figureText(value), wide, FLT_DIG, FLT_MIN))
            return 0.0f;
        return value;
    }

    struct Amount
    {
        bool whole = false;
        long lAmount = 0;
        double amount = 0.0;
    };

    // The document keeps no amount form. Whole values above 999999 that fit
    // 32 bits take the whole-number form; every other value keeps its full
    // floating value, so a floating amount reads back as it was written.
    Amount amount(Slot slot)
    {
        Amount amount;
        amount.amount = decimal(slot);
        if (!ok())
            return amount;
        const long double extended = extendedDecimalFromModelText(itsValues[slot]);
        if (takesWholeForm(extended)) {
            amount.whole = true;
            amount.lAmount = static_cast<long>(extended);
            amount.amount = 0.0;
        }
        return amount;
    }

    // The date of the six date slots (those found; 0 for the others).
    Date date()
    {
        const int year = count(Slot::Year);
        const int month = count(Slot::Month);
        const int day = count(Slot::Day);
        const int hour = count(Slot::Hour);
        const int minute = count(Slot::Minute);
        const int second = count(Slot::Second);
        return Date(year, month, day, hour, minute, second);
    }

private:
    // A decimal value's shape and range; 0 once a fault is found.
    double decimalOf(Slot slot)
    {
        if (!ok())
            return 0.0;
        const std::string& text = itsValues[slot];
        itsShape = numberShape(text);
        if (itsShape.kind == NumberShape::Empty)
            return 0.0;
        if (itsShape.kind == NumberShape::NoNumber)
            return refuse(slot, tr("which is not a number in digits with \".\" as the decimal point"));
        const double value = plainDecimalFromModelText(text);
        if (!std::isfinite(value))
            return refuse(slot, tr("which is beyond the largest number, %1").arg(getQStringForAmountSave(DBL_MAX)));
        return value;
    }

    // Whether the figure kept, as Save writes it, is the figure the
    // document gave. No more significant digits than the type keeps, in its
    // normal range, always is; anything else is read again from what Save
    // would write, in extended precision.
    bool keptAsWritten(Slot slot, const QString& written, const QString& figure, double value, int digits,
                       double smallest)
    {
        if (itsShape.kind == NumberShape::Empty || itsShape.significantDigits == 0)
            return true;
        if (value != 0.0 && itsShape.significantDigits <= digits && std::fabs(value) >= smallest)
            return true;
        const long double given = extendedDecimalFromModelText(itsValues[slot]);
        if (value != 0.0 && given == extendedDecimalFromModelText(written.toStdString()))
            return true;
        refuse(slot, tr("which would be kept as %1").arg(figure));
        return false;
    }

    // A figure for a message: its shortest text, plain or with an exponent.
    template <typename Number>
    static QString figureText(Number value)
    {
        char buffer[64];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        return QString::fromLatin1(buffer, static_cast<qsizetype>(result.ptr - buffer));
    }

    // Nothing more is read once a fault is found.
    int refuse(Slot slot, const QString& which)
    {
        if (ok()) {
            itsFault = tr("<%1> holds \"%2\", %3.")
                           .arg(QLatin1String(elementOf(slot)), visibleText(fromModelText(itsValues[slot])), which);
            // The reader kept the line where the text ends.
            const std::string& text = itsValues[slot];
            const qint64 line = itsValues.line(slot);
            itsFaultLine = line > 0 ? line - std::count(text.begin(), text.end(), '\n') : 0;
        }
        return 0;
    }

    Values& itsValues;
    NumberShape itsShape;
    QString itsFault;
    qint64 itsFaultLine = 0;
};

// The entry's figures all held, its ID code among them, and a budget
// entry's month within the bound: the entry may be made.
bool entryHolds(Figures& figures, Reading& reading, const Date* month = nullptr)
{
    figures.count(Slot::IDCode);
    if (!figures.ok())
        return reading.refuse(figures.faultLine(), figures.fault());
    return !month || reading.takeMonth(*month, figures.entryLine());
}

// Names that match no enumerator read as the enumeration's catch-all.
Nature natureOf(const std::string& text)
{
    static const char* const natures[] = {"SALARY", "DIVIDEND", "STOCK_SALE", "IOU", "DIP", "OTHER"};
    for (int i = 0; i < 6; ++i) {
        if (text == natures[i])
            return static_cast<Nature>(i);
    }
    return OTHER;
}

PriorityLevel priorityOf(const std::string& text)
{
    static const char* const levels[] = {"HIGH", "MEDIUM", "LOW", "NONE"};
    for (int i = 0; i < 4; ++i) {
        if (text == levels[i])
            return static_cast<PriorityLevel>(i);
    }
    return NONE;
}

SavingsNature savingsNatureOf(const std::string& text)
{
    return text == "STOCK" ? STOCK : BANK;
}

// The instalment divides by the months: fewer than one reads as a year.
int debtMonths(int months)
{
    return months < 1 ? 12 : months;
}

// Texts are handed on, never copied: a long one is held once.
std::string take(Values& values, Slot slot)
{
    return std::move(values[slot]);
}

// One key per month and year as stored, as the month tabs have them.
std::uint64_t monthKey(const Date& date)
{
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(date.getYear())) << 32
           | static_cast<std::uint32_t>(date.getMonth());
}

} // namespace

const char* elementOf(Slot slot)
{
    static const char* const names[] = {
        "day", "month", "year", "hour", "minute", "second",
        "name", "nature", "amount", "tax", "additionalInfo", "tabIndex", "priorityLevel", "APR", "numberOfMonths",
        "penalty", "description", "itemID", "number", "price", "subject", "message", "IDCode", "opened",
    };
    static_assert(std::size(names) == static_cast<std::size_t>(Slot::Unread));
    return slot == Slot::Unread ? "" : names[static_cast<std::size_t>(slot)];
}

namespace {

// One pass over the source as the parser decodes it, to where the fault
// is: lines end at a line feed or a lone carriage return, columns and
// offsets count UTF-16 units as the parser does.
class SourceScan
{
    // A well-formed character of `length` bytes.
    static char32_t decoded(const char* at, std::size_t length)
    {
        const auto byte = [at](std::size_t i) { return char32_t(static_cast<unsigned char>(at[i])); };
        if (length == 1)
            return byte(0);
        char32_t code = byte(0) & (0x7F >> length);
        for (std::size_t i = 1; i < length; ++i)
            code = code << 6 | (byte(i) & 0x3F);
        return code;
    }

public:
    qint64 line = 1;
    qint64 column = 0;      // of the character or byte found, from 1
    char32_t character = 0; // the character at the offset asked for
    int badByte = -1;       // the first byte that begins no UTF-8 character

    // Stops at the character at `offset` (from 0) or, with `badBytes`, at
    // the first byte that begins no character, whichever comes first.
    bool scan(QIODevice& source, qint64 offset, bool badBytes)
    {
        qint64 units = 0;
        qint64 lineStart = 0;
        QByteArray carried;
        for (;;) {
            const QByteArray bytes = carried + source.read(1 << 16);
            const bool last = source.atEnd();
            if (bytes.isEmpty())
                return false;
            const auto size = static_cast<std::size_t>(bytes.size());
            std::size_t i = 0;
            while (i < size) {
                const char* at = bytes.constData() + i;
                const std::size_t length = utf8Length(at, size - i);
                // A character the block cuts, or a return that may be half
                // of a line end, waits for the next block.
                if (!last && ((length == 0 && size - i < 4) || (*at == '\r' && i + 1 == size)))
                    break;
                if (length == 0) {
                    if (!badBytes)
                        return false;
                    column = units - lineStart + 1;
                    badByte = static_cast<unsigned char>(*at);
                    return true;
                }
                const char32_t code = decoded(at, length);
                if (units == offset) {
                    column = units - lineStart + 1;
                    character = code;
                    return true;
                }
                units += code > 0xFFFF ? 2 : 1;
                i += length;
                if (code == U'\n' || (code == U'\r' && (i == size || bytes[qsizetype(i)] != '\n'))) {
                    ++line;
                    lineStart = units;
                }
            }
            carried = bytes.mid(qsizetype(i));
        }
    }
};

} // namespace

QString xmlFault(const QXmlStreamReader& xml, QIODevice* source, qint64 start)
{
    qint64 line = xml.lineNumber();
    qint64 column = xml.columnNumber();
    QString what = xml.errorString();
    const bool encoding = what == QCoreApplication::translate("QXmlStream", "Encountered incorrectly encoded content.");
    // The parser leaves out a character it cannot show: "Unexpected ''."
    const bool unnamed = what.contains(QLatin1String("''"));
    if ((encoding || unnamed) && source && !source->isSequential() && source->seek(start)) {
        SourceScan scan;
        if (scan.scan(*source, encoding ? -1 : xml.characterOffset() - 1, encoding)) {
            line = scan.line;
            column = scan.column;
            if (scan.badByte >= 0) {
                what = tr("The byte 0x%1 begins no UTF-8 character; a budget document is UTF-8 text.")
                           .arg(QString::number(scan.badByte, 16).toUpper().rightJustified(2, u'0'));
            } else if (unnamed) {
                what.replace(QLatin1String("''"), QLatin1Char('\'')
                                                      + visibleText(QString::fromUcs4(&scan.character, 1))
                                                      + QLatin1Char('\''));
            }
        }
    }
    return tr("Line %1, column %2: %3").arg(line).arg(column).arg(visibleText(what, 200));
}

QString tooManyMonths(std::size_t months)
{
    if (months <= static_cast<std::size_t>(largestMonthCount))
        return {};
    return tr("Its entries fall in more than %1 months, each shown on a tab of its own; "
              "a budget holds at most %1 months.")
        .arg(largestMonthCount);
}

bool Reading::refuse(qint64 line, const QString& why)
{
    itsProblem = atLine(line, why);
    itsProblemLine = line;
    itsProblemWhy = why;
    return false;
}

// Each month a budget entry falls in is a tab: reading stops at the first
// month past the bound, however long the document goes on.
bool Reading::takeMonth(const Date& date, qint64 line)
{
    if (itsMonths.insert(monthKey(date)).second && itsMonths.size() > std::size_t(largestMonthCount))
        return refuse(line, tooManyMonths(itsMonths.size()));
    return true;
}

bool Kind<Income>::add(Values& v, Reading& reading)
{
    Figures figures(v);
    const Figures::Amount amount = figures.amount(Slot::Amount);
    const Date received = figures.date();
    const Nature nature = natureOf(v[Slot::Nature]);
    const float tax = figures.rate(Slot::Tax);
    const int tabIndex = figures.count(Slot::TabIndex);
    if (!entryHolds(figures, reading, &received))
        return false;
    IncomeList& list = reading.contents.iList;
    if (amount.whole)
        addLIncome(take(v, Slot::Name), amount.lAmount, false, 0.0f, received, nature, tax,
                   take(v, Slot::AdditionalInfo), tabIndex, list);
    else
        addIncome(take(v, Slot::Name), amount.amount, false, 0.0f, received, nature, tax,
                  take(v, Slot::AdditionalInfo), tabIndex, list);
    return true;
}

bool Kind<Debt>::add(Values& v, Reading& reading)
{
    Figures figures(v);
    const Figures::Amount amount = figures.amount(Slot::Amount);
    const Date due = figures.date();
    const PriorityLevel pLevel = priorityOf(v[Slot::PriorityLevel]);
    const float APR = figures.rate(Slot::APR);
    const int months = debtMonths(figures.count(Slot::NumberOfMonths));
    const int tabIndex = figures.count(Slot::TabIndex);
    if (!entryHolds(figures, reading, &due))
        return false;
    DebtList& list = reading.contents.dList;
    if (amount.whole)
        addLDebt(take(v, Slot::Name), amount.lAmount, true, APR, pLevel, due, take(v, Slot::AdditionalInfo), months,
                 tabIndex, list);
    else
        addDebt(take(v, Slot::Name), amount.amount, true, APR, pLevel, due, take(v, Slot::AdditionalInfo), months,
                tabIndex, list);
    return true;
}

bool Kind<Expense>::add(Values& v, Reading& reading)
{
    Figures figures(v);
    const Figures::Amount amount = figures.amount(Slot::Amount);
    const Date due = figures.date();
    const PriorityLevel pLevel = priorityOf(v[Slot::PriorityLevel]);
    const double penalty = figures.decimal(Slot::Penalty);
    const int tabIndex = figures.count(Slot::TabIndex);
    if (!entryHolds(figures, reading, &due))
        return false;
    ExpenseList& list = reading.contents.eList;
    if (amount.whole)
        addLExpense(take(v, Slot::Name), amount.lAmount, pLevel, penalty, due, take(v, Slot::AdditionalInfo), tabIndex,
                    list);
    else
        addExpense(take(v, Slot::Name), amount.amount, pLevel, penalty, due, take(v, Slot::AdditionalInfo), tabIndex,
                   list);
    return true;
}

bool Kind<Savings>::add(Values& v, Reading& reading)
{
    Figures figures(v);
    const Figures::Amount amount = figures.amount(Slot::Amount);
    const SavingsNature nature = savingsNatureOf(v[Slot::Nature]);
    const float APR = figures.rate(Slot::APR);
    const Date opened = figures.date();
    if (!entryHolds(figures, reading))
        return false;
    SavingsList& list = reading.contents.sList;
    if (amount.whole)
        addLSavings(take(v, Slot::Name), amount.lAmount, APR, nature, opened, take(v, Slot::Description), list);
    else
        addSavings(take(v, Slot::Name), amount.amount, APR, nature, opened, take(v, Slot::Description), list);
    // Extra knowledge only: a day that does not read leaves the account
    // without one, as a budget written before it was kept.
    const QDate day = QDate::fromString(fromModelText(v[Slot::Opened]), Qt::ISODate);
    if (day.isValid())
        list.back().setOpened(Date(day.year(), day.month(), day.day(), 0, 0, 0));
    return true;
}

bool Kind<Items>::add(Values& v, Reading& reading)
{
    Figures figures(v);
    const int number = figures.count(Slot::Number);
    const double price = figures.decimal(Slot::Price);
    if (!entryHolds(figures, reading))
        return false;
    addItem(take(v, Slot::Name), price, number, take(v, Slot::ItemID), reading.contents.itList);
    return true;
}

bool Kind<Reminder>::add(Values& v, Reading& reading)
{
    Figures figures(v);
    const Date due = figures.date();
    if (!entryHolds(figures, reading))
        return false;
    addReminder(due, take(v, Slot::Subject), take(v, Slot::Message), HIGH, reading.contents.rList);
    return true;
}

} // namespace BudgetDocument
