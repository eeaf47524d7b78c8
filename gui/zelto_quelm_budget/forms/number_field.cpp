#include "number_field.h"

#include <QLabel>
#include <QEvent>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include <QCoreApplication>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdlib>

#include "amount_range.h"
#include "field_check.h"
#include "local_format.h"
#include "text_conversion.h"

namespace {

// The property holding the text a number field was filled with.
const char* const filledNumberText = "filledNumberText";

// The reading looks at no more than this many characters; a longer text
// would read as a number other than the one it shows.
constexpr int readingLimit = 99;

// Digits a rate (a float) and a price (a double) keep whatever they are.
constexpr int rateDigits = 6;
constexpr int priceDigits = 15;

bool isCount(NumberKind kind)
{
    return kind == NumberKind::Months || kind == NumberKind::ItemCount;
}

// Blanks around the number read the same as none (the reading skips those
// before it and stops at those after it); blanks alone read as the empty
// field. Captured: the sign, the whole digits, the decimals (after whole
// digits or alone) and the exponent.
const QRegularExpression& shapeOf(NumberKind kind)
{
    static const QRegularExpression decimal(QStringLiteral(
        "\\A[ \\t]*(?:([+-]?)(?:([0-9]+)(?:\\.([0-9]*))?|\\.([0-9]+))(?:[eE]([+-]?[0-9]+))?)?[ \\t]*\\z"));
    static const QRegularExpression count(
        QStringLiteral("\\A[ \\t]*(?:([+-]?)([0-9]+))?[ \\t]*\\z"));
    return isCount(kind) ? count : decimal;
}

// A decimal figure exactly as written: digits x 10^exponent, the digits
// without leading or trailing zeros (none for zero).
struct Figure
{
    bool negative = false;
    QString digits;
    long exponent = 0;

    bool isZero() const { return digits.isEmpty(); }
    bool operator==(const Figure& other) const
    {
        return digits == other.digits && (isZero() || (negative == other.negative && exponent == other.exponent));
    }
    // Places before the point (negative for a figure below 0.1).
    long wholeDigits() const { return digits.size() + exponent; }
};

Figure figureOf(QStringView sign, QStringView whole, QStringView decimals, QStringView exponentText)
{
    Figure figure;
    figure.negative = sign == u"-";
    figure.digits = whole.toString() + decimals.toString();
    // Far past every range here; a longer exponent saturates.
    constexpr long farExponent = 100000;
    long exponent = 0;
    if (!exponentText.isEmpty()) {
        const QStringView digits = exponentText.front() == u'+' || exponentText.front() == u'-'
                                       ? exponentText.mid(1)
                                       : exponentText;
        for (QChar digit : digits)
            exponent = std::min(farExponent, exponent * 10 + (digit.unicode() - u'0'));
        if (exponentText.front() == u'-')
            exponent = -exponent;
    }
    figure.exponent = exponent - decimals.size();
    qsizetype first = 0;
    while (first < figure.digits.size() && figure.digits[first] == u'0')
        ++first;
    figure.digits.remove(0, first);
    while (!figure.digits.isEmpty() && figure.digits.back() == u'0') {
        figure.digits.chop(1);
        ++figure.exponent;
    }
    return figure;
}

// The figure the field would keep: the stored value's shortest text.
template <typename Number>
Figure keptFigure(Number value)
{
    char text[64];
    const char* end = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific).ptr;
    const QString shortest = QString::fromLatin1(text, end - text);
    const qsizetype e = shortest.indexOf(u'e');
    const QStringView mantissa = QStringView(shortest).left(e);
    const qsizetype point = mantissa.indexOf(u'.');
    const bool negative = mantissa.startsWith(u'-');
    const QStringView whole = mantissa.mid(negative ? 1 : 0, (point < 0 ? mantissa.size() : point) - (negative ? 1 : 0));
    const QStringView decimals = point < 0 ? QStringView() : mantissa.mid(point + 1);
    return figureOf(negative ? QStringView(u"-") : QStringView(), whole, decimals, QStringView(shortest).mid(e + 1));
}

// Whether the field keeps the figure the text shows, in the plain form.
// The value itself is only ever read by the number-field readers.
bool takesPlainText(NumberKind kind, const QString& text, bool filled)
{
    const QRegularExpressionMatch shape = shapeOf(kind).match(text);
    if (!shape.hasMatch())
        return false;
    if (shape.capturedLength(2) == 0 && shape.capturedLength(4) == 0)
        return true;   // blank: the empty field, which reads as its default

    if (isCount(kind)) {
        const long double wide = parseExtendedDecimal(text);
        const long double least = kind == NumberKind::Months ? 1 : 0;
        const long double most = kind == NumberKind::Months ? largestDebtMonths : INT_MAX;
        return wide >= least && wide <= most;
    }

    const Figure typed = figureOf(shape.capturedView(1), shape.capturedView(2),
                                  shape.hasCaptured(4) ? shape.capturedView(4) : shape.capturedView(3),
                                  shape.capturedView(5));
    if (typed.isZero())
        return true;
    switch (kind) {
    case NumberKind::Money:
    case NumberKind::Penalty:
        // To the cent and within twelve whole digits: exactly what a double
        // keeps, and no further from zero than the bound.
        return typed.exponent >= -2 && typed.wholeDigits() <= 12
               && !(kind == NumberKind::Penalty && typed.negative);
    case NumberKind::Tax:
    case NumberKind::APR: {
        const float most = kind == NumberKind::Tax ? largestTax : largestAPR;
        const float rate = narrowToFloat(parseDecimal(text));
        return !typed.negative && (filled || typed.digits.size() <= rateDigits) && rate <= most
               && keptFigure(rate) == typed;
    }
    case NumberKind::Price: {
        const double price = parseDecimal(text);
        return (filled || typed.digits.size() <= priceDigits) && withinAmountRange(price)
               && keptFigure(price) == typed;
    }
    case NumberKind::Months:
    case NumberKind::ItemCount:
        break;
    }
    return false;
}

// The figure the text reads as in the desktop's format or in the plain
// form, and whether the field keeps it: a text the two would read as
// different figures is never guessed. The text the field was filled with
// from a value held may have more digits than a person may type, never a
// value out of range.
FieldFigure figureOfPlain(const QString& plain)
{
    FieldFigure figure;
    figure.decimal = parseDecimal(plain);
    figure.extended = parseExtendedDecimal(plain);
    figure.count = parseCount(plain);
    return figure;
}

FieldFigure readText(NumberKind kind, const QString& text, bool filled)
{
    if (text.size() > readingLimit) {
        FieldFigure refused;
        refused.taken = false;
        return refused;
    }
    const LocalFormat::FigureReading reading = LocalFormat::readFigure(text);
    FieldFigure figure =
        figureOfPlain(reading.outcome == LocalFormat::FigureReading::OneWay ? reading.plain : text);
    figure.taken = reading.outcome != LocalFormat::FigureReading::TwoWays
                   && takesPlainText(kind, reading.plain, filled);
    return figure;
}

// A bound or a count in the desktop's format, as a person types it.
QString typedForm(const QString& plain)
{
    return LocalFormat::shownFigure(plain, LocalFormat::Grouping::Ungrouped);
}

// What a field of the kind takes, as a phrase.
QString phraseFor(NumberKind kind)
{
    const auto typed = [](const auto& number) { return typedForm(QString::number(number)); };
    const QString most = typedForm(QLatin1String(largestAmountText));
    const QString least = typedForm(QLatin1Char('-') + QLatin1String(largestAmountText));
    const QString point = QLocale().decimalPoint();
    switch (kind) {
    case NumberKind::Money:
        return QCoreApplication::translate(
                   "NumberField", "a sum of money in digits with \"%1\" as the decimal point and at most two "
                                  "decimals, from %2 to %3")
            .arg(point, least, most);
    case NumberKind::Penalty:
        return QCoreApplication::translate(
                   "NumberField", "a sum of money in digits with \"%1\" as the decimal point and at most two "
                                  "decimals, from %2 to %3")
            .arg(point, typed(0), most);
    case NumberKind::Tax:
    case NumberKind::APR:
        return QCoreApplication::translate(
                   "NumberField", "a rate in per cent in digits with \"%1\" as the decimal point, from %2 to %3, "
                                  "in at most %4 significant digits")
            .arg(point, typed(0), typed(kind == NumberKind::Tax ? largestTax : largestAPR), typed(rateDigits));
    case NumberKind::Price:
        return QCoreApplication::translate(
                   "NumberField", "a price in digits with \"%1\" as the decimal point, from %2 to %3, "
                                  "in at most %4 significant digits")
            .arg(point, least, most, typed(priceDigits));
    case NumberKind::Months:
        return QCoreApplication::translate("NumberField",
                                           "a number of months in digits, from %1 to %2 (left empty: %3)")
            .arg(typed(1), typed(largestDebtMonths), typed(12));
    case NumberKind::ItemCount:
        return QCoreApplication::translate("NumberField", "a number of items in digits, from %1 to %2")
            .arg(typed(0), typed(INT_MAX));
    }
    return QString();
}

} // namespace

// Watches one number field: marks it as its text changes and names it in
// the dialog's warning.
class NumberField : public FieldCheck
{
    Q_OBJECT

public:
    NumberField(QLineEdit* field, const QLabel* label, NumberKind kind)
        : FieldCheck(field, label), kind(kind)
    {
        // Nothing typed or pasted is refused or cut: the field shows what
        // was put in, and says so when it cannot take it.
        field->setMaxLength(INT_MAX);
        mark();
    }

    bool takesItsText() const override { return figure().taken; }

    // The reading of the text the field holds now: made once per text.
    const FieldFigure& figure() const
    {
        const QString& text = field->text();
        const bool filled = leftAsFilled();
        if (!hasRead || text != readFrom || filled != readAsFilled) {
            kept = readText(kind, text, filled);
            readFrom = text;
            readAsFilled = filled;
            hasRead = true;
        }
        return kept;
    }

    // A value the dialog was filled with is taken back as it stands, even
    // with more digits than a person may type (a rate from a document).
    bool leftAsFilled() const
    {
        const QVariant filled = field->property(filledNumberText);
        return filled.isValid() && field->text() == filled.toString();
    }

    // Why a text that reads as two figures is not taken; empty for any other.
    QString twoWays() const
    {
        if (field->text().size() > readingLimit)
            return QString();
        const LocalFormat::FigureReading reading = LocalFormat::readFigure(field->text());
        if (reading.outcome != LocalFormat::FigureReading::TwoWays)
            return QString();
        return tr("\"%1\" reads as %2 here, or as %3 in the plain form: type it as %4 or as %5.")
            .arg(field->text().trimmed(), typedForm(reading.plain), reading.alsoPlain, typedForm(reading.plain),
                 typedForm(reading.alsoPlain));
    }

    // What the field takes, as a phrase.
    QString takes() const override
    {
        QString phrase = phraseFor(kind);
        if (field->text().size() > readingLimit)
            phrase += tr(", in at most %1 characters").arg(readingLimit);
        return phrase;
    }

    QString warningLine() const override
    {
        const QString readings = twoWays();
        if (!readings.isEmpty())
            return tr("The field \"%1\": %2").arg(labelText(), readings);
        return FieldCheck::warningLine();
    }

    QString wrongTip() const override
    {
        const QString readings = twoWays();
        return readings.isEmpty() ? FieldCheck::wrongTip() : readings;
    }

private:
    const NumberKind kind;
    mutable FieldFigure kept;
    mutable QString readFrom;
    mutable bool readAsFilled = false;
    mutable bool hasRead = false;
};

void numberField(QLineEdit* field, const QLabel* label, NumberKind kind)
{
    new NumberField(field, label, kind);
}

void fillNumberField(QLineEdit* field, const QString& text)
{
    field->setProperty(filledNumberText, text);
    field->setText(text);
}

FieldFigure fieldFigure(const QLineEdit* field)
{
    if (const NumberField* check = field->findChild<NumberField*>(QString(), Qt::FindDirectChildrenOnly))
        return check->figure();
    return figureOfPlain(LocalFormat::plainFigure(field->text()));
}

#include "number_field.moc"
