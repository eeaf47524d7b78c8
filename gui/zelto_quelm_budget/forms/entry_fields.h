#ifndef ENTRY_FIELDS_H
#define ENTRY_FIELDS_H

#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QString>

#include <string>

#include "number_field.h"
#include "zelto_lib.h"

class QDateTimeEdit;
class QLineEdit;

// Reading and filling the fields of the entry dialogs.

// The combo boxes are read by their current item's place, which is the
// value's own: their texts are in the person's language. No current item
// gives the fallback.
Nature natureAt(int index, Nature fallback);
PriorityLevel priorityAt(int index, PriorityLevel fallback);
SavingsNature savingsNatureAt(int index, SavingsNature fallback);

// An amount field as the roads store it: its value and the form it takes
// (takesWholeForm).
struct AmountReading
{
    double amount = 0.0;   // as atof
    bool whole = false;    // held as a whole number
    long lAmount = 0;      // that whole number; 0 in floating form
};
// The fields' figures are those the number fields kept when they read
// their text (fieldFigure): nothing here reads a text again.
AmountReading readAmountField(const QLineEdit* field);
// A rate (tax, APR), as the float it is held in.
float rateField(const QLineEdit* field);

// The shortest text that reads back as exactly the same value through the
// number-field readers, in the desktop's format as a person types it.
QString roundTripText(double value);
QString roundTripText(float value);

// Names carry no length limit; a line edit would cut them at 32767
// characters by default.
void liftLengthLimit(QLineEdit* field);

// A dialog's date as the model's date, time 0:00:00, and back.
Date modelDate(const QDate& date);
QDate calendarDate(const Date& date);
// A date and time of day, to the second, and back.
Date modelDateTime(const QDateTime& dateTime);
QDateTime calendarDateTime(const Date& date);

// An add dialog opens on today's date (a date and time field keeps its time).
void presetToday(QDateTimeEdit* dateEdit);

// ---- Edit dialogs ----
// Each field is filled from the entry as it was when the dialog opened. A
// field the user left as it was filled gives the stored value as it is at OK,
// so an unchanged OK changes nothing; a changed field gives what was typed.

// Names and other one-line texts are shown whole, past the line edit's
// default limit.
void fillText(QLineEdit* field, const std::string& text);

// An entry's date (fillDateTime: with its time of day). A date no calendar
// has (31/2/2012, 1/13/2010) is shown as stored, in words the field cannot
// take for a date, with a tool tip saying so; either way what it shows
// counts as filled, and a field left so keeps the stored date.
void fillDate(QDateTimeEdit* field, const Date& date);
void fillDateTime(QDateTimeEdit* field, const Date& date);
bool dateLeftAsFilled(const QDateTimeEdit* field);

// Money to the cent, as a person types it; a value without a figure (only
// a document holds one) as it is held, so that the field marks it.
QString moneyFieldText(double amount);

// Money as tables, totals and messages show it: to the cent, grouped as the
// desktop groups digits; and the largest amount the budget holds, or with
// sign -1 its negative.
QString shownMoney(const Money& money);
QString largestShownAmount(int sign = 1);

// A count (months, items), as a person types it.
QString countFieldText(int count);

// The amount in the form it is stored in: a whole number, or money to the
// cent.
QString amountFieldText(const std::string& amountType, double amount, double lAmount);
template <typename Entry>
QString amountFieldText(const Entry& entry)
{
    return amountFieldText(entry.getAmountType(), entry.getAmount(), entry.getLAmount());
}

std::string editedText(const QString& shown, const std::string& filled, const std::string& stored);
std::string editedPlainText(const QString& shown, const std::string& filled,
                            const std::string& stored);

// Tax and APR.
float editedRate(const QLineEdit* field, float filled, float stored);

// A nature or priority: the item left as selected gives the stored value.
template <typename Choice>
Choice editedChoice(const QComboBox* box, Choice filled, Choice stored,
                    Choice (*at)(int, Choice))
{
    if (box->currentIndex() == static_cast<int>(filled))
        return stored;
    return at(box->currentIndex(), stored);
}

// An amount field: kept as filled, or the value typed.
struct EditedAmount
{
    bool kept = false;
    AmountReading typed;
};
EditedAmount readEditedAmount(const QLineEdit* field, const QString& filledText);

// Which form and value an edited amount takes.
template <typename Entry>
bool editedWhole(const EditedAmount& edited, const Entry& stored)
{
    if (edited.kept)
        return stored.getAmountType() == "long";
    return edited.typed.whole;
}

template <typename Entry>
long editedLAmount(const EditedAmount& edited, const Entry& stored)
{
    if (edited.kept)
        return truncateToWhole32(static_cast<long double>(stored.getLAmount()));
    return edited.typed.lAmount;
}

template <typename Entry>
double editedAmount(const EditedAmount& edited, const Entry& stored)
{
    return edited.kept ? stored.getAmount() : edited.typed.amount;
}

#endif
