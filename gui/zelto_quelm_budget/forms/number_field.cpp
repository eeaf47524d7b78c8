#include "number_field.h"

#include <QLabel>
#include <QEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStringList>

#include <QCoreApplication>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdlib>

#include "amount_range.h"
#include "field_check.h"
#include "text_conversion.h"

namespace {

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

// Whether the field keeps the figure the text shows. The value itself is
// only ever read by the number-field readers.
bool takesText(NumberKind kind, const QString& text)
{
    if (text.size() > readingLimit)
        return false;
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
        return !typed.negative && typed.digits.size() <= rateDigits && rate <= most
               && keptFigure(rate) == typed;
    }
    case NumberKind::Price: {
        const double price = parseDecimal(text);
        return typed.digits.size() <= priceDigits && withinAmountRange(price) && keptFigure(price) == typed;
    }
    case NumberKind::Months:
    case NumberKind::ItemCount:
        break;
    }
    return false;
}

// What a field of the kind takes, as a phrase.
QString phraseFor(NumberKind kind)
{
    const QString bound = QLatin1String(largestAmountText);
    switch (kind) {
    case NumberKind::Money:
        return QCoreApplication::translate(
                   "NumberField", "a sum of money in digits with \".\" as the decimal point and at most two "
                                  "decimals, from -%1 to %1")
            .arg(bound);
    case NumberKind::Penalty:
        return QCoreApplication::translate(
                   "NumberField", "a sum of money in digits with \".\" as the decimal point and at most two "
                                  "decimals, from 0 to %1")
            .arg(bound);
    case NumberKind::Tax:
    case NumberKind::APR:
        return QCoreApplication::translate(
                   "NumberField", "a rate in per cent in digits with \".\" as the decimal point, from 0 to %1, "
                                  "in at most %2 significant digits")
            .arg(kind == NumberKind::Tax ? largestTax : largestAPR)
            .arg(rateDigits);
    case NumberKind::Price:
        return QCoreApplication::translate(
                   "NumberField", "a price in digits with \".\" as the decimal point, from -%1 to %1, "
                                  "in at most %2 significant digits")
            .arg(bound)
            .arg(priceDigits);
    case NumberKind::Months:
        return QCoreApplication::translate("NumberField",
                                           "a number of months in digits, from 1 to %1 (left empty: 12)")
            .arg(largestDebtMonths);
    case NumberKind::ItemCount:
        return QCoreApplication::translate("NumberField", "a number of items in digits, from 0 to %1")
            .arg(INT_MAX);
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

    bool takesItsText() const override { return takesText(kind, field->text()); }

    // What the field takes, as a phrase.
    QString takes() const override
    {
        QString phrase = phraseFor(kind);
        if (field->text().size() > readingLimit)
            phrase += tr(", in at most %1 characters").arg(readingLimit);
        return phrase;
    }

private:
    const NumberKind kind;
};

void numberField(QLineEdit* field, const QLabel* label, NumberKind kind)
{
    new NumberField(field, label, kind);
}

#include "number_field.moc"
