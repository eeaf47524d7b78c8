#include "entry_fields.h"

#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QTextDocument>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>

#include "app_clock.h"
#include "local_format.h"
#include "text_box.h"
#include "text_conversion.h"

Nature natureAt(int index, Nature fallback)
{
    return index >= SALARY && index <= OTHER ? static_cast<Nature>(index) : fallback;
}

PriorityLevel priorityAt(int index, PriorityLevel fallback)
{
    return index >= HIGH && index <= NONE ? static_cast<PriorityLevel>(index) : fallback;
}

SavingsNature savingsNatureAt(int index, SavingsNature fallback)
{
    return index >= STOCK && index <= BANK ? static_cast<SavingsNature>(index) : fallback;
}

namespace {

QString charsText(const char* first, const char* last)
{
    return QString::fromLatin1(first, static_cast<qsizetype>(last - first));
}

// The plain text a text box holds right after being filled with text.
QString plainTextAfterFill(const QString& text)
{
    QTextDocument document;
    document.setPlainText(text);
    return typedText(&document);
}

} // namespace

AmountReading readAmountField(const QLineEdit* field)
{
    // The form is decided on the extended reading, so a typed fraction too
    // small for a double still keeps the amount out of the whole-number form.
    const FieldFigure figure = fieldFigure(field);
    AmountReading reading;
    reading.amount = figure.decimal;
    reading.whole = takesWholeForm(figure.extended);
    reading.lAmount = reading.whole ? static_cast<long>(figure.extended) : 0;
    return reading;
}

float rateField(const QLineEdit* field)
{
    return narrowToFloat(fieldFigure(field).decimal);
}

namespace {

// The shortest plain text that reads back as exactly the same value.
QString plainRoundTripText(double value)
{
    // Plain notation reads best; very large or very small values fall back
    // to the shortest text, which may use an exponent.
    char buffer[64];
    const auto fixed = std::to_chars(buffer, buffer + 24, value, std::chars_format::fixed);
    if (fixed.ec == std::errc())
        return charsText(buffer, fixed.ptr);
    const auto shortest = std::to_chars(buffer, buffer + sizeof buffer, value);
    return charsText(buffer, shortest.ptr);
}

QString plainRoundTripText(float value)
{
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + 24, value, std::chars_format::fixed);
    if (result.ec != std::errc())
        result = std::to_chars(buffer, buffer + sizeof buffer, value);
    const QString text = charsText(buffer, result.ptr);
    // The field is read as a double and then narrowed; should the float's
    // own shortest text not survive that, the double's always does.
    if (narrowToFloat(parseDecimal(text)) == value)
        return text;
    return plainRoundTripText(static_cast<double>(value));
}

// A field shows a figure as the person would type it back.
QString typedForm(const QString& plain)
{
    return LocalFormat::shownFigure(plain, LocalFormat::Grouping::Ungrouped);
}

} // namespace

QString roundTripText(double value)
{
    return typedForm(plainRoundTripText(value));
}

QString roundTripText(float value)
{
    return typedForm(plainRoundTripText(value));
}

Date modelDate(const QDate& date)
{
    return Date(date.year(), date.month(), date.day(), 0, 0, 0);
}

QDate calendarDate(const Date& date)
{
    return QDate(date.getYear(), date.getMonth(), date.getDay());
}

Date modelDateTime(const QDateTime& dateTime)
{
    const QDate day = dateTime.date();
    const QTime time = dateTime.time();
    return Date(day.year(), day.month(), day.day(), time.hour(), time.minute(), time.second());
}

QDateTime calendarDateTime(const Date& date)
{
    return QDateTime(calendarDate(date), QTime(date.getHour(), date.getMinute(), date.getSecond()));
}

void presetToday(QDateTimeEdit* dateEdit)
{
    dateEdit->setDate(AppClock::today());
}

void liftLengthLimit(QLineEdit* field)
{
    field->setMaxLength(INT_MAX);
}

void fillText(QLineEdit* field, const std::string& text)
{
    liftLengthLimit(field);
    field->setText(fromModelText(text));
}

namespace {
// What a date field showed once filled.
const char* const filledDateTime = "filledDateTime";
} // namespace

// The valid day nearest a stored date: each part brought into its range.
QDate nearestDay(const Date& date)
{
    const int year = std::clamp(date.getYear(), 101, 9999);
    const int month = std::clamp(date.getMonth(), 1, 12);
    const int days = QDate(year, month, 1).daysInMonth();
    return QDate(year, month, std::clamp(date.getDay(), 1, days));
}

QString storedDateText(const Date& date, bool withTime)
{
    QString text = LocalFormat::shownDate(date.getDay(), date.getMonth(), date.getYear());
    if (withTime)
        text += QStringLiteral(" %1:%2:%3")
                    .arg(date.getHour())
                    .arg(date.getMinute(), 2, 10, QLatin1Char('0'))
                    .arg(date.getSecond(), 2, 10, QLatin1Char('0'));
    return text;
}

// A date no calendar has (31/2/2012, a 13th month) cannot be shown as a
// date: the field shows it as stored, as its special value at the bottom of
// its range, just before the nearest real day, and says why. The first
// change gives the field its whole range back.
void showStoredDate(QDateTimeEdit* field, const Date& date, bool withTime)
{
    const QDate bottom = nearestDay(date).addDays(-1);
    QTime time(date.getHour(), date.getMinute(), date.getSecond());
    if (!withTime || !time.isValid())
        time = QTime(0, 0);
    const QDateTime lowest = field->minimumDateTime();
    const QString tip = field->toolTip();

    field->setMinimumDateTime(QDateTime(bottom, time));
    field->setSpecialValueText(storedDateText(date, withTime));
    field->setDateTime(QDateTime(bottom, time));
    field->setToolTip(QCoreApplication::translate(
        "EntryFields", "Stored as %1, a date no calendar has: it is kept unless you pick another.")
                          .arg(storedDateText(date, withTime)));
    QObject::connect(field, &QDateTimeEdit::dateTimeChanged, field,
                     [field, lowest, tip](const QDateTime&) {
                         if (field->specialValueText().isEmpty())
                             return;
                         const QDateTime picked = field->dateTime();
                         field->setSpecialValueText(QString());
                         field->setMinimumDateTime(lowest);
                         field->setDateTime(picked);
                         field->setToolTip(tip);
                     });
}

void fillDate(QDateTimeEdit* field, const Date& date)
{
    const QDate day = calendarDate(date);
    if (day.isValid())
        field->setDate(day);
    else
        showStoredDate(field, date, false);
    field->setProperty(filledDateTime, field->dateTime());
}

void fillDateTime(QDateTimeEdit* field, const Date& date)
{
    const QDateTime moment = calendarDateTime(date);
    if (moment.isValid())
        field->setDateTime(moment);
    else
        showStoredDate(field, date, true);
    field->setProperty(filledDateTime, field->dateTime());
}

bool dateLeftAsFilled(const QDateTimeEdit* field)
{
    return field->dateTime() == field->property(filledDateTime).toDateTime();
}

QString moneyFieldText(double amount)
{
    const Money money = Money::fromAmount(amount);
    if (!money.hasFigure())
        return roundTripText(amount);
    char text[Money::widestText];
    return typedForm(charsText(text, money.writeText(text)));
}

QString shownMoney(const Money& money)
{
    return LocalFormat::shownAmount(QString::fromStdString(money.text()), LocalFormat::Grouping::Grouped);
}

QString largestShownAmount(int sign)
{
    return LocalFormat::shownFigure((sign < 0 ? QStringLiteral("-") : QString()) + QLatin1String(largestAmountText),
                                    LocalFormat::Grouping::Grouped);
}

QString countFieldText(int count)
{
    return typedForm(QString::number(count));
}

QString amountFieldText(const std::string& amountType, double amount, double lAmount)
{
    if (amountType == "long")
        return typedForm(QString::number(static_cast<qlonglong>(truncateToWhole32(lAmount))));
    return moneyFieldText(amount);
}

std::string editedText(const QString& shown, const std::string& filled, const std::string& stored)
{
    return shown == fromModelText(filled) ? stored : toModelText(shown);
}

std::string editedPlainText(const QString& shown, const std::string& filled,
                            const std::string& stored)
{
    return shown == plainTextAfterFill(fromModelText(filled)) ? stored : toModelText(shown);
}

float editedRate(const QLineEdit* field, float filled, float stored)
{
    if (field->text() == roundTripText(filled))
        return stored;
    return rateField(field);
}

EditedAmount readEditedAmount(const QLineEdit* field, const QString& filledText)
{
    EditedAmount edited;
    edited.kept = field->text() == filledText;
    edited.typed = readAmountField(field);
    return edited;
}
